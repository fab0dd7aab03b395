// Scale, centring and transforms of the 3D view, and what the mouse changes in them.
#include "view3d/vista3d.h"

#include <algorithm>
#include <cmath>

#include "model/stato.h"

namespace {

constexpr float kTwipPerPixel = 15;    // the fixed screen scale the fit was laid out for
constexpr float kMargineTwip = 840;    // twips added to the picture's shorter side
constexpr float kUnitaLarghezza = 282;  // view units across the viewport's width
constexpr float kUnitaAltezza = 300;   // view units up the square viewport
// Share of the visible view units the slab's diagonal may fill: enough room for the slab
// turned to any azimuth and seen from above.
constexpr float kQuotaVisibile = 0.9f;

}  // namespace

void CentraVista3D(const Progetto& p, Parametri3D& v) {
  v.Offset3D = {-p.LatoX * v.Zoom3D * 0.5f, -p.LatoY * v.Zoom3D * 0.5f,
                -p.AltezzaTravetti * v.Zoom3D * 0.5f};
}

void ScalaVista3D(const Progetto& p, Parametri3D& v, int larghezza, int altezza) {
  const float diagonale = std::sqrt(p.LatoX * p.LatoX + p.LatoY * p.LatoY);
  if (larghezza <= 0 || altezza <= 0 || !(diagonale > 0) || !std::isfinite(diagonale)) return;
  const float lato = static_cast<float>(std::min(larghezza, altezza)) * kTwipPerPixel;
  float zoom = ((lato + kMargineTwip) / diagonale) * kTwipPerPixel / kMargineTwip;
  // That fit grows with the picture while the projection does not: past about 1000 pixels it
  // would clip the slab. The view units the picture shows bound it.
  const float visibili =
      std::min(kUnitaLarghezza, kUnitaAltezza * static_cast<float>(altezza) / larghezza);
  zoom = std::min(zoom, kQuotaVisibile * visibili / diagonale);
  v.Zoom3D = zoom;
  v.Zoom3DBase = zoom;
  CentraVista3D(p, v);
}

float XVista3D(const Parametri3D& v, float x) { return v.Zoom3D * x + v.Offset3D[0]; }
float YVista3D(const Parametri3D& v, float y) { return v.Zoom3D * y + v.Offset3D[1]; }
float ZVista3D(const Parametri3D& v, float z) { return v.Zoom3D * z + v.Offset3D[2]; }

void Rotella3D(const Progetto& p, Parametri3D& v, int delta) {
  // The test comes before the step, so the scale may end one step beyond its limit.
  if (delta < 0) {
    if (v.Zoom3DBase * 0.5f < v.Zoom3D) v.Zoom3D *= 0.95f;
  } else {
    if (2 * v.Zoom3DBase > v.Zoom3D) v.Zoom3D *= 1.05f;
  }
  CentraVista3D(p, v);
}

void PremiGira3D(Trascinamento3D& t, float x, float y) {
  t.GiraX = static_cast<int>(std::nearbyint(x));
  t.GiraY = static_cast<int>(std::nearbyint(y));
}

void Gira3D(Progetto& p, Trascinamento3D& t, float x, float y) {
  const float dh = std::fabs(t.GiraX - x);
  const float dv = std::fabs(t.GiraY - y);
  if (dv < dh) {
    if (t.GiraX - x <= 0) {
      p.Azimut3D = p.Azimut3D >= 360 - p.PassoRot3D ? 0 : p.Azimut3D + p.PassoRot3D;
    } else {
      p.Azimut3D = p.Azimut3D <= 0 ? 360 - p.PassoRot3D : p.Azimut3D - p.PassoRot3D;
    }
  } else if (t.GiraY - y <= 0) {
    if (p.Elevazione3D < 250) p.Elevazione3D += 2;
  } else if (p.Elevazione3D > 2) {
    p.Elevazione3D -= 2;
  }
  PremiGira3D(t, x, y);
}

int AccumuloRotella::Aggiungi(int rotazione, int unitaPasso) {
  if (unitaPasso <= 0) return 0;
  // A turn the other way starts afresh: half a notch one way never adds to the other.
  if ((resto_ > 0 && rotazione < 0) || (resto_ < 0 && rotazione > 0)) resto_ = 0;
  resto_ += rotazione;
  const int passi = resto_ / unitaPasso;  // truncates towards zero for both signs
  resto_ -= passi * unitaPasso;
  return passi;
}

Parametri3D AdattaVista3D(const Progetto& p, const Parametri3D& schermo, int larghezza,
                          int altezza) {
  Parametri3D v = schermo;
  ScalaVista3D(p, v, larghezza, altezza);
  if (schermo.Zoom3DBase > 0 && std::isfinite(schermo.Zoom3D / schermo.Zoom3DBase)) {
    v.Zoom3D = v.Zoom3DBase * (schermo.Zoom3D / schermo.Zoom3DBase);
    CentraVista3D(p, v);
  }
  return v;
}
