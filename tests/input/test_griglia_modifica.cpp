// Edits of the input grid: bounds by item, refusal with its reason, the opening kept inside the slab,
// the loads recomputed; list choices, buttons and selection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "griglia_prova.h"
#include "model/controlla_foro.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "model/file_progetto.h"

namespace {

// The float a row stores, to compare what was accepted.
using Campo = std::function<double(const Progetto&)>;

// G1 of a joist slab of normal-weight concrete (2500 daN/m3) with clay blocks (500 daN/m3):
// topping s, plus the ribs b/i of the depth h - s, plus the blocks in the rest (daN/m2).
double G1Atteso(double b, double h, double i, double s) {
  const double hn = h - s;
  return s / 100 * 2500 + b / i * hn / 100 * 2500 + (1 - b / i) * hn / 100 * 500;
}

}  // namespace

TEST(ModificaGriglia, BoundsAtTheirEnds) {
  // Defaults: LatoX 510, LatoY 430, BaseTravetti 12, AltezzaTravetti 24, InterasseTravetti 62,
  // SpessoreCappa 4; method A with the opening at the near side, so that the clean-up keeps
  // what the bounds let through.
  struct Caso {
    int Id;
    std::string Testo;
    bool Accettata;
    Campo Valore;
    double Atteso;  // the stored value when accepted
  };
  const Campo latoX = [](const Progetto& p) { return p.LatoX; };
  const Campo dimX = [](const Progetto& p) { return p.Stato[StatoOpera::Post].DimXForo; };
  const Campo distX = [](const Progetto& p) { return p.Stato[StatoOpera::Post].DistXForo; };
  const Campo altezza = [](const Progetto& p) { return p.AltezzaTravetti; };
  const Campo cappa = [](const Progetto& p) { return p.SpessoreCappa; };
  const Campo base = [](const Progetto& p) { return p.BaseTravetti; };
  const Campo altitudine = [](const Progetto& p) { return p.Altitudine; };
  const Campo tr = [](const Progetto& p) { return p.TrNeve; };
  const Campo g1 = [](const Progetto& p) { return p.G1; };
  const Campo psi = [](const Progetto& p) { return p.Psi2Q; };
  const std::vector<Caso> casi = {
      {1, "50", true, latoX, 50},
      {1, "3000", true, latoX, 3000},     // the widest slab side the domain holds
      {1, "3000.1", false, latoX, 0},
      {1, "49.9", false, latoX, 0},
      {1, "abc", false, latoX, 0},        // no number reads as 0
      {1, "1e39", false, latoX, 0},       // beyond a float
      {1, "3.4028234e38", false, latoX, 0},  // a float, but no slab: it would not read back
      {1, "inf", false, latoX, 0},
      {1, "nan", false, latoX, 0},
      {1, "600,5", true, latoX, 600.5},   // decimal comma
      {31, "20", true, dimX, 20},
      {31, "19.9", false, dimX, 0},
      {31, "0.001", false, dimX, 0},      // kept to a tenth it would be 0
      {31, "490", true, dimX, 510 - 20},  // LatoX - 20
      {31, "490.1", false, dimX, 0},
      {33, "0", true, distX, 0},
      {33, "460", true, distX, 510 - 50},  // LatoX - 50
      {33, "460.5", false, distX, 0},
      {33, "abc", false, distX, 0},        // no number, even where 0 is allowed
      {33, "", false, distX, 0},
      {5, "10", true, altezza, 10},
      {5, "9.9", false, altezza, 0},       // no joist is shallower than 10 cm
      {7, "12,5", true, cappa, 12.5},
      {7, "23", true, cappa, 24 - 1},      // AltezzaTravetti - 1
      {7, "23.1", false, cappa, 0},
      {7, "-0.1", false, cappa, 0},
      {7, "x", false, cappa, 0},           // never a topping of 0 cm
      {7, "4.04", true, cappa, 4.0},       // kept to the tenth the file writes
      {4, "4", true, base, 4},
      {4, "3.9", false, base, 0},
      {4, "40", true, base, 40},           // the widest joist web
      {4, "40.1", false, base, 0},
      {52, "1", true, g1, 1},
      {52, "0.9", false, g1, 0},
      {58, "0", true, psi, 0},
      {58, "-0.01", false, psi, 0},
      {58, "1", true, psi, 1},
      {58, "1.01", false, psi, 0},
      {65, "502", true, tr, 502},
      {65, "502,6", false, tr, 0},         // a whole-number field is never rounded for the user
      {65, "502.0", true, tr, 502},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Id) + " \"" + c.Testo + "\"");
    Progetto p = ProgettoGriglia(Metodo::A, UsoSolaio::Solaio);
    p.Stato[StatoOpera::Post].DistXForo = 0;
    p.Stato[StatoOpera::Post].DimXForo = 20;  // small enough for the smallest slab
    const double prima = c.Valore(p);
    const std::string filePrima = TestoFileProgetto(p);
    const float g1Prima = p.G1;
    const EsitoGriglia e = ModificaVoce(p, c.Id, c.Testo);
    EXPECT_EQ(e.Accettata, c.Accettata);
    // Refused: the project is as it was, loads included ("x" for the topping once gave a 0 cm
    // topping and G1 277.4 -> 212.9).
    if (!c.Accettata) {
      EXPECT_EQ(TestoFileProgetto(p), filePrima);
      EXPECT_EQ(p.G1, g1Prima);
    }
    // A refusal says why: the field, and its bounds.
    EXPECT_EQ(e.Messaggio.empty(), c.Accettata);
    if (!c.Accettata) {
      EXPECT_NE(e.Messaggio.find("Valori ammessi"), std::string::npos) << e.Messaggio;
    }
    if (c.Accettata) {
      EXPECT_FLOAT_EQ(c.Valore(p), c.Atteso);
    }
    else
      EXPECT_EQ(c.Valore(p), prima);
    // Every commit of a row before the loads redraws the active view, accepted or not.
    EXPECT_EQ(e.Ridisegna, c.Id < 52);
  }
}

