// The model tables and the SLU internal-force tables, on models whose forces are known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "progetto_trave.h"
#include "report/tabelle_modello.h"

using namespace prova_trave;

namespace {

// A chain of clamped elements along the direction angoloGradi (cm; section 12 x 24: A = 288 cm2,
// J = 13824 cm4), one load case per entry of q2 and q1 (daN/cm, the builder's signs: a gravity
// load is negative), with both combinations formed from zero displacements. With every node
// held still, each element carries the forces of a beam clamped at both ends:
// M(0) = M(L) = -q L^2 / 12, M(L/2) = q L^2 / 24, V(0) = -V(L) = q L / 2, N from +q1 L/2 to -q1 L/2.
ModelloTelaio Incastrata(const std::vector<float>& lunghezze, const std::vector<float>& q2,
                         const std::vector<float>& q1 = {}, float angoloGradi = 0) {
  ModelloTelaio m;
  const int mat = TrovaMateriale(m, 314470, 0, 2500, "C");
  const int sez = TrovaSezione(m, 1, {12, 24, 0, 0, 0, 0});
  const double a = angoloGradi * 3.14159265358979 / 180;
  double x = 0;
  for (float l : lunghezze) {
    AggiungiAsta(m, static_cast<float>(x * std::cos(a)), static_cast<float>(x * std::sin(a)),
                 static_cast<float>((x + l) * std::cos(a)), static_cast<float>((x + l) * std::sin(a)), mat, sez);
    x += l;
  }
  DimensionaCasi(m, 3);
  for (int c = 0; c < 3; ++c)
    for (int e = 0; e < m.NumAste(); ++e) {
      m.CasiCarico[c].Q2[e] = c < static_cast<int>(q2.size()) ? q2[c] : 0;
      m.CasiCarico[c].Q1[e] = c < static_cast<int>(q1.size()) ? q1[c] : 0;
    }
  Progetto p;
  p.GammaG1 = 1.3f;
  p.GammaG2 = 1.5f;
  p.GammaQ = 1.5f;
  CreaCombinazioniSLU(m, p);
  return m;
}

// Every data row of a table has as many cells as its header.
void RigheComplete(const std::vector<std::vector<std::string>>& t) {
  ASSERT_FALSE(t.empty());
  for (size_t r = 1; r < t.size(); ++r) EXPECT_EQ(t[r].size(), t[0].size()) << "row " << r;
}

}  // namespace

TEST(TabeModelloTrave, SegmentsSectionsAndLoadsOfEveryCase) {
  // g1 -1.5, g2 -0.75, q -1.2 daN/cm on two segments of 300 and 200 cm.
  const ModelloTelaio m = Incastrata({300, 200}, {-1.5f, -0.75f, -1.2f});
  const std::string t = TabeModelloTrave(m);
  const auto righe = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(righe.size(), 3u);
  RigheComplete(righe);
  EXPECT_EQ(righe[0][0], "Tratto");
  EXPECT_EQ(righe[0][6], "q [daN/cm]");
  const std::vector<std::vector<std::string>> attese = {
      {"A - B", "300.0", "288.0", "13824.0", "-1.50", "-0.75", "-1.20"},
      {"B - C", "200.0", "288.0", "13824.0", "-1.50", "-0.75", "-1.20"}};
  EXPECT_EQ(righe[1], attese[0]);
  EXPECT_EQ(righe[2], attese[1]);
  EXPECT_NE(t.find("\\fs16"), std::string::npos);
  EXPECT_EQ(Conta(t, "\\row"), Conta(t, "\\cell\\row"));  // every row closes its last cell
}

TEST(TabeModelloFalda, ProjectionsAndLoadComponentsAtThirtyDegrees) {
  Progetto p;
  NuovoProgetto(p);
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  const float L = 400;
  const ModelloTelaio m = Incastrata({L}, {-1.3f, -0.5f, -0.9f}, {-0.75f, -0.29f, -0.52f}, 30);
  const std::string t = TabeModelloFalda(p, m);
  const auto geo = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(geo.size(), 2u);
  RigheComplete(geo);
  EXPECT_EQ(geo[0][2], "dL oriz.[cm]");
  EXPECT_NEAR(Numero(geo[1][2]), L * std::cos(30 * 3.14159265358979 / 180), 0.051);  // 346.4
  EXPECT_NEAR(Numero(geo[1][3]), L * 0.5, 0.051);
  EXPECT_EQ(geo[1][4], "288.0");

  // The load table: a header over the two groups, the three cases of each, one row per segment.
  const auto righe = Tabella(t, "Carichi ortogonali [daN/cm]");
  ASSERT_EQ(righe.size(), 2u);
  RigheComplete(righe);
  const std::vector<std::string> casi = {"", "g1", "g2", "q", "g1", "g2", "q"};
  EXPECT_EQ(righe[0], casi);
  const std::vector<std::string> attesa = {"A - B", "-1.30", "-0.50", "-0.90", "-0.75", "-0.29", "-0.52"};
  EXPECT_EQ(righe[1], attesa);
  EXPECT_EQ(Conta(t, "\\row"), Conta(t, "\\cell\\row"));
}

