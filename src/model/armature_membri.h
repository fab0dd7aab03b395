// Where the new members and their reinforcement lie: beam ends, stirrup rows, bar pieces, secondary joists.
#pragma once

// One place decides these for the plan, the report's slab pictures, the bill of materials and
// the 3D view, so that what is drawn is what is counted. Abscissas are cm from the slab origin
// along the member's own axis (X for members along X, Y for those along Y) unless said otherwise.

#include <array>
#include <optional>
#include <vector>

#include "model/codici.h"

struct Progetto;
struct DatiCordolo;
struct ArmaturaTravetti;

// A piece of bar taken to a whole cm (halves to even), as the bar schedule writes it: the
// length of a segment, never negative.
float PezzoIntero(float lunghezza);

// Method A beams along X run between the first whole joists on either side of the opening zone.
struct TraviMetodoA {
  float pL = 0;      // cm, right face of the last whole joist before the zone; 0 when none
  float pR = 0;      // cm, left face of the first whole joist after it; LatoX when none
  float Inizio = 0;  // cm, pL - BaseTravetti - 5: the beam passes 5 cm beyond that joist
  float Fine = 0;    // cm, pR + BaseTravetti + 5
};
TraviMetodoA EstremiTraviA(const Progetto& p, StatoOpera stato);

// One member that frames the opening: its place across its axis, its concrete, the run of its
// bars and its stirrup row. The bill, the plan, the report pictures and the 3D view all read
// the members from MembriForo, so a member that is drawn is one that is priced, and the reverse.
struct Membro {
  Direzione Dir = Direzione::X;     // along X (section CordX) or along Y (CordY)
  bool Dopo = false;                // on the far side of the opening from the slab's origin
  float Faccia1 = 0, Faccia2 = 0;   // cm, its faces across the axis: Y for a member along X
  float Cls1 = 0, Cls2 = 0;         // cm, its concrete along the axis, embedment included
  float Ferri1 = 0, Ferri2 = 0;     // cm, ends of its bars' run, before the covers
  float Staffe1 = 0, Staffe2 = 0;   // cm, the stirred length
  bool Sostegno1 = false, Sostegno2 = false;  // that end runs into a support of the slab
  float Lunghezza() const { return Cls2 - Cls1; }
};
// The members of a state's opening, along X first (the lower before the upper), then along Y
// (the left before the right). Empty for a state without an opening.
// - Method A: a beam along X on each Y side where slab remains; none where the opening reaches
//   that side.
// - Method B: a trimmer along Y on each X side where slab remains and one along X on each Y
//   side where slab remains; where the zone reaches a slab side the trimmers of the other
//   direction run ProfInnesto into that support. At the corners the deeper member runs
//   through (those along Y on equal depths) and the other stops at its face.
// - Method C: a beam along Y over the span on each X side where slab remains.
std::vector<Membro> MembriForo(const Progetto& p, StatoOpera stato);
// How many of the members run along dir.
int ContaMembri(const std::vector<Membro>& membri, Direzione dir);
// The section of a member: CordX or CordY of the state.
const DatiCordolo& SezioneMembro(const Progetto& p, StatoOpera stato, const Membro& m);

// The run of one member's bars and the length its stirrups are spread over.
struct TrattiMembro {
  bool Presente = false;  // the design method has members in this direction
  float Ferri1 = 0, Ferri2 = 0;    // cm, ends of the bars' run (into the support where no slab remains)
  float Staffe1 = 0, Staffe2 = 0;  // cm, the stirred length: the clear length between the faces
                                   // of the members or supports that carry it
};
// The members along dir; all members of one direction share these. Presente is false where
// MembriForo gives none in that direction.
TrattiMembro TrattiDelMembro(const Progetto& p, StatoOpera stato, Direzione dir);

// A row of stirrups: count and places come from the same spacing, so the whole row lies inside
// x1..x2 and is centred in it.
struct FilaStaffe {
  bool PassoValido = false;  // false for a spacing under half a cm (or not a number): no stirrups
  int Numero = 0;            // stirrups in the row
  float Primo = 0;           // cm, abscissa of the first stirrup
  float Passo = 0;           // cm
  float Larghezza = 0;       // cm, inner width b - 2 cv taken to a whole cm
  float Altezza = 0;         // cm, inner height h - 2 cv taken to a whole cm
  float Lunghezza = 0;       // cm, one stirrup: 2 (width + height + d), the hooks of ten
                             // diameters with d in mm counted as cm
  float Posizione(int k) const { return Primo + static_cast<float>(k) * Passo; }
};
FilaStaffe StaffeMembro(const DatiCordolo& t, float x1, float x2);

