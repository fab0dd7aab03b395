// Bending checks: resisting moments against the stress block by hand, row order, verdicts.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/checks/flessione.h"
#include "analysis/checks/sezione_verif.h"
#include "model/materiali.h"
#include "progetto_prova.h"

namespace {

// Parabola-rectangle block: 17/21 b x fcd at 99/238 x from the compressed edge (x within the
// width b). fcd and fyd in daN/cm2, areas cm2, lengths cm; moment daN cm, N = 0.
double MuSempliceArmatura(double b, double d, double As, double fcd, double fyd) {
  const double T = As * fyd;
  const double x = T / (17.0 / 21.0 * b * fcd);
  return T * (d - 99.0 / 238.0 * x);
}

}  // namespace

// Trimmer 30 x 40 of Stato(0) (alpha_cc 1, FC 1): 3 bars of 16 mm in tension at d = 35.4 cm.
TEST(Flessione, CordoloControCalcoloAMano) {
  Progetto p = ProgettoProva();
  const MaterialiVerif m = MaterialiVerifica(p, Famiglia::Ante);
  SezioneArmata s = DisponiBarre(30, 40, 3, 2, 3, 16, 8);
  ASSERT_TRUE(s.esito.ok);
  // Two top bars only change the result a little; for the closed form, take them away.
  s.sezione.barre.erase(s.sezione.barre.begin(), s.sezione.barre.begin() + 2);
  const double fcd = 249 / 1.5, fyd = 4500 / 1.15;
  const double Mu = MuSempliceArmatura(30, 35.4, 3 * AreaFerro(16), fcd, fyd);  // about 778000
  RisultatoNM r = VerifNM(m, s.sezione, 0, 0, 700000);
  EXPECT_TRUE(r.verificato);
  EXPECT_NEAR(r.Mu, Mu, 0.005 * Mu);
  EXPECT_NEAR(r.rapporto, 700000 / Mu, 0.005);
  EXPECT_FALSE(VerifNM(m, s.sezione, 0, 0, 1.01 * Mu).verificato);
  // N = 30000 daN (300 kN) of compression: x = (As fyd + N) / (17/21 b fcd) = 13.30 cm, the bars
  // still yield (0.0035 (35.4 - 13.3) / 13.3 = 0.0058); about mid-depth
  // Mu = (As fyd + N) (20 - 99/238 x) + As fyd (20 - 4.6), about 1139000 daN cm.
  const double T = 3 * AreaFerro(16) * fyd, N = 30000;
  const double xN = (T + N) / (17.0 / 21.0 * 30 * fcd);
  const double MuN = (T + N) * (20 - 99.0 / 238.0 * xN) + T * (20 - 4.6);
  r = VerifNM(m, s.sezione, static_cast<float>(N), 0, 1000000);
  EXPECT_TRUE(r.verificato);
  EXPECT_NEAR(r.Mu, MuN, 0.005 * MuN);
  // Hogging: the bars are on the compressed side; the engine still answers with the action's sign.
  EXPECT_LT(VerifNM(m, s.sezione, 0, 0, -100000).Mu, 0);
}

TEST(Flessione, SforzoNormaleFuoriDominio) {
  Progetto p = ProgettoProva();
  const MaterialiVerif m = MaterialiVerifica(p, Famiglia::Ante);
  const SezioneArmata s = SezioneCordolo(Cordolo30x40());
  ASSERT_TRUE(s.esito.ok);
  // Crushing: fcd (Ac - As) + As min(fyd, Es 0.002) = about 221800 daN; tension: As fyd.
  const double As = 6 * AreaFerro(16);
  const double NMax = 249 / 1.5 * (1200 - As) + As * std::min(4500 / 1.15, 2000000 * 0.002);
  const double NMin = -As * 4500 / 1.15;
  for (double N : {1.01 * NMax, 1.01 * NMin}) {
    SCOPED_TRACE(N);
    const RisultatoNM r = VerifNM(m, s.sezione, static_cast<float>(N), 0, 100000);
    EXPECT_FALSE(r.verificato);
    EXPECT_EQ(r.Mu, 0);
    EXPECT_FLOAT_EQ(r.rapporto, 99999);
  }
  EXPECT_TRUE(VerifNM(m, s.sezione, static_cast<float>(0.99 * NMax), 0, 1000).verificato);

  // On a pitched slab the member's check is the N-M one, its row with Mu 0 and not verified.
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 20;
  const VerificaFlessione v =
      Flessione(p, Famiglia::Ante, &s.sezione, 100000, static_cast<float>(1.01 * NMax), 0, 0, 200, 0);
  EXPECT_TRUE(v.NM);
  ASSERT_EQ(v.righe.size(), 1u);
  EXPECT_EQ(v.righe[0].esito.Mu, 0);
  EXPECT_FALSE(v.righe[0].esito.verificato);
  EXPECT_FLOAT_EQ(v.righe[0].Ned, static_cast<float>(1.01 * NMax));
}

