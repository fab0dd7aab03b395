// Tests of the material catalogues: concrete derived values, steels, levels, bars, meshes, restraints.
#include <gtest/gtest.h>

#include <cmath>

#include "model/materiali.h"
#include "model/stato.h"

namespace {

// Expected concrete values, worked out by hand (kg/cm2):
//   Fck  = round_even(0.83 Rck)
//   Fctm = 10 * round1_even(3 (Fck/10)^0.66667)
//   E0   = 10 * round_even(22000 ((Fck/10 + 8)/10)^0.3)
//   Ecm  = E0 * (Peso/2200)^2 for Peso < 2500, else E0;  G = round_even(Ecm / 2.24)
struct CasoCls {
  int indice;
  const char* nome;
  const char* esposizione;
  float rck, fck, fctm, ecm, g, peso;
};

const std::vector<CasoCls> kCasiCls = {
    // 150*0.83 = 124.5 -> 124 (tie to even); 3*12.4^0.66667 = 16.07 -> 16.1; 22000*2.04^0.3 = 27246.6
    {1, "C12/15", "X0", 150, 124, 161, 272470, 121638, 2500},
    // 3*24.9^0.66667 = 25.58 -> 25.6; 22000*3.29^0.3 = 31447.2; 314470/2.24 = 140388.4
    {4, "C25/30", "XC2, XF3", 300, 249, 256, 314470, 140388, 2500},
    // 450*0.83 = 373.5 -> 374 (tie to even); 3*37.4^0.66667 = 33.55; 22000*4.54^0.3 = 34636.9
    {8, "C35/45", "XD3, XS2, XS3, XA3", 450, 374, 336, 346370, 154629, 2500},
    // 550*0.83 = 456.5 -> 456 (tie to even); 3*45.6^0.66667 = 38.29; 22000*5.36^0.3 = 36405.9
    {10, "C45/55", "XD3, XS2, XS3, XA3", 550, 456, 383, 364060, 162527, 2500},
    // Lightweight: Ecm = 294040*(1400/2200)^2 = 119074.05, G from it: 119074.05/2.24 = 53158.06
    {11, "LC20/22 D1,4", "CLS leggero", 220, 183, 208, 294040.0f * (1400.0f / 2200) * (1400.0f / 2200), 53158, 1400},
    // 380*0.83 = 315.4 -> 315; 22000*3.955^0.3 = 33220.2; Ecm = 332200*(1800/2200)^2 = 222381.8,
    // G = 222381.8/2.24 = 99277.6
    {22, "LC35/38 D1,8", "CLS leggero", 380, 315, 299, 332200.0f * (1800.0f / 2200) * (1800.0f / 2200), 99278, 1800},
};

TEST(Calcestruzzo, ValoriDerivatiDelleClassi) {
  for (const CasoCls& c : kCasiCls) {
    SCOPED_TRACE(c.nome);
    const RecCalcestruzzo r = CalcestruzzoCatalogo(c.indice);
    EXPECT_EQ(r.Nome, c.nome);
    EXPECT_EQ(r.Esposizione, c.esposizione);
    EXPECT_EQ(r.Rck, c.rck);
    EXPECT_EQ(r.Fck, c.fck);
    EXPECT_EQ(r.Fctm, c.fctm);
    // The lightweight reduction is a product of Singles: allow one part in 1e6.
    EXPECT_NEAR(r.Ecm, c.ecm, c.ecm * 1e-6);
    EXPECT_EQ(r.G, c.g);
    EXPECT_EQ(r.Peso, c.peso);
  }
}

TEST(Calcestruzzo, ModuloRidottoDelLeggeroD14) {
  EXPECT_NEAR(CalcestruzzoCatalogo(11).Ecm, 119074.05f, 0.01f);
}

// Normal-weight strengths grow with the class; lightweight moduli are reduced below the normal ones.
TEST(Calcestruzzo, TuttiGliIndiciHannoNomeEValoriPositivi) {
  float fckPrec = 0;
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    const RecCalcestruzzo c = CalcestruzzoCatalogo(i);
    EXPECT_FALSE(c.Nome.empty());
    EXPECT_GT(c.Fck, fckPrec);
    EXPECT_EQ(c.Peso, 2500);
    fckPrec = c.Fck;
  }
  for (int i = 11; i < 23; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CalcestruzzoCatalogo(i).Esposizione, "CLS leggero");
  }
}

