// The slabs of the worked stiffness cases, shared by the validation document and the stiffness
// tests, so that both work by hand on the very same project.
#pragma once

#include "model/stato.h"

// Method C, the opening 10 cm from the first joist: LatoX 442, LatoY 504, joists 14 x 20 at 80,
// topping 6, opening 61 x 191 at (30, 145), beams along Y 20 x 20, secondary joists 12 at 50;
// E 330170 (slab), 207193 (new members); joists counted.
Progetto ProgettoRigidezzaMetodoCMargine();

// Method B, joists counted: LatoX 523, LatoY 466, joists 8 x 22 at 40, topping 6, opening 72 x 264
// at (360, 57), trimmers along Y 30 x 28 and along X 18 x 26; E 121265 (slab), 302160 (trimmers).
Progetto ProgettoRigidezzaMetodoBTravetti();
