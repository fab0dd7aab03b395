// Result queries of a solved frame model: forces along an element, envelopes, trimmer actions.
#include "analysis/frame/interrogazioni.h"

#include <cmath>

#include "analysis/frame/asta.h"
#include "model/geometria.h"
#include "model/stato.h"

namespace {

// Local end forces of combination cmb rounded to single precision, as they are compared and
// printed; zero when the combination is not available.
std::array<float, 7> Forze(const ModelloTelaio& m, int cmb, int asta) {
  std::array<float, 7> r{};
  if (!CombinazioneDisponibile(m, cmb)) return r;
  VettoreAsta f;
  ForzeLocaliCombinazione(m, m.Combinazioni[static_cast<size_t>(cmb)], asta, f);
  for (int k = 1; k <= 6; ++k) r[static_cast<size_t>(k)] = static_cast<float>(f[static_cast<size_t>(k)]);
  return r;
}

// Element loads of combination cmb (daN/cm); zero when it is not available.
float Q1(const ModelloTelaio& m, int cmb, int asta) {
  return CombinazioneDisponibile(m, cmb) ? m.Combinazioni[static_cast<size_t>(cmb)].Q1.at(static_cast<size_t>(asta))
                                         : 0.0f;
}
float Q2(const ModelloTelaio& m, int cmb, int asta) {
  return CombinazioneDisponibile(m, cmb) ? m.Combinazioni[static_cast<size_t>(cmb)].Q2.at(static_cast<size_t>(asta))
                                         : 0.0f;
}

float Momento(const std::array<float, 7>& F, float q2, float x) {
  const double xx = static_cast<double>(x) * x;
  return static_cast<float>(-(static_cast<double>(F[2]) * x + F[1] - xx * q2 / 2.0));
}

// Zero-shear abscissa strictly inside the element, or 0; without transverse load there is none.
float AscissaInterna(const std::array<float, 7>& F, float q2, float L) {
  if (q2 == 0) return 0;
  const float x0 = F[2] / q2;
  return x0 > 0 && x0 < L ? x0 : 0;
}

}  // namespace

bool CombinazioneDisponibile(const ModelloTelaio& m, int cmb) {
  if (cmb < 0 || cmb >= m.NumCombinazioni()) return false;
  const CombinazioneCarico& k = m.Combinazioni[static_cast<size_t>(cmb)];
  const size_t na = static_cast<size_t>(m.NumAste()), ng = static_cast<size_t>(m.NumGradi() + 1);
  // A combination formed for another model holds loads and displacements that do not fit.
  return k.Q1.size() == na && k.Q2.size() == na && k.SpostComb.size() == ng && k.ForzeComb.size() == ng;
}

bool CombinazioneConvergente(const ModelloTelaio& m, int cmb) {
  return cmb >= 0 && cmb < m.NumCombinazioni() &&
         m.Combinazioni[static_cast<size_t>(cmb)].Convergente;
}

Sollecitazioni SollecitazioniInX(const ModelloTelaio& m, int cmb, int asta, float x) {
  const std::array<float, 7> F = Forze(m, cmb, asta);
  const float q1 = Q1(m, cmb, asta), q2 = Q2(m, cmb, asta);
  Sollecitazioni s;
  s.M = Momento(F, q2, x);
  s.N = F[3] - q1 * x;
  s.V = F[2] - q2 * x;
  return s;
}

float AscissaTaglioNullo(const ModelloTelaio& m, int cmb, int asta) {
  const AstaTelaio& a = m.Aste.at(static_cast<size_t>(asta));
  return AscissaInterna(Forze(m, cmb, asta), Q2(m, cmb, asta), a.L);
}

