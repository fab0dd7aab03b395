// Design strengths of the material set of the members about to be checked.
#pragma once

#include "analysis/sezioni/presso_flessione.h"
#include "model/codici.h"

struct Progetto;

// The material set of a family, with the partial factors the checks use.
struct MaterialiVerif {
  double GammaC = 1.5;      // partial factor of concrete
  double GammaS = 1.15;     // partial factor of reinforcing steel
  double FckVerif = 0;      // N/mm2, fck of the set's concrete / FC
  double FykVerif = 0;      // N/mm2, fyk of the set's steel / FC
  double CoeffAlfaCC = 0;   // alpha_cc: 1.0 existing members, 0.85 new ones
  double AllungUk = 7.5;    // %, eps_uk of the reinforcing steel (ductility class C)
  bool Valido = false;
};

// The material set of family f: the records come from the catalogue by the set's indices. A family
// or knowledge level outside the tables gives strengths of 0 (Valido false), so that every check
// of that member fails visibly.
MaterialiVerif MaterialiVerifica(const Progetto& p, Famiglia f);

// Design strengths of the set in daN/cm2: alpha_cc fck / gamma_c and fyk / gamma_s.
double FcdVerif(const MaterialiVerif& m);
double FydVerif(const MaterialiVerif& m);

// The laws the N-M engine works with (N/mm2); alpha_cc is that of the set.
sezioni::LeggiMateriali LeggiVerif(const MaterialiVerif& m);
