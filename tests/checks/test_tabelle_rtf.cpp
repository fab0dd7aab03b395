// Section data tables and one table of each check kind written into build/artifacts/verifiche.rtf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "analysis/checks/flessione.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "analysis/checks/torsione.h"
#include "model/rtf.h"
#include "progetto_prova.h"

namespace {

// Every row closes as many cells as its definition declares, braces balance, and there are rows.
void ControllaStruttura(const std::string& rtf) { EXPECT_GT(ControllaStrutturaRtf(rtf), 0); }

}  // namespace

TEST(TabelleSezione, CordoloRettangolare) {
  Progetto p = ProgettoProva();
  p.Stato[0].CordY = Cordolo30x40();
  // Each area 6.0318582 (not whole: one decimal); two legs of 0.5026548.
  const std::string t = TabSezRett(p, StatoOpera::Ante, Direzione::Y);
  EXPECT_NE(t.find("\\intbl  30\\cell  40\\cell  6.0\\cell  6.0\\cell  1.0 / 15\\cell\\row "), std::string::npos);
  ControllaStruttura(t);
}

TEST(TabelleSezione, Travetto) {
  Progetto p = ProgettoProva();
  // Default main joist, topping 4: T table with B sup 62, B inf 12, H tot 24, H sup 4.
  std::string t = TabSezTravetto(p, 2, 0);
  EXPECT_EQ(t.rfind("\\fs20 Travetto sezione T:\\par ", 0), 0u);
  EXPECT_NE(t.find("\\intbl  62\\cell  12\\cell  24\\cell  4\\cell  "), std::string::npos);
  EXPECT_NE(t.find("\\cell  2  ;  2.5\\cell\\row "), std::string::npos);
  EXPECT_EQ(Conta(t, "\\cellx"), 9);
  ControllaStruttura(t);
  // At the start the top row of 120 cm counts (mesh 0.81 + 1.13); at mid-span only the mesh.
  EXPECT_NE(t.find("Af sup ini"), std::string::npos);
  EXPECT_NE(t.find("\\cell  1.9\\cell  2.3\\cell  0.8\\cell  2.3\\cell"), std::string::npos);
  t = TabSezTravetto(p, 2, 1);
  EXPECT_NE(t.find("\\cell  0.8\\cell  2.3\\cell  1.9\\cell  2.3\\cell"), std::string::npos);
  // Topping of 3 cm: the rectangular table with seven columns.
  p.SpessoreCappa = 3;
  t = TabSezTravetto(p, 2, 0);
  EXPECT_EQ(t.rfind("\\fs20 Travetto sezione rettangolare:\\par ", 0), 0u);
  EXPECT_EQ(Conta(t, "\\cellx"), 7);
  ControllaStruttura(t);
}

// One table of each kind in one document, for LibreOffice to open.
TEST(TabelleRTF, DocumentoDiProva) {
  Progetto p = ProgettoProva();
  ModuloVerif v;
  p.Stato[1].CordX = Cordolo30x40();
  p.Stato[1].CordX.Altezza = 24;
  p.Stato[1].CordX.Base = 35;
  p.Stato[1].CordY = Cordolo30x40();
  std::string corpo = TabSezRett(p, StatoOpera::Post, Direzione::Y);
  const DatiCordolo& c = p.Stato[1].CordY;
  ASSERT_TRUE(DisponiBarre(v, c.Base, c.Altezza, c.Copriferro, c.NFerriSup, c.NFerriInf, c.DiamFerri,
                           c.DiamStaffe).ok);
  corpo += TabFlessione(p, v, 1, 600000, 0, -900000, 0, 200, 0, 0);
  corpo += TabTaglioConStaffe(p, v, StatoOpera::Post, Direzione::Y, 25000, 0);
  corpo += TabSezTravetto(p, 2, 0);
  corpo += TabFlessione(p, v, 2, 150000, 0, -90000, 0, 215, 0, 1);
  corpo += TabTaglioSenzaStaffe(p, v, 2, 2500, 0, -90000.0f);
  p.AngoloFalda = 20;
  corpo += TabFlessione(p, v, 2, 150000, 500, -90000, 300, 215, 0, 1);
  corpo += TbTorsione(p, v, StatoOpera::Post, 90000, 3000);
  // A trimmer whose stirrups and concrete pass but whose longitudinal bars do not.
  p.Stato[1].CordX.Copriferro = 2.5;
  p.Stato[1].CordX.DiamFerri = 8;
  p.Stato[1].CordX.NFerriSup = p.Stato[1].CordX.NFerriInf = 2;
  corpo += TbTorsione(p, v, StatoOpera::Post, 85000, 500);
  const std::string doc = IntestazioneRTF() + corpo + ChiusuraRTF();
  ControllaStruttura(doc);
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream f(std::string(CALBRIX_ARTIFACTS) + "/verifiche.rtf", std::ios::binary);
  f << doc;
  f.close();
  EXPECT_TRUE(f.good());
}