// An accepted value comes back as the grid shows it once stored: decimal point, the field's
// decimals, whatever the user typed.
TEST(ModificaGriglia, AcceptedValueIsShownAsStored) {
  struct Caso {
    int Id;
    std::string Testo, Mostrato;
  };
  const std::vector<Caso> casi = {
      {1, "600,5", "600.5"}, {7, "4,04", "4.0"}, {56, "0,7", "0.70"}, {65, " 75 ", "75"},
      {64, "-9,96", "-10.0"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Testo);
    Progetto p = ProgettoGriglia(Metodo::A, UsoSolaio::CoperturaFalda);
    const EsitoGriglia e = ModificaVoce(p, c.Id, c.Testo);
    ASSERT_TRUE(e.Accettata) << e.Messaggio;
    EXPECT_EQ(e.Valore, c.Mostrato);
  }
  Progetto p = ProgettoGriglia(Metodo::A, UsoSolaio::CoperturaFalda);
  EXPECT_EQ(ModificaVoce(p, 1, "abc").Valore, "");  // nothing to show for a refusal
  // A fraction in a whole-number row names the field, what was typed and the bounds.
  const std::string m = ModificaVoce(p, 65, "502,6").Messaggio;
  EXPECT_EQ(m.rfind("Periodo di ritorno neve: il valore 502,6 non è ammesso, serve un numero intero. "
                    "Valori ammessi da ", 0), 0u) << m;
}

TEST(ModificaGriglia, SiteRowsOfARoof) {
  struct Caso {
    int Id;
    std::string Testo;
    bool Accettata;
    double Atteso;
  };
  const std::vector<Caso> casi = {
      {64, "-10", true, -10}, {64, "4000", true, 4000}, {64, "4000.1", false, 0},
      {64, "abc", false, 0},  // never an altitude of 0 m
      {65, "5.5", false, 0},  // a whole number of years: never rounded for the user
      {65, "6,0", true, 6},
      {65, "4.4", false, 0},  // the snow formula's return periods start at 5 years
      {65, "1000", true, 1000},
      {65, "1e10", false, 0}, // beyond the domain, and the integer range
      {160, "30", true, 30}, {160, "80", true, 80}, {160, "80.01", false, 0},
      {160, "89.9", false, 0}, {160, "90", false, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Id) + " \"" + c.Testo + "\"");
    Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaFalda);
    const Progetto prima = p;
    const EsitoGriglia e = ModificaVoce(p, c.Id, c.Testo);
    EXPECT_EQ(e.Accettata, c.Accettata);
    const double valore = c.Id == 64 ? p.Altitudine : c.Id == 65 ? p.TrNeve : p.AngoloFalda;
    const double vecchio = c.Id == 64 ? prima.Altitudine : c.Id == 65 ? prima.TrNeve : prima.AngoloFalda;
    if (c.Accettata) {
      EXPECT_NEAR(valore, c.Atteso, 1e-4);
      // The snow load follows the site: the loads on show are those of the new value.
      EXPECT_TRUE(e.CarichiRicalcolati);
      EXPECT_TRUE(e.Ricostruisci);
    } else {
      EXPECT_EQ(valore, vecchio);
      EXPECT_FALSE(e.CarichiRicalcolati);
      EXPECT_EQ(p.QNeve, prima.QNeve);
    }
  }
}

