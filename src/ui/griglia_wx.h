// The input grid on screen: a wxPropertyGrid that shows a ModelloGriglia and passes its events on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "input/griglia_modello.h"

class GrigliaWx : public wxPropertyGrid {
 public:
  // What the window does with the grid's four events.
  struct Gestori {
    // The value as stored when accepted, to be shown in place of the text typed; nothing
    // when refused.
    std::function<std::optional<std::string>(int id, const std::string& testo)> Modifica;
    std::function<void(int id, int indice)> Scelta;
    std::function<void(int idPulsante, const std::string& didascalia)> Pulsante;
    std::function<void(int id)> Selezione;
  };

  GrigliaWx(wxWindow* padre, long stile);
  void ImpostaGestori(Gestori g) { gestori_ = std::move(g); }

  // Empties the grid and shows the model, every category expanded.
  void Mostra(const ModelloGriglia& m);
  // Pixels the grid needs to show its widest caption and its widest value (every choice of
  // the lists included) whole, margins and scroll bar included.
  int LarghezzaNecessaria() const;

  // The row of the item with that identifier or caption; nullptr if absent.
  wxPGProperty* Riga(int id) const;
  wxPGProperty* RigaDidascalia(const std::string& didascalia) const;
  // The caption of the in-place button of a row; empty when it has none.
  std::string TestoPulsante(wxPGProperty* riga) const;
  // What a press on the in-place button of the row does.
  void PremiPulsante(wxPGProperty* riga);
  // The same once the event under way (a click) has run its course.
  void PremiPulsanteDopo(wxPGProperty* riga);
  // True while the grid or its editor has the keys.
  bool TieneITasti() const;

 private:
  int LarghezzaDidascalie() const;
  // The row a key that walks the grid moves the selection to; nullptr for any other key, or
  // where the selection stays.
  wxPGProperty* RigaDopoTasto(const wxKeyEvent& e) const;
  // Scrolls a row the grid's edges cut into view.
  void MostraRiga(wxPGProperty* riga);
  void Dividi(int larghezza);
  int LarghezzaValori() const;  // the value column's, margins and scroll bar included
  struct DatiRiga {
    VoceGriglia Voce;
    wxPGProperty* Proprieta = nullptr;
  };
  const DatiRiga* Dati(wxPGProperty* p) const;
  DatiRiga* Dati(wxPGProperty* p);
  // Opens the list of the selected row's editor once the event under way has run its course.
  void ApriListaDopo();
  void OnCambiato(wxPropertyGridEvent& e);
  void OnSelezionato(wxPropertyGridEvent& e);

  Gestori gestori_;
  std::vector<DatiRiga> righe_;
  int didascalie_ = 0;  // px the widest caption needs
  bool listaAlRilascio_ = false;  // a click pressed on a list's value: the list opens as it ends
};
