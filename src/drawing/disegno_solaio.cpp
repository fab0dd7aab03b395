// The sheet of the plan drawing: titles, data lines and the drawing of both states of the slab.
#include "drawing/disegno_solaio.h"

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/membrature.h"
#include "drawing/pianta_stato.h"
#include "drawing/posto_cifra.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/testo_quota.h"
#include "model/formato.h"
#include "model/armature_membri.h"
#include "model/materiali.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {

// Every text of the sheet: layer of titles, anchored at its bottom left, horizontal.
void Titolo(float x, float y, const std::string& testo, int codice, const Destinazione& dest) {
  TestoAng(x, y, testo, codice, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, 0, dest);
}

// A dimension whose line is also its measured segment.
void QuotaSemplice(float x1, float y1, float x2, float y2, const Destinazione& dest) {
  Quota(x1, y1, x2, y2, x1, y1, x2, y2, dest);
}

std::string Lettera(int codice) { return std::string(1, static_cast<char>(codice)); }

// A second cut is marked along Y through the opening where the members do not ring it.
bool HaSecondoTaglio(Metodo m) { return !Opere(m).Cerchiatura; }

// One joist of section A-A (or of the second section at yS): its faces from the topping's
// underside to the soffit.
void FacceInSezione(const PiantaStato& ps, float yS, int k, const Destinazione& dest) {
  Linea(ps.x0 + ps.xL(k), yS - ps.s, ps.x0 + ps.xL(k), yS - ps.h, LayerBordo, TipoLinea::DelLayer, dest);
  Linea(ps.x0 + ps.xR(k), yS - ps.s, ps.x0 + ps.xR(k), yS - ps.h, LayerBordo, TipoLinea::DelLayer, dest);
}

void FacceInPianta(const PiantaStato& ps, int k, const Destinazione& dest) {
  Linea(ps.x0 + ps.xL(k), ps.y0, ps.x0 + ps.xL(k), ps.y0 + ps.Ly, LayerTravetti, TipoLinea::Tratteggiata,
        dest);
  Linea(ps.x0 + ps.xR(k), ps.y0, ps.x0 + ps.xR(k), ps.y0 + ps.Ly, LayerTravetti, TipoLinea::Tratteggiata,
        dest);
}

// The slab without an opening: section A-A across all the joists.
void SolaioIntegro(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const float x0 = ps.x0, y0 = ps.y0, yS1 = ps.yS1;
  Linea(x0, yS1, x0 + ps.Lx, yS1, LayerBordo, TipoLinea::DelLayer, dest);
  Linea(x0, yS1 - ps.h, x0 + ps.Lx, yS1 - ps.h, LayerBordo, TipoLinea::DelLayer, dest);
  for (int k = 0; k <= ps.n; ++k) {
    FacceInPianta(ps, k, dest);
    const float da = k == 0 ? x0 : x0 + ps.xR(k - 1);
    Linea(da, yS1 - ps.s, x0 + ps.xL(k), yS1 - ps.s, LayerBordo, TipoLinea::DelLayer, dest);
    if (k == ps.n)
      Linea(x0 + ps.xR(k), yS1 - ps.s, x0 + ps.Lx, yS1 - ps.s, LayerBordo, TipoLinea::DelLayer, dest);
    FacceInSezione(ps, yS1, k, dest);
  }
  // Measured on the section's soffit just above it, not on the plan across the section.
  const float soffitto = yS1 - ps.h;
  Quota(x0, y0 - 90 - ps.h, x0 + ps.Lx, y0 - 90 - ps.h, x0, soffitto, x0 + ps.Lx, soffitto, dest);
  DisegnaArmTravetti(p, ps.stato, x0 + ps.Lx / 2, y0, y0 + ps.Ly, dest);
}

