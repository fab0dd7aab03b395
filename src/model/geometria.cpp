// Derived per-state geometry shared by the report, the frame models, the bill of materials and the views.
#include "model/geometria.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "model/formato.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {


// A length rounded to a whole cm, halves to even, kept inside the int range.
int64_t CmInteri(float x) {
  const double r = std::nearbyint(static_cast<double>(x));
  return static_cast<int64_t>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}


// The opening zone along one axis: the opening [dist, dist + dim] on a side `lato`, widened by
// members of width `w` at its ends where the method builds them across this axis. The sums are
// formed in double and every "slab remains" is decided by SpazioTra, so that an opening typed to
// a side reaches it: the zone then ends on the side itself and no strip of length 0 is left
// beyond it.
struct ZonaAsse {
  float Ini = 0, Fin = 0;
  bool Prima = false, Dopo = false;
  float DopoForo = 0;
};
ZonaAsse ZonaLungoAsse(float lato, float dist, float dim, bool membri, float w) {
  const double fine = double{dist} + dim;
  double ini = dist, fin = fine;
  if (membri) {
    ini -= w;
    fin += w;
  }
  // Before the zone the clamped zone decides; after it, the opening itself (a trimmer may run
  // into the support while slab still remains beside the opening).
  ZonaAsse z;
  z.Prima = SpazioTra(0, ini);
  z.Dopo = SpazioTra(fine, lato);
  z.Ini = z.Prima ? static_cast<float>(ini) : 0.0f;
  z.Fin = SpazioTra(fin, lato) ? static_cast<float>(fin) : lato;
  z.DopoForo = z.Dopo ? static_cast<float>(lato - fine) : 0.0f;
  return z;
}

// The opening zone of state s and the slab beyond each of its sides: the members along Y widen
// it along X, those along X widen it along Y.
void LimitiForo(const Progetto& p, StatoOpera s, GeometriaStato& g) {
  const StatoSolaio& d = p.Stato[s];
  const OpereMetodo opere = Opere(p.ClasseForo);
  const auto metti = [](const ZonaAsse& z, float& ini, float& fin, bool& prima, bool& dopo, float& dopoForo) {
    ini = z.Ini;
    fin = z.Fin;
    prima = z.Prima;
    dopo = z.Dopo;
    dopoForo = z.DopoForo;
  };
  metti(ZonaLungoAsse(p.LatoX, d.DistXForo, d.DimXForo, opere.MembriY, d.CordY.Base), g.ZonaForoXIni,
        g.ZonaForoXFin, g.SolaioPrimaX, g.SolaioDopoX, g.DopoForoX);
  metti(ZonaLungoAsse(p.LatoY, d.DistYForo, d.DimYForo, opere.MembriX, d.CordX.Base), g.ZonaForoYIni,
        g.ZonaForoYFin, g.SolaioPrimaY, g.SolaioDopoY, g.DopoForoY);
}

// The joists of state s and their split against the zone already in g.
void Travetti(const Progetto& p, StatoOpera s, GeometriaStato& g) {
  PosizioniTravetti& t = g.Travetti;
  ConteggioTravetti& c = g.NumTravetti;
  t.xPrima = 0;
  t.xDopo = p.LatoX;

  // As many joists as fit at the spacing typed: n spacings between the outer axes, the largest n
  // whose margin (LatoX - n InterasseTravetti) / 2 is still half a web, so that every joist stands
  // inside the slab. A spacing under half a cm, outside any slab, has no joists to count rather
  // than one no drawing could lay.
  if (!(p.InterasseTravetti > 0) || CmInteri(p.InterasseTravetti) <= 0) return;
  const double spazi =
      (double{p.LatoX} - p.BaseTravetti + 2 * TolleranzaPosizioni) / double{p.InterasseTravetti};
  if (!std::isfinite(spazi)) return;
  // A slab narrower than one joist gives a negative count: no joist instead.
  t.n = static_cast<int>(std::clamp(std::floor(spazi), -1.0, static_cast<double>(INT_MAX - 1)));
  t.margine = (p.LatoX - static_cast<float>(t.n) * p.InterasseTravetti) / 2.0f;
  c.Totale = t.n + 1;

  if (p.Stato[s].Foro == 0) return;

  const double semiBase = p.BaseTravetti * 0.5;
  auto asse = [&](int i) { return t.margine + static_cast<float>(i) * p.InterasseTravetti; };
  // A joist whose edge lies on the zone limit is whole, not cut, and its edge is that limit:
  // no sliver of topping is left between them.
  const auto bordoSu = [](double bordo, float limite) {
    return SpazioTra(bordo, limite) || SpazioTra(limite, bordo) ? static_cast<float>(bordo) : limite;
  };
  if (g.SolaioPrimaX) {
    for (int i = 0; i <= t.n; ++i) {
      const double bordo = asse(i) + semiBase;
      if (SpazioTra(g.ZonaForoXIni, bordo)) break;
      t.xPrima = bordoSu(bordo, g.ZonaForoXIni);
      ++c.Prima;
    }
  }
  if (g.ZonaForoXFin < p.LatoX) {
    for (int i = t.n; i >= 0; --i) {
      const double bordo = asse(i) - semiBase;
      if (SpazioTra(bordo, g.ZonaForoXFin)) break;
      t.xDopo = bordoSu(bordo, g.ZonaForoXFin);
      ++c.Dopo;
    }
  }
  c.Tagliati = c.Totale - c.Prima - c.Dopo;
}

}  // namespace