TEST(ModificaGriglia, LoadsFollowSpacingToppingAndEmbedment) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  ASSERT_EQ(p.CarI1, 0);   // clay blocks
  ASSERT_LT(p.IndCls, 11); // normal-weight concrete
  // Tolerance: the loads are kept as floats.
  EXPECT_NEAR(p.G1, G1Atteso(12, 24, 62, 4), 0.05);

  EsitoGriglia e = ModificaVoce(p, 6, "50");
  EXPECT_TRUE(e.Accettata);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_NEAR(p.G1, G1Atteso(12, 24, 50, 4), 0.05);

  e = ModificaVoce(p, 7, "6");
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_NEAR(p.G1, G1Atteso(12, 24, 50, 6), 0.05);

  // The embedment does not change the loads, but they are computed again from the project.
  p.G1 = 1;
  e = ModificaVoce(p, 8, "25");
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_FALSE(e.Ricostruisci);
  EXPECT_NEAR(p.G1, G1Atteso(12, 24, 50, 6), 0.05);

  // A refused edit computes nothing.
  p.G1 = 1;
  e = ModificaVoce(p, 6, "12");  // not above the web + 1 cm
  EXPECT_FALSE(e.Accettata);
  EXPECT_FALSE(e.CarichiRicalcolati);
  EXPECT_EQ(p.G1, 1.0f);
}

TEST(ModificaGriglia, SecondaryJoistsGetTheirOwnLoads) {
  Progetto p = ProgettoGriglia(Metodo::C, UsoSolaio::Solaio);
  EXPECT_FLOAT_EQ(p.G1Sec, p.G1);
  EXPECT_TRUE(ModificaVoce(p, 40, "50").Accettata);
  EXPECT_NEAR(p.G1Sec, G1Atteso(12, 24, 50, 4), 0.05);
  EXPECT_NEAR(p.G1, G1Atteso(12, 24, 62, 4), 0.05);
  EXPECT_FALSE(ModificaVoce(p, 39, "49.5").Accettata);  // web at most the spacing less 1 cm
  EXPECT_TRUE(ModificaVoce(p, 39, "10").Accettata);
  EXPECT_NEAR(p.G1Sec, G1Atteso(10, 24, 50, 4), 0.05);
}

TEST(ModificaGriglia, RowsWithoutEditDoNothing) {
  for (int id : {0, 51, 60, 3, 61}) {
    SCOPED_TRACE(id);
    Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
    const EsitoGriglia e = ModificaVoce(p, id, "123");
    EXPECT_FALSE(e.Accettata);
    EXPECT_FALSE(e.Ricostruisci);
    EXPECT_EQ(e.Ridisegna, id < 52);
    EXPECT_EQ(p.LatoX, 510.0f);
  }
}

// Text typed into a row that only carries a button is refused with that row's caption and that
// row's own button, under every method that shows the row; the project stays as it was.
TEST(ModificaGriglia, ButtonRowsNameThemselvesAndTheirButton) {
  for (const RigaAPulsante& c : kRigheAPulsante) {
    SCOPED_TRACE(c.riga);
    Progetto p = ProgettoGriglia(static_cast<Metodo>(c.metodo), UsoSolaio::Solaio);
    const Progetto prima = p;
    const EsitoGriglia e = ModificaVoce(p, c.id, "30 x 40");
    EXPECT_FALSE(e.Accettata);
    EXPECT_EQ(e.Messaggio, c.Rifiuto());
    EXPECT_EQ(p.Stato[StatoOpera::Post].CordX.Base, prima.Stato[StatoOpera::Post].CordX.Base);
    EXPECT_EQ(p.Stato[StatoOpera::Post].CordY.Altezza, prima.Stato[StatoOpera::Post].CordY.Altezza);
  }
  // A row the method does not show takes nothing and says nothing.
  Progetto a = ProgettoGriglia(Metodo::A, UsoSolaio::Solaio);
  EXPECT_EQ(ModificaVoce(a, 37, "30").Messaggio, "");
}

