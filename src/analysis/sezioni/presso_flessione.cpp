// N-M engine: ultimate strain planes of a polygonal RC section, integrated exactly, N found by bisection.
#include "analysis/sezioni/presso_flessione.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sezioni {

namespace {

// N/mm2 times cm2 gives hundreds of N: this turns it into kN.
constexpr double kNPerNmm2Cm2 = 0.1;

// Section coordinates turned so that eta grows towards the compressed side.
struct Riferimento {
  double ux = 0, uy = 1;  // unit vector towards compression
  double Eta(double x, double y) const { return ux * x + uy * y; }
  double Xi(double x, double y) const { return -uy * x + ux * y; }
};

// A strain plane: eps(eta) = epsTop - curvatura * (etaTop - eta), compression positive.
struct PianoDeformazione {
  double epsTop = 0;
  double curvatura = 0;  // 1/cm
};

struct Risultanti {
  double N = 0;     // kN
  double Meta = 0;  // kN cm, sum of force times eta
  double Mxi = 0;   // kN cm, sum of force times xi
};

// Width of the polygon and first moment of the chord about xi = 0 at one height eta.
struct Corda {
  double larghezza = 0;   // cm
  double momentoXi = 0;   // cm2
};

class Integratore {
 public:
  Integratore(const SezionePoligonale& s, const LeggiMateriali& m, const Riferimento& r)
      : leggi_(m) {
    for (const Punto& p : s.vertici) {
      eta_.push_back(r.Eta(p.x, p.y));
      xi_.push_back(r.Xi(p.x, p.y));
    }
    for (const Barra& b : s.barre) {
      if (b.area > 0) barre_.push_back({r.Eta(b.x, b.y), r.Xi(b.x, b.y), b.area});
    }
    etaTop_ = *std::max_element(eta_.begin(), eta_.end());
    etaBot_ = *std::min_element(eta_.begin(), eta_.end());
    // Steel pivot at the bar farthest from the compressed edge; a section without bars pivots
    // at its far edge, where nothing can be in tension anyway.
    double etaBarra = etaBot_;
    if (!barre_.empty()) {
      etaBarra = barre_.front().x;
      for (const Barra& b : barre_) etaBarra = std::min(etaBarra, b.x);
    }
    dPivot_ = etaTop_ - etaBarra;
    if (dPivot_ <= 0) dPivot_ = Altezza();
  }

  double Altezza() const { return etaTop_ - etaBot_; }

  // Ultimate strain plane for t in [0, 4]: 0 uniform tension at eps_ud, 1 to 2 steel pivot with the
  // top strain rising to eps_cu, 2 to 3 concrete pivot with the neutral axis sinking to the far edge,
  // 3 to 4 rotation about the point at (1 - eps_c2/eps_cu) h down to uniform eps_c2.
  PianoDeformazione Piano(double t) const {
    const double ecu = leggi_.epsCu, ec2 = leggi_.epsC2, eud = leggi_.epsUd, h = Altezza();
    PianoDeformazione p;
    if (t <= 1) {
      p.epsTop = -eud * (1 - t);
      p.curvatura = (p.epsTop + eud) / dPivot_;
    } else if (t <= 2) {
      p.epsTop = (t - 1) * ecu;
      p.curvatura = (p.epsTop + eud) / dPivot_;
    } else if (t <= 3) {
      const double x23 = ecu * dPivot_ / (ecu + eud);
      const double x = x23 + (t - 2) * (h - x23);
      p.epsTop = ecu;
      p.curvatura = ecu / x;
    } else {
      const double epsBot = (t - 3) * ec2;
      const double zC = (1 - ec2 / ecu) * h;
      p.epsTop = ec2 + (ec2 - epsBot) * zC / (h - zC);
      p.curvatura = (p.epsTop - epsBot) / h;
    }
    return p;
  }

  Risultanti Integra(const PianoDeformazione& p) const {
    Risultanti r = IntegraCalcestruzzo(p);
    for (const Barra& b : barre_) {
      const double eps = Deformazione(p, b.x);
      // The bar displaces concrete that the outline integral has counted.
      const double f = (TensioneAcciaio(leggi_, eps) - TensioneCalcestruzzo(leggi_, eps)) *
                       b.area * kNPerNmm2Cm2;
      r.N += f;
      r.Meta += f * b.x;
      r.Mxi += f * b.y;
    }
    return r;
  }

 private:
  // Bars held in turned coordinates: x is eta, y is xi.
  double Deformazione(const PianoDeformazione& p, double eta) const {
    return p.epsTop - p.curvatura * (etaTop_ - eta);
  }

  Corda CordaA(double eta) const {
    std::vector<double> tagli;
    const size_t n = eta_.size();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const double ea = eta_[i], eb = eta_[j];
      if ((ea <= eta && eta < eb) || (eb <= eta && eta < ea)) {
        tagli.push_back(xi_[i] + (eta - ea) * (xi_[j] - xi_[i]) / (eb - ea));
      }
    }
    std::sort(tagli.begin(), tagli.end());
    Corda c;
    for (size_t k = 0; k + 1 < tagli.size(); k += 2) {
      c.larghezza += tagli[k + 1] - tagli[k];
      c.momentoXi += 0.5 * (tagli[k + 1] * tagli[k + 1] - tagli[k] * tagli[k]);
    }
    return c;
  }

