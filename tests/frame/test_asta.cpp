// Tests of the element mechanics against the textbook beam matrix and fixed-end forces.
#include <gtest/gtest.h>

#include "analysis/frame/asta.h"
#include "telaio_prova.h"

using namespace prova;

TEST(Asta, RigidezzaOrizzontaleEVerticale) {
  const double L = 500;
  ModelloTelaio m = Trave({500});
  MatriceAsta k;
  RigidezzaAsta(m, 0, k);
  const double tol = 1e-12;
  EXPECT_NEAR(k[1], 4 * E * J / L, 4 * E * J / L * tol);
  EXPECT_NEAR(k[2], -6 * E * J / (L * L), 6 * E * J / (L * L) * tol);
  EXPECT_EQ(k[3], 0);
  EXPECT_NEAR(k[4], 2 * E * J / L, 2 * E * J / L * tol);
  EXPECT_NEAR(k[5], 6 * E * J / (L * L), 6 * E * J / (L * L) * tol);
  EXPECT_NEAR(k[7], 12 * E * J / (L * L * L), 12 * E * J / (L * L * L) * tol);
  EXPECT_EQ(k[8], 0);
  EXPECT_NEAR(k[12], E * A / L, E * A / L * tol);
  EXPECT_NEAR(k[15], -E * A / L, E * A / L * tol);

  ModelloTelaio v = Trave({500}, 90);
  RigidezzaAsta(v, 0, k);
  // Single-precision sine and cosine leave c ~ 1e-8: a relative tolerance well above that.
  EXPECT_NEAR(k[7], E * A / L, E * A / L * 1e-6);
  EXPECT_NEAR(k[12], 12 * E * J / (L * L * L), 12 * E * J / (L * L * L) * 1e-3);
}

TEST(Asta, MatriceSimmetricaImpacchettata) {
  MatriceAsta k;
  for (int i = 0; i <= 21; ++i) k[static_cast<size_t>(i)] = i;
  EXPECT_EQ(ValoreMatrice(3, 5, k), 14);
  EXPECT_EQ(ValoreMatrice(5, 3, k), 14);
  EXPECT_EQ(ValoreMatrice(6, 6, k), 21);
  EXPECT_EQ(ValoreMatrice(1, 6, k), 6);
  EXPECT_EQ(ValoreMatrice(2, 2, k), 7);
  EXPECT_EQ(ValoreMatrice(4, 5, k), 17);
}

TEST(Asta, RigidezzaRuotataUgualeAllaTrasformazione) {
  // K_global = T' K_local T with the local matrix of the horizontal element.
  const double ang = 30;
  ModelloTelaio h = Trave({400}), r = Trave({400}, ang);
  MatriceAsta kh, kr;
  RigidezzaAsta(h, 0, kh);
  RigidezzaAsta(r, 0, kr);
  const double s = r.Aste[0].Sen, c = r.Aste[0].Cos;
  // Per end: local (rot, y', x') from global (rot, Y, X): y' = c Y - s X, x' = s Y + c X.
  double T[7][7] = {};
  for (int e = 0; e < 2; ++e) {
    T[1 + 3 * e][1 + 3 * e] = 1;
    T[2 + 3 * e][2 + 3 * e] = c;
    T[2 + 3 * e][3 + 3 * e] = -s;
    T[3 + 3 * e][2 + 3 * e] = s;
    T[3 + 3 * e][3 + 3 * e] = c;
  }
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      double v = 0;
      for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) v += T[a][i] * ValoreMatrice(a, b, kh) * T[b][j];
      SCOPED_TRACE(testing::Message() << "term " << i << "," << j);
      EXPECT_NEAR(ValoreMatrice(i, j, kr), v, 1e-9 * (std::fabs(v) + E * A / 400));
    }
}

TEST(Asta, ForzeDIncastroEForzeLocali) {
  const double L = 500, q = 1.5;
  ModelloTelaio m = Trave({500});
  VettoreAsta f;
  ForzeEstremitaAsta(m, 0, f);  // no load, no displacement
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(f[k], 0);
  m.Aste[0].Q2 = static_cast<float>(q);
  ForzeLocaliAsta(m, 0, f);
  const double atteso[7] = {0, -q * L * L / 12, q * L / 2, 0, q * L * L / 12, q * L / 2, 0};
  for (int k = 1; k <= 6; ++k) EXPECT_NEAR(f[k], atteso[k], 1e-9 * q * L * L);
  EXPECT_DOUBLE_EQ(MomentoInizioAsta(m, 0), f[1]);
  EXPECT_DOUBLE_EQ(MomentoFineAsta(m, 0), f[4]);

  // Inclined at 30 degrees with an axial load towards NodoI: the ends share it along x'.
  ModelloTelaio r = Trave({400}, 30);
  r.Aste[0].Q1 = 2;
  r.Aste[0].Q2 = 1;
  ForzeLocaliAsta(r, 0, f);
  EXPECT_NEAR(f[2], 1 * 400 / 2.0, 1e-4);
  EXPECT_NEAR(f[3], 2 * 400 / 2.0, 1e-4);
  EXPECT_NEAR(f[6], 2 * 400 / 2.0, 1e-4);
  ForzeIncastro(r, 0, f);  // global: the vertical components balance the load's
  const double s = 0.5, c = std::sqrt(3.0) / 2;
  EXPECT_NEAR(2 * f[2], (1 * c + 2 * s) * 400, 1e-3);
  EXPECT_NEAR(2 * f[3], (-1 * s + 2 * c) * 400, 1e-3);
}
