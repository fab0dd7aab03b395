// The silent load recomputation that follows a dialog's change, with the reason of a refusal.
#pragma once

#include <string>

struct Progetto;

// Recomputes the loads; empty on success, otherwise why the analysis refused the data (the
// loads then stay as they were).
std::string RicalcolaCarichi(Progetto& p);
