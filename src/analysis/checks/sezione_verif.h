// Section builders of the checks: a trimmer or beam rectangle with its bars, a joist at an abscissa.
#pragma once

#include <array>
#include <string>

#include "analysis/checks/parametri_verif.h"
#include "analysis/sezioni/presso_flessione.h"

struct Progetto;
struct DatiCordolo;

// Outcome of a builder or check that may refuse its input; messaggio is Italian, for the user.
struct EsitoVerif {
  bool ok = true;
  std::string messaggio;
};

// The ratio a check gives a member it cannot check (no resistance to compare with): printed, and
// never within the limit.
inline constexpr float RapportoNonVerificabile = 99999;

// The verdict of every demand/resistance ratio and interaction sum, decided where the check is
// made: satisfied within 1. A ratio that is not a number is not satisfied.
constexpr bool RapportoVerificato(double rapporto) { return rapporto <= 1; }

// The most bars a section description holds.
constexpr int MaxBarreSezione = 41;

// One joist family as the checks see it: the secondary joists of a state, or the main joists.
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

// False for a value outside the enumeration.
bool DatiFamiglia(const Progetto& p, Famiglia fam, FamigliaTravetti& f);

// Rectangle B x H centred on the origin, top and bottom rows of bars at c' = stirrup + cover + half a
// bar from the faces. Refuses fewer than 2 bars in a row (the spacing divides by the count less one),
// more than 41 bars in all and a cover that leaves no room for the bars; the section is then
// empty, so that its bending check gives "N.V.".
struct SezioneArmata {
  EsitoVerif esito;
  sezioni::SezionePoligonale sezione;  // cm, cm2
};
SezioneArmata DisponiBarre(float B, float H, float Copriferro, int NFerriSup, int NFerriInf, int DiamFerri,
                           int DiamStaffe);
// The same for a trimmer or beam.
SezioneArmata SezioneCordolo(const DatiCordolo& c);

// The joist of family fam at abscissa x (cm from its start): T section with the topping as flange
// (rectangle when the topping is 3 cm or less), the topping's mesh, the lattice chords and each bar
// row that is anchored at x, lumped at x = 0.
sezioni::SezionePoligonale SezioneTravettoIn(const Progetto& p, Famiglia fam, float x);

// Top and bottom steel of the joist at x (cm2), by the same rules.
void ArmatureTravetto(const Progetto& p, Famiglia fam, float x, float& AfSup, float& AfInf);