// The straight pieces of one bar, each taken to a whole cm, and their sum: the bar's length in
// the bill and on the drawing's bar schedule.
struct PezziFerro {
  int Numero = 0;
  std::array<float, 7> Pezzo{};  // cm
  float Lunghezza = 0;           // cm
};
// A top or bottom bar of member t from x1 to x2, cover cv at each end, legs of length piega bent
// at both ends: the main piece, then the two legs.
PezziFerro FerroDritto(const DatiCordolo& t, float piega, float x1, float x2);
// The bottom bar of a method A beam bent up over the joists (CoordTrAinf), piece by piece.
PezziFerro FerroPiegatoA(const Progetto& p, StatoOpera stato, float x1, float x2);

// The secondary joists of method C in the two strips of slab below and above the opening.
struct TravettiSecondari {
  float Base = 0;                    // cm
  std::vector<float> Sotto;          // cm, lower face of each joist below the opening, from Y 0
  std::optional<float> ExtraSotto;   // cm, lower face of one more joist against the opening
  std::vector<float> Sopra;          // cm, upper face of each joist above it, from LatoY down
  std::optional<float> ExtraSopra;   // cm, upper face of one more joist against the opening
  // The joists laid in each strip: what the stiffness chapter counts is what is built.
  int NumSotto() const { return static_cast<int>(Sotto.size()) + (ExtraSotto ? 1 : 0); }
  int NumSopra() const { return static_cast<int>(Sopra.size()) + (ExtraSopra ? 1 : 0); }
};
TravettiSecondari PosizioniTravSec(const Progetto& p, StatoOpera stato);
// The same laid in the strips below yIni and above yFin (cm, the opening zone along Y) of a
// slab LatoY long, joists of web `base` at spacing `interasse`: what the plan, the report
// picture, the 3D view and the stiffness chapter all lay.
TravettiSecondari PosaTravSec(float latoY, float yIni, float yFin, float base, float interasse);

// The bars of the method C secondary joists: every joist of both strips has the same rows. Each
// runs along X between the far covers of the beams along Y, or ProfInnesto into the support
// where no beam stands, the cover of the beams along Y kept at that end; the start and end rows
// run their length from that end. A bar ends in a hook of GancioTravSec at each end that lies in
// a beam or a support. The plan draws, and the bill prices, these.
constexpr float GancioTravSec = 10;  // cm
struct FerroSecondario {
  bool Presente = false;
  int Numero = 0;       // bars in one joist
  int Diametro = 0;     // mm
  float Da = 0, A = 0;  // cm along X from the slab origin
  bool GancioDa = false, GancioA = false;
  PezziFerro Pezzi;     // the straight piece, then the hooks
};
struct FerriSecondari {
  float Da = 0, A = 0;                   // cm, the ends of the continuous rows
  std::array<FerroSecondario, 3> Sup, Inf;  // rows 0 continuous, 1 start, 2 end
};
FerriSecondari FerriTravettiSecondari(const Progetto& p, StatoOpera stato);

// The bar rows of a family of joists along its span a..b (cm along the joist): the continuous
// row runs through, the start and end pieces run LungSup or LungInf from the span's ends.
struct RunFerro {
  bool Presente = false;
  float Da = 0, A = 0;  // cm
};
struct FerriTravetto {
  std::array<RunFerro, 3> Sup, Inf;  // rows 0 continuous, 1 start, 2 end
};
// Bars of the main joists along Y: from 3 cm short of the embedment's end at each support.
FerriTravetto FerriTravettiPrincipali(const Progetto& p);

// The sides of a state's opening that its members frame, read from MembriForo: along X below
// (XPrima) and above (XDopo) the opening, along Y left (YPrima) and right (YDopo) of it. The
// frame models and the report's checks take the members they analyse from here.
struct LatiMembri {
  bool XPrima = false, XDopo = false;
  bool YPrima = false, YDopo = false;
  int NumX() const { return int{XPrima} + int{XDopo}; }
  int NumY() const { return int{YPrima} + int{YDopo}; }
};
LatiMembri LatiDeiMembri(const Progetto& p, StatoOpera stato);
