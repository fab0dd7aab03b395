// Keeps the opening of a state, with the trimmers or beams at its edges, inside the slab.
#pragma once

struct Progetto;

// Along X: the members at the X edges are the elements along Y (methods B and C), of width
// Stato(stato).CordY.Base. An opening starting within a member's width of the near side is
// widened to the side; one leaving less than a member after it is moved back or made to reach
// the far side. The result never has a negative distance, nor an opening wider than the slab
// less the member kept beyond it. True when a value changed.
bool ControllaX(Progetto& p, int stato);

// The same along Y, with the elements along X (methods A and B) of width CordX.Base; method C
// has none at the Y edges.
bool ControllaY(Progetto& p, int stato);
