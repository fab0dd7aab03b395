// Tests of the load-analysis engine against hand calculations (NTC 2018 3.1, 3.4; Circolare C3.4.1).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "model/carichi/analisi.h"
#include "model/carichi/cataloghi.h"
#include "model/carichi/neve.h"
#include "model/carichi/server.h"

using namespace carichi;

namespace {

// The program's default floor: 12/62/24 joists with a 4 cm topping, hollow clay blocks,
// 1.5 cm plaster (19 kN/m3), 7 cm screed at 500 kg/m3, 120 daN/m2 finish, partitions class 2,
// category A, in Ferrara (comune 038008, 9 m), 50 years, normal exposure.
DatiCarichi SolaioPredefinito() {
  DatiCarichi d;
  d.Uso = UsoSolaio::Solaio;
  d.BaseTravetti = 12;
  d.AltezzaTravetti = 24;
  d.InterasseTravetti = 62;
  d.SpessoreCappa = 4;
  d.CodClsCarichi = 0;
  d.Alleggerimento = 0;
  d.SpessoreIntonaco = 1.5;
  d.Tramezzi = 2;
  d.SpessoreMassetto = 7;
  d.PesoMassetto = 500;
  d.PesoPavimento = 120;
  d.SpessoreIsolante = 15;
  d.CatQ = 0;
  d.PesoIntonaco = 19;
  d.Altitudine = 9;
  d.CodComune = 38008;
  d.TrNeve = 50;
  d.Esposizione = 1;
  return d;
}

DatiCarichi CoperturaPiana() {
  DatiCarichi d = SolaioPredefinito();
  d.Uso = UsoSolaio::CoperturaPiana;
  d.CatQ = CatCoperturaH;
  d.Tramezzi = 0;
  return d;
}

DatiCarichi CoperturaFalda(double alfa) {
  DatiCarichi d = CoperturaPiana();
  d.Uso = UsoSolaio::CoperturaFalda;
  d.AngoloFalda = alfa;
  return d;
}

RisultatoCarichi Analizza(const DatiCarichi& d) { return AnalizzaCarichi(d, {}); }

// Relative tolerance for loads: the engine works in double; 1e-9 only covers summation order.
constexpr double kRel = 1e-9;

}  // namespace

// --- Permanent and variable loads ---------------------------------------------------------

TEST(MotoreCarichi, G1DelSolaioPredefinitoComeCalcoloAMano) {
  const double b = 12, i = 62, h = 24, s = 4;  // cm
  const double gc = 2500, gb = 500;            // daN/m3, reinforced concrete, clay blocks
  const double g1 = s / 100 * gc + (b / i) * (h - s) / 100 * gc + (1 - b / i) * (h - s) / 100 * gb;
  const RisultatoCarichi r = Analizza(SolaioPredefinito());
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_NEAR(r.G1, g1, g1 * kRel);
  EXPECT_GT(r.G1, 260.0);  // a 20+4 slab with clay blocks weighs about 2.6 to 3.2 kN/m2
  EXPECT_LT(r.G1, 320.0);
  EXPECT_NEAR(r.VolumeCls, s / 100 + (b / i) * (h - s) / 100, 1e-12);  // m3/m2
}

TEST(MotoreCarichi, G2DelSolaioPredefinitoComeCalcoloAMano) {
  const double intonaco = 1.5 / 100 * 1900;  // cm x daN/m3
  const double massetto = 7.0 / 100 * 500;
  const double pavimento = 120;              // daN/m2
  const double tramezzi = 80;                // class 2: 0.80 kN/m2 (NTC 2018 3.1.3)
  const double g2 = intonaco + massetto + pavimento + tramezzi;
  const RisultatoCarichi r = Analizza(SolaioPredefinito());
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_NEAR(r.G2, g2, g2 * kRel);
  EXPECT_GE(r.G2, 200.0);
  EXPECT_LE(r.G2, 300.0);
  EXPECT_DOUBLE_EQ(r.CaricoTramezzi, 80.0);
  EXPECT_DOUBLE_EQ(r.Q, 200.0);  // category A
  EXPECT_DOUBLE_EQ(r.QNeve, 0.0);
  EXPECT_FALSE(r.ConNeve);
}

