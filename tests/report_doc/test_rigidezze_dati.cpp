// The stiffness of the slab before and after the opening as figures, row by row, against cases
// worked by hand: K = n A M / (f L), parts in series 1/Keq = sum 1/Ki, every piece of topping
// counted once at the width it has beside the members around the opening.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../comune/progetto_metodo.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/rigidezze.h"
#include "report/rigidezze_calcolo.h"
#include "progetti_rigidezza.h"

namespace {

struct RigaAttesa {
  std::string Nome;
  int Numero;
  double K;  // daN/cm
};

std::string Nomi(const std::vector<ParteRigidezza>& righe) {
  std::string t;
  for (const ParteRigidezza& r : righe) t += "[" + r.Descrizione + "] ";
  return t;
}

// Every row of a table in its order: name, count and K against the hand value (the rows are
// single precision).
void Righe(const std::vector<ParteRigidezza>& righe, const std::vector<RigaAttesa>& attese) {
  ASSERT_EQ(righe.size(), attese.size()) << Nomi(righe);
  for (size_t i = 0; i < attese.size(); ++i) {
    SCOPED_TRACE(attese[i].Nome);
    EXPECT_EQ(righe[i].Descrizione, attese[i].Nome);
    if (righe[i].Sezione != SezioneParte::ZonaForata) {
      EXPECT_EQ(righe[i].Numero, attese[i].Numero);
    }
    EXPECT_NEAR(righe[i].K, attese[i].K, 2e-6 * std::fabs(attese[i].K) + 1e-3);
  }
}

double Serie(std::initializer_list<double> K) {
  double s = 0;
  for (double k : K) s += 1 / k;
  return 1 / s;
}

double Percento(double Ka, double Kp) { return (Kp - Ka) / Ka * 100; }

// The rows' sums against the hand sums, and the verdict.
void Esito(const DirezioneRigidezza& d, double Ka, double Kp, bool ok) {
  EXPECT_NEAR(d.Ka, Ka, 2e-6 * Ka);
  EXPECT_NEAR(d.Kp, Kp, 2e-6 * Kp);
  EXPECT_NEAR(d.Variazione, Percento(Ka, Kp), 1e-3);
  EXPECT_EQ(d.Ok, ok) << d.Variazione;
}

}  // namespace

// The default method C project, topping only, direction Y. The beams along Y stand at 100..120 and
// 270..290 and count on their own: the topping beside them is 100 and 220 wide, not 120 and 240
// (which counted the beams' footprints twice: +17.65 % N.V.).
//   Ka = 510 x 4 E / 430; Kp = (100 + 220) x 4 E / 430 + 2 x 20 x 24 E / 430; (2240 - 2040) / 2040 = +9.80 %.
TEST(RigidezzeDati, MetodoCSenzaTravettiCappaUnaVolta) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  ASSERT_EQ(p.ClsSolaio.Ecm, 314470);
  ASSERT_EQ(p.ClsPost.Ecm, 314470);
  const double E = 314470;
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  Righe(r.Y.Ante, {{"Cappa", 1, 510 * 4 * E / 430}});
  Righe(r.Y.Affiancate, {{"Cappa a sinistra foro", 1, 100 * 4 * E / 430},
                         {"Travi dir. Y", 2, 2 * 20 * 24 * E / 430},
                         {"Cappa a destra foro", 1, 220 * 4 * E / 430}});
  EXPECT_EQ(r.Y.Affiancate[0].B, 100);
  EXPECT_EQ(r.Y.Affiancate[2].B, 220);
  Esito(r.Y, 2040 * E / 430, 2240 * E / 430, true);
  EXPECT_NEAR(r.Y.Variazione, 9.80, 0.005);
  EXPECT_TRUE(r.Y.Serie.empty());
}

