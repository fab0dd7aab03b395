// Where the new members and their reinforcement lie, shared by the plan, the report pictures, the bill and the 3D view.
#include "model/armature_membri.h"

#include <algorithm>
#include <cmath>

#include "model/formato.h"
#include "model/geometria.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {


// No more stirrups than this in one row: a length typed absurdly long must not stall a drawing.
constexpr double kMaxStaffe = 100000;

// Float noise in a length that is a whole number of spacings must not lose the last stirrup.
constexpr double kTolleranzaPassi = 1e-4;

// At most this many secondary joists in each strip.
constexpr int kMaxTravSec = 100;

}  // namespace

float PezzoIntero(float lunghezza) {
  const double r = std::nearbyint(std::fabs(static_cast<double>(lunghezza)));
  return std::isfinite(r) ? static_cast<float>(r) : 0.0f;
}

TraviMetodoA EstremiTraviA(const Progetto& p, StatoOpera stato) {
  TraviMetodoA t;
  const PosizioniTravetti pos = ContaTravetti(p, stato);
  t.pL = pos.xPrima;
  t.pR = pos.xDopo;
  t.Inizio = t.pL - p.BaseTravetti - 5;
  t.Fine = t.pR + p.BaseTravetti + 5;
  return t;
}

std::vector<Membro> MembriForo(const Progetto& p, StatoOpera stato) {
  std::vector<Membro> membri;
  if (!StatoNoto(stato) || p.Stato[stato].Foro == 0) return membri;
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const StatoSolaio& s = p.Stato[stato];
  const bool primaX = g.SolaioPrimaX, dopoX = g.SolaioDopoX;
  const bool primaY = g.SolaioPrimaY, dopoY = g.SolaioDopoY;
  const float P = p.ProfInnesto;
  const float xIni = g.ZonaForoXIni, xFin = g.ZonaForoXFin;
  const float yIni = g.ZonaForoYIni, yFin = g.ZonaForoYFin;
  const float bX = s.CordX.Base, bY = s.CordY.Base;

  // One member per side of the opening where slab remains: along X at the Y sides, along Y at
  // the X sides.
  auto aggiungi = [&](Membro m, Direzione dir, bool dopo, float f1, float f2) {
    m.Dir = dir;
    m.Dopo = dopo;
    m.Faccia1 = f1;
    m.Faccia2 = f2;
    membri.push_back(m);
  };
  auto lungoX = [&](const Membro& m) {
    if (primaY) aggiungi(m, Direzione::X, false, yIni, yIni + bX);
    if (dopoY) aggiungi(m, Direzione::X, true, yFin - bX, yFin);
  };
  auto lungoY = [&](const Membro& m) {
    if (primaX) aggiungi(m, Direzione::Y, false, xIni, xIni + bY);
    if (dopoX) aggiungi(m, Direzione::Y, true, xFin - bY, xFin);
  };

  switch (p.ClasseForo) {
    case Metodo::A: {
      // The beams along X rest on the first whole joists; the stirrups stop short of them by the
      // joist width and the joist depth less 8 cm, where the bottom bar bends up.
      // Where no whole joist stands on a side they run into the support, as the model spans.
      const TraviMetodoA a = EstremiTraviA(p, stato);
      const AppoggiTravi appoggi = AppoggiTraviA(p, stato);
      Membro m;
      m.Sostegno1 = !appoggi.Prima;
      m.Sostegno2 = !appoggi.Dopo;
      m.Ferri1 = m.Cls1 = appoggi.Prima ? a.Inizio : -P;
      m.Ferri2 = m.Cls2 = appoggi.Dopo ? a.Fine : p.LatoX + P;
      m.Staffe1 = appoggi.Prima ? p.BaseTravetti + a.Inizio + p.AltezzaTravetti - 8 : 0;
      m.Staffe2 = appoggi.Dopo ? a.Fine - p.BaseTravetti - p.AltezzaTravetti + 8 : p.LatoX;
      lungoX(m);
      break;
    }
    case Metodo::B: {
      // The ring: each trimmer's bars span the zone to the outer faces of the crossing trimmers,
      // or run into the support where the zone reaches a slab side; its stirrups fill the clear
      // length between the crossing trimmers.
      const bool yPassa = !(s.CordY.Altezza < s.CordX.Altezza);
      Membro y;
      y.Sostegno1 = !primaY;
      y.Sostegno2 = !dopoY;
      y.Ferri1 = primaY ? yIni : -P;
      y.Ferri2 = dopoY ? yFin : p.LatoY + P;
      y.Cls1 = primaY && !yPassa ? yIni + bX : y.Ferri1;
      y.Cls2 = dopoY && !yPassa ? yFin - bX : y.Ferri2;
      y.Staffe1 = primaY ? yIni + bX : 0;
      y.Staffe2 = dopoY ? yFin - bX : p.LatoY;
      Membro x;
      x.Sostegno1 = !primaX;
      x.Sostegno2 = !dopoX;
      x.Ferri1 = primaX ? xIni : -P;
      x.Ferri2 = dopoX ? xFin : p.LatoX + P;
      x.Cls1 = primaX && yPassa ? xIni + bY : x.Ferri1;
      x.Cls2 = dopoX && yPassa ? xFin - bY : x.Ferri2;
      x.Staffe1 = primaX ? xIni + bY : 0;
      x.Staffe2 = dopoX ? xFin - bY : p.LatoX;
      lungoX(x);
      lungoY(y);
      break;
    }
    case Metodo::C: {
      // The beams along Y span the slab between its supports, embedded in both.
      Membro m;
      m.Sostegno1 = m.Sostegno2 = true;
      m.Ferri1 = m.Cls1 = -P;
      m.Ferri2 = m.Cls2 = p.LatoY + P;
      m.Staffe1 = 0;
      m.Staffe2 = p.LatoY;
      lungoY(m);
      break;
    }
  }
  return membri;
}