GeometriaStato GeometriaDelloStato(const Progetto& p, StatoOpera s) {
  GeometriaStato g;
  if (!StatoNoto(s)) return g;
  LimitiForo(p, s, g);
  Travetti(p, s, g);
  return g;
}

RettangoliForo GeometriaForo(const Progetto& p, StatoOpera s, float x0, float y0) {
  RettangoliForo r;
  if (!StatoNoto(s)) return r;
  const GeometriaStato g = GeometriaDelloStato(p, s);
  const StatoSolaio& d = p.Stato[s];
  r.x1 = g.ZonaForoXIni + x0;
  r.x2 = g.ZonaForoXFin + x0;
  r.y1 = g.ZonaForoYIni + y0;
  r.y2 = g.ZonaForoYFin + y0;

  // The opening is the zone less the member widths on the sides where slab remains.
  const OpereMetodo opere = Opere(p.ClasseForo);
  const auto foro = [](float z1, float z2, bool membri, float w, bool prima, bool dopo, float& f1, float& f2) {
    f1 = membri && prima ? z1 + w : z1;
    f2 = membri && dopo ? z2 - w : z2;
  };
  foro(r.x1, r.x2, opere.MembriY, d.CordY.Base, g.SolaioPrimaX, g.SolaioDopoX, r.xf1, r.xf2);
  foro(r.y1, r.y2, opere.MembriX, d.CordX.Base, g.SolaioPrimaY, g.SolaioDopoY, r.yf1, r.yf2);
  return r;
}

PosizioniTravetti ContaTravetti(const Progetto& p, StatoOpera s) { return GeometriaDelloStato(p, s).Travetti; }

AppoggiTravi AppoggiTraviA(const Progetto& p, StatoOpera s) {
  AppoggiTravi a;
  if (!StatoNoto(s)) return a;
  const ConteggioTravetti n = GeometriaDelloStato(p, s).NumTravetti;
  a.Prima = n.Prima > 0;
  a.Dopo = n.Dopo > 0;
  return a;
}

float AngoloFaldaEffettivo(const Progetto& p) { return CoperturaAFalda(p) ? p.AngoloFalda : 0.0f; }

void SenCosFalda(const Progetto& p, float& c, float& s) {
  const float angolo = AngoloFaldaEffettivo(p);
  if (std::fabs(angolo) < 0.01f) {
    c = 1;
    s = 0;
    return;
  }
  const float r = GradiRad(angolo);
  s = static_cast<float>(std::sin(r));
  if (std::fabs(s) < 0.0001f) s = 0;
  c = static_cast<float>(std::cos(r));
  if (std::fabs(c - 1) < 0.0001f) c = 1;
}

float LunghezzaPiega(const Progetto& p, StatoOpera s, Direzione dir) {
  if (!StatoNoto(s)) return 0;
  const DatiCordolo& t = CordoloDi(p.Stato[s], dir);
  const float utile = t.Altezza - 2 * t.Copriferro;
  return utile <= p.LungMaxPiega ? utile : p.LungMaxPiega;
}

FerroPiegato CoordTrAinf(const Progetto& p, StatoOpera s, float x1, float x2) {
  FerroPiegato f;
  if (!StatoNoto(s)) return f;
  const DatiCordolo& t = p.Stato[s].CordX;
  const float c = t.Copriferro;
  const float piega = LunghezzaPiega(p, s, Direzione::X);
  const float xa = x1 + c, xb = x2 - c;
  // The beam's soffit is the joists' soffit, -AltezzaTravetti; its top lies its own depth above.
  const float fondo = -p.AltezzaTravetti;
  const float yb = fondo + c + 1;             // bottom run
  const float yt = fondo + t.Altezza - c - 1;  // top run, under the beam's own top
  // Where the bend reaches the bottom run: a 45-degree rise beside a top piece one joist wide.
  const float d = yt - yb + p.BaseTravetti;

  int k = 0;
  auto punto = [&](float x, float y) {
    f.X[k] = x;
    f.Y[k] = y;
    ++k;
  };
  const AppoggiTravi appoggi = AppoggiTraviA(p, s);
  if (appoggi.Prima) {
    punto(xa, yt - piega);
    punto(xa, yt);
    punto(x1 + p.BaseTravetti, yt);
    punto(x1 + d, yb);
  } else {
    punto(xa, yb + piega);
    punto(xa, yb);
  }
  if (appoggi.Dopo) {
    punto(x2 - d, yb);
    punto(x2 - p.BaseTravetti, yt);
    punto(xb, yt);
    punto(xb, yt - piega);
  } else {
    punto(xb, yb);
    punto(xb, yb + piega);
  }
  f.n = k - 1;
  return f;
}
