// Small frame models and independent reference computations shared by the frame tests.
#pragma once

#include <cmath>
#include <vector>

#include "analysis/frame/asta.h"
#include "analysis/frame/modello_telaio.h"

namespace prova {

// Units: cm, daN. A 12 x 24 cm rectangle (A = 288 cm2, J = 13824 cm4) of E = 314470 daN/cm2.
inline constexpr double E = 314470, J = 13824, A = 288;
inline constexpr double Pi = 3.14159265358979323846;

// A straight chain of elements from the origin at angleDeg, one element per length.
inline ModelloTelaio Trave(const std::vector<float>& lunghezze, double angoloGradi = 0) {
  ModelloTelaio m;
  const int mat = TrovaMateriale(m, static_cast<float>(E), 0, 2500, "C");
  const int sez = TrovaSezione(m, 1, {12, 24, 0, 0, 0, 0});
  const double c = std::cos(angoloGradi * Pi / 180), s = std::sin(angoloGradi * Pi / 180);
  double x = 0;
  for (float l : lunghezze) {
    AggiungiAsta(m, static_cast<float>(x * c), static_cast<float>(x * s), static_cast<float>((x + l) * c),
                 static_cast<float>((x + l) * s), mat, sez);
    x += l;
  }
  DimensionaCasi(m, 1);
  return m;
}

// Forces that the supports exert on the structure, per DOF (zero at free DOFs): the sum of the
// element end forces at restrained DOFs, less any nodal action held there.
inline std::vector<double> Reazioni(const ModelloTelaio& m) {
  std::vector<double> r(static_cast<size_t>(m.NumGradi() + 1), 0.0);
  for (int e = 0; e < m.NumAste(); ++e) {
    VettoreAsta f;
    ForzeEstremitaAsta(m, e, f);
    for (int k = 1; k <= 6; ++k)
      if (GradoVincolato(m, e, k)) r[static_cast<size_t>(GradoGlobale(m, e, k))] += f[k];
  }
  return r;
}

// Displacements by assembling the global stiffness and eliminating directly (long double),
// independent of the iterative solver: K_ff u_f = -(b + F0 + K_fr u_r).
inline std::vector<double> SoluzioneDiretta(const ModelloTelaio& m, const std::vector<double>& b) {
  const int n = m.NumGradi();
  std::vector<int> lib;
  std::vector<int> pos(static_cast<size_t>(n + 1), -1);
  for (int d = 1; d <= n; ++d)
    if (m.Nodi[static_cast<size_t>((d - 1) / 3)].Vinc[static_cast<size_t>((d - 1) % 3)] == 0) {
      pos[static_cast<size_t>(d)] = static_cast<int>(lib.size());
      lib.push_back(d);
    }
  const size_t nf = lib.size();
  std::vector<std::vector<long double>> K(nf, std::vector<long double>(nf + 1, 0.0L));
  for (size_t i = 0; i < nf; ++i) K[i][nf] = -b[static_cast<size_t>(lib[i])];
  for (int e = 0; e < m.NumAste(); ++e) {
    MatriceAsta k;
    VettoreAsta f0;
    RigidezzaAsta(m, e, k);
    ForzeIncastro(m, e, f0);
    for (int i = 1; i <= 6; ++i) {
      const int pi = pos[static_cast<size_t>(GradoGlobale(m, e, i))];
      if (pi < 0) continue;
      K[static_cast<size_t>(pi)][nf] -= f0[i];
      for (int j = 1; j <= 6; ++j) {
        const int dj = GradoGlobale(m, e, j), pj = pos[static_cast<size_t>(dj)];
        if (pj >= 0)
          K[static_cast<size_t>(pi)][static_cast<size_t>(pj)] += ValoreMatrice(i, j, k);
        else
          K[static_cast<size_t>(pi)][nf] -= ValoreMatrice(i, j, k) * m.Spostamenti[static_cast<size_t>(dj)];
      }
    }
  }
  for (size_t c = 0; c < nf; ++c) {
    size_t piv = c;
    for (size_t r = c + 1; r < nf; ++r)
      if (std::fabs(K[r][c]) > std::fabs(K[piv][c])) piv = r;
    std::swap(K[c], K[piv]);
    for (size_t r = 0; r < nf; ++r) {
      if (r == c) continue;
      const long double f = K[r][c] / K[c][c];
      for (size_t k = c; k <= nf; ++k) K[r][k] -= f * K[c][k];
    }
  }
  std::vector<double> u = m.Spostamenti;
  for (size_t i = 0; i < nf; ++i) u[static_cast<size_t>(lib[i])] = static_cast<double>(K[i][nf] / K[i][i]);
  return u;
}

}  // namespace prova
