// The colour preferences window: plan background, screen colour of each layer, defaults, save.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/string.h>

class wxPropertyGrid;
class wxPropertyGridEvent;
class wxRadioButton;
struct Interfaccia;
struct Progetto;

class FrmPref : public wxDialog {
 public:
  // ridisegna redraws the plan, so that each choice shows at once.
  FrmPref(wxWindow* padre, Progetto& p, Interfaccia& ui, std::function<void()> ridisegna);

  // Fills the grid with the 12 layers' screen colours.
  void PannelloColori();
  void ScegliSfondo(int indice);                 // 1 "Bianco", 0 "Nero"
  void CambiaColore(int layer, int32_t colore);  // a colour picked in the grid (0x00BBGGRR)
  void ColoriDefault();                          // "Colori default      "
  void SalvaPreferenze();                        // "Salva preferenze "

  wxPropertyGrid* Griglia() const { return PropertyGrid1; }
  wxRadioButton* Opzione(int i) const { return Option1[i]; }

 private:
  void OnValoreCambiato(wxPropertyGridEvent& e);
  void ColoreRifiutato(const wxString& testo);  // a typed text that names no colour

  Progetto& p_;
  Interfaccia& ui_;
  std::function<void()> ridisegna_;
  bool rifiutoInAttesa_ = false;  // a refusal is queued or on screen: the same text says it once
  wxPropertyGrid* PropertyGrid1 = nullptr;
  wxRadioButton* Option1[2] = {nullptr, nullptr};
};