namespace {

// The opening of one state along one axis after the clean-up.
struct Foro {
  float Dist, Dim;
};

// After the clean-up the opening lies in the slab and the strip beside it is either none or
// wide enough for a member of width w.
void VerificaDentro(const Foro& f, float lato, float w) {
  EXPECT_GE(f.Dist, 0.0f);
  EXPECT_GT(f.Dim, 0.0f);
  EXPECT_LE(f.Dist + f.Dim, lato + 1e-3f);
  if (w > 0) {
    EXPECT_TRUE(f.Dist == 0 || f.Dist > w) << f.Dist;
    const float dopo = lato - f.Dist - f.Dim;
    EXPECT_TRUE(std::fabs(dopo) < 1e-3f || dopo >= w - 1e-3f) << dopo;
  }
}

}  // namespace

TEST(ControllaForo, KeepsTheOpeningAndItsMembersInsideTheSlab) {
  struct Caso {
    std::string Nome;
    int Metodo;
    bool AsseX;
    float Lato, W, Dist, Dim;
    bool Modificato;
    float DistAtteso, DimAtteso;
  };
  const std::vector<Caso> casi = {
      {"A dentro", 0, true, 510, 20, 150, 90, false, 150, 90},
      {"A tagliato al lato", 0, true, 200, 20, 150, 90, true, 150, 50},
      {"A oltre il lato: spostato indietro", 0, true, 140, 20, 150, 90, true, 50, 90},
      {"B 10 cm dal lato, cordoli 20: esteso al lato", 1, true, 510, 20, 10, 100, true, 0, 110},
      {"B da 420 a 470, cordoli 40: fino al lato", 1, true, 500, 40, 420, 50, true, 420, 80},
      {"B ultimo tratto: spostato indietro", 1, true, 500, 40, 470, 20, true, 440, 20},
      // Lato X from 510 to 200 under an opening from 180 to 320: moved back it would leave a
      // strip of 20 cm before it for members 40 cm wide; the strip joins the opening.
      {"B spostato indietro in una striscia stretta", 1, true, 200, 40, 180, 140, true, 0, 160},
      {"B dentro", 1, true, 510, 25, 120, 150, false, 120, 150},
      {"C lungo Y senza elementi: tagliato", 2, false, 300, 40, 250, 100, true, 250, 50},
      {"C lungo Y oltre il lato: spostato indietro", 2, false, 300, 40, 300, 100, true, 200, 100},
      {"C lungo X con le travi lungo Y", 2, true, 300, 40, 30, 100, true, 0, 130},
      {"A lungo Y con le travi lungo X", 0, false, 300, 20, 15, 100, true, 0, 115},
      // A slab made smaller than the opening: never a negative distance, never an opening
      // wider than the slab less the member kept after it.
      {"A Lato X da 510 a 100, foro 200", 0, true, 100, 20, 150, 200, true, 0, 100},
      {"B Lato X da 510 a 100, foro 200", 1, true, 100, 25, 150, 200, true, 0, 75},
      {"C Lato X da 510 a 100, foro 200", 2, true, 100, 20, 150, 200, true, 0, 80},
      {"B merged and larger than the slab", 1, true, 100, 25, 20, 200, true, 0, 100},
      {"B members wider than the slab", 1, true, 50, 60, 100, 30, true, 0, 50},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia(static_cast<Metodo>(c.Metodo), UsoSolaio::Solaio);
    StatoSolaio& s = p.Stato[StatoOpera::Post];
    // Along X the members are the elements along Y (none for method A), and the other way round.
    (c.AsseX ? p.LatoX : p.LatoY) = c.Lato;
    (c.AsseX ? s.CordY : s.CordX).Base = c.W;
    float& dist = c.AsseX ? s.DistXForo : s.DistYForo;
    float& dim = c.AsseX ? s.DimXForo : s.DimYForo;
    dist = c.Dist;
    dim = c.Dim;
    EXPECT_EQ(c.AsseX ? AdattaForoX(p, StatoOpera::Post) : AdattaForoY(p, StatoOpera::Post), c.Modificato);
    EXPECT_FLOAT_EQ(dist, c.DistAtteso);
    EXPECT_FLOAT_EQ(dim, c.DimAtteso);
    const bool conElementi = c.Metodo != (c.AsseX ? 0 : 2);
    VerificaDentro({dist, dim}, c.Lato, conElementi ? c.W : 0);
  }
}

