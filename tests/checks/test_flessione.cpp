// Bending checks: resisting moments against the stress block by hand, row order, verdicts in the RTF.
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
  ModuloVerif v;
  ImpostaMatVerif(p, v, 0);
  ASSERT_TRUE(DisponiBarre(v, 30, 40, 3, 2, 3, 16, 8).ok);
  // Two top bars only change the result a little; for the closed form, take them away.
  v.Sez.barre.erase(v.Sez.barre.begin(), v.Sez.barre.begin() + 2);
  const double fcd = 249 / 1.5, fyd = 4500 / 1.15;
  const double Mu = MuSempliceArmatura(30, 35.4, 3 * AreaFerro(16), fcd, fyd);  // about 778000
  EXPECT_EQ(VerifNM(v, 0, 0, 700000), 0);
  EXPECT_NEAR(v.MuVerif, Mu, 0.005 * Mu);
  EXPECT_NEAR(v.RapportoVerif, 700000 / Mu, 0.005);
  EXPECT_EQ(VerifNM(v, 0, 0, 1.01 * Mu), -1);
  // N = 30000 daN (300 kN) of compression: x = (As fyd + N) / (17/21 b fcd) = 13.30 cm, the bars
  // still yield (0.0035 (35.4 - 13.3) / 13.3 = 0.0058); about mid-depth
  // Mu = (As fyd + N) (20 - 99/238 x) + As fyd (20 - 4.6), about 1139000 daN cm.
  const double T = 3 * AreaFerro(16) * fyd, N = 30000;
  const double xN = (T + N) / (17.0 / 21.0 * 30 * fcd);
  const double MuN = (T + N) * (20 - 99.0 / 238.0 * xN) + T * (20 - 4.6);
  EXPECT_EQ(VerifNM(v, static_cast<float>(N), 0, 1000000), 0);
  EXPECT_NEAR(v.MuVerif, MuN, 0.005 * MuN);
  // Hogging: the bars are on the compressed side; the engine still answers with the action's sign.
  VerifNM(v, 0, 0, -100000);
  EXPECT_LT(v.MuVerif, 0);
}

TEST(Flessione, SforzoNormaleFuoriDominio) {
  Progetto p = ProgettoProva();
  ModuloVerif v;
  ImpostaMatVerif(p, v, 0);
  const DatiCordolo c = Cordolo30x40();
  ASSERT_TRUE(DisponiBarre(v, c.Base, c.Altezza, c.Copriferro, c.NFerriSup, c.NFerriInf, c.DiamFerri,
                           c.DiamStaffe).ok);
  // Crushing: fcd (Ac - As) + As min(fyd, Es 0.002) = about 221800 daN; tension: As fyd.
  const double As = 6 * AreaFerro(16);
  const double NMax = 249 / 1.5 * (1200 - As) + As * std::min(4500 / 1.15, 2000000 * 0.002);
  const double NMin = -As * 4500 / 1.15;
  for (double N : {1.01 * NMax, 1.01 * NMin}) {
    SCOPED_TRACE(N);
    EXPECT_EQ(VerifNM(v, static_cast<float>(N), 0, 100000), -1);
    EXPECT_EQ(v.MuVerif, 0);
    EXPECT_FLOAT_EQ(v.RapportoVerif, 99999);
  }
  EXPECT_EQ(VerifNM(v, static_cast<float>(0.99 * NMax), 0, 1000), 0);

  // In the table the row prints Mu 0 and a red N.V.
  p.Tipologia = 1;
  p.AngoloFalda = 20;
  const std::string t = TabFlessione(p, v, 0, 100000, static_cast<float>(1.01 * NMax), 0, 0, 200, 0, 0);
  EXPECT_NE(t.find("Verifica N-M (presso-flessione o tenso-flessione):"), std::string::npos);
  EXPECT_NE(t.find("\\cell  0\\cell  \\cf1 99999.000\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "),
            std::string::npos);
}

