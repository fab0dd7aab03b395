// The silent load recomputation that follows a command or a dialog, never failing without a reason.
#pragma once

#include <string>

struct Progetto;
struct Interfaccia;
namespace carichi {
class DialogoCarichi;
}

// Recomputes the loads; empty on success, otherwise why the analysis refused the data (the
// loads then stay as they were).
std::string RicalcolaCarichi(Progetto& p);

// What the user is told when the loads could not be recomputed for `motivo`.
std::string AvvisoCarichiNonRicalcolati(const std::string& motivo);

// Recomputes the loads where a window is at hand: a refusal is said, never passed over.
void CalcolaCarichiAvviso(Progetto& p, Interfaccia& ui);

// The interactive load analysis of the grid's button (AnalisiCarichiDialogo): when the user
// confirms, the typed loads its results replaced, old and new, as every recompute names them
// ("Carichi ricalcolati: Variabile Q 350.0 -> 200.0"); empty when it replaced none or the user
// cancelled.
std::string AnalisiCarichiNominata(Progetto& p, carichi::DialogoCarichi* dialogo);
