// What the input grid does with a typed value, a list choice, a button press and a selection,
// without a window: the project is changed here, the window only carries out the follow-ups.
#pragma once

#include <optional>
#include <string>

#include "model/codici.h"

struct Progetto;

// The outcome of an edit or a choice and what the window must do after it.
struct EsitoGriglia {
  bool Accettata = false;         // false: nothing stored, the grid shows the previous value
  std::string Valore;             // accepted: the value as stored, written as the grid shows it
  std::string Messaggio;          // why a typed value was refused (field and bounds)
  std::string Adattamento;        // what the program changed on its own to keep the opening in
  bool CarichiRicalcolati = false;
  std::string AvvisoCarichi;      // why the load analysis refused the data (loads unchanged)
  std::string CarichiSostituiti;  // the typed loads the recompute replaced, old and new
  std::string AvvisoAltitudine;   // the comune chosen has no altitude from the table
  bool Ricostruisci = false;      // rebuild the grid, after the current event
  bool Ridisegna = false;         // redraw the active view
  bool Adatta3D = false;          // the drawing extents changed: refit the plan and 3D views
};

// A text committed in the item `id`. The text must be a number (decimal comma or point) within
// the item's domain; it is kept rounded to the decimals the project file writes. An edit whose
// consequences (the opening kept inside the slab) would leave any value of the project outside
// its domain is refused as a whole. A refusal says why in Messaggio and changes nothing.
EsitoGriglia ModificaVoce(Progetto& p, int id, const std::string& testo);

// A new choice `indice` in the list item `id`. A choice outside the list, or a region or
// province without comuni, is refused and the locality stays as it was.
EsitoGriglia SceltaVoce(Progetto& p, int id, int indice);

// The window an in-place button opens.
enum class FinestraPulsante { Nessuna, SezioneCordolo, RicercaComune, AnalisiCarichi, ArmaturaTravetti };

struct EsitoPulsante {
  FinestraPulsante Finestra = FinestraPulsante::Nessuna;
  int CordSel = 0;            // the trimmer or beam window's member: 36 along X, 37 along Y
  Famiglia ArmSel = Famiglia::Ante;  // the reinforcement window's joists
  bool Ricostruisci = false;  // after the window closes, confirmed or not
  bool Ridisegna = false;
};

// A press on an in-place button, recognised by its caption (blanks included); the button's
// identifier becomes CordSel for the trimmer window, the family of joists its reinforcement button
// names (FamigliaDelPulsante) ArmSel for the reinforcement window.
EsitoPulsante PremiPulsante(int idPulsante, const std::string& didascalia);

// The family of joists a reinforcement button edits: the main joists, or the secondary joists of
// the post-operam state the grid shows; none for any other identifier.
std::optional<Famiglia> FamigliaDelPulsante(int idPulsante);

// The selection of the item `id`: sets QuotaEvidenziata; true when the 3D view is to be
// repainted to show the highlight.
bool SelezionaVoce(Progetto& p, int id);
