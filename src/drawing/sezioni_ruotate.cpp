// The third section view of each design method, tilted by the roof pitch, and its rotation helpers.
#include "drawing/sezioni_ruotate.h"

#include <cmath>
#include <vector>

#include "drawing/armature_disegno.h"
#include "drawing/pianta_stato.h"
#include "drawing/primitive.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/stato.h"

void RuotaPunto(float c, float s, float x, float y, float& xr, float& yrNeg) {
  xr = c * x - s * y;
  yrNeg = -(s * x + c * y);
}

void LineaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2, int layer,
                  TipoLinea tipoLinea, const Destinazione& dest) {
  float xr1, yn1, xr2, yn2;
  RuotaPunto(c, s, x1, y1, xr1, yn1);
  RuotaPunto(c, s, x2, y2, xr2, yn2);
  Linea(x0 + xr1, y0 - yn1, x0 + xr2, y0 - yn2, layer, tipoLinea, dest);
}

void QuotaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2,
                  const Destinazione& dest) {
  QuotaRuotata(x0, y0, c, s, x1, y1, x2, y2, x1, y1, x2, y2, dest);
}

void QuotaRuotata(float x0, float y0, float c, float s, float x1, float y1, float x2, float y2,
                  float xm1, float ym1, float xm2, float ym2, const Destinazione& dest) {
  float xr[4], yn[4];
  const float u[4] = {x1, x2, xm1, xm2}, v[4] = {y1, y2, ym1, ym2};
  for (int k = 0; k < 4; ++k) RuotaPunto(c, s, u[k], v[k], xr[k], yn[k]);
  const float X1 = x0 + xr[0], Y1 = y0 - yn[0], X2 = x0 + xr[1], Y2 = y0 - yn[1];
  // The line runs along one of the frame's axes: its direction is that axis's, the same to the
  // last bit for every dimension of the view along it, so that their shared ticks coincide.
  float dx = std::fabs(y2 - y1) > std::fabs(x2 - x1) ? -s : c, dy = std::fabs(y2 - y1) > std::fabs(x2 - x1) ? c : s;
  // Read as the ends are ordered: from the left one, or the lower one of a vertical line.
  const bool scambia = EstremiQuotaDaScambiare(X1, Y1, X2, Y2);
  if ((dx * (X2 - X1) + dy * (Y2 - Y1)) * (scambia ? -1.0f : 1.0f) < 0) dx = -dx, dy = -dy;
  VersoQuota verso;
  if (QuotaVerticale(X1, X2)) {
    verso.Gradi = 90, verso.Seno = 1, verso.Coseno = 0;
  } else {
    verso.Gradi = RadGradi(std::atan(dy / dx)), verso.Seno = dy, verso.Coseno = dx;
  }
  Quota(X1, Y1, X2, Y2, x0 + xr[2], y0 - yn[2], x0 + xr[3], y0 - yn[3], dest, &verso);
}

void PuntoRif(const Riferimento& r, float u, float v, float& x, float& y) {
  if (!r.Ruotato) {
    x = u;
    y = v;
    return;
  }
  float xr, yn;
  RuotaPunto(r.c, r.s, u, v, xr, yn);
  x = r.x0 + xr;
  y = r.y0 - yn;
}

void LineaRif(const Riferimento& r, float u1, float v1, float u2, float v2, int layer, TipoLinea tipoLinea,
              const Destinazione& dest) {
  if (r.Ruotato)
    LineaRuotata(r.x0, r.y0, r.c, r.s, u1, v1, u2, v2, layer, tipoLinea, dest);
  else
    Linea(u1, v1, u2, v2, layer, tipoLinea, dest);
}

Riferimento RiferimentoSezione(const Progetto& p, float x0, float y0) {
  Riferimento r;
  PendenzaSezioni(p, r.c, r.s);
  r.x0 = x0;
  r.y0 = y0 - (p.LatoY - 30) * r.s;
  r.Ruotato = true;
  return r;
}

