// The joist reinforcement dialog: bar rows, lattice girders, end restraints, mesh and covers.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "model/stato.h"

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
struct Dialoghi;

class FrmTravetti : public wxDialog {
 public:
  FrmTravetti(wxWindow* padre, const Progetto& p, Dialoghi& d, Famiglia fam);

  // "Ok  ": runs the checks on the copy; a refusal is shown and the dialog stays open.
  void Conferma();
  void Annulla();
  bool Confermato() const { return confermato_; }
  const ArmaturaTravetti& Armatura() const { return armatura_; }

  // The lists and boxes, by the names of their rows (k = 0 continuous, 1 start, 2 end).
  wxChoice* NumeroSup(int k) const { return ComboBox1[k]; }
  wxChoice* DiametroSup(int k) const { return ComboBox2[k]; }
  wxChoice* NumeroInf(int k) const { return ComboBox3[k]; }
  wxChoice* DiametroInf(int k) const { return ComboBox4[k]; }
  wxTextCtrl* LunghezzaSup(int k) const { return Text1[k - 1]; }
  wxTextCtrl* LunghezzaInf(int k) const { return Text2[k - 1]; }
  wxChoice* Rete() const { return ComboBox5; }
  wxChoice* VincoloMassimo(int estremo) const { return ComboBox6[estremo]; }
  wxChoice* VincoloMinimo(int estremo) const { return ComboBox7[estremo]; }
  wxRadioButton* Tralicci(int i) const { return Option2[i]; }
  wxTextCtrl* Copriferro(int i) const { return Text3[i]; }

 private:
  // A list whose choice goes straight into its field of the copy.
  wxChoice* Lista(wxWindow* padre, const wxArrayString& voci, int& campo);

  const Progetto& p_;
  Dialoghi& d_;
  Famiglia fam_;  // the family of joists whose reinforcement the dialog edits
  ArmaturaTravetti armatura_;  // the dialog's copy
  bool confermato_ = false;
  std::array<wxChoice*, 3> ComboBox1{}, ComboBox2{}, ComboBox3{}, ComboBox4{};
  std::array<wxTextCtrl*, 2> Text1{}, Text2{};
  std::array<wxChoice*, 2> ComboBox6{}, ComboBox7{};
  wxChoice* ComboBox5 = nullptr;
  std::array<wxRadioButton*, 3> Option2{};
  std::array<wxTextCtrl*, 2> Text3{};
};