// Method C, the opening 10 cm from the first joist's side: LatoX 442, LatoY 504, joists 14 x 20 at
// 80 (6 joists, axes 21 + 80 i), topping 6; opening 61 x 191 at (30, 145), beams along Y 20 x 20;
// E 330170 for the slab, 207193 for the beams. Zone 10..111: no joist stands in the 10 cm left of
// it, which still hold their topping (it counted nothing); right of it 331 cm with 4 joists, each
// flange 331 / 4 = 82.75 (it was held to the spacing 80, dropping topping that exists).
//   Ka = (442 x 6 + 6 x 14 x 14) E / 504 = 2,507,720
//   Kp = 10 x 6 E / 504 + 2 x 20 x 20 En / 504 + 4 (14 x 14 + 6 x 82.75) E / 504 = 2,182,809: -12.96 % Ok
//   (printed before: left 0, right 1,771,388, Kp 2,100,266, -16.25 % N.V.)
TEST(RigidezzeDati, MetodoCMargineSenzaTravetti) {
  const Progetto p = ProgettoRigidezzaMetodoCMargine();
  const double E = 330170, En = 207193;
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  const double Ka = (442 * 6 + 6 * 14 * 14) * E / 504;
  Righe(r.Y.Ante, {{"Cappa", 1, 442 * 6 * E / 504}, {"Travetti", 6, 6 * 14 * 14 * E / 504}});
  const double Ksin = 10 * 6 * E / 504, Ktravi = 2 * 20 * 20 * En / 504;
  const double Kdes = 4 * (14 * 14 + 6 * 82.75) * E / 504;
  Righe(r.Y.Affiancate, {{"Cappa a sinistra foro", 1, Ksin}, {"Travi dir. Y", 2, Ktravi}, {"Solaio a destra foro", 4, Kdes}});
  EXPECT_FLOAT_EQ(r.Y.Affiancate[2].Ali, 82.75f);
  Esito(r.Y, Ka, Ksin + Ktravi + Kdes, true);
  // The figures of the worked case, as printed.
  EXPECT_NEAR(Ka, 2507720, 1);
  EXPECT_NEAR(Ksin, 39306, 1);
  EXPECT_NEAR(Kdes, 1814625, 1);
  EXPECT_NEAR(Ktravi, 328878, 1);
  EXPECT_NEAR(r.Y.Variazione, -12.96, 0.005);
}

// Method B, direction Y, joists counted: LatoX 523, LatoY 466; joists 8 x 22 at 40 (13, axes
// 21.5 + 40 i), topping 6; opening 72 x 264 at (360, 57); trimmers along Y 30 x 28, along X 18 x 26;
// E 121265 for the slab, 302160 for the trimmers. Zone 330..462: 8 joists left of it in 330 cm, 4 cut
// in its 132 cm, 1 right of it in 61 cm; each family's flange is its strip over its count.
//   across: 4 (16 x 8 + 6 x 33) E / 57, 2 x 30 x 28 En / 264, 4 (16 x 8 + 6 x 33) E / 145 in series
//   beside: 8 (16 x 8 + 6 x 41.25) E / 466 and 1 (16 x 8 + 6 x 61) E / 466
//   Ka = (523 x 6 + 13 x 8 x 16) E / 466 = 1,249,602; Kp 1,466,597: +17.37 % N.V. (it printed +4.00 % Ok
//   with the flanges of the spacing over strips 360 and 72 wide).
TEST(RigidezzeDati, MetodoBDirezioneYStrisceFuoriDallaZona) {
  const Progetto p = ProgettoRigidezzaMetodoBTravetti();
  const double E = 121265, En = 302160;
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  const double anima = 16 * 8;
  const double Ka = (523 * 6 + 13 * anima) * E / 466;
  const double K1 = 4 * (anima + 6 * 33) * E / 57, K2 = 2 * 30 * 28 * En / 264, K3 = 4 * (anima + 6 * 33) * E / 145;
  const double Keq = Serie({K1, K2, K3});
  const double Ksin = 8 * (anima + 6 * 41.25) * E / 466, Kdes = (anima + 6 * 61) * E / 466;
  Righe(r.Y.Ante, {{"Cappa", 1, 523 * 6 * E / 466}, {"Travetti", 13, 13 * anima * E / 466}});
  ASSERT_EQ(r.Y.Serie.size(), 1u);
  Righe(r.Y.Serie[0].Parti,
        {{"Solaio prima del foro", 4, K1}, {"Cordoli", 2, K2}, {"Solaio dopo il foro", 4, K3}});
  EXPECT_NEAR(r.Y.Serie[0].Keq, Keq, 2e-6 * Keq);
  Righe(r.Y.Affiancate,
        {{"Solaio a sinistra foro", 8, Ksin}, {"Zona forata", 0, Keq}, {"Solaio a destra foro", 1, Kdes}});
  Esito(r.Y, Ka, Keq + Ksin + Kdes, false);
  EXPECT_NEAR(Ka, 1249602, 3);
  EXPECT_NEAR(K2, 1922836, 1);
  EXPECT_NEAR(K3, 1090549, 1);
  EXPECT_NEAR(r.Y.Variazione, 17.37, 0.005);
}

