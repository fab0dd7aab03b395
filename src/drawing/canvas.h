// The drawing surface of every raster picture (report pictures, force diagrams, plan on screen).
#pragma once

#include <cstdint>
#include <string>

// Twips per screen pixel; fixed at 96 dpi so that picture sizes do not depend on the screen.
constexpr int TwipPerPixel = 15;

// A colour of the 16-colour palette by index 0..15, as the platform's QBColor gives it
// (0x00BBGGRR); an index outside the palette gives black.
int32_t QBColor(int indice);

// Pen style of lines, outlines and circles.
enum class StileLinea { Continua, Punteggiata };

// The font description of rotated picture text, with the fields of the platform's LOGFONT
// that the drawing routines write; every other field of that record is zero.
struct FontTesto {
  int32_t lfHeight = 0;      // pixels: cell height when positive, em height when negative
  int32_t lfWidth = 0;       // pixels: average character width; 0 keeps the face's own aspect
  int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  int32_t lfWeight = 0;      // 0 or 400 regular, 700 and more bold
  uint8_t lfCharSet = 0;
  std::string lfFaceName;
};

// The description every picture routine uses: "Arial" in the OEM character set (255).
FontTesto FontArial(int32_t altezza, int32_t larghezza, int32_t angoloGradi);

// A picture in pixels: origin at the top-left corner, X to the right, Y downwards.
// Coordinates address pixels as the platform's picture boxes do: pixel k spans [k, k+1];
// lines, outlines and circles run through pixel centres, a filled box covers both corner
// pixels, and text has the top-left corner of its cell at the given point. Coordinates may be
// fractional; colours are 0x00BBGGRR values.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual int Larghezza() const = 0;  // pixels
  virtual int Altezza() const = 0;    // pixels

  // Fills the whole picture with the colour (the picture's Cls with its back colour).
  virtual void Pulisci(int32_t colore) = 0;
  // spessore: pen width in pixels (the picture's DrawWidth).
  virtual void Linea(double x1, double y1, double x2, double y2, int32_t colore,
                     double spessore = 1, StileLinea stile = StileLinea::Continua) = 0;
  virtual void Riquadro(double x1, double y1, double x2, double y2, int32_t colore,
                        double spessore = 1, StileLinea stile = StileLinea::Continua) = 0;
  virtual void RiquadroPieno(double x1, double y1, double x2, double y2, int32_t colore) = 0;
  virtual void Cerchio(double x, double y, double raggio, int32_t colore, double spessore = 1,
                       StileLinea stile = StileLinea::Continua) = 0;
  // Text on a transparent background, the top-left corner of the (rotated) cell at (x, y).
  virtual void Testo(double x, double y, const FontTesto& font, int32_t colore,
                     const std::string& testo) = 0;
};
