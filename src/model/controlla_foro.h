// The opening rules: the opening of a state, with the trimmers or beams at its edges, kept inside the
// slab. The grid and the project reader both apply them.
#pragma once

#include <array>
#include <string>

#include "model/stato.h"

// Adapts the opening of the state along X: the members at its X edges, where the method builds
// them, are those along Y, of width Stato(stato).CordY.Base. An opening starting within a
// member's width of the near side is widened to the side; one leaving less than a member after
// it is moved back or made to reach the far side. The values are kept rounded as the file writes them. The result never has a
// negative distance, nor an opening wider than the slab less the member kept beyond it. True
// when a value changed.
bool AdattaForoX(Progetto& p, StatoOpera stato);

// The same along Y, with the members along X of width CordX.Base, where the method builds them.
bool AdattaForoY(Progetto& p, StatoOpera stato);

// What the clean-up changed in the openings of the states that have one, in Italian, one line
// a value ("Dimensione X del foro (post-operam): da 100 a 80 cm"); empty when nothing changed.
std::string DescriviAdattamento(const StatiSolaio& prima, const StatiSolaio& dopo);

// The same rules applied to a project that comes from elsewhere (a file): each state with an
// opening is kept inside the slab as after a change of both sides, with the members of the
// project's design method. What changed, as DescriviAdattamento words it; empty when nothing did.
std::string AdattaForiProgetto(Progetto& p);
