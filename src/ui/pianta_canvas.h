// The plan tab's picture: the sheet drawn by Cairo into a cached bitmap, zoom window, pan and wheel.
#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "drawing/vista_piano.h"
#include "view3d/vista3d.h"

struct Progetto;

class PiantaCanvas : public wxPanel {
 public:
  PiantaCanvas(wxWindow* padre, Progetto& p);

  // Draws the whole sheet again into the cached bitmap and repaints.
  void Ridisegna();
  // Takes the picture's size and fits the window to the drawing's extents.
  void AdattaDimensioni();
  // Fits the window to the drawing's extents, as a new or opened project or new slab sides ask.
  void AdattaVista();
  // Called after every fit to the extents; the main window resets the 3D view's scale with it.
  std::function<void()> DopoEstensione;
  // True when the picture's size is not the one its view was last fitted to.
  bool DimensioniCambiate() const;
  // The six plan tools of the toolbar (command numbers).
  void Strumento(int comando);

  // Mouse events in picture pixels (pulsante 1 left, 2 right, 4 middle); the wx handlers and
  // the GUI tests call them alike.
  void MouseGiu(int pulsante, float x, float y);
  void MouseMuovi(int pulsante, float x, float y);
  void MouseSu(int pulsante, float x, float y);
  // Wheel steps (positive away from the user, which zooms in) about the drawing point under
  // the cursor, redrawn once.
  void Rotella(int passi);

  VistaPiano& Vista() { return vista_; }
  const wxBitmap& Immagine() const { return bitmap_; }
  int Disegni() const { return disegni_; }

 private:
  void Esegui(const AzioneMouse& a);
  void OnPaint(wxPaintEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnMouse(wxMouseEvent& e);
  void OnCatturaPersa(wxMouseCaptureLostEvent& e);
  void OnTasto(wxKeyEvent& e);

  Progetto& p_;
  VistaPiano vista_;
  wxBitmap bitmap_;
  std::vector<unsigned char> rgb_;
  int disegni_ = 0;
  AccumuloRotella rotella_;
};
