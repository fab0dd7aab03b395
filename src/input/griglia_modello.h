// The input grid as plain data built from the project: categories, items, choices and buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/codici.h"
#include "model/id_carichi.h"

struct Progetto;

// Identifiers of the grid items: the one table by which edits, choices, buttons, the trimmer
// and reinforcement dialogs and the 3D markers know an item (those of the load values are the
// load table's, model/id_carichi.h).
namespace idgriglia {
constexpr int LatoX = 1, LatoY = 2, Calcestruzzo = 3, BaseTravetti = 4, AltezzaTravetti = 5,
              InterasseTravetti = 6, SpessoreCappa = 7, ProfInnesto = 8, Acciaio = 9;
constexpr int DimXForo = 31, DimYForo = 32, DistXForo = 33, DistYForo = 34;
constexpr int ClsCordoli = 38, BaseTravSec = 39, IntTravSec = 40, AcciaioCordoli = 42;
constexpr int Tipologia = 50, CalcoloCarichi = 51;
constexpr int AiutoLocalita = 60, Regione = 61, Provincia = 62, Comune = 63, Altitudine = 64,
              TrNeve = 65;
constexpr int LivConoscenza = 70;
constexpr int AngoloFalda = 160;
// The rows that carry only a button: each its own, so that a refusal names the row typed in.
constexpr int ArmaturaTravetti = 10, CordoliX = 36, CordoliY = 37, ArmaturaSecondari = 41;
}  // namespace idgriglia

// Identifiers of the in-place buttons.
namespace idpulsante {
constexpr int ArmaturaSecondari = 1, ArmaturaTravetti = 2, AnalisiCarichi = 5, RicercaComune = 6,
              CordoliX = 36, CordoliY = 37;
}  // namespace idpulsante

// Button captions, blanks included: the button handler recognises a button by its caption.
inline const std::string kPulsanteArmatura = " Imposta armatura ";
inline const std::string kPulsanteCambia = "Cambia";
inline const std::string kPulsanteCarichi = " Analisi dei carichi ";
inline const std::string kPulsanteComune = " Ricerca comune ";

enum class TipoVoce { Testo, Elenco };

// One row of the grid.
struct VoceGriglia {
  int Id = 0;
  std::string Didascalia;
  TipoVoce Tipo = TipoVoce::Testo;
  std::string Valore;                // the text of a text item
  std::vector<std::string> Scelte;   // the choices of a list item; the datum is the position
  int Indice = 0;                    // the chosen position of a list item
  int IdPulsante = 0;                // 0 when the row has no button
  std::string TestoPulsante;
  bool Avviso = false;               // the text is a warning (loads not computed): shown in red
};

struct CategoriaGriglia {
  std::string Didascalia;
  std::vector<VoceGriglia> Voci;
};

// The four categories in their order; an item is present only when the project calls for it.
struct ModelloGriglia {
  std::array<CategoriaGriglia, 4> Categorie;
  // The item of that identifier, or nullptr.
  const VoceGriglia* Trova(int id) const;
  const VoceGriglia* TrovaDidascalia(const std::string& didascalia) const;
};

// The grid of the post-operam state as the project stands now.
ModelloGriglia CostruisciGriglia(const Progetto& p);

// The dimension of the 3D view highlighted when the item is selected: 0..9, or -1 for none.
// The opening's dimensions are marked only while the 3D view shows the post-operam state.
int CodiceEvidenziazione(int id, StatoOpera stato3D);
