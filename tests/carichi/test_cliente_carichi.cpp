// The load-analysis client: what travels in the exchange arrays and what comes back.
#include <gtest/gtest.h>

#include <string>

#include "model/carichi/analisi.h"
#include "model/cliente_carichi.h"
#include "model/stato.h"

namespace {

Progetto Avviato(UsoSolaio tipologia) {
  Progetto p;
  NuovoProgetto(p);
  p.Tipologia = tipologia;
  PreparaAnalisiCarichi(p);
  return p;
}

// The engine's own analysis of the project's data with other joists: what a second call must give.
carichi::RisultatoCarichi AnalisiDiretta(Progetto p, float base, float interasse) {
  p.BaseTravetti = base;
  p.InterasseTravetti = interasse;
  p.Stato[StatoOpera::Post].BaseTravSec = base;
  p.Stato[StatoOpera::Post].IntTravSec = interasse;
  std::string msg;
  EXPECT_TRUE(CalcolaCarichi(p, &msg)) << msg;
  carichi::RisultatoCarichi r;
  r.G1 = p.G1;
  r.G2 = p.G2;
  r.Q = p.Q;
  return r;
}

// A window that changes the topping and the variable-load category, or is cancelled.
class DialogoFinto : public carichi::DialogoCarichi {
 public:
  bool conferma = true;
  bool Mostra(const std::string&, carichi::DatiCarichi& d,
              const std::function<carichi::RisultatoCarichi(const carichi::DatiCarichi&)>&) override {
    d.SpessoreCappa = 5;
    d.CatQ = 5;  // category C1
    d.Altitudine = 321;
    return conferma;
  }
};

}  // namespace

TEST(Psi, TabellaDelleCategorie) {
  struct Caso {
    int cat;
    float psi0, psi1, psi2;
  };
  const Caso casi[] = {{0, 0.7f, 0.5f, 0.3f},  {4, 0.7f, 0.5f, 0.3f}, {5, 0.7f, 0.7f, 0.6f},
                       {13, 0.7f, 0.7f, 0.6f}, {14, 1.0f, 0.9f, 0.8f}, {16, 0.7f, 0.7f, 0.6f},
                       {17, 0.7f, 0.5f, 0.3f}, {18, 0, 0, 0},           {19, 0.5f, 0.2f, 0},
                       {20, 0.7f, 0.5f, 0.2f}, {21, 0, 0, 0},           {-1, 0, 0, 0}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cat);
    EXPECT_FLOAT_EQ(Psi0(c.cat), c.psi0);
    EXPECT_FLOAT_EQ(Psi1(c.cat), c.psi1);
    EXPECT_FLOAT_EQ(Psi2(c.cat), c.psi2);
  }
}

TEST(ClasseCarichi, LeggeriPerIndiceDiClasse) {
  // 15-18 are D1,6 and 19-22 D1,8 classes of the catalogue.
  const int attesi[][2] = {{0, 0}, {10, 0}, {11, 3}, {14, 3}, {15, 2}, {18, 2}, {19, 1}, {22, 1}};
  for (const auto& c : attesi) EXPECT_EQ(ClasseCarichiDaCls(c[0]), c[1]) << c[0];
}

TEST(PreparaAnalisiCarichi, DefaultDelPrimoAvvio) {
  Progetto solaio = Avviato(UsoSolaio::Solaio);
  EXPECT_FLOAT_EQ(solaio.Q, 200);
  EXPECT_FLOAT_EQ(solaio.QNeve, 120);
  EXPECT_EQ(solaio.CatQ, 0);
  EXPECT_EQ(solaio.CatNeve, 19);
  EXPECT_FLOAT_EQ(solaio.Psi0Q, 0.7f);
  EXPECT_FLOAT_EQ(solaio.Psi0Neve, 0.5f);
  EXPECT_DOUBLE_EQ(solaio.CarIn2[0], 12);
  EXPECT_DOUBLE_EQ(solaio.CarIn1[3], 0);  // a floor carries no snow
  EXPECT_EQ(solaio.TitoloCarichi, "Analisi dei carichi");

  Progetto piana = Avviato(UsoSolaio::CoperturaPiana);
  EXPECT_FLOAT_EQ(piana.Q, 50);
  EXPECT_EQ(piana.CatQ, 18);
  EXPECT_DOUBLE_EQ(piana.CarIn2[0], 13);
}

TEST(CalcolaCarichi, SolaioPredefinitoSenzaNeve) {
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_DOUBLE_EQ(p.CarIn1[2], 0.02);  // Q = 200 daN/m2 as daN/cm2
  EXPECT_FLOAT_EQ(p.Q, 200);
  EXPECT_FLOAT_EQ(p.QNeve, 0);
  EXPECT_GT(p.G1, 200);  // a 20+4 slab
  EXPECT_LT(p.G1, 400);
  EXPECT_GT(p.G2, 150);
  EXPECT_EQ(p.CarL1, 0);
}

