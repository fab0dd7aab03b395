// The member verifications of a state with an opening: governing values and section checks of
// every member that the opening's design method puts to work.
#pragma once

#include <string>
#include <vector>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"

struct Progetto;
struct ModuloVerif;

// Verifications of the main model `modello` (2 method A, 3 method B, 5 method C) of state `stato`,
// which must be built, solved and combined in `m`. For methods A and C a second model (the
// transverse beam, code 1, or a secondary joist, code 6) replaces the main one in `m`, and its code
// is left in `modello`. Any other code gives the empty string.
std::string VerifTr3(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato, int& modello);

// Moments below this magnitude (daN cm) print as 0 and are solution residues, not demands.
inline constexpr float ResiduoMomento = 0.5f;

// Governing values of every element of the solved model: the envelope of combination 0 merged
// with that of combination 1 (MaxVerif). Leaves combination 1 loaded.
std::vector<ValoriGoverno> ValoriGovernoAste(ModelloTelaio& m);

// Design moment (daN cm) at abscissa x of element `asta` that decides the tension face of a joist's
// shear check there: the moment of the combination with the larger shear at x, or 0 where that
// moment is a residue or the two combinations bend the section opposite ways (the check then takes
// the weaker face). Leaves combination 1 loaded.
float MomentoSezioneTaglio(ModelloTelaio& m, int asta, float x);

// The red paragraph that takes the place of figures a model could not give: the reason, and that
// its internal forces and checks are not reported.
std::string AvvisoModello(const std::string& messaggio);
