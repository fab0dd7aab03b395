// The loads the report and its frame models use: components along and across the slab, the
// governing variable load of the secondary slab, and the load analysis' own documents.
#pragma once

#include <string>

struct Progetto;

// The slab loads as the frame models take them: G1, G2 and the governing variable load (Q
// combined with snow on roofs) split into the components normal (...Perp) and parallel (...Par)
// to the slab, in daN/cm2, and the governing variable load of the secondary-joist slab (daN/m2).
struct ComponentiCarichi {
  float G1Perp = 0, G1Par = 0, G2Perp = 0, G2Par = 0, QPerp = 0, QPar = 0;  // daN/cm2
  float QCombSec = 0;                                                        // daN/m2
};

// The components of the project's loads. A slab that is not a pitched roof is taken level
// whatever AngoloFalda holds; QCombSec as CaricoCombinatoSecondario.
ComponentiCarichi ComponentiCarico(const Progetto& p);

// The governing variable load of the secondary-joist slab (daN/m2) for method C; 0 for the other
// methods, which have no secondary slab.
float CaricoCombinatoSecondario(const Progetto& p);

// The load analysis as the report shows it: the engine's RTF documents of the main slab and, for
// method C with secondary joists that differ from the main ones, of the secondary slab. Both are
// empty when the loads were refused.
struct AnalisiCarichiRelazione {
  std::string Principale;
  std::string Secondaria;
};

// The load analysis documents of the report.
AnalisiCarichiRelazione AnalisiCarichiDellaRelazione(const Progetto& p);
