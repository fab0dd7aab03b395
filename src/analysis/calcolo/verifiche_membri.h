// The member checks of a solved model: which members its elements stand for, at which sections and
// under which demands they are checked.
#pragma once

#include <vector>

#include "analysis/calcolo/calcolo_stato.h"

struct Progetto;

// The members of model c of state `stato`, solved, in the order the chapter gives them: each joist
// segment (of the slab, the edge joist, the cut joists of method B shared by half of them, or a
// secondary joist) and each trimmer or beam segment.
std::vector<VerificaMembro> VerificheModello(const Progetto& p, const CalcoloModello& c, StatoOpera stato);
