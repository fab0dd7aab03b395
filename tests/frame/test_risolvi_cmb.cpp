// The solution of a state's model: merging governing values and solving both variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/risolvi_cmb.h"
#include "analysis/frame/risultati_modello.h"
#include "analysis/frame/soluzione.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "progetto_prova.h"
#include "telaio_prova.h"

using namespace prova;

namespace {

ValoriGoverno Valori(float mMax, float nMMax, float mMin, float nMMin, float v) {
  ValoriGoverno g;
  g.MMax = mMax;
  g.NMMax = nMMax;
  g.xMMax = 10;
  g.MMin = mMin;
  g.NMMin = nMMin;
  g.xMMin = 20;
  g.V = v;
  g.xV = 30;
  return g;
}

ModelloTelaio Modello(Progetto& p, StatoOpera stato, TipoModello modello) {
  ModelloTelaio m;
  PreparaModello(m, p, stato);
  const RisultatoModello r = CostruisciModello(m, p, ComponentiCarico(p), stato, modello);
  EXPECT_TRUE(r.Valido) << r.Messaggio;
  return m;
}

// Governing values of one element over both combinations, as the checks take them.
ValoriGoverno Governo(const ModelloTelaio& m, int asta) {
  EXPECT_TRUE(CombinazioneDisponibile(m, 0));
  EXPECT_TRUE(CombinazioneDisponibile(m, 1));
  ValoriGoverno corrente = InviluppoAsta(m, 0, asta);
  MaxVerif(InviluppoAsta(m, 1, asta), corrente);
  return corrente;
}

}  // namespace