TEST(MotoreCarichi, ClassiDeiTramezziDanIlCaricoEquivalenteDellaNorma) {
  const double attesi[] = {0, 40, 80, 120, 160, 200};  // daN/m2 for classes 0..5
  for (int c = 0; c <= 5; ++c) {
    SCOPED_TRACE(c);
    DatiCarichi d = SolaioPredefinito();
    d.Tramezzi = c;
    EXPECT_DOUBLE_EQ(Analizza(d).CaricoTramezzi, attesi[c]);
  }
}

TEST(MotoreCarichi, CalcestruzzoLeggeroAlleggerisceCappaENervature) {
  // Weight classes: 0 normal 2500, 1 D1,8, 2 D1,6, 3 D1,4. Reinforced lightweight concrete
  // weighs its class's upper bound + 50 + 100 for the bars (EN 1992-1-1 Tab. 11.1, NTC 2018
  // 4.1.12): 1800 + 150, 1600 + 150, 1400 + 150 daN/m3.
  const double pesi[] = {2500, 1800 + 150, 1600 + 150, 1400 + 150};
  const double vol = 0.04 + (12.0 / 62) * 0.20;  // m3/m2 of concrete
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(c);
    DatiCarichi d = SolaioPredefinito();
    d.CodClsCarichi = c;
    const double g1 = vol * pesi[c] + (1 - 12.0 / 62) * 0.20 * 500;
    EXPECT_NEAR(Analizza(d).G1, g1, g1 * kRel);
  }
}

TEST(MotoreCarichi, CategorieDelCaricoVariabileEPsi) {
  struct Caso { int cat; double q, psi0, psi1, psi2; };
  const std::vector<Caso> casi = {
      {0, 200, 0.7, 0.5, 0.3},   // A residential
      {3, 300, 0.7, 0.5, 0.3},   // B2 offices open to the public
      {7, 500, 0.7, 0.7, 0.6},   // C3
      {14, 600, 1.0, 0.9, 0.8},  // E1
      {16, 250, 0.7, 0.7, 0.6},  // F
      {18, 50, 0.0, 0.0, 0.0},   // H roofs for maintenance only
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cat);
    DatiCarichi d = SolaioPredefinito();
    d.CatQ = c.cat;
    const RisultatoCarichi r = Analizza(d);
    ASSERT_TRUE(r.Ok);
    EXPECT_DOUBLE_EQ(r.Q, c.q);
    EXPECT_DOUBLE_EQ(r.Psi0Q, c.psi0);
    EXPECT_DOUBLE_EQ(r.Psi1Q, c.psi1);
    EXPECT_DOUBLE_EQ(r.Psi2Q, c.psi2);
  }
}

TEST(MotoreCarichi, CoperturaAFaldaSommaMantoIsolanteEImpermeabilizzazione) {
  DatiCarichi d = CoperturaFalda(30);
  d.Manto = 1;                 // Marseille tiles, 45 daN/m2
  d.Isolante = 3;              // rock wool, 120 daN/m3
  d.SpessoreIsolante = 10;     // cm
  d.Impermeabilizzazione = 2;  // two bituminous layers, 10 daN/m2
  const double g2 = 1.5 / 100 * 1900 + 10.0 / 100 * 120 + 45 + 10;
  const RisultatoCarichi r = Analizza(d);
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_NEAR(r.G2, g2, g2 * kRel);  // no screed, floor finish or partitions on a pitched roof
  EXPECT_DOUBLE_EQ(r.Q, 50.0);
}

// --- Snow -----------------------------------------------------------------------------------

