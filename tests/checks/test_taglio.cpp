// Shear checks against NTC 2018 (4.1.23) and (4.1.25)-(4.1.27) worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "../comune/taglio_ntc.h"
#include "analysis/checks/taglio.h"
#include "model/formato.h"
#include "model/materiali.h"
#include "progetto_prova.h"

TEST(TaglioSenzaStaffe, FormulaNTC) {
  Progetto p = ProgettoProva();
  const MaterialiVerif v = MaterialiVerifica(p, Famiglia::Solaio);  // fck 24.9 N/mm2
  // Joist 12 x 24, 2 bars of 12 mm at d = 24 - 2.5 - 0.6 = 20.9 cm:
  // rho = 226.2 / (120 209) = 0.00902, k = 1.978, v = 0.670 > vmin = 0.486 N/mm2,
  // VRd = 0.670 120 209 = 16800 N = 1680 daN.
  const double As = 2 * AreaFerro(12);
  EXPECT_NEAR(VRdSenzaStaffe(v, 12, 20.9f, static_cast<float>(As)), VRdNTC(120, 209, As * 100, 24.9) / 10, 0.05);
  EXPECT_NEAR(VRdSenzaStaffe(v, 12, 20.9f, static_cast<float>(As)), 1680, 1);
  struct Caso {
    const char* nome;
    double bw, d, As;  // cm, cm, cm2
  };
  const std::vector<Caso> casi = {
      {"rho oltre 0.02", 12, 20.9, 10},
      {"d sotto 200 mm: k = 2", 12, 15, 2},
      {"poca armatura: vmin", 12, 20.9, 0.2},
      {"senza armatura tesa", 12, 20.9, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_NEAR(VRdSenzaStaffe(v, static_cast<float>(c.bw), static_cast<float>(c.d), static_cast<float>(c.As)),
                VRdNTC(c.bw * 10, c.d * 10, c.As * 100, 24.9) / 10, 0.05);
  }
  EXPECT_EQ(VRdSenzaStaffe(v, 0, 20, 2), 0);
}

// The tension steel of the joist follows the sign of the moment; the secondary joists use their own web.
TEST(TaglioSenzaStaffe, AcciaioTesoELarghezzaDellaFamiglia) {
  Progetto p = ProgettoProva();
  p.ArmTrav.IndRete = 0;
  p.ArmTrav.NSup = {1, 0, 0};  // 1 bar of 12 mm at the top, cover 2: d = 24 - 2.6 from the bottom
  p.ArmTrav.NInf = {2, 0, 0};  // 2 bars at the bottom, cover 2.5: d = 20.9 from the top
  const double A = AreaFerro(12);
  const double vInf = VRdNTC(120, 209, 2 * A * 100, 24.9) / 10;
  const double vSup = VRdNTC(120, 214, A * 100, 24.9) / 10;
  EXPECT_NEAR(VRdTravetto(p, Famiglia::Solaio, 0, 50000.0f), vInf, 0.05);
  EXPECT_NEAR(VRdTravetto(p, Famiglia::Solaio, 0, -50000.0f), vSup, 0.05);
  EXPECT_NEAR(VRdTravetto(p, Famiglia::Solaio, 0), std::min(vInf, vSup), 0.05);
  p.Stato[StatoOpera::Post].BaseTravSec = 10;
  p.Stato[StatoOpera::Post].ArmTravSec.NInf = {2, 0, 0};
  p.Stato[StatoOpera::Post].ArmTravSec.DiamInf = {2, 2, 2};
  p.Stato[StatoOpera::Post].ArmTravSec.CoprInf = 2.5;
  EXPECT_NEAR(VRdTravetto(p, Famiglia::Post, 10, 1.0f), VRdNTC(100, 209, 2 * A * 100, 24.9) / 10, 0.05);
}

// The default joist, a T of flange 62, web bw = 12, depth 24 and topping 4 cm, C25/30 (fck 24.9
// N/mm2, gamma_c 1.5): 2 bars of 12 mm at the bottom (cover 2.5), mesh of 5 mm at 15 cm in the
// topping (0.8116 cm2 per joist, 2 cm from the top) and 1 bar of 12 mm at the top of each end
// (cover 2, anchored up to 120 - 48 = 72 cm from the start). The tension face is that of the design
// moment; without one, the weaker face.
TEST(TaglioSenzaStaffe, FacciaTesaDelTravettoAT) {
  Progetto p = ProgettoProva();
  ASSERT_NEAR(MaterialiVerifica(p, Famiglia::Solaio).FckVerif, 24.9, 1e-5);
  const double A12 = AreaFerro(12), rete = AreaRete(2) * 62 / 100.0;  // cm2
  ASSERT_NEAR(rete, 0.19635 * 6.666667 * 0.62, 1e-4);
  struct Caso {
    const char* nome;
    float x, Med;     // cm, daN cm
    double As, d;     // cm2, cm: the tension steel and its depth from the compressed face
    double rho1, VRd;  // worked by hand: As / (bw d) and daN
  };
  const double dInf = 24 - 2.5 - 0.6;                                    // 20.9 cm
  const double AsEstremo = rete + A12;                                   // 1.9426 cm2
  const double dEstremo = 24 - (rete * 2 + A12 * 2.6) / AsEstremo;       // 21.6507 cm
  const std::vector<Caso> casi = {
      // k = 1 + sqrt(200/209) = 1.97823, v = 0.12 k (100 0.0090189 24.9)^(1/3) = 0.66975 N/mm2
      // above vmin = 0.035 k^1.5 24.9^0.5 = 0.48594: VRd = 0.66975 120 209 N = 1679.7 daN.
      {"campata, momento positivo: barre inferiori tese", 215, 50000, 2 * A12, dInf, 0.0090189, 1679.72},
      // k = 1 + sqrt(200/216.507) = 1.96112, v = 0.12 k (100 0.0074769 24.9)^(1/3) = 0.62372 N/mm2
      // above vmin = 0.47965: VRd = 0.62372 120 216.507 N = 1620.5 daN.
      {"appoggio, momento negativo: rete e barra superiore tese", 0, -50000, AsEstremo, dEstremo, 0.0074769,
       1620.49},
      // In the span the top holds the mesh alone at d = 22 cm: rho1 = 0.8116 / (12 22) = 0.0030742,
      // k = 1.95346, v = 0.12 k (100 rho1 24.9)^(1/3) = 0.46199 below vmin = 0.47684 N/mm2:
      // VRd = 0.47684 120 220 N = 1258.9 daN, the weaker of the two faces (1679.7 below).
      {"campata, momento negativo: la sola rete tesa", 215, -50000, rete, 22, 0.0030742, 1258.87},
      {"momento nullo: la faccia piu' debole", 215, 0, rete, 22, 0.0030742, 1258.87},
      {"momento nullo all'appoggio: la faccia piu' debole", 0, 0, AsEstremo, dEstremo, 0.0074769, 1620.49},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_NEAR(c.As / (12 * c.d), c.rho1, 5e-7);
    EXPECT_NEAR(VRdNTC(120, c.d * 10, c.As * 100, 24.9) / 10, c.VRd, 0.01);
    EXPECT_NEAR(VRdTravetto(p, Famiglia::Solaio, c.x, c.Med), c.VRd, 0.05);
    const VerificaTaglioTravetto r = TaglioTravetto(p, Famiglia::Solaio, 1000, c.x, c.Med);
    EXPECT_FLOAT_EQ(r.x, c.x);
    EXPECT_FLOAT_EQ(r.Ved, 1000);
    EXPECT_NEAR(r.VRcd, c.VRd, 0.05);
    EXPECT_NEAR(r.rapporto, 1000 / c.VRd, 1e-4);
  }
}

TEST(TaglioSenzaStaffe, RapportoDelModulo) {
  Progetto p = ProgettoProva();
  p.ArmTrav.IndRete = 0;
  p.ArmTrav.NSup = {0, 0, 0};
  const float VRd = VRdTravetto(p, Famiglia::Solaio, 215, 1.0f);
  ASSERT_GT(VRd, 0);
  struct Caso {
    const char* nome;
    float Ved, rapporto;
  };
  const std::vector<Caso> casi = {
      {"rapporto 1", VRd, 1},
      {"taglio negativo per modulo", -0.5f * VRd, 0.5f},
      {"oltre", 1.2f * VRd, 1.2f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const VerificaTaglioTravetto r = TaglioTravetto(p, Famiglia::Solaio, c.Ved, 215, 1.0f);
    EXPECT_FLOAT_EQ(r.VRcd, VRd);
    EXPECT_NEAR(r.rapporto, c.rapporto, 1e-6);
  }
  // A joist without width has no resistance: the ratio that prints "N.V.".
  p.BaseTravetti = 0;
  EXPECT_FLOAT_EQ(TaglioTravetto(p, Famiglia::Solaio, 100, 215, 1.0f).rapporto, 99999);
}

TEST(AlfaC, LivelliDiCompressione) {
  const float fcd = 100, Ac = 1;
  struct Caso {
    float N, atteso;
  };
  for (const Caso& c : std::vector<Caso>{{0, 1}, {10, 1.1f}, {30, 1.25f}, {60, 1.0f}, {120, 0}, {-50, 1}}) {
    SCOPED_TRACE(c.N);
    EXPECT_NEAR(AlfaC(c.N, Ac, fcd), c.atteso, 1e-6);
  }
}

// Trimmer 30 x 40 of Stato(0), d = 35.4, stirrups of two legs, fcd = 166, fyd = 3913.04 daN/cm2.
// The strut angle balances the stirrups and the struts, VRsd = VRcd, which gives cot^2 = 1/q - 1
// with q = 2 Asw fyd / (0.5 fcd B s), worked by hand for each case; outside 1..2.5 it stops at the
// limit, where the weaker side governs. The resistances are NTC 2018 (4.1.27) and (4.1.28) at
// the cot worked by hand.
TEST(TaglioConStaffe, CotThetaDalBilancio) {
  Progetto p = ProgettoProva();
  const double fcd = 249 / 1.5, fyd = 4500 / 1.15, B = 30;
  struct Caso {
    const char* nome;
    int Ds;
    float s;
    double d;
    double cot;  // by hand
  };
  const std::vector<Caso> casi = {
      // q = 2 0.50265 3913.04 / (0.5 166 30 5) = 0.31597: cot = sqrt(2.16486) = 1.47135
      {"staffe a 5 cm: cot dal bilancio", 8, 5, 35.4, 1.47135},
      // q = 0.078992: sqrt(11.6595) = 3.41 is beyond the limit
      {"staffe a 20 cm: cot limitato a 2.5", 8, 20, 35.4, 2.5},
      // q = 2 1.13097 3913.04 / 12450 = 0.71094: sqrt(0.40660) = 0.64 is below the limit
      {"staffe fitte: cot 1, governa VRcd", 12, 5, 35.0, 1.0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DatiCordolo k = Cordolo30x40();
    k.DiamStaffe = c.Ds;
    k.PassoStaffe = c.s;
    p.Stato[StatoOpera::Ante].CordX = k;
    const double Asw = AreaFerro(c.Ds);
    const double VRsd = 0.9 * c.d * 2 * Asw / c.s * fyd * c.cot;
    const double VRcd = 0.9 * c.d * B * 0.5 * fcd * c.cot / (1 + c.cot * c.cot);
    const RisultatoTaglio r = ResTaglioStaffe(p, StatoOpera::Ante, Direzione::X, -20000, 0);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_NEAR(r.cot, c.cot, 1e-5);
    EXPECT_NEAR(r.VRsd, VRsd, 1e-5 * VRsd);
    EXPECT_NEAR(r.VRcd, VRcd, 1e-5 * VRcd);
    // Inside the limits the two sides balance; at 2.5 the stirrups govern, at 1 the struts.
    if (c.cot > 1 && c.cot < 2.5) {
      EXPECT_NEAR(r.VRsd, r.VRcd, 1e-4 * r.VRcd);
    } else if (c.cot == 2.5) {
      EXPECT_LT(r.VRsd, r.VRcd);
    } else {
      EXPECT_LT(r.VRcd, r.VRsd);
    }
    EXPECT_NEAR(r.rapporto, 20000 / std::min(VRsd, VRcd), 1e-5);
  }
  // At 15 cm the stirrups govern at cot 2.5: 0.9 35.4 (2 0.5027 / 15) 3913.04 2.5 = 20888.6 daN.
  p.Stato[StatoOpera::Ante].CordX = Cordolo30x40();
  EXPECT_NEAR(ResTaglioStaffe(p, StatoOpera::Ante, Direzione::X, 0, 0).VRsd, 20888.59, 0.1);
}

TEST(TaglioConStaffe, SezioneEPassoNonValido) {
  Progetto p = ProgettoProva();
  p.Stato[StatoOpera::Ante].CordY = Cordolo30x40();
  p.Stato[StatoOpera::Ante].CordY.PassoStaffe = 5;
  RisultatoTaglio r = TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 10000, 120);
  ASSERT_TRUE(r.esito.ok);
  EXPECT_FLOAT_EQ(r.x, 120);
  EXPECT_FLOAT_EQ(r.Ved, 10000);
  // The cot theta is the one the balance gives: q = 2 0.5027 3913.04 / (0.5 166 30 5) = 0.31597,
  // cot = sqrt(1/q - 1) = 1.471; both resistances are there.
  EXPECT_NEAR(r.cot, 1.47135, 1e-5);
  EXPECT_GT(r.VRcd, 0);
  EXPECT_GT(r.VRsd, 0);

  p.Stato[StatoOpera::Ante].CordY.PassoStaffe = 0;
  r = TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 10000, 120);
  EXPECT_FALSE(r.esito.ok);
  EXPECT_EQ(r.esito.messaggio, "Passo delle staffe non valido!");
  EXPECT_FLOAT_EQ(r.rapporto, 99999);
  EXPECT_EQ(r.VRcd, 0);
  EXPECT_EQ(r.VRsd, 0);
}

// One verdict for every check, decided with its ratio: satisfied within 1; a ratio that is not a
// number, or that of a member the check cannot make, is not satisfied.
TEST(Verdetti, UnaRegolaPerOgniRapporto) {
  struct Caso {
    double rapporto;
    bool verificato;
  };
  for (const Caso& c : std::vector<Caso>{{0, true},
                                         {1, true},
                                         {1.0000001, false},
                                         {std::nan(""), false},
                                         {RapportoNonVerificabile, false}}) {
    SCOPED_TRACE(c.rapporto);
    EXPECT_EQ(RapportoVerificato(c.rapporto), c.verificato);
  }
  // The records carry it: a trimmer whose stirrups have no section resists nothing in shear, and
  // a zero shear over that zero resistance is not a satisfied check.
  Progetto p = ProgettoProva();
  p.Stato[StatoOpera::Ante].CordY = Cordolo30x40();
  RisultatoTaglio r = TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 10000, 120);
  EXPECT_EQ(r.verificato, RapportoVerificato(r.rapporto));
  p.Stato[StatoOpera::Ante].CordY.DiamStaffe = 0;
  r = TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 0, 120);
  EXPECT_FALSE(r.verificato);
  p.Stato[StatoOpera::Ante].CordY.PassoStaffe = 0;
  EXPECT_FALSE(TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 0, 120).verificato);
  // A joist without a web has no resistance: the ratio of a check that cannot be made.
  p.BaseTravetti = 0;
  const VerificaTaglioTravetto t = TaglioTravetto(p, Famiglia::Solaio, 0, 100);
  EXPECT_FLOAT_EQ(t.rapporto, RapportoNonVerificabile);
  EXPECT_FALSE(t.verificato);
}
