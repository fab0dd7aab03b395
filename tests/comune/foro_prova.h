// Places the post-operam opening of a test project: the cases at the slab's sides and corners.
#pragma once

#include <vector>

#include "model/stato.h"

// The post-operam opening of size dimX x dimY, its corner at (distX, distY) from the slab's.
inline void PosizionaForo(Progetto& p, float distX, float distY, float dimX, float dimY) {
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DistXForo = distX;
  s.DistYForo = distY;
  s.DimXForo = dimX;
  s.DimYForo = dimY;
}

// A named opening of a design method, for the pictures made for people to look at.
struct ForoDiProva {
  const char* nome;
  int metodo;
  float distX, distY, dimX, dimY;  // cm
};
inline void PosizionaForo(Progetto& p, const ForoDiProva& f) {
  PosizionaForo(p, f.distX, f.distY, f.dimX, f.dimY);
}

// A position of a 100 x 120 test opening on the default slab: a negative dist is counted from
// the slab's far side; -2 along X ends the opening zone inside the last joist.
struct PosizioneForo {
  const char* nome;
  float distX, distY, dimX, dimY;  // cm
};
// Inside the slab, against each side, in each corner, over a whole length in X and in Y, and
// with the zone ending inside the last joist.
inline std::vector<PosizioneForo> PosizioniDiProva() {
  const float LX = 510, LY = 430;
  return {
      {"interno", 150, 150, 100, 120},
      {"lato sinistro", 0, 150, 100, 120},
      {"lato destro", -1, 150, 100, 120},
      {"lato inferiore", 150, 0, 100, 120},
      {"lato superiore", 150, -1, 100, 120},
      {"angolo in basso a sinistra", 0, 0, 100, 120},
      {"angolo in basso a destra", -1, 0, 100, 120},
      {"angolo in alto a sinistra", 0, -1, 100, 120},
      {"angolo in alto a destra", -1, -1, 100, 120},
      {"intera luce in X", 0, 150, LX, 120},
      {"intera luce in Y", 150, 0, 100, LY},
      {"zona che finisce nell'ultimo travetto", -2, 150, 100, 120},
  };
}
// Places the post-operam opening of a project of design method p.ClasseForo at position k.
inline void PosizionaForo(Progetto& p, const PosizioneForo& k) {
  // The last joist of the default slab spans 497..509: a zone ending at 503.
  const float finoAlTravetto = 503 - k.dimX - (p.ClasseForo == Metodo::A ? 0 : p.Stato[StatoOpera::Post].CordY.Base);
  PosizionaForo(p, k.distX == -2 ? finoAlTravetto : k.distX >= 0 ? k.distX : p.LatoX - k.dimX,
                k.distY >= 0 ? k.distY : p.LatoY - k.dimY, k.dimX, k.dimY);
}

// A slab 300 cm long in Y whose opening in state s leaves slab before it along Y (prima) and
// after it (dopo) as asked; no member widens the zone.
inline void SolaioLungoY(Progetto& p, StatoOpera s, bool prima, bool dopo) {
  p.LatoY = 300;
  StatoSolaio& d = p.Stato[s];
  d.CordX.Base = 0;
  d.DistYForo = prima ? 100 : 0;
  d.DimYForo = dopo ? 100 : 300 - d.DistYForo;
}
