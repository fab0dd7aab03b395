// The stiffness variation chapters: parts, series, sums, verdicts and their RTF.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../comune/progetto_metodo.h"
#include "../comune/prova_rtf.h"
#include "model/formato.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/documento_rtf.h"
#include "report/rigidezze.h"

namespace {

std::string Totale(const std::string& nome, double K) {
  return nome + " = " + FormatoNumV(static_cast<float>(K), 0) + " daN/cm\\par";
}

// The number written after the n-th (from 0) occurrence of `nome` (as "Kp = ").
double Valore(const std::string& testo, const std::string& nome, int n = 0) {
  size_t k = testo.find(nome);
  for (int i = 0; i < n && k != std::string::npos; ++i) k = testo.find(nome, k + 1);
  if (k == std::string::npos) return std::nan("");
  return std::stod(testo.substr(k + nome.size()));
}

// The n-th (from 0) percentage change a chapter prints, past the red of a failed verdict.
double Percentuale(const std::string& testo, int n) {
  const std::string nome = "Variazione percentuale = ";
  size_t k = testo.find(nome);
  for (int i = 0; i < n && k != std::string::npos; ++i) k = testo.find(nome, k + 1);
  if (k == std::string::npos) return std::nan("");
  k += nome.size();
  if (testo.compare(k, 5, "\\cf1 ") == 0) k += 5;
  return std::stod(testo.substr(k));
}

// Sums of float rows against the sum in double: a few units in the seventh digit.
constexpr double kTolleranza = 2e-6;

bool Contiene(const std::string& testo, const std::string& parte) {
  return testo.find(parte) != std::string::npos;
}

void RigheChiuse(const std::string& rtf) {
  EXPECT_TRUE(GraffeBilanciate(rtf));
  for (size_t k = rtf.find("\\row"); k != std::string::npos; k = rtf.find("\\row", k + 4))
    EXPECT_EQ(rtf.compare(k - 5, 5, "\\cell"), 0) << rtf.substr(k > 60 ? k - 60 : 0, 70);
  EXPECT_EQ(NormalizzaRtf(rtf), rtf);
}

}  // namespace

// Method A, topping only: the opening takes its width out of the Y strip, so the change is
// -DimX / LatoX.
TEST(Rigidezze, MetodoASoloCappaDirezioneY) {
  Progetto p = ProgettoSoloCappa(Metodo::A);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double E = p.ClsSolaio.Ecm, t = p.SpessoreCappa;  // daN/cmq, cm
  const std::string c = ScriviRigidezzeAs(p);
  const double Ka = p.LatoX * t * E / p.LatoY;
  const double Kp = (s.DistXForo + (p.LatoX - s.DistXForo - s.DimXForo)) * t * E / p.LatoY;
  EXPECT_TRUE(Contiene(c, Totale("Ka", Ka))) << c;
  EXPECT_TRUE(Contiene(c, Totale("Kp", Kp)));
  const float P = static_cast<float>(-s.DimXForo / p.LatoX * 100);  // -17.65 %, over 15 %
  EXPECT_TRUE(Contiene(c, "Variazione percentuale = " + PercNV(P, 2)));
  EXPECT_TRUE(Contiene(c, "12. VARIAZIONE DELLA RIGIDEZZA ASSIALE"));
  RigheChiuse(c);
}

