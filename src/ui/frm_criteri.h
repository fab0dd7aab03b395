// The design criteria dialog: method of intervention, partial factors, stiffness options, limits.
#pragma once

#include <array>

#include <wx/dialog.h>

#include "input/controlli_criteri.h"

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;
class wxWindow;
struct Dialoghi;
struct Progetto;

class FrmCrit : public wxDialog {
 public:
  FrmCrit(wxWindow* padre, Progetto& p, Dialoghi& d);

  // Chooses a method as its option or a click on its part of the picture does.
  void ScegliMetodo(::Metodo metodo);
  // A click on the picture at x pixels from its left edge.
  void ClicImmagine(int x);
  // "Salva criteri  ": copies the dialog into the project and writes the settings file.
  void SalvaCriteri();
  void Conferma();
  void Annulla();
  // True once the dialog has copied its values into the project.
  bool Copiato() const { return copiato_; }
  ::Metodo MetodoScelto() const { return metodoScelto_; }

  wxRadioButton* Metodo(::Metodo m) const { return Option3[static_cast<size_t>(m)]; }
  wxTextCtrl* Gamma(int i) const { return Text3[i]; }
  wxTextCtrl* Limite() const { return Text1; }
  wxTextCtrl* Piega() const { return Text2; }
  wxCheckBox* RigAssiale() const { return Check2[0]; }
  wxWindow* Immagine() const { return Image1; }

 private:
  ValoriCriteri Valori() const;
  bool LeggiFrm();

  Progetto& p_;
  Dialoghi& d_;
  ::Metodo metodoScelto_ = ::Metodo::A;
  bool copiato_ = false;
  std::array<wxRadioButton*, kNumeroMetodi> Option3{};
  std::array<wxTextCtrl*, 3> Text3{};
  std::array<wxCheckBox*, 2> Check2{};
  wxCheckBox* Check3 = nullptr;
  wxCheckBox* Check1 = nullptr;
  wxTextCtrl* Text1 = nullptr;
  wxTextCtrl* Text2 = nullptr;
  wxWindow* Image1 = nullptr;
};
