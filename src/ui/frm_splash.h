// The about box: the program's picture with the version text, closed by a click or after 3 s.
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/timer.h>

#include "model/programma.h"


class FrmSplash : public wxDialog {
 public:
  explicit FrmSplash(wxWindow* padre);
  const wxString& TestoLabel() const { return label1_; }
  // The label's font, and the box over the picture that the text must fit.
  const wxFont& CarattereLabel() const { return carattere_; }
  static wxRect RiquadroLabel();
  void Chiudi();

 private:
  void OnPaint(wxPaintEvent& e);

  wxBitmap sfondo_;
  wxString label1_;
  wxFont carattere_;
  wxTimer timer1_;
};