// Method B, topping only, slab on all four sides: in Y the strip across the opening is topping,
// two trimmers, topping in series; beside it the topping left and right of the opening. The
// trimmers stand in the zone (95..295 along X, 95..315 along Y) and count on their own: the topping
// strips are the zone's width across and what lies outside it beside.
TEST(Rigidezze, MetodoBZonaForataInSerie) {
  Progetto p = ProgettoSoloCappa(Metodo::B);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const std::string c = ScriviRigidezzeAs(p);
  const double xIni = s.DistXForo - s.CordY.Base, xFin = s.DistXForo + s.DimXForo + s.CordY.Base;  // 95, 295
  const double yIni = s.DistYForo - s.CordX.Base, yFin = s.DistYForo + s.DimYForo + s.CordX.Base;  // 95, 315
  const double dopoY = p.LatoY - s.DistYForo - s.DimYForo;
  const double K1 = (xFin - xIni) * t * Es / s.DistYForo;
  const double K2 = 2 * s.CordY.Base * s.CordY.Altezza * En / s.DimYForo;
  const double K3 = (xFin - xIni) * t * Es / dopoY;
  const double Keq = 1 / (1 / K1 + 1 / K2 + 1 / K3);
  const double Kp = Keq + xIni * t * Es / p.LatoY + (p.LatoX - xFin) * t * Es / p.LatoY;
  EXPECT_TRUE(Contiene(c, "Rigidezza equivalente dei tratti in serie: " + Totale("Keq", Keq)));
  EXPECT_TRUE(Contiene(c, "\\intbl  Cappa prima del foro\\cell   1\\cell  ret. 200.0 x 4.0\\cell  130.0"));
  EXPECT_TRUE(Contiene(c, "\\intbl  Cordoli\\cell   2\\cell  ret. 25.0 x 24.0"));
  EXPECT_TRUE(Contiene(c, "\\intbl  Zona forata\\cell \\cell \\cell \\cell \\cell  " +
                              FormatoNumV(static_cast<float>(Keq), 0) + "\\cell\\row"));
  EXPECT_NEAR(Valore(c, "Kp = "), Kp, Kp * kTolleranza);
  // Direction X: topping, two CordX, topping across the opening, the zone's 220 cm wide.
  const double dopoX = p.LatoX - s.DistXForo - s.DimXForo;
  const double KeqX = 1 / (1 / ((yFin - yIni) * t * Es / s.DistXForo) +
                           1 / (2 * s.CordX.Base * s.CordX.Altezza * En / s.DimXForo) +
                           1 / ((yFin - yIni) * t * Es / dopoX));
  const double KpX = KeqX + yIni * t * Es / p.LatoX + (p.LatoY - yFin) * t * Es / p.LatoX;
  EXPECT_NEAR(Valore(c, ": Keq = ", 1), KeqX, KeqX * kTolleranza);
  EXPECT_NEAR(Valore(c, "Kp = ", 1), KpX, KpX * kTolleranza);
  RigheChiuse(c);
}

// Tangential chapter: G, lengths times 1.2, numbered 12 without the axial chapter.
TEST(Rigidezze, TangenzialeConLunghezzeMaggiorate) {
  Progetto p = ProgettoSoloCappa(Metodo::A);
  p.VerifRigAssiale = 0;
  const double G = p.ClsSolaio.G, t = p.SpessoreCappa;
  std::string c = ScriviRigidezzeTg(p);
  EXPECT_TRUE(Contiene(c, "12. VARIAZIONE DELLA RIGIDEZZA TANGENZIALE"));
  EXPECT_TRUE(Contiene(c, "1.2 L [cm]"));
  const float L = static_cast<float>(p.LatoY * 1.2);
  EXPECT_TRUE(Contiene(c, "\\intbl  Cappa\\cell   1\\cell  ret. 510.0 x 4.0\\cell  " + FormatoNum(L, 1)));
  EXPECT_TRUE(Contiene(c, Totale("Ka", p.LatoX * t * G / (1.2 * p.LatoY))));
  p.VerifRigAssiale = 1;
  c = ScriviRigidezzeTg(p);
  EXPECT_TRUE(Contiene(c, "13. VARIAZIONE DELLA RIGIDEZZA TANGENZIALE"));
  RigheChiuse(c);
  // The parts in series across a method-B opening are named by the chapter's own stiffness.
  Progetto b = ProgettoSoloCappa(Metodo::B);
  struct Caso {
    std::string testo, propria, altra;
  };
  for (const Caso& k : {Caso{ScriviRigidezzeAs(b), "assiali", "tangenziali"},
                        Caso{ScriviRigidezzeTg(b), "tangenziali", "assiali"}}) {
    SCOPED_TRACE(k.propria);
    EXPECT_EQ(Conta(k.testo, "dove Ki sono le rigidezze " + k.propria + " dei tratti del solaio nella zona forata"),
              1);
    EXPECT_EQ(Conta(k.testo, "rigidezze " + k.altra), 0);
  }
}

