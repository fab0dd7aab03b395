// The silent load recomputation that follows a command or a dialog, never failing without a reason.
#pragma once

#include <string>

struct Progetto;
struct Interfaccia;

// Recomputes the loads; empty on success, otherwise why the analysis refused the data (the
// loads then stay as they were).
std::string RicalcolaCarichi(Progetto& p);

// What the user is told when the loads could not be recomputed for `motivo`.
std::string AvvisoCarichiNonRicalcolati(const std::string& motivo);

// Recomputes the loads where a window is at hand: a refusal is said, never passed over.
void CalcolaCarichiAvviso(Progetto& p, Interfaccia& ui);
