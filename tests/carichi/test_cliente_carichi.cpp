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
  EXPECT_EQ(DatiInviati(solaio).Uso, carichi::UsoSolaio::Solaio);
  EXPECT_EQ(solaio.TitoloCarichi, "Analisi dei carichi");

  Progetto piana = Avviato(UsoSolaio::CoperturaPiana);
  EXPECT_FLOAT_EQ(piana.Q, 50);
  EXPECT_EQ(piana.CatQ, 18);
  EXPECT_EQ(DatiInviati(piana).Uso, carichi::UsoSolaio::CoperturaPiana);
}

TEST(CalcolaCarichi, SolaioPredefinitoSenzaNeve) {
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_FLOAT_EQ(p.Q, 200);
  EXPECT_FLOAT_EQ(p.QNeve, 0);
  EXPECT_GT(p.G1, 200);  // a 20+4 slab
  EXPECT_LT(p.G1, 400);
  EXPECT_GT(p.G2, 150);
  EXPECT_EQ(p.CarL1, 0);
}

// What the engine receives travels in the slots of the slab's use.
TEST(CalcolaCarichi, SlotSecondoLUso) {
  Progetto piana = Avviato(UsoSolaio::CoperturaPiana);
  piana.CatNeve = 20;
  const carichi::DatiCarichi dPiana = DatiInviati(piana);
  EXPECT_EQ(dPiana.Uso, carichi::UsoSolaio::CoperturaPiana);
  EXPECT_EQ(piana.CarL1, 1);
  EXPECT_EQ(dPiana.CatNeve, 20);  // a flat roof sends its snow category
  EXPECT_DOUBLE_EQ(dPiana.SpessoreMassetto, piana.CarF4);
  ASSERT_TRUE(CalcolaCarichi(piana));

  Progetto falda = Avviato(UsoSolaio::CoperturaFalda);
  falda.AngoloFalda = 30;
  falda.CarI4 = 2;
  falda.CarI6 = 1;
  const carichi::DatiCarichi dFalda = DatiInviati(falda);
  EXPECT_EQ(dFalda.Uso, carichi::UsoSolaio::CoperturaFalda);
  EXPECT_DOUBLE_EQ(dFalda.AngoloFalda, 30);
  EXPECT_EQ(dFalda.Impermeabilizzazione, 2);
  EXPECT_EQ(dFalda.Manto, 1);
  EXPECT_DOUBLE_EQ(dFalda.SpessoreIsolante, falda.CarF6);
  ASSERT_TRUE(CalcolaCarichi(falda));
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
}

TEST(CalcolaCarichi, ParametriDelSitoInviatiAOgniCalcolo) {
  // A project read after start-up brings its own plaster weight: the loads must follow it.
  Progetto p = Avviato(UsoSolaio::Solaio);
  ASSERT_TRUE(CalcolaCarichi(p));
  const float g2 = p.G2;
  p.CarD1 = 2 * p.CarD1;
  ASSERT_TRUE(CalcolaCarichi(p));
  EXPECT_GT(p.G2, g2);
  EXPECT_DOUBLE_EQ(DatiInviati(p).PesoIntonaco, p.CarD1);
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
  // slab must not silently take the main slab's loads the call computed first.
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
  EXPECT_EQ(AnalisiCarichiDialogo(p, &dialogo), carichi::EsitoAnnullato);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, cappa);
  EXPECT_FLOAT_EQ(p.Q, q);

  dialogo.conferma = true;
  EXPECT_EQ(AnalisiCarichiDialogo(p, &dialogo), carichi::EsitoConfermato);
  EXPECT_FLOAT_EQ(p.SpessoreCappa, 5);
  EXPECT_EQ(p.CatQ, 5);
  EXPECT_DOUBLE_EQ(p.Altitudine, 321);
  EXPECT_FLOAT_EQ(p.Q, 300);  // category C1, NTC 2018 Tab. 3.1.II: 3.00 kN/m2
  EXPECT_FLOAT_EQ(p.Psi0Q, 0.7f);
}

TEST(RTFCarichi, DocumentoDalSoloProgetto) {
  // Two projects with the same data but different histories give the same text: one of them
  // has been through a refused computation of other data and the text of the secondary slab.
  Progetto a = Avviato(UsoSolaio::CoperturaFalda);
  a.AngoloFalda = 25;
  ASSERT_TRUE(CalcolaCarichi(a));
  Progetto b = a;
  b.AltezzaTravetti = -5;
  EXPECT_FALSE(CalcolaCarichi(b));
  b.AltezzaTravetti = a.AltezzaTravetti;
  b.CarichiRifiutati = false;
  b.MotivoCarichi.clear();
  RTFCarichi(b, Famiglia::Post);
  const std::string ta = RTFCarichi(a, Famiglia::Solaio), tb = RTFCarichi(b, Famiglia::Solaio);
  EXPECT_EQ(ta, tb);
  EXPECT_EQ(ta.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(ta.find("neve"), std::string::npos);
}