// Method C with the joists' contribution, opening 150 x 130 at (120, 130): each band beside the
// opening is topping, secondary joists, topping in series, and the joists' flanges together hold
// no more topping than the band is wide. Below, 130 cm: joists at 0, 62 and 118, flanges
// 130 / 3 (not 3 x 62 = 186); above, 170 cm: joists at 430, 368, 306 and 260, flanges 170 / 4 (not
// 248). Topping 4 cm, E = 314470 daN/cmq; the zone 150 long, the topping 120 before and 240 after it.
// By hand:
//   Keq1 = 1 / (120 / (130 x 4 E) + 150 / ((3 x 20 x 12 + 4 x 130) E) + 240 / (130 x 4 E)) = 386671
//   Keq2 = 1 / (120 / (170 x 4 E) + 150 / ((4 x 20 x 12 + 4 x 170) E) + 240 / (170 x 4 E)) = 506495
//   Kp = 893166, Ka = 430 x 4 E / 510 = 1060565, -15.78 % N.V. (with the flanges of the spacing,
//   395676 + 518708: -13.78 %, within the 15 % limit).
TEST(Rigidezze, MetodoCAliDeiTravettiNonOltreLaFascia) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].DimYForo = 130;
  ASSERT_EQ(p.ClsSolaio.Ecm, 314470);
  ASSERT_EQ(p.ClsPost.Ecm, 314470);
  const std::string c = ScriviRigidezzeAs(p);
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio zona foro\\cell   3\\cell  T: 43.3 / 12.0 / 24.0 / 4.0")) << c;
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio zona foro\\cell   4\\cell  T: 42.5 / 12.0 / 24.0 / 4.0"));
  const double E = 314470;
  const auto fascia = [&](double w, double area) {
    return 1 / (120 / (w * 4 * E) + 150 / (area * E) + 240 / (w * 4 * E));
  };
  const double Keq1 = fascia(130, 3 * 20 * 12 + 4 * 130.0), Keq2 = fascia(170, 4 * 20 * 12 + 4 * 170.0);
  EXPECT_NEAR(Keq1, 386671, 0.5);  // the figures above, as worked out
  EXPECT_NEAR(Keq2, 506495, 0.5);
  EXPECT_TRUE(Contiene(c, "Rigidezza equivalente dei tratti in serie: " + Totale("Keq1", Keq1)));
  EXPECT_TRUE(Contiene(c, "Rigidezza equivalente dei tratti in serie: " + Totale("Keq2", Keq2)));
  EXPECT_TRUE(Contiene(c, Totale("Kp = Keq1 + Keq2", Keq1 + Keq2)));
  // Ka = 1060565.5 in double; the chapter's single-precision row prints 1060566.
  const double Ka = 430 * 4 * E / 510, P = (Keq1 + Keq2 - Ka) / Ka * 100;
  EXPECT_NEAR(Valore(c, "\\par Ka = ", 1), Ka, 1.0);
  EXPECT_NEAR(P, -15.78, 0.005);
  EXPECT_TRUE(Contiene(c, "Variazione percentuale = " + PercNV(static_cast<float>(P), 2)));
  RigheChiuse(c);
}

// Bands the joists fill exactly keep their flanges: webs 12 at 20 in the 100 cm below the
// opening stand at 0, 20, 40, 60 and 80 (the gap of 8 left is narrower than a web), 5 x 20 = 100;
// in the 180 cm above it from 430 down to 270 (the gap of 8 left takes no more), 9 x 20 = 180.
TEST(Rigidezze, MetodoCFasciaRiempitaDaiTravetti) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.IntTravSec = 20;
  s.DistYForo = 100;  // 430 - 100 - 150 = 180 above
  const std::string c = ScriviRigidezzeAs(p);
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio zona foro\\cell   5\\cell  T: 20.0 / 12.0 / 24.0 / 4.0")) << c;
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio zona foro\\cell   9\\cell  T: 20.0 / 12.0 / 24.0 / 4.0"));
  const double E = p.ClsSolaio.Ecm, t = p.SpessoreCappa;
  const auto fascia = [&](double w, double area) {
    return 1 / (120 / (w * t * E) + 150 / (area * E) + 240 / (w * t * E));
  };
  const double Keq1 = fascia(100, 5 * (20 * 12 + 4 * 20.0)), Keq2 = fascia(180, 9 * (20 * 12 + 4 * 20.0));
  EXPECT_NEAR(Valore(c, "Keq1 = "), Keq1, Keq1 * kTolleranza);
  EXPECT_NEAR(Valore(c, "Keq2 = "), Keq2, Keq2 * kTolleranza);
}

