// The box of what one DXF document draws, and the extents, limits, view and sheet derived from it.
#include "dxf/estensione_dxf.h"

#include <algorithm>
#include <cmath>

void EstensioneDxf::Punto(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;  // written as 0, never drawn out there
  if (vuota_) {
    xMin_ = xMax_ = x;
    yMin_ = yMax_ = y;
    vuota_ = false;
    return;
  }
  xMin_ = std::min<double>(xMin_, x);
  xMax_ = std::max<double>(xMax_, x);
  yMin_ = std::min<double>(yMin_, y);
  yMax_ = std::max<double>(yMax_, y);
}

void EstensioneDxf::Cerchio(float x, float y, float r) {
  const float a = std::fabs(r);
  Punto(x - a, y - a);
  Punto(x + a, y + a);
}

void EstensioneDxf::Testo(std::string_view utf8, float x, float y, float altezza, float angolo,
                          int hAlign, int vAlign) {
  const RiquadroTesto r = RiquadroDxf(utf8, altezza, hAlign, vAlign);
  const double a = static_cast<double>(angolo) * M_PI / 180, c = std::cos(a), s = std::sin(a);
  for (const double u : {r.U0, r.U0 + r.Larghezza})
    for (const double v : {r.Base - r.Discesa, r.Base + r.Altezza})
      Punto(static_cast<float>(x + u * c - v * s), static_cast<float>(y + u * s + v * c));
}

InizioTestoDxf InizioTesto(std::string_view utf8, float x, float y, float altezza, float angolo,
                           int hAlign, int vAlign) {
  if (hAlign == 0 && vAlign == 0) return {x, y};
  const RiquadroTesto r = RiquadroDxf(utf8, altezza, hAlign, vAlign);
  const double a = static_cast<double>(angolo) * M_PI / 180, c = std::cos(a), s = std::sin(a);
  return {static_cast<float>(x + r.U0 * c - r.Base * s), static_cast<float>(y + r.U0 * s + r.Base * c)};
}

InquadraturaDxf Inquadratura(const EstensioneDxf& e, float fattoreDXF) {
  InquadraturaDxf q;
  if (e.Vuota()) {
    q.LimMaxX = 420, q.LimMaxY = 297;
  } else {
    q.EstMinX = e.XMin(), q.EstMinY = e.YMin(), q.EstMaxX = e.XMax(), q.EstMaxY = e.YMax();
    const double larghezza = q.EstMaxX - q.EstMinX, altezza = q.EstMaxY - q.EstMinY;
    // One frame on every side, from the smaller side so that a long row of plans is not set in
    // a tall band of paper; a line or a point still gets a frame of some size.
    const double margine =
        std::max({std::min(larghezza, altezza) / 20, std::max(larghezza, altezza) / 1000, 1.0});
    q.LimMinX = q.EstMinX - margine, q.LimMinY = q.EstMinY - margine;
    q.LimMaxX = q.EstMaxX + margine, q.LimMaxY = q.EstMaxY + margine;
  }
  q.CentroX = (q.LimMinX + q.LimMaxX) / 2, q.CentroY = (q.LimMinY + q.LimMaxY) / 2;
  q.Altezza = std::max(q.LimMaxY - q.LimMinY, (q.LimMaxX - q.LimMinX) / kAspettoVista);
  const double unitaPerMm = fattoreDXF > 0 ? 10.0 * fattoreDXF : 10.0;
  q.ScalaFoglio = 1 / unitaPerMm;
  q.ScalaTipiLinea = fattoreDXF > 0 ? fattoreDXF : 1;
  q.FoglioX = (q.LimMaxX - q.LimMinX) * q.ScalaFoglio;
  q.FoglioY = (q.LimMaxY - q.LimMinY) * q.ScalaFoglio;
  q.BaseFoglioX = -q.LimMinX * q.ScalaFoglio;
  q.BaseFoglioY = -q.LimMinY * q.ScalaFoglio;
  return q;
}
