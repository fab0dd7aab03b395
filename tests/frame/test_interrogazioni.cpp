// Result queries against closed-form beams: forces along elements, envelopes, trimmer actions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/soluzione.h"
#include "model/stato.h"
#include "../comune/foro_prova.h"
#include "telaio_prova.h"

using namespace prova;

namespace {

// Units cm, daN. Loads go in as the builder writes them (CarichiAsta), so that a sagging
// moment is positive: q is the slab's downward load.
constexpr double L = 500, q = 1.5;
// The solution's equilibrium error is 1e-9 of the load; results are stored as floats.
constexpr double Rel = 1e-5;

// A horizontal chain of elements with three load cases; q normal to every element in case 0.
ModelloTelaio TraveCaricata(const std::vector<float>& lunghezze, double angolo = 0,
                            double qPar = 0) {
  ModelloTelaio m = Trave(lunghezze, angolo);
  DimensionaCasi(m, 3);
  for (int e = 0; e < m.NumAste(); ++e)
    CarichiAsta(m, e, static_cast<float>(q), static_cast<float>(qPar), 0, 0, 0, 0);
  return m;
}

// Solves case 0 with pin at the first node, roller at the last and the extra restraints given;
// the solution is kept as combination 0, which the queries read.
void Risolvi(ModelloTelaio& m, int codIni = 0, int codFin = 0) {
  VincoliEstremi(m, codIni, codFin);
  Progetto p;
  const RisultatoSoluzione r = RisolviCondizione(m, p, StatoOpera::Ante, 0, TipoModello::Travetto);
  ASSERT_TRUE(r.Convergente()) << r.Messaggio;
  ASSERT_EQ(CombinazioneDaSoluzione(m, "g1"), 0);
}

}  // namespace

TEST(Interrogazioni, SimplySupportedBeamInTwoElements) {
  ModelloTelaio m = TraveCaricata({250, 250});
  Risolvi(m);
  // Deflection along +Y (the frame's loads act towards +Y): 5qL^4/(384EJ); end rotations
  // qL^3/(24EJ).
  const double freccia = 5 * q * std::pow(L, 4) / (384 * E * J);
  const double rot = q * std::pow(L, 3) / (24 * E * J);
  EXPECT_NEAR(m.Spostamenti[5], freccia, freccia * Rel);
  EXPECT_NEAR(std::fabs(m.Spostamenti[1]), rot, rot * Rel);
  EXPECT_NEAR(m.Spostamenti[7], -m.Spostamenti[1], rot * Rel);

  const Sollecitazioni mezzo = SollecitazioniInX(m, 0, 0, 250);
  EXPECT_NEAR(mezzo.M, q * L * L / 8, q * L * L / 8 * Rel);
  EXPECT_NEAR(mezzo.V, 0, q * L * Rel);
  // Shear V = F2 - Q2 x with Q2 = -q: -qL/2 at the start, +qL/2 at the end.
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, 0).V, -q * L / 2, q * L * Rel);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 1, 250).V, q * L / 2, q * L * Rel);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, 0).M, 0, q * L * L * Rel);
  // Zero shear where the two elements meet: the end of element 0 is not strictly inside.
  EXPECT_EQ(AscissaTaglioNullo(m, 0, 0), 0);
}

TEST(Interrogazioni, SingleElementEnvelopeAndZeroShear) {
  // Simply supported under q and an axial load qa towards the end node, the start fixed in X:
  // N(x) = -qa (L - x) (tension near the start), so the interior extreme's companion axial
  // force is -N(L/2) = qa L / 2, not a value left over from an earlier call.
  const double qa = 0.8;
  ModelloTelaio m = TraveCaricata({static_cast<float>(L)}, 0, qa);
  Risolvi(m);
  EXPECT_NEAR(AscissaTaglioNullo(m, 0, 0), L / 2, L * Rel);
  const ValoriGoverno g = InviluppoAsta(m, 0, 0);
  EXPECT_NEAR(g.MMax, q * L * L / 8, q * L * L / 8 * Rel);
  EXPECT_NEAR(g.xMMax, L / 2, L * Rel);
  EXPECT_NEAR(g.NMMax, qa * L / 2, qa * L * Rel);
  EXPECT_EQ(g.MMin, 0);
  EXPECT_EQ(g.NMMin, 0);
  // Equal end shears: the start wins.
  EXPECT_NEAR(g.V, -q * L / 2, q * L * Rel);
  EXPECT_EQ(g.xV, 0);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, 0).N, -qa * L, qa * L * Rel);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, static_cast<float>(L)).N, 0, qa * L * Rel);
}

