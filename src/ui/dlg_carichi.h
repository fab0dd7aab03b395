// The window of the interactive load analysis: the engine's data with their units, the loads
// computed as the user types, "Ok" and "Annulla".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "input/campi_carichi.h"
#include "model/carichi/server.h"

class wxChoice;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
struct Dialoghi;

class DlgCarichi : public wxDialog {
 public:
  using Ricalcolo = RicalcoloCarichi;

  DlgCarichi(wxWindow* padre, Dialoghi& d, const std::string& titolo,
             const carichi::DatiCarichi& dati, Ricalcolo ricalcola);

  // Checks the fields in order; at the first failure says why ("Attenzione!") and returns
  // false, otherwise keeps the data for Dati() and returns true.
  bool Conferma();
  const carichi::DatiCarichi& Dati() const { return dati_; }

  // The field or list of a datum, by its Italian label (tests and the layout use them).
  wxTextCtrl* Campo(const std::string& etichetta) const;
  wxChoice* Scelta(const std::string& etichetta) const;
  // The text shown for a computed value, by its label.
  std::string Risultato(const std::string& etichetta) const;

 private:
  void Costruisci();
  // What the rows hold now, one per row of the table.
  std::vector<Digitato> Digitati() const;
  LetturaCarichi Leggi() const;
  void Aggiorna();
  void OnScelta(size_t riga);
  // Closes without the values, asking first when some were changed.
  void Annulla();
  // The line beside the buttons that says why the loads cannot be computed, wrapped to the room
  // it has; empty when they can.
  void MostraStato(const std::string& testo);

  Dialoghi& d_;
  carichi::DatiCarichi dati_;     // as confirmed (the data received until then)
  Ricalcolo ricalcola_;
  std::vector<RigaCarichi> righe_;
  std::vector<wxWindow*> controlli_;  // one per row: its field, list or shown text
  wxStaticText* stato_ = nullptr;
  std::string testoStato_;            // stato_'s text before it was wrapped
  std::vector<wxWindow*> pulsanti_;   // "Ok" and "Annulla", beside stato_
  wxScrolledWindow* corpo_ = nullptr;  // the boxes of data and results, scrolled on a small screen
  wxWindow* esiti_ = nullptr;          // the box of the loads computed ("Carichi risultanti")
  std::vector<Digitato> iniziali_;    // Digitati() as the window opened
};

// The engine's window as the GUI gives it: the dialog above, shown through the dialogs service.
class DialogoCarichiWx : public carichi::DialogoCarichi {
 public:
  DialogoCarichiWx(wxWindow* padre, Dialoghi& d) : padre_(padre), d_(d) {}
  bool Mostra(const std::string& titolo, carichi::DatiCarichi& dati,
              const std::function<carichi::RisultatoCarichi(const carichi::DatiCarichi&)>&
                  ricalcola) override;

 private:
  wxWindow* padre_;
  Dialoghi& d_;
};
