// The input grid's identifiers of the load rows, the load table's (model/valori_carico.h) as the
// grid's: apart, so that the grid's model takes them without the input domain.
#pragma once

namespace idgriglia {
constexpr int G1 = 52, G2 = 53, Q = 54, QNeve = 55;
constexpr int Psi0Q = 56, Psi1Q = 57, Psi2Q = 58;
constexpr int Psi0Neve = 156, Psi1Neve = 157, Psi2Neve = 158;
}  // namespace idgriglia