TEST(MaxVerif, MergesExtremesWithTiesDecidedByTheAxialForce) {
  struct Caso {
    const char* nome;
    ValoriGoverno candidato, corrente;
    float mMax, nMMax, mMin, nMMin, v;  // running values expected afterwards
  };
  const std::vector<Caso> casi = {
      {"equal MMax, candidate N larger", Valori(100, 5, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 5, -50, 0, 0},
      {"equal MMax, candidate N smaller", Valori(100, 2, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 3, -50, 0, 0},
      {"MMax within 1e-5 is a tie", Valori(100.000005f, 2, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 3, -50, 0, 0},
      {"larger MMax", Valori(100.5f, 1, -50, 0, 0), Valori(100, 3, -50, 0, 0), 100.5f, 1, -50,
       0, 0},
      {"more negative MMin", Valori(0, 0, -80, 7, 0), Valori(0, 0, -50, 9, 0), 0, 0, -80, 7, 0},
      {"equal MMin, candidate N larger", Valori(0, 0, -50, 9, 0), Valori(0, 0, -50, 4, 0), 0, 0,
       -50, 9, 0},
      {"smaller shear magnitude keeps the running one", Valori(0, 0, 0, 0, 500),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -800},
      {"larger shear magnitude replaces it, sign kept", Valori(0, 0, 0, 0, -900),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -900},
      {"equal shear magnitude keeps the running one", Valori(0, 0, 0, 0, 800),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -800},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ValoriGoverno r = c.corrente;
    MaxVerif(c.candidato, r);
    EXPECT_FLOAT_EQ(r.MMax, c.mMax);
    EXPECT_FLOAT_EQ(r.NMMax, c.nMMax);
    EXPECT_FLOAT_EQ(r.MMin, c.mMin);
    EXPECT_FLOAT_EQ(r.NMMin, c.nMMin);
    EXPECT_FLOAT_EQ(r.V, c.v);
  }
}

TEST(MaxVerif, AbscissaeTravelWithTheirValues) {
  ValoriGoverno c = Valori(200, 1, -90, 1, 700), r = Valori(100, 1, -50, 1, 300);
  c.xMMax = 111;
  c.xMMin = 222;
  c.xV = 333;
  MaxVerif(c, r);
  EXPECT_FLOAT_EQ(r.xMMax, 111);
  EXPECT_FLOAT_EQ(r.xMMin, 222);
  EXPECT_FLOAT_EQ(r.xV, 333);
  ValoriGoverno r2 = Valori(300, 1, -95, 1, 800);
  MaxVerif(c, r2);  // nothing of the candidate governs
  EXPECT_FLOAT_EQ(r2.xMMax, 10);
  EXPECT_FLOAT_EQ(r2.xMMin, 20);
  EXPECT_FLOAT_EQ(r2.xV, 30);
}

TEST(RisolviCMB, DefaultAnteOperamJoistGovernedByBothVariants) {
  Progetto p = ProgettoDiProva();
  ModelloTelaio m = Modello(p, StatoOpera::Ante, TipoModello::Travetto);
  const RisultatoCMB r = RisolviCMB(m, p, StatoOpera::Ante, TipoModello::Travetto);
  ASSERT_TRUE(r.Convergente) << r.Messaggio;
  // Default joist restraints: "Minimo" 0.25 at both ends, "Massimo" 0.75 at both ends.
  EXPECT_EQ(r.VincIniMin, 1);
  EXPECT_EQ(r.VincFinMin, 1);
  EXPECT_EQ(r.VincIniMax, 3);
  EXPECT_EQ(r.VincFinMax, 3);

  // One span L = 430 cm under qd = (1.3 g1 + 1.5 g2 + 1.5 q) i, i = 62 cm. A partial fixity k
  // at both ends gives end moments -k qd L^2/12 and midspan qd L^2/8 - k qd L^2/12: the sagging
  // moment governs with k = 0.25, the hogging one with k = 0.75; the end shear is qd L/2.
  const double L = 430, i = 62;
  const double qd = (1.3 * G1 + 1.5 * G2 + 1.5 * Q) / 10000 * i;
  const ValoriGoverno g = Governo(m, 0);
  const double tol = 1e-5 * qd * L * L / 8;
  EXPECT_NEAR(g.MMax, qd * L * L / 8 - 0.25 * qd * L * L / 12, tol);
  EXPECT_NEAR(g.xMMax, L / 2, 1e-3);
  EXPECT_NEAR(g.MMin, -0.75 * qd * L * L / 12, tol);
  EXPECT_NEAR(std::fabs(g.V), qd * L / 2, 1e-5 * qd * L);
  EXPECT_NEAR(g.NMMax, 0, 1e-3);
}

TEST(RisolviCMB, CombinationsAreTheFactoredCasesWithDefaultFactors) {
  Progetto p = ProgettoDiProva();
  p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 0;
  p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = 0;
  ModelloTelaio m = Modello(p, StatoOpera::Ante, TipoModello::Travetto);
  ASSERT_TRUE(RisolviCMB(m, p, StatoOpera::Ante, TipoModello::Travetto).Convergente);
  ASSERT_EQ(m.NumCombinazioni(), 2);
  const double L = 430, i = 62;
  const double g1 = G1 / 10000 * i, g2 = G2 / 10000 * i, q = Q / 10000 * i;  // daN/cm
  const double E = m.Materiali[static_cast<size_t>(m.Aste[0].IndMat)].Ecm;
  const double J = m.Sezioni[static_cast<size_t>(m.Aste[0].IndSez)].Inerzia;
  // Simply supported: end rotation w L^3 / (24 E J) of each case, factored 1.3, 1.5, 1.5.
  const double rot = (1.3 * g1 + 1.5 * g2 + 1.5 * q) * L * L * L / (24 * E * J);
  for (int cmb = 0; cmb < 2; ++cmb) {
    SCOPED_TRACE(cmb);
    const CombinazioneCarico& c = m.Combinazioni[static_cast<size_t>(cmb)];
    EXPECT_EQ(c.Nome, "SLU");
    EXPECT_NEAR(c.Q2[0], -(1.3 * g1 + 1.5 * g2 + 1.5 * q), 1e-5);
    EXPECT_NEAR(std::fabs(c.SpostComb[1]), rot, rot * 1e-5);
    EXPECT_NEAR(c.SpostComb[4], -c.SpostComb[1], rot * 1e-5);
    // Each case's own solution is kept with the variant.
    const double rot0 = g1 * L * L * L / (24 * E * J);
    EXPECT_NEAR(std::fabs(m.CasiCarico[0].SpostMin[1]), rot0, rot0 * 1e-5);
    EXPECT_NEAR(std::fabs(m.CasiCarico[0].SpostMax[1]), rot0, rot0 * 1e-5);
  }
  // Equal codes in both variants: equal combinations.
  EXPECT_EQ(m.Combinazioni[0].SpostComb, m.Combinazioni[1].SpostComb);
}

TEST(RisolviCMB, DefaultPostOperamMethodBMatchesTheStaticsOfTheSpans) {
  // With simple supports in both variants the model is statically determinate, so its moments
  // follow from the loads alone. By hand from the default method-B state (see the builder's
  // tests): segments 112.5, 185, 132.5 cm; strips of 93 cm (3 cut joists x 62 / 2) outside,
  // the 25 x 24 trimmer along the opening (own weight 1.5 daN/cm, G2 and Q on 25 cm); half a
  // 35 x 24 trimmer along X over its span between the axes of the trimmers along Y, 150 + 25 cm,
  // on each junction (2.1 x 87.5 = 183.75 daN, g1 only).
  Progetto p = ProgettoDiProva();
  p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 0;
  p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = 0;
  ModelloTelaio m = Modello(p, StatoOpera::Post, TipoModello::CordoloY);
  ASSERT_EQ(m.NumAste(), 3);
  const RisultatoCMB r = RisolviCMB(m, p, StatoOpera::Post, TipoModello::CordoloY);
  ASSERT_TRUE(r.Convergente) << r.Messaggio;

  const double a[3] = {112.5, 185, 132.5};
  const double Lt = a[0] + a[1] + a[2];
  const double x1 = a[0], x2 = a[0] + a[1];
  auto fattorizzato = [](double g1, double g2, double q) { return 1.3 * g1 + 1.5 * g2 + 1.5 * q; };
  const double wS = fattorizzato(0.03 * 93, 0.02 * 93, 0.02 * 93);  // daN/cm, slab strips
  const double wF = fattorizzato(1.5, 0.02 * 25, 0.02 * 25);        // daN/cm, trimmer
  const double P = 1.3 * 183.75;                                    // daN at x1 and x2
  // Left reaction by moments about the right support.
  const double R0 = (wS * a[0] * (Lt - a[0] / 2) + wF * a[1] * (Lt - x1 - a[1] / 2) +
                     wS * a[2] * (a[2] / 2) + P * (Lt - x1) + P * (Lt - x2)) /
                    Lt;
  auto M = [&](double x) {  // sagging positive
    double m = R0 * x;
    m -= wS * std::min(x, x1) * (x - std::min(x, x1) / 2);
    if (x > x1) m -= wF * (std::min(x, x2) - x1) * (x - (x1 + std::min(x, x2)) / 2) + P * (x - x1);
    if (x > x2) m -= wS * (x - x2) * (x - x2) / 2 + P * (x - x2);
    return m;
  };
  for (int cmb = 0; cmb < 2; ++cmb) {
    SCOPED_TRACE(cmb);
    ASSERT_TRUE(CombinazioneDisponibile(m, cmb));
    struct Punto {
      int asta;
      double x;  // from the element's start
      double X;  // from the model's start
    };
    const std::vector<Punto> punti = {{0, 0, 0},          {0, 60, 60},   {0, a[0], x1},
                                      {1, 90, x1 + 90}, {1, a[1], x2}, {2, 70, x2 + 70},
                                      {2, a[2], Lt}};
    for (const Punto& k : punti) {
      SCOPED_TRACE(k.X);
      EXPECT_NEAR(SollecitazioniInX(m, cmb, k.asta, static_cast<float>(k.x)).M, M(k.X), 1e-5 * M(Lt / 2));
    }
  }
  // The largest moment lies inside the stretch along the opening, where the shear
  // R0 - wS x1 - P - wF (x - x1) vanishes.
  const double xs = x1 + (R0 - wS * x1 - P) / wF;
  ASSERT_GT(xs, x1);
  ASSERT_LT(xs, x2);
  const ValoriGoverno g = Governo(m, 1);
  EXPECT_NEAR(g.xMMax, xs - x1, 1e-3);
  EXPECT_NEAR(g.MMax, M(xs), 1e-5 * M(xs));
}

TEST(RisolviCMB, ReportsWhatCannotBeSolved) {
  Progetto p = ProgettoDiProva();
  ModelloTelaio vuoto;
  const RisultatoCMB r = RisolviCMB(vuoto, p, StatoOpera::Ante, TipoModello::Travetto);
  EXPECT_FALSE(r.Convergente);
  EXPECT_FALSE(r.Messaggio.empty());

  // A joist without section has no stiffness: the solution cannot balance the loads.
  p.AltezzaTravetti = 0;
  p.SpessoreCappa = 0;
  ModelloTelaio m = Modello(p, StatoOpera::Ante, TipoModello::Travetto);
  const RisultatoCMB s = RisolviCMB(m, p, StatoOpera::Ante, TipoModello::Travetto);
  EXPECT_FALSE(s.Convergente);
  EXPECT_NE(s.Messaggio.find("non converge"), std::string::npos) << s.Messaggio;
  EXPECT_FALSE(CombinazioneConvergente(m, 0));
  EXPECT_FALSE(CombinazioneConvergente(m, 1));
}

TEST(RisolviCMB, PitchedRoofWithHalfCentimetreSegmentsMatchesADirectSolution) {
  // Method C on a 30-degree roof whose opening leaves 0.5 cm of slab at each end: the beam along
  // Y is laid as 0.5, 400, 0.5 cm, with partial fixity in both variants. Every case of the last
  // variant solved must converge and agree with an eliminated dense solution of the same model.
  Progetto p = ProgettoDiProva();
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  p.LatoY = 401;
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  p.Stato[StatoOpera::Post].DimYForo = 400;
  p.Stato[StatoOpera::Post].DistYForo = 0.5f;
  p.G1Sec = 250;
  p.G2Sec = 150;
  p.QSec = 180;
  ModelloTelaio m = Modello(p, StatoOpera::Post, TipoModello::TraveY);
  ASSERT_EQ(m.NumAste(), 3);
  EXPECT_NEAR(m.Aste[0].L, 0.5, 1e-4);  // from the sloped end points
  EXPECT_NEAR(m.Aste[2].L, 0.5, 1e-4);
  const RisultatoCMB r = RisolviCMB(m, p, StatoOpera::Post, TipoModello::TraveY);
  ASSERT_TRUE(r.Convergente) << r.Messaggio;
  EXPECT_EQ(r.VincIniMin, 1);  // partial fixity 0.25 at both ends in variant 0

  // The working arrays hold the last case solved (q, variant 0) with its loads and restraints.
  const CasoCarico& caso = m.CasiCarico[2];
  std::vector<double> b(m.Spostamenti.size(), 0.0);
  const int ultimo = m.NumNodi() - 1;
  b[1] = caso.Nodali1[0];
  b[static_cast<size_t>(3 * ultimo + 1)] = caso.Nodali1[static_cast<size_t>(ultimo)];
  EXPECT_NE(b[1], 0);
  const std::vector<double> diretta = prova::SoluzioneDiretta(m, b);
  double umax = 0;
  for (double u : diretta) umax = std::max(umax, std::fabs(u));
  ASSERT_GT(umax, 0);
  for (size_t d = 1; d < diretta.size(); ++d) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(caso.SpostMin[d], diretta[d], 1e-6 * umax);
  }
}
