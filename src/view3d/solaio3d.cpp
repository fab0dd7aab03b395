// The slab of a state with an opening: whole and cut joists, edge and secondary joists, the
// topping around the opening and the hollow blocks, all stopping at the opening zone.
#include "model/armature_membri.h"
#include "model/posizioni.h"
#include "model/stato.h"
#include "view3d/scena3d.h"

namespace {

// Secondary joists of method C between the inner faces of the beams along Y, laid as the plan
// and the stiffness chapter lay them: from the slab edges towards the opening, with one more
// flush with the zone where a gap wider than a joist is left.
void SecondariInVista(const Scena3D& sc, float xa, float xb) {
  const Progetto& p = sc.p;
  const StatoSolaio& st = p.Stato[sc.s];
  const float bs = st.BaseTravSec;
  const float e = sc.H - sc.Sc;
  const TravettiSecondari t = PosaTravSec(p.LatoY, sc.zyI, sc.zyF, bs, st.IntTravSec);
  for (float y : t.Sotto) sc.BoxSolaio(xa, y, 0, xb, y + bs, e, 2);
  // Given with its Y corners reversed, as the joist is measured back from the zone.
  if (t.ExtraSotto) sc.BoxSolaio(xa, sc.zyI, 0, xb, sc.zyI - bs, e, 2);
  for (float y : t.Sopra) sc.BoxSolaio(xa, y - bs, 0, xb, y, e, 2);
  if (t.ExtraSopra) sc.BoxSolaio(xa, sc.zyF, 0, xb, sc.zyF + bs, e, 2);
}

void Travetti(const Scena3D& sc) {
  const Progetto& p = sc.p;
  const StatoOpera s = sc.s;
  const float zxI = sc.zxI, zxF = sc.zxF, zyI = sc.zyI, zyF = sc.zyF;
  const float e = sc.H - sc.Sc;
  const float b2 = sc.B / 2;
  const OpereMetodo opere = Opere(p.ClasseForo);
  auto travetto = [&](int i, float y1, float y2) { sc.BoxSolaio(sc.Asse(i) - b2, y1, 0, sc.Asse(i) + b2, y2, e, 2); };

  if (zxI > 0) {
    float destra = 0;
    for (int i = 0; i < sc.nPrima; ++i) {
      travetto(i, 0, p.LatoY);
      destra = sc.Asse(i) + b2;
    }
    // Beams resting on the joists: a gap wider than a joist beside the zone gets an edge joist
    // along the zone.
    if (opere.TraviSuiTravetti && SpazioTra(double{destra} + sc.B, zxI)) sc.BoxSolaio(zxI - sc.B, zyI, 0, zxI, zyF, e, 2);
  }
  if (zxF < p.LatoX) {
    for (int i = sc.iDopo + 1; i <= sc.nInterassi; ++i) travetto(i, 0, p.LatoY);
    if (opere.TraviSuiTravetti && SpazioTra(double{zxF} + sc.B, sc.xDopo)) sc.BoxSolaio(zxF, zyI, 0, zxF + sc.B, zyF, e, 2);
  }
  if (opere.TravettiSecondari) {
    const float xa = sc.primaX ? zxI + p.Stato[s].CordY.Base : 0;
    const float xb = sc.dopoX ? zxF - p.Stato[s].CordY.Base : p.LatoX;
    SecondariInVista(sc, xa, xb);
  } else {
    // The joists stop at the zone, which holds the members along X too.
    for (int i = sc.nPrima; i <= sc.iDopo; ++i) {
      if (zyI > 0) travetto(i, 0, zyI);
      if (zyF < p.LatoY) travetto(i, zyF, p.LatoY);
    }
  }
}

// The topping leaves the opening and the members' footprints open: their own tops close it.
void Cappa(const Scena3D& sc) {
  const Progetto& p = sc.p;
  const StatoOpera s = sc.s;
  const float zxI = sc.zxI, zxF = sc.zxF, zyI = sc.zyI, zyF = sc.zyF;
  const float z1 = sc.H - sc.Sc, z2 = sc.H;
  auto piastra = [&](float x1, float y1, float x2, float y2) { sc.BoxSolaio(x1, y1, z1, x2, y2, z2, 1); };

  if (sc.primaX) piastra(0, 0, sc.xPrima, p.LatoY);
  if (sc.dopoX) piastra(sc.xDopo, 0, p.LatoX, p.LatoY);
  const DatiCordolo& cx = p.Stato[s].CordX;
  const DatiCordolo& cy = p.Stato[s].CordY;
  // The topping of the cut bays beside the zone, from support to support (trimmers and beams
  // along Y; beams resting on the joists leave those bays their own pieces).
  auto fianchi = [&] {
    if (SpazioTra(sc.xPrima, zxI)) piastra(sc.xPrima, 0, zxI, p.LatoY);
    if (SpazioTra(zxF, sc.xDopo)) piastra(zxF, 0, sc.xDopo, p.LatoY);
  };
  switch (p.ClasseForo) {
    case Metodo::A: {
      if (zyI > 0) piastra(sc.xPrima, 0, sc.xDopo, zyI);
      if (zyF < p.LatoY) piastra(sc.xPrima, zyF, sc.xDopo, p.LatoY);
      const float ya = sc.primaY ? zyI + cx.Base : 0;
      const float yb = sc.dopoY ? zyF - cx.Base : p.LatoY;
      if (SpazioTra(sc.xPrima, zxI)) piastra(sc.xPrima, ya, zxI, yb);
      if (SpazioTra(zxF, sc.xDopo)) piastra(zxF, ya, sc.xDopo, yb);
      return;
    }
    case Metodo::B:
      if (zyI > 0) piastra(zxI, 0, zxF, zyI);
      if (zyF < p.LatoY) piastra(zxI, zyF, zxF, p.LatoY);
      fianchi();
      return;
    case Metodo::C: {
      const float xa = sc.primaX ? zxI + cy.Base : 0;
      const float xb = sc.dopoX ? zxF - cy.Base : p.LatoX;
      if (zyI > 0) piastra(xa, 0, xb, zyI);
      if (zyF < p.LatoY) piastra(xa, zyF, xb, p.LatoY);
      fianchi();
      return;
    }
  }

}

}  // namespace