TEST(MotoreCarichi, NeveSuCoperturaPianaAFerrara) {
  // Ferrara (province 038) is zone II: qsk = 1.00 kN/m2 up to 200 m; mu1 = 0.8; CE = Ct = 1.
  const RisultatoCarichi r = Analizza(CoperturaPiana());
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_EQ(r.Neve.Zona, ZonaNeveII);
  EXPECT_EQ(r.Neve.CodProvincia, 38);
  EXPECT_DOUBLE_EQ(r.Neve.Qsk, 1.00);
  EXPECT_DOUBLE_EQ(r.Neve.Mu1, 0.8);
  EXPECT_NEAR(r.QNeve, 0.8 * 1.00 * 100, 1e-9);  // daN/m2
  EXPECT_EQ(r.CatNeve, CatNeveBassa);
  EXPECT_DOUBLE_EQ(r.Psi0Neve, 0.5);
  EXPECT_DOUBLE_EQ(r.Psi1Neve, 0.2);
  EXPECT_DOUBLE_EQ(r.Psi2Neve, 0.0);
}

TEST(MotoreCarichi, NeveDiCasiCalcolatiAMano) {
  struct Caso {
    const char* nome;
    int32_t comune;
    double quota, alfa, qsk;  // m, degrees, kN/m2 by hand
    ZonaNeve zona;
  };
  const auto q = [](double f, double as, double a0) { return f * (1 + (as / a0) * (as / a0)); };
  const std::vector<Caso> casi = {
      {"Belluno (I-Alpina), 1000 m", 25006, 1000, 0, q(1.39, 1000, 728), ZonaNeveIAlpina},
      {"Bologna (I-Mediterranea), 400 m", 37006, 400, 0, q(1.35, 400, 602), ZonaNeveIMediterranea},
      {"zona II, 700 m: 2.650 kN/m2", 38008, 700, 0, q(0.85, 700, 481), ZonaNeveII},
      {"Roma (III), 600 m", 58091, 600, 0, q(0.51, 600, 481), ZonaNeveIII},
      {"Napoli (III), 17 m", 63049, 17, 0, 0.60, ZonaNeveIII},
      {"Cagliari (III), 4 m", 92009, 4, 0, 0.60, ZonaNeveIII},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DatiCarichi d = CoperturaFalda(c.alfa);
    d.CodComune = c.comune;
    d.Altitudine = c.quota;
    const RisultatoCarichi r = Analizza(d);
    ASSERT_TRUE(r.Ok) << r.Messaggio;
    EXPECT_EQ(r.Neve.Zona, c.zona);
    EXPECT_NEAR(r.Neve.Qsk, c.qsk, 1e-12);
    EXPECT_NEAR(r.QNeve, 0.8 * c.qsk * 100, 1e-9);
  }
  EXPECT_NEAR(q(0.85, 700, 481), 2.650, 0.0005);  // the figure the code's users quote
}

TEST(MotoreCarichi, CoefficienteDiFormaDaInclinazione) {
  const std::vector<std::pair<double, double>> casi = {
      {0, 0.8}, {30, 0.8}, {45, 0.8 * (60 - 45) / 30.0}, {59, 0.8 / 30}, {60, 0}, {75, 0}};
  for (auto [alfa, mu] : casi) {
    SCOPED_TRACE(alfa);
    EXPECT_NEAR(Mu1(alfa), mu, 1e-12);
  }
  const RisultatoCarichi r = Analizza(CoperturaFalda(45));
  ASSERT_TRUE(r.Ok);
  EXPECT_NEAR(r.Neve.Mu1, 0.4, 1e-12);
  EXPECT_NEAR(r.QNeve, 0.4 * 1.00 * 100, 1e-9);  // Ferrara, zone II
}

