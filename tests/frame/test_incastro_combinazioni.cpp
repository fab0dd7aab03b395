// Partial fixity of the member ends and the two SLU combinations, against closed-form beams.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/incastro_parziale.h"
#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/soluzione.h"
#include "model/stato.h"
#include "telaio_prova.h"

using namespace prova;

namespace {

// Units cm, daN; q is the downward load, so sagging moments are positive.
constexpr double L = 500, q = 1.5;
constexpr double Rel = 1e-5;

// One element under q in each of the three cases (scaled 1, 2, 3 so that the cases differ).
ModelloTelaio Trave3Casi() {
  ModelloTelaio m = Trave({static_cast<float>(L)});
  DimensionaCasi(m, 3);
  CarichiAsta(m, 0, static_cast<float>(q), 0, static_cast<float>(2 * q), 0,
              static_cast<float>(3 * q), 0);
  return m;
}

}  // namespace

TEST(IncastroParziale, EndMomentsOfEachRestraintPair) {
  // Clamped-end moments of a prismatic span: qL^2/12 with both ends clamped, qL^2/8 at the
  // clamp of a propped cantilever. A partially fixed end takes k times its clamped moment; a
  // moment m applied at the pinned end of a propped cantilever carries -m/2 to the clamp.
  // Midspan: qL^2/8 + (Ma + Mb)/2.
  const double M12 = q * L * L / 12, M8 = q * L * L / 8;
  struct Caso {
    int ini, fin;
    double ma, mb;  // end moments (sagging positive) of load case 0
  };
  const std::vector<Caso> casi = {
      {0, 0, 0, 0},
      {4, 4, -M12, -M12},
      {0, 4, 0, -M8},
      {4, 0, -M8, 0},
      {2, 0, -0.5 * M8, 0},           // qL^2/16
      {0, 3, 0, -0.75 * M8},
      {1, 1, -0.25 * M12, -0.25 * M12},
      {3, 3, -0.75 * M12, -0.75 * M12},
      {4, 3, -M8 + 0.75 * M12 / 2, -0.75 * M12},
  };
  Progetto p;
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "codici " << c.ini << ", " << c.fin);
    ModelloTelaio m = Trave3Casi();
    const RisultatoSoluzione aus = IncastroParziale(m, p, StatoOpera::Ante, c.ini, c.fin, TipoModello::Travetto);
    EXPECT_TRUE(aus.Convergente());
    VincoliEstremi(m, c.ini, c.fin);
    for (int caso = 0; caso < 3; ++caso) {
      SCOPED_TRACE(caso);
      ASSERT_TRUE(RisolviCondizione(m, p, StatoOpera::Ante, caso, TipoModello::Travetto).Convergente());
      const int k = CombinazioneDaSoluzione(m, "caso");
      const double f = caso + 1;  // the case's load is (caso + 1) q
      const double tol = f * M8 * Rel;
      EXPECT_NEAR(SollecitazioniInX(m, k, 0, 0).M, f * c.ma, tol);
      EXPECT_NEAR(SollecitazioniInX(m, k, 0, static_cast<float>(L)).M, f * c.mb, tol);
      EXPECT_NEAR(SollecitazioniInX(m, k, 0, static_cast<float>(L / 2)).M,
                  f * (M8 + (c.ma + c.mb) / 2), tol);
    }
  }
}

TEST(IncastroParziale, MomentsAreStoredPerCaseAndReplacedOnEachCall) {
  Progetto p;
  ModelloTelaio m = Trave3Casi();
  // Without partial fixity no auxiliary solution: every end moment is cleared.
  m.CasiCarico[1].Nodali1[0] = 123;
  IncastroParziale(m, p, StatoOpera::Ante, 4, 0, TipoModello::Travetto);
  for (const CasoCarico& c : m.CasiCarico) {
    EXPECT_EQ(c.Nodali1[0], 0);
    EXPECT_EQ(c.Nodali1[1], 0);
  }
  // (2, 0): the start gets -0.5 times its propped-cantilever end force F1 = qL^2/8.
  IncastroParziale(m, p, StatoOpera::Ante, 2, 0, TipoModello::Travetto);
  const std::vector<float> primo = {m.CasiCarico[0].Nodali1[0], m.CasiCarico[2].Nodali1[0]};
  EXPECT_NEAR(primo[0], -0.5 * q * L * L / 8, q * L * L * Rel);
  EXPECT_NEAR(primo[1], -0.5 * 3 * q * L * L / 8, q * L * L * Rel);
  EXPECT_EQ(m.CasiCarico[0].Nodali1[1], 0);
  // The same codes again give the same moments.
  IncastroParziale(m, p, StatoOpera::Ante, 2, 0, TipoModello::Travetto);
  EXPECT_EQ(m.CasiCarico[0].Nodali1[0], primo[0]);
  EXPECT_EQ(m.CasiCarico[2].Nodali1[0], primo[1]);
}

