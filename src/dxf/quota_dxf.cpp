// The R2000 linear dimension: an anonymous block with its figure and the DIMENSION entity.
#include "dxf/quota_dxf.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "drawing/primitive.h"
#include "drawing/testo_quota.h"
#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/estensione_dxf.h"
#include "dxf/handle_dxf.h"
#include "dxf/stili_quota.h"
#include "model/formato.h"

namespace {

struct Punto {
  float x = 0, y = 0;
};

// Coordinates, sizes and angles inside the dimension are written with eight decimals.
void Gruppo8(EmettitoreDxf& out, int codice, float valore) { out.GruppoFisso(codice, valore, 8); }

void Punto8(EmettitoreDxf& out, int codiceX, Punto p, std::string_view z) {
  Gruppo8(out, codiceX, p.x);
  Gruppo8(out, codiceX + 10, p.y);
  out.Gruppo(codiceX + 20, z);
}

// The dimension's own style values where they differ from the header's, as extended data
// "ACAD" "DSTYLE": pairs of the variable's group code and its value.
void ScriviVariazioniStile(EmettitoreDxf& e, const std::vector<VariabileQuota>& variazioni) {
  e.Righe({"1001", "ACAD", "1000", "DSTYLE", "1002", "{"});
  for (const VariabileQuota& v : variazioni) {
    e.GruppoIntero(1070, v.codice);
    switch (v.tipo) {
      case VariabileQuota::Tipo::Reale: e.Gruppo(1040, v.testo); break;
      case VariabileQuota::Tipo::Intero: e.Gruppo(1070, v.testo); break;
      case VariabileQuota::Tipo::Blocco: e.Gruppo(1005, v.testo); break;
    }
  }
  e.Righe({"1002", "}"});
}

}  // namespace

std::string TestoMisuraQuota(float misura, int decimali) {
  if (decimali < 1) return FormatoNum(misura, 0);
  if (decimali == 1) return TestoQuota(misura);  // the rule every target shares
  const double scala = std::pow(10.0, decimali);
  const double arrotondata = std::nearbyint(static_cast<double>(misura) * scala) / scala;
  // A tenth below a whole number is a decimal to show; the margin absorbs single precision.
  if (std::fabs(arrotondata - std::nearbyint(arrotondata)) < 0.1 - 1e-4)
    return FormatoNum(static_cast<float>(arrotondata), 0);
  return FormatoNum(misura, decimali);
}