TEST(MotoreCarichi, IlGradinoAi200MetriNonFaScendereIlCarico) {
  // The formulas give slightly less than the flat value just above 200 m (1.39 x 1.0755 = 1.495
  // in zone I-Alpina); the load never falls as the site rises.
  for (ZonaNeve z : {ZonaNeveIAlpina, ZonaNeveIMediterranea, ZonaNeveII, ZonaNeveIII}) {
    SCOPED_TRACE(static_cast<int>(z));
    const double piatto = Qsk(z, 200);
    EXPECT_DOUBLE_EQ(Qsk(z, 200.5), piatto);
    double prec = Qsk(z, 0);
    for (double as = 0; as <= 2000; as += 0.5) {
      const double v = Qsk(z, as);
      EXPECT_GE(v, prec) << "as = " << as;
      prec = v;
    }
  }
  EXPECT_LT(1.39 * (1 + std::pow(201.0 / 728, 2)), 1.50);
  EXPECT_DOUBLE_EQ(Qsk(ZonaNeveIAlpina, 200), 1.50);
  EXPECT_NEAR(Qsk(ZonaNeveIAlpina, 300), 1.39 * (1 + std::pow(300.0 / 728, 2)), 1e-12);
}

TEST(MotoreCarichi, CoefficienteDelPeriodoDiRitorno) {
  // alphaR = [1 - V k (0.57722 + ln(-ln(1 - 1/TR)))] / [1 + 2.5923 V], k = sqrt(6)/pi.
  const double k = std::sqrt(6.0) / std::numbers::pi;
  const auto alfaR = [&](double tr, double v) {
    return (1 - v * k * (0.57722 + std::log(-std::log(1 - 1 / tr)))) / (1 + 2.5923 * v);
  };
  EXPECT_DOUBLE_EQ(CoeffRitorno(50, 0.6), 1.0);
  for (int tr : {2, 10, 20, 100, 200, 500}) {
    SCOPED_TRACE(tr);
    EXPECT_NEAR(CoeffRitorno(tr, 0.6), alfaR(tr, 0.6), 1e-4);  // 2.5923 is rounded to 4 decimals
  }
  EXPECT_NEAR(CoeffRitorno(10, 0.6), 0.70, 0.005);
  EXPECT_GT(CoeffRitorno(100, 0.6), 1.0);

  DatiCarichi d = CoperturaPiana();
  d.TrNeve = 10;
  const RisultatoCarichi r = Analizza(d);
  ASSERT_TRUE(r.Ok);
  EXPECT_NEAR(r.QNeve, 0.8 * 1.00 * CoeffRitorno(10, 0.6) * 100, 1e-9);
}

TEST(MotoreCarichi, EsposizioneCoefficienteTermicoEZonaImposta) {
  struct Caso { int espos; double ct; int zona; double qs; };  // qs kN/m2 at 9 m, flat roof
  const std::vector<Caso> casi = {
      {0, 0, 0, 0.8 * 1.00 * 0.9},   // windswept
      {2, 0, 0, 0.8 * 1.00 * 1.1},   // sheltered
      {1, 1.2, 0, 0.8 * 1.00 * 1.2}, // Ct given
      {1, 0, 1, 0.8 * 1.50},         // zone I-Alpina imposed on a Ferrara site
      {1, 0, 4, 0.8 * 0.60},         // zone III imposed
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.espos * 100 + c.zona);
    DatiCarichi d = CoperturaPiana();
    d.Esposizione = c.espos;
    d.CoeffTermico = c.ct;
    d.ZonaImposta = c.zona;
    const RisultatoCarichi r = Analizza(d);
    ASSERT_TRUE(r.Ok) << r.Messaggio;
    EXPECT_NEAR(r.Neve.Qs, c.qs, 1e-12);
  }
}