// Direction Y with the joists counted, method B: each strip's topping is shared by the joists it
// holds, whatever the spacing. Joists 12 wide at 62, axes 7 + 62 i; trimmers 25 along Y: the zone
// spans 95..295. Left, 95 wide: 2 whole joists, flanges 47.5; across, 200 wide: 3 cut joists,
// flanges 66.67; right, 215 wide: 4 joists, flanges 53.75.
TEST(Rigidezze, MetodoBTravettiInYNonOltreLaStriscia) {
  Progetto p = ProgettoSoloCappa(Metodo::B);
  p.ContributoTravetti = 1;
  const std::string c = ScriviRigidezzeAs(p);
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio a sinistra foro\\cell   2\\cell  T: 47.5 / 12.0 / 24.0 / 4.0")) << c;
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio prima del foro\\cell   3\\cell  T: 66.7 / 12.0 / 24.0 / 4.0"));
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio dopo il foro\\cell   3\\cell  T: 66.7 / 12.0 / 24.0 / 4.0"));
  EXPECT_TRUE(Contiene(c, "\\intbl  Solaio a destra foro\\cell   4\\cell  T: 53.8 / 12.0 / 24.0 / 4.0"));
  const double E = p.ClsSolaio.Ecm, t = p.SpessoreCappa, anima = 20 * 12.0;
  const double K1 = (3 * anima + t * 200) * E / 130, K3 = (3 * anima + t * 200) * E / 150;
  const double K2 = 2 * 25 * 24.0 * p.ClsPost.Ecm / 150;
  const double Keq = 1 / (1 / K1 + 1 / K2 + 1 / K3);
  const double Kp = Keq + (2 * anima + t * 95) * E / 430 + (4 * anima + t * 215) * E / 430;
  EXPECT_NEAR(Valore(c, "in serie: Keq = "), Keq, Keq * kTolleranza);
  EXPECT_NEAR(Valore(c, "Kp = "), Kp, Kp * kTolleranza);
}

// Method C with the opening against the slab's left side: the wall frames that side, so one beam
// along Y stands in the Y strip, as the plan and the bill of materials have it; with slab on both
// sides there are two.
TEST(Rigidezze, MetodoCTraviQuanteNeEsistono) {
  struct Caso {
    const char* nome;
    float distX;  // cm
    int travi;
  };
  const std::vector<Caso> casi = {{"foro sul bordo sinistro", 0, 1}, {"solaio su entrambi i lati", 120, 2}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = ProgettoSoloCappa(Metodo::C);
    p.Stato[StatoOpera::Post].DistXForo = k.distX;
    const StatoSolaio& s = p.Stato[StatoOpera::Post];
    const std::string c = ScriviRigidezzeAs(p);
    const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
    EXPECT_TRUE(Contiene(c, "\\intbl  Travi dir. Y\\cell   " + std::to_string(k.travi) + "\\cell  ret. 20.0 x 24.0"))
        << c;
    // Kp = the topping beside the beams on each side where slab remains, plus the beams: the
    // zone runs from DistXForo - 20 (at least 0) to DistXForo + 150 + 20.
    const double xIni = std::max(0.0, s.DistXForo - 20.0), xFin = s.DistXForo + s.DimXForo + 20.0;
    const double Kp = xIni * t * Es / p.LatoY + k.travi * s.CordY.Base * s.CordY.Altezza * En / p.LatoY +
                      (p.LatoX - xFin) * t * Es / p.LatoY;
    EXPECT_NEAR(Valore(c, "Kp = "), Kp, Kp * kTolleranza);
  }
}