void Laterizi3D(const Scena3D& sc) {
  const Progetto& p = sc.p;
  const float zxI = sc.zxI, zxF = sc.zxF, zyI = sc.zyI, zyF = sc.zyF;
  const float b2 = sc.B / 2;
  sc.r.Materiale(1, 1);
  if (zxI > 0)
    for (int i = 0; i <= sc.nPrima - 2; ++i) sc.Laterizio(sc.Asse(i) + b2, 0, p.LatoY);
  if (zxF < p.LatoX)
    for (int i = sc.iDopo + 1; i <= sc.nInterassi - 1; ++i) sc.Laterizio(sc.Asse(i) + b2, 0, p.LatoY);
  // The cut bay beside the zone starts where the last block of a whole bay would.
  const float xTagliatoDopo = sc.xDopo - sc.I + sc.B;
  if (Opere(p.ClasseForo).TravettiSecondari) {
    // No block lies between secondary joists.
    if (sc.primaX) sc.LaterizioTagliato(sc.xPrima, 0, p.LatoY, sc.xPrima, zxI);
    if (sc.dopoX) sc.LaterizioTagliato(xTagliatoDopo, 0, p.LatoY, zxF, sc.xDopo);
    return;
  }
  const int da = sc.nPrima > 0 ? sc.nPrima - 1 : 0;
  const int a = sc.iDopo < sc.nInterassi ? sc.iDopo : sc.nInterassi - 1;
  for (int i = da; i <= a; ++i) {
    if (zyI > 0) sc.Laterizio(sc.Asse(i) + b2, 0, zyI);
    if (zyF < p.LatoY) sc.Laterizio(sc.Asse(i) + b2, zyF, p.LatoY);
  }
  if (sc.primaX) sc.LaterizioTagliato(sc.xPrima, zyI, zyF, sc.xPrima, zxI);
  if (sc.dopoX) sc.LaterizioTagliato(xTagliatoDopo, zyI, zyF, zxF, sc.xDopo);
}

void Solaio3D(const Scena3D& sc) {
  sc.r.Materiale(0, sc.alpha);
  Travetti(sc);
  Cappa(sc);
}
