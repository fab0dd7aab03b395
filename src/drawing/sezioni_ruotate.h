// The third section view of each design method, tilted by the roof pitch, and its rotation helpers.
#pragma once

#include "drawing/destinazione.h"
#include "drawing/stili_disegno.h"
#include "model/codici.h"

struct Progetto;

// A view's local frame: the local point (u, v) is drawn at (x0 + c u - s v, y0 + s u + c v).
// An untilted frame (Ruotato false) draws (u, v) where it stands.
struct Riferimento {
  float x0 = 0, y0 = 0;  // cm, local origin in the drawing
  float c = 1, s = 0;    // cosine and sine of the pitch
  bool Ruotato = false;
};

// xr = c x - s y and yrNeg = -(s x + c y): the caller subtracts yrNeg from its origin's y.
void RuotaPunto(float c, float s, float x, float y, float& xr, float& yrNeg);
// A line between two local points, rotated and moved to (x0, y0).
void LineaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2, int layer,
                  TipoLinea tipoLinea, const Destinazione& dest);
// A dimension whose line runs through the two rotated local points themselves.
void QuotaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2,
                  const Destinazione& dest);
// A dimension whose line runs through the first two rotated local points, measuring between the
// other two.
void QuotaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2,
                  float xm1, float ym1, float xm2, float ym2, const Destinazione& dest);

// The drawing point of a local point of the frame.
void PuntoRif(const Riferimento& r, float u, float v, float& x, float& y);
// A line between two local points of the frame.
void LineaRif(const Riferimento& r, float u1, float v1, float u2, float v2, int layer, TipoLinea tipoLinea,
              const Destinazione& dest);

// The frame of the third section view of a state whose view row is at (x0, y0): tilted by the
// roof pitch on a pitched roof, level otherwise; its origin lies (LatoY - 30) s below y0.
Riferimento RiferimentoSezione(const Progetto& p, float x0, float y0);

// Method A: a section along Y through both beams along X.
void SezioneTraviX(const Progetto& p, StatoOpera stato, float x0, float y0, const Destinazione& dest);
// Method B: a section along one trimmer along Y; nothing where none is built.
void SezioneCordoliY(const Progetto& p, StatoOpera stato, float x0, float y0, float dH, const Destinazione& dest);
// Method C: a section along one beam along Y; nothing where none is built.
void SezioneTraviY(const Progetto& p, StatoOpera stato, float x0, float y0, float dH, const Destinazione& dest);
