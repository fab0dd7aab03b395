// The members of each design method in plan, beyond the cut and in the second section.
#include "drawing/membrature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/armature_disegno.h"
#include "drawing/primitive.h"
#include "drawing/sezioni_ruotate.h"
#include "model/armature_membri.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {

void L(float x1, float y1, float x2, float y2, const Destinazione& dest, int layer = LayerBordo,
       TipoLinea tipo = TipoLinea::DelLayer) {
  Linea(x1, y1, x2, y2, layer, tipo, dest);
}

// A dimension of the second section: its line 20 below the soffit, measured on the soffit.
void QuotaSezione(const PiantaStato& ps, float xa, float xb, const Destinazione& dest) {
  const float yq = ps.yS2 - ps.h - 20, ym = ps.yS2 - ps.h;
  Quota(xa, yq, xb, yq, xa, ym, xb, ym, dest);
}

// A depth of the second section, from its soffit up by `profondita`, measured where l says.
void ProfonditaSezione(const PiantaStato& ps, const LatoProfondita& l, float profondita,
                       const Destinazione& dest) {
  const float fondo = ps.yS2 - ps.h, cima = fondo + profondita;
  Quota(l.Linea, cima, l.Linea, fondo, l.Faccia, cima, l.Faccia, fondo, dest);
}

// Whether a member of this depth ending inside the slab on the right is as deep as the slab,
// which then ends the section at that depth.
bool ComeIlSolaio(const PiantaStato& ps, float profondita) {
  return ps.DopoX && std::fabs(profondita - ps.h) < 0.001f;
}

// A joist's two faces in the second section, from the topping's underside to the soffit.
void FacceSezione2(const PiantaStato& ps, int k, const Destinazione& dest) {
  const float xl = ps.x0 + ps.xL(k), xr = ps.x0 + ps.xR(k);
  L(xl, ps.yS2 - ps.s, xl, ps.yS2 - ps.h, dest);
  L(xr, ps.yS2 - ps.s, xr, ps.yS2 - ps.h, dest);
}

// The joists cut by the opening, in plan, below and above it.
void TravettiTagliati(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const int ultimo = ps.DopoX ? ps.kR : ps.n;
  for (int k = ps.kL; k <= ultimo; ++k) {
    const float xl = ps.x0 + ps.xL(k), xr = ps.x0 + ps.xR(k);
    if (ps.Geo.ZonaForoYIni > 0) {
      L(xl, ps.y0, xl, ps.hy1, dest, LayerTravetti, TipoLinea::Tratteggiata);
      L(xr, ps.y0, xr, ps.hy1, dest, LayerTravetti, TipoLinea::Tratteggiata);
    }
    if (ps.Geo.ZonaForoYFin < ps.Ly) {
      L(xl, ps.hy2, xl, ps.y0 + ps.Ly, dest, LayerTravetti, TipoLinea::Tratteggiata);
      L(xr, ps.hy2, xr, ps.y0 + ps.Ly, dest, LayerTravetti, TipoLinea::Tratteggiata);
    }
  }
}

}  // namespace

