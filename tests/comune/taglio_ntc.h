// The shear strength of a member without shear reinforcement, worked out independently of the
// program for the tests' hand figures.
#pragma once

#include <algorithm>
#include <cmath>

// NTC 2018 (4.1.23) without axial force, in N and mm:
// max(0.18 k (100 rho1 fck)^(1/3) / 1.5, 0.035 k^1.5 fck^0.5) bw d, k = 1 + sqrt(200/d) <= 2,
// rho1 <= 0.02.
inline double VRdNTC(double bwmm, double dmm, double Aslmm2, double fck) {
  const double rho1 = std::min(Aslmm2 / (bwmm * dmm), 0.02);
  const double k = std::min(1 + std::sqrt(200 / dmm), 2.0);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  return std::max(0.18 * k * std::cbrt(100 * rho1 * fck) / 1.5, vmin) * bwmm * dmm;
}
