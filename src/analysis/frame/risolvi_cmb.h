// The solution of a state's model: both restraint variants, the three load cases each, and the
// two ultimate-limit-state combinations.
#pragma once

#include <string>

#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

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
// then variant 0 and the three load cases each, keeps the results in the load cases and forms
// the two "SLU" combinations.
RisultatoCMB RisolviCMB(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello);
