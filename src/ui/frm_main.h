// The main window: start-up and shutdown, layout, menus, toolbar and the command dispatcher.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "dxf/esportazione_dxf.h"
#include "model/interfaccia.h"

class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxBookCtrlEvent;
class Vista3DCanvas;
class PiantaCanvas;
class GrigliaWx;
struct EsitoGriglia;
struct Progetto;
struct Dialoghi;

// Removes one pair of enclosing double quotes from a command-line path.
std::string FiltraApici(std::string& s);

class FrmMain;

// The core's services as this window gives them: the user's part goes to the dialogs, the
// caption and the plan colour to the window.
class ServiziFinestra : public Interfaccia {
 public:
  ServiziFinestra(FrmMain& finestra, Dialoghi& d) : finestra_(finestra), d_(d) {}
  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
  bool Domanda(const std::string& testo, const std::string& titolo) override;
  Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) override;
  std::optional<std::string> ScegliFile(const DialogoFile& dialogo) override;
  void ImpostaTitolo(const std::string& titolo) override;
  void ColoreSfondoPianta(int32_t colore) override;
  // The window and the user's dialogs, for the modal windows that commands open.
  FrmMain& Finestra() { return finestra_; }
  Dialoghi& Utente() { return d_; }

 private:
  FrmMain& finestra_;
  Dialoghi& d_;
};

class FrmMain : public wxFrame {
 public:
  FrmMain(Progetto& p, Dialoghi& d);

  // The start-up sequence; false when the program cannot run (the message has been shown).
  bool Avvio(const std::string& argomento);
  bool Show(bool mostra = true) override;
  // The single dispatcher of every command number.
  void Esegui(int comando);
  // Redraws the active view.
  void DisSCR();
  void AggiornaTitolo();
  // Empties the input grid and builds it again from the project.
  void SetPropertyGrid1();
  // True when the project holds edits made since it was last opened or saved.
  bool ModificheNonSalvate() const;

  // The last command number that reached the dispatcher (0 before any).
  int UltimoComando() const { return ultimoComando_; }
  // The tab in front: 0 the 3D view, 1 the plan.
  int SchedaAttiva() const { return schedaAttiva_; }
  // The last DXF file the export wrote in this session, offered again by the next export.
  const UltimoDisegnoDXF& UltimoDXF() const { return ultimoDXF_; }
  wxNotebook* Schede() const { return SSTab2; }
  Vista3DCanvas* Vista3D() const { return Picture2; }
  wxPanel* PannelloDestro() const { return Frame1; }
  PiantaCanvas* Pianta() const { return Picture1; }
  GrigliaWx* Griglia() const { return PropertyGrid1; }
  Interfaccia& Servizi() { return servizi_; }

 private:
  void CostruisciControlli();
  void ImpostaFinestra();
  void LeggiPosizione();
  void AggiornaOpzioni3D();
  // A project that replaced the one before (start-up, "Nuovo", "Apri"), shown: the grid rebuilt
  // and the 3D options set from it; the caller redraws.
  void MostraProgetto();
  void CollegaOpzioni3D();
  void SalvaImmagine3D();
  // True when the file named on the command line was read with its opening adapted.
  bool ComandoLineaProgetto();
  void SalvaImmagine();
  void MostraRelazione(int modo);
  void FinestraModale(int comando);
  void DopoRidimensionamento();
  void AdattaPannello();
  int LarghezzaMinimaFrame1() const;
  // The window's minimum: the size at which its layout still holds.
  void AggiornaMinimo();

  // The input grid's events.
  void CollegaGriglia();
  std::optional<std::string> GrigliaModifica(int id, const std::string& testo);
  void GrigliaScelta(int id, int indice);
  void GrigliaPulsante(int idPulsante, const std::string& didascalia);
  void GrigliaSelezione(int id);
  void SeguitoGriglia(const EsitoGriglia& e);

  void OnComando(wxCommandEvent& e);
  void OnAggiornaComando(wxUpdateUIEvent& e);
  void OnChiusura(wxCloseEvent& e);
  void OnScheda(wxBookCtrlEvent& e);
  void OnSize(wxSizeEvent& e);
  void OnTasto(wxKeyEvent& e);
  std::vector<wxWindow*> OrdineTab() const;

  Progetto& p_;
  Dialoghi& d_;
  ServiziFinestra servizi_;
  int ultimoComando_ = 0;
  int schedaAttiva_ = 0;
  UltimoDisegnoDXF ultimoDXF_;
  bool avviato_ = false;

  wxNotebook* SSTab2 = nullptr;
  Vista3DCanvas* Picture2 = nullptr;  // the 3D view
  PiantaCanvas* Picture1 = nullptr;   // the plan view
  wxPanel* Frame1 = nullptr;          // the right panel
  GrigliaWx* PropertyGrid1 = nullptr;
  wxRadioButton* Option1[2] = {nullptr, nullptr};
  wxCheckBox* Check1[2] = {nullptr, nullptr};
};