TEST(StampaTabe, ClampedSpanGivesEndAndZeroShearSections) {
  // Combined load of the clamped span: q = 1.3 x 1 + 1.5 x 0.5 + 1.5 x 0.4 daN/cm, L = 410 cm.
  const float L = 410, q = 1.3f * 1 + 1.5f * 0.5f + 1.5f * 0.4f;
  ModelloTelaio m = Incastrata({L}, {-1, -0.5f, -0.4f});
  const std::string t = StampaTabe(m, SollecitazioniSLU(m, 0, 4, 4));
  EXPECT_NE(t.find("Sollecitazioni SLU con vincoli:\\par  Incastro -  Incastro\\par "), std::string::npos);
  const auto righe = Tabella(t, "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(righe.size(), 4u);
  RigheComplete(righe);
  ASSERT_EQ(righe[0].size(), 3u);  // no axial force: no fourth column
  EXPECT_EQ(righe[1][0], "0.0  ( nodo A )");
  EXPECT_EQ(righe[2][0], "205.0");
  EXPECT_EQ(righe[3][0], "410.0  ( nodo B )");
  // Shear q L / 2 at the ends with the model's sign, 0 at midspan; moments -qL^2/12 and qL^2/24.
  EXPECT_NEAR(Numero(righe[1][1]), -q * L / 2, 1);
  EXPECT_EQ(righe[2][1], "0");
  EXPECT_NEAR(Numero(righe[3][1]), q * L / 2, 1);
  EXPECT_NEAR(Numero(righe[1][2]), -q * L * L / 12, 1);
  EXPECT_NEAR(Numero(righe[2][2]), q * L * L / 24, 1);
  EXPECT_NEAR(Numero(righe[3][2]), -q * L * L / 12, 1);
  EXPECT_NE(t.find("\\pard\\par \\fs22"), std::string::npos);
  EXPECT_EQ(Conta(t, "\\row"), Conta(t, "\\cell\\row"));
}

TEST(StampaTabe, ZeroShearAbscissaRoundedHalfToEven) {
  struct Caso {
    float L;
    const char* x;
  };
  // Zero shear at L/2: 12.25 and 12.75 lie exactly halfway between two printed decimals.
  for (const Caso& c : std::vector<Caso>{{24.5f, "12.2"}, {25.5f, "12.8"}, {25.4f, "12.7"}}) {
    SCOPED_TRACE(c.L);
    ModelloTelaio m = Incastrata({c.L}, {-10, 0, 0});
    const auto righe = Tabella(StampaTabe(m, SollecitazioniSLU(m, 0, 4, 4)), "Sollecitazioni SLU con vincoli:");
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[2][0], c.x);
  }
}

TEST(StampaTabe, ShearBelowOneDaNPrintsZero) {
  // q L / 2 = 1.05 daN at the ends: below the 1.1 daN threshold of solution residues.
  const float L = 100, q = 1.05f * 2 / L;
  ModelloTelaio m = Incastrata({L}, {-q / 1.3f, 0, 0});
  const auto righe = Tabella(StampaTabe(m, SollecitazioniSLU(m, 0, 0, 0)), "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[1][1], "0");
  EXPECT_EQ(righe[3][1], "0");
}

TEST(StampaTabe, AxialForceColumnWhenTheMemberCarriesAxialLoad) {
  // Clamped-clamped axial load q1 along the member: N goes from q1 L/2 to -q1 L/2, printed with
  // the opposite sign under "N (+compr.)".
  const float L = 300, q1 = 1.3f * 0.8f;
  ModelloTelaio m = Incastrata({L}, {-1, 0, 0}, {-0.8f, 0, 0}, 30);
  const std::string t = StampaTabe(m, SollecitazioniSLU(m, 1, 1, 3));
  EXPECT_NE(t.find(" Incastro parziale (0.25) -  Incastro parziale (0.75)"), std::string::npos);
  const auto righe = Tabella(t, "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(righe.size(), 4u);
  RigheComplete(righe);
  ASSERT_EQ(righe[0].size(), 4u);
  EXPECT_EQ(righe[0][3], "N (+compr.) [daN]");
  EXPECT_NEAR(std::fabs(Numero(righe[1][3])), q1 * L / 2, 1);
  EXPECT_NEAR(Numero(righe[1][3]), -Numero(righe[3][3]), 1);
  EXPECT_NEAR(Numero(righe[2][3]), 0, 1);
}

TEST(StampaTabe, ThreeSegmentsRepeatTheSharedNodesAtAccumulatedAbscissae) {
  const float q = 1.3f * 2;
  ModelloTelaio m = Incastrata({120, 200, 80}, {-2, 0, 0});
  const auto righe = Tabella(StampaTabe(m, SollecitazioniSLU(m, 0, 0, 0)), "Sollecitazioni SLU con vincoli:");
  const std::vector<std::string> ascisse = {"0.0  ( nodo A )", "60.0",  "120.0  ( nodo B )",
                                            "120.0  ( nodo B )", "220.0", "320.0  ( nodo C )",
                                            "320.0  ( nodo C )", "360.0", "400.0  ( nodo D )"};
  ASSERT_EQ(righe.size(), ascisse.size() + 1);
  for (size_t r = 0; r < ascisse.size(); ++r) EXPECT_EQ(righe[r + 1][0], ascisse[r]);
  // Each segment is clamped on its own: the shared node B reads -q a^2/12 on both sides only
  // when the spans match; here 120 and 200 cm give the two different end moments.
  EXPECT_NEAR(Numero(righe[3][2]), -q * 120 * 120 / 12, 1);
  EXPECT_NEAR(Numero(righe[4][2]), -q * 200 * 200 / 12, 1);
}

TEST(DescrTratto, LettersOfTheSegmentNodes) {
  const ModelloTelaio m = Incastrata({100, 100, 100}, {-1, 0, 0});
  EXPECT_EQ(DescrTratto(m, 0), "A - B");
  EXPECT_EQ(DescrTratto(m, 2), "C - D");
  EXPECT_EQ(DescrTratto(m, 3), "");
  EXPECT_EQ(DescrTratto(m, -1), "");
}
