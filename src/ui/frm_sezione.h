// The trimmer or beam section dialog: nine boxes, "Ok   " and "Annulla".
#pragma once

#include <array>

#include <wx/dialog.h>

#include "model/stato.h"

class wxTextCtrl;
struct Dialoghi;

class FormSez : public wxDialog {
 public:
  // The member the selector names, beside the opening of the project `p`.
  FormSez(wxWindow* padre, Dialoghi& d, const Progetto& p, const DatiCordolo& cordolo, int cordSel);

  // Reads and checks the boxes; the first refused value is shown and the dialog stays open.
  void Conferma();
  void Annulla();
  bool Confermato() const { return confermato_; }
  const DatiCordolo& Dati() const { return dati_; }
  wxTextCtrl* Testo(int i) const { return Text1[i]; }

 private:
  Dialoghi& d_;
  const Progetto& p_;
  int cordSel_;
  DatiCordolo dati_;
  bool confermato_ = false;
  std::array<wxTextCtrl*, 9> Text1{};
};
