// The about box window: picture, version label, timer and click to close.
#include "ui/frm_splash.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/image.h>

#include "ui/risorse.h"

namespace {

constexpr int kLarghezza = 455;  // pixels of the picture
constexpr int kAltezza = 265;
// The version label's box over the picture, pixels (3540, 2760, 2970 x 345 twips at 15 twips/px).
const wxRect kLabel(236, 184, 198, 23);

}  // namespace

wxRect FrmSplash::RiquadroLabel() { return kLabel; }

FrmSplash::FrmSplash(wxWindow* padre)
    : wxDialog(padre, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      timer1_(this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  wxImage immagine;
  if (immagine.LoadFile(PercorsoRisorsa("presentazione.png"), wxBITMAP_TYPE_PNG))
    sfondo_ = wxBitmap(immagine);
  SetClientSize(kLarghezza, kAltezza);
  CentreOnScreen();
  label1_ = wxString("versione ") + kVersioneProgramma;
  // 14 points bold, or smaller where the text would not fit its box over the picture.
  carattere_ = wxFontInfo(14).Bold().FaceName("Carlito");
  wxClientDC dc(this);
  while (carattere_.GetPointSize() > 8) {
    dc.SetFont(carattere_);
    if (dc.GetTextExtent(label1_).x <= kLabel.width) break;
    carattere_.SetPointSize(carattere_.GetPointSize() - 1);
  }

  Bind(wxEVT_PAINT, &FrmSplash::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Chiudi(); });
  // It has no button to take Escape or Return: it closes on them itself, as on a click, once it
  // holds the keyboard (a window without a frame or controls is not given it).
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& e) {
    e.Skip();
    SetCanFocus(true);
    CallAfter([this] { SetFocus(); });
  });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
    const int tasto = e.GetKeyCode();
    if (tasto == WXK_ESCAPE || tasto == WXK_RETURN || tasto == WXK_NUMPAD_ENTER || tasto == WXK_SPACE)
      Chiudi();
    else
      e.Skip();
  });
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Chiudi(); });
  timer1_.StartOnce(3000);
}

void FrmSplash::Chiudi() {
  timer1_.Stop();
  if (IsModal())
    EndModal(wxID_OK);
  else
    Hide();
}

void FrmSplash::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  if (sfondo_.IsOk()) {
    dc.DrawBitmap(sfondo_, 0, 0);
  } else {
    dc.SetBackground(wxBrush(wxColour(230, 240, 242)));
    dc.Clear();
  }
  dc.SetFont(carattere_);
  dc.SetTextForeground(wxColour(57, 113, 119));
  dc.DrawLabel(label1_, kLabel, wxALIGN_CENTER_VERTICAL | wxALIGN_LEFT);
}
