// The "Analisi dei carichi" window as data: one table of its rows (box, caption, unit, what each
// shows or edits) and the one path that reads what was typed, checks it and computes the loads.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/carichi/analisi.h"
#include "model/carichi/dati.h"
#include "model/dominio.h"

// The four boxes of the window, in the order they are laid out (two on the left, two on the right).
enum class RiquadroCarichi { Solaio, Strati, Variabili, Esiti };

// What a row holds: a datum shown and not taken back, a typed number, a list, or a computed load.
enum class TipoRigaCarichi { Informazione, Numero, Scelta, Risultato };

// One row of the window.
struct RigaCarichi {
  RiquadroCarichi Riquadro = RiquadroCarichi::Solaio;
  TipoRigaCarichi Tipo = TipoRigaCarichi::Informazione;
  std::string Etichetta;
  std::string Unita;
  // Offered for the slab use; a row not offered is shown greyed and never read.
  bool Attivo = true;
  // Information and number: the text the row opens with.
  std::string Testo;
  // List: its choices and the one it opens on (-1 none).
  std::vector<std::string> Voci;
  int Scelta = -1;
  // The datum a number or a list writes. A real number is kept to the decimals of its field of
  // the input domain, as every typed value; a whole number (the return period) is rounded.
  std::optional<Campo> Dominio;
  double carichi::DatiCarichi::*Reale = nullptr;
  int32_t carichi::DatiCarichi::*Intero = nullptr;
  int carichi::DatiCarichi::*Indice = nullptr;
  // List: the row whose value a choice suggests (the floor finish its weight), and that value's
  // text for a choice (nothing for a choice that suggests none).
  int RigaSuggerita = -1;
  std::function<std::optional<std::string>(int)> Suggerimento;
  // Result: its text from the loads computed.
  std::function<std::string(const carichi::RisultatoCarichi&)> Esito;
};

// The rows of the window for the data it opens on, in the order they are shown; which rows
// exist and which are offered follow the slab use.
std::vector<RigaCarichi> RigheCarichi(const carichi::DatiCarichi& d);

// The row of a caption; -1 when none.
int RigaDaEtichetta(const std::vector<RigaCarichi>& righe, const std::string& etichetta);

// What the window holds in one row: a number's text, a list's choice (-1 none).
struct Digitato {
  std::string Testo;
  int Scelta = -1;
  bool operator==(const Digitato&) const = default;
};

using RicalcoloCarichi = std::function<carichi::RisultatoCarichi(const carichi::DatiCarichi&)>;

// The outcome of reading the window.
struct LetturaCarichi {
  std::optional<std::string> Errore;  // the reason of the first refusal, empty when all passed
  carichi::DatiCarichi Dati;          // what was read (the whole of it only without Errore)
  carichi::RisultatoCarichi Risultato;  // the loads computed from Dati (only without Errore)
};

// Reads the rows offered from `digitati` (one per row, in table order) into a copy of `base`
// (rows not offered keep base's values), then checks the data against the input domain, then
// computes them through `ricalcola`. The first failure stops it: a text that is no number
// ("Valore non valido per ...", the text quoted short), a value outside its bounds, or the
// reason the computation gives.
LetturaCarichi LeggiControllaCalcola(const std::vector<RigaCarichi>& righe,
                                     const std::vector<Digitato>& digitati,
                                     const carichi::DatiCarichi& base,
                                     const RicalcoloCarichi& ricalcola);

// A result row's text: its load when the data could be computed, "-" when they could not.
std::string TestoEsito(const RigaCarichi& riga, const LetturaCarichi& lettura);
