// Bars and stirrups of the trimmers and beams framing the opening, as blue strips inside the
// translucent concrete.
#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "view3d/passi3d.h"
#include "view3d/scena3d.h"

namespace {

constexpr Colore3D kBlu{0, 0, 1, 1};

float SpessoreStaffe(const Progetto& p) { return p.SpessoreFerri3D == 3.0f ? 2.0f : 1.0f; }

void Striscia(const Scena3D& sc, float larghezza, std::initializer_list<Punto3D> punti) {
  sc.r.Striscia(larghezza, punti.begin(), static_cast<int>(punti.size()), kBlu);
}

// Top and bottom bars of a trimmer or beam, each with both legs bent to the other face;
// dir 0 for a member along X, otherwise along Y.
void FerriCordolo3D(const Scena3D& sc, float x1, float y1, float x2, float y2, float c, int dir) {
  const bool lungoY = dir != 0;
  const DatiCordolo& m = lungoY ? sc.p.Stato[sc.s].CordY : sc.p.Stato[sc.s].CordX;
  const float lunghezza = lungoY ? (y2 - y1) - 2 * c : (x2 - x1) - 2 * c;
  const float larghezza = lungoY ? (x2 - x1) - 2 * (c + 1) : (y2 - y1) - 2 * (c + 1);
  const float inizio = (lungoY ? y1 : x1) + c, fine = inizio + lunghezza;
  const float t0 = (lungoY ? x1 : y1) + 1 + c;
  const float zb = c, zt = m.Altezza - c;
  auto punto = [&](float lungo, float t, float z) {
    return lungoY ? Punto3D{t, lungo, z} : Punto3D{lungo, t, z};
  };
  const float w = sc.p.SpessoreFerri3D;
  for (float t : PosizioniFerri(m.NFerriSup, larghezza))
    Striscia(sc, w, {punto(inizio, t0 + t, zb), punto(inizio, t0 + t, zt), punto(fine, t0 + t, zt),
                     punto(fine, t0 + t, zb)});
  for (float t : PosizioniFerri(m.NFerriInf, larghezza))
    Striscia(sc, w, {punto(inizio, t0 + t, zt), punto(inizio, t0 + t, zb), punto(fine, t0 + t, zb),
                     punto(fine, t0 + t, zt)});
}

// Ends of the bars of a method-A beam: at the neighbouring joist, or ProfInnesto into the
// support where the opening reaches the slab side.
struct EstremiTrave {
  float xs = 0, xe = 0;
};
EstremiTrave Estremi(const Scena3D& sc, float x1, float x2, float c) {
  const Progetto& p = sc.p;
  return {sc.primaX ? x1 + c : -p.ProfInnesto + c,
          sc.dopoX ? x2 - c : p.LatoX + p.ProfInnesto - c};
}

void FerriSupTrave3D(const Scena3D& sc, float x1, float y1, float x2, float y2, float c) {
  const DatiCordolo& m = sc.p.Stato[sc.s].CordX;
  const EstremiTrave e = Estremi(sc, x1, x2, c);
  for (float t : PosizioniFerri(m.NFerriSup, (y2 - y1) - 2 * (c + 1))) {
    const float y = y1 + 1 + c + t;
    Striscia(sc, sc.p.SpessoreFerri3D,
             {{e.xs, y, c}, {e.xs, y, m.Altezza - c}, {e.xe, y, m.Altezza - c}, {e.xe, y, c}});
  }
}

// The bottom bar rises at 45 degrees to run over the neighbouring joist where slab remains,
// and ends in a hook at a support.
void FerriInfTrave3D(const Scena3D& sc, float x1, float y1, float x2, float y2, float c) {
  const Progetto& p = sc.p;
  const DatiCordolo& m = p.Stato[sc.s].CordX;
  const EstremiTrave e = Estremi(sc, x1, x2, c);
  const float zb = m.Copriferro + 1, zt = m.Altezza - m.Copriferro - 1;
  const float d = (zt - zb) + sc.B;
  const float lp = LunghezzaPiega(p, sc.s, 0);
  for (float t : PosizioniFerri(m.NFerriInf, (y2 - y1) - 2 * (c + 1))) {
    const float y = y1 + 1 + c + t;
    Punto3D punti[8];
    int n = 0;
    auto punto = [&](float x, float z) { punti[n++] = {x, y, z}; };
    if (sc.primaX) {
      punto(e.xs, zt - lp);
      punto(e.xs, zt);
      punto(x1 + sc.B, zt);
      punto(x1 + d, zb);
    } else {
      punto(e.xs, zb + lp);
      punto(e.xs, zb);
    }
    if (sc.dopoX) {
      punto(x2 - d, zb);
      punto(x2 - sc.B, zt);
      punto(e.xe, zt);
      punto(e.xe, zt - lp);
    } else {
      punto(e.xe, zb);
      punto(e.xe, zb + lp);
    }
    sc.r.Striscia(p.SpessoreFerri3D, punti, n, kBlu);
  }
}

// Closed stirrups across the member; dir 0 for a member along X, otherwise along Y.
void Staffe3D(const Scena3D& sc, float x1, float y1, float x2, float y2, int dir) {
  const bool lungoY = dir != 0;
  const DatiCordolo& m = lungoY ? sc.p.Stato[sc.s].CordY : sc.p.Stato[sc.s].CordX;
  const float cc = m.Copriferro;
  const float t1 = (lungoY ? x1 : y1) + cc;
  const float t2 = lungoY ? x2 - cc : y2 - cc;
  const float zb = cc, zt = m.Altezza - cc;
  const float w = SpessoreStaffe(sc.p);
  auto punto = [&](float lungo, float t, float z) {
    return lungoY ? Punto3D{t, lungo, z} : Punto3D{lungo, t, z};
  };
  // The same row of stirrups as the plan and the bill of materials count.
  const FilaStaffe fila = StaffeMembro(m, lungoY ? y1 : x1, lungoY ? y2 : x2);
  for (int k = 0; k < fila.Numero; ++k) {
    const float pos = fila.Posizione(k);
    Striscia(sc, w, {punto(pos, t1, zt), punto(pos, t1, zb), punto(pos, t2, zb), punto(pos, t2, zt),
                     punto(pos, t1, zt)});
  }
}

}  // namespace