// Direction X, methods A and B, topping only, on the default slab (510 x 430, topping 4, E 314470):
// the beams or trimmers along X stand in the zone YIni..YFin; the series across the opening is
// that wide, and the topping before and after it starts and ends at the zone. Method A, opening
// 150 x 150 at (120, 130), beams 20 x 24: zone 110..300. Default method B, trimmers 35 x 24: zone
// 95..315. Both chapters: M = E, f = 1 axial; M = G, f = 1.2 tangential.
//   A: 190 x 4 M / (120 f), 2 x 20 x 24 M / (150 f), 190 x 4 M / (240 f) in series; 110 and 130 wide
//      beside: +2.88 % (it printed +4.32 % with the series DimYForo wide)
//   B: 220 x 4 M / (120 f), 2 x 35 x 24 M / (150 f), 220 x 4 M / (240 f); 95 and 115 wide: +8.33 %
TEST(RigidezzeDati, DirezioneXZonaTraICordoli) {
  struct Caso {
    const char* nome;
    int metodo;
    float baseX;   // cm, the members along X
    double yIni, yFin;  // cm, the zone
    double P;      // %, axial
  };
  for (const Caso& k : {Caso{"metodo A", 0, 20, 110, 300, 2.88}, Caso{"metodo B", 1, 35, 95, 315, 8.33}}) {
    for (bool tangenziale : {false, true}) {
      SCOPED_TRACE(std::string(k.nome) + (tangenziale ? ", tangenziale" : ", assiale"));
      Progetto p = ProgettoSoloCappa(static_cast<Metodo>(k.metodo));
      StatoSolaio& s = p.Stato[StatoOpera::Post];
      s.DistXForo = 120;
      s.DimXForo = 150;
      s.DistYForo = 130;
      s.DimYForo = 150;
      s.CordX.Base = k.baseX;
      s.CordX.Altezza = 24;
      const double M = tangenziale ? p.ClsSolaio.G : p.ClsSolaio.Ecm, f = tangenziale ? 1.2 : 1.0;
      ASSERT_EQ(p.ClsPost.Ecm, p.ClsSolaio.Ecm);
      const RigidezzeSolaio r = CalcolaRigidezze(p, tangenziale);
      const double w = k.yFin - k.yIni;
      const double K1 = w * 4 * M / (120 * f), K2 = 2 * k.baseX * 24 * M / (150 * f), K3 = w * 4 * M / (240 * f);
      const double Keq = Serie({K1, K2, K3});
      const double Kprima = k.yIni * 4 * M / (510 * f), Kdopo = (430 - k.yFin) * 4 * M / (510 * f);
      const double Ka = 430 * 4 * M / (510 * f);
      ASSERT_EQ(r.X.Serie.size(), 1u);
      Righe(r.X.Serie[0].Parti,
            {{"Cappa a sinistra foro", 1, K1}, {"Cordoli", 2, K2}, {"Cappa a destra foro", 1, K3}});
      Righe(r.X.Affiancate,
            {{"Cappa prima del foro", 1, Kprima}, {"Zona forata", 0, Keq}, {"Cappa dopo il foro", 1, Kdopo}});
      Esito(r.X, Ka, Keq + Kprima + Kdopo, true);
      // Every part is topping or new concrete of the same class: the tangential change is the axial one.
      EXPECT_NEAR(r.X.Variazione, k.P, 0.005);
      if (!tangenziale && k.metodo == 0) {
        EXPECT_NEAR(K1, 1991643, 1);
        EXPECT_NEAR(K2, 2012608, 1);
        EXPECT_NEAR(K3, 995822, 1);
        EXPECT_NEAR(Keq + Kprima + Kdopo, 1091154, 1);
      }
      if (!tangenziale && k.metodo == 1) {
        EXPECT_NEAR(Keq, 630989, 1);
        EXPECT_NEAR(Keq + Kprima + Kdopo, 1148939, 1.5);
      }
    }
  }
}

