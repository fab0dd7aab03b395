// The slab characteristics chapter and the per-state headings with the trimmer table.
#pragma once

#include <string>

#include "model/codici.h"

struct Progetto;

// stato 0: chapter 9 (pitch, joists, topping, mesh, main-joist reinforcement and restraints) and
// the heading "10. ANTE-OPERAM"; stato 1: the heading "11. POST-OPERAM". For a state with an
// opening, the secondary joists (method C) and the table of its trimmers or beams follow.
std::string ScriviGeo(const Progetto& p, StatoOpera stato);

// Reinforcement and end-restraint tables of one joist family: sel 0 or 1 the secondary joists
// of that state, 2 (or more) the main joists.
std::string TbTr(const Progetto& p, int sel);