TEST(MotoreCarichi, OltreMilleEMillecinquecentoMetri) {
  DatiCarichi d = CoperturaPiana();
  d.CodComune = 22205;  // Trento province, zone I-Alpina
  d.Altitudine = 1800;
  RisultatoCarichi r = Analizza(d);
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(r.Neve.Oltre1500);
  EXPECT_FALSE(r.Neve.QskDaDatiLocali);
  EXPECT_NEAR(r.Neve.Qsk, 1.39 * (1 + std::pow(1800.0 / 728, 2)), 1e-12);
  EXPECT_EQ(r.CatNeve, CatNeveAlta);  // psi of snow above 1000 m
  EXPECT_DOUBLE_EQ(r.Psi0Neve, 0.7);
  EXPECT_DOUBLE_EQ(r.Psi2Neve, 0.2);

  // Local data replace the formula above 1500 m, never below the value at 1500 m.
  const double q1500 = 1.39 * (1 + std::pow(1500.0 / 728, 2));
  d.QskLocale = 3.0;
  r = Analizza(d);
  EXPECT_TRUE(r.Neve.QskDaDatiLocali);
  EXPECT_NEAR(r.Neve.Qsk, q1500, 1e-12);
  d.QskLocale = 12.0;
  EXPECT_NEAR(Analizza(d).Neve.Qsk, 12.0, 1e-12);
  d.Altitudine = 1200;  // below 1500 m local data do not apply
  EXPECT_NEAR(Analizza(d).Neve.Qsk, 1.39 * (1 + std::pow(1200.0 / 728, 2)), 1e-12);
}

TEST(MotoreCarichi, LaProvinciaVieneDallArchivioQuandoCE) {
  DatiCarichi d = CoperturaPiana();
  d.CodComune = 999999;  // no arithmetic province
  const ProvinciaDiComune archivio = [](int32_t) { return ProvinciaSito{16, "BERGAMO"}; };
  const RisultatoCarichi r = AnalizzaCarichi(d, archivio);
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_EQ(r.Neve.Zona, ZonaNeveIAlpina);
  EXPECT_EQ(r.Neve.Provincia, "BERGAMO");
}

