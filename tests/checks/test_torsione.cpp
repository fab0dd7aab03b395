// Shear with torsion of the transverse trimmer: hollow section, resistances at cot theta 1, table.
#include <gtest/gtest.h>

#include "analysis/checks/torsione.h"
#include "model/materiali.h"
#include "progetto_prova.h"

namespace {

// Post-operam trimmer along X, 35 x 24 (B x H), cover 2.5, stirrups 8 mm at 15, bars 14 mm.
Progetto ProgettoTorsione() {
  Progetto p = ProgettoProva();
  DatiCordolo& c = p.Stato[1].CordX;
  c.Base = 35;
  c.Altezza = 24;
  c.Copriferro = 2.5;
  c.DiamStaffe = 8;
  c.DiamFerri = 14;
  c.PassoStaffe = 15;
  return p;
}

}  // namespace

TEST(Torsione, GeometriaDellaSezioneCava) {
  Progetto p = ProgettoTorsione();
  ModuloVerif v;
  // A/u = 840 / 118 = 7.12 < 2 (0.8 + 2.5 + 0.7) = 8: t = 8, Ak = 16 27, uk = 2 (16 + 27).
  GeoTorsione(p, v, StatoOpera::Post);
  EXPECT_DOUBLE_EQ(v.TorsT, 8);
  EXPECT_DOUBLE_EQ(v.TorsAk, 432);
  EXPECT_DOUBLE_EQ(v.TorsUk, 86);
  // 50 x 60: A/u = 3000 / 220 = 13.64 governs.
  p.Stato[1].CordX.Base = 50;
  p.Stato[1].CordX.Altezza = 60;
  GeoTorsione(p, v, StatoOpera::Post);
  EXPECT_NEAR(v.TorsT, 13.64, 1e-12);
  EXPECT_NEAR(SpessoreTorsione(p, 840, 118, StatoOpera::Post), 8, 1e-12);
}

