// The plan tab's picture: the sheet drawn by Cairo into a cached bitmap, zoom window, pan and wheel.
#include "ui/pianta_canvas.h"

#include <cstdlib>
#include <cstring>

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "drawing/canvas_cairo.h"
#include "drawing/disegno_solaio.h"
#include "drawing/primitive.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/rotella_wx.h"
#include "ui/tasti_viste_wx.h"

PiantaCanvas::PiantaCanvas(wxWindow* padre, Progetto& p)
    : wxPanel(padre, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      p_(p) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_CROSS));
  Bind(wxEVT_PAINT, &PiantaCanvas::OnPaint, this);
  Bind(wxEVT_SIZE, &PiantaCanvas::OnSize, this);
  for (auto tipo : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN, wxEVT_LEFT_UP,
                    wxEVT_MIDDLE_UP, wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_MOUSEWHEEL})
    Bind(tipo, &PiantaCanvas::OnMouse, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &PiantaCanvas::OnCatturaPersa, this);
  Bind(wxEVT_CHAR, &PiantaCanvas::OnTasto, this);
  // The dotted frame that says the keys come here follows the focus.
  for (const auto tipo : {wxEVT_SET_FOCUS, wxEVT_KILL_FOCUS})
    Bind(tipo, [this](wxFocusEvent& e) {
      e.Skip();
      Refresh(false);
    });
}

void PiantaCanvas::AdattaDimensioni() {
  const wxSize c = GetClientSize();
  vista_.LarghezzaPianta = c.x;
  vista_.AltezzaPianta = c.y;
  AdattaVista();
}

void PiantaCanvas::AdattaVista() {
  // Measuring the sheet writes only the project's derived geometry.
  EstensioneDisegno(p_, vista_);
  ZoomEstensione(vista_);
  if (DopoEstensione) DopoEstensione();
}

bool PiantaCanvas::DimensioniCambiate() const {
  const wxSize c = GetClientSize();
  return c.x != vista_.LarghezzaPianta || c.y != vista_.AltezzaPianta;
}

void PiantaCanvas::Ridisegna() {
  const wxSize c = GetClientSize();
  // A picture of no area keeps its window and draws nothing.
  if (c.x <= 0 || c.y <= 0) return;
  // A picture laid out anew (first shown, resized) is fitted to the drawing again.
  if (DimensioniCambiate()) AdattaDimensioni();
  CanvasCairo tela(c.x, c.y);
  DisegnaSolaio(p_, DestinazioneSchermo(p_, tela, vista_));
  tela.CopiaRGB(rgb_);
  // wxImage takes ownership of a malloc'ed buffer.
  auto* dati = static_cast<unsigned char*>(std::malloc(rgb_.size()));
  if (!dati) return;
  std::memcpy(dati, rgb_.data(), rgb_.size());
  bitmap_ = wxBitmap(wxImage(c.x, c.y, dati));
  ++disegni_;
  Refresh(false);
}

void PiantaCanvas::Strumento(int comando) {
  switch (comando) {
    // Arming a tool drops a band still shown from a zoom window left half done.
    case CmdZoom: ZoomFinestra(vista_); Refresh(false); return;
    case CmdTrascina: Panoramica(vista_); Refresh(false); return;
    case CmdVistaPrecedente: ZoomPrecedente(vista_); break;
    case CmdVistaTotale:
      EstensioneDisegno(p_, vista_);
      ZoomTutto(vista_);
      break;
    case CmdAvvicina: ZoomPiu(vista_); break;
    case CmdAllontana: ZoomMeno(vista_); break;
    default: return;
  }
  Ridisegna();
}

void PiantaCanvas::Esegui(const AzioneMouse& a) {
  if (a.Cattura && !HasCapture()) CaptureMouse();
  if (a.Rilascia && HasCapture()) ReleaseMouse();
  if (a.Puntatore == PuntatorePianta::Mano) SetCursor(wxCursor(wxCURSOR_HAND));
  if (a.Puntatore == PuntatorePianta::Croce) SetCursor(wxCursor(wxCURSOR_CROSS));
  if (a.Ridisegna)
    Ridisegna();
  else if (a.AggiornaBanda)
    Refresh(false);
}

