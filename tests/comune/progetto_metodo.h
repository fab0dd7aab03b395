// The default project of each design method, the starting point of the tests of every subsystem.
#pragma once

#include "model/stato.h"

// The default project with the design method changed, its post-operam state
// reset to that method's defaults as the criteria dialog does.
inline Progetto ProgettoMetodo(Metodo metodo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  return p;
}

// The same project with the slab's stiffness taken from its topping alone, the moduli without the
// knowledge factor and a 15 % limit on the change: the starting point of the stiffness cases.
inline Progetto ProgettoSoloCappa(Metodo metodo) {
  Progetto p = ProgettoMetodo(metodo);
  p.ContributoTravetti = 0;
  p.ApplicaFCModuli = 0;
  p.LimiteVarRigidezza = 15;
  return p;
}