TEST(MotoreCarichi, DatiNonValidiDannoUnMessaggioENessunCarico) {
  struct Caso { const char* nome; std::function<void(DatiCarichi&)> guasto; };
  const std::vector<Caso> casi = {
      {"interasse pari alla base", [](DatiCarichi& d) { d.InterasseTravetti = 12; }},
      {"base nulla", [](DatiCarichi& d) { d.BaseTravetti = 0; }},
      {"cappa oltre l'altezza", [](DatiCarichi& d) { d.SpessoreCappa = 30; }},
      {"alleggerimento ignoto", [](DatiCarichi& d) { d.Alleggerimento = 9; }},
      {"classe tramezzi 6", [](DatiCarichi& d) { d.Tramezzi = 6; }},
      {"categoria di neve usata per Q", [](DatiCarichi& d) { d.CatQ = 19; }},
      {"spessore negativo", [](DatiCarichi& d) { d.SpessoreMassetto = -1; }},
      {"peso non finito", [](DatiCarichi& d) { d.PesoPavimento = NAN; }},
      {"classe di peso del cls", [](DatiCarichi& d) { d.CodClsCarichi = 4; }},
      {"copertura: provincia ignota", [](DatiCarichi& d) { d.Uso = UsoSolaio::CoperturaPiana; d.CodComune = 0; }},
      {"copertura: periodo di 1 anno", [](DatiCarichi& d) { d.Uso = UsoSolaio::CoperturaPiana; d.TrNeve = 1; }},
      {"copertura: esposizione 3", [](DatiCarichi& d) { d.Uso = UsoSolaio::CoperturaPiana; d.Esposizione = 3; }},
      {"falda oltre 90 gradi", [](DatiCarichi& d) { d.Uso = UsoSolaio::CoperturaFalda; d.AngoloFalda = 95; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DatiCarichi d = SolaioPredefinito();
    c.guasto(d);
    const RisultatoCarichi r = Analizza(d);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Messaggio.empty());
    EXPECT_EQ(r.G1, 0.0);
    EXPECT_EQ(r.QNeve, 0.0);
  }
  // A floor does not need the snow data.
  DatiCarichi d = SolaioPredefinito();
  d.TrNeve = 0;
  d.CodComune = 0;
  EXPECT_TRUE(Analizza(d).Ok);
}

// --- Exchange arrays and members ------------------------------------------------------------

namespace {

struct Scambio {
  ArrayCarichi in1{};
  ArraySolaio in2{};
  ArraySito loc{};
  ArrayCodici codici{};
  int32_t carL1 = 0;
};

Scambio Imballa(const DatiCarichi& d) {
  Scambio s;
  Codifica(d, s.in2, s.loc, s.codici);
  s.carL1 = d.Uso == UsoSolaio::Solaio ? 0 : 1;
  return s;
}

}  // namespace

TEST(ServerCarichi, CodificaEDecodificaSiCorrispondonoPerOgniUso) {
  for (UsoSolaio uso : {UsoSolaio::Solaio, UsoSolaio::CoperturaFalda, UsoSolaio::CoperturaPiana}) {
    SCOPED_TRACE(static_cast<int>(uso));
    DatiCarichi d = SolaioPredefinito();
    d.Uso = uso;
    d.AngoloFalda = 25;
    d.Alleggerimento = 1; d.Controsoffitto = 2; d.Tramezzi = 3; d.Pavimento = 4;
    d.Impermeabilizzazione = 2; d.Manto = 5; d.Isolante = 1; d.SpessoreIsolante = 8;
    d.CatQ = 17; d.CatNeve = 20; d.CodClsCarichi = 2;
    const Scambio s = Imballa(d);
    EXPECT_EQ(s.in2[0], uso == UsoSolaio::CoperturaPiana ? 13.0 : 12.0);
    const DatiCarichi e = Decodifica(s.carL1, s.in2, s.loc, s.codici);
    const bool solaio = uso == UsoSolaio::Solaio, falda = uso == UsoSolaio::CoperturaFalda;
    EXPECT_EQ(e.Uso, uso);
    EXPECT_EQ(e.Alleggerimento, 1);
    EXPECT_EQ(e.Controsoffitto, falda ? 0 : 2);
    EXPECT_EQ(e.Tramezzi, falda ? 0 : 3);
    EXPECT_EQ(e.Pavimento, solaio ? 4 : 0);
    EXPECT_EQ(e.Impermeabilizzazione, 2);
    EXPECT_EQ(e.Manto, falda ? 5 : 0);
    EXPECT_EQ(e.Isolante, solaio ? 0 : 1);
    EXPECT_EQ(e.SpessoreIsolante, solaio ? 0 : 8);
    EXPECT_EQ(e.SpessoreMassetto, falda ? 0 : 7);
    EXPECT_EQ(e.PesoPavimento, solaio ? 120 : 0);
    EXPECT_EQ(e.CatQ, 17);
    EXPECT_EQ(e.CatNeve, solaio ? 19 : 20);
    EXPECT_EQ(e.CodClsCarichi, 2);
    EXPECT_EQ(e.SpessoreCappa, 4);
    EXPECT_EQ(e.AngoloFalda, 25);
    EXPECT_EQ(e.PesoIntonaco, 19);
    EXPECT_EQ(e.CodComune, 38008);
    EXPECT_EQ(e.TrNeve, 50);
  }
}

TEST(ServerCarichi, CalcCarichiScriveCarichiInDaNSuCm2EPsi) {
  Scambio s = Imballa(CoperturaPiana());
  ServerCarichi server;
  server.CalcCarichi(s.carL1, s.in1, s.in2, s.loc, s.codici);
  const RisultatoCarichi& r = server.UltimoRisultato();
  ASSERT_TRUE(r.Ok) << r.Messaggio;
  EXPECT_DOUBLE_EQ(s.in1[0], r.G1 / 10000);
  EXPECT_DOUBLE_EQ(s.in1[1], r.G2 / 10000);
  EXPECT_DOUBLE_EQ(s.in1[2], 50.0 / 10000);
  EXPECT_DOUBLE_EQ(s.in1[3], 80.0 / 10000);
  EXPECT_DOUBLE_EQ(s.in1[4], 0.0);
  EXPECT_DOUBLE_EQ(s.in1[7], 0.5);
  EXPECT_DOUBLE_EQ(s.in1[8], 0.2);
  EXPECT_DOUBLE_EQ(s.in2[15], r.VolumeCls);  // CarF7 of a flat roof
  EXPECT_EQ(s.in2[19], 19.0);                // snow category of a flat roof

  // Invalid data leave the loads as they were.
  Scambio t = Imballa(SolaioPredefinito());
  t.in1.fill(0.0123);
  t.in2[3] = 5;  // spacing below the web width
  server.CalcCarichi(t.carL1, t.in1, t.in2, t.loc, t.codici);
  EXPECT_FALSE(server.UltimoRisultato().Ok);
  EXPECT_DOUBLE_EQ(t.in1[0], 0.0123);
}

// A whole-number slot holding NaN, an infinity or a value beyond int (no input path of the
// program sends one) is read as "no valid entry", never converted out of range, and the
// analysis refuses the data, leaving the loads as they were.
TEST(ServerCarichi, SlotInteriNonFinitiOEnormiRifiutati) {
  const double guasti[] = {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, 3e9, -3e9};
  struct Slot {
    UsoSolaio uso;
    int slot;
    int DatiCarichi::*campo;
  };
  const std::vector<Slot> slots = {
      {UsoSolaio::Solaio, 4, &DatiCarichi::Alleggerimento},
      {UsoSolaio::Solaio, 6, &DatiCarichi::Controsoffitto},
      {UsoSolaio::Solaio, 7, &DatiCarichi::Tramezzi},
      {UsoSolaio::Solaio, 10, &DatiCarichi::Impermeabilizzazione},
      {UsoSolaio::Solaio, 12, &DatiCarichi::CatQ},
      {UsoSolaio::Solaio, 18, &DatiCarichi::CodClsCarichi},
      {UsoSolaio::CoperturaFalda, 9, &DatiCarichi::Manto},
      {UsoSolaio::CoperturaPiana, 13, &DatiCarichi::Isolante},
  };
  for (const Slot& s : slots)
    for (const double x : guasti) {
      SCOPED_TRACE(std::to_string(s.slot) + " = " + std::to_string(x));
      DatiCarichi d = s.uso == UsoSolaio::Solaio ? SolaioPredefinito()
                      : s.uso == UsoSolaio::CoperturaPiana ? CoperturaPiana()
                                                           : CoperturaFalda(20);
      Scambio t = Imballa(d);
      t.in2[static_cast<size_t>(s.slot)] = x;
      EXPECT_EQ(Decodifica(t.carL1, t.in2, t.loc, t.codici).*s.campo, kInteroNonValido);
      t.in1.fill(0.0123);
      ServerCarichi server;
      server.CalcCarichi(t.carL1, t.in1, t.in2, t.loc, t.codici);
      EXPECT_FALSE(server.UltimoRisultato().Ok);
      EXPECT_FALSE(server.UltimoRisultato().Messaggio.empty());
      for (const double v : t.in1) EXPECT_EQ(v, 0.0123);
    }
  // The site codes the RTF member reads back from its slots: a roof refuses a broken return period.
  Scambio t = Imballa(CoperturaPiana());
  ServerCarichi server;
  server.CalcCarichi(t.carL1, t.in1, t.in2, t.loc, t.codici);
  ASSERT_TRUE(server.UltimoRisultato().Ok);
  for (const double x : guasti) {
    SCOPED_TRACE(x);
    ArraySolaio in2 = t.in2;
    in2[SlotSito + 7] = x;  // the return period, after CarLoc and the comune code
    EXPECT_EQ(DecodificaSenzaSito(t.carL1, in2).TrNeve, kInteroNonValido);
    std::string testo;
    server.RTFSolai(-1, t.carL1, "Analisi dei carichi", t.in1, in2, testo);
    EXPECT_FALSE(server.UltimoRisultato().Ok);
  }
}

TEST(ServerCarichi, UnSolaioRestituisceNeveNulla) {
  Scambio s = Imballa(SolaioPredefinito());
  s.in1[3] = 0.5;
  ServerCarichi().CalcCarichi(s.carL1, s.in1, s.in2, s.loc, s.codici);
  EXPECT_EQ(s.in1[3], 0.0);
}

namespace {

// A dialog that changes the data as the test asks and then confirms or cancels.
class DialogoFinto : public DialogoCarichi {
 public:
  std::function<void(DatiCarichi&)> modifica;
  bool conferma = true;
  int chiamate = 0;
  RisultatoCarichi anteprima;
  bool Mostra(const std::string&, DatiCarichi& dati,
              const std::function<RisultatoCarichi(const DatiCarichi&)>& ricalcola) override {
    ++chiamate;
    if (modifica) modifica(dati);
    anteprima = ricalcola(dati);
    return conferma;
  }
};

}  // namespace

TEST(ServerCarichi, CarichiSolaiConfermatoRestituisceDatiECarichi) {
  DialogoFinto dialogo;
  dialogo.modifica = [](DatiCarichi& d) {
    d.SpessoreCappa = 5;
    d.Tramezzi = 4;
    d.Altitudine = 120;
    d.TrNeve = 100;
    d.PesoIntonaco = 50;        // not taken back by the program: discarded
    d.BaseTravetti = 20;        // idem
  };
  Scambio s = Imballa(SolaioPredefinito());
  int32_t esito = -1;
  ServerCarichi(nullptr, &dialogo)
      .CarichiSolai(-1, s.carL1, "Analisi dei carichi", s.in1, s.in2, s.loc, s.codici, esito);
  EXPECT_EQ(esito, EsitoConfermato);
  EXPECT_EQ(dialogo.chiamate, 1);
  EXPECT_TRUE(dialogo.anteprima.Ok);
  EXPECT_EQ(s.in2[17], 5.0);   // topping of a floor
  EXPECT_EQ(s.in2[7], 4.0);    // partition class of a floor
  EXPECT_EQ(s.in2[14], 160.0); // CarF2: equivalent partition load, daN/m2
  EXPECT_EQ(s.in2[1], 12.0);
  EXPECT_EQ(s.loc[5], 120.0);
  EXPECT_EQ(s.codici[1], 100);
  EXPECT_EQ(s.loc[0], 19.0);
  const double g1 = 0.05 * 2500 + (12.0 / 62) * 0.19 * 2500 + (1 - 12.0 / 62) * 0.19 * 500;
  const double g2 = 0.015 * 1900 + 0.07 * 500 + 120 + 160;
  EXPECT_NEAR(s.in1[0] * 10000, g1, g1 * kRel);
  EXPECT_NEAR(s.in1[1] * 10000, g2, g2 * kRel);
}

TEST(ServerCarichi, CarichiSolaiAnnullatoOSenzaFinestraNonCambiaNulla) {
  DialogoFinto dialogo;
  dialogo.conferma = false;
  dialogo.modifica = [](DatiCarichi& d) { d.SpessoreCappa = 8; };
  const Scambio prima = Imballa(SolaioPredefinito());
  Scambio s = prima;
  int32_t esito = -1;
  ServerCarichi(nullptr, &dialogo)
      .CarichiSolai(-1, s.carL1, "Analisi dei carichi", s.in1, s.in2, s.loc, s.codici, esito);
  EXPECT_EQ(esito, EsitoAnnullato);
  EXPECT_EQ(s.in2, prima.in2);
  EXPECT_EQ(s.in1, prima.in1);

  esito = -1;
  ServerCarichi().CarichiSolai(-1, s.carL1, "x", s.in1, s.in2, s.loc, s.codici, esito);
  EXPECT_EQ(esito, EsitoAnnullato);

  // Confirmed with data the analysis refuses: nothing is taken over either.
  dialogo.conferma = true;
  dialogo.modifica = [](DatiCarichi& d) { d.Tramezzi = 7; };
  ServerCarichi(nullptr, &dialogo)
      .CarichiSolai(-1, s.carL1, "x", s.in1, s.in2, s.loc, s.codici, esito);
  EXPECT_EQ(esito, EsitoNonValido);
  EXPECT_EQ(s.in2, prima.in2);
}
