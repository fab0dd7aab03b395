// OpenGL set-up, frames of the 3D scene, and the mouse of the 3D view on a wxGLCanvas.
#include "ui/vista3d_canvas.h"

#include <GL/gl.h>
#if !wxUSE_GLCANVAS_EGL
#include <GL/glx.h>
#endif

#include <exception>
#include <string>

#include <wx/dcclient.h>

#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/rotella_wx.h"
#include "ui/tasti_viste_wx.h"
#include "view3d/fotogramma3d.h"
#include "view3d/gl/renderer_gl.h"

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
  Bind(wxEVT_LEFT_DOWN, &Vista3DCanvas::OnPremi, this);
  Bind(wxEVT_MOTION, &Vista3DCanvas::OnMuovi, this);
  Bind(wxEVT_MOUSEWHEEL, &Vista3DCanvas::OnRotella, this);
  Bind(wxEVT_CHAR, &Vista3DCanvas::OnTasto, this);
  // The dotted frame that says the keys come here follows the focus.
  for (const auto tipo : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    Bind(tipo, [this](wxFocusEvent& e) {
      e.Skip();
      Refresh(false);
    });
  // The canvas paints every pixel itself.
  Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
}

std::function<void()> Vista3DCanvas::RiadattaScala() {
  return [this, vivo = std::weak_ptr<bool>(vivo_)] {
    if (vivo.expired()) return;
    ScalaVista3D();
    Refresh(false);
  };
}

Vista3DCanvas::~Vista3DCanvas() = default;

bool Vista3DCanvas::InitOpenGL(Dialoghi& d) {
  wxGLAttributes attributi = AttributiVista();
  std::string motivo;
  if (!wxGLCanvas::IsDisplaySupported(attributi)) {
    motivo = "Lo schermo non offre una superficie RGBA a doppio buffer con profondità di almeno 16 bit.";
  } else {
    auto contesto = std::make_unique<wxGLContext>(this);
    if (contesto->IsOK()) {
      // Each set-up makes a new context; the one it replaces is released here.
      contesto_ = std::move(contesto);
      statoFissoFatto_ = false;
      return true;
    }
    motivo = "Il contesto OpenGL non può essere creato.";
  }
  // The program's message, then why, so the user can tell a driver from a display problem.
  d.Messaggio("Sistema non compatibile con le librerie grafiche OpenGL.\n" + motivo,
              "Errore di initializazione!", IconaMessaggio::Errore);
  return false;
}

wxSize Vista3DCanvas::DimensionePixel() const {
  // Pixels of the drawable, so the fit holds at any screen scale.
  return GetClientSize() * GetContentScaleFactor();
}

void Vista3DCanvas::ScalaVista3D() {
  const wxSize dim = DimensionePixel();
  if (dim.x <= 0 || dim.y <= 0) return;
  ::RiadattaVista3D(p_, vista_, dim.x, dim.y);
}

void Vista3DCanvas::RilasciaContesto() {
#if !wxUSE_GLCANVAS_EGL
  // A thread with a GLX context current cannot make an EGL context current.
  if (glXGetCurrentContext()) glXMakeCurrent(glXGetCurrentDisplay(), None, nullptr);
#endif
}

void Vista3DCanvas::Resize3D() { Render3D(); }

void Vista3DCanvas::Render3D() { Refresh(false); }

void Vista3DCanvas::Fotogramma() {
  // A frame before the context exists, or while one is drawn, draws nothing.
  if (!contesto_ || occupato_ || !IsShownOnScreen()) return;
  const wxSize dim = DimensionePixel();
  if (dim.x <= 0 || dim.y <= 0) return;
  occupato_ = true;
  SetCurrent(*contesto_);
  if (!statoFissoFatto_) {
    ImpostaStatoGL();
    statoFissoFatto_ = true;
  }
  // A new size fits again: the view keeps the size it was last fitted to.
  if (dim != wxSize(vista_.Larghezza, vista_.Altezza)) ScalaVista3D();
  bool riuscito = true;
  try {
    RendererGL r(vista_);
    DisegnaFotogramma3D(p_, r, dim.x, dim.y);
  } catch (const std::exception&) {
    riuscito = false;
  }
  if (!riuscito) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (HasFocus()) CorniceFuocoGL(dim.x, dim.y);
  glFlush();
  SwapBuffers();
  ++fotogrammi_;
  // The busy flag is cleared on every path, so the next change draws again.
  occupato_ = false;
  if (!riuscito) {
    wxClientDC dc(this);
    dc.SetTextForeground(*wxBLACK);
    dc.DrawText("Errore di visualizzazione!", 0, 0);
  }
}

void Vista3DCanvas::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Fotogramma();
}

void Vista3DCanvas::OnSize(wxSizeEvent& e) {
  e.Skip();
  // A resize fits the view to the new size and resets the wheel's zoom.
  const wxSize dim = DimensionePixel();
  if (dim.x > 0 && dim.y > 0) ::ScalaVista3D(p_, vista_, dim.x, dim.y);
  Refresh(false);
}

void Vista3DCanvas::OnPremi(wxMouseEvent& e) {
  e.Skip();
  // A click gives the view the keys, as it gives them to any control.
  if (!HasFocus()) SetFocus();
  PremiGira3D(trascina_, e.GetX(), e.GetY());
}

void Vista3DCanvas::OnMuovi(wxMouseEvent& e) {
  e.Skip();
  if (!e.LeftIsDown()) return;
  // Each move turns the view by one step, whatever the distance moved.
  Gira3D(p_, trascina_, e.GetX(), e.GetY());
  Refresh(false);
}

void Vista3DCanvas::OnRotella(wxMouseEvent& e) {
  if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
    e.Skip();
    return;
  }
  const int passi = PassiRotella(rotella_, e);
  // A turn towards the user is negative: it zooms out.
  for (int i = 0; i < std::abs(passi); ++i) Rotella3D(p_, vista_, passi < 0 ? -120 : 120);
  if (passi != 0) Refresh(false);
}

void Vista3DCanvas::OnTasto(wxKeyEvent& e) {
  const TastoVista t = TastoVistaWx(e);
  if (t == TastoVista::Nessuno) {
    e.Skip();
    return;
  }
  if (Tasto3D(p_, vista_, t)) Refresh(false);
}