ValoriGoverno InviluppoAsta(const ModelloTelaio& m, int cmb, int asta) {
  const std::array<float, 7> F = Forze(m, cmb, asta);
  const float L = m.Aste.at(static_cast<size_t>(asta)).L;
  const float q1 = Q1(m, cmb, asta), q2 = Q2(m, cmb, asta);
  ValoriGoverno g;
  const float x0 = AscissaInterna(F, q2, L);
  if (x0 > 0) {
    // The companion axial force is -N at the extreme's own abscissa, as at the ends
    // (-F3 = -N(0), F6 = -N(L)).
    const float m0 = Momento(F, q2, x0);
    const float n0 = -(F[3] - q1 * x0);
    if (m0 > 0) {
      g.MMax = m0;
      g.NMMax = n0;
      g.xMMax = x0;
    } else if (m0 < 0) {
      g.MMin = m0;
      g.NMMin = n0;
      g.xMMin = x0;
    }
  }
  // Ties between an interior and an end extreme go to the end.
  const float ms = -F[1], mf = F[4];
  if (ms > 0 && ms >= g.MMax) {
    g.MMax = ms;
    g.NMMax = -F[3];
    g.xMMax = 0;
  }
  if (mf > 0 && g.MMax <= mf) {
    g.MMax = mf;
    g.NMMax = F[6];
    g.xMMax = L;
  }
  if (ms < 0 && ms <= g.MMin) {
    g.MMin = ms;
    g.NMMin = -F[3];
    g.xMMin = 0;
  }
  if (mf < 0 && g.MMin >= mf) {
    g.MMin = mf;
    g.NMMin = F[6];
    g.xMMin = L;
  }
  // Equal end shears: the start wins.
  if (std::fabs(F[2]) > std::fabs(g.V)) {
    g.V = F[2];
    g.xV = 0;
  }
  if (std::fabs(F[5]) > std::fabs(g.V)) {
    g.V = -F[5];
    g.xV = L;
  }
  return g;
}

float MaxSollecitazione(const ModelloTelaio& m, int cmb) {
  if (m.NumAste() < 2) return 0;  // no second segment: no junction with a transverse trimmer
  const std::array<float, 7> F = Forze(m, cmb, 1);
  return std::fabs(F[1]) < std::fabs(F[4]) ? -F[4] : F[1];
}

float TaglioCordoloTrasversale(const ModelloTelaio& m, int cmb, const Progetto& p, StatoOpera stato) {
  if (!StatoNoto(stato)) return 0;
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const bool prima = g.SolaioPrimaY, dopo = g.SolaioDopoY;
  if (prima) {
    if (m.NumAste() < 2) return 0;  // the slab before has no stretch to meet
    float t = std::fabs(Forze(m, cmb, 0)[5]);
    if (dopo && m.NumAste() > 2) {
      const float t2 = std::fabs(Forze(m, cmb, 2)[2]);
      if (t2 > t) t = t2;
    }
    return t;
  }
  if (m.NumAste() < 2) return 0;
  return std::fabs(Forze(m, cmb, 1)[2]);
}

float RigidezzaSerie(std::span<const float> K, int n) {
  if (n < 1 || static_cast<size_t>(n) > K.size()) return 0;
  double s = 0;
  for (int i = 0; i < n; ++i) {
    const double k = K[static_cast<size_t>(i)];
    // A part without stiffness leaves the strip without stiffness.
    if (k == 0 || !std::isfinite(k)) return 0;
    s += 1.0 / k;
  }
  return s != 0 ? static_cast<float>(1.0 / s) : 0.0f;
}

DatiDiagrammi DatiDiagrammiModello(const ModelloTelaio& m, const Progetto& p) {
  DatiDiagrammi d;
  d.LunghezzaModello = m.LunghezzaModello;
  d.QuotaMediaModello = m.QuotaMediaModello;
  d.LMaxAsta = m.LMaxAsta;
  d.AngoloFalda = AngoloFaldaEffettivo(p);
  for (int cmb = 0; cmb < m.NumCombinazioni(); ++cmb) {
    std::vector<AstaDiagramma> aste;
    if (CombinazioneDisponibile(m, cmb)) {
      for (int e = 0; e < m.NumAste(); ++e) {
        const AstaTelaio& a = m.Aste[static_cast<size_t>(e)];
        AstaDiagramma ad;
        ad.NodoI = a.NodoI;
        ad.NodoJ = a.NodoJ;
        ad.XI = m.Nodi[static_cast<size_t>(a.NodoI)].X;
        ad.YI = m.Nodi[static_cast<size_t>(a.NodoI)].Y;
        ad.XJ = m.Nodi[static_cast<size_t>(a.NodoJ)].X;
        ad.YJ = m.Nodi[static_cast<size_t>(a.NodoJ)].Y;
        ad.L = a.L;
        ad.Q2 = Q2(m, cmb, e);
        ad.F = Forze(m, cmb, e);
        aste.push_back(ad);
      }
    }
    d.Combinazioni.push_back(std::move(aste));
  }
  return d;
}
