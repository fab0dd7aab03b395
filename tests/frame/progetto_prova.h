// The default project with slab loads and derived geometry, shared by the builder and report tests.
#pragma once

#include "model/geometria.h"
#include "model/stato.h"

namespace prova {

// Slab loads of the tests (daN/m2) on a flat slab.
inline constexpr float G1 = 300, G2 = 200, Q = 200;

// NuovoProgetto with the loads above, the normal components the report driver would write for
// a flat slab (daN/cm2).
inline Progetto ProgettoDiProva() {
  Progetto p;
  NuovoProgetto(p);
  p.G1 = G1;
  p.G2 = G2;
  p.Q = Q;
  p.Psi0Q = 0.7f;
  p.G1Perp = G1 / 10000;
  p.G2Perp = G2 / 10000;
  p.QPerp = Q / 10000;
  return p;
}

}  // namespace prova