// The default method B project without joists, direction Y: trimmers along Y 25 wide, zone
// 95..295. The series across the opening is the zone's 200 cm of topping before and after the
// opening with the two trimmers; beside it 95 and 215 cm (it took 150, 120 and 240).
//   Keq = series(200 x 4 E / 130, 2 x 25 x 24 E / 150, 200 x 4 E / 150); Kp = Keq + (95 + 215) x 4 E / 430
//   = (2.105 + 0.884 + 2) E against Ka = 4.744 E: +5.16 % (it printed +6.22 %)
TEST(RigidezzeDati, MetodoBSenzaTravettiDirezioneY) {
  Progetto p = ProgettoSoloCappa(Metodo::B);
  const double E = p.ClsSolaio.Ecm;
  ASSERT_EQ(p.ClsPost.Ecm, p.ClsSolaio.Ecm);
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  const double K1 = 200 * 4 * E / 130, K2 = 2 * 25 * 24 * E / 150, K3 = 200 * 4 * E / 150;
  const double Keq = Serie({K1, K2, K3});
  ASSERT_EQ(r.Y.Serie.size(), 1u);
  Righe(r.Y.Serie[0].Parti, {{"Cappa prima del foro", 1, K1}, {"Cordoli", 2, K2}, {"Cappa dopo il foro", 1, K3}});
  const double Ksin = 95 * 4 * E / 430, Kdes = 215 * 4 * E / 430;
  Righe(r.Y.Affiancate, {{"Cappa a sinistra foro", 1, Ksin}, {"Zona forata", 0, Keq}, {"Cappa a destra foro", 1, Kdes}});
  const double Ka = 510 * 4 * E / 430, Kp = Keq + Ksin + Kdes;
  Esito(r.Y, Ka, Kp, true);
  EXPECT_NEAR(Percento(Ka, Kp), 5.16, 0.005);
}

// An opening that ends one member's width before the slab's side: the trimmer there runs into the
// support, and no slab is left beside it, though the slab continues beside the opening itself. Method
// B, opening 150 x 150 ending 25 cm before LatoX (trimmers along Y 25) and 35 cm before LatoY
// (trimmers along X 35): no strip right of the zone in Y, none after it in X (it wrote 25 and 35 cm
// of topping standing where the trimmers are).
//   Y: zone 310..510: Keq = series(200 x 4 E / 245, 2 x 25 x 24 E / 150, 200 x 4 E / 35);
//      Kp = Keq + 310 x 4 E / 430 (+5.16 %)
//   X: zone 210..430: series(220 x 4 E / 335, 2 x 35 x 24 E / 150, 220 x 4 E / 25);
//      beside: 210 x 4 E / 510 and nothing after it (+8.33 %)
TEST(RigidezzeDati, StrisciaLargaQuantoUnMembro) {
  Progetto p = ProgettoSoloCappa(Metodo::B);
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DistXForo = 510 - 25 - 150;  // 335: zone 310..510
  s.DistYForo = 430 - 35 - 150;  // 245: zone 210..430
  const double E = p.ClsSolaio.Ecm;
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  const double w = 200;  // 310..510
  const double KY1 = w * 4 * E / 245, KY2 = 2 * 25 * 24 * E / 150, KY3 = w * 4 * E / 35;
  ASSERT_EQ(r.Y.Serie.size(), 1u);
  Righe(r.Y.Serie[0].Parti, {{"Cappa prima del foro", 1, KY1}, {"Cordoli", 2, KY2}, {"Cappa dopo il foro", 1, KY3}});
  const double KeqY = Serie({KY1, KY2, KY3});
  Righe(r.Y.Affiancate, {{"Cappa a sinistra foro", 1, 310 * 4 * E / 430}, {"Zona forata", 0, KeqY}});
  Esito(r.Y, 510 * 4 * E / 430, KeqY + 310 * 4 * E / 430, true);

  const double KX1 = 220 * 4 * E / 335, KX2 = 2 * 35 * 24 * E / 150, KX3 = 220 * 4 * E / 25;
  ASSERT_EQ(r.X.Serie.size(), 1u);
  Righe(r.X.Serie[0].Parti, {{"Cappa a sinistra foro", 1, KX1}, {"Cordoli", 2, KX2}, {"Cappa a destra foro", 1, KX3}});
  const double KeqX = Serie({KX1, KX2, KX3});
  Righe(r.X.Affiancate, {{"Cappa prima del foro", 1, 210 * 4 * E / 510}, {"Zona forata", 0, KeqX}});
  Esito(r.X, 430 * 4 * E / 510, KeqX + 210 * 4 * E / 510, true);
}

