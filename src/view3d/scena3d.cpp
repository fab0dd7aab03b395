// The scene of the shown state: the slab without an opening, or the members around the opening
// and the slab around them; the hollow blocks; last, the highlighted dimension.
#include "view3d/scena3d.h"

#include <cmath>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"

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
    if (xMin <= xk && xk < xMax) Box(xk, y1, 0, xk + 1, y2, e, 3);
  }
  const float q = (e - 0.5f) / 3;
  for (int k = 0; k <= 3; ++k) {
    const float zk = static_cast<float>(k) * q;
    Box(xMin, y1, zk - 0.5f, xMax, y2, zk + 0.5f, 3);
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
  for (const Membro& m : MembriForo(sc.p, sc.s)) {
    const float h = SezioneMembro(sc.p, sc.s, m).Altezza;
    if (m.Dir == 0)
      sc.Box(m.Cls1, m.Faccia1, 0, m.Cls2, m.Faccia2, h, 3);
    else
      sc.Box(m.Faccia1, m.Cls1, 0, m.Faccia2, m.Cls2, h, 3);
  }
}

}  // namespace

void DisegnaScena3D(Progetto& p, Renderer3D& r) {
  const int s = p.Stato3D != 0 ? 1 : 0;
  // The joist count divides by the spacing taken to a whole cm; without one nothing is drawn.
  if (!(p.InterasseTravetti > 0) || std::nearbyint(p.InterasseTravetti) <= 0) return;
  const PosizioniTravetti t = ContaTravetti(p, s);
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
    // ContaTravetti has just computed the zone and split the joists against it.
    sc.nPrima = p.NumTravetti[s].Prima;
    sc.iDopo = t.n - p.NumTravetti[s].Dopo;
    sc.xPrima = t.xPrima;
    sc.xDopo = t.xDopo;
    sc.zxI = p.ZonaForoXIni[s];
    sc.zxF = p.ZonaForoXFin[s];
    sc.zyI = p.ZonaForoYIni[s];
    sc.zyF = p.ZonaForoYFin[s];
    sc.primaX = p.SolaioPrimaX[s] != 0;
    sc.dopoX = p.SolaioDopoX[s] != 0;
    sc.primaY = p.SolaioPrimaY[s] != 0;
    sc.dopoY = p.SolaioDopoY[s] != 0;
    // What is opaque first, the bars and the blocks, so that it shows through the concrete
    // drawn after it, see-through while the structure is shown.
    Armature3D(sc);
    if (p.Mostra3DLaterizi) Laterizi3D(sc);
    Membrature3D(sc);
    Solaio3D(sc);
  }
  Quote3D(sc);
}