void DisegnaTraviX(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const StatoOpera stato = ps.stato;
  const float x0 = ps.x0, y0 = ps.y0, Lx = ps.Lx, Ly = ps.Ly, b = ps.b, h = ps.h, s = ps.s;
  const float yS1 = ps.yS1, yS2 = ps.yS2, HX = ps.HX, HY = ps.HY;
  const float pL1 = ps.pL1, pR1 = ps.pR1;
  const float yA = ps.PrimaY ? ps.hy1 : y0, yB = ps.DopoY ? ps.hy2 : y0 + Ly;
  // The beams' ends and stirred length, as the bill counts them.
  const TrattiMembro m = TrattiDelMembro(p, stato, Direzione::X);
  const float bx1 = x0 + m.Ferri1, bx2 = x0 + m.Ferri2;
  const float sx1 = x0 + m.Staffe1, sx2 = x0 + m.Staffe2;

  // A new joist beside the hole where the nearest whole joist stands off by more than a joist.
  if (SpazioTra(double{pL1} + b + 5 + b, ps.zx1))
    L(ps.hx1 - b, yA, ps.hx1 - b, yB, dest, LayerTravetti, TipoLinea::Tratteggiata);
  if (SpazioTra(double{ps.zx2} + b + b + 5, pR1))
    L(ps.hx2 + b, yA, ps.hx2 + b, yB, dest, LayerTravetti, TipoLinea::Tratteggiata);
  L(ps.hx1, yA, ps.hx1, yB, dest);
  L(ps.hx2, yA, ps.hx2, yB, dest);
  if (ps.PrimaY) {
    L(bx1, ps.hy1, bx1, ps.zy1, dest);
    L(bx2, ps.hy1, bx2, ps.zy1, dest);
    L(bx1, ps.zy1, bx2, ps.zy1, dest);
    L(bx1, ps.hy1, bx2, ps.hy1, dest);
  }
  if (ps.DopoY) {
    L(bx1, ps.hy2, bx1, ps.zy2, dest);
    L(bx2, ps.hy2, bx2, ps.zy2, dest);
    L(bx1, ps.hy2, bx2, ps.hy2, dest);
    L(bx1, ps.zy2, bx2, ps.zy2, dest);
  }
  TravettiTagliati(p, ps, dest);

  // The beams seen beyond section A-A, from end to end as they are built; none where the
  // opening reaches both Y sides of the slab.
  const float tX = yS1 - h + HX;
  if (!m.Presente) {
  } else if (HX > h) {
    L(bx1, yS1, bx1, tX, dest, LayerTravetti);
    L(bx2, yS1, bx2, tX, dest, LayerTravetti);
    if (HX > HY) {
      L(bx1, tX, bx2, tX, dest, LayerTravetti);
    } else {
      L(ps.zx1, tX, bx1, tX, dest, LayerTravetti);
      L(ps.hx1, tX, ps.hx2, tX, dest, LayerTravetti);
      L(ps.zx2, tX, bx2, tX, dest, LayerTravetti);
    }
  } else {
    L(ps.hx1, tX, ps.hx2, tX, dest, LayerTravetti);
  }

  // The second section: the whole joists beyond the ones each beam rests on.
  if (ps.PrimaX) {
    if (ps.kL >= 2) {
      for (int k = 0; k <= ps.kL - 2; ++k) {
        FacceSezione2(ps, k, dest);
        L(k == 0 ? x0 : x0 + ps.xR(k - 1), yS2 - s, x0 + ps.xL(k), yS2 - s, dest);
      }
      L(x0 + ps.xR(ps.kL - 2), yS2 - s, pL1, yS2 - s, dest);
    }
    L(x0, yS2, pL1, yS2, dest);
  }
  if (ps.DopoX) {
    // Two whole joists right of the zone: the beam rests on the first, the second is drawn.
    if (ps.kR + 2 <= ps.n) {
      for (int k = ps.n; k >= ps.kR + 2; --k) {
        FacceSezione2(ps, k, dest);
        if (k == ps.n)
          L(x0 + ps.xR(ps.n), yS2 - s, x0 + Lx, yS2 - s, dest);
        else
          L(x0 + ps.xL(k + 1), yS2 - s, x0 + ps.xR(k), yS2 - s, dest);
      }
      L(x0 + ps.xL(ps.kR + 2), yS2 - s, pR1, yS2 - s, dest);
    }
    L(pR1, yS2, x0 + Lx, yS2, dest);
  }

  // The beam in elevation, with its bars and stirrups, where a beam is built.
  if (m.Presente) {
    // The soffit runs under the slab and under the beam where it goes into a support.
    L(std::min(x0, bx1), yS2 - h, std::max(x0 + Lx, bx2), yS2 - h, dest);
    const float yT = HX > h ? yS2 - h + HX : yS2;
    L(bx1, yS2 - h, bx1, yT, dest);
    L(bx2, yS2 - h, bx2, yT, dest);
    L(bx1, yS2 - h + HX, bx2, yS2 - h + HX, dest);

    FerriSuperiori(p, stato, Direzione::X, bx1, bx2, yS2, ps.dH, dest);
    FerroInferiorePiegato(p, stato, bx1, bx2, yS2, ps.dH, dest);
    Staffe(p, stato, Direzione::X, sx1, sx2, yS2, ps.dH, dest);
  }

  // The beam's own length between its ends, and the slab beside it where the beam ends inside the
  // slab: where it runs into a support its length is measured from there.
  // Without a beam the slab's length alone.
  const float q1 = m.Presente ? bx1 : x0, q2 = m.Presente ? bx2 : x0 + Lx;
  if (m.Presente && q1 > x0) QuotaSezione(ps, x0, q1, dest);
  QuotaSezione(ps, q1, q2, dest);
  if (m.Presente && q2 < x0 + Lx) QuotaSezione(ps, q2, x0 + Lx, dest);
  // The beam's depth beside its own end, not beside slab of another depth; the slab's at the
  // section's end without a beam or with one as deep as the slab that ends inside it.
  if (m.Presente && !ComeIlSolaio(ps, HX)) {
    const float dopo = ps.kR + 2 <= ps.n ? x0 + ps.xL(ps.kR + 2) : x0 + Lx;
    ProfonditaSezione(ps, LatoDellaProfondita(bx1, ps.PrimaX, bx2, ps.DopoX, dopo), HX, dest);
  } else {
    ProfonditaSezione(ps, {x0 + Lx, x0 + Lx + 30}, h, dest);
  }
  SezioneTraviX(p, stato, x0, ps.yS3, dest);
}