namespace {

// A line of the view on the outline layer unless told otherwise.
void L(const Riferimento& r, float u1, float v1, float u2, float v2, const Destinazione& dest,
       int layer = LayerBordo, TipoLinea tipo = TipoLinea::DelLayer) {
  LineaRif(r, u1, v1, u2, v2, layer, tipo, dest);
}

void Q(const Riferimento& r, float u1, float v1, float u2, float v2, const Destinazione& dest) {
  QuotaRuotata(r.x0, r.y0, r.c, r.s, u1, v1, u2, v2, dest);
}

}  // namespace

void SezioneTraviY(const Progetto& p, StatoOpera stato, float x0, float y0, float dH, const Destinazione& dest) {
  // The view is a section along a beam: where the opening spans the slab along X no beam is
  // built and there is nothing to show.
  const TrattiMembro m = TrattiDelMembro(p, stato, Direzione::Y);
  if (!m.Presente) return;
  const Riferimento r = RiferimentoSezione(p, x0, y0);
  const float PI = p.ProfInnesto, Ly = p.LatoY, H = p.AltezzaTravetti;
  const float hY = p.Stato[stato].CordY.Altezza;
  L(r, PI, 0, PI + Ly, 0, dest);
  L(r, PI, hY, PI + Ly, hY, dest);
  L(r, PI, 0, PI, hY, dest, LayerTravetti, TipoLinea::Tratteggiata);
  L(r, PI + Ly, 0, PI + Ly, hY, dest, LayerTravetti, TipoLinea::Tratteggiata);
  // The bars and the stirrups where the plan's second section and the bill put them; local u
  // starts at the beginning of the embedment, PI before the slab side.
  FerriSuperioriRuotati(p, stato, Direzione::Y, r, PI + m.Ferri1, PI + m.Ferri2, H, dH, dest);
  FerriInferioriRuotati(p, stato, Direzione::Y, r, PI + m.Ferri1, PI + m.Ferri2, H, dH, dest);
  StaffeRuotate(p, stato, Direzione::Y, r, PI + m.Staffe1, PI + m.Staffe2, H, dH, dest);
  Q(r, PI, -20, PI + Ly, -20, dest);
}

void SezioneCordoliY(const Progetto& p, StatoOpera stato, float x0, float y0, float dH, const Destinazione& dest) {
  // A section along one trimmer along Y: none is built where the opening spans the slab along
  // X, and the view shows nothing rather than a trimmer that does not exist.
  const TrattiMembro m = TrattiDelMembro(p, stato, Direzione::Y);
  if (!m.Presente) return;
  const Riferimento r = RiferimentoSezione(p, x0, y0);
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const float PI = p.ProfInnesto, Ly = p.LatoY, H = p.AltezzaTravetti;
  const float hY = p.Stato[stato].CordY.Altezza, hs = H - p.SpessoreCappa;
  const float Yi = g.ZonaForoYIni, Yf = g.ZonaForoYFin;
  const bool primaY = g.SolaioPrimaY, dopoY = g.SolaioDopoY;
  // The trimmer spans the zone, or runs PI into the support where the zone reaches it.
  const float ua = primaY ? Yi : -PI, us = primaY ? 0 : -PI;
  const float ub = dopoY ? Yf : Ly + PI, ue = dopoY ? Ly : Ly + PI;
  L(r, us, 0, ue, 0, dest);
  L(r, ua, hY, ub, hY, dest);
  L(r, ua, 0, ua, hY, dest);
  L(r, ub, 0, ub, hY, dest);
  L(r, us, H, ua, H, dest);
  L(r, us, hs, ua, hs, dest);
  L(r, ub, H, ue, H, dest);
  L(r, ub, hs, ue, hs, dest);
  L(r, 0, 0, 0, H, dest, LayerTravetti, TipoLinea::Tratteggiata);
  L(r, Ly, 0, Ly, H, dest, LayerTravetti, TipoLinea::Tratteggiata);
  Q(r, ua, -20, us, -20, dest);
  Q(r, ua, -20, ub, -20, dest);
  Q(r, ub, -20, ue, -20, dest);
  // The stirrups fill the clear length between the trimmers along X, as the bill counts them.
  FerriSuperioriRuotati(p, stato, Direzione::Y, r, m.Ferri1, m.Ferri2, H, dH, dest);
  FerriInferioriRuotati(p, stato, Direzione::Y, r, m.Ferri1, m.Ferri2, H, dH, dest);
  StaffeRuotate(p, stato, Direzione::Y, r, m.Staffe1, m.Staffe2, H, dH, dest);
  // The trimmer's height beside its own end, not beside slab of another depth.
  const LatoProfondita l = LatoDellaProfondita(ua, primaY, ub, dopoY, Ly);
  QuotaRuotata(r.x0, r.y0, r.c, r.s, l.Linea, hY, l.Linea, 0, l.Faccia, hY, l.Faccia, 0, dest);
}

