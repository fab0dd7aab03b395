// The scene of the shown state: the slab without an opening, or the members around the opening
// and the slab around them; the hollow blocks; last, the highlighted dimension.
#include "view3d/scena3d.h"

#include <cmath>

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

void SolaioIntero(const Scena3D& sc) {
  const Progetto& p = sc.p;
  sc.r.Materiale(0, sc.alpha);
  for (int i = 0; i <= sc.nInterassi; ++i)
    sc.Box(sc.Asse(i) - sc.B / 2, 0, 0, sc.Asse(i) + sc.B / 2, p.LatoY, sc.H - sc.Sc, 2);
  sc.Box(0, 0, sc.H - sc.Sc, p.LatoX, p.LatoY, sc.H, 1);
  if (p.Mostra3DLaterizi) {
    sc.r.Materiale(1, 1);
    for (int i = 0; i < sc.nInterassi; ++i) sc.Laterizio(sc.Asse(i) + sc.B / 2, 0, p.LatoY);
  }
}

// The concrete of the trimmers or beams, from z = 0; a member deeper than the slab stands
// above the topping.
void Membrature3D(const Scena3D& sc) {
  const Progetto& p = sc.p;
  const DatiCordolo& cx = p.Stato[sc.s].CordX;
  const DatiCordolo& cy = p.Stato[sc.s].CordY;
  const float zxI = sc.zxI, zxF = sc.zxF, zyI = sc.zyI, zyF = sc.zyF;
  const bool primaX = sc.primaX, dopoX = sc.dopoX, primaY = sc.primaY, dopoY = sc.dopoY;
  sc.r.Materiale(3, sc.alpha);
  switch (p.ClasseForo) {
    case 0: {
      // The beam passes over the neighbouring joist and 5 cm beyond it.
      const float xa = primaX ? sc.xPrima - 5 - sc.B : 0;
      const float xb = dopoX ? sc.xDopo + 5 + sc.B : p.LatoX;
      if (primaY) sc.Box(xa, zyI, 0, xb, zyI + cx.Base, cx.Altezza, 3);
      if (dopoY) sc.Box(xa, zyF - cx.Base, 0, xb, zyF, cx.Altezza, 3);
      break;
    }
    case 1: {
      // The deeper member runs through the corners; on equal depths those along Y do.
      const bool yPassa = !(cy.Altezza < cx.Altezza);
      const float ya = primaY ? (yPassa ? zyI : zyI + cx.Base) : 0;
      const float yb = dopoY ? (yPassa ? zyF : zyF - cx.Base) : p.LatoY;
      if (primaX) sc.Box(zxI, ya, 0, zxI + cy.Base, yb, cy.Altezza, 3);
      if (dopoX) sc.Box(zxF - cy.Base, ya, 0, zxF, yb, cy.Altezza, 3);
      const bool xPassa = cx.Altezza > cy.Altezza;
      const float xa = primaX ? (xPassa ? zxI : zxI + cy.Base) : 0;
      const float xb = dopoX ? (xPassa ? zxF : zxF - cy.Base) : p.LatoX;
      if (primaY) sc.Box(xa, zyI, 0, xb, zyI + cx.Base, cx.Altezza, 3);
      if (dopoY) sc.Box(xa, zyF - cx.Base, 0, xb, zyF, cx.Altezza, 3);
      break;
    }
    case 2:
      if (primaX) sc.Box(zxI, 0, 0, zxI + cy.Base, p.LatoY, cy.Altezza, 3);
      if (dopoX) sc.Box(zxF - cy.Base, 0, 0, zxF, p.LatoY, cy.Altezza, 3);
      break;
    default:
      break;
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
    // Reinforcement first: it shows through the translucent concrete drawn after it.
    Armature3D(sc);
    Membrature3D(sc);
    Solaio3D(sc);
  }
  Quote3D(sc);
}
