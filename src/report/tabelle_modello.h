// The report's tables of a frame model: segments, sections and loads, and the SLU internal forces.
#pragma once

#include <string>

#include "analysis/calcolo/calcolo_stato.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/risultati_modello.h"

struct Progetto;

// Segment label of element `asta`: the letters of its two nodes ("A - B"), node 0 being A.
std::string DescrTratto(const ModelloTelaio& m, int asta);

// Segments with length, area, inertia and the transverse loads g1, g2, q of a model on a level
// axis (flat slab, and every second model of the member checks).
std::string TabeModelloTrave(const ModelloTelaio& m);

// The same for a model laid along the roof pitch: the horizontal and vertical projections of each
// segment, then the loads normal and along the segment.
std::string TabeModelloFalda(const Progetto& p, const ModelloTelaio& m);

// Shear, moment and (when present) axial force of one combination of model m at the sections of
// its table, the restraints of its variant named in the heading.
std::string StampaTabe(const ModelloTelaio& m, const TabellaSollecitazioni& tabella);

// The model table of a calculated model: TabeModelloTrave for a level one, else TabeModelloFalda.
std::string TabellaModello(const Progetto& p, const CalcoloModello& c);
// Its internal-force tables, one per restraint variant listed.
std::string TabelleSollecitazioni(const CalcoloModello& c);
