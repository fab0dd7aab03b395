// The 3D view's OpenGL canvas: context set-up, viewport and one frame per paint.
#pragma once

#include <memory>

#include <wx/glcanvas.h>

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
  bool ContestoPronto() const { return contesto_ != nullptr; }
  int FotogrammiDisegnati() const { return fotogrammi_; }

 private:
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void StatoFisso();
  void Fotogramma();

  Progetto& p_;
  std::unique_ptr<wxGLContext> contesto_;
  bool statoFissoFatto_ = false;
  bool occupato_ = false;
  int fotogrammi_ = 0;
};
