// The loads the report and its frame models use: components along and across the slab, the
// governing variable load of the secondary slab, and the load analysis' own documents.
#pragma once

#include <string>

struct Progetto;

// Splits G1, G2 and the governing variable load (Q combined with snow on roofs) into the
// components normal (G1Perp, G2Perp, QPerp) and parallel (G1Par, G2Par, QPar) to the slab, in
// daN/cm2. A slab that is not a pitched roof gets AngoloFalda = 0 first.
void ComponentiCarico(Progetto& p);

// QCombSec (daN/m2), the governing variable load of the secondary-joist slab, for method C only;
// other methods keep the value it has.
void CaricoCombinatoSecondario(Progetto& p);

// The load analysis as the report shows it: the engine's RTF documents of the main slab and, for
// method C with secondary joists that differ from the main ones, of the secondary slab. Both are
// empty when the loads were refused.
struct AnalisiCarichiRelazione {
  std::string Principale;
  std::string Secondaria;
};

// Everything the report computes into the project before a line of it is written: the load
// components, QCombSec for method C, AngoloFalda = 0 for a slab that is not a pitched roof and
// the material records from their indices (CaricaMateriali). Returns the load analysis.
AnalisiCarichiRelazione PreparaRelazione(Progetto& p);