// Method C with the joists counted, a band below the opening narrower than a secondary joist's web
// (8 cm, webs 12): no joist is laid there, and the band keeps its topping across the opening zone,
// as a strip without joists does in Y (it counted nothing: a series with a part of no stiffness).
//   Keq1 = series(8 x 4 E / 120, 8 x 4 E / 150, 8 x 4 E / 240) = 8 x 4 E / 510
TEST(RigidezzeDati, MetodoCFasciaSenzaTravettiSecondari) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].DistYForo = 8;
  const double E = p.ClsSolaio.Ecm;
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  ASSERT_EQ(r.X.Serie.size(), 2u);
  const SerieRigidezza& f = r.X.Serie[0];
  EXPECT_EQ(f.Nome, "Keq1");
  Righe(f.Parti, {{"Cappa a sinistra foro", 1, 8 * 4 * E / 120},
                  {"Cappa zona foro", 1, 8 * 4 * E / 150},
                  {"Cappa a destra foro", 1, 8 * 4 * E / 240}});
  EXPECT_NEAR(f.Keq, 8 * 4 * E / 510, 2e-6 * 8 * 4 * E / 510);
  EXPECT_EQ(r.X.Serie[1].Nome, "Keq2");
  EXPECT_NEAR(r.X.Kp, f.Keq + r.X.Serie[1].Keq, 1e-6 * r.X.Kp);
}

// The figures of the chapter are the ones its text prints.
TEST(RigidezzeDati, IlCapitoloScriveIDati) {
  const Progetto p = ProgettoSoloCappa(Metodo::C);
  const RigidezzeSolaio r = CalcolaRigidezze(p, false);
  const std::string c = ScriviRigidezzeAs(p);
  EXPECT_NE(c.find("\\intbl  Cappa a sinistra foro\\cell   1\\cell  ret. 100.0 x 4.0\\cell  430.0"), std::string::npos)
      << c;
  EXPECT_NE(c.find("Variazione percentuale = 9.80%  Ok"), std::string::npos);
  EXPECT_NE(c.find("Kp = " + std::to_string(static_cast<long>(std::lround(r.Y.Kp))) + " daN/cm"), std::string::npos);
}

// Both chapters of the default project (method B) and of the default method C, as a document to
// read: build/artifacts/rigidezze.rtf.
TEST(RigidezzeDati, DocumentoDaLeggere) {
  std::string doc = IntestazioneRTF();
  for (int metodo : {1, 2}) {
    const Progetto p = ProgettoSoloCappa(static_cast<Metodo>(metodo));
    doc += ScriviRigidezzeAs(p) + ScriviRigidezzeTg(p);
  }
  doc += ChiusuraRTF();
  const std::filesystem::path f = std::filesystem::path(CALBRIX_ARTIFACTS) / "rigidezze.rtf";
  std::filesystem::create_directories(f.parent_path());
  std::ofstream(f, std::ios::binary) << doc;
  EXPECT_TRUE(std::filesystem::file_size(f) > 0);
}