void SezioneTraviX(const Progetto& p, StatoOpera stato, float x0, float y0, const Destinazione& dest) {
  const Riferimento r = RiferimentoSezione(p, x0, y0);
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const StatoSolaio& st = p.Stato[stato];
  const float Ly = p.LatoY, H = p.AltezzaTravetti, hs = H - p.SpessoreCappa;
  const float bX = st.CordX.Base, hX = st.CordX.Altezza;
  const float Yi = g.ZonaForoYIni, Yf = g.ZonaForoYFin;
  // A beam is cut on each Y side where slab remains, as the plan and the bill have it; where the
  // opening reaches a side there is neither slab nor beam before it.
  const bool primaY = g.SolaioPrimaY, dopoY = g.SolaioDopoY;
  const float u1 = primaY ? Yi + bX : 0, u2 = dopoY ? Yf - bX : Ly;
  std::vector<float> quote{0};
  if (primaY) {
    L(r, 0, 0, Yi + bX, 0, dest);
    L(r, 0, H, Yi, H, dest);
    L(r, 0, hs, Yi, hs, dest);
    L(r, Yi, hX, Yi, 0, dest);
    L(r, Yi + bX, hX, Yi + bX, 0, dest);
    L(r, Yi, hX, Yi + bX, hX, dest);
    DettaglioSezioneRuotato(p, stato, Direzione::X, r, Yi, 0, 1, dest);
    quote.insert(quote.end(), {Yi, Yi + bX});
  }
  // Seen through the opening: the slab's edge on its far side, as deep as the slab.
  L(r, u1, 0, u2, 0, dest, LayerTravetti, TipoLinea::DelLayer);
  L(r, u1, H, u2, H, dest, LayerTravetti, TipoLinea::DelLayer);
  if (dopoY) {
    L(r, Yf, hX, Yf, 0, dest);
    L(r, Yf - bX, hX, Yf - bX, 0, dest);
    L(r, Yf - bX, hX, Yf, hX, dest);
    // Leaders and labels go with the first detail drawn.
    DettaglioSezioneRuotato(p, stato, Direzione::X, r, Yf - bX, 0, primaY ? 0 : 1, dest);
    L(r, Yf - bX, 0, Ly, 0, dest);
    L(r, Yf, H, Ly, H, dest);
    L(r, Yf, hs, Ly, hs, dest);
    quote.insert(quote.end(), {Yf - bX, Yf});
  }
  quote.push_back(Ly);
  for (size_t k = 1; k < quote.size(); ++k) Q(r, quote[k - 1], -20, quote[k], -20, dest);
  L(r, 0, 0, 0, H, dest, LayerTravetti, TipoLinea::Tratteggiata);
  L(r, Ly, 0, Ly, H, dest, LayerTravetti, TipoLinea::Tratteggiata);
  // The slab's depth at the view's end, measured there.
  QuotaRuotata(r.x0, r.y0, r.c, r.s, Ly + 30, H, Ly + 30, 0, Ly, H, Ly, 0, dest);
}
