// Bars and stirrups of the trimmers and beams framing the opening, as blue strips inside the
// translucent concrete.
#include <vector>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "view3d/passi3d.h"
#include "view3d/scena3d.h"

namespace {

constexpr Colore3D kBlu{0, 0, 1, 1};

float SpessoreStaffe(const Progetto& p) { return p.SpessoreFerri3D == 3.0f ? 2.0f : 1.0f; }

// A point of a member given along its axis, across it and in height.
Punto3D Punto(const Membro& m, float lungo, float t, float z) {
  return m.Dir != Direzione::X ? Punto3D{t, lungo, z} : Punto3D{lungo, t, z};
}

// The bars of one member, where the bill and the plan's bar schedule count them: along the axis
// between the covers of its bars' run, with legs of LunghezzaPiega bent to the other face; 1 cm
// inside the covers across the member and in height. A method A beam bends its bottom bar up
// over the joists (CoordTrAinf).
void Ferri(const Scena3D& sc, const Membro& m) {
  const Progetto& p = sc.p;
  const DatiCordolo& t = SezioneMembro(p, sc.s, m);
  const float c = t.Copriferro + 1;
  const float larghezza = (m.Faccia2 - m.Faccia1) - 2 * (c + 1);
  const float t0 = m.Faccia1 + 1 + c;
  const float a = m.Ferri1 + t.Copriferro, b = m.Ferri2 - t.Copriferro;
  const float zb = c, zt = t.Altezza - c;
  const float lp = LunghezzaPiega(p, sc.s, m.Dir);
  const float w = p.SpessoreFerri3D;
  for (float k : PosizioniFerri(t.NFerriSup, larghezza)) {
    const Punto3D punti[] = {Punto(m, a, t0 + k, zt - lp), Punto(m, a, t0 + k, zt),
                             Punto(m, b, t0 + k, zt), Punto(m, b, t0 + k, zt - lp)};
    sc.r.Striscia(w, punti, 4, kBlu);
  }
  const bool piegato = Opere(p.ClasseForo).TraviSuiTravetti && m.Dir == Direzione::X;
  const FerroPiegato fp = piegato ? CoordTrAinf(sc.p, sc.s, m.Ferri1, m.Ferri2) : FerroPiegato{};
  for (float k : PosizioniFerri(t.NFerriInf, larghezza)) {
    std::vector<Punto3D> punti;
    if (piegato) {
      // The polyline's heights are measured from the slab's top face.
      for (int i = 0; i <= fp.n; ++i) punti.push_back(Punto(m, fp.X[i], t0 + k, sc.H + fp.Y[i]));
    } else {
      punti = {Punto(m, a, t0 + k, zb + lp), Punto(m, a, t0 + k, zb), Punto(m, b, t0 + k, zb),
               Punto(m, b, t0 + k, zb + lp)};
    }
    sc.r.Striscia(w, punti.data(), static_cast<int>(punti.size()), kBlu);
  }
}

// The member's row of stirrups, the one the plan and the bill of materials count, each a
// closed loop inside the covers.
void Staffe(const Scena3D& sc, const Membro& m) {
  const DatiCordolo& t = SezioneMembro(sc.p, sc.s, m);
  const float cc = t.Copriferro;
  const float t1 = m.Faccia1 + cc, t2 = m.Faccia2 - cc;
  const float zb = cc, zt = t.Altezza - cc;
  const FilaStaffe fila = StaffeMembro(t, m.Staffe1, m.Staffe2);
  for (int k = 0; k < fila.Numero; ++k) {
    const float pos = fila.Posizione(k);
    const Punto3D punti[] = {Punto(m, pos, t1, zt), Punto(m, pos, t1, zb), Punto(m, pos, t2, zb),
                             Punto(m, pos, t2, zt), Punto(m, pos, t1, zt)};
    sc.r.Striscia(SpessoreStaffe(sc.p), punti, 5, kBlu);
  }
}

}  // namespace

void Armature3D(const Scena3D& sc) {
  if (!sc.p.Mostra3DStruttura) return;
  for (const Membro& m : MembriForo(sc.p, sc.s)) {
    Ferri(sc, m);
    Staffe(sc, m);
  }
}