void PiantaCanvas::MouseGiu(int pulsante, float x, float y) {
  Esegui(DisMouseDown(vista_, pulsante, x, y));
}

void PiantaCanvas::MouseMuovi(int pulsante, float x, float y) {
  if (!PiantaVisibile(vista_)) return;
  vista_.MouseXDis = XMondo(vista_, x);
  vista_.MouseYDis = YMondo(vista_, y);
  Esegui(DisMouseMove(vista_, pulsante, x, y));
}

void PiantaCanvas::MouseSu(int pulsante, float x, float y) {
  Esegui(DisMouseUp(vista_, pulsante, x, y));
}

void PiantaCanvas::Rotella(int passi) {
  bool cambiata = false;
  for (int i = 0; i < std::abs(passi); ++i) cambiata |= ZoomRotella(vista_, passi < 0 ? -120 : 120);
  if (cambiata) Ridisegna();
}

void PiantaCanvas::OnTasto(wxKeyEvent& e) {
  const VoceTastoVista* voce = CercaTastoVista(TastoVistaWx(e));
  if (!voce) {
    e.Skip();
    return;
  }
  if (voce->Pianta.Comando != 0)
    Strumento(voce->Pianta.Comando);
  else if (SpostaVista(vista_, voce->Pianta.VersoX, voce->Pianta.VersoY))
    Ridisegna();
}

void PiantaCanvas::OnMouse(wxMouseEvent& e) {
  // A click gives the view the keys, as it gives them to any control.
  if (e.ButtonDown() && !HasFocus()) SetFocus();
  const float x = static_cast<float>(e.GetX()), y = static_cast<float>(e.GetY());
  int pulsante = 0;
  if (e.GetEventType() == wxEVT_MOTION) {
    if (e.LeftIsDown()) pulsante |= 1;
    if (e.RightIsDown()) pulsante |= 2;
    if (e.MiddleIsDown()) pulsante |= 4;
  } else {
    pulsante = e.GetButton() == wxMOUSE_BTN_LEFT     ? 1
               : e.GetButton() == wxMOUSE_BTN_RIGHT  ? 2
               : e.GetButton() == wxMOUSE_BTN_MIDDLE ? 4
                                                     : 0;
  }
  const wxEventType t = e.GetEventType();
  if (t == wxEVT_MOTION)
    MouseMuovi(pulsante, x, y);
  else if (t == wxEVT_MOUSEWHEEL)
    Rotella(PassiRotella(rotella_, e));
  else if (e.ButtonDown())
    MouseGiu(pulsante, x, y);
  else if (e.ButtonUp())
    MouseSu(pulsante, x, y);
  e.Skip(t != wxEVT_MOUSEWHEEL);
}

void PiantaCanvas::OnCatturaPersa(wxMouseCaptureLostEvent&) {
  Esegui(DisCatturaPersa(vista_));
}

void PiantaCanvas::OnSize(wxSizeEvent& e) {
  e.Skip();
  Refresh(false);
}

void PiantaCanvas::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const bool chiaro = p_.SfondoChiaro != 0;
  dc.SetBackground(wxBrush(chiaro ? *wxWHITE : *wxBLACK));
  dc.Clear();
  if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, 0, 0);
  // The rubber band of the zoom window, drawn over the cached sheet.
  const RettangoloFocus& r = vista_.RettFocus;
  if (vista_.ModoMouse == MousePrimoAngolo && (r.right > r.left || r.bottom > r.top)) {
    dc.SetPen(wxPen(chiaro ? *wxBLACK : *wxWHITE, 1, wxPENSTYLE_SHORT_DASH));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
  }
  if (HasFocus()) {
    const wxSize c = GetClientSize();
    dc.SetPen(wxPen(chiaro ? *wxBLACK : *wxWHITE, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, c.x - 2, c.y - 2);
  }
}