// Default main joist, T 62/12, h 24, topping 4, without mesh; LC3.
TEST(Flessione, TravettoSezioneT) {
  Progetto p = ProgettoProva();
  p.ArmTrav.IndRete = 0;
  const MaterialiVerif m = MaterialiVerifica(p, Famiglia::Solaio);
  const double fcd = 249 / 1.5, fyd = 4500 / 1.15, As = 2 * AreaFerro(12);

  // Sagging at mid-span, 2 bars of 12 mm at the bottom (cover 2.5): the block stays in the flange
  // (x = As fyd / (0.8095 62 fcd) = 1.06 cm < 4), d = 24 - 2.5 - 0.6.
  p.ArmTrav.NSup = {0, 0, 0};
  p.ArmTrav.NInf = {2, 0, 0};
  const double MuPos = MuSempliceArmatura(62, 20.9, As, fcd, fyd);
  EXPECT_NEAR(VerifNM(m, SezioneTravettoIn(p, Famiglia::Solaio, 215), 0, 0, 100000).Mu, MuPos, 0.005 * MuPos);

  // Hogging at the support with 2 bars of 12 mm at the top (cover 2): the 12 cm web is compressed,
  // d = 24 - 2 - 0.6.
  p.ArmTrav.NSup = {2, 0, 0};
  p.ArmTrav.NInf = {0, 0, 0};
  const double MuNeg = MuSempliceArmatura(12, 21.4, As, fcd, fyd);
  EXPECT_NEAR(VerifNM(m, SezioneTravettoIn(p, Famiglia::Solaio, 0), 0, 0, -100000).Mu, -MuNeg, 0.005 * MuNeg);

  // Through the member's check, which builds the joist at each row: ratio 0.9 is verified, 1.1 not.
  for (const double k : {0.9, 1.1}) {
    SCOPED_TRACE(k);
    const VerificaFlessione v =
        Flessione(p, Famiglia::Solaio, nullptr, 0, 0, static_cast<float>(-k * MuNeg), 0, 0, 0);
    ASSERT_EQ(v.righe.size(), 1u);
    EXPECT_NEAR(v.righe[0].esito.rapporto, k, 0.005 * k);
    EXPECT_EQ(v.righe[0].esito.verificato, k < 1);
  }
}

TEST(Flessione, OrdineDelleRigheEFalda) {
  Progetto p = ProgettoProva();
  const SezioneArmata s = SezioneCordolo(Cordolo30x40());
  struct Caso {
    const char* nome;
    float Mpos, Mneg, xpos, xneg;
    int righe;
    bool negativoPrima;
  };
  const std::vector<Caso> casi = {
      {"negativo a sinistra", 150000, -90000, 200, 0, 2, true},
      {"positivo a sinistra", 150000, -90000, 0, 200, 2, false},
      {"stessa ascissa", 150000, -90000, 100, 100, 2, true},
      {"solo positivo", 150000, 0, 200, 0, 1, false},
      {"nessun momento", 0, 0, 0, 0, 0, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    p.AngoloFalda = 0;
    const VerificaFlessione v = Flessione(p, Famiglia::Ante, &s.sezione, k.Mpos, 0, k.Mneg, 0, k.xpos, k.xneg);
    EXPECT_FALSE(v.NM);
    ASSERT_EQ(static_cast<int>(v.righe.size()), k.righe);
    if (k.righe == 2) {
      EXPECT_EQ(v.righe[0].Med < 0, k.negativoPrima);
      EXPECT_FLOAT_EQ(v.righe[0].x, k.negativoPrima ? k.xneg : k.xpos);
    }
  }
  // Slope 0.01 degrees is still flat; 0.02 and -5 make it the N-M check.
  p.Tipologia = UsoSolaio::CoperturaFalda;
  for (float falda : {0.01f, 0.02f, -5.0f}) {
    SCOPED_TRACE(falda);
    p.AngoloFalda = falda;
    EXPECT_EQ(Flessione(p, Famiglia::Ante, &s.sezione, 150000, 1234, 0, 0, 100, 0).NM, std::abs(falda) > 0.01f);
  }
}

TEST(Flessione, TravettoSezioneTMomentoSulBaricentro) {
  // The frame's axis passes through the centroid of the concrete T (62/12, h 24, topping 4):
  // from the bottom yG = (62 4 22 + 12 20 10) / (62 4 + 12 20) = 16.098 cm, 4.098 cm above
  // mid-depth. With a compression N the resisting moment about that axis is the one about
  // mid-depth less N times the offset: M(y0) = M(0) - y0 (C - T) = M(0) - y0 N.
  Progetto p = ProgettoProva();
  p.ArmTrav.IndRete = 0;
  p.ArmTrav.NSup = {0, 0, 0};
  p.ArmTrav.NInf = {2, 0, 0};
  const MaterialiVerif m = MaterialiVerifica(p, Famiglia::Solaio);
  const sezioni::SezionePoligonale sez = SezioneTravettoIn(p, Famiglia::Solaio, 215);
  const double yG = (62.0 * 4 * 22 + 12.0 * 20 * 10) / (62.0 * 4 + 12.0 * 20) - 12;
  const sezioni::SezionePoligonale g = SuBaricentro(sez);
  double ymax = -1e9;
  for (const sezioni::Punto& q : g.vertici) ymax = std::max(ymax, q.y);
  EXPECT_NEAR(ymax, 12 - yG, 1e-9);

  const float N = 1000;  // daN, compression
  const sezioni::RisultatoNM mezzeria =
      sezioni::MomentoResistente(sez, LeggiVerif(m), N / 100.0, 1, 0);
  ASSERT_EQ(mezzeria.esito, sezioni::EsitoNM::Ok);
  EXPECT_NEAR(VerifNM(m, sez, N, 0, 100000).Mu, mezzeria.MRx * 10000 - N * yG, 1.0);  // daN cm
  // Without an axial force the reference axis does not matter.
  const sezioni::RisultatoNM senzaN = sezioni::MomentoResistente(sez, LeggiVerif(m), 0, 1, 0);
  EXPECT_NEAR(VerifNM(m, sez, 0, 0, 100000).Mu, senzaN.MRx * 10000, 1.0);
}
