// Derived per-state geometry: opening zone and its edge flags, opening rectangles, joist counts, bent trimmer bar.
#pragma once

#include <array>

#include "model/codici.h"

struct Progetto;

// Each routine takes the state s and derives what it needs from the project as it stands: nothing
// here is stored in the project, so no result depends on another routine having run first. A
// state that is neither of the two gives the empty result.

// Joist positions of a state: axis i (0..n) at margine + i * InterasseTravetti, the joists that
// fit in the slab at the spacing typed (margine at least half a web), centred in it.
struct PosizioniTravetti {
  int n = -1;          // number of joist spacings; -1 when no joist can be placed
  float margine = 0;   // cm, X of the first joist's axis
  float xPrima = 0;    // cm, right edge of the last joist before the zone; 0 when none
  float xDopo = 0;     // cm, left edge of the first joist after the zone; LatoX when none
};

// Joist count of one state.
struct ConteggioTravetti {
  int Totale = 0;
  int Prima = 0;     // whole joists before the opening zone along X
  int Dopo = 0;      // whole joists after it
  int Tagliati = 0;  // joists the zone cuts
};

// The derived geometry of one state: the opening zone (opening plus its trimmers or beams),
// whether slab remains beyond each of its sides, and the joists beside it. Without an opening
// the zone is still given (from the typed opening) and every joist counts as whole.
struct GeometriaStato {
  float ZonaForoXIni = 0, ZonaForoXFin = 0;  // cm
  float ZonaForoYIni = 0, ZonaForoYFin = 0;  // cm
  bool SolaioPrimaX = false, SolaioDopoX = false;  // slab before / after the zone along X
  bool SolaioPrimaY = false, SolaioDopoY = false;  // along Y
  float DopoForoX = 0, DopoForoY = 0;  // cm of slab after the opening along X and Y; 0 where none
  PosizioniTravetti Travetti;
  ConteggioTravetti NumTravetti;
};
GeometriaStato GeometriaDelloStato(const Progetto& p, StatoOpera stato);

// The opening zone (opening plus its trimmers or beams) and the opening inside it, moved by the
// position (x0, y0) of the state's slab origin in the caller's plan.
struct RettangoliForo {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;      // cm, zone
  float xf1 = 0, xf2 = 0, yf1 = 0, yf2 = 0;  // cm, opening
};
RettangoliForo GeometriaForo(const Progetto& p, StatoOpera stato, float x0, float y0);

// The joist positions of GeometriaDelloStato.
PosizioniTravetti ContaTravetti(const Progetto& p, StatoOpera stato);

// Method A: the beams along X rest on the first whole joist on each side of the opening zone.
// Where none stands on a side (the zone reaches the slab's side or comes within a joist of it)
// they run into the support there. The model, the bars, the plan, the bill and the 3D view all
// take the bearings from here.
struct AppoggiTravi {
  bool Prima = false;  // a whole joist before the zone along X carries the beams
  bool Dopo = false;   // a whole joist after it
};
AppoggiTravi AppoggiTraviA(const Progetto& p, StatoOpera stato);

// The pitch the slab is laid at (degrees): AngoloFalda on a pitched roof, 0 on any other slab,
// whose AngoloFalda is only what the user typed before changing the type.
float AngoloFaldaEffettivo(const Progetto& p);
// Cosine and sine of the effective pitch; (1, 0) below 0.01 degrees.
void SenCosFalda(const Progetto& p, float& c, float& s);

// Length of the bent legs of the bars of the member along dir (CordX or CordY), cm.
float LunghezzaPiega(const Progetto& p, StatoOpera stato, Direzione dir);

// Polyline of the bottom bar of CordX in the trimmer's vertical plane: X along the trimmer,
// Y height from the slab's top face (negative below). It bends up over the joist at each end that
// rests on one (AppoggiTraviA) and runs straight into the support at the others. The member stands on the joists' soffit,
// so its bottom run lies 1 cm inside the cover above the soffit and its top run 1 cm inside the
// cover under the member's own top, which a member deeper than the joists carries above the
// slab. Points 0..n, n = 3, 5 or 7.
struct FerroPiegato {
  int n = -1;
  std::array<float, 8> X{};  // cm
  std::array<float, 8> Y{};  // cm
};
FerroPiegato CoordTrAinf(const Progetto& p, StatoOpera stato, float x1, float x2);