// Method C, topping only, one concrete: changes of exactly 15 %, the limit. Both chapters compare
// the same ratio (G / E and 1.2 are common to every part) and give the same verdict; rounding in
// single precision put the tangential one a hair above (+15.01 % N.V. beside the axial +15 % Ok).
//   Y: Ka = 510 x 4 E / 430; Kp = (100 + (510 - 140 - DimX)) x 4 E / 430 + 2 x 20 x H E / 430
//   DimX 133.5, H 25: Kp = (1346 + 1000) E / 430 = 1.15 Ka     DimX 123.5, H 24: (1386 + 960) = 2346
//   DimX 276.5, H 24: Kp = (774 + 960) E / 430 = 1734 E / 430 = 0.85 Ka
//   X: the topping beside the opening alone, (130 + 150) / 430 - 1 = -34.88 % N.V. in both.
TEST(RigidezzeDati, AlLimiteUnSoloVerdettoNeiDueCapitoli) {
  struct Caso {
    float DimX, H;
    const char* Testo;  // the Y verdict as both chapters print it
  };
  for (const Caso& c : {Caso{133.5f, 25, "15%  Ok"}, Caso{123.5f, 24, "15%  Ok"}, Caso{276.5f, 24, "-15%  Ok"}}) {
    SCOPED_TRACE(c.DimX);
    Progetto p = ProgettoSoloCappa(Metodo::C);
    p.Stato[StatoOpera::Post].DimXForo = c.DimX;
    p.Stato[StatoOpera::Post].CordY.Altezza = c.H;
    ASSERT_EQ(p.ClsSolaio.Ecm, p.ClsPost.Ecm);
    for (const bool tangenziale : {false, true}) {
      SCOPED_TRACE(tangenziale ? "tangenziale" : "assiale");
      const RigidezzeSolaio r = CalcolaRigidezze(p, tangenziale);
      EXPECT_TRUE(r.Y.Ok) << r.Y.Variazione;
      EXPECT_EQ(std::fabs(r.Y.Variazione), 15.0f);
      EXPECT_FALSE(r.X.Ok);
      EXPECT_NEAR(r.X.Variazione, (280.0 / 430 - 1) * 100, 1e-3);
      const std::string capitolo = tangenziale ? ScriviRigidezzeTg(p) : ScriviRigidezzeAs(p);
      EXPECT_NE(capitolo.find(std::string("Variazione percentuale = ") + c.Testo), std::string::npos);
      EXPECT_NE(capitolo.find("Variazione percentuale = \\cf1 -34.88%  N.V."), std::string::npos);
    }
  }
}

// Method C with the joists counted: the band below the opening too narrow for a secondary joist
// (8 cm, webs 12) and the band above it holding them are both rebuilt between the beams; their
// topping is new concrete (the bill prices it so) and takes the new members' modulus either way.
// The new members of another class of the catalogue than the slab: the moduli differ.
//   "Cappa zona foro": 8 x 4 En / 150;   Keq1 = series(8 x 4 E / 120, 8 x 4 En / 150, 8 x 4 E / 240)
TEST(RigidezzeDati, CappaRicostruitaColModuloDeiNuoviMembri) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].DistYForo = 8;
  p.Stato[StatoOpera::Post].IndClsCordoli = 6;
  p.ClsPost = CalcestruzzoCatalogo(6);
  const double E = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm;
  ASSERT_NE(E, En);
  for (const bool tangenziale : {false, true}) {
    SCOPED_TRACE(tangenziale ? "tangenziale" : "assiale");
    const RigidezzeSolaio r = CalcolaRigidezze(p, tangenziale);
    ASSERT_EQ(r.X.Serie.size(), 2u);
    const ParteRigidezza& cappa = r.X.Serie[0].Parti.at(1);
    const ParteRigidezza& travetti = r.X.Serie[1].Parti.at(1);
    EXPECT_EQ(cappa.Descrizione, "Cappa zona foro");
    EXPECT_EQ(travetti.Descrizione, "Solaio zona foro");
    EXPECT_EQ(cappa.Modulo, travetti.Modulo);
    EXPECT_EQ(cappa.Modulo, tangenziale ? p.ClsPost.G : p.ClsPost.Ecm);
    if (!tangenziale) {
      EXPECT_NEAR(cappa.K, 8 * 4 * En / 150, 1e-9 * En);
      EXPECT_NEAR(r.X.Serie[0].Keq, Serie({8 * 4 * E / 120, 8 * 4 * En / 150, 8 * 4 * E / 240}), 1e-9 * E);
    }
  }
}