TEST(Interrogazioni, ProppedCantileverEnvelope) {
  // Clamped start, roller end: M(0) = -qL^2/8 with its companion -F3, zero shear at 5L/8
  // with M = 9qL^2/128.
  ModelloTelaio m = TraveCaricata({static_cast<float>(L)});
  Risolvi(m, 4, 0);
  const ValoriGoverno g = InviluppoAsta(m, 0, 0);
  EXPECT_NEAR(g.MMin, -q * L * L / 8, q * L * L * Rel);
  EXPECT_EQ(g.xMMin, 0);
  EXPECT_NEAR(g.NMMin, 0, q * L * Rel);
  EXPECT_NEAR(g.MMax, 9 * q * L * L / 128, q * L * L * Rel);
  EXPECT_NEAR(g.xMMax, 5 * L / 8, L * Rel);
  // The larger end shear is at the clamp: 5qL/8.
  EXPECT_NEAR(std::fabs(g.V), 5 * q * L / 8, q * L * Rel);
  EXPECT_EQ(g.xV, 0);
}

TEST(Interrogazioni, WithoutTransverseLoadNoInteriorPointAndNoNaN) {
  ModelloTelaio m = Trave({static_cast<float>(L)});
  DimensionaCasi(m, 3);
  m.CasiCarico[0].Nodali1[1] = 1000;  // an end moment only: M linear, Q2 = 0
  Risolvi(m);
  EXPECT_EQ(m.Aste[0].Q2, 0);
  EXPECT_EQ(AscissaTaglioNullo(m, 0, 0), 0);
  const ValoriGoverno g = InviluppoAsta(m, 0, 0);
  for (float v : {g.MMax, g.NMMax, g.MMin, g.NMMin, g.xMMax, g.xMMin, g.V, g.xV})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(std::fabs(g.MMax) + std::fabs(g.MMin), 1000, 1000 * Rel);
  EXPECT_NEAR(std::fabs(g.V), 1000 / L, 1000 / L * Rel);
}

TEST(Interrogazioni, InclinedMemberUnderGravity) {
  // 30 degrees, gravity q split into q_perp = q and q_par = q tan30, pin at node 0 and vertical
  // roller at the far end. The builder's loads act towards +Y (sagging comes out positive), so
  // every internal force is that of the real rafter, eaves at node 0, with its sign reversed.
  // Real rafter: the roller's vertical reaction q_perp L / (2 cos) has the axial part
  // q_perp L tan / 2 = q_par L / 2, so the compression runs linearly from q_par L / 2 at the
  // eaves to -q_par L / 2 (tension) at the top: N(x) of the frame = q_par (x - L/2), and -N,
  // what the report prints as compression, goes from +q_par L / 2 to -q_par L / 2.
  // Midspan M = q_perp L^2 / 8.
  const double qPar = q * std::tan(30 * Pi / 180);
  ModelloTelaio m = TraveCaricata({250, 250}, 30, qPar);
  Risolvi(m);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, 250).M, q * L * L / 8, q * L * L / 8 * Rel);
  struct Punto {
    int asta;
    float x;
    double n;
  };
  const std::vector<Punto> punti = {
      {0, 0, -qPar * L / 2}, {0, 125, -qPar * L / 4}, {1, 0, 0}, {1, 250, qPar * L / 2}};
  for (const Punto& k : punti) {
    SCOPED_TRACE(testing::Message() << "asta " << k.asta << " x " << k.x);
    EXPECT_NEAR(SollecitazioniInX(m, 0, k.asta, k.x).N, k.n, qPar * L * Rel);
  }
}

TEST(Interrogazioni, TwoSpanContinuousBeam) {
  ModelloTelaio m = TraveCaricata({static_cast<float>(L), static_cast<float>(L)});
  ImpostaVincoli(m, 1, 0, 1, 0);
  Risolvi(m);
  // Support moment -qL^2/8; reactions 3/8, 5/4, 3/8 qL, against the load (along -Y).
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, static_cast<float>(L)).M, -q * L * L / 8, q * L * L * Rel);
  EXPECT_NEAR(SollecitazioniInX(m, 0, 1, 0).M, -q * L * L / 8, q * L * L * Rel);
  const std::vector<double> r = Reazioni(m);
  EXPECT_NEAR(r[2], -3 * q * L / 8, q * L * Rel);
  EXPECT_NEAR(r[5], -5 * q * L / 4, q * L * Rel);
  EXPECT_NEAR(r[8], -3 * q * L / 8, q * L * Rel);
  EXPECT_NEAR(AscissaTaglioNullo(m, 0, 0), 3 * L / 8, L * Rel);
  // The second element's end moments: the support moment at its start (F1 = -M(0)), none at
  // the roller, so the larger is F1 = qL^2/8.
  EXPECT_NEAR(MaxSollecitazione(m, 0), q * L * L / 8, q * L * L * Rel);
}

