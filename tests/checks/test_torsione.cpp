// Shear with torsion of the transverse trimmer: hollow section, resistances at cot theta 1, verdicts.
#include <gtest/gtest.h>

#include "analysis/checks/torsione.h"
#include "model/materiali.h"
#include "progetto_prova.h"

TEST(Torsione, GeometriaDellaSezioneCava) {
  Progetto p = ProgettoTorsione();
  // A/u = 840 / 118 = 7.12 < 2 (0.8 + 2.5 + 0.7) = 8: t = 8, Ak = 16 27, uk = 2 (16 + 27).
  GeometriaTorsione g = GeoTorsione(p, StatoOpera::Post);
  EXPECT_DOUBLE_EQ(g.B, 35);
  EXPECT_DOUBLE_EQ(g.H, 24);
  EXPECT_DOUBLE_EQ(g.T, 8);
  EXPECT_DOUBLE_EQ(g.Ak, 432);
  EXPECT_DOUBLE_EQ(g.Uk, 86);
  // The check carries the geometry it used.
  EXPECT_DOUBLE_EQ(VerifTaglioTorsione(p, StatoOpera::Post, 1000, 1000).geo.Ak, 432);
  // 50 x 60: A/u = 3000 / 220 = 13.64 governs.
  p.Stato[StatoOpera::Post].CordX.Base = 50;
  p.Stato[StatoOpera::Post].CordX.Altezza = 60;
  g = GeoTorsione(p, StatoOpera::Post);
  EXPECT_NEAR(g.T, 13.64, 1e-12);
  EXPECT_NEAR(SpessoreTorsione(p, 840, 118, StatoOpera::Post), 8, 1e-12);
}

// C25/30 new (alpha_cc 0.85), B450C, FC 1: fcd = 0.85 249 / 1.5 = 141.1, fyd = 3913.04 daN/cm2;
// d = 24 - 4 = 20, cot 1, f'cd = 0.5 fcd:
// VRcd = 0.9 d B f'cd / 2, TRcd = 2 Ak t f'cd / 2, VRsd = 2 Asw fyd 0.9 d / s, TRsd = 2 Asw fyd Ak / s.
TEST(Torsione, ResistenzeACot1) {
  Progetto p = ProgettoTorsione();
  const double fcd = 0.85 * 249 / 1.5, fyd = 4500 / 1.15, Asw = AreaFerro(8);
  const double VRcd = 0.9 * 20 * 35 * 0.5 * fcd / 2;  // 22223 daN
  const double TRcd = 2 * 432 * 8 * 0.5 * fcd / 2;    // 243821 daN cm
  const double VRsd = 2 * Asw * fyd * 0.9 * 20 / 15;  // 4721 daN
  const double TRsd = 2 * Asw * fyd * 432 / 15;       // 113293 daN cm
  struct Caso {
    const char* nome;
    double Ved, Ted;
  };
  for (const Caso& c : std::vector<Caso>{{"sotto 1", 1500, 40000}, {"sopra 1", -3000, 90000}, {"Ted 0", 2000, 0}}) {
    SCOPED_TRACE(c.nome);
    const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, c.Ved, c.Ted);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_DOUBLE_EQ(r.cot, 1);
    EXPECT_NEAR(r.VRcd, VRcd, 1e-6 * VRcd);
    EXPECT_NEAR(r.TRcd, TRcd, 1e-6 * TRcd);
    EXPECT_NEAR(r.VRsd, VRsd, 1e-6 * VRsd);
    EXPECT_NEAR(r.TRsd, TRsd, 1e-6 * TRsd);
    const double ferri = std::abs(c.Ved) / VRsd + std::abs(c.Ted) / TRsd;
    const double cls = std::abs(c.Ved) / VRcd + std::abs(c.Ted) / TRcd;
    EXPECT_NEAR(r.sommaFerri, ferri, 1e-6);
    EXPECT_NEAR(r.sommaCls, cls, 1e-6);
    EXPECT_DOUBLE_EQ(r.sommaMax, std::max(ferri, cls));
  }
}

TEST(Torsione, SommeEVerdetti) {
  Progetto p = ProgettoTorsione();
  struct Caso {
    const char* nome;
    double Ted, Ved;
    bool acciaio, cls;  // within 1
  };
  const std::vector<Caso> casi = {
      // Steel 1500/4721 + 40000/113293 = 0.671, concrete 0.232.
      {"entrambe entro 1", 40000, 1500, true, true},
      // Steel 3000/4721 + 90000/113293 = 1.43, concrete 0.504.
      {"acciaio oltre 1", 90000, 3000, false, true},
      // Concrete 12000/22223 + 150000/243821 = 1.155.
      {"calcestruzzo oltre 1", 150000, 12000, false, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, c.Ved, c.Ted);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_EQ(r.sommaFerri <= 1, c.acciaio);
    EXPECT_EQ(r.sommaCls <= 1, c.cls);
    // The angle used is 1, with alpha_c 1; the actions are carried as handed over.
    EXPECT_DOUBLE_EQ(r.cot, 1);
    EXPECT_DOUBLE_EQ(r.alfaC, 1);
    EXPECT_DOUBLE_EQ(r.Ted, c.Ted);
    EXPECT_DOUBLE_EQ(r.Ved, c.Ved);
  }
}

