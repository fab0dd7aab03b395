// Tests of the load analysis's RTF document: structure, fonts and colours, content; artifacts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "../comune/prova_rtf.h"
#include "model/carichi/server.h"

using namespace carichi;

namespace {

// The exchange arrays of the program's default floor as the client fills them.
struct Scambio {
  ArrayCarichi in1{};
  ArraySolaio in2{};
  ArraySito loc{19, 0, 0, 0, 0, 9};
  ArrayCodici codici{38008, 50, 1, 0};
  int32_t carL1 = 0;
};

Scambio Solaio() {
  Scambio s;
  const double slot[] = {12, 12, 24, 62, 0, 1.5, 0, 2, 7, 0, 0, 120, 0, 0, 0, 500, 0, 4, 0};
  for (size_t k = 0; k < std::size(slot); ++k) s.in2[k] = slot[k];
  return s;
}

Scambio Falda(double alfa, double quota, int32_t comune, int32_t tr) {
  Scambio s;
  // slot 4 CarI1, 5 CarF3, 6/12 CarI4, 7 CatQ, 9 CarI6, 10 CarI7, 11 CatNeve, 13 CarF6, 18 CarF8
  const double slot[] = {12, 12, 24, 62, 0, 1.5, 1, 18, 0, 1, 0, 19, 1, 15, 0, 0, 4, 0, 500};
  for (size_t k = 0; k < std::size(slot); ++k) s.in2[k] = slot[k];
  s.in2[SlotAngolo] = alfa;
  s.loc[5] = quota;
  s.codici = {comune, tr, 1, 0};
  s.carL1 = 1;
  return s;
}

std::string Documento(Scambio s) {
  ServerCarichi server;
  server.CalcCarichi(s.carL1, s.in1, s.in2, s.loc, s.codici);
  EXPECT_TRUE(server.UltimoRisultato().Ok) << server.UltimoRisultato().Messaggio;
  std::string testo;
  server.RTFSolai(-1, s.carL1, "Analisi dei carichi", s.in1, s.in2, testo);
  return testo;
}

void ControllaStruttura(const std::string& rtf) {
  ASSERT_FALSE(rtf.empty());
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  int livello = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rtf[i]);
    ASSERT_LT(c, 128u) << "non-ASCII byte at " << i;
    if (c == '\\') { ++i; continue; }  // an escaped brace or backslash does not count
    if (c == '{') ++livello;
    if (c == '}') --livello;
    ASSERT_GE(livello, 0) << "brace closed too early at " << i;
    if (livello == 0) {
      EXPECT_EQ(i, rtf.size() - 1) << "document ends before its last byte";
    }
  }
  EXPECT_EQ(livello, 0);
  // Only fonts f0, f1 and colours cf0..cf2 in the body, so the report can splice it.
  const std::string corpo = rtf.substr(rtf.find("{\\colortbl"));
  const std::regex font(R"(\\f(\d+))"), colore(R"(\\cf(\d+))");
  for (auto it = std::sregex_iterator(corpo.begin(), corpo.end(), font); it != std::sregex_iterator(); ++it)
    EXPECT_LE(std::stoi((*it)[1]), 1) << (*it)[0];
  for (auto it = std::sregex_iterator(corpo.begin(), corpo.end(), colore); it != std::sregex_iterator(); ++it)
    EXPECT_LE(std::stoi((*it)[1]), 2) << (*it)[0];
  // Every table row closes its last cell before the row.
  size_t pos = 0;
  while ((pos = rtf.find("\\row", pos)) != std::string::npos) {
    EXPECT_EQ(rtf.compare(pos - 5, 5, "\\cell"), 0);
    pos += 4;
  }
}

// Every heading (a paragraph all in bold) keeps with the paragraph after it, so that when the
// report splices the analysis in, no page ends on a heading whose text is on the next. Returns
// the headings found.
std::vector<std::string> TitoliTenuti(const std::string& rtf) {
  std::vector<std::string> titoli;
  const std::regex titolo(R"(\\pard((?:\\[a-z]+-?\d* ?)*)\\b ([^\\{}]+)\\b0\\par)");
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), titolo); it != std::sregex_iterator(); ++it) {
    titoli.push_back((*it)[2]);
    EXPECT_NE((*it)[1].str().find("\\keepn"), std::string::npos) << (*it)[2];
  }
  return titoli;
}

}  // namespace

TEST(RTFCarichi, SolaioPredefinito) {
  const std::string rtf = Documento(Solaio());
  ControllaStruttura(rtf);
  for (const char* atteso : {"Analisi dei carichi", "Carichi permanenti strutturali G1",
                             "Pignatte in laterizio", "Totale G1", "277.4", "Totale G2", "263.5",
                             "Cat. A - Ambienti ad uso residenziale", "Riepilogo dei carichi"})
    EXPECT_NE(rtf.find(atteso), std::string::npos) << atteso;
  EXPECT_EQ(rtf.find("Carico neve"), std::string::npos);  // a floor has no snow section
  EXPECT_EQ(rtf.find("Attenzione"), std::string::npos);   // loads in use are the derived ones
  const std::vector<std::string> titoli = TitoliTenuti(rtf);
  EXPECT_EQ(titoli, (std::vector<std::string>{"Analisi dei carichi", "Dati del solaio",
                                              "Carichi permanenti strutturali G1",
                                              "Carichi permanenti non strutturali G2",
                                              "Carico variabile Q (NTC 2018, Tab. 3.1.II)",
                                              "Riepilogo dei carichi"}));
  ScriviArtefatto("analisi-carichi.rtf", rtf);
}

TEST(RTFCarichi, CoperturaAFaldaConNeveEPeriodoDiRitorno) {
  // Belluno (zone I-Alpina) at 1000 m, pitch 45 degrees, return period 100 years.
  const std::string rtf = Documento(Falda(45, 1000, 25006, 100));
  ControllaStruttura(rtf);
  for (const char* atteso : {"Carico neve (NTC 2018, par. 3.4)", "Zona di carico neve: I - Alpina",
                             "as = 1000 m", "1.39 [1 + (as/728)^2] = 4.013", "0.400",
                             "TR = 100 anni", "2.5923 V", "Manto di copertura: Tegole marsigliesi",
                             "Qneve - Neve"})
    EXPECT_NE(rtf.find(atteso), std::string::npos) << atteso;
  const std::vector<std::string> titoli = TitoliTenuti(rtf);
  EXPECT_NE(std::find(titoli.begin(), titoli.end(), "Carico neve (NTC 2018, par. 3.4)"), titoli.end());
  ScriviArtefatto("analisi-carichi-falda.rtf", rtf);
}

TEST(RTFCarichi, AvvisaQuandoICarichiInUsoSonoDiversiOMancaIlSito) {
  Scambio s = Solaio();
  ServerCarichi server;
  server.CalcCarichi(s.carL1, s.in1, s.in2, s.loc, s.codici);
  s.in1[0] = 300.0 / 10000;  // a stale G1
  std::string rtf;
  server.RTFSolai(-1, s.carL1, "Analisi dei carichi", s.in1, s.in2, rtf);
  ControllaStruttura(rtf);
  EXPECT_NE(rtf.find("Attenzione"), std::string::npos);

  Scambio nuovo = Solaio();  // never computed: no site data in the slots
  server.RTFSolai(-1, nuovo.carL1, "Analisi dei carichi", nuovo.in1, nuovo.in2, rtf);
  ControllaStruttura(rtf);
  EXPECT_NE(rtf.find("non eseguita"), std::string::npos);
}
