// Bending and axial-force-with-bending checks of a member's governing sections, as an RTF table.
#pragma once

#include <string>

#include "analysis/sezioni/presso_flessione.h"

struct Progetto;
struct ModuloVerif;

// Table of the section of largest positive moment (Mpos, Npos at xpos) and of most negative moment
// (Mneg, Nneg at xneg), in order of abscissa (daN cm, daN compression positive, cm). sel selects the
// material set and, for joists, the family. ricostruisci nonzero rebuilds the joist section at each
// row's abscissa; zero uses the section the caller placed with DisponiBarre. On a pitched slab the
// table is the N-M check at constant axial force.
std::string TabFlessione(const Progetto& p, ModuloVerif& v, int sel, float Mpos, float Npos, float Mneg,
                         float Nneg, float xpos, float xneg, int ricostruisci);

// One row of that table.
std::string RigaFlessione(const Progetto& p, ModuloVerif& v, int sel, float Med, float Ned, float x,
                          int ricostruisci);

// The section moved so that the centroid of its concrete outline lies at the origin.
sezioni::SezionePoligonale SuBaricentro(const sezioni::SezionePoligonale& s);

// Verifies the section held in v at the axial force N (daN) and the moments My, Mx (daN cm); sets
// MuVerif and RapportoVerif. 0 when verified, -1 when not, when N is out of the section's range
// (Mu 0) or when the section is not valid.
int VerifNM(ModuloVerif& v, float N, float My, float Mx);