// The label of the trimmers or beams, one per direction, on a member that is built: along X at
// the lower one where it exists, along Y at the left one.
void EtichetteMembrature(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const std::vector<Membro> membri = MembriForo(p, ps.stato);
  const bool membriX = ContaMembri(membri, Direzione::X) > 0, membriY = ContaMembri(membri, Direzione::Y) > 0;
  const float yX = ps.PrimaY ? (ps.hy1 + ps.zy1) / 2 : (ps.hy2 + ps.zy2) / 2;
  const float xY = ps.PrimaX ? (ps.hx1 + ps.zx1) / 2 : (ps.zx2 + ps.hx2) / 2;
  const float mx = (ps.zx1 + ps.zx2) / 2, my = (ps.zy1 + ps.zy2) / 2;
  const OpereMetodo opere = Opere(p.ClasseForo);
  const char* etichettaX = opere.Cerchiatura ? "Cordolo X" : "Trave X";
  const char* etichettaY = opere.Cerchiatura ? "Cordolo Y" : "Trave Y";
  if (opere.MembriY && membriY)
    TestoAng(xY, my, etichettaY, 1, LayerTestoTitoli, AllineaO::Centro, AllineaV::Mezzo, 90, dest);
  if (opere.MembriX && membriX)
    TestoAng(mx, yX, etichettaX, 1, LayerTestoTitoli, AllineaO::Centro, AllineaV::Mezzo, 0, dest);
}

