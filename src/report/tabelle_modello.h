// The report's tables of a frame model: segments, sections and loads, and the SLU internal forces.
#pragma once

#include <string>

#include "analysis/frame/modello_telaio.h"

struct Progetto;

// Segment label of element `asta`: the letters of its two nodes ("A - B"), node 0 being A.
std::string DescrTratto(const ModelloTelaio& m, int asta);

// Segments with length, area, inertia and the transverse loads g1, g2, q of a model on a level
// axis (flat slab, and every second model of the member checks).
std::string TabeModelloTrave(const ModelloTelaio& m);

// The same for a model laid along the roof pitch: the horizontal and vertical projections of each
// segment, then the loads normal and along the segment.
std::string TabeModelloFalda(const Progetto& p, const ModelloTelaio& m);

// Shear, moment and (when present) axial force of combination cmb at both ends of every segment
// and where the shear vanishes inside it; codInizio and codFine name the restraints in the
// heading. Leaves combination cmb loaded in the model's working arrays.
std::string StampaTabe(ModelloTelaio& m, int cmb, int codInizio, int codFine);