// C25/30 new (alpha_cc 0.85), B450C, FC 1: fcd = 0.85 249 / 1.5 = 141.1, fyd = 3913.04 daN/cm2;
// d = 24 - 4 = 20, cot 1, f'cd = 0.5 fcd:
// VRcd = 0.9 d B f'cd / 2, TRcd = 2 Ak t f'cd / 2, VRsd = 2 Asw fyd 0.9 d / s, TRsd = 2 Asw fyd Ak / s.
TEST(Torsione, ResistenzeACot1) {
  Progetto p = ProgettoTorsione();
  ModuloVerif v;
  GeoTorsione(p, v, StatoOpera::Post);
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
    const RisultatoTorsione r = VerifTaglioTorsione(p, v, StatoOpera::Post, c.Ved, c.Ted);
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

TEST(Torsione, TabellaEVerdetti) {
  Progetto p = ProgettoTorsione();
  ModuloVerif v;
  // Steel sum 1500/4721 + 40000/113293 = 0.671, concrete 0.232: both Ok.
  std::string t = TbTorsione(p, v, StatoOpera::Post, 40000, 1500);
  EXPECT_NE(t.find("  Ok (acciaio)\\par "), std::string::npos);
  EXPECT_NE(t.find("  Ok (cls)\\par "), std::string::npos);
  // The angle printed is the one used (1), with alpha_c 1; the row closes its last cell.
  EXPECT_NE(t.find("\\cell  8.00\\cell  1\\cell  1\\cell\\row "), std::string::npos);
  // Section, group header, results, and the longitudinal bars' table.
  EXPECT_EQ(Conta(t, "\\cellx"), 8 + 4 + 8 + 7);

  // Steel 3000/4721 + 90000/113293 = 1.43: N.V. in red, bold, 4 decimals; concrete 0.504 Ok.
  t = TbTorsione(p, v, StatoOpera::Post, 90000, 3000);
  EXPECT_NE(t.find("N.V. (acciaio)"), std::string::npos);
  EXPECT_NE(t.find("\\plain\\f3\\fs16\\cf1\\b "), std::string::npos);
  EXPECT_NE(t.find("  Ok (cls)"), std::string::npos);

  // Concrete 12000/22223 + 150000/243821 = 1.155: N.V. (cls) as well.
  t = TbTorsione(p, v, StatoOpera::Post, 150000, 12000);
  EXPECT_NE(t.find("N.V. (cls)"), std::string::npos);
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
    const DatiCordolo& c = p.Stato[1].CordX;
    ASSERT_EQ(c.Base, 35);
    ASSERT_EQ(c.Altezza, 24);
    ASSERT_EQ(c.DiamFerri, 12);
    ASSERT_EQ(c.NFerriSup + c.NFerriInf, 6);
    ModuloVerif v;
    GeoTorsione(p, v, StatoOpera::Post);
    const double staffa = 0.8, copriferro = 2.5, barra = 1.2;  // cm
    const double sp = 2 * (staffa + copriferro + barra / 2);  // wall thickness t: 7.8 cm
    const double Ak = (24 - sp) * (35 - sp), uk = 2 * ((24 - sp) + (35 - sp)), Al = 6 * AreaFerro(12);
    ASSERT_NEAR(Ak, 440.64, 1e-9);
    ASSERT_NEAR(uk, 86.8, 1e-9);
    const double TRld = 2 * Ak * (Al / uk) * fyd / cot;
    EXPECT_NEAR(TRld, 269595.4, 0.1);
    const RisultatoTorsione r = VerifTaglioTorsione(p, v, StatoOpera::Post, 590, 114774.4);
    ASSERT_TRUE(r.esito.ok);
    EXPECT_NEAR(r.AreaLong, Al, 1e-6);
    EXPECT_NEAR(r.TRld, TRld, 1e-6 * TRld);
    EXPECT_NEAR(r.rTRld, 114774.4 / TRld, 1e-6);  // 0.426
    const std::string t = TbTorsione(p, v, StatoOpera::Post, 114774.4, 590);
    EXPECT_NE(t.find("\\fs20 Verifica armatura longitudinale a torsione:\\par "), std::string::npos);
    EXPECT_NE(t.find("\\intbl  6.79\\cell  86.8\\cell  440.6\\cell  1\\cell  269595"
                     "\\cell  0.426\\cell  Ok\\cell\\row "),
              std::string::npos);
  }
  {
    SCOPED_TRACE("poca armatura longitudinale");
    // 2 + 2 bars of 8 mm in the 35 x 24 trimmer: t = 2 (0.8 + 2.5 + 0.4) = 7.4, Ak = 16.6 27.6 =
    // 458.16 cm2, uk = 88.4 cm, sum Al = 4 0.5027 = 2.0106 cm2: TRld = 81553 daN cm. Under Ted 85000
    // daN cm and Ved 500 daN the stirrups (0.812) and the concrete (0.378) pass; the bars do not.
    Progetto p = ProgettoTorsione();
    DatiCordolo& c = p.Stato[1].CordX;
    c.DiamFerri = 8;
    c.NFerriSup = c.NFerriInf = 2;
    ModuloVerif v;
    const double sp = 2 * (0.8 + 2.5 + 0.8 / 2);  // t from stirrup, cover and half bar: 7.4 cm
    const double Ak = (24 - sp) * (35 - sp), uk = 2 * ((24 - sp) + (35 - sp));  // 458.16 cm2, 88.4 cm
    const double TRld = 2 * Ak * (4 * AreaFerro(8) / uk) * fyd / cot;
    EXPECT_NEAR(TRld, 81552.9, 0.1);
    const std::string t = TbTorsione(p, v, StatoOpera::Post, 85000, 500);
    EXPECT_NE(t.find("  Ok (acciaio)"), std::string::npos);
    EXPECT_NE(t.find("  Ok (cls)"), std::string::npos);
    EXPECT_NE(t.find("\\intbl  2.01\\cell  88.4\\cell  458.2\\cell  1\\cell  81553"
                     "\\cell  \\cf1 1.042\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "),
              std::string::npos);
  }
}

TEST(Torsione, MembraturaNonVerificabile) {
  Progetto p = ProgettoTorsione();
  ModuloVerif v;
  p.Stato[1].CordX.PassoStaffe = 0;
  GeoTorsione(p, v, StatoOpera::Post);
  RisultatoTorsione r = VerifTaglioTorsione(p, v, StatoOpera::Post, 1000, 1000);
  EXPECT_FALSE(r.esito.ok);
  EXPECT_GT(r.sommaMax, 1);
  // A section thinner than twice the bar distance leaves no hollow core.
  p = ProgettoTorsione();
  p.Stato[1].CordX.Altezza = 7;
  GeoTorsione(p, v, StatoOpera::Post);
  r = VerifTaglioTorsione(p, v, StatoOpera::Post, 1000, 1000);
  EXPECT_FALSE(r.esito.ok);
  const std::string t = TbTorsione(p, v, StatoOpera::Post, 1000, 1000);
  EXPECT_NE(t.find("N.V. (cls)"), std::string::npos);
  EXPECT_NE(t.find(r.esito.messaggio), std::string::npos);
  EXPECT_GT(r.rTRld, 1);
}
