// Drawing primitives of the plan: lines, circles, bar symbols, texts and dimensions for every target.
#pragma once

#include <string>

#include "drawing/destinazione.h"
#include "drawing/posto_cifra.h"
#include "drawing/stili_disegno.h"

// Layers with a fixed use (indices into the project's layer table).
constexpr int LayerAcciaioSez = 0, LayerBordo = 1, LayerSezioni = 2, LayerTratteggio = 3,
              LayerQuote = 4, LayerTestoQuote = 5, LayerTestoTitoli = 6,
              LayerTestoPosizioni = 7, LayerTestoFerri = 8, LayerTestoComputi = 9,
              LayerTravetti = 10, LayerFerri = 11;
// Two fixed screen colours for Linea only: cyan and yellow.
constexpr int LayerCiano = -1, LayerGiallo = -2;

void Linea(float x1, float y1, float x2, float y2, int layer, TipoLinea tipo, const Destinazione& dest);
void Cerchio(float x, float y, float r, int layer, TipoLinea tipo, const Destinazione& dest);
// The cross-section of a bar of that diameter in mm.
void SimboloFerro(float x, float y, float diametro, const Destinazione& dest);
void TestoAng(float x, float y, const std::string& testo, int codice, int layer, AllineaO oriz, AllineaV vert,
              float angolo, const Destinazione& dest);
// As TestoAng, the direction given by its cosine and sine (cx never 0).
void TestoDir(float x, float y, const std::string& testo, int codice, int layer, AllineaO oriz, AllineaV vert,
              float cx, float cy, const Destinazione& dest);
// A linear dimension: its line (x1, y1)-(x2, y2) and the measured points. verso, when given,
// is the line's exact reading direction (a tilted view's axis), so that dimensions along one
// line draw their shared ticks alike to the last bit.
void Quota(float x1, float y1, float x2, float y2, float xm1, float ym1, float xm2, float ym2,
           const Destinazione& dest, const VersoQuota* verso = nullptr);
// A dimension built from lines, circles and a text, for the screen and for R12, which has no
// dimension entity; codiceUnita 0, 1, 2 divide by 0.5, 1, 2. The figure stands where posto
// says (with its leader), or by PostoPredefinito when none is given.
void QuotaConPrimitive(float x1, float y1, float x2, float y2, float altezza, int layerLinee,
                       int layerTesto, int codiceUnita, const Destinazione& dest,
                       const PostoCifra* posto = nullptr, const VersoQuota* verso = nullptr);
// How far the ticks of a dimension drawn from primitives reach off its line, drawing units.
constexpr float kTaccaQuota = 8;
// How the target draws a dimension's figure: its size, ticks and where it stands on its line.
FormaCifra FormaCifraDi(const Destinazione& dest);
// Where the target draws a recorded text's glyphs, drawing units.
PostiCifre::Rettangolo RettangoloTesto(const Elemento& testo, const Destinazione& dest);
// A bar with its length written beside it, over or under it; returns the length to the
// nearest whole unit, also when nothing is drawn.
int QuotaFerro(float x1, float y1, float x2, float y2, LatoTesto lato, int layer, int layerTesto,
               const Destinazione& dest);
// Text height of a size code for the target, drawing units (DXF units for DXF).
float AltezzaTesto(int codice, const Destinazione& dest);

// Reading direction of a segment, radians, in (-pi/2, pi/2]: text reads from the left, or
// upwards, never upside down. A line with ends as close in X as a dimension's vertical one is
// vertical.
float AngoloRad(float x1, float y1, float x2, float y2);
float AngoloGradi(float x1, float y1, float x2, float y2);
void AngoloSinCos(float x1, float y1, float x2, float y2, float& gradi, float& seno,
                  float& coseno);
float AngoloOpposto(float a);

// The rules every dimension follows, drawn or written as a DXF entity. The divisor of a unit
// code: 0 halves, 2 doubles, any other value keeps the length.
float DivisoreUnitaQuota(int codiceUnita);
// A dimension line with ends this close in X is vertical (drawing units).
bool QuotaVerticale(float x1, float x2);
// Whether the ends are to be swapped so that the first is the left one, or the lower one of a
// vertical line: the figure then reads from left to right or upwards.
bool EstremiQuotaDaScambiare(float x1, float y1, float x2, float y2);