void ScriviQuota2000(EmettitoreDxf& entita, EmettitoreDxf& blocchi, StatoHandle& handle,
                     EstensioneDxf& estensione, const QuotaDxf2000& q, const ParametriDxf& t) {
  const float k = DivisoreUnitaQuota(q.unita);
  const float d = Distanza(q.x1, q.y1, q.x2, q.y2);
  const double scala = std::pow(10.0, q.decimali);
  const float m = static_cast<float>(std::nearbyint(static_cast<double>(d) * scala) / scala / k);
  if (m < 0.0001f) return;
  const std::string_view freccia = q.tipoFreccia < 1 ? "_FRECCIACALBRIX" : "_None";

  Punto p0{t.XDxf(q.x1), t.YDxf(q.y1)}, p1{t.XDxf(q.x2), t.YDxf(q.y2)};
  Punto q0{t.XDxf(q.xe1), t.YDxf(q.ye1)}, q1{t.XDxf(q.xe2), t.YDxf(q.ye2)};
  // P0 becomes the left end (the lower one of a vertical line), its measured point with it, so
  // the angle lies in (-90, 90] degrees and the text reads from left to right.
  if (EstremiQuotaDaScambiare(q.x1, q.y1, q.x2, q.y2)) {
    Scambia(p0, p1);
    Scambia(q0, q1);
  }
  const float a = QuotaVerticale(q.x1, q.x2) ? 1.5707964f : std::atan((p1.y - p0.y) / (p1.x - p0.x));
  const float e0 = Distanza(p0.x, p0.y, q0.x, q0.y), e1 = Distanza(p1.x, p1.y, q1.x, q1.y);
  const bool allineata = std::fabs(e0 - e1) < 0.0001f;

  const std::string nome = handle.NomeBloccoQuota();
  const std::string hD = handle.NuovoHandle();
  const std::string hB = handle.NuovoHandle();
  handle.HandleBlocchiQuota.resize(static_cast<size_t>(handle.NumBlocchiQuota));
  handle.HandleBlocchiQuota.back() = hB;

  const float s = t.FattoreDXF * q.scalaFreccia;
  const float ca = std::cos(a), sa = std::sin(a);
  const float gradi = RadGradi(a);

  // The block's lines and ticks are on the dimension's layer in its colour (ByLayer): a colour
  // by block is resolved by some readers from the dimension, by others not at all.
  EmettitoreDxf& b = blocchi;
  TestaEntita2000(b, "BLOCK", handle.NuovoHandle(), hB, q.layerQuota);
  b.Gruppo(100, "AcDbBlockBegin");
  b.Gruppo(2, nome);
  b.Gruppo(70, "     1");
  b.Righe({" 10", "0.0", " 20", "0.0", " 30", "0.0"});
  b.Gruppo(3, nome);
  b.Gruppo(1, "");

  // The block's lines take the line weight of the dimension that shows them.
  FormaLinea linea = LineaDiBlocco(hB);
  linea.spessore = -2;
  if (q.tipoFreccia < 1)
    ScriviLinea(b, handle, DialettoDxf{}, linea, p0.x + s * ca, p0.y + s * sa, p1.x - s * ca,
                p1.y - s * sa, q.layerQuota);

  const std::string dimensione = FormatoNum(s, 8);
  auto inserto = [&](Punto p, float rotazione) {
    TestaEntita2000(b, "INSERT", handle.NuovoHandle(), hB, q.layerQuota);
    b.Gruppo(370, "    -2");
    b.Gruppo(100, "AcDbBlockReference");
    b.Gruppo(2, freccia);
    Punto8(b, 10, p, "0.0");
    for (const int codice : {41, 42, 43}) b.Gruppo(codice, dimensione);
    Gruppo8(b, 50, rotazione);
  };
  inserto(p0, AngoloOpposto(gradi));
  inserto(p1, gradi);

  std::string testo;
  Punto q2{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
  // Where the drawing placed the figure, clear of its lines and texts: along the line and off it.
  const bool spostato = q.spostamentoTesto != 0 || q.richiamo;
  q2.x += q.spostamentoTesto * t.ScalaDXF * ca;
  q2.y += q.spostamentoTesto * t.ScalaDXF * sa;
  int attacco = 5;
  if (q.tipoFreccia >= 1) {
    testo = FormatoNum(m, 0);
  } else {
    testo = TestoMisuraQuota(m, q.decimali);
    q2.x += -q.scostoTesto * t.ScalaDXF * sa;
    q2.y += q.scostoTesto * t.ScalaDXF * ca;
    attacco = 8;
  }
  if (q.richiamo) {
    ScriviLinea(b, handle, DialettoDxf{}, linea, t.XDxf(q.xr1), t.YDxf(q.yr1), t.XDxf(q.xr2),
                t.YDxf(q.yr2), q.layerQuota);
    estensione.Punto(t.XDxf(q.xr2), t.YDxf(q.yr2));
  }
  // The measured points, the arrows' ticks and the figure are what the block shows.
  for (const Punto p : {q0, q1}) estensione.Punto(p.x, p.y);
  for (const Punto p : {p0, p1}) estensione.Cerchio(p.x, p.y, kTaccaFreccia * s);
  const int verticale = attacco == 8 ? 0 : 2;  // on the baseline (beside the line) or its middle
  estensione.Testo(testo, q2.x, q2.y, q.altezzaTesto, gradi, 1, verticale);
  // The text in its own colour, as the style gives it to readers that rebuild the dimension;
  // by block it would take the colour of the dimension's layer. A TEXT, not an MTEXT: some
  // readers draw no MTEXT inside a block.
  const InizioTestoDxf inizio = InizioTesto(testo, q2.x, q2.y, q.altezzaTesto, gradi, 1, verticale);
  TestaEntita2000(b, "TEXT", handle.NuovoHandle(), hB, q.layerTesto);
  b.GruppoIntero(62, q.coloreTesto);
  b.Gruppo(100, "AcDbText");
  Punto8(b, 10, {inizio.x, inizio.y}, "0.0");
  Gruppo8(b, 40, q.altezzaTesto);
  b.Codice(1);
  b.Testo(testo);
  Gruppo8(b, 50, gradi);
  b.Gruppo(72, "     1");
  Punto8(b, 11, q2, "0.0");
  b.Gruppo(100, "AcDbText");
  b.GruppoIntero(73, verticale);

  // The definition points: the measured points and the end of the dimension line, which CAD
  // programs rebuild the dimension from and keep tied to what it measures.
  for (const Punto p : {q0, q1, p1}) {
    TestaEntita2000(b, "POINT", handle.NuovoHandle(), hB, "Defpoints");  // the layer the table declares
    b.Gruppo(100, "AcDbPoint");
    Punto8(b, 10, p, "0.0");
  }
  TestaEntita2000(b, "ENDBLK", handle.NuovoHandle(), hB, "0");
  b.Gruppo(100, "AcDbBlockEnd");

  // A reader that rebuilds the dimension draws an extension line from each measured point to
  // the dimension line, whatever the style suppresses; from a point on the line itself it has
  // no direction and goes off along X. Such a point is declared a style offset off the line on
  // the text's side, which it measures alike: the line then runs from the dimension line
  // along the tick, as long as the extension beyond it.
  const float fuori = kDimExo * t.FattoreDXF;
  const Punto normale{-sa, ca};
  auto definizione = [&](Punto p, Punto misurato, float estensioneLinea) {
    if (estensioneLinea >= 0.001f * t.FattoreDXF) return misurato;
    return Punto{p.x + fuori * normale.x, p.y + fuori * normale.y};
  };

  EmettitoreDxf& e = entita;
  TestaEntita2000(e, "DIMENSION", hD, StatoHandle::HandleModelSpace, q.layerQuota);
  e.Gruppo(100, "AcDbDimension");
  e.Gruppo(2, nome);
  Punto8(e, 10, p1, "0.0");
  // The entity declares its text point as the middle of the text (attachment 5), which is
  // where readers that rebuild the dimension centre the figure; the block's text stands on its
  // bottom edge, so the middle lies half a text height further off the line.
  Punto medio = q2;
  if (attacco == 8) {
    medio.x += -0.5f * q.altezzaTesto * sa;
    medio.y += 0.5f * q.altezzaTesto * ca;
  }
  Punto8(e, 11, medio, "0.0");
  // 128: the figure stands where it was placed, not at the line's middle.
  e.GruppoIntero(70, 32 + (allineata ? 1 : 0) + (spostato ? 128 : 0));
  e.Gruppo(71, "     5");
  // The text the block shows, so that a reader which recomputes the measurement with the
  // header's linear factor instead of the style's still prints the right figure.
  e.Codice(1);
  e.Testo(testo);
  e.Codice(3);
  e.Testo(q.stile);
  e.Gruppo(100, "AcDbAlignedDimension");
  Punto8(e, 13, definizione(p0, q0, e0), "0.0");
  Punto8(e, 14, definizione(p1, q1, e1), "0.0");
  if (!allineata) {
    // The angle belongs to the aligned subclass: after the rotated marker readers ignore it
    // and measure a vertical side along X.
    Gruppo8(e, 50, gradi);
    e.Gruppo(100, "AcDbRotatedDimension");
  }
  ScriviVariazioniStile(e, VariazioniStile(StileQuotaDiNome(q.stile), t.FattoreDXF, q.coloreTesto));
}