void DisegnaCordoli(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const StatoOpera stato = ps.stato;
  const float x0 = ps.x0, y0 = ps.y0, Lx = ps.Lx, Ly = ps.Ly, h = ps.h, s = ps.s, P = ps.P;
  const float zx1 = ps.zx1, zx2 = ps.zx2, zy1 = ps.zy1, zy2 = ps.zy2;
  const float hx1 = ps.hx1, hx2 = ps.hx2, hy1 = ps.hy1, hy2 = ps.hy2;
  const float yS1 = ps.yS1, yS2 = ps.yS2, HX = ps.HX, HY = ps.HY;
  const float Bt = y0 - P, T = y0 + Ly + P, Lf = x0 - P, Rt = x0 + Lx + P;

  // A trimmer along Y with its inner face at hx and its outer face at zx, on each X side where
  // slab remains; at a Y side without slab it runs P into the support and is closed there.
  auto cordoloY = [&](float hx, float zx) {
    L(hx, ps.PrimaY ? hy1 : Bt, hx, ps.DopoY ? hy2 : T, dest);
    L(zx, ps.PrimaY ? zy1 : Bt, zx, ps.DopoY ? zy2 : T, dest);
    if (!ps.PrimaY) L(hx, Bt, zx, Bt, dest);
    if (!ps.DopoY) L(hx, T, zx, T, dest);
  };
  if (ps.PrimaX) cordoloY(hx1, zx1);
  if (ps.DopoX) cordoloY(hx2, zx2);

  // A trimmer along X with its outer face at yz and its inner face at yh, on each Y side where
  // slab remains: between the trimmers along Y, or P into the support on an X side without slab.
  auto cordoloX = [&](float yz, float yh) {
    L(ps.PrimaX ? zx1 : Lf, yz, ps.DopoX ? zx2 : Rt, yz, dest);
    L(ps.PrimaX ? hx1 : Lf, yh, ps.DopoX ? hx2 : Rt, yh, dest);
    if (!ps.PrimaX) L(Lf, yz, Lf, yh, dest);
    if (!ps.DopoX) L(Rt, yz, Rt, yh, dest);
  };
  if (ps.PrimaY) cordoloX(zy1, hy1);
  if (ps.DopoY) cordoloX(zy2, hy2);

  // The second section: the trimmer along X in elevation between the trimmers along Y.
  const float bx1 = ps.PrimaX ? x0 : Lf, bx2 = ps.DopoX ? x0 + Lx : Rt;
  const float ex1 = ps.PrimaX ? zx1 : Lf, ex2 = ps.DopoX ? zx2 : Rt;
  const float ix1 = ps.PrimaX ? hx1 : ex1, ix2 = ps.DopoX ? hx2 : ex2;
  const float tX = yS2 - h + HX, tY = yS2 - h + HY, HY1 = std::max(h, HY);
  if (ps.PrimaX) {
    L(ps.pL, yS2 - s, zx1, yS2 - s, dest);
    L(x0, yS2, zx1, yS2, dest);
  }
  if (ps.DopoX) {
    L(zx2, yS2, x0 + Lx, yS2, dest);
    L(zx2, yS2 - s, ps.pR, yS2 - s, dest);
  }
  // Where no trimmer along X is built (no slab on either Y side of the opening) the section
  // cuts only the trimmers along Y, with the opening between them: no bars, no stirrups.
  const TrattiMembro m = TrattiDelMembro(p, stato, Direzione::X);
  // Each outer face as high as what meets it: beside the slab a trimmer along Y, the slab and
  // the trimmer along X's top where that runs over it; where no slab remains the trimmer along
  // X's own end.
  auto faccia = [&](bool solaio) {
    if (!solaio && m.Presente) return HX;
    return std::max(HY1, m.Presente && HX >= HY ? HX : 0.0f);
  };
  const float faccia1 = faccia(ps.PrimaX), faccia2 = faccia(ps.DopoX);
  L(ex1, yS2 - h, ex1, yS2 - h + faccia1, dest);
  L(ex2, yS2 - h, ex2, yS2 - h + faccia2, dest);
  if (!m.Presente) {
    for (const auto [esterna, interna, bordo] : {std::array{ex1, ix1, bx1}, std::array{ex2, ix2, bx2}}) {
      L(bordo, yS2 - h, interna, yS2 - h, dest);
      L(esterna, tY, interna, tY, dest);
      L(interna, yS2 - h, interna, tY, dest);
    }
  } else if (HY > HX) {
    // Stepped down from each trimmer along Y to the shallower trimmer along X.
    L(bx1, yS2 - h, bx2, yS2 - h, dest);
    if (ps.PrimaX) {
      L(ex1, tY, ix1, tY, dest);
      L(ix1, tY, ix1, tX, dest);
    }
    L(ix1, tX, ix2, tX, dest);
    if (ps.DopoX) {
      L(ix2, tX, ix2, tY, dest);
      L(ex2, tY, ix2, tY, dest);
    }
  } else {
    L(bx1, yS2 - h, bx2, yS2 - h, dest);
    L(ex1, tX, ex2, tX, dest);
  }
  // The bars and the stirrups where the bill counts them.
  if (m.Presente) {
    FerriSuperiori(p, stato, Direzione::X, x0 + m.Ferri1, x0 + m.Ferri2, yS2, ps.dH, dest);
    FerriInferiori(p, stato, Direzione::X, x0 + m.Ferri1, x0 + m.Ferri2, yS2, ps.dH, dest);
  }

  // The trimmer along X seen beyond section A-A.
  const float e1 = ps.PrimaX ? zx1 : x0, i1 = ps.PrimaX ? hx1 : x0;
  const float e2 = ps.DopoX ? zx2 : x0 + Lx, i2 = ps.DopoX ? hx2 : x0 + Lx;
  const float tX1 = yS1 - h + HX, tY1 = yS1 - h + HY;
  if (HY > HX || std::fabs(HX - HY) <= 0.001f) {
    L(i1, tX1, i2, tX1, dest, LayerTravetti);
  } else {
    L(e1, tX1, e2, tX1, dest, LayerTravetti);
    L(e1, tX1, e1, tY1, dest, LayerTravetti);
    L(e2, tX1, e2, tY1, dest, LayerTravetti);
  }
  if (m.Presente) Staffe(p, stato, Direzione::X, x0 + m.Staffe1, x0 + m.Staffe2, yS2, ps.dH, dest);

  if (!ps.PrimaX) QuotaSezione(ps, Lf, zx1, dest);
  QuotaSezione(ps, x0, zx1, dest);
  QuotaSezione(ps, zx1, zx2, dest);
  QuotaSezione(ps, zx2, x0 + Lx, dest);
  if (!ps.DopoX) QuotaSezione(ps, zx2, Rt, dest);
  // The depth of the outline beside its own end: the next line after a face with slab beyond
  // is the first whole joist's.
  if (ComeIlSolaio(ps, faccia2)) {
    ProfonditaSezione(ps, {x0 + Lx, x0 + Lx + 30}, h, dest);
  } else {
    const LatoProfondita lato = LatoDellaProfondita(ex1, ps.PrimaX, ex2, ps.DopoX, ps.pR);
    ProfonditaSezione(ps, lato, lato.Faccia == ex1 ? faccia1 : faccia2, dest);
  }
  SezioneCordoliY(p, stato, x0, ps.yS3, ps.dH, dest);
  TravettiTagliati(p, ps, dest);
}

