// Section builders of the checks: a trimmer or beam rectangle with its bars, a joist at an abscissa.
#pragma once

#include <array>
#include <string>

#include "analysis/sezioni/presso_flessione.h"

struct Progetto;
struct ModuloVerif;

// Outcome of a builder or check that may refuse its input; messaggio is Italian, for the user.
struct EsitoVerif {
  bool ok = true;
  std::string messaggio;
};

// The most bars a section description holds.
constexpr int MaxBarreSezione = 41;

// One joist family as the checks see it: 0 / 1 the secondary joists of Stato(sel), 2 the main joists.
struct FamigliaTravetti {
  float B = 0;        // cm, web width
  float H = 0;        // cm, depth with the topping
  float I = 0;        // cm, spacing (flange width)
  float L = 0;        // cm, span
  float CoprSup = 0;  // cm, cover of the top bars
  float CoprInf = 0;  // cm, cover of the bottom bars
  int Traliccio = 0;  // lattice girders
  std::array<int, 3> NSup{}, DiamSup{}, NInf{}, DiamInf{};  // counts; diameter indices
  std::array<float, 3> LungSup{}, LungInf{};                 // cm
};

// False for a selector other than 0, 1, 2.
bool FamigliaDaSelettore(const Progetto& p, int sel, FamigliaTravetti& f);

// Rectangle B x H centred on the origin, top and bottom rows of bars at c' = stirrup + cover + half a
// bar from the faces. Refuses fewer than 2 bars in a row (the spacing divides by the count less one),
// more than 41 bars in all and a cover that leaves no room for the bars; the section is then left
// empty, so that a following bending check prints "N.V." rather than verifying the previous member.
EsitoVerif DisponiBarre(ModuloVerif& v, float B, float H, float Copriferro, int NFerriSup,
                        int NFerriInf, int DiamFerri, int DiamStaffe);

// The joist of family sel at abscissa x (cm from its start): T section with the topping as flange
// (rectangle when the topping is 3 cm or less), the topping's mesh, the lattice chords and each bar
// row that is anchored at x, lumped at x = 0.
sezioni::SezionePoligonale SezioneTravettoIn(const Progetto& p, int sel, float x);
void SezioneTravetto(const Progetto& p, ModuloVerif& v, int sel, float x);

// Top and bottom steel of the joist at x (cm2), by the same rules.
void ArmatureTravetto(const Progetto& p, int sel, float x, float& AfSup, float& AfInf);
