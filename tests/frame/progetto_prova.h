// The default project with slab loads and derived geometry, shared by the builder and report tests.
#pragma once

#include "model/geometria.h"
#include "model/stato.h"

namespace prova {

// Slab loads of the tests (daN/m2) on a flat slab.
inline constexpr float G1 = 300, G2 = 200, Q = 200;

// NuovoProgetto with the loads above on a level floor.
inline Progetto ProgettoDiProva() {
  Progetto p;
  NuovoProgetto(p);
  p.G1 = G1;
  p.G2 = G2;
  p.Q = Q;
  p.Psi0Q = 0.7f;
  return p;
}

}  // namespace prova
