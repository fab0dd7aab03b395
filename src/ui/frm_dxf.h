// The export dialog "File DXF": print scale, layer names and colours, dialect, project files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "dxf/dialogo_dxf.h"
#include "dxf/esportazione_dxf.h"

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxGauge;
class wxListBox;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
struct Dialoghi;
struct Interfaccia;
struct Progetto;

class FrmDXF : public wxDialog {
 public:
  FrmDXF(wxWindow* padre, Progetto& p, UltimoDisegnoDXF& ultimo, Interfaccia& ui, Dialoghi& d,
         DisegnoDxf disegno);

  // Stored values to the fields.
  void AggiornaFrm();
  // Fields to the stored values; false (with the reason shown) when a layer name is refused.
  bool LeggiFrmDXF();
  // The buttons.
  void SalvaImpostazioni();
  void SalvaFileDXF();
  void ResetImpostazioni();
  void ScegliColore(int riga);
  // The folder shown, its project files, and the export list.
  void SfogliaCartelle();
  void CambiaCartella(const std::string& cartella);
  // The folder typed in the path field (Return): its files, or a message when it is no folder.
  void CartellaDigitata();
  void AggiungiSelezionati();
  void AggiungiTutti();
  void RimuoviFile();
  void RimuoviTutti();

  wxTextCtrl* Scala(int i) const { return Text2[i]; }
  wxTextCtrl* NomeLayer(int i) const { return Text1[i]; }
  // The colour swatch of a layer: a button, so that a click or Space/Enter opens the picker.
  wxBitmapButton* Campione(int i) const { return Label2[i]; }
  int ColoreDialogo(int i) const { return ColoriLayerDialogo[i]; }
  wxTextCtrl* Cartella() const { return Dir1; }
  wxButton* PulsanteCartella() const { return sfoglia_; }
  wxCheckBox* R12() const { return Check1; }
  wxListBox* FileDisponibili() const { return File1; }
  wxListBox* FileScelti() const { return List1; }
  wxGauge* Avanzamento() const { return ProgressBar1; }
  wxScrolledWindow* Pannello() const { return pannello_; }
  // What the dialog says of the open project (changes its file does not hold); hidden when empty.
  wxStaticText* Avviso() const { return avviso_; }

 private:
  void MostraColore(int riga, int indice);
  void MostraAvviso(const std::string& testo);

  wxScrolledWindow* pannello_ = nullptr;
  Progetto& p_;
  UltimoDisegnoDXF& ultimo_;  // kept by the window that opens the dialog
  Interfaccia& ui_;
  Dialoghi& d_;
  DisegnoDxf disegno_;
  std::array<int, 12> ColoriLayerDialogo{};
  std::array<wxTextCtrl*, 2> Text2{};
  std::array<wxTextCtrl*, 12> Text1{};
  std::array<wxBitmapButton*, 12> Label2{};
  wxCheckBox* Check1 = nullptr;
  wxTextCtrl* Dir1 = nullptr;
  wxButton* sfoglia_ = nullptr;
  wxListBox* File1 = nullptr;
  wxListBox* List1 = nullptr;
  wxGauge* ProgressBar1 = nullptr;
  wxStaticText* avviso_ = nullptr;
  int larghezzaAvviso_ = 0;  // px the notice is wrapped to
};

// Opens the dialog modally over the main window.
void MostraFrmDXF(wxWindow* padre, Progetto& p, UltimoDisegnoDXF& ultimo, Interfaccia& ui, Dialoghi& d,
                  DisegnoDxf disegno);