void DisegnaTraviY(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const StatoOpera stato = ps.stato;
  const float x0 = ps.x0, y0 = ps.y0, Ly = ps.Ly, h = ps.h, s = ps.s;
  const float hx1 = ps.hx1, hx2 = ps.hx2, yS2 = ps.yS2;

  // Each beam over the span and into both supports, closed at its embedded ends, as the bill
  // and the 3D view have it; a side of the hole with no beam is the slab's side.
  for (const Membro& m : MembriForo(p, stato)) {
    const float f1 = x0 + m.Faccia1, f2 = x0 + m.Faccia2, a = y0 + m.Cls1, b = y0 + m.Cls2;
    L(f1, a, f1, b, dest);
    L(f2, a, f2, b, dest);
    L(f1, a, f2, a, dest);
    L(f1, b, f2, b, dest);
  }
  if (!ps.PrimaX) L(hx1, y0, hx1, y0 + Ly, dest);
  if (!ps.DopoX) L(hx2, y0, hx2, y0 + Ly, dest);
  L(hx1, ps.zy1, hx2, ps.zy1, dest);
  L(hx1, ps.zy2, hx2, ps.zy2, dest);
  SezioneTraviY(p, stato, x0, ps.yS3, ps.dH, dest);

  // The second section runs along Y, laid out along X from x0.
  const float yIni = ps.Geo.ZonaForoYIni, yFin = ps.Geo.ZonaForoYFin;
  const float z1 = x0 + yIni, z2 = x0 + yFin, E = x0 + Ly, tY2 = yS2 - h + ps.HY;
  L(x0, yS2, z1, yS2, dest);
  if (ps.HY > h) {
    L(x0, tY2, E, tY2, dest, LayerTravetti);
    L(x0, yS2, x0, tY2, dest, LayerTravetti);
    L(E, yS2, E, tY2, dest, LayerTravetti);
  }
  L(z1, yS2, z2, yS2, dest, LayerTravetti);
  L(z2, yS2, E, yS2, dest);
  for (float x : {x0, z1, z2, E}) L(x, yS2, x, yS2 - h, dest);
  L(x0, yS2 - h, z1, yS2 - h, dest);
  L(z1, yS2 - h, z2, yS2 - h, dest, LayerTravetti);
  L(z2, yS2 - h, E, yS2 - h, dest);
  QuotaSezione(ps, x0, z1, dest);
  QuotaSezione(ps, z1, z2, dest);
  QuotaSezione(ps, z2, E, dest);

  // The secondary joists: faces in plan between the beams, faces and topping in the section.
  const TravettiSecondari t = PosizioniTravSec(p, stato);
  const float B = t.Base;
  auto pianta = [&](float y) { L(hx1, y0 + y, hx2, y0 + y, dest, LayerTravetti, TipoLinea::Tratteggiata); };
  auto faccia = [&](float y) { L(x0 + y, yS2 - s, x0 + y, yS2 - h, dest); };
  auto soletta = [&](float da, float a) { L(x0 + da, yS2 - s, x0 + a, yS2 - s, dest); };
  // One strip: its joists from the slab side (prev) towards the opening; verso +1 below the
  // opening, -1 above it. Each joist has its face on the slab side at esterna.
  auto striscia = [&](const std::vector<float>& esterne, float verso, float prev,
                      const std::optional<float>& extra, float bordo) {
    for (size_t k = 0; k < esterne.size(); ++k) {
      const float esterna = esterne[k], interna = esterna + verso * B;
      pianta(std::min(esterna, interna));
      pianta(std::max(esterna, interna));
      // The joist at the slab side shows no face nor topping on that side.
      if (k > 0) {
        faccia(esterna);
        soletta(prev, esterna);
      }
      faccia(interna);
      prev = interna;
    }
    if (extra) {
      pianta(*extra);
      soletta(prev, *extra);
      faccia(*extra);
    } else {
      soletta(prev, bordo);
    }
  };
  if (yIni > 0) striscia(t.Sotto, 1, 0, t.ExtraSotto, yIni);
  if (yFin < Ly) striscia(t.Sopra, -1, Ly, t.ExtraSopra, yFin);
  DisegnaArmTravSec(p, stato, x0, y0 + Ly - 60, hx1, hx2, dest);
}