int ContaMembri(const std::vector<Membro>& membri, Direzione dir) {
  return static_cast<int>(std::count_if(membri.begin(), membri.end(),
                                        [dir](const Membro& m) { return m.Dir == dir; }));
}

const DatiCordolo& SezioneMembro(const Progetto& p, StatoOpera stato, const Membro& m) {
  const StatoSolaio& s = p.Stato[stato];
  return CordoloDi(s, m.Dir);
}

TrattiMembro TrattiDelMembro(const Progetto& p, StatoOpera stato, Direzione dir) {
  TrattiMembro t;
  for (const Membro& m : MembriForo(p, stato)) {
    if (m.Dir != dir) continue;
    t.Presente = true;
    t.Ferri1 = m.Ferri1;
    t.Ferri2 = m.Ferri2;
    t.Staffe1 = m.Staffe1;
    t.Staffe2 = m.Staffe2;
    break;
  }
  return t;
}

FilaStaffe StaffeMembro(const DatiCordolo& t, float x1, float x2) {
  FilaStaffe f;
  f.Passo = t.PassoStaffe;
  f.Larghezza = PezzoIntero(t.Base - 2 * t.Copriferro);
  f.Altezza = PezzoIntero(t.Altezza - 2 * t.Copriferro);
  f.Lunghezza = 2 * (f.Larghezza + f.Altezza + static_cast<float>(t.DiamStaffe));
  // A spacing that does not reach half a cm cannot be laid: the row is empty and the caller says so.
  f.PassoValido = std::isfinite(t.PassoStaffe) && t.PassoStaffe >= 0.5f;
  const double L = double{x2} - x1;
  if (!f.PassoValido || !std::isfinite(L) || L < 0) return f;
  // The count and the places use the same spacing: n spacings never exceed the length, so the
  // row, centred, stays between x1 and x2 whatever the spacing.
  const double n = std::min(std::floor(L / t.PassoStaffe + kTolleranzaPassi), kMaxStaffe);
  f.Numero = static_cast<int>(n) + 1;
  f.Primo = static_cast<float>(x1 + (L - n * t.PassoStaffe) / 2);
  return f;
}

PezziFerro FerroDritto(const DatiCordolo& t, float piega, float x1, float x2) {
  PezziFerro f;
  f.Numero = 3;
  f.Pezzo[0] = PezzoIntero((x2 - t.Copriferro) - (x1 + t.Copriferro));
  f.Pezzo[1] = f.Pezzo[2] = PezzoIntero(piega);
  f.Lunghezza = f.Pezzo[0] + f.Pezzo[1] + f.Pezzo[2];
  return f;
}

PezziFerro FerroPiegatoA(const Progetto& p, StatoOpera stato, float x1, float x2) {
  PezziFerro f;
  const FerroPiegato b = CoordTrAinf(p, stato, x1, x2);
  for (int i = 1; i <= b.n; ++i) {
    f.Pezzo[f.Numero] = PezzoIntero(Distanza(b.X[i - 1], b.Y[i - 1], b.X[i], b.Y[i]));
    f.Lunghezza += f.Pezzo[f.Numero];
    ++f.Numero;
  }
  return f;
}

TravettiSecondari PosizioniTravSec(const Progetto& p, StatoOpera stato) {
  if (!StatoNoto(stato)) return {};
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const StatoSolaio& s = p.Stato[stato];
  return PosaTravSec(p.LatoY, g.ZonaForoYIni, g.ZonaForoYFin, s.BaseTravSec, s.IntTravSec);
}

