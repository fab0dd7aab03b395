// Places the post-operam opening of a test project: the cases at the slab's sides and corners.
#pragma once

#include "model/stato.h"

// The post-operam opening of size dimX x dimY, its corner at (distX, distY) from the slab's.
inline void PosizionaForo(Progetto& p, float distX, float distY, float dimX, float dimY) {
  StatoSolaio& s = p.Stato[1];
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