// The shear modulus follows the modulus of its own class by one ratio, 1 / 2.24 (a Poisson's
// ratio of 0.12): a lightweight class never shears stiffer than it stretches. G is a whole
// number, so the ratio holds to half a unit of G.
TEST(Calcestruzzo, GSegueEConLoStessoRapportoPerOgniClasse) {
  for (int i = 0; i < 23; ++i) {
    SCOPED_TRACE(i);
    const RecCalcestruzzo c = CalcestruzzoCatalogo(i);
    EXPECT_LT(c.G, c.Ecm);
    EXPECT_NEAR(c.G / c.Ecm, 1 / 2.24, 0.5 / c.G);
  }
}

// An index outside the table is never served with the values of a class: every strength is 0,
// so a check made with it fails visibly.
TEST(Calcestruzzo, IndiceFuoriTabellaDaUnRecordVuoto) {
  for (int i : {-1, 23, 99}) {
    SCOPED_TRACE(i);
    const RecCalcestruzzo c = CalcestruzzoCatalogo(i);
    EXPECT_EQ(c.Nome, "");
    EXPECT_EQ(c.Fck, 0);
    EXPECT_EQ(c.Ecm, 0);
    EXPECT_EQ(c.G, 0);
  }
}

TEST(Acciaio, CatalogoECostantiComuni) {
  struct Caso {
    int indice;
    const char* nome;
    float tensAmm;
    int32_t aderenza;
    float fyk, ftk, allungamento;
  };
  const std::vector<Caso> casi = {
      {0, "FeB 22k", 1200, 0, 2150, 3350, 0.24f},
      {2, "FeB 38k", 2200, -1, 3750, 4500, 0.14f},
      {4, "B450C", 2600, -1, 4500, 5400, 0.075f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const RecAcciaio a = AcciaioCatalogo(c.indice);
    EXPECT_EQ(a.Nome, c.nome);
    EXPECT_EQ(a.TensAmm, c.tensAmm);
    EXPECT_EQ(a.AderenzaMigl, c.aderenza);
    EXPECT_EQ(a.Fyk, c.fyk);
    EXPECT_EQ(a.Ftk, c.ftk);
    EXPECT_EQ(a.Allungamento, c.allungamento);
    EXPECT_EQ(a.Es, 2060000);
    EXPECT_EQ(a.G, 793100);
    EXPECT_FLOAT_EQ(a.Nu, 0.3f);
    EXPECT_FLOAT_EQ(a.Alfa, 0.000012f);
    EXPECT_EQ(a.Peso, 7850);
  }
}

TEST(Acciaio, IndiceFuoriTabellaDaUnRecordVuoto) {
  for (int i : {-1, 5, 7}) {
    SCOPED_TRACE(i);
    const RecAcciaio a = AcciaioCatalogo(i);
    EXPECT_EQ(a.Nome, "");
    EXPECT_EQ(a.Fyk, 0);
    EXPECT_EQ(a.Es, 0);
  }
}

TEST(Materiali, InizializzaRiempieLeListe) {
  Progetto p;
  p.NomiAcciai[7] = "vecchio";
  InizializzaMateriali(p);
  EXPECT_EQ(p.NomiCls[0], "C8/10");
  EXPECT_EQ(p.NomiCls[4], "C25/30");
  EXPECT_EQ(p.NomiCls[22], "LC35/38 D1,8");
  EXPECT_EQ(p.NomiAcciai[4], "B450C");
  EXPECT_EQ(p.NomiAcciai[7], "");  // the lists are cleared first
}

TEST(LivelliConoscenza, TestiEFattori) {
  EXPECT_EQ(TestoLivConoscenza(0), "LC3 - Accurata");
  EXPECT_EQ(TestoLivConoscenza(1), "LC2 - Adeguata");
  EXPECT_EQ(TestoLivConoscenza(2), "LC1 - Limitata");
  EXPECT_EQ(TestoLivConoscenza(3), "");
  EXPECT_FLOAT_EQ(FattoreConfidenza(0), 1.0f);
  EXPECT_FLOAT_EQ(FattoreConfidenza(1), 1.2f);
  EXPECT_FLOAT_EQ(FattoreConfidenza(2), 1.35f);
  EXPECT_EQ(FattoreConfidenza(3), 0.0f);
}

TEST(LivelliConoscenza, FCModuliElastici) {
  Progetto p;
  p.ApplicaFCModuli = 0;
  EXPECT_EQ(FCModuliElastici(p, 2), 1.0f);
  p.ApplicaFCModuli = 1;
  EXPECT_FLOAT_EQ(FCModuliElastici(p, 2), 1.35f);
  EXPECT_FLOAT_EQ(FCModuliElastici(p, 1), 1.2f);
  // The moduli are divided by it: a level outside the table must not give 0.
  EXPECT_EQ(FCModuliElastici(p, 3), 1.0f);
  EXPECT_EQ(FCModuliElastici(p, -1), 1.0f);
}

TEST(Ferri, DiametriEAree) {
  EXPECT_EQ(DiametroDaIndice(0), 8);
  EXPECT_EQ(DiametroDaIndice(1), 10);
  EXPECT_EQ(DiametroDaIndice(2), 12);
  const double pi = 3.14159265359;
  for (int d : {5, 8, 12, 26}) {
    SCOPED_TRACE(d);
    EXPECT_FLOAT_EQ(AreaFerro(d), static_cast<float>(pi * d * d / 4.0 / 100.0));  // mm2 -> cm2
  }
  EXPECT_NEAR(AreaFerro(12), 1.1309733f, 1e-7f);
}

TEST(Reti, AreeENomi) {
  const double pi = 3.14159265359;
  auto area = [&](int d) { return pi * d * d / 400.0; };  // cm2 of one bar
  struct Caso {
    int indice;
    double areaAlMetro;  // cm2/m: bar area times bars per metre (100/20 or 100/15)
    const char* nome;
    const char* dopoSegno;
  };
  const std::vector<Caso> casi = {
      {0, 0, " Nessuna", " Nessuna"},
      {1, area(5) * 5, " Ø 5  20x20", " 5  20x20"},
      {2, area(5) * 100.0 / 15, " Ø 5  15x15", " 5  15x15"},
      {4, area(6) * 100.0 / 15, " Ø 6  15x15", " 6  15x15"},
      {6, area(10) * 5, " Ø 10  20x20", " 10  20x20"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.indice);
    EXPECT_NEAR(AreaRete(c.indice), c.areaAlMetro, c.areaAlMetro * 1e-6);
    EXPECT_EQ(NomeRete(c.indice), c.nome);
    EXPECT_EQ(NomeReteDXF(c.indice, 1), std::string("%%c") + c.dopoSegno);
    EXPECT_EQ(NomeReteDXF(c.indice, 0), std::string("\xC3\x98") + c.dopoSegno);  // UTF-8 Ø
  }
  for (int fuori : {-1, 7}) {
    SCOPED_TRACE(fuori);
    EXPECT_EQ(AreaRete(fuori), 0.0f);
    EXPECT_EQ(NomeRete(fuori), "");
    EXPECT_EQ(NomeReteDXF(fuori, 1), "");
  }
}

TEST(Reti, AreaPerTravetto) {
  Progetto p;
  p.InterasseTravetti = 62;  // cm
  // Mesh 2: Ø5 at 15 cm: 0.19635 cm2 x 6.666667 bars/m x 0.62 m
  EXPECT_NEAR(AreaRetePerTravetto(p, 2), 0.81158f, 5e-6f);
  EXPECT_EQ(AreaRetePerTravetto(p, 0), 0.0f);
}

TEST(Vincoli, NomiECoefficienti) {
  const std::vector<std::pair<const char*, float>> attesi = {
      {" Appoggio", 0.0f}, {" Incastro parziale (0.25)", 0.25f}, {" Incastro parziale (0.5)", 0.5f},
      {" Incastro parziale (0.75)", 0.75f}, {" Incastro", 1.0f}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(NomeVincolo(i), attesi[i].first);
    EXPECT_EQ(CoeffVincolo(i), attesi[i].second);
  }
  EXPECT_EQ(NomeVincolo(5), "");
  EXPECT_EQ(CoeffVincolo(-1), 0.0f);
}

}  // namespace
