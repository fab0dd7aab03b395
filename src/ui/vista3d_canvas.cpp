// OpenGL set-up and frame drawing of the 3D view on a wxGLCanvas.
#include "ui/vista3d_canvas.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include <wx/dcclient.h>

#include "model/stato.h"
#include "ui/dialoghi.h"

namespace {

wxGLAttributes AttributiVista() {
  wxGLAttributes a;
  a.PlatformDefaults().RGBA().DoubleBuffer().MinRGBA(8, 8, 8, 0).Depth(16).EndList();
  return a;
}

}  // namespace

Vista3DCanvas::Vista3DCanvas(wxWindow* padre, Progetto& p)
    : wxGLCanvas(padre, AttributiVista(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxFULL_REPAINT_ON_RESIZE),
      p_(p) {
  Bind(wxEVT_PAINT, &Vista3DCanvas::OnPaint, this);
  Bind(wxEVT_SIZE, &Vista3DCanvas::OnSize, this);
  // The canvas paints every pixel itself.
  Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
}

Vista3DCanvas::~Vista3DCanvas() = default;

bool Vista3DCanvas::InitOpenGL(Dialoghi& d) {
  wxGLAttributes attributi = AttributiVista();
  if (wxGLCanvas::IsDisplaySupported(attributi)) {
    auto contesto = std::make_unique<wxGLContext>(this);
    if (contesto->IsOK()) {
      // Each set-up makes a new context; the one it replaces is released here.
      contesto_ = std::move(contesto);
      statoFissoFatto_ = false;
      return true;
    }
  }
  d.Messaggio("Sistema non compatibile con le librerie grafiche OpenGL.", "Errore di initializazione!",
              IconaMessaggio::Errore);
  return false;
}

// The pipeline state that every frame relies on; set once the context can be made current.
void Vista3DCanvas::StatoFisso() {
  const GLfloat posLuce[4] = {500, -100, 1500, 0};  // directional light
  glClearColor(1, 1, 1, 1);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glClearDepth(1.0);
  glEnable(GL_LINE_STIPPLE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glLineWidth(2.0f);
  glLightfv(GL_LIGHT0, GL_POSITION, posLuce);
  glShadeModel(GL_SMOOTH);
  statoFissoFatto_ = true;
}

void Vista3DCanvas::Resize3D() {
  Render3D();
}

void Vista3DCanvas::Render3D() {
  Refresh(false);
}

void Vista3DCanvas::Fotogramma() {
  // A frame before the context exists, or while one is drawn, draws nothing.
  if (!contesto_ || occupato_ || !IsShownOnScreen()) return;
  occupato_ = true;
  SetCurrent(*contesto_);
  if (!statoFissoFatto_) StatoFisso();
  const wxSize dim = GetClientSize() * GetContentScaleFactor();
  const int w = dim.x, h = dim.y;
  // A square viewport of the picture's width, centred vertically.
  glViewport(0, static_cast<GLint>(std::nearbyint((h - w) * 0.5)), w, w);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-141, 141, -150, 150, -1500, 1500);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gluLookAt(50, 50, 2.0 * p_.Elevazione3D, 0, 0, 0, -1000, -1000, -10);
  glRotated(p_.Azimut3D, 0, 0, 1);
  // The scene of the slab joins here with the 3D view subsystem.
  glFlush();
  SwapBuffers();
  ++fotogrammi_;
  occupato_ = false;
}

void Vista3DCanvas::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Fotogramma();
}

void Vista3DCanvas::OnSize(wxSizeEvent& e) {
  e.Skip();
  Refresh(false);
}