TravettiSecondari PosaTravSec(float latoY, float yIni, float yFin, float base, float interasse) {
  TravettiSecondari t;
  const float b = base, i = interasse;
  t.Base = b;
  // Without a positive spacing the strip holds its first joist only, not a stack of them.
  const int ultimo = std::isfinite(i) && i > 0 ? kMaxTravSec : 0;

  // A joist fits in a strip when its far face does not pass the zone (SpazioTra, as every
  // position is compared).
  if (SpazioTra(0, yIni)) {
    double cima = 0;
    for (int k = 0; k <= ultimo; ++k) {
      const float yl = static_cast<float>(k) * i;
      if (SpazioTra(yIni, double{yl} + b)) break;
      t.Sotto.push_back(yl);
      cima = double{yl} + b;
    }
    // A gap wider than a joist before the opening gets one more joist against it.
    if (!t.Sotto.empty() && SpazioTra(cima + b, yIni)) t.ExtraSotto = yIni - b;
  }
  if (SpazioTra(yFin, latoY)) {
    double fondo = latoY;
    for (int k = 0; k <= ultimo; ++k) {
      const float yu = latoY - static_cast<float>(k) * i;
      if (SpazioTra(double{yu} - b, yFin)) break;
      t.Sopra.push_back(yu);
      fondo = double{yu} - b;
    }
    if (!t.Sopra.empty() && SpazioTra(yFin, fondo - b)) t.ExtraSopra = yFin + b;
  }
  return t;
}

FerriSecondari FerriTravettiSecondari(const Progetto& p, StatoOpera stato) {
  FerriSecondari f;
  if (!StatoNoto(stato)) return f;
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const StatoSolaio& s = p.Stato[stato];
  const DatiCordolo& y = s.CordY;
  f.Da = (g.SolaioPrimaX ? g.ZonaForoXIni : -p.ProfInnesto) + y.Copriferro;
  f.A = (g.SolaioDopoX ? g.ZonaForoXFin : p.LatoX + p.ProfInnesto) - y.Copriferro;
  const ArmaturaTravetti& a = s.ArmTravSec;
  auto righe = [&](const std::array<int, 3>& n, const std::array<int, 3>& diam,
                   const std::array<float, 3>& lung, std::array<FerroSecondario, 3>& r) {
    for (int k = 0; k < 3; ++k) {
      FerroSecondario& b = r[k];
      b.Presente = n[k] > 0;
      b.Numero = n[k];
      b.Diametro = DiametroDaIndice(diam[k]);
      // A start or end piece runs its length from its end, never past the other end.
      const float l = std::clamp(lung[k], 0.0f, std::max(f.A - f.Da, 0.0f));
      b.Da = k == 2 ? f.A - l : f.Da;
      b.A = k == 1 ? f.Da + l : f.A;
      b.GancioDa = k != 2;
      b.GancioA = k != 1;
      b.Pezzi.Pezzo[b.Pezzi.Numero++] = PezzoIntero(b.A - b.Da);
      if (b.GancioDa) b.Pezzi.Pezzo[b.Pezzi.Numero++] = PezzoIntero(GancioTravSec);
      if (b.GancioA) b.Pezzi.Pezzo[b.Pezzi.Numero++] = PezzoIntero(GancioTravSec);
      for (int i = 0; i < b.Pezzi.Numero; ++i) b.Pezzi.Lunghezza += b.Pezzi.Pezzo[i];
    }
  };
  righe(a.NSup, a.DiamSup, a.LungSup, f.Sup);
  righe(a.NInf, a.DiamInf, a.LungInf, f.Inf);
  return f;
}

FerriTravetto FerriTravettiPrincipali(const Progetto& p) {
  FerriTravetto f;
  const float ya = -p.ProfInnesto + 3, yb = p.LatoY + p.ProfInnesto - 3;
  auto righe = [&](const std::array<int, 3>& n, const std::array<float, 3>& lung,
                   std::array<RunFerro, 3>& r) {
    r[0] = {n[0] > 0, ya, yb};
    r[1] = {n[1] > 0, ya, lung[1]};
    r[2] = {n[2] > 0, yb, p.LatoY - lung[2]};
  };
  righe(p.ArmTrav.NSup, p.ArmTrav.LungSup, f.Sup);
  righe(p.ArmTrav.NInf, p.ArmTrav.LungInf, f.Inf);
  return f;
}

LatiMembri LatiDeiMembri(const Progetto& p, StatoOpera stato) {
  LatiMembri l;
  for (const Membro& m : MembriForo(p, stato)) {
    if (m.Dir == Direzione::X)
      (m.Dopo ? l.XDopo : l.XPrima) = true;
    else
      (m.Dopo ? l.YDopo : l.YPrima) = true;
  }
  return l;
}
