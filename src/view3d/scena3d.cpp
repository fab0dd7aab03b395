// The scene of the shown state: the slab without an opening, or the members around the opening
// and the slab around them; the hollow blocks; last, the highlighted dimension.
#include "view3d/scena3d.h"

#include <algorithm>
#include <cmath>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"

void Scena3D::BoxSolaio(float x1, float y1, float z1, float x2, float y2, float z2, int facce) const {
  const Rettangolo intero{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  for (const Impronta& m : impronte)
    if (m.x1 < intero.xb && intero.xa < m.x2 && m.y1 < intero.yb && intero.ya < m.y2 && std::min(z1, z2) < m.h) {
      BoxSenza(intero, intero, z1, z2, facce, 0);
      return;
    }
  // Untouched by any member: the box as it was given.
  Box(x1, y1, z1, x2, y2, z2, facce);
}

// The piece split around the first footprint from `da` on that it overlaps (in plan, and in
// height below the member's top): the strips before and after it along Y over the piece's
// width, and beside it along X within its Y range; each strip goes on to the following
// footprints. A piece draws only the sides that lie on the whole box's own sides.
void Scena3D::BoxSenza(const Rettangolo& r, const Rettangolo& intero, float z1, float z2, int facce,
                       std::size_t da) const {
  for (std::size_t k = da; k < impronte.size(); ++k) {
    const Impronta& m = impronte[k];
    if (!(m.x1 < r.xb && r.xa < m.x2 && m.y1 < r.yb && r.ya < m.y2 && std::min(z1, z2) < m.h)) continue;
    const float yi = std::max(r.ya, m.y1), yf = std::min(r.yb, m.y2);
    if (r.ya < yi) BoxSenza({r.xa, r.ya, r.xb, yi}, intero, z1, z2, facce, k + 1);
    if (yf < r.yb) BoxSenza({r.xa, yf, r.xb, r.yb}, intero, z1, z2, facce, k + 1);
    if (r.xa < m.x1) BoxSenza({r.xa, yi, m.x1, yf}, intero, z1, z2, facce, k + 1);
    if (m.x2 < r.xb) BoxSenza({m.x2, yi, r.xb, yf}, intero, z1, z2, facce, k + 1);
    return;
  }
  int lati = 0;
  if (r.ya > intero.ya) lati |= kSenzaLatoYMin;
  if (r.yb < intero.yb) lati |= kSenzaLatoYMax;
  if (r.xa > intero.xa) lati |= kSenzaLatoXMin;
  if (r.xb < intero.xb) lati |= kSenzaLatoXMax;
  Box(r.xa, r.ya, z1, r.xb, r.yb, z2, facce | lati);
}

void Scena3D::Laterizio(float x, float y1, float y2) const {
  LaterizioTagliato(x, y1, y2, x, x + (I - B));
}

// The block of the bay whose left joist ends at x, as its webs: five upright webs 1 cm thick
// and four level ones, keeping the upright webs that start within xMin..xMax.
void Scena3D::LaterizioTagliato(float x, float y1, float y2, float xMin, float xMax) const {
  const float w = I - B;   // clear width of a bay
  const float e = H - Sc;  // height under the topping
  const float pv = (w - 1) / 4;
  for (int k = 0; k <= 4; ++k) {
    const float xk = x + static_cast<float>(k) * pv;
    if (xMin <= xk && xk < xMax) BoxSolaio(xk, y1, 0, xk + 1, y2, e, 3);
  }
  const float q = (e - 0.5f) / 3;
  for (int k = 0; k <= 3; ++k) {
    const float zk = static_cast<float>(k) * q;
    BoxSolaio(xMin, y1, zk - 0.5f, xMax, y2, zk + 0.5f, 3);
  }
}

namespace {

// The whole slab: the hollow blocks first, opaque, then the joists and the topping, which are
// see-through while the structure is shown.
void SolaioIntero(const Scena3D& sc) {
  const Progetto& p = sc.p;
  if (p.Mostra3DLaterizi) {
    sc.r.Materiale(1, 1);
    for (int i = 0; i < sc.nInterassi; ++i) sc.Laterizio(sc.Asse(i) + sc.B / 2, 0, p.LatoY);
  }
  sc.r.Materiale(0, sc.alpha);
  for (int i = 0; i <= sc.nInterassi; ++i)
    sc.Box(sc.Asse(i) - sc.B / 2, 0, 0, sc.Asse(i) + sc.B / 2, p.LatoY, sc.H - sc.Sc, 2);
  sc.Box(0, 0, sc.H - sc.Sc, p.LatoX, p.LatoY, sc.H, 1);
}

// The concrete of the trimmers or beams, from z = 0, each member where its bars run, into the
// support where it is embedded; a member deeper than the slab stands above the topping.
void Membrature3D(const Scena3D& sc) {
  sc.r.Materiale(3, sc.alpha);
  for (const Scena3D::Impronta& m : sc.impronte) sc.Box(m.x1, m.y1, 0, m.x2, m.y2, m.h, 3);
}

// Where each member's concrete stands, as Membrature3D draws it.
std::vector<Scena3D::Impronta> ImpronteMembri(const Progetto& p, StatoOpera s) {
  std::vector<Scena3D::Impronta> impronte;
  for (const Membro& m : MembriForo(p, s)) {
    const float h = SezioneMembro(p, s, m).Altezza;
    if (m.Dir == Direzione::X)
      impronte.push_back({m.Cls1, m.Faccia1, m.Cls2, m.Faccia2, h});
    else
      impronte.push_back({m.Faccia1, m.Cls1, m.Faccia2, m.Cls2, h});
  }
  return impronte;
}

}  // namespace

void DisegnaScena3D(const Progetto& p, Renderer3D& r) {
  const StatoOpera s = p.Stato3D != StatoOpera::Ante ? StatoOpera::Post : StatoOpera::Ante;
  // The joist count divides by the spacing taken to a whole cm; without one nothing is drawn.
  if (!(p.InterasseTravetti > 0) || std::nearbyint(p.InterasseTravetti) <= 0) return;
  const GeometriaStato g = GeometriaDelloStato(p, s);
  const PosizioniTravetti& t = g.Travetti;
  Scena3D sc{p, r};
  sc.s = s;
  sc.B = p.BaseTravetti;
  sc.I = p.InterasseTravetti;
  sc.H = p.AltezzaTravetti;
  sc.Sc = p.SpessoreCappa;
  sc.nInterassi = t.n;
  sc.margine = t.margine;
  sc.alpha = p.Mostra3DStruttura ? 0.4f : 1.0f;

  if (p.Stato[s].Foro == 0) {
    SolaioIntero(sc);
  } else {
    sc.nPrima = g.NumTravetti.Prima;
    sc.iDopo = t.n - g.NumTravetti.Dopo;
    sc.xPrima = t.xPrima;
    sc.xDopo = t.xDopo;
    sc.zxI = g.ZonaForoXIni;
    sc.zxF = g.ZonaForoXFin;
    sc.zyI = g.ZonaForoYIni;
    sc.zyF = g.ZonaForoYFin;
    sc.primaX = g.SolaioPrimaX;
    sc.dopoX = g.SolaioDopoX;
    sc.primaY = g.SolaioPrimaY;
    sc.dopoY = g.SolaioDopoY;
    sc.impronte = ImpronteMembri(p, s);
    // What is opaque first, the bars and the blocks, so that it shows through the concrete
    // drawn after it, see-through while the structure is shown.
    Armature3D(sc);
    if (p.Mostra3DLaterizi) Laterizi3D(sc);
    Membrature3D(sc);
    Solaio3D(sc);
  }
  Quote3D(sc);
}
