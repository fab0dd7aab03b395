// The entity sink that the plan primitives write to when the drawing target is a DXF file.
#pragma once

#include <string>

#include "drawing/stili_disegno.h"

// The DXF transform and dialect of one export: drawing units (cm, Y upwards) become DXF units
// as (Offset + x) x ScalaDXF; text heights scale by FattoreDXF.
struct ParametriDxf {
  float OffsetXDXF = 0, OffsetYDXF = 0;  // drawing units, moved per project placed side by side
  float FattoreDXF = 1;                  // UnitaStampa x 0.1 / MmStampa
  float ScalaDXF = 4;                    // 4 x FattoreDXF: factor of every coordinate and radius
  int FormatoR12 = 0;                    // 0 R2000 ("AC1015"), any other value R12 ("AC1009")

  float XDxf(float x) const { return (OffsetXDXF + x) * ScalaDXF; }
  float YDxf(float y) const { return (OffsetYDXF + y) * ScalaDXF; }
};

// One R2000 linear dimension as the dimension primitives pass it. Ends and measured points are
// in drawing units: the writer needs the unconverted distance for the measurement and converts
// the points itself with the export's ParametriDxf.
struct QuotaDxf2000 {
  std::string layerQuota;   // layer name of the block, its lines, arrows and of the entity
  std::string layerTesto;   // layer name of the dimension text
  int decimali = 1;         // decimals of the rounded measurement
  float altezzaTesto = 0;   // DXF units
  float scalaFreccia = 1;   // multiplier of the arrow size
  int tipoFreccia = 0;      // 0 arrows and line, text beside it; 1 or more no line, text on it
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;      // ends of the dimension line
  float xe1 = 0, ye1 = 0, xe2 = 0, ye2 = 0;  // extension-line origins (measured points)
  int unita = 1;            // unit divisor selector 0, 1, 2 (0.5, 1, 2)
  std::string stile;        // dimension style name ("SC25", "Ferri25")
  int coloreTesto = 0;      // AutoCAD colour index of the text layer (0: the dimension's own)
  // Drawing units: where the figure's anchor stands from the line's middle, along the line
  // towards its right end (the upper one of a vertical line) and across it towards the
  // figure's top; with a leader from (xr1, yr1) to (xr2, yr2) where it stands off the line.
  float spostamentoTesto = 0;
  float scostoTesto = 0;
  bool richiamo = false;
  float xr1 = 0, yr1 = 0, xr2 = 0, yr2 = 0;
};

// The R2000 arrow block is drawn for a unit size and scaled by FattoreDXF x the arrow scale:
// its tick reaches kTaccaFreccia off the dimension line, its dot has the radius
// kPuntoFreccia, and a figure standing on the line lies kScostoCifraFreccia off it, in those
// units.
constexpr float kTaccaFreccia = 15;
constexpr float kPuntoFreccia = 1.5f;
constexpr float kScostoCifraFreccia = 4;

// What a DXF document receives from one drawing pass. Coordinates of lines, circles and texts
// are already in DXF units, heights already scaled and layer names resolved; text is UTF-8
// with the diameter sign as "Ø" (the writer encodes it at its edge).
class UscitaDxf {
 public:
  virtual ~UscitaDxf() = default;
  virtual void LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer, TipoLinea tipo) = 0;
  virtual void CerchioDXF(float x, float y, float r, const std::string& layer, TipoLinea tipo) = 0;
  // hAlign goes to group 72, vAlign (already 1 bottom, 2 middle, 3 top) to group 73.
  virtual void TestoDXF(const std::string& layer, const std::string& testo, float x, float y,
                        float altezza, float angolo, int hAlign, int vAlign) = 0;
  // Only called for R2000 (FormatoR12 = 0); R12 and the screen draw dimensions as primitives.
  virtual void QuotaDXF2000(const QuotaDxf2000& quota, const ParametriDxf& trasformazione) = 0;
};