TEST(IncastroParziale, UnsolvableAuxiliarySolutionIsReported) {
  ModelloTelaio m;
  const int mat = TrovaMateriale(m, static_cast<float>(E), 0, 2500, "C");
  const int sez = TrovaSezione(m, 1, {0, 0, 0, 0, 0, 0});  // no stiffness at all
  AggiungiAsta(m, 0, 0, 500, 0, mat, sez);
  DimensionaCasi(m, 3);
  CarichiAsta(m, 0, 1, 1, 1, 1, 1, 1);  // the axial load meets no axial stiffness
  Progetto p;
  const RisultatoSoluzione r = IncastroParziale(m, p, StatoOpera::Ante, 2, 2, TipoModello::Travetto);
  EXPECT_FALSE(r.Convergente());
  EXPECT_FALSE(r.Messaggio.empty());
}

TEST(CreaCombinazioniSLU, FactoredSumsOfTheCasesPerVariant) {
  ModelloTelaio m = Trave3Casi();
  // Results of each case and variant, distinct per case, DOF and variant.
  for (int j = 0; j < 3; ++j) {
    CasoCarico& c = m.CasiCarico[static_cast<size_t>(j)];
    for (size_t i = 0; i < c.SpostMin.size(); ++i) {
      c.SpostMin[i] = (j + 1) * 1.0 + i;
      c.SpostMax[i] = (j + 1) * 10.0 + i;
      c.ForzeMin[i] = (j + 1) * 100.0 - i;
      c.ForzeMax[i] = (j + 1) * 1000.0 - i;
    }
  }
  Progetto p;
  struct Caso {
    const char* nome;
    float g1, g2, gq;
  };
  const std::vector<Caso> casi = {{"default factors", 1.3f, 1.5f, 1.5f},
                                  {"unit factors: plain sum", 1, 1, 1},
                                  {"no variable load", 1.3f, 1.5f, 0}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    p.GammaG1 = k.g1;
    p.GammaG2 = k.g2;
    p.GammaQ = k.gq;
    CreaCombinazioniSLU(m, p);
    ASSERT_EQ(m.NumCombinazioni(), 2);
    const double g[3] = {k.g1, k.g2, k.gq};
    for (int cmb = 0; cmb < 2; ++cmb) {
      const CombinazioneCarico& c = m.Combinazioni[static_cast<size_t>(cmb)];
      EXPECT_EQ(c.Nome, "SLU");
      EXPECT_EQ(c.Gamma, (std::vector<float>{k.g1, k.g2, k.gq}));
      // Case j carries (j + 1) q downward: Q2 = -(j + 1) q.
      EXPECT_NEAR(c.Q2[0], -(g[0] * q + g[1] * 2 * q + g[2] * 3 * q), 1e-5);
      EXPECT_EQ(c.Q1[0], 0);
      for (size_t i = 0; i < c.SpostComb.size(); ++i) {
        double u = 0, f = 0;
        for (int j = 0; j < 3; ++j) {
          u += g[j] * (cmb == 0 ? (j + 1) * 1.0 + i : (j + 1) * 10.0 + i);
          f += g[j] * (cmb == 0 ? (j + 1) * 100.0 - i : (j + 1) * 1000.0 - i);
        }
        EXPECT_NEAR(c.SpostComb[i], u, 1e-9 * std::fabs(u) + 1e-12);
        EXPECT_NEAR(c.ForzeComb[i], f, 1e-9 * std::fabs(f) + 1e-12);
      }
      EXPECT_TRUE(c.Convergente);
    }
  }
  // A case that did not converge in variant 1 marks combination 1 only.
  m.CasiCarico[2].ConvergenteMax = false;
  CreaCombinazioniSLU(m, p);
  EXPECT_TRUE(CombinazioneConvergente(m, 0));
  EXPECT_FALSE(CombinazioneConvergente(m, 1));
}