TEST(ControllaForo, ReducingTheSideCleansBothStatesAndRebuilds) {
  for (int metodo = 0; metodo < 3; ++metodo) {
    SCOPED_TRACE(metodo);
    Progetto p = ProgettoGriglia(static_cast<Metodo>(metodo), UsoSolaio::Solaio);
    p.Stato[StatoOpera::Ante].Foro = 1;
    StatoSolaio& s = p.Stato[StatoOpera::Post];
    s.DistXForo = 120, s.DimXForo = 200, s.CordY.Base = 25;
    // 300 - 120 - 200 < 25 and 300 - 120 - 25 > 0: with or without members the opening is made
    // to reach the new side, 300 - 120 = 180 cm wide, and the user is told.
    const EsitoGriglia e = ModificaVoce(p, 1, "300");
    ASSERT_TRUE(e.Accettata) << e.Messaggio;
    EXPECT_TRUE(e.Ricostruisci);
    EXPECT_TRUE(e.Adatta3D);
    EXPECT_FLOAT_EQ(s.DimXForo, 300 - 120);
    EXPECT_NE(e.Adattamento.find("Dimensione X del foro (post-operam): da 200 a 180 cm"), std::string::npos)
        << e.Adattamento;
    for (const StatoSolaio& k : p.Stato) {
      SCOPED_TRACE(&k == &p.Stato[StatoOpera::Ante] ? "ante" : "post");
      const float w = metodo != 0 ? k.CordY.Base : 0;
      VerificaDentro({k.DistXForo, k.DimXForo}, 300, w);
    }
    // A side of 100 cm: with members the opening starts at the side and keeps one member after
    // it, 100 - 25 = 75 cm; without (method A) it would span the slab, more than the side less
    // 20 cm, and the new side is refused as a whole.
    const Progetto prima = p;
    const EsitoGriglia r = ModificaVoce(p, 1, "100");
    if (metodo != 0) {
      EXPECT_TRUE(r.Accettata) << r.Messaggio;
      EXPECT_FLOAT_EQ(s.DimXForo, 100 - 25);
      EXPECT_FLOAT_EQ(s.DistXForo, 0);
      continue;
    }
    EXPECT_FALSE(r.Accettata);
    // The sides it takes: from 120 + 50, where the opening, cut at the side, is 50 cm wide and
    // starts 50 cm before it.
    EXPECT_EQ(r.Messaggio,
              "Lato X: il valore 100 cm non è ammesso. Valori ammessi da 170 a 3000 cm (il foro e le sue "
              "membrature devono restare nel solaio).");
    EXPECT_EQ(p.LatoX, prima.LatoX);
    EXPECT_EQ(s.DimXForo, prima.Stato[StatoOpera::Post].DimXForo);
    EXPECT_EQ(s.DistXForo, prima.Stato[StatoOpera::Post].DistXForo);
  }
  // Y as well, through "Lato Y": 200 - 100 - 150 < 20 and 200 - 100 - 20 > 0, so the opening
  // reaches the side, 200 - 100 = 100 cm.
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  p.Stato[StatoOpera::Post].DistYForo = 100, p.Stato[StatoOpera::Post].DimYForo = 150, p.Stato[StatoOpera::Post].CordX.Base = 20;
  const EsitoGriglia e = ModificaVoce(p, 2, "200");
  ASSERT_TRUE(e.Accettata) << e.Messaggio;
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimYForo, 200 - 100);
  VerificaDentro({p.Stato[StatoOpera::Post].DistYForo, p.Stato[StatoOpera::Post].DimYForo}, 200, p.Stato[StatoOpera::Post].CordX.Base);
}

