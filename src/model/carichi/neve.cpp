// Snow load on roofs to NTC 2018 3.4: ground load, shape and return-period coefficients.
#include "model/carichi/neve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace carichi {

namespace {

// The flat value up to 200 m and the formula's factor and reference altitude above it.
struct ParametriZona {
  double qBase;    // kN/m2
  double fattore;  // kN/m2
  double quotaRif; // m
};

ParametriZona Parametri(ZonaNeve z) {
  switch (z) {
    case ZonaNeveIAlpina: return {1.50, 1.39, 728};
    case ZonaNeveIMediterranea: return {1.50, 1.35, 602};
    case ZonaNeveII: return {1.00, 0.85, 481};
    case ZonaNeveIII:
    case ZonaNeveIgnota: break;
  }
  // Zone III, and the rule for a locality whose zone is not known.
  return {0.60, 0.51, 481};
}

// Reduced variate of the Gumbel law at annual exceedance probability p: 0.57722 + ln(-ln(1 - p)).
double Variata(double p) { return 0.57722 + std::log(-std::log(1.0 - p)); }

}  // namespace

int32_t ProvinciaDaComune(int32_t codComune) { return codComune / 1000; }

std::string NomeZona(ZonaNeve z) {
  switch (z) {
    case ZonaNeveIAlpina: return "I - Alpina";
    case ZonaNeveIMediterranea: return "I - Mediterranea";
    case ZonaNeveII: return "II";
    case ZonaNeveIII:
    case ZonaNeveIgnota: break;
  }
  return "III";
}

std::string FormulaZona(ZonaNeve z) {
  switch (z) {
    case ZonaNeveIAlpina: return "1.39 [1 + (as/728)^2]";
    case ZonaNeveIMediterranea: return "1.35 [1 + (as/602)^2]";
    case ZonaNeveII: return "0.85 [1 + (as/481)^2]";
    case ZonaNeveIII:
    case ZonaNeveIgnota: break;
  }
  return "0.51 [1 + (as/481)^2]";
}

double Qsk(ZonaNeve z, double as) {
  const ParametriZona pz = Parametri(z);
  if (as <= 200) return pz.qBase;
  const double r = as / pz.quotaRif;
  return std::max(pz.qBase, pz.fattore * (1.0 + r * r));
}

double Mu1(double alfa) {
  if (alfa <= 30) return 0.8;
  if (alfa < 60) return 0.8 * (60.0 - alfa) / 30.0;
  return 0.0;
}

double CoeffRitorno(int32_t tr, double v) {
  if (tr == 50) return 1.0;
  const double k = std::sqrt(6.0) / std::numbers::pi;
  const double num = 1.0 - v * k * Variata(1.0 / tr);
  const double den = 1.0 - v * k * Variata(1.0 / 50.0);
  return num / den;
}

}  // namespace carichi
