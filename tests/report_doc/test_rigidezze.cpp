// The stiffness variation chapters: parts, series, sums, verdicts and their RTF.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../comune/prova_rtf.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/documento_rtf.h"
#include "report/rigidezze.h"

namespace {

Progetto Metodo(int metodo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.ContributoTravetti = 0;
  p.ApplicaFCModuli = 0;
  p.LimiteVarRigidezza = 15;
  return p;
}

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
  Progetto p = Metodo(0);
  const StatoSolaio& s = p.Stato[1];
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
// two trimmers, topping in series; beside it the topping left and right of the opening.
TEST(Rigidezze, MetodoBZonaForataInSerie) {
  Progetto p = Metodo(1);
  const StatoSolaio& s = p.Stato[1];
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const std::string c = ScriviRigidezzeAs(p);
  ASSERT_TRUE(p.SolaioPrimaX[1] && p.SolaioDopoX[1] && p.SolaioPrimaY[1] && p.SolaioDopoY[1]);
  const double dopoY = p.LatoY - s.DistYForo - s.DimYForo;
  const double K1 = s.DimXForo * t * Es / s.DistYForo;
  const double K2 = 2 * s.CordY.Base * s.CordY.Altezza * En / s.DimYForo;
  const double K3 = s.DimXForo * t * Es / dopoY;
  const double Keq = 1 / (1 / K1 + 1 / K2 + 1 / K3);
  const double Kp = Keq + s.DistXForo * t * Es / p.LatoY +
                    (p.LatoX - s.DistXForo - s.DimXForo) * t * Es / p.LatoY;
  EXPECT_TRUE(Contiene(c, "Rigidezza equivalente dei tratti in serie: " + Totale("Keq", Keq)));
  EXPECT_TRUE(Contiene(c, "\\intbl  Cordoli\\cell   2\\cell  ret. 25.0 x 24.0"));
  EXPECT_TRUE(Contiene(c, "\\intbl  Zona forata\\cell \\cell \\cell \\cell \\cell  " +
                              FormatoNumV(static_cast<float>(Keq), 0) + "\\cell\\row"));
  EXPECT_NEAR(Valore(c, "Kp = "), Kp, Kp * kTolleranza);
  // Direction X: topping, two CordX, topping across the opening.
  const double dopoX = p.LatoX - s.DistXForo - s.DimXForo;
  const double KeqX = 1 / (1 / (s.DimYForo * t * Es / s.DistXForo) +
                           1 / (2 * s.CordX.Base * s.CordX.Altezza * En / s.DimXForo) +
                           1 / (s.DimYForo * t * Es / dopoX));
  const double KpX = KeqX + s.DistYForo * t * Es / p.LatoX + dopoY * t * Es / p.LatoX;
  EXPECT_NEAR(Valore(c, ": Keq = ", 1), KeqX, KeqX * kTolleranza);
  EXPECT_NEAR(Valore(c, "Kp = ", 1), KpX, KpX * kTolleranza);
  RigheChiuse(c);
}

// Tangential chapter: G, lengths times 1.2, numbered 12 without the axial chapter.
TEST(Rigidezze, TangenzialeConLunghezzeMaggiorate) {
  Progetto p = Metodo(0);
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
  Progetto b = Metodo(1);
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

// Method C with the joists' contribution: the bands beside the opening carry the secondary
// joists in series with the topping; in Y the joists are T sections.
TEST(Rigidezze, MetodoCConTravetti) {
  Progetto p = Metodo(2);
  p.ContributoTravetti = 1;
  const StatoSolaio& s = p.Stato[1];
  const std::string c = ScriviRigidezzeAs(p);
  EXPECT_TRUE(Contiene(c, "Rigidezza della fascia prima del foro"));
  EXPECT_TRUE(Contiene(c, "Rigidezza della fascia dopo il foro"));
  EXPECT_TRUE(Contiene(c, "Kp = Keq1 + Keq2 = "));
  EXPECT_TRUE(Contiene(c, "\\intbl  Travi dir. Y\\cell   2\\cell  ret. 20.0 x 24.0"));
  // Band before the opening, w = DistYForo = 130: q = 130 \ 62 = 2, remainder 6 < 12: 3 joists.
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double w = s.DistYForo;
  const double areaT = (p.AltezzaTravetti - t) * s.BaseTravSec + t * s.IntTravSec;
  const double Keq1 = 1 / (1 / (w * t * Es / s.DistXForo) + 1 / (3 * areaT * En / s.DimXForo) +
                           1 / (w * t * Es / (p.LatoX - s.DistXForo - s.DimXForo)));
  EXPECT_TRUE(Contiene(c, Totale("Keq1", Keq1)));
  EXPECT_TRUE(Contiene(c, "T: 62.0 / 12.0 / 24.0 / 4.0"));
  RigheChiuse(c);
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
    Progetto p = Metodo(2);
    p.Stato[1].DistXForo = k.distX;
    const StatoSolaio& s = p.Stato[1];
    const std::string c = ScriviRigidezzeAs(p);
    ASSERT_EQ(p.SolaioPrimaX[1] != 0, k.distX > 0);
    const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
    EXPECT_TRUE(Contiene(c, "\\intbl  Travi dir. Y\\cell   " + std::to_string(k.travi) + "\\cell  ret. 20.0 x 24.0"))
        << c;
    // Kp = the topping beside the opening on each side where slab remains, plus the beams.
    const double Kp = s.DistXForo * t * Es / p.LatoY +
                      k.travi * s.CordY.Base * s.CordY.Altezza * En / p.LatoY +
                      (p.LatoX - s.DistXForo - s.DimXForo) * t * Es / p.LatoY;
    EXPECT_NEAR(Valore(c, "Kp = "), Kp, Kp * kTolleranza);
  }
}

// Method C, joists counted, a band of 140 cm on each side of the opening: joists of 12 at 62
// stand at 0, 62 and 124 (the last ends at 136); the 4 cm left before the opening take no more.
// The chapter counts the 3 joists the plan lays, not the 4 of the band's width over the spacing.
TEST(Rigidezze, MetodoCContaITravettiPosati) {
  Progetto p = Metodo(2);
  p.ContributoTravetti = 1;
  StatoSolaio& s = p.Stato[1];
  s.DistYForo = 140;  // 140 below, 430 - 140 - 150 = 140 above
  const std::string c = ScriviRigidezzeAs(p);
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double w = 140, dopoX = p.LatoX - s.DistXForo - s.DimXForo;  // 510 - 120 - 150 = 240
  const double areaT = (p.AltezzaTravetti - t) * s.BaseTravSec + t * s.IntTravSec;  // 20 x 12 + 4 x 62
  const double Keq = 1 / (1 / (w * t * Es / s.DistXForo) + 1 / (3 * areaT * En / s.DimXForo) +
                          1 / (w * t * Es / dopoX));
  const double Ka = p.LatoY * t * Es / p.LatoX, Kp = 2 * Keq;
  const double P = (Kp - Ka) * 100 / Ka;
  EXPECT_EQ(Conta(c, "\\intbl  Solaio zona foro\\cell   3\\cell"), 2) << c;
  EXPECT_TRUE(Contiene(c, Totale("Keq1", Keq)));
  EXPECT_TRUE(Contiene(c, Totale("Keq2", Keq)));
  EXPECT_NEAR(Valore(c, "Kp = Keq1 + Keq2 = "), Kp, Kp * kTolleranza);
  // -20.43 %, where 4 joists a band gave -17.60 %.
  EXPECT_NEAR(P, -20.43, 0.005);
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
    Progetto p = Metodo(2);
    p.ContributoTravetti = 1;
    p.Stato[1].DistYForo = k.w;
    const std::string c = ScriviRigidezzeAs(p);
    const size_t prima = c.find("Rigidezza della fascia prima del foro");
    ASSERT_NE(prima, std::string::npos);
    const std::string atteso = "\\intbl  Solaio zona foro\\cell   " + std::to_string(k.n) + "\\cell";
    EXPECT_EQ(c.compare(c.find("\\intbl  Solaio zona foro", prima), atteso.size(), atteso), 0)
        << c.substr(prima, 600);
  }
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
    Progetto p = Metodo(metodo);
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