TEST(ModificaGriglia, OpeningEditsRunTheCleanUp) {
  // Method B, LatoX 510, Y trimmers 25: a distance of 400 with the opening 150 wide leaves no
  // room for a trimmer after it: the opening is made to reach the side and the grid rebuilt.
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  const EsitoGriglia e = ModificaVoce(p, 33, "400");
  ASSERT_TRUE(e.Accettata);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DistXForo, 400);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimXForo, 510 - 400);
  // What the user typed is not news; what the program changed on its own is.
  EXPECT_EQ(e.Adattamento, "Il foro è stato adattato per restare nel solaio:\nDimensione X del foro (post-operam): da 150 a 110 cm");
  // One that fits changes nothing else and needs no rebuild.
  const EsitoGriglia f = ModificaVoce(p, 32, "100");
  EXPECT_TRUE(f.Accettata);
  EXPECT_FALSE(f.Ricostruisci);
  EXPECT_TRUE(f.Adattamento.empty());
}

TEST(SceltaGriglia, SlabUseSetsCategoriesAndPsi) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  EsitoGriglia e = SceltaVoce(p, 50, 2);
  EXPECT_TRUE(e.Accettata);
  EXPECT_EQ(p.Tipologia, UsoSolaio::CoperturaPiana);
  EXPECT_EQ(p.CatQ, 18);
  EXPECT_EQ(p.CatNeve, 19);
  EXPECT_FLOAT_EQ(p.Psi0Q, 0.0f);
  EXPECT_FLOAT_EQ(p.Psi0Neve, 0.5f);
  EXPECT_FLOAT_EQ(p.Psi1Neve, 0.2f);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_GT(p.QNeve, 0.0f);
  // The same use again keeps the categories (the psi follow the category the user chose in
  // the load analysis), but still recomputes and rebuilds.
  p.CatQ = 5;
  e = SceltaVoce(p, 50, 2);
  EXPECT_EQ(p.CatQ, 5);
  EXPECT_FLOAT_EQ(p.Psi1Q, 0.7f);
  EXPECT_FLOAT_EQ(p.Psi2Q, 0.6f);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  // Back to a floor: category 0, no snow.
  SceltaVoce(p, 50, 0);
  EXPECT_EQ(p.CatQ, 0);
  EXPECT_FLOAT_EQ(p.Psi0Q, 0.7f);
  EXPECT_EQ(p.QNeve, 0.0f);
}

TEST(SceltaGriglia, MaterialsAndKnowledgeLevel) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  const float g1 = p.G1;
  EsitoGriglia e = SceltaVoce(p, 3, 6);
  EXPECT_TRUE(e.Accettata);
  EXPECT_EQ(p.IndCls, 6);
  EXPECT_EQ(p.ClsSolaio.Nome, p.NomiCls[6]);
  // A class of the same weight neither recomputes the loads nor rebuilds the grid.
  EXPECT_FALSE(e.CarichiRicalcolati);
  EXPECT_FALSE(e.Ricostruisci);
  // A lightweight class (D1,4 weighs 1400 + 150 = 1550 daN/m3 with its bars): the concrete part of G1 drops.
  e = SceltaVoce(p, 3, 12);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  const double hn = 24 - 4, quota = 12.0 / 62;
  const double calo = (4.0 / 100 + quota * hn / 100) * (2500 - 1550);
  EXPECT_NEAR(p.G1, g1 - calo, 0.05);

  EXPECT_TRUE(SceltaVoce(p, 9, 2).Accettata);
  EXPECT_EQ(p.AccSolaio.Nome, p.NomiAcciai[2]);
  EXPECT_TRUE(SceltaVoce(p, 38, 5).Accettata);
  EXPECT_EQ(p.Stato[StatoOpera::Post].IndClsCordoli, 5);
  EXPECT_EQ(p.ClsPost.Nome, p.NomiCls[5]);
  EXPECT_TRUE(SceltaVoce(p, 42, 1).Accettata);
  EXPECT_EQ(p.AccPost.Nome, p.NomiAcciai[1]);
  EXPECT_TRUE(SceltaVoce(p, 70, 1).Accettata);
  EXPECT_EQ(p.LivConoscenza, 1);
  // Choices outside the lists change nothing.
  EXPECT_FALSE(SceltaVoce(p, 3, 23).Accettata);
  EXPECT_FALSE(SceltaVoce(p, 9, 5).Accettata);
  EXPECT_FALSE(SceltaVoce(p, 70, -1).Accettata);
  EXPECT_EQ(p.IndCls, 12);
  EXPECT_EQ(p.LivConoscenza, 1);
}