// Method C, joists counted, a band of 140 cm on each side of the opening: joists of 12 at 62
// stand at 0, 62 and 124 (the last ends at 136); the 4 cm left before the opening take no more.
// The chapter counts the 3 joists the plan lays, not the 4 of the band's width over the spacing,
// and their flanges share the band's 140 cm.
TEST(Rigidezze, MetodoCContaITravettiPosati) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DistYForo = 140;  // 140 below, 430 - 140 - 150 = 140 above
  const std::string c = ScriviRigidezzeAs(p);
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double w = 140, dopoX = p.LatoX - s.DistXForo - s.DimXForo;  // 510 - 120 - 150 = 240
  const double areaT = (p.AltezzaTravetti - t) * s.BaseTravSec + t * w / 3;  // 20 x 12 + 4 x 140 / 3
  const double Keq = 1 / (1 / (w * t * Es / s.DistXForo) + 1 / (3 * areaT * En / s.DimXForo) +
                          1 / (w * t * Es / dopoX));
  const double Ka = p.LatoY * t * Es / p.LatoX, Kp = 2 * Keq;
  const double P = (Kp - Ka) * 100 / Ka;
  EXPECT_EQ(Conta(c, "\\intbl  Solaio zona foro\\cell   3\\cell"), 2) << c;
  EXPECT_TRUE(Contiene(c, Totale("Keq1", Keq)));
  EXPECT_TRUE(Contiene(c, Totale("Keq2", Keq)));
  EXPECT_NEAR(Valore(c, "Kp = Keq1 + Keq2 = "), Kp, Kp * kTolleranza);
  // -21.98 %, where flanges of the spacing gave -20.43 % and 4 joists a band -17.60 %.
  EXPECT_NEAR(P, -21.98, 0.005);
  EXPECT_TRUE(Contiene(c, "Variazione percentuale = " + PercNV(static_cast<float>(P), 2)));
  RigheChiuse(c);
}

// The joists of a band, laid from the slab side at the spacing, a joist only where its web
// fits before the opening, and one more against the opening where a gap wider than a web is
// left: webs of 12 at 62, the band's remainder r beyond its last whole spacing.
TEST(Rigidezze, TravettiSecondariComeLiPosaLaPianta) {
  struct Caso {
    float w;  // cm, band below the opening
    int n;
  };
  const std::vector<Caso> casi = {
      {120, 3},  // 0, 62 (ends 74); gap 46 > 12: one against the opening at 108
      {130, 3},  // r = 6 < 12: 0, 62; gap 56: one more at 118
      {136, 3},  // r = 12: 0, 62, 124 ends at 136, no gap
      {140, 3},  // r = 16, between one and two webs: 0, 62, 124 and a gap of 4
      {148, 3},  // r = 24, two webs: gap 12, not wider than a web
      {150, 4},  // r = 26: gap 14 > 12, one more at 138
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.w);
    Progetto p = ProgettoSoloCappa(Metodo::C);
    p.ContributoTravetti = 1;
    p.Stato[StatoOpera::Post].DistYForo = k.w;
    const std::string c = ScriviRigidezzeAs(p);
    const size_t prima = c.find("Rigidezza della fascia prima del foro");
    ASSERT_NE(prima, std::string::npos);
    const std::string atteso = "\\intbl  Solaio zona foro\\cell   " + std::to_string(k.n) + "\\cell";
    EXPECT_EQ(c.compare(c.find("\\intbl  Solaio zona foro", prima), atteso.size(), atteso), 0)
        << c.substr(prima, 600);
  }
}

