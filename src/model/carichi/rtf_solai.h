// The load analysis written as an RTF document in Italian, ready to be spliced into the report.
#pragma once

#include <string>

#include "model/carichi/analisi.h"
#include "model/carichi/dati.h"

namespace carichi {

// A complete RTF document (the report's header, fonts f0/f1 and colours cf0-cf2 only, 7-bit
// ASCII): slab data, the G1 and G2 tables, the variable load and, for roofs, the snow
// derivation. `caricoProgetto` holds the loads the program uses (CarIn1, daN/cm2); a note in red
// says so when they differ from the ones derived here. A failed analysis gives its message.
std::string RTFAnalisiCarichi(const std::string& titolo, const DatiCarichi& d,
                              const RisultatoCarichi& r, const ArrayCarichi& caricoProgetto);

}  // namespace carichi
