// The layout of one state's drawing, shared by the plan routines of every design method.
#pragma once

#include "model/codici.h"
#include "model/geometria.h"

struct Progetto;

// Symbols of one state's drawing, in drawing units (cm, Y upwards), absolute unless noted.
struct PiantaStato {
  StatoOpera stato = StatoOpera::Ante;
  float x0 = 0, y0 = 0;  // slab corner in plan
  float Lx = 0, Ly = 0;  // slab sides
  float b = 0, h = 0, i = 0, s = 0, P = 0;  // joist base, depth, spacing; topping; embedment
  int n = -1;            // joists k = 0..n; -1 none
  float m = 0;           // margin: joist k's axis at m + k i, relative to x0

  float dH = 0;                       // extra depth of the sections
  float yS1 = 0, yS2 = 0, yS3 = 0;    // top faces of section A-A, second section, third view

  // With an opening (Foro not 0) only.
  bool Foro = false;
  float zx1 = 0, zx2 = 0, zy1 = 0, zy2 = 0;  // opening zone: hole with its trimmers or beams
  float hx1 = 0, hx2 = 0, hy1 = 0, hy2 = 0;  // the hole
  bool PrimaX = false, DopoX = false, PrimaY = false, DopoY = false;  // slab beyond each side
  GeometriaStato Geo;    // the state's zone and joists, relative to the slab corner
  float HX = 0, HY = 0;  // depths of the members along X and along Y; the slab's where none is built
  float pL = 0;  // right face of the last whole joist left of the zone; x0 when none
  float pR = 0;  // left face of the first whole joist right of the zone; x0 + Lx when none
  int kL = 0;    // whole joists left of the zone: k = 0..kL-1
  int kR = 0;    // last cut joist: joists kL..kR are cut, kR+1..n whole right of the zone
  float pL1 = 0, pR1 = 0;  // method A: beam ends pL - b - 5 and pR + b + 5
  float yCut = 0;          // the cut line of section A-A

  // Faces of joist k relative to x0.
  float xL(int k) const { return static_cast<float>(k) * i + m - b / 2; }
  float xR(int k) const { return xL(k) + b; }
};

// The frame of a state's drawing: joist layout and section rows; with an opening also the zone,
// hole, flags, member depths, extra depth and the joist split beside the zone.
PiantaStato PreparaPiantaStato(const Progetto& p, StatoOpera stato, float x0, float y0);

// Cosine and sine of the pitch the section views are drawn with: the roof pitch for a pitched
// roof, level (1, 0) for a floor or a flat roof, whatever pitch is stored.
void PendenzaSezioni(const Progetto& p, float& c, float& s);

// Where a member's depth is measured in a section that runs from left to right: on its right
// end face, or on its left one where only that one ends the section; the dimension line 30
// beyond a face with nothing after it, else halfway to the next line of the section after the
// right face, at most 20 from it. dopo1, dopo2: the section goes on past the face; prossima2:
// its next line after the right face.
struct LatoProfondita {
  float Faccia = 0, Linea = 0;
};
LatoProfondita LatoDellaProfondita(float faccia1, bool dopo1, float faccia2, bool dopo2, float prossima2);
