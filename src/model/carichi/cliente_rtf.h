// The program's side of the load analysis's RTF member: the project's data sent, the text back.
#pragma once

#include <string>

#include "model/carichi/dati.h"

struct Progetto;

namespace carichi {

// The analysis data of the project: the main slab for solaio above 1, otherwise the secondary
// joists of Stato(solaio) (web width and spacing of the secondary slab).
DatiCarichi DatiCarichiProgetto(const Progetto& p, int solaio);

// The load analysis of the main slab (solaio above 1) or of the secondary slab of Stato(solaio)
// as a complete RTF document, with the loads the project uses (G1, G2, Q, QNeve or their
// secondary-slab values) beside the ones derived there.
std::string RTFCarichi(const Progetto& p, int solaio);

}  // namespace carichi