// Default main joist, T 62/12, h 24, topping 4, without mesh; LC3.
TEST(Flessione, TravettoSezioneT) {
  Progetto p = ProgettoProva();
  ModuloVerif v;
  p.ArmTrav.IndRete = 0;
  const double fcd = 249 / 1.5, fyd = 4500 / 1.15, As = 2 * AreaFerro(12);

  // Sagging at mid-span, 2 bars of 12 mm at the bottom (cover 2.5): the block stays in the flange
  // (x = As fyd / (0.8095 62 fcd) = 1.06 cm < 4), d = 24 - 2.5 - 0.6.
  p.ArmTrav.NSup = {0, 0, 0};
  p.ArmTrav.NInf = {2, 0, 0};
  ImpostaMatVerif(p, v, 2);
  SezioneTravetto(p, v, 2, 215);
  const double MuPos = MuSempliceArmatura(62, 20.9, As, fcd, fyd);
  VerifNM(v, 0, 0, 100000);
  EXPECT_NEAR(v.MuVerif, MuPos, 0.005 * MuPos);

  // Hogging at the support with 2 bars of 12 mm at the top (cover 2): the 12 cm web is compressed,
  // d = 24 - 2 - 0.6.
  p.ArmTrav.NSup = {2, 0, 0};
  p.ArmTrav.NInf = {0, 0, 0};
  SezioneTravetto(p, v, 2, 0);
  const double MuNeg = MuSempliceArmatura(12, 21.4, As, fcd, fyd);
  VerifNM(v, 0, 0, -100000);
  EXPECT_NEAR(v.MuVerif, -MuNeg, 0.005 * MuNeg);

  // Through the table, which rebuilds the section at each row: ratio 0.9 is Ok, 1.1 is N.V.
  const std::string t = TabFlessione(p, v, 2, 0, 0, static_cast<float>(-1.1 * MuNeg), 0, 0, 0, 1);
  EXPECT_NE(t.find("\\cf1 1.100\\cf0 \\cell  \\cf1 N.V.\\cf0 "), std::string::npos);
  const std::string ok = TabFlessione(p, v, 2, 0, 0, static_cast<float>(-0.9 * MuNeg), 0, 0, 0, 1);
  EXPECT_NE(ok.find("\\cell  0.900\\cell  Ok\\cell\\row "), std::string::npos);
}

TEST(Flessione, OrdineDelleRigheETitoli) {
  Progetto p = ProgettoProva();
  ModuloVerif v;
  const DatiCordolo c = Cordolo30x40();
  DisponiBarre(v, c.Base, c.Altezza, c.Copriferro, c.NFerriSup, c.NFerriInf, c.DiamFerri, c.DiamStaffe);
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
    const std::string t = TabFlessione(p, v, 0, k.Mpos, 0, k.Mneg, 0, k.xpos, k.xneg, 0);
    EXPECT_EQ(t.rfind("\\fs20 Verifica a flessione:\\par ", 0), 0u);
    EXPECT_EQ(Conta(t, "\\intbl  "), k.righe);
    EXPECT_EQ(Conta(t, "\\cellx"), 5);
    EXPECT_TRUE(t.ends_with("\\fs20\\pard\\par "));
    if (k.righe == 2) {
      EXPECT_EQ(t.find("-90000") < t.find("150000"), k.negativoPrima);
    }
  }
  // Slope 0.01 degrees is still flat; 0.02 and -5 add the axial-force column.
  p.Tipologia = 1;
  for (float falda : {0.01f, 0.02f, -5.0f}) {
    SCOPED_TRACE(falda);
    p.AngoloFalda = falda;
    const std::string t = TabFlessione(p, v, 0, 150000, 1234, 0, 0, 100, 0, 0);
    const bool nm = std::abs(falda) > 0.01f;
    EXPECT_EQ(Conta(t, "\\cellx"), nm ? 6 : 5);
    EXPECT_EQ(t.find("\\cell  1234\\cell") != std::string::npos, nm);
  }
}

TEST(Flessione, TravettoSezioneTMomentoSulBaricentro) {
  // The frame's axis passes through the centroid of the concrete T (62/12, h 24, topping 4):
  // from the bottom yG = (62 4 22 + 12 20 10) / (62 4 + 12 20) = 16.098 cm, 4.098 cm above
  // mid-depth. With a compression N the resisting moment about that axis is the one about
  // mid-depth less N times the offset: M(y0) = M(0) - y0 (C - T) = M(0) - y0 N.
  Progetto p = ProgettoProva();
  ModuloVerif v;
  p.ArmTrav.IndRete = 0;
  p.ArmTrav.NSup = {0, 0, 0};
  p.ArmTrav.NInf = {2, 0, 0};
  ImpostaMatVerif(p, v, 2);
  SezioneTravetto(p, v, 2, 215);
  const double yG = (62.0 * 4 * 22 + 12.0 * 20 * 10) / (62.0 * 4 + 12.0 * 20) - 12;
  const sezioni::SezionePoligonale g = SuBaricentro(v.Sez);
  double ymax = -1e9;
  for (const sezioni::Punto& q : g.vertici) ymax = std::max(ymax, q.y);
  EXPECT_NEAR(ymax, 12 - yG, 1e-9);

  const float N = 1000;  // daN, compression
  const sezioni::RisultatoNM mezzeria =
      sezioni::MomentoResistente(v.Sez, LeggiVerif(v), N / 100.0, 1, 0);
  ASSERT_EQ(mezzeria.esito, sezioni::EsitoNM::Ok);
  VerifNM(v, N, 0, 100000);
  EXPECT_NEAR(v.MuVerif, mezzeria.MRx * 10000 - N * yG, 1.0);  // daN cm
  // Without an axial force the reference axis does not matter.
  const sezioni::RisultatoNM senzaN = sezioni::MomentoResistente(v.Sez, LeggiVerif(v), 0, 1, 0);
  VerifNM(v, 0, 0, 100000);
  EXPECT_NEAR(v.MuVerif, senzaN.MRx * 10000, 1.0);
}
