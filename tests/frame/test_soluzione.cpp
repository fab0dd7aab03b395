// Tests of the frame solution against closed-form beams and a direct dense solution.
#include <gtest/gtest.h>

#include "analysis/frame/asta.h"
#include "analysis/frame/soluzione.h"
#include "model/stato.h"
#include "../comune/foro_prova.h"
#include "telaio_prova.h"

using namespace prova;

namespace {

// Units cm, daN. Loads here act in the physical sense: Q2 = +q pushes along -y' (down).
constexpr double L = 500, q = 1.5;

// Solution accuracy is an equilibrium error of 1e-9 relative to the load; results are checked
// at 1e-6 relative, far above that and far below any printed digit.
constexpr double Rel = 1e-6;

void Carica(ModelloTelaio& m, double q2) {
  for (AstaTelaio& a : m.Aste) a.Q2 = static_cast<float>(q2);
}

}  // namespace

TEST(Soluzione, TraveAppoggiataInDueAste) {
  ModelloTelaio m = Trave({250, 250});
  ImpostaVincoli(m, 0, 0, 1, 1);
  ImpostaVincoli(m, 2, 0, 1, 0);
  Carica(m, q);
  RisultatoSoluzione r = RisolviTelaio(m);
  ASSERT_TRUE(r.Convergente()) << r.Messaggio;
  const double freccia = 5 * q * std::pow(L, 4) / (384 * E * J);
  const double rot = q * std::pow(L, 3) / (24 * E * J);
  EXPECT_NEAR(m.Spostamenti[5], -freccia, freccia * Rel);  // node 1, DOF 2 (Y)
  EXPECT_NEAR(m.Spostamenti[1], rot, rot * Rel);           // node 0 turns from +Y to +X
  EXPECT_NEAR(m.Spostamenti[7], -rot, rot * Rel);
  // Midspan moment from the end forces: M(L/2) = F(4) of element 0 = -(q L^2 / 8), sagging
  // being negative for loads in the physical sense.
  EXPECT_NEAR(MomentoFineAsta(m, 0), -q * L * L / 8, q * L * L / 8 * Rel);
  EXPECT_NEAR(MomentoInizioAsta(m, 0), 0, q * L * L * Rel);
}

// Closed-form beams: every span L, uniform q, end codes by the restraint flags.
struct TraveNota {
  const char* nome;
  std::vector<float> aste;
  std::vector<std::pair<int, std::array<int, 3>>> vincoli;  // node, flags (rot, Y, X)
  std::vector<std::pair<int, double>> momentiNodo;  // node, moment M = -F(1) of the element starting there (or F(4) of the last)
  std::vector<std::pair<int, double>> reazioniY;    // node, vertical reaction (up)
};

class Travi : public testing::TestWithParam<TraveNota> {};

TEST_P(Travi, MomentiEReazioni) {
  const TraveNota& t = GetParam();
  ModelloTelaio m = Trave(t.aste);
  for (auto& [n, v] : t.vincoli) ImpostaVincoli(m, n, v[0], v[1], v[2]);
  Carica(m, q);
  RisultatoSoluzione r = RisolviTelaio(m);
  ASSERT_TRUE(r.Convergente()) << r.Messaggio;
  for (auto& [n, mAtteso] : t.momentiNodo) {
    SCOPED_TRACE(testing::Message() << "node " << n);
    // M(x) = Q2 x^2/2 - F(1) - F(2) x is hogging-positive for physical loads.
    const double mm = n < m.NumAste() ? -MomentoInizioAsta(m, n) : MomentoFineAsta(m, n - 1);
    EXPECT_NEAR(mm, mAtteso, q * L * L * Rel);
  }
  const std::vector<double> reaz = Reazioni(m);
  double somma = 0;
  for (double v : reaz) somma += v;
  for (auto& [n, rAtteso] : t.reazioniY) {
    SCOPED_TRACE(testing::Message() << "reaction at node " << n);
    EXPECT_NEAR(reaz[static_cast<size_t>(3 * n + 2)], rAtteso, q * L * Rel);
  }
  double caricoTotale = 0;
  for (float l : t.aste) caricoTotale += q * l;
  double sommaY = 0;
  for (int n = 0; n < m.NumNodi(); ++n) sommaY += reaz[static_cast<size_t>(3 * n + 2)];
  EXPECT_NEAR(sommaY, caricoTotale, caricoTotale * Rel);
}

