// The span on which the members across the opening zone along X are modelled and checked.
#pragma once

#include <optional>

#include "model/codici.h"

struct Progetto;

// What crosses the opening zone along X rests, as built, on the members or joists beside the
// zone, or runs into the slab's support where the zone reaches an X side of the slab. Its span
// runs between the axes of those bearings (Eurocode 2's clear span plus min(h/2, t/2) at each
// bearing never exceeds it, and equals it wherever the member is at least as deep as the bearing
// is wide), or from the support line. Abscissas are cm from the slab's side X = 0.
// - Method A: the beams along X rest on the first whole joist on each side of the zone.
// - Method B: the trimmers along X rest on the trimmers along Y.
// - Method C: the secondary joists rest on the beams along Y.
// The bearings are read from the members the opening builds (MembriForo) and the joists it
// leaves whole (ContaTravetti), so the model spans what the plan, the bill and the 3D view show.
struct LuceTrasversale {
  bool Presente = false;       // the state's opening has such members
  float Inizio = 0, Fine = 0;  // cm, the bearing lines
  bool Sostegno1 = false, Sostegno2 = false;  // that bearing is the slab's support line
  float Luce() const { return Fine - Inizio; }
};
LuceTrasversale LuceMembriX(const Progetto& p, StatoOpera stato);

// Method A: the length of a beam along X whose own weight an edge joist takes: half the span
// between the bearing axes and the stretch built past the axis of the joist on its side (the
// beam runs 5 cm beyond the joist). Of two edge joists, the one that takes more.
float LunghezzaSulTravetto(const Progetto& p, StatoOpera stato);

// The length of a family of joists, cm, which bounds the pieces of bar laid in it: the main
// joists (Famiglia::Solaio) run the whole side Y; the secondary joists of a state span between
// the beams along Y that method C builds, the span their model is solved on. Nothing where the
// state builds no secondary joists.
std::optional<float> LunghezzaTravetti(const Progetto& p, Famiglia fam);
