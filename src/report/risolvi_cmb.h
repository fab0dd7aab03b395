// The beam model solution of the report: both restraint variants, combinations, diagrams, and
// the merge of governing values.
#pragma once

#include <string>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

class Canvas;
struct Progetto;

// Outcome of solving one state's model: the end-restraint codes of the two variants and whether
// every solution converged.
struct RisultatoCMB {
  int VincIniMin = 0;  // start code of variant 0 ("Minimo"), 0..4
  int VincFinMin = 0;  // end code of variant 0
  int VincIniMax = 0;  // start code of variant 1 ("Massimo")
  int VincFinMax = 0;  // end code of variant 1
  bool Convergente = true;
  std::string Messaggio;  // Italian explanation when a solution did not converge
};

// Solves model `modello` of state `stato`, already built by CostruisciModello, for variant 1
// then variant 0 and the three load cases each, keeps the results in the load cases, forms the
// two "SLU" combinations and, when `diagrammi` is given, draws the moment and shear diagrams
// of both combinations on it.
RisultatoCMB RisolviCMB(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello,
                        Canvas* diagrammi = nullptr);

// Merges the candidate's extremes into the running values. Equal moments (within 1e-5) keep
// the one with the larger companion axial force; equal shear magnitudes keep the running one.
void MaxVerif(const ValoriGoverno& candidato, ValoriGoverno& corrente);
