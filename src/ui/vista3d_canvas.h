// The 3D view's OpenGL canvas: context set-up, one frame of the scene per paint, mouse drag
// and wheel.
#pragma once

#include <functional>
#include <memory>

#include <wx/glcanvas.h>

#include "view3d/vista3d.h"

struct Progetto;
struct Dialoghi;

// Double-buffered RGBA surface with a 16-bit depth buffer, as the 3D view needs it.
class Vista3DCanvas : public wxGLCanvas {
 public:
  Vista3DCanvas(wxWindow* padre, Progetto& p);
  ~Vista3DCanvas() override;

  // Creates the rendering context; on failure shows the program's message and returns false.
  bool InitOpenGL(Dialoghi& d);
  // Viewport for the current size, then a frame.
  void Resize3D();
  // Requests one frame; dropped while one is being drawn.
  void Render3D();
  // Fits the scale to the slab and the canvas, the wheel's zoom kept as a share of the fit.
  void ScalaVista3D();
  // The same fit, then a frame, as a call that may outlive the canvas (it then does nothing):
  // a new or opened project and every change of the slab's sides refit the view, keeping the
  // user's zoom.
  std::function<void()> RiadattaScala();
  bool ContestoPronto() const { return contesto_ != nullptr; }
  int FotogrammiDisegnati() const { return fotogrammi_; }
  // Leaves no screen context current on this thread, so that another API's context (the
  // snapshot's off-screen one) can be made current; each frame makes its own current again.
  static void RilasciaContesto();
  // The scale and centring the screen shows, for the snapshot.
  const Parametri3D& Vista() const { return vista_; }

 private:
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnPremi(wxMouseEvent& e);
  void OnMuovi(wxMouseEvent& e);
  void OnRotella(wxMouseEvent& e);
  void OnTasto(wxKeyEvent& e);
  void Fotogramma();
  wxSize DimensionePixel() const;

  Progetto& p_;
  std::unique_ptr<wxGLContext> contesto_;
  bool statoFissoFatto_ = false;
  bool occupato_ = false;
  int fotogrammi_ = 0;
  Parametri3D vista_;
  Trascinamento3D trascina_;
  AccumuloRotella rotella_;
  // Lives as long as the canvas: the refit call (RiadattaScala) checks it before calling in,
  // since its holder may outlive the canvas.
  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
