// The report's slab pictures: the plan of one state with joists, opening, trimmers and dimensions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "model/codici.h"

struct Progetto;

// The report's slab pictures are 8655 x 3795 twips.
constexpr int LarghezzaFiguraSolaio = 8655 / TwipPerPixel;  // pixels
constexpr int AltezzaFiguraSolaio = 3795 / TwipPerPixel;    // pixels

// A slab picture being drawn: its canvas, the scale both pictures share and the picture's
// foreground colour, which text takes.
struct FiguraRelazione {
  Canvas& Tela;
  float ScalaRelazione = 1;  // pixels per cm
  int32_t ColoreTesto = 0;   // 0x00BBGGRR
};

// Pixels per cm so that the slab with its margins (130 cm each way) fits the picture;
// 1 when a side is 0.
float CalcScPic3(const Progetto& p, int larghezza, int altezza);

// Plan coordinates (cm, Y upwards) to picture pixels (Y downwards).
float XPic3(const FiguraRelazione& f, float x);
float YPic3(const FiguraRelazione& f, float y);

// A rectangle in plan coordinates filled with the colour and, when bordo is not 0, outlined
// in black.
void RettangoloPieno(FiguraRelazione& f, float x1, float y1, float x2, float y2, int32_t colore,
                     int bordo);
// A line in a colour of the 16-colour palette; stile 1 and 3 are dotted.
void Linea3(FiguraRelazione& f, float x1, float y1, float x2, float y2, int indiceColore,
            int stile);
// Text with its top-left corner at (x, y) pixels, rounded to whole pixels (halves to even).
void TestoPic3(FiguraRelazione& f, float x, float y, int32_t altezza, int32_t larghezza,
               int32_t angolo, const std::string& testo);
// A dimension between two plan points with its length as text (whole within 0.1, else one
// decimal); dimensione sets the tick length and the text size.
void QuotaPic3(FiguraRelazione& f, float x1, float y1, float x2, float y2, int32_t dimensione,
               int32_t colore);

// Clears the canvas and draws the plan of state `stato`; returns the scale used.
float DisSolRela(const Progetto& p, StatoOpera stato, Canvas& tela);

#ifdef CALBRIX_HAVE_CAIRO
// The slab picture of a state as PNG, at `scala` times the picture's resolution.
std::vector<unsigned char> FiguraSolaioPng(const Progetto& p, StatoOpera stato, double scala = 1.0);
#endif