TEST(SceltaGriglia, RegionProvinceComune) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaFalda);
  const int32_t comune = p.CodComune;
  // The region already chosen: nothing, no rebuild.
  EsitoGriglia e = SceltaVoce(p, 61, p.IndRegione);
  EXPECT_FALSE(e.Ricostruisci);
  EXPECT_EQ(p.CodComune, comune);

  // Another region: its first province and that province's first comune.
  const int altra = p.IndRegione == 0 ? 1 : 0;
  e = SceltaVoce(p, 61, altra);
  EXPECT_TRUE(e.Accettata);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_EQ(p.IndRegione, altra);
  EXPECT_EQ(p.IndProvincia, 0);
  EXPECT_EQ(p.IndComune, 0);
  ASSERT_FALSE(Elenchi(p).Comuni.empty());
  EXPECT_EQ(p.CodComune, Elenchi(p).Comuni[0].Codice);
  EXPECT_NE(p.CodComune, 0);

  // Another province keeps the region.
  if (Elenchi(p).Province.size() > 1) {
    e = SceltaVoce(p, 62, 1);
    EXPECT_TRUE(e.Accettata);
    EXPECT_EQ(p.IndRegione, altra);
    EXPECT_EQ(p.IndProvincia, 1);
    EXPECT_EQ(p.CodComune, Elenchi(p).Comuni[0].Codice);
  }
  // The comune already chosen still reads its altitude, recomputes and rebuilds.
  p.Altitudine = -999;
  e = SceltaVoce(p, 63, p.IndComune);
  EXPECT_TRUE(e.CarichiRicalcolati);
  EXPECT_TRUE(e.Ricostruisci);
  EXPECT_NE(p.Altitudine, -999);
}

TEST(SceltaGriglia, EmptyListsNeverGiveComuneZero) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaFalda);
  // An archive without the rows of PIEMONTE, the region the list always offers first: choosing
  // it gives no province, so no comune.
  std::vector<RecLocalita> righe;
  for (const RecLocalita& r : ArchivioDi(p).Righe)
    if (r.CodiceRegione != 1) righe.push_back(r);
  p.Archivio = std::make_shared<const ArchivioLocalita>(ArchivioDaRighe(std::move(righe)));
  SelezionaLocalita(p);
  const int32_t comune = p.CodComune;
  const int regione = p.IndRegione;
  ASSERT_EQ(Elenchi(p).Regioni[0].Nome, "PIEMONTE");
  ASSERT_NE(regione, 0);
  EsitoGriglia e = SceltaVoce(p, 61, 0);
  EXPECT_FALSE(e.Accettata);
  EXPECT_TRUE(e.Ricostruisci);  // the grid shows the previous choice again
  EXPECT_EQ(p.CodComune, comune);
  EXPECT_EQ(p.IndRegione, regione);
  ASSERT_FALSE(Elenchi(p).Comuni.empty());
  EXPECT_EQ(Elenchi(p).Comuni[static_cast<size_t>(p.IndComune)].Codice, comune);

  // A choice past the province list or the comune list.
  e = SceltaVoce(p, 62, static_cast<int>(Elenchi(p).Province.size()));
  EXPECT_FALSE(e.Accettata);
  EXPECT_EQ(p.CodComune, comune);
  e = SceltaVoce(p, 63, static_cast<int>(Elenchi(p).Comuni.size()));
  EXPECT_FALSE(e.Accettata);
  EXPECT_EQ(p.CodComune, comune);
  EXPECT_TRUE(ComuneSelezionato(p));  // the lists describe the comune again
}

