// The layout of one state's drawing, shared by the plan routines of every design method.
#include "drawing/pianta_stato.h"

#include <algorithm>
#include <cmath>

#include "model/geometria.h"
#include "model/stato.h"

PiantaStato PreparaPiantaStato(const Progetto& p, StatoOpera stato, float x0, float y0) {
  PiantaStato ps;
  ps.stato = stato;
  ps.x0 = x0;
  ps.y0 = y0;
  ps.Lx = p.LatoX;
  ps.Ly = p.LatoY;
  ps.b = p.BaseTravetti;
  ps.h = p.AltezzaTravetti;
  ps.i = p.InterasseTravetti;
  ps.s = p.SpessoreCappa;
  ps.P = p.ProfInnesto;
  ps.yS1 = y0 - 70;
  ps.yS2 = y0 - 180;
  ps.yS3 = ps.yS2 - 140 - 2 * ps.h;
  ps.yCut = y0 + ps.Ly / 2;
  ps.pL = x0;
  ps.pR = x0 + ps.Lx;
  if (!StatoNoto(stato)) return ps;

  // The joist split beside the zone is the one the checks and the bill count.
  ps.Geo = GeometriaDelloStato(p, stato);
  const PosizioniTravetti& t = ps.Geo.Travetti;
  ps.n = t.n;
  ps.m = t.margine;
  ps.kR = ps.n;
  const StatoSolaio& d = p.Stato[stato];
  if (d.Foro == 0 || ps.n < 0) return ps;

  ps.Foro = true;
  const RettangoliForo g = GeometriaForo(p, stato, x0, y0);
  ps.zx1 = g.x1, ps.zx2 = g.x2, ps.zy1 = g.y1, ps.zy2 = g.y2;
  ps.hx1 = g.xf1, ps.hx2 = g.xf2, ps.hy1 = g.yf1, ps.hy2 = g.yf2;
  ps.PrimaX = ps.Geo.SolaioPrimaX;
  ps.DopoX = ps.Geo.SolaioDopoX;
  ps.PrimaY = ps.Geo.SolaioPrimaY;
  ps.DopoY = ps.Geo.SolaioDopoY;
  // A method that builds no members in a direction leaves the slab there: that direction's
  // depth is the slab's, whatever the record holds.
  const OpereMetodo opere = Opere(p.ClasseForo);
  ps.HX = opere.MembriX ? d.CordX.Altezza : ps.h;
  ps.HY = opere.MembriY ? d.CordY.Altezza : ps.h;
  ps.dH = std::max(std::max(ps.HX, ps.HY) - ps.h, 0.0f);
  ps.yS1 = y0 - 70 - ps.dH;
  ps.yS2 = y0 - 180 - ps.dH;
  ps.yS3 = ps.yS2 - 140 - 2 * (ps.dH + ps.h);

  const ConteggioTravetti& c = ps.Geo.NumTravetti;
  ps.kL = c.Prima;
  ps.kR = ps.n - c.Dopo;  // with no whole joist right of the zone every later joist is cut
  ps.pL = x0 + t.xPrima;
  ps.pR = x0 + t.xDopo;
  ps.pL1 = ps.pL - ps.b - 5;
  ps.pR1 = ps.pR + ps.b + 5;
  ps.yCut = (ps.Geo.ZonaForoYFin + ps.Geo.ZonaForoYIni) / 2 + y0 + 10;
  return ps;
}

void PendenzaSezioni(const Progetto& p, float& c, float& s) {
  if (CoperturaAFalda(p)) {
    SenCosFalda(p, c, s);
  } else {
    c = 1;
    s = 0;
  }
}

LatoProfondita LatoDellaProfondita(float faccia1, bool dopo1, float faccia2, bool dopo2, float prossima2) {
  if (!dopo2) return {faccia2, faccia2 + 30};
  if (!dopo1) return {faccia1, faccia1 - 30};
  return {faccia2, faccia2 + std::min(20.0f, std::fabs(prossima2 - faccia2) / 2)};
}
