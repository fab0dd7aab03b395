// The loads the user typed over those of the load analysis: which they are, what a recompute put
// in their place, and what the project file will not keep of them.
#pragma once

#include <string>
#include <vector>

#include "model/carico_digitato.h"

struct Progetto;

// The typed loads of a project: G1, G2, Q and their coefficients, and for a roof the snow load
// and its coefficients, whose value at the grid's decimals differs from what the load analysis
// computes for the project's data as they stand (what opening its file would give). Empty when
// the analysis refuses the data: there is then nothing to compare with.
std::vector<CaricoDigitato> CarichiDigitati(const Progetto& p);

// After a recompute: each of the typed values taken before it (`digitati`) that `dopo` no longer
// shows, old and new ("Carichi ricalcolati: Variabile Q 350.0 -> 200.0", several joined by "; ");
// empty when the recompute replaced none.
std::string AvvisoCarichiSostituiti(const std::vector<CaricoDigitato>& digitati, const Progetto& dopo);

// The same, for a change that took the project from `prima` to `dopo` and recomputed its loads.
std::string AvvisoCarichiSostituiti(const Progetto& prima, const Progetto& dopo);

// The question asked before a project with typed loads is written: which values the file will
// not keep and what opening it will give instead; empty when there are none.
std::string DomandaCarichiNonSalvati(const std::vector<CaricoDigitato>& digitati);

// The typed loads that leaving the project would lose, each with what the load analysis gives in
// its place ("Variabile Q: digitato 350.0, calcolato 200.0"), under a line that says no file
// keeps them; empty when there are none.
std::string CarichiCheSiPerdono(const std::vector<CaricoDigitato>& digitati);