INSTANTIATE_TEST_SUITE_P(
    Soluzione, Travi,
    testing::Values(
        TraveNota{"incastrata",
                  {250, 250},
                  {{0, {1, 1, 1}}, {2, {1, 1, 0}}},
                  {{0, q * L * L / 12}, {1, -q * L * L / 24}, {2, q * L * L / 12}},
                  {{0, q * L / 2}, {2, q * L / 2}}},
        TraveNota{"incastro_appoggio",
                  {500},
                  {{0, {1, 1, 1}}, {1, {0, 1, 0}}},
                  {{0, q * L * L / 8}, {1, 0}},
                  {{0, 5 * q * L / 8}, {1, 3 * q * L / 8}}},
        TraveNota{"continua_due_campate",
                  {500, 500},
                  {{0, {0, 1, 1}}, {1, {0, 1, 0}}, {2, {0, 1, 0}}},
                  {{0, 0}, {1, q * L * L / 8}, {2, 0}},
                  {{0, 3 * q * L / 8}, {1, 5 * q * L / 4}, {2, 3 * q * L / 8}}}),
    [](const testing::TestParamInfo<TraveNota>& i) { return std::string(i.param.nome); });

TEST(Soluzione, CedimentoImpostoDellIncastro) {
  // Fixed-fixed beam, the end settles by delta: end moments 6EJ delta / L^2, shear 12EJ delta / L^3.
  const double delta = 0.5;
  ModelloTelaio m = Trave({250, 250});
  ImpostaVincoli(m, 0, 1, 1, 1);
  ImpostaVincoli(m, 2, 1, 1, 0);
  ImpostaNodo(m, 2, 0, 0, 0, 0, -delta, 0);
  RisultatoSoluzione r = RisolviTelaio(m);
  ASSERT_TRUE(r.Convergente()) << r.Messaggio;
  EXPECT_DOUBLE_EQ(m.Spostamenti[8], -delta);  // the prescribed value holds
  EXPECT_NEAR(m.Spostamenti[5], -delta / 2, delta * Rel);
  const double m0 = 6 * E * J * delta / (L * L), v = 12 * E * J * delta / (L * L * L);
  EXPECT_NEAR(std::fabs(MomentoInizioAsta(m, 0)), m0, m0 * Rel);
  EXPECT_NEAR(std::fabs(Reazioni(m)[8]), v, v * Rel);
}

TEST(Soluzione, TuttoVincolatoENessunCarico) {
  ModelloTelaio m = Trave({300});
  ImpostaVincoli(m, 0, 1, 1, 1);
  ImpostaVincoli(m, 1, 1, 1, 1);
  Carica(m, q);
  RisultatoSoluzione r = RisolviTelaio(m);
  EXPECT_TRUE(r.Convergente());
  EXPECT_EQ(r.Iterazioni, 0);
  for (double f : m.Forze) EXPECT_EQ(f, 0);

  ModelloTelaio scarica = Trave({300});
  ImpostaVincoli(scarica, 0, 0, 1, 1);
  ImpostaVincoli(scarica, 1, 0, 1, 0);
  r = RisolviTelaio(scarica);
  EXPECT_TRUE(r.Convergente());
  for (double u : scarica.Spostamenti) EXPECT_EQ(u, 0);
}

TEST(Soluzione, MeccanismoSegnalatoNonSilenzioso) {
  // Nothing holds the beam along Y: no equilibrium exists, and the caller must learn it.
  ModelloTelaio m = Trave({250, 250});
  ImpostaVincoli(m, 0, 0, 0, 1);
  Carica(m, q);
  RisultatoSoluzione r = RisolviTelaio(m);
  EXPECT_FALSE(r.Convergente());
  EXPECT_EQ(r.Esito, EsitoSoluzione::NonConvergente);
  EXPECT_FALSE(r.Messaggio.empty());
}

class FaldaTrattiCorti : public testing::TestWithParam<float> {};