  // Between consecutive vertex heights and strain break points the stress is at most quadratic and
  // the chord linear (its first moment quadratic): three Gauss points integrate each piece exactly.
  Risultanti IntegraCalcestruzzo(const PianoDeformazione& p) const {
    std::vector<double> quote(eta_.begin(), eta_.end());
    if (p.curvatura > 0) {
      for (double eps : {0.0, leggi_.epsC2}) {
        const double q = etaTop_ - (p.epsTop - eps) / p.curvatura;
        if (q > etaBot_ && q < etaTop_) quote.push_back(q);
      }
    }
    std::sort(quote.begin(), quote.end());
    static const double gx[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)};
    static const double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    Risultanti r;
    for (size_t k = 0; k + 1 < quote.size(); ++k) {
      const double a = quote[k], b = quote[k + 1];
      if (b - a <= 0) continue;
      const double meta = 0.5 * (a + b), semi = 0.5 * (b - a);
      for (int g = 0; g < 3; ++g) {
        const double eta = meta + semi * gx[g];
        const double sigma = TensioneCalcestruzzo(leggi_, Deformazione(p, eta));
        if (sigma == 0) continue;
        const Corda c = CordaA(eta);
        const double w = gw[g] * semi * sigma * kNPerNmm2Cm2;
        r.N += w * c.larghezza;
        r.Meta += w * c.larghezza * eta;
        r.Mxi += w * c.momentoXi;
      }
    }
    return r;
  }

  const LeggiMateriali& leggi_;
  std::vector<double> eta_, xi_;
  std::vector<Barra> barre_;  // x = eta, y = xi
  double etaTop_ = 0, etaBot_ = 0, dPivot_ = 0;
};

double AreaPoligono(const std::vector<Punto>& v) {
  double a = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    const Punto& p = v[i];
    const Punto& q = v[(i + 1) % v.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return 0.5 * std::abs(a);
}

bool DatiValidi(const SezionePoligonale& s, const LeggiMateriali& m) {
  auto finito = [](double v) { return std::isfinite(v); };
  if (s.vertici.size() < 3 || !(AreaPoligono(s.vertici) > 0)) return false;
  for (const Punto& p : s.vertici)
    if (!finito(p.x) || !finito(p.y)) return false;
  for (const Barra& b : s.barre)
    if (!finito(b.x) || !finito(b.y) || !finito(b.area) || b.area < 0) return false;
  return m.fcd > 0 && m.fyd >= 0 && m.Es > 0 && m.epsC2 > 0 && m.epsCu > m.epsC2 && m.epsUd > 0 &&
         finito(m.fcd) && finito(m.fyd);
}

}  // namespace

double TensioneCalcestruzzo(const LeggiMateriali& m, double eps) {
  if (eps <= 0) return 0;
  if (eps >= m.epsC2) return m.fcd;
  const double r = 1 - eps / m.epsC2;
  return m.fcd * (1 - r * r);
}

double TensioneAcciaio(const LeggiMateriali& m, double eps) {
  return std::clamp(m.Es * eps, -m.fyd, m.fyd);
}

RisultatoNM MomentoResistente(const SezionePoligonale& s, const LeggiMateriali& m, double NEd,
                              double mx, double my) {
  RisultatoNM out;
  if (!DatiValidi(s, m) || !std::isfinite(NEd) || !std::isfinite(mx) || !std::isfinite(my)) {
    out.esito = EsitoNM::DatiNonValidi;
    out.messaggio = "Dati della sezione non validi.";
    return out;
  }
  Riferimento rif;
  const double norma = std::hypot(mx, my);
  if (norma > 0) {
    rif.ux = my / norma;
    rif.uy = mx / norma;
  }
  const Integratore integ(s, m, rif);
  out.NRdMin = integ.Integra(integ.Piano(0)).N;
  out.NRdMax = integ.Integra(integ.Piano(4)).N;
  const double tolleranza = 1e-9 * std::max(std::abs(out.NRdMin), std::abs(out.NRdMax));
  if (NEd < out.NRdMin - tolleranza || NEd > out.NRdMax + tolleranza) {
    out.esito = EsitoNM::FuoriDominio;
    out.messaggio = "Sforzo normale esterno al dominio resistente della sezione.";
    return out;
  }
  double lo = 0, hi = 4;
  for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
    const double t = 0.5 * (lo + hi);
    if (integ.Integra(integ.Piano(t)).N < NEd) lo = t; else hi = t;
  }
  const PianoDeformazione piano = integ.Piano(0.5 * (lo + hi));
  const Risultanti r = integ.Integra(piano);
  // Back from the turned axes: y = uy eta + ux xi, x = ux eta - uy xi; kN cm to kN m.
  out.MRx = (rif.uy * r.Meta + rif.ux * r.Mxi) / 100.0;
  out.MRy = (rif.ux * r.Meta - rif.uy * r.Mxi) / 100.0;
  out.profAsseNeutro = piano.curvatura > 0 ? piano.epsTop / piano.curvatura
                                            : std::numeric_limits<double>::infinity();
  out.esito = EsitoNM::Ok;
  return out;
}

}  // namespace sezioni
