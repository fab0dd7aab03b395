// The silent load computation as the windows run it: a refusal is said, never passed over.
#pragma once

struct Progetto;
struct Interfaccia;

// Recomputes the loads; when the computation is refused the project keeps them marked as not
// computed and, with a window, the user is told why.
void CalcolaCarichiAvviso(Progetto& p, Interfaccia* ui = nullptr);
