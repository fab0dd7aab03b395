// Where the bars of a trimmer or beam stand across it in the 3D view (its stirrups come from the
// row the plan and the bill of materials share, model/armature_membri.h).
#pragma once

#include <vector>

// numero bars spread evenly over the width larghezza (cm): the first at 0, the last at
// larghezza; a single bar stands in the middle; none for numero below 1.
std::vector<float> PosizioniFerri(int numero, float larghezza);