TEST(PulsantiGriglia, RecognisedByTheirCaption) {
  struct Caso {
    int Id;
    std::string Testo;
    FinestraPulsante Finestra;
    bool Ricostruisci, Ridisegna;
    int CordSel;
    Famiglia ArmSel;  // Ante: none named
  };
  const std::vector<Caso> casi = {
      {37, "Cambia", FinestraPulsante::SezioneCordolo, true, true, 37, Famiglia::Ante},
      {36, "Cambia", FinestraPulsante::SezioneCordolo, true, true, 36, Famiglia::Ante},
      {6, " Ricerca comune ", FinestraPulsante::RicercaComune, true, false, 0, Famiglia::Ante},
      {5, " Analisi dei carichi ", FinestraPulsante::AnalisiCarichi, true, false, 0, Famiglia::Ante},
      {1, " Imposta armatura ", FinestraPulsante::ArmaturaTravetti, false, true, 0, Famiglia::Post},
      {2, " Imposta armatura ", FinestraPulsante::ArmaturaTravetti, false, true, 0, Famiglia::Solaio},
      // A reinforcement button that names no family of joists opens nothing.
      {5, " Imposta armatura ", FinestraPulsante::Nessuna, false, true, 0, Famiglia::Ante},
      // Compared exactly, blanks included.
      {5, "Analisi dei carichi", FinestraPulsante::Nessuna, false, false, 0, Famiglia::Ante},
      {2, "Imposta armatura", FinestraPulsante::Nessuna, false, false, 0, Famiglia::Ante},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Testo);
    const EsitoPulsante e = PremiPulsante(c.Id, c.Testo);
    EXPECT_EQ(e.Finestra, c.Finestra);
    EXPECT_EQ(e.Ricostruisci, c.Ricostruisci);
    EXPECT_EQ(e.Ridisegna, c.Ridisegna);
    EXPECT_EQ(e.CordSel, c.CordSel);
    EXPECT_EQ(e.ArmSel, c.ArmSel);
  }
}

TEST(SelezioneGriglia, SetsTheHighlight) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
  p.Stato3D = StatoOpera::Ante;
  EXPECT_TRUE(SelezionaVoce(p, 1));
  EXPECT_EQ(p.QuotaEvidenziata, 0);
  // "Dimensione Y del foro" while the 3D view shows the ante-operam state: none, no repaint.
  EXPECT_FALSE(SelezionaVoce(p, 32));
  EXPECT_EQ(p.QuotaEvidenziata, -1);
  p.Stato3D = StatoOpera::Post;
  EXPECT_TRUE(SelezionaVoce(p, 32));
  EXPECT_EQ(p.QuotaEvidenziata, 7);
}

// The snow load follows the site and pitch edits at once. Ferrara lies in snow zone II, at 9 m:
// qsk = 1.00 kN/m2 up to 200 m, 0.85 [1 + (as/481)^2] above (NTC 2018 3.4.2); normal exposure
// and Ct = 1, TR 50 years (alpha_R = 1); mu1 = 0.8 up to 30 degrees, 0.8 (60 - a) / 30 up to
// 60 (Tab. 3.4.II). qs = mu1 qsk on the horizontal projection, 1 kN/m2 = 100 daN/m2.
TEST(ModificaGriglia, SnowFollowsAltitudeAndPitch) {
  struct Caso {
    std::string Nome;
    UsoSolaio Tipologia;
    int Id;
    std::string Testo;
    double Atteso;  // daN/m2
  };
  const auto qsk600 = 0.85 * (1 + (600.0 / 481) * (600.0 / 481));
  const std::vector<Caso> casi = {
      {"copertura piana, 600 m", UsoSolaio::CoperturaPiana, 64, "600", 0.8 * qsk600 * 100},
      {"falda a 45 gradi", UsoSolaio::CoperturaFalda, 160, "45", 0.8 * (60.0 - 45) / 30 * 1.00 * 100},
      {"falda a 20 gradi", UsoSolaio::CoperturaFalda, 160, "20", 0.8 * 1.00 * 100},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia(Metodo::B, c.Tipologia);
    ASSERT_EQ(p.CodComune, 38008);  // Ferrara
    ASSERT_EQ(p.TrNeve, 50);
    ASSERT_TRUE(ModificaVoce(p, c.Id, c.Testo).Accettata);
    // Tolerance: the loads are kept as floats and the zone formula's coefficients are rounded.
    EXPECT_NEAR(p.QNeve, c.Atteso, 0.1);
  }
}
