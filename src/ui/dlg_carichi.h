// The window of the interactive load analysis: the engine's data with their units, the loads
// computed as the user types, "Ok" and "Annulla".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "model/carichi/server.h"

class wxChoice;
class wxScrolledWindow;
class wxStaticText;
class wxTextCtrl;
struct Dialoghi;

class DlgCarichi : public wxDialog {
 public:
  using Ricalcolo = std::function<carichi::RisultatoCarichi(const carichi::DatiCarichi&)>;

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
  struct CampoNumero {
    std::string Etichetta;
    wxTextCtrl* Testo = nullptr;
    double* Valore = nullptr;       // in the working copy
    int32_t* Intero = nullptr;      // for whole numbers
  };
  struct CampoScelta {
    std::string Etichetta;
    wxChoice* Lista = nullptr;
    int* Valore = nullptr;
  };

  void Costruisci();
  // Reads the fields into `d`; the reason of the first field that cannot be read, if any.
  std::optional<std::string> Leggi(carichi::DatiCarichi& d);
  std::optional<std::string> Controlla(const carichi::DatiCarichi& d) const;
  void Aggiorna();
  void OnPavimento();
  // What the fields and lists hold now, to tell an edit from the values the window opened on.
  std::vector<wxString> Digitati() const;
  // Closes without the values, asking first when some were changed.
  void Annulla();
  // The line beside the buttons that says why the loads cannot be computed, wrapped to the room
  // it has; empty when they can.
  void MostraStato(const std::string& testo);

  Dialoghi& d_;
  carichi::DatiCarichi dati_;     // as confirmed (the data received until then)
  carichi::DatiCarichi lavoro_;   // the working copy the fields point into
  Ricalcolo ricalcola_;
  std::vector<CampoNumero> numeri_;
  std::vector<CampoScelta> scelte_;
  std::vector<std::pair<std::string, wxStaticText*>> risultati_;
  wxStaticText* stato_ = nullptr;
  std::string testoStato_;            // stato_'s text before it was wrapped
  std::vector<wxWindow*> pulsanti_;   // "Ok" and "Annulla", beside stato_
  wxScrolledWindow* corpo_ = nullptr;  // the boxes of data and results, scrolled on a small screen
  std::vector<wxString> iniziali_;    // Digitati() as the window opened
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