TEST(Interrogazioni, MaxSollecitazioneOfASingleElementIsZero) {
  ModelloTelaio m = TraveCaricata({static_cast<float>(L)});
  Risolvi(m, 4, 4);
  EXPECT_EQ(MaxSollecitazione(m, 0), 0);
}

TEST(Interrogazioni, TaglioCordoloTrasversaleReadsTheJunctionsOfTheGivenState) {
  // One simply supported span of 450 cm in three elements of 200, 150 and 100: V(x) =
  // q (225 - x), so |V| = 25 q at the first junction (x = 200) and 125 q at the second (350).
  ModelloTelaio m = TraveCaricata({200, 150, 100});
  Risolvi(m);
  Progetto p;
  struct Caso {
    const char* nome;
    bool prima, dopo;
    double atteso;
  };
  const std::vector<Caso> casi = {
      {"slab before and after: the larger junction", true, true, 125 * q},
      {"slab before only: end of element 0", true, false, 25 * q},
      {"no slab before: start of element 1", false, true, 25 * q},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SolaioLungoY(p, StatoOpera::Ante, false, false);
    SolaioLungoY(p, StatoOpera::Post, c.prima, c.dopo);
    EXPECT_NEAR(TaglioCordoloTrasversale(m, 0, p, StatoOpera::Post), c.atteso, q * Rel * 450);
  }
  // The state asked about decides, not the post-operam one.
  SolaioLungoY(p, StatoOpera::Ante, true, true);
  SolaioLungoY(p, StatoOpera::Post, false, false);
  EXPECT_NEAR(TaglioCordoloTrasversale(m, 0, p, StatoOpera::Ante), 125 * q, q * Rel * 450);
  EXPECT_NEAR(TaglioCordoloTrasversale(m, 0, p, StatoOpera::Post), 25 * q, q * Rel * 450);

  // A model of one element has no junction.
  ModelloTelaio uno = TraveCaricata({450});
  Risolvi(uno);
  for (bool prima : {false, true}) {
    SolaioLungoY(p, StatoOpera::Ante, prima, false);
    SolaioLungoY(p, StatoOpera::Post, prima, false);
    EXPECT_EQ(TaglioCordoloTrasversale(uno, 0, p, StatoOpera::Post), 0);
  }
}

TEST(Interrogazioni, RigidezzaSerie) {
  struct Caso {
    const char* nome;
    std::vector<float> K;
    int n;
    float atteso;
  };
  const std::vector<Caso> casi = {
      {"two equal parts", {8000, 8000}, 2, 4000},
      {"one part", {8000}, 1, 8000},
      {"three parts", {1000, 2000, 4000}, 3, 1.0f / (1.0f / 1000 + 1.0f / 2000 + 1.0f / 4000)},
      {"only the first n count", {1000, 1}, 1, 1000},
      {"no part", {1000}, 0, 0},
      {"a part without stiffness", {1000, 0}, 2, 0},
      {"more parts than given", {1000}, 2, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_FLOAT_EQ(RigidezzaSerie(c.K, c.n), c.atteso);
  }
}

TEST(Interrogazioni, QueriesOfACombinationThatDoesNotFitGiveNothing) {
  ModelloTelaio m = TraveCaricata({static_cast<float>(L)});
  Risolvi(m);
  const ModelloTelaio prima = m;
  EXPECT_TRUE(CombinazioneDisponibile(m, 0));
  EXPECT_FALSE(CombinazioneDisponibile(m, 1));
  m.Combinazioni.resize(2);  // a combination of another model: its sizes do not fit
  EXPECT_FALSE(CombinazioneDisponibile(m, 1));
  EXPECT_FALSE(CombinazioneDisponibile(m, -1));
  for (int cmb : {-1, 1, 2}) {
    SCOPED_TRACE(cmb);
    const Sollecitazioni s = SollecitazioniInX(m, cmb, 0, static_cast<float>(L / 2));
    EXPECT_EQ(s.M, 0);
    EXPECT_EQ(s.V, 0);
    EXPECT_EQ(s.N, 0);
    EXPECT_EQ(InviluppoAsta(m, cmb, 0).MMax, 0);
  }
  // The queries leave the model's working vectors as the last solution left them.
  EXPECT_EQ(m.Spostamenti, prima.Spostamenti);
  EXPECT_EQ(m.Forze, prima.Forze);
  // Combination 0 still answers with the solution.
  EXPECT_NEAR(SollecitazioniInX(m, 0, 0, static_cast<float>(L / 2)).M, q * L * L / 8, q * L * L / 8 * Rel);
  EXPECT_FALSE(CombinazioneConvergente(m, 5));
}
