// Drawing primitives of the plan: lines, circles, bar symbols, texts and dimensions for every target.
#pragma once

#include <string>

#include "drawing/destinazione.h"

// Layers with a fixed use (indices into the project's layer table).
constexpr int LayerAcciaioSez = 0, LayerBordo = 1, LayerSezioni = 2, LayerTratteggio = 3,
              LayerQuote = 4, LayerTestoQuote = 5, LayerTestoTitoli = 6,
              LayerTestoPosizioni = 7, LayerTestoFerri = 8, LayerTestoComputi = 9,
              LayerTravetti = 10, LayerFerri = 11;
// Two fixed screen colours for Linea only: cyan and yellow.
constexpr int LayerCiano = -1, LayerGiallo = -2;

// Line types: 0 the layer's own, 1 dashed, 2 continuous, 3 dashed (second pattern).
// Text alignment: hAlign 0 start, 1 middle, 2 end; vAlign 0 bottom, 1 middle, 2 top.

void Linea(float x1, float y1, float x2, float y2, int layer, int tipoLinea,
           const Destinazione& dest);
void Cerchio(float x, float y, float r, int layer, int tipoLinea, const Destinazione& dest);
// The cross-section of a bar of that diameter in mm.
void SimboloFerro(float x, float y, float diametro, const Destinazione& dest);
void TestoAng(float x, float y, const std::string& testo, int codice, int layer, int hAlign,
              int vAlign, float angolo, const Destinazione& dest);
// As TestoAng, the direction given by its cosine and sine (cx never 0).
void TestoDir(float x, float y, const std::string& testo, int codice, int layer, int hAlign,
              int vAlign, float cx, float cy, const Destinazione& dest);
// A linear dimension: its line (x1, y1)-(x2, y2) and the measured points.
void Quota(float x1, float y1, float x2, float y2, float xm1, float ym1, float xm2, float ym2,
           const Destinazione& dest);
// A dimension built from lines, circles and a text, for the screen and for R12, which has no
// dimension entity; codiceUnita 0, 1, 2 divide by 0.5, 1, 2. The figure stands `spostamento`
// from the line's middle towards its right end (the upper one of a vertical line).
void QuotaConPrimitive(float x1, float y1, float x2, float y2, float altezza, int layerLinee,
                int layerTesto, int codiceUnita, const Destinazione& dest, float spostamento = 0);
// How far the screen and R12 lift a dimension's figure off its line, drawing units: clear of
// the ticks when the figure does not fit between them, else not at all.
float ScostoCifraPrimitive(float lunghezza, const std::string& testo);
// How far an R2000 dimension's figure stands off its line, DXF units: further when the text is
// longer than the line (both DXF units), clear of the arrows.
float ScostoCifraDxf2000(float linea, float lunghezzaTesto, float fattore);
// A bar with its length written beside it (above when lato is not 0); returns the length to
// the nearest whole unit, also when nothing is drawn.
int QuotaFerro(float x1, float y1, float x2, float y2, int lato, int layer, int layerTesto,
               const Destinazione& dest);
// Text height of a size code for the target, drawing units (DXF units for DXF).
float AltezzaTesto(int codice, const Destinazione& dest);

// Reading direction of a segment, radians: text never reads upside down.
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

// Number of characters (code points) of UTF-8 text: the diameter sign counts once.
int NumeroCaratteri(const std::string& testo);
// Estimated screen width of a text, pixels, for a character width cw at the view's scale.
float LarghezzaTestoSchermo(const std::string& testo, float scala, float cw);
