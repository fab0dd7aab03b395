// The calculation of one state of the slab: its models built and solved, their internal forces,
// and the checks of every member they stand for, as one record the report writes out.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "analysis/calcolo/modelli_stato.h"
#include "analysis/checks/flessione.h"
#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "analysis/checks/torsione.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/diagrammi.h"
#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/risolvi_cmb.h"
#include "analysis/frame/risultati_modello.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

struct Progetto;

// What the members across a model hand it at one node, per load case (g1, g2, q).
struct CaricoNodale {
  int Nodo = 0;
  std::array<float, 3> Valori{};  // daN along Y, as the load cases hold them
};

// What a checked member is: a joist (of the slab, or a secondary joist) or a trimmer or beam.
enum class TipoMembro { Travetto, Cordolo };

// One member checked at the governing sections of one element of its model.
struct VerificaMembro {
  TipoMembro Tipo = TipoMembro::Travetto;
  int Asta = 0;                     // the model's element
  Famiglia Fam = Famiglia::Solaio;  // the material set and, for a joist, its family
  Direzione Dir = Direzione::X;     // a trimmer or beam: CordX or CordY of the state
  // Joists the element stands for: its demands are divided by it, one joist checked (0: the
  // element is one member).
  float Travetti = 0;
  ValoriGoverno Governo;            // the demands checked, abscissae from the element's start
  std::optional<DatiSezioneTravetto> SezioneTravetto;  // a joist
  std::optional<DatiSezioneRett> SezioneRett;          // a trimmer or beam
  EsitoVerif Barre;                 // a trimmer or beam whose bars cannot be placed
  VerificaFlessione Flessione;
  VerificaTaglioTravetto TaglioTravetto;  // a joist, without stirrups
  RisultatoTaglio TaglioStaffe;           // a trimmer or beam, with stirrups
  // Every check of the member satisfied.
  bool Verificato() const;
};

// One model of the state: built, solved, tabulated and its members checked. Each stage holds
// only when the one before it succeeded.
struct CalcoloModello {
  TipoModello Tipo = TipoModello::Nessuno;
  RisultatoModello Costruzione;  // Valido false: Messaggio says why, nothing else follows
  ModelloTelaio Modello;         // as built; solved with both combinations once Soluzione converged
  bool Piano = true;             // laid level: the member along X, a secondary joist, or a level slab
  std::vector<CaricoNodale> CarichiNodali;  // what the members across it hand it (the main model)
  RisultatoCMB Soluzione;        // restraint codes of the two variants, convergence
  // The internal forces of combination 0 and, where the variants' restraints differ, of
  // combination 1.
  std::vector<TabellaSollecitazioni> Tabelle;
  std::vector<VerificaMembro> Membri;  // in the order the chapter gives them
  bool Costruito() const { return Costruzione.Valido; }
  bool Risolto() const { return Costruzione.Valido && Soluzione.Convergente; }
};

// The transverse trimmer along X of method B in shear with torsion, under what the main model
// hands it at its junctions and its own end shear.
struct VerificaTorsioneMembro {
  bool Travetti = false;  // cut joists enter the trimmer
  bool DueLati = false;   // slab on both sides in Y: Ted is the larger end moment's magnitude
  float Ted = 0;          // daN cm; with one junction, the moment there with its sign
  float Ved = 0;          // daN
  RisultatoTorsione Esito;
};

// The whole calculation of a state.
struct CalcoloStato {
  StatoOpera Stato = StatoOpera::Ante;
  bool Foro = false;           // the state has an opening
  bool MetodoIgnoto = false;   // an opening and a design method none of the three: nothing computed
  bool TravettiTagliati = false;  // the opening cuts a joist
  ModelliStato Piano;
  CalcoloModello Principale;   // Tipo Nessuno when nothing is to be checked
  DatiDiagrammi Diagrammi;     // the main model's, once it is solved
  std::optional<VerificaTorsioneMembro> Torsione;
  CalcoloModello Secondo;      // Tipo Nessuno when the state has none
};

// Builds, solves and checks the models of state `stato` with the slab loads of the project
// (ComponentiCarico). A state that is not one of the two gives an empty record.
CalcoloStato CalcolaStato(const Progetto& p, StatoOpera stato);
