// Scale, centring and transforms of the 3D view, and what the mouse changes in them.
#include "view3d/vista3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "model/stato.h"
#include "view3d/registra3d.h"
#include "view3d/scena3d.h"

namespace {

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
  // The projection shows a fixed number of view units whatever the pixels: a fit in those units
  // gives the slab the same share of the view on a small screen as on a large one.
  const float visibili =
      std::min(kUnitaLarghezza, kUnitaAltezza * static_cast<float>(altezza) / larghezza);
  const float zoom = kQuotaVisibile * visibili / diagonale;
  v.Zoom3D = zoom;
  v.Zoom3DBase = zoom;
  v.Larghezza = larghezza;
  v.Altezza = altezza;
  CentraVista3D(p, v);
}

void RiadattaVista3D(const Progetto& p, Parametri3D& v, int larghezza, int altezza) {
  const bool zoomata = v.Zoom3DBase > 0 && std::isfinite(v.Zoom3D) && v.Zoom3D > 0;
  const float quota = zoomata ? v.Zoom3D / v.Zoom3DBase : 1;
  ScalaVista3D(p, v, larghezza, altezza);
  v.Zoom3D = v.Zoom3DBase * quota;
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
  if (dv < dh)
    GiraPasso3D(p, t.GiraX - x <= 0 ? 1 : -1, 0);
  else
    GiraPasso3D(p, 0, t.GiraY - y <= 0 ? 1 : -1);
  PremiGira3D(t, x, y);
}

void GiraPasso3D(Progetto& p, int versoX, int versoY) {
  if (versoX > 0) {
    p.Azimut3D = p.Azimut3D >= 360 - p.PassoRot3D ? 0 : p.Azimut3D + p.PassoRot3D;
  } else if (versoX < 0) {
    p.Azimut3D = p.Azimut3D <= 0 ? 360 - p.PassoRot3D : p.Azimut3D - p.PassoRot3D;
  } else if (versoY > 0) {
    if (p.Elevazione3D < 250) p.Elevazione3D += 2;
  } else if (versoY < 0 && p.Elevazione3D > 2) {
    p.Elevazione3D -= 2;
  }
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

namespace {

// Share of the picture's width or height the model fills in a snapshot: a thin white margin.
constexpr float kQuotaRiempita = 0.94f;

// The half-extents, across and up the picture, of the boxes the scene draws, in view units at
// one view unit per cm, about the slab's centre: through the frame's camera (gluLookAt from
// (50, 50, 2 x Elevazione3D) with up (-1000, -1000, -10), orthographic) after the azimuth's
// turn about Z.
std::pair<double, double> SemiEstensioni(const Progetto& p) {
  Renderer3DRegistra r;
  DisegnaScena3D(p, r);
  const double a = p.Azimut3D * std::numbers::pi / 180;
  const double e[3] = {50, 50, 2.0 * p.Elevazione3D};
  const double ne = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
  const double f[3] = {-e[0] / ne, -e[1] / ne, -e[2] / ne};
  const double su[3] = {-1000, -1000, -10};
  double s[3] = {f[1] * su[2] - f[2] * su[1], f[2] * su[0] - f[0] * su[2], f[0] * su[1] - f[1] * su[0]};
  const double ns = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (double& c : s) c /= ns;
  const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
  const double cx = p.LatoX * 0.5, cy = p.LatoY * 0.5, cz = p.AltezzaTravetti * 0.5;
  double semiX = 0, semiY = 0;
  for (const Chiamata3D& c : r.DiTipo(Chiamata3D::Tipo::Scatola))
    for (int k = 0; k < 8; ++k) {
      const double x = ((k & 1) ? c.B.X : c.A.X) - cx, y = ((k & 2) ? c.B.Y : c.A.Y) - cy;
      const double z = ((k & 4) ? c.B.Z : c.A.Z) - cz;
      const double rx = std::cos(a) * x - std::sin(a) * y, ry = std::sin(a) * x + std::cos(a) * y;
      semiX = std::max(semiX, std::fabs(s[0] * rx + s[1] * ry + s[2] * z));
      semiY = std::max(semiY, std::fabs(u[0] * rx + u[1] * ry + u[2] * z));
    }
  return {semiX, semiY};
}

}  // namespace

float ZoomRiempimento(const Progetto& p, int larghezza, int altezza) {
  if (larghezza <= 0 || altezza <= 0) return 0;
  const auto [semiX, semiY] = SemiEstensioni(p);
  if (!(semiX > 0) || !(semiY > 0)) return 0;
  // The projection shows 282 view units across the width and 300 up a square of the width,
  // of which the picture's height is the middle part.
  const double visibileX = kUnitaLarghezza / 2.0;
  const double visibileY = kUnitaAltezza / 2.0 * altezza / larghezza;
  const double zoom = kQuotaRiempita * std::min(visibileX / semiX, visibileY / semiY);
  return std::isfinite(zoom) ? static_cast<float>(zoom) : 0;
}

Parametri3D AdattaVista3D(const Progetto& p, const Parametri3D& schermo, int larghezza, int altezza) {
  Parametri3D v = schermo;
  ScalaVista3D(p, v, larghezza, altezza);
  const bool zoomata = schermo.Zoom3D != schermo.Zoom3DBase && std::isfinite(schermo.Zoom3D) &&
                       schermo.Zoom3D > 0;
  if (zoomata && schermo.Larghezza > 0 && schermo.Altezza > 0 && larghezza > 0 && altezza > 0) {
    // A picture shows 282 view units across and 300 x height / width up; at the screen's
    // scale it shows the screen's width of the model, and the screen's height where it is
    // flatter than the screen: the scale that keeps both whole.
    const double rapportoSchermo = static_cast<double>(schermo.Altezza) / schermo.Larghezza;
    const double rapporto = static_cast<double>(altezza) / larghezza;
    v.Zoom3D = static_cast<float>(schermo.Zoom3D * std::min(1.0, rapporto / rapportoSchermo));
    CentraVista3D(p, v);
    return v;
  }
  // The picture for the report is filled by the model: the screen's fit leaves room for any
  // turn of the view, which in a still picture is only white around a small model.
  if (const float pieno = ZoomRiempimento(p, larghezza, altezza); pieno > 0) {
    v.Zoom3D = v.Zoom3DBase = pieno;
    CentraVista3D(p, v);
  }
  return v;
}
