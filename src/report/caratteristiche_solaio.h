// The slab characteristics chapter and the per-state headings with the trimmer table.
#pragma once

#include <string>

#include "analysis/checks/parametri_verif.h"
#include "model/codici.h"

struct Progetto;

// stato 0: chapter 9 (pitch, joists, topping, mesh, main-joist reinforcement and restraints) and
// the heading "10. ANTE-OPERAM"; stato 1: the heading "11. POST-OPERAM". For a state with an
// opening, the secondary joists (method C) and the table of its trimmers or beams follow.
std::string ScriviGeo(const Progetto& p, StatoOpera stato);

// Reinforcement and end-restraint tables of one joist family: the secondary joists of a state, or
// the main joists (also for a value outside the enumeration).
std::string TbTr(const Progetto& p, Famiglia fam);