TEST_P(FaldaTrattiCorti, ConvergeEDaLaSoluzioneDiretta) {
  // Pitched roof at 30 degrees whose opening zone leaves short segments at both ends: with
  // 0.5 cm, 12EJ/L^3 spans 8e2 to 4e11 daN/cm. Gravity-consistent loads.
  const float corto = GetParam();
  ModelloTelaio m = Trave({corto, 400, corto}, 30);
  ImpostaVincoli(m, 0, 0, 1, 1);
  ImpostaVincoli(m, 3, 0, 1, 0);
  const double w = 1.5, c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  for (AstaTelaio& a : m.Aste) {
    a.Q2 = static_cast<float>(w * c);
    a.Q1 = static_cast<float>(w * s);
  }
  const std::vector<double> b(m.Forze.size(), 0.0);
  const std::vector<double> diretta = SoluzioneDiretta(m, b);
  RisultatoSoluzione r = RisolviTelaio(m);
  ASSERT_TRUE(r.Convergente()) << r.Messaggio << " residuo " << r.ResiduoRelativo;
  // Nodes next to the supports barely move: the scale of the comparison is the end rotation
  // for rotations and the end rotation times the span for translations.
  const double rot = std::fabs(diretta[1]), scala[3] = {rot, rot * 400, rot * 400};
  for (int d = 1; d <= m.NumGradi(); ++d) {
    SCOPED_TRACE(testing::Message() << "DOF " << d);
    EXPECT_NEAR(m.Spostamenti[static_cast<size_t>(d)], diretta[static_cast<size_t>(d)],
                1e-6 * scala[(d - 1) % 3]);
  }
  // The long middle segment carries nearly the whole simply supported moment at midspan.
  const double lt = 400 + 2.0 * corto, perp = w * c, x = 200;
  VettoreAsta f;
  ForzeLocaliAsta(m, 1, f);
  const double mMezzo = perp * x * x / 2 - f[1] - f[2] * x;
  EXPECT_NEAR(mMezzo, -perp * lt * lt / 8, perp * lt * lt / 8 * 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Soluzione, FaldaTrattiCorti, testing::Values(0.5f, 0.01f));

TEST(Soluzione, CasiRisoltiInSequenzaComeDaZero) {
  // Load case 1 solved after case 0 gives what it gives alone: nothing of case 0 remains.
  Progetto p;
  ModelloTelaio m = Trave({150, 200, 150});
  DimensionaCasi(m, 2);
  ImpostaVincoli(m, 0, 0, 1, 1);
  ImpostaVincoli(m, 3, 0, 1, 0);
  for (int e = 0; e < 3; ++e) m.CasiCarico[0].Q2[static_cast<size_t>(e)] = 2.5f;
  m.CasiCarico[0].Nodali3[1] = 400;  // a point load on node 1 in case 0 only
  m.CasiCarico[0].Nodali1[0] = 3000;
  m.CasiCarico[1].Q2[1] = 1.0f;
  SolaioLungoY(p, StatoOpera::Ante, true, false);  // the junction nodes are 1 and 2
  ASSERT_TRUE(RisolviCondizione(m, p, StatoOpera::Ante, 0, TipoModello::TravettoBordo).Convergente());
  ASSERT_TRUE(RisolviCondizione(m, p, StatoOpera::Ante, 1, TipoModello::TravettoBordo).Convergente());
  const std::vector<double> dopo = m.Spostamenti;
  ModelloTelaio solo = m;
  std::fill(solo.Spostamenti.begin(), solo.Spostamenti.end(), 0.0);
  std::fill(solo.Forze.begin(), solo.Forze.end(), 0.0);
  for (int e = 0; e < 3; ++e) solo.Aste[static_cast<size_t>(e)].Q2 = solo.CasiCarico[1].Q2[static_cast<size_t>(e)];
  ASSERT_TRUE(RisolviTelaio(solo).Convergente());
  for (size_t d = 1; d < dopo.size(); ++d) EXPECT_NEAR(dopo[d], solo.Spostamenti[d], 1e-9);
  EXPECT_FALSE(RisolviCondizione(m, p, StatoOpera::Ante, 2, TipoModello::TravettoBordo).Convergente());  // no such case
}