// What the three methods share around the opening: labels, the whole joists beside the zone in
// plan and in section A-A, and the cut of section A-A across the zone.
void ZonaForo(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const float x0 = ps.x0, yS1 = ps.yS1, yS2 = ps.yS2, s = ps.s, h = ps.h, b = ps.b;
  const OpereMetodo opere = Opere(p.ClasseForo);
  // The ring's second section runs along X through the whole joists; the beams' cuts along Y.
  const bool secondaLungoX = opere.Cerchiatura;
  EtichetteMembrature(p, ps, dest);

  // Whole joists left of the zone.
  float precedente = 0;  // relative x of the last right face drawn
  for (int k = 0; k < ps.kL; ++k) {
    FacceInPianta(ps, k, dest);
    const float da = k == 0 ? x0 : x0 + precedente;
    Linea(da, yS1 - s, x0 + ps.xL(k), yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
    FacceInSezione(ps, yS1, k, dest);
    if (secondaLungoX) {
      Linea(da, yS2 - s, x0 + ps.xL(k), yS2 - s, LayerBordo, TipoLinea::DelLayer, dest);
      FacceInSezione(ps, yS2, k, dest);
    }
    precedente = ps.xR(k);
  }
  // Whole joists right of the zone, from the slab's right side inwards.
  precedente = ps.Lx;
  for (int k = ps.n; k > ps.kR; --k) {
    FacceInPianta(ps, k, dest);
    const float da = k == ps.n ? x0 + ps.xR(ps.n) : x0 + precedente;
    const float a = k == ps.n ? x0 + ps.Lx : x0 + ps.xR(k);
    Linea(da, yS1 - s, a, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
    FacceInSezione(ps, yS1, k, dest);
    if (secondaLungoX) {
      Linea(da, yS2 - s, a, yS2 - s, LayerBordo, TipoLinea::DelLayer, dest);
      FacceInSezione(ps, yS2, k, dest);
    }
    precedente = ps.xL(k);
  }

  // The topping between the last whole joists and the zone.
  if (opere.TraviSuiTravetti) {
    // Beams resting on the joists: a new joist face beside the zone where the old joist stands
    // further off.
    if (SpazioTra(double{ps.pL} + b, ps.zx1)) {
      Linea(ps.pL, yS1 - s, ps.zx1 - b, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
      Linea(ps.zx1 - b, yS1 - s, ps.zx1 - b, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    } else {
      Linea(ps.pL, yS1 - s, ps.zx1, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
    }
    if (SpazioTra(double{ps.zx2} + b, ps.pR)) {
      Linea(ps.zx2 + b, yS1 - s, ps.pR, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
      Linea(ps.zx2 + b, yS1 - s, ps.zx2 + b, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    } else {
      Linea(ps.zx2, yS1 - s, ps.pR, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
    }
  } else {
    Linea(ps.pL, yS1 - s, ps.zx1, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.zx2, yS1 - s, ps.pR, yS1 - s, LayerBordo, TipoLinea::DelLayer, dest);
  }

  // The trimmers along Y cut by section A-A; a deep one rises above the top face.
  const float yT = yS1 - h + ps.HY;
  const bool dettagli = opere.MembriY;
  if (ps.PrimaX) {
    Linea(x0, yS1, ps.zx1, yS1, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(x0, yS1 - h, ps.hx1, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.zx1, yT, ps.zx1, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.hx1, yT, ps.hx1, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.zx1, yT, ps.hx1, yT, LayerBordo, TipoLinea::DelLayer, dest);
    if (dettagli) DettaglioSezione(p, ps.stato, Direzione::Y, ps.zx1, yS1 - h, 1, dest);
  }
  if (ps.DopoX) {
    Linea(ps.zx2, yS1, x0 + ps.Lx, yS1, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.hx2, yS1 - h, x0 + ps.Lx, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.zx2, yT, ps.zx2, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.hx2, yT, ps.hx2, yS1 - h, LayerBordo, TipoLinea::DelLayer, dest);
    Linea(ps.zx2, yT, ps.hx2, yT, LayerBordo, TipoLinea::DelLayer, dest);
    if (dettagli) DettaglioSezione(p, ps.stato, Direzione::Y, ps.hx2, yS1 - h, ps.PrimaX ? 0 : 1, dest);
  }
  Quota(ps.hx2 - 20, yS1 - h, ps.hx2 - 20, yT, ps.hx2, yS1 - h, ps.hx2, yT, dest);

  // The soffit seen through the hole; where secondary joists rebuild the zone its top face too.
  Linea(ps.PrimaX ? ps.hx1 : x0, yS1 - h, ps.DopoX ? ps.hx2 : x0 + ps.Lx, yS1 - h, LayerTravetti,
        TipoLinea::DelLayer, dest);
  if (opere.TravettiSecondari) Linea(ps.hx1, yS1, ps.hx2, yS1, LayerTravetti, TipoLinea::DelLayer, dest);
}

// The line of the hole's chain along Y: 20 inside the hole's right side, or further in where a
// line along Y through the chain (a face of a joist cut by the opening, the second cut) would
// run through its figures, which stand left of the line; where the hole has no such room, 20.
float LineaCatenaY(const Progetto& p, const PiantaStato& ps) {
  std::vector<float> lungoY;
  const int ultimo = ps.DopoX ? ps.kR : ps.n;
  for (int k = ps.kL; k <= ultimo; ++k) lungoY.insert(lungoY.end(), {ps.x0 + ps.xL(k), ps.x0 + ps.xR(k)});
  if (HaSecondoTaglio(p.ClasseForo)) lungoY.push_back(ps.hx1 + 15);
  // The figures' band as the screen draws them, the largest of every target: lifted over the
  // ticks on a short dimension, the figure itself and a margin of half its height.
  Destinazione schermo;
  schermo.Tipo = TipoDestinazione::Schermo;
  const FormaCifra forma = FormaCifraDi(schermo);
  bool sollevata = false;
  for (const float l : {ps.hy1 - ps.y0 + ps.P, ps.hy1 - ps.y0, ps.hy2 - ps.hy1, ps.y0 + ps.Ly - ps.hy2,
                        ps.y0 + ps.Ly + ps.P - ps.hy2})
    sollevata = sollevata || PostoPredefinito(l, TestoQuota(l), forma).Scosto != forma.SulLinea;
  const RiquadroTesto cifra = forma.Riquadro("0");
  const float fascia = (sollevata ? ScostoSollevato("0", forma) : forma.SulLinea) +
                       static_cast<float>(cifra.Base + cifra.Altezza) + 0.5f * forma.Altezza;
  for (float xq = ps.hx2 - 20; xq - fascia > ps.hx1; xq -= 1) {
    const bool libera = std::none_of(lungoY.begin(), lungoY.end(),
                                     [&](float x) { return x >= xq - fascia - 1 && x <= xq + 1; });
    if (libera) return xq;
  }
  return ps.hx2 - 20;
}

// What every method ends with: dimensions of the hole and the zone, section titles, the main
// joists' reinforcement in the wider strip and the ends of the second section.
void QuoteForo(const Progetto& p, const PiantaStato& ps, const Destinazione& dest) {
  const float x0 = ps.x0, y0 = ps.y0, Lx = ps.Lx, Ly = ps.Ly, h = ps.h, P = ps.P;
  const OpereMetodo opere = Opere(p.ClasseForo);
  // Without members along X (beams along Y) the second section is laid out over LatoY from x0
  // and ends in the slab, whose depth stands there, the line 30 beyond; the methods with members
  // along X measure them beside their own end.
  if (!opere.MembriX) {
    const float E = x0 + Ly;
    Quota(E + 30, ps.yS2, E + 30, ps.yS2 - h, E, ps.yS2, E, ps.yS2 - h, dest);
  }

  // Beyond a slab side along X the chain measures the embedment where concrete runs into the
  // support (the trimmers along X of method B); the beams along Y of method C leave only bars
  // there, so their chain stops at the slab's side.
  const float yq = ps.hy1 + 20;
  const bool incastroX = opere.MembriX;
  if (!ps.PrimaX && incastroX) QuotaSemplice(x0 - P, yq, ps.hx1, yq, dest);
  QuotaSemplice(x0, yq, ps.hx1, yq, dest);
  QuotaSemplice(ps.hx1, yq, ps.hx2, yq, dest);
  QuotaSemplice(ps.hx2, yq, x0 + Lx, yq, dest);
  if (!ps.DopoX && incastroX) QuotaSemplice(ps.hx2, yq, x0 + Lx + P, yq, dest);

  const float xq = LineaCatenaY(p, ps);
  if (!ps.PrimaY) QuotaSemplice(xq, y0 - P, xq, ps.hy1, dest);
  QuotaSemplice(xq, y0, xq, ps.hy1, dest);
  QuotaSemplice(xq, ps.hy1, xq, ps.hy2, dest);
  QuotaSemplice(xq, ps.hy2, xq, y0 + Ly, dest);
  if (!ps.DopoY) QuotaSemplice(xq, ps.hy2, xq, y0 + Ly + P, dest);

  const float ys = ps.yS1 - 20 - h;
  QuotaSemplice(x0, ys, ps.zx1, ys, dest);
  QuotaSemplice(ps.zx1, ys, ps.hx1, ys, dest);
  QuotaSemplice(ps.hx1, ys, ps.hx2, ys, dest);
  QuotaSemplice(ps.hx2, ys, ps.zx2, ys, dest);
  QuotaSemplice(ps.zx2, ys, x0 + Lx, ys, dest);

  const std::string L2 = Lettera(66 + static_cast<int>(ps.stato));
  const std::string sezione2 = "Sezione " + L2 + "-" + L2;
  const char* titolo2 = !opere.MembriX ? nullptr : opere.Cerchiatura ? "Cordolo dir. X" : "Trave X";
  Titolo(x0, y0 - 140 - h, titolo2 ? std::string(titolo2) : sezione2, 2, dest);
  const char* titolo3 = !opere.MembriY ? nullptr : opere.Cerchiatura ? "Cordolo dir. Y" : "Trave Y";
  // The methods with members along Y show one there, which an opening spanning the slab along X
  // leaves out: no view, no title.
  if (!titolo3 || LatiDeiMembri(p, ps.stato).NumY() > 0)
    Titolo(x0, ps.yS3 + h + ps.dH + 20, titolo3 ? std::string(titolo3) : sezione2, 2, dest);

  const GeometriaStato& g = ps.Geo;
  const float destra = Lx - g.ZonaForoXFin;
  const float x = destra < g.ZonaForoXIni ? x0 + g.ZonaForoXIni / 2 : x0 + (Lx + g.ZonaForoXFin) / 2;
  DisegnaArmTravetti(p, ps.stato, x, y0, y0 + Ly, dest);

  if (opere.MembriX) {
    Linea(x0, ps.yS2, x0, ps.yS2 - h, LayerTravetti, TipoLinea::Tratteggiata, dest);
    Linea(x0 + Lx, ps.yS2, x0 + Lx, ps.yS2 - h, LayerTravetti, TipoLinea::Tratteggiata, dest);
  }
}

// The mark of the second cut, along Y 15 right of the hole's left side.
void SecondoTaglio(const PiantaStato& ps, const Destinazione& dest) {
  const float xc = ps.hx1 + 15, y0 = ps.y0, yA = ps.y0 + ps.Ly;
  const std::string L2 = Lettera(66 + static_cast<int>(ps.stato));
  Linea(xc, y0 - 10, xc, yA + 10, LayerSezioni, TipoLinea::Tratteggiata2, dest);
  Linea(xc, y0 - 10, ps.hx1 - 10, y0 - 10, LayerSezioni, TipoLinea::DelLayer, dest);
  Linea(ps.hx1 - 2, y0 - 18, ps.hx1 - 10, y0 - 10, LayerSezioni, TipoLinea::DelLayer, dest);
  Titolo(ps.hx1 - 28, y0 - 24, L2, 2, dest);
  Linea(xc, yA + 10, ps.hx1 - 10, yA + 10, LayerSezioni, TipoLinea::DelLayer, dest);
  Linea(ps.hx1 - 2, yA + 18, ps.hx1 - 10, yA + 10, LayerSezioni, TipoLinea::DelLayer, dest);
  Titolo(ps.hx1 - 28, yA + 2, L2, 2, dest);
}

}  // namespace

void DisegnaStato(const Progetto& p, float x0, float y0, StatoOpera stato, const Destinazione& dest) {
  if (!StatoNoto(stato)) return;
  const PiantaStato ps = PreparaPiantaStato(p, stato, x0, y0);
  const float Lx = ps.Lx, Ly = ps.Ly;

  Titolo(x0, y0 + Ly + 50, "Scala 1:25", 1, dest);
  Linea(x0, y0, x0 + Lx, y0, LayerBordo, TipoLinea::DelLayer, dest);
  Linea(x0, y0 + Ly, x0 + Lx, y0 + Ly, LayerBordo, TipoLinea::DelLayer, dest);
  Linea(x0, y0, x0, y0 + Ly, LayerBordo, TipoLinea::DelLayer, dest);
  Linea(x0 + Lx, y0, x0 + Lx, y0 + Ly, LayerBordo, TipoLinea::DelLayer, dest);
  // Each side measured on the edge nearest its dimension line, so that no reader draws an
  // extension line across the plan.
  Quota(x0, y0 + Ly + 30, x0 + Lx, y0 + Ly + 30, x0, y0 + Ly, x0 + Lx, y0 + Ly, dest);
  Quota(x0 - 30, y0, x0 - 30, y0 + Ly, x0, y0, x0, y0 + Ly, dest);
  if (ps.i <= 0 || ps.n < 0) return;

  if (ps.Foro) {
    ZonaForo(p, ps, dest);
    switch (p.ClasseForo) {
      case Metodo::A: DisegnaTraviX(p, ps, dest); break;
      case Metodo::B: DisegnaCordoli(p, ps, dest); break;
      case Metodo::C: DisegnaTraviY(p, ps, dest); break;
    }
    QuoteForo(p, ps, dest);
  } else {
    SolaioIntegro(p, ps, dest);
  }

  // Mark of section A-A.
  const std::string L = Lettera(65 + static_cast<int>(stato));
  const float R = x0 + Lx + 10, yc = ps.yCut;
  Linea(x0 - 10, yc, R, yc, LayerSezioni, TipoLinea::Tratteggiata2, dest);
  Linea(x0 - 10, yc, x0 - 10, yc + 25, LayerSezioni, TipoLinea::DelLayer, dest);
  Linea(x0 - 10, yc + 25, x0 - 18, yc + 15, LayerSezioni, TipoLinea::DelLayer, dest);
  Titolo(x0 - 20, yc + 30, L, 2, dest);
  Linea(R, yc, R, yc + 25, LayerSezioni, TipoLinea::DelLayer, dest);
  Linea(R, yc + 25, R + 8, yc + 15, LayerSezioni, TipoLinea::DelLayer, dest);
  Titolo(R, yc + 30, L, 2, dest);
  Titolo(x0, y0 - 55, "Sezione " + L + "-" + L, 2, dest);

  if (HaSecondoTaglio(p.ClasseForo) && p.Stato[stato].Foro > 0) SecondoTaglio(ps, dest);

  const float yS1 = ps.yS1, h = ps.h, s = ps.s;
  Linea(x0, yS1, x0, yS1 - h, LayerTravetti, TipoLinea::Tratteggiata, dest);
  Linea(x0 + Lx, yS1, x0 + Lx, yS1 - h, LayerTravetti, TipoLinea::Tratteggiata, dest);
  Quota(x0 - 30, yS1, x0 - 30, yS1 - s, x0, yS1, x0, yS1 - s, dest);
  Quota(x0 - 30, yS1 - s, x0 - 30, yS1 - h, x0, yS1 - s, x0, yS1 - h, dest);
  Quota(x0 + Lx + 30, yS1, x0 + Lx + 30, yS1 - h, x0 + Lx, yS1, x0 + Lx, yS1 - h, dest);
}

namespace {

// The titles, the data lines and both states.
void Foglio(const Progetto& p, const Destinazione& dest) {
  const float Ly = p.LatoY, xDati = 30 + 0.5f * p.LatoX;
  Titolo(30, Ly + 248, "Ante-operam", 2, dest);
  std::string travetti = "Travetti: b x h = " + FormatoNumInt(p.BaseTravetti, 1) + " x " +
                         FormatoNumInt(p.AltezzaTravetti, 1) +
                         ",  i = " + FormatoNumInt(p.InterasseTravetti, 1) + " cm";
  if (p.SpessoreCappa > 0)
    travetti += ",  cappa: s = " + FormatoNumInt(p.SpessoreCappa, 1) + " cm";
  Titolo(xDati, Ly + 252, travetti, 1, dest);
  Titolo(xDati, Ly + 240,
         "Calcestruzzo: " + p.ClsSolaio.Nome + ",  acciaio: " + p.AccSolaio.Nome, 1, dest);
  if (p.ArmTrav.IndRete != 0)
    Titolo(xDati, Ly + 228,
           "Armatura di ripartizione: rete elettrosaldata  " +
               NomeReteDXF(p.ArmTrav.IndRete, dest.Tipo == TipoDestinazione::Dxf ? 1 : 0),
           1, dest);

  // Both origins stand at y = (LatoY + 180) - LatoY.
  const float y0 = (Ly + 180) - Ly;
  DisegnaStato(p, 30, y0, StatoOpera::Ante, dest);
  Titolo(p.LatoX + 160, Ly + 248, "Post-operam", 2, dest);
  DisegnaStato(p, p.LatoX + 160, y0, StatoOpera::Post, dest);
}

}  // namespace

void DisegnaSolaio(const Progetto& p, const Destinazione& dest) {
  if (!dest.Disegna()) return;
  if (dest.SulloSchermo() && dest.Schermo)
    dest.Schermo->Pulisci(p.SfondoChiaro != 0 ? QBColor(15) : QBColor(0));

  // The sheet is first drawn into a record only, with the target's text sizes: the dimensions
  // then set their figures clear of its lines and texts.
  RegistroDisegno bozza;
  Destinazione prova = dest;
  prova.Schermo = nullptr;
  prova.Dxf = nullptr;
  prova.Registro = &bozza;
  prova.Cifre = nullptr;
  Foglio(p, prova);

  const bool quoteEntita = dest.Dxf2000();
  PostiCifre posti(bozza, FormaCifraDi(dest), [&](const Elemento& e) { return RettangoloTesto(e, dest); },
                   quoteEntita);
  Destinazione finale = dest;
  finale.Cifre = &posti;
  Foglio(p, finale);
}
