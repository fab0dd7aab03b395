// The models of a state's calculation, chosen from the members its opening builds and the joists
// that remain beside it.
#pragma once

#include <string>

#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

struct Progetto;

// The models of a state's chapter, chosen from the members its opening builds (MembriForo) and
// the joists that remain beside it, so that the chapter checks exactly what stands in the slab.
struct ModelliStato {
  // The model tabulated with the diagrams; Nessuno when nothing frames the opening.
  TipoModello Principale = TipoModello::Nessuno;
  // The model checked after it: the beams or trimmers along X, or a secondary joist.
  TipoModello Secondo = TipoModello::Nessuno;
  bool Torsione = false;  // method B: trimmers along X take torsion and shear from the main model
  bool Trasversali = false;  // members across the main model hand it loads (the nodal-load table)
  std::string Nota;         // Italian: why the main member is not the method's usual one, before it
  std::string NotaSecondo;  // Italian: why a member the method usually checks is missing, after
};
ModelliStato ModelliDelloStato(const Progetto& p, StatoOpera stato);
