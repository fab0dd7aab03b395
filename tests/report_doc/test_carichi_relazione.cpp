// Load components of the report's frame models and the governing load of the secondary slab.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/componenti_carico.h"
#include "model/stato.h"

TEST(ComponentiCarico, CasiDiSolaioECopertura) {
  struct Caso {
    const char* nome;
    UsoSolaio tipologia;
    float angolo;       // degrees
    float q, qNeve;     // daN/m2
    float psi0Q, psi0Neve;
    float qPerp, qPar;  // daN/cm2 expected
    float c, s;         // cosine and sine the permanent loads take
  };
  const double c30 = std::cos(M_PI / 6), s30 = 0.5;
  const std::vector<Caso> casi = {
      // A floor ignores a stored pitch: Q / 10000 across, nothing along.
      {"solaio", UsoSolaio::Solaio, 25, 200, 120, 0.7f, 0.5f, 200.0f / 10000, 0, 1, 0},
      // So does a flat roof: snow leads as below, laid level.
      {"copertura piana con angolo memorizzato", UsoSolaio::CoperturaPiana, 25, 50, 120, 0, 0.5f, 120.0f / 10000, 0, 1, 0},
      // Flat roof: A = 120 x 0.5 + 50 = 110 < B = 0 x 50 + 120: snow leads.
      {"copertura piana, neve dominante", UsoSolaio::CoperturaPiana, 0, 50, 120, 0, 0.5f, 120.0f / 10000, 0, 1, 0},
      // Flat roof with Q leading: A = 40 x 0.5 + 200 = 220 > B = 0.7 x 200 + 40 = 180.
      {"copertura piana, variabile dominante", UsoSolaio::CoperturaPiana, 0, 200, 40, 0.7f, 0.5f, 220.0f / 10000, 0, 1, 0},
      // Pitched at 30 degrees, snow leading: QNeve c across per unit of slab, times c and s.
      {"falda 30 gradi", UsoSolaio::CoperturaFalda, 30, 50, 120, 0, 0.5f, static_cast<float>(120 * c30 * c30 / 10000),
       static_cast<float>(120 * s30 * c30 / 10000), static_cast<float>(c30), 0.5f},
      // A = B (50 x 1 + 100 = 150 = 1 x 100 + 50): the tie goes to the snow formulas.
      {"parita", UsoSolaio::CoperturaPiana, 0, 100, 50, 1, 1, (1 * 100 + 50) / 10000.0f, 0, 1, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p;
    NuovoProgetto(p);
    p.Tipologia = k.tipologia;
    p.AngoloFalda = k.angolo;
    p.G1 = 260;
    p.G2 = 300;
    p.Q = k.q;
    p.QNeve = k.qNeve;
    p.Psi0Q = k.psi0Q;
    p.Psi0Neve = k.psi0Neve;
    const ComponentiCarichi c = ComponentiCarico(p);
    // The user's pitch stays typed in the project, whatever the slab's type.
    EXPECT_EQ(p.AngoloFalda, k.angolo);
    const float tol = 1e-6f * 0.05f;  // float rounding of daN/cm2 values near 0.05
    EXPECT_NEAR(c.QPerp, k.qPerp, tol);
    EXPECT_NEAR(c.QPar, k.qPar, tol);
    EXPECT_NEAR(c.G1Perp, 260 * k.c / 10000, tol);
    EXPECT_NEAR(c.G1Par, 260 * k.s / 10000, tol);
    EXPECT_NEAR(c.G2Perp, 300 * k.c / 10000, tol);
    EXPECT_NEAR(c.G2Par, 300 * k.s / 10000, tol);
  }
}

TEST(CaricoCombinatoSecondario, SoloMetodoC) {
  struct Caso {
    const char* nome;
    int metodo;
    UsoSolaio tipologia;
    float qSec, qNeveSec, atteso;
  };
  // psi0Q = 0.7, psi0Neve = 0.5; the other methods have no secondary slab.
  const std::vector<Caso> casi = {
      {"metodo C, solaio", 2, UsoSolaio::Solaio, 200, 0, 200},
      {"metodo C, neve dominante", 2, UsoSolaio::CoperturaPiana, 50, 120, 0.7f * 50 + 120},    // B' = 155 > A' = 110
      {"metodo C, variabile dominante", 2, UsoSolaio::CoperturaPiana, 200, 40, 40 * 0.5f + 200},  // A' = 220 > B' = 180
      {"metodo B, nessun solaio secondario", 1, UsoSolaio::Solaio, 200, 0, 0},
      {"metodo A, nessun solaio secondario", 0, UsoSolaio::CoperturaPiana, 50, 120, 0},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p;
    NuovoProgetto(p);
    p.ClasseForo = static_cast<Metodo>(k.metodo);
    p.Tipologia = k.tipologia;
    p.QSec = k.qSec;
    p.QNeveSec = k.qNeveSec;
    p.Psi0Q = 0.7f;
    p.Psi0Neve = 0.5f;
    EXPECT_FLOAT_EQ(CaricoCombinatoSecondario(p), k.atteso);
    EXPECT_FLOAT_EQ(ComponentiCarico(p).QCombSec, k.atteso);
  }
}
