// The beam model solution of the report: both restraint variants, combinations, diagrams, and
// the merge of governing values.
#include "report/risolvi_cmb.h"

#include <cmath>

void MaxVerif(const ValoriGoverno& c, ValoriGoverno& r) {
  const bool sostituisciMax = std::fabs(r.MMax - c.MMax) < 1e-5f ? c.NMMax > r.NMMax
                                                                 : c.MMax > r.MMax;
  if (sostituisciMax) {
    r.MMax = c.MMax;
    r.xMMax = c.xMMax;
    r.NMMax = c.NMMax;
  }
  const bool sostituisciMin = std::fabs(r.MMin - c.MMin) < 1e-5f ? c.NMMin > r.NMMin
                                                                 : c.MMin < r.MMin;
  if (sostituisciMin) {
    r.MMin = c.MMin;
    r.xMMin = c.xMMin;
    r.NMMin = c.NMMin;
  }
  if (std::fabs(c.V) > std::fabs(r.V)) {
    r.V = c.V;
    r.xV = c.xV;
  }
}
