// Where the stirrups and the bars of a trimmer or beam stand along and across it.
//
// These are the 3D view's own until the plan, the report pictures and the bill share one
// routine for them; each is one call so that it can be replaced by the shared one.
#pragma once

#include <vector>

// Stirrups along a member of length lunghezza (cm) at the spacing passo (cm): as many whole
// spacings as fit, centred, so that every stirrup lies within the length. Positions from the
// member's start, cm. None for a spacing that is not a positive number.
std::vector<float> PosizioniStaffe(float lunghezza, float passo);

// numero bars spread evenly over the width larghezza (cm): the first at 0, the last at
// larghezza; a single bar stands in the middle; none for numero below 1.
std::vector<float> PosizioniFerri(int numero, float larghezza);
