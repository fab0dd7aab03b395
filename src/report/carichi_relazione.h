// The loads the report's frame models use: components along and across the slab, the
// governing variable load of the secondary slab.
#pragma once

struct Progetto;

// Splits G1, G2 and the governing variable load (Q combined with snow on roofs) into the
// components normal (G1Perp, G2Perp, QPerp) and parallel (G1Par, G2Par, QPar) to the slab, in
// daN/cm2. A slab that is not a pitched roof gets AngoloFalda = 0 first.
void ComponentiCarico(Progetto& p);

// QCombSec (daN/m2), the governing variable load of the secondary-joist slab, for method C only;
// other methods keep the value it has.
void CaricoCombinatoSecondario(Progetto& p);