// Longitudinal bars, NTC 2018 (4.1.40) at cot theta = 1: TRld = 2 Ak (sum Al / uk) fyd / cot.
// B450C, FC 1: fyd = 4500 / 1.15 = 3913.04 daN/cm2.
TEST(Torsione, ArmaturaLongitudinale) {
  const double fyd = 4500 / 1.15, cot = 1;
  {
    SCOPED_TRACE("cordolo trasversale di default");
    // 35 x 24, cover 2.5, stirrups 8, 3 + 3 bars of 12 mm: A/u = 840 / 118 = 7.12 < 2 (0.8 + 2.5 +
    // 0.6) = 7.8 = t; Ak = (24 - 7.8) (35 - 7.8) = 440.64 cm2, uk = 2 (16.2 + 27.2) = 86.8 cm,
    // sum Al = 6 1.1310 = 6.7858 cm2: TRld = 2 440.64 (6.7858 / 86.8) 3913.04 = 269595 daN cm.
    Progetto p = ProgettoProva();
    const DatiCordolo& c = p.Stato[StatoOpera::Post].CordX;
    ASSERT_EQ(c.Base, 35);
    ASSERT_EQ(c.Altezza, 24);
    ASSERT_EQ(c.DiamFerri, 12);
    ASSERT_EQ(c.NFerriSup + c.NFerriInf, 6);
    const double staffa = 0.8, copriferro = 2.5, barra = 1.2;  // cm
    const double sp = 2 * (staffa + copriferro + barra / 2);  // wall thickness t: 7.8 cm
    const double Ak = (24 - sp) * (35 - sp), uk = 2 * ((24 - sp) + (35 - sp)), Al = 6 * AreaFerro(12);
    ASSERT_NEAR(Ak, 440.64, 1e-9);
    ASSERT_NEAR(uk, 86.8, 1e-9);
    const double TRld = 2 * Ak * (Al / uk) * fyd / cot;
    EXPECT_NEAR(TRld, 269595.4, 0.1);
    const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, 590, 114774.4);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_NEAR(r.AreaLong, Al, 1e-6);
    EXPECT_NEAR(r.TRld, TRld, 1e-6 * TRld);
    EXPECT_NEAR(r.rTRld, 114774.4 / TRld, 1e-6);  // 0.426
    EXPECT_NEAR(r.geo.Ak, Ak, 1e-9);
    EXPECT_NEAR(r.geo.Uk, uk, 1e-9);
  }
  {
    SCOPED_TRACE("poca armatura longitudinale");
    // 2 + 2 bars of 8 mm in the 35 x 24 trimmer: t = 2 (0.8 + 2.5 + 0.4) = 7.4, Ak = 16.6 27.6 =
    // 458.16 cm2, uk = 88.4 cm, sum Al = 4 0.5027 = 2.0106 cm2: TRld = 81553 daN cm. Under Ted 85000
    // daN cm and Ved 500 daN the stirrups (0.812) and the concrete (0.378) pass; the bars do not.
    Progetto p = ProgettoTorsione();
    DatiCordolo& c = p.Stato[StatoOpera::Post].CordX;
    c.DiamFerri = 8;
    c.NFerriSup = c.NFerriInf = 2;
    const double sp = 2 * (0.8 + 2.5 + 0.8 / 2);  // t from stirrup, cover and half bar: 7.4 cm
    const double Ak = (24 - sp) * (35 - sp), uk = 2 * ((24 - sp) + (35 - sp));  // 458.16 cm2, 88.4 cm
    const double TRld = 2 * Ak * (4 * AreaFerro(8) / uk) * fyd / cot;
    EXPECT_NEAR(TRld, 81552.9, 0.1);
    const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, 500, 85000);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_LE(r.sommaFerri, 1);
    EXPECT_LE(r.sommaCls, 1);
    EXPECT_NEAR(r.TRld, TRld, 1e-6 * TRld);
    EXPECT_NEAR(r.rTRld, 85000 / TRld, 1e-6);  // 1.042
  }
}

TEST(Torsione, MembraturaNonVerificabile) {
  Progetto p = ProgettoTorsione();
  p.Stato[StatoOpera::Post].CordX.PassoStaffe = 0;
  RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, 1000, 1000);
  EXPECT_FALSE(r.esito.ok);
  EXPECT_GT(r.sommaMax, 1);
  // A section thinner than twice the bar distance leaves no hollow core.
  p = ProgettoTorsione();
  p.Stato[StatoOpera::Post].CordX.Altezza = 7;
  r = VerifTaglioTorsione(p, StatoOpera::Post, 1000, 1000);
  EXPECT_FALSE(r.esito.ok);
  EXPECT_FALSE(r.esito.messaggio.empty());
  EXPECT_GT(r.sommaCls, 1);
  EXPECT_GT(r.rTRld, 1);
}
