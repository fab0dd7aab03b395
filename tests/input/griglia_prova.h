// A started project for the input grid tests: defaults, materials, loads and the locality archive.
#pragma once

#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"

// Design method `metodo` (0 A, 1 B, 2 C) with its post-operam defaults, slab use `tipologia`,
// the loads computed as at start-up.
inline Progetto ProgettoGriglia(int metodo = 1, int tipologia = 0) {
  static const Progetto base = [] {
    Progetto p;
    NuovoProgetto(p);
    InizializzaMateriali(p);
    p.CartellaProgramma = CALBRIX_SOURCE_DIR;
    LeggiArchivioLocalita(p);
    CreaListaRegioni(p);
    SelezionaLocalita(p);
    CalcolaZonaNeve(p);
    return p;
  }();
  Progetto p = base;
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Tipologia = tipologia;
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  return p;
}