TEST(CalcolaCarichi, SlotSecondoLUso) {
  Progetto piana = Avviato(UsoSolaio::CoperturaPiana);
  piana.CarIn2[19] = -7;
  piana.CatNeve = 20;
  ASSERT_TRUE(CalcolaCarichi(piana));
  EXPECT_DOUBLE_EQ(piana.CarIn2[0], 13);
  EXPECT_EQ(piana.CarL1, 1);
  EXPECT_GE(piana.CarIn2[19], 19);  // CatNeve travels in slot 19 of a flat roof

  Progetto falda = Avviato(UsoSolaio::CoperturaFalda);
  falda.AngoloFalda = 30;
  falda.CarIn2[19] = -7;
  ASSERT_TRUE(CalcolaCarichi(falda));
  EXPECT_DOUBLE_EQ(falda.CarIn2[0], 12);
  EXPECT_DOUBLE_EQ(falda.CarIn2[19], -7);  // not a slot of a pitched roof
  EXPECT_DOUBLE_EQ(falda.CarIn2[20], 30);  // the pitch
  EXPECT_DOUBLE_EQ(falda.CarIn2[6], falda.CarI4);
  EXPECT_DOUBLE_EQ(falda.CarIn2[12], falda.CarI4);
  EXPECT_GT(falda.QNeve, 0);
}

TEST(CalcolaCarichi, SolaioSecondarioUgualeODiverso) {
  Progetto p = Avviato(UsoSolaio::Solaio);
  p.Stato[StatoOpera::Post].BaseTravSec = p.BaseTravetti;
  p.Stato[StatoOpera::Post].IntTravSec = p.InterasseTravetti;
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_FLOAT_EQ(p.G1Sec, p.G1);
  EXPECT_FLOAT_EQ(p.G2Sec, p.G2);
  EXPECT_FLOAT_EQ(p.QSec, p.Q);

  p.Stato[StatoOpera::Post].IntTravSec = 50;
  ASSERT_TRUE(CalcolaCarichi(p));
  const carichi::RisultatoCarichi atteso = AnalisiDiretta(p, p.Stato[StatoOpera::Post].BaseTravSec, 50);
  EXPECT_FLOAT_EQ(p.G1Sec, static_cast<float>(atteso.G1));
  EXPECT_NE(p.G1Sec, p.G1);  // closer joists weigh more
  EXPECT_DOUBLE_EQ(p.CarIn2[3], 50);
}

TEST(CalcolaCarichi, ParametriDelSitoInviatiAOgniCalcolo) {
  // A project read after start-up brings its own plaster weight: the loads must follow it.
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  const float g2 = p.G2;
  p.CarD1 = 2 * p.CarD1;
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_GT(p.G2, g2);
  EXPECT_DOUBLE_EQ(p.CarLoc[0], p.CarD1);
}

TEST(CalcolaCarichi, DatiRifiutatiLascianoICarichi) {
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  const float g1 = p.G1;
  p.AltezzaTravetti = -5;
  std::string msg;
  EXPECT_FALSE(CalcolaCarichi(p, &msg));
  EXPECT_FALSE(msg.empty());
  EXPECT_FLOAT_EQ(p.G1, g1);
}

TEST(CalcolaCarichi, TravettiSecondariRifiutatiNonPrendonoICarichiPrincipali) {
  // Secondary joists wider than their spacing: the engine refuses them, and the secondary
  // slab must not silently take the main slab's loads left in CarIn1.
  Progetto p = Avviato(UsoSolaio::Solaio);
  p.Stato[StatoOpera::Post].IntTravSec = 50;
  ASSERT_TRUE(CalcolaCarichi(p));
  const float g1Sec = p.G1Sec;
  p.Stato[StatoOpera::Post].BaseTravSec = 60;
  std::string msg;
  EXPECT_FALSE(CalcolaCarichi(p, &msg));
  EXPECT_NE(msg.find("secondari"), std::string::npos) << msg;
  EXPECT_FLOAT_EQ(p.G1Sec, g1Sec);
  EXPECT_NE(p.G1Sec, p.G1);
}

TEST(AnalisiCarichiDialogo, ConfermaRileggeIDatiAnnullaNonCambiaNulla) {
  DialogoFinto dialogo;
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  dialogo.conferma = false;
  const float cappa = p.SpessoreCappa, q = p.Q;
  AnalisiCarichiDialogo(p, &dialogo);
  EXPECT_NE(p.EsitoAnalisi, 0);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, cappa);
  EXPECT_FLOAT_EQ(p.Q, q);

  dialogo.conferma = true;
  AnalisiCarichiDialogo(p, &dialogo);
  EXPECT_EQ(p.EsitoAnalisi, 0);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, 5);
  EXPECT_EQ(p.CatQ, 5);
  EXPECT_DOUBLE_EQ(p.Altitudine, 321);
  EXPECT_FLOAT_EQ(p.Q, 300);  // category C1, NTC 2018 Tab. 3.1.II: 3.00 kN/m2
  EXPECT_FLOAT_EQ(p.Psi0Q, 0.7f);
}

TEST(RTFCarichi, DocumentoDalSoloProgetto) {
  // Two projects with the same data but different histories give the same text.
  Progetto a = Avviato(UsoSolaio::CoperturaFalda);
  a.AngoloFalda = 25;
  ASSERT_TRUE(CalcolaCarichi(a));
  Progetto b = a;
  b.CarIn2.fill(0);
  b.CarLoc.fill(0);
  b.CarCodici.fill(0);
  const std::string ta = RTFCarichi(a, Famiglia::Solaio), tb = RTFCarichi(b, Famiglia::Solaio);
  EXPECT_EQ(ta, tb);
  EXPECT_EQ(ta.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(ta.find("neve"), std::string::npos);
}
