// The box of what one DXF document draws, and the extents, limits, view and sheet derived from it.
#pragma once

#include <string_view>

#include "drawing/metrica_testo.h"

// The box of everything written into a document, in DXF units, grown entity by entity.
class EstensioneDxf {
 public:
  void Punto(float x, float y);
  void Cerchio(float x, float y, float r);
  // A text's box from Arial's widths, placed by the justification codes of groups 72 and 73
  // and rotated.
  void Testo(std::string_view utf8, float x, float y, float altezza, float angolo, int hAlign,
             int vAlign);

  bool Vuota() const { return vuota_; }
  double XMin() const { return xMin_; }
  double YMin() const { return yMin_; }
  double XMax() const { return xMax_; }
  double YMax() const { return yMax_; }

 private:
  bool vuota_ = true;
  double xMin_ = 0, yMin_ = 0, xMax_ = 0, yMax_ = 0;
};

// Where a text's baseline starts (group 10) when (x, y) is its alignment point (group 11), from
// Arial's widths: readers that place a text by its first point draw it where those that align
// it do.
struct InizioTestoDxf {
  float x = 0, y = 0;
};
InizioTestoDxf InizioTesto(std::string_view utf8, float x, float y, float altezza, float angolo,
                           int hAlign, int vAlign);

// The header's framing of a document: the extents as drawn, the limits with a margin around
// them, the active view that shows them whole at the viewport's aspect, and the sheet that
// prints them at the export's print scale.
struct InquadraturaDxf {
  double EstMinX = 0, EstMinY = 0, EstMaxX = 0, EstMaxY = 0;  // DXF units
  double LimMinX = 0, LimMinY = 0, LimMaxX = 0, LimMaxY = 0;  // DXF units
  double CentroX = 0, CentroY = 0, Altezza = 0;               // DXF units
  // Dash patterns are drawn in units of the plan at factor 1, scaled with the drawing.
  double ScalaTipiLinea = 1;
  // The sheet in millimetres from (0, 0): the limits at ScalaFoglio millimetres a unit, the
  // drawing's origin placed at BaseFoglio so that the lower-left limit meets the sheet's corner.
  double FoglioX = 0, FoglioY = 0, BaseFoglioX = 0, BaseFoglioY = 0, ScalaFoglio = 1;
};

// Width over height of the active viewport, as the VPORT record declares it (group 41).
constexpr double kAspettoVista = 1.491463414634146;

// The margin is a twentieth of the smaller side (at least a thousandth of the larger one) on
// every side. An empty document keeps an
// A3 sheet (420 x 297 units) as limits and view. fattoreDXF (UnitaStampa x 0.1 / MmStampa)
// gives the print scale: 10 x fattoreDXF units to a millimetre of paper.
InquadraturaDxf Inquadratura(const EstensioneDxf& e, float fattoreDXF);