// Beams and secondary joists of lightweight concrete LC30/33 D1,4 (E = 130178 daN/cmq) in the
// default method C slab, joists counted: the shear modulus follows E by the ratio of every
// class, so the tangential change equals the axial one (it printed -6.92 % Ok beside -20.82 %
// N.V. while the class kept the normal-weight G, larger than its E). In Y, by hand with
// E = 314470 for the slab: Ka = (510 x 4 + 9 x 12 x 20) E / 430; Kp = 2 (20 x 12 + 4 x 50) E / 430
// (the 2 joists left of the beams share its 100 cm) + 2 x 20 x 24 En / 430 + 4 (20 x 12 + 4 x 55)
// E / 430 (4 joists in the 220 cm right of them): -25.78 %.
TEST(Rigidezze, CalcestruzzoLeggeroTangenzialeComeAssiale) {
  Progetto p = ProgettoSoloCappa(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].IndClsCordoli = 13;
  p.ClsPost = CalcestruzzoCatalogo(13);
  ASSERT_EQ(p.ClsPost.Nome, "LC30/33 D1,4");
  ASSERT_NEAR(p.ClsPost.Ecm, 130178, 1);
  const std::string as = ScriviRigidezzeAs(p), tg = ScriviRigidezzeTg(p);
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm;
  const double Ka = (510 * 4 + 9 * 12 * 20) * Es / 430;
  const double Kp = (2 * (20 * 12 + 4 * 50) + 4 * (20 * 12 + 4 * 55)) * Es / 430 + 2 * 20 * 24 * En / 430;
  const double P = (Kp - Ka) / Ka * 100;
  EXPECT_NEAR(P, -25.78, 0.005);
  for (int direzione : {0, 1}) {
    SCOPED_TRACE(direzione == 0 ? "Y" : "X");
    const double assiale = Percentuale(as, direzione);
    const double tangenziale = Percentuale(tg, direzione);
    // G is a whole number: the two differ by its rounding only.
    EXPECT_NEAR(tangenziale, assiale, 0.011);
    if (direzione == 0) {
      EXPECT_NEAR(assiale, P, 0.006);
    }
  }
  // Both N.V.: over the 15 % limit.
  EXPECT_EQ(Conta(tg.substr(0, tg.find("direzione X")), "N.V."), 1);
}

TEST(Rigidezze, VerdettoAlLimite) {
  EXPECT_EQ(VerdettoRigidezza(100, 85, 15), "-15%  Ok");
  EXPECT_EQ(VerdettoRigidezza(100, 84.99f, 15), PercNV(-15.01f, 2));
  EXPECT_EQ(VerdettoRigidezza(100, 110, 15), "10%  Ok");
  // No stiffness before the intervention: no percentage, and no division by zero.
  const std::string nullo = VerdettoRigidezza(0, 50, 15);
  EXPECT_NE(nullo.find("\\cf1"), std::string::npos);
  EXPECT_NE(nullo.find("N.V."), std::string::npos);
}

TEST(Rigidezze, ParteSenzaLunghezzaNonDivide) {
  float K = -1;
  const std::string r = RigaRigid("Cordoli", 2, 25, 24, 0, 300000, K);
  EXPECT_EQ(K, 0);
  EXPECT_NE(r.find("\\cell  -\\cell\\row"), std::string::npos);
  // The head and the rows of a table have the same six columns, each closed.
  const std::string testa = TabeRigidAs();
  EXPECT_TRUE(testa.ends_with("\\cell  K [daN/cm]\\cell\\row ")) << testa;
  float KT = 0;
  RigaRigidT("Solaio", 3, 62, 12, 24, 4, 100, 300000, KT);
  EXPECT_FLOAT_EQ(KT, 3 * ((24 - 4) * 12 + 4 * 62) * 300000.0f / 100);
}

// The totals are stiffnesses, force over length: daN/cm, never daN/cmq.
TEST(Rigidezze, TotaliInDaNcm) {
  for (int metodo : {0, 1, 2}) {
    SCOPED_TRACE(metodo);
    Progetto p = ProgettoSoloCappa(static_cast<Metodo>(metodo));
    const std::string c = ScriviRigidezzeAs(p) + ScriviRigidezzeTg(p);
    EXPECT_EQ(c.find("daN/cmq\\par"), std::string::npos);
    EXPECT_TRUE(Contiene(c, "K = Kp - Ka = "));
    for (const char* nome : {"Ka = ", "Kp = ", ": Keq = "}) {
      for (size_t k = c.find(nome); k != std::string::npos; k = c.find(nome, k + 1)) {
        const size_t fine = c.find("\\par", k);
        EXPECT_TRUE(c.substr(k, fine - k).ends_with(" daN/cm")) << c.substr(k, fine - k);
      }
    }
  }
}