void Armature3D(const Scena3D& sc) {
  const Progetto& p = sc.p;
  if (!p.Mostra3DStruttura) return;
  const DatiCordolo& cx = p.Stato[sc.s].CordX;
  const DatiCordolo& cy = p.Stato[sc.s].CordY;
  const float zxI = sc.zxI, zxF = sc.zxF, zyI = sc.zyI, zyF = sc.zyF;
  const bool primaX = sc.primaX, dopoX = sc.dopoX, primaY = sc.primaY, dopoY = sc.dopoY;
  const float cX = cx.Copriferro + 1, cY = cy.Copriferro + 1;

  switch (p.ClasseForo) {
    case 0: {
      const float xa = primaX ? sc.xPrima - 5 - sc.B : 0;
      const float xb = dopoX ? sc.xDopo + 5 + sc.B : p.LatoX;
      const float xsA = primaX ? xa + sc.B + sc.H - 8 : 0;
      const float xeA = dopoX ? xb - sc.B - sc.H + 8 : p.LatoX;
      auto trave = [&](float yN, float yF) {
        FerriInfTrave3D(sc, xa, yN, xb, yF, cX);
        FerriSupTrave3D(sc, xa, yN, xb, yF, cX);
        Staffe3D(sc, xsA, yN, xeA, yF, 0);
      };
      if (primaY) trave(zyI, zyI + cx.Base);
      if (dopoY) trave(zyF - cx.Base, zyF);
      break;
    }
    case 1: {
      // Bars reach the outer face of the crossing trimmer or run into the support; stirrups
      // stop at its inner face or at the slab edge.
      const float ys = primaY ? zyI : -p.ProfInnesto + cx.Copriferro;
      const float ye = dopoY ? zyF : p.LatoY + p.ProfInnesto - cx.Copriferro;
      const float yss = primaY ? zyI + cx.Base : 0;
      const float yse = dopoY ? zyF - cx.Base : p.LatoY;
      auto lungoY = [&](float xN, float xF) {
        FerriCordolo3D(sc, xN, ys, xF, ye, cY, 1);
        Staffe3D(sc, xN, yss, xF, yse, 1);
      };
      if (primaX) lungoY(zxI, zxI + cy.Base);
      if (dopoX) lungoY(zxF - cy.Base, zxF);
      const float xs = primaX ? zxI : -p.ProfInnesto + cy.Copriferro;
      const float xe = dopoX ? zxF : p.LatoX + p.ProfInnesto - cy.Copriferro;
      const float xss = primaX ? zxI + cy.Base : 0;
      const float xse = dopoX ? zxF - cy.Base : p.LatoX;
      auto lungoX = [&](float yN, float yF) {
        FerriCordolo3D(sc, xs, yN, xe, yF, cX, 0);
        Staffe3D(sc, xss, yN, xse, yF, 0);
      };
      if (primaY) lungoX(zyI, zyI + cx.Base);
      if (dopoY) lungoX(zyF - cx.Base, zyF);
      break;
    }
    case 2: {
      auto trave = [&](float xN, float xF) {
        FerriCordolo3D(sc, xN, -p.ProfInnesto, xF, p.LatoY + p.ProfInnesto, cY, 1);
        Staffe3D(sc, xN, 0, xF, p.LatoY, 1);
      };
      if (primaX) trave(zxI, zxI + cy.Base);
      if (dopoX) trave(zxF - cy.Base, zxF);
      break;
    }
    default:
      break;
  }
}
