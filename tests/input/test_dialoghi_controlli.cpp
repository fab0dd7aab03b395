// The checks behind the input dialogs, without any window: section bounds and reading rules,
// design criteria copy, locality search and the joist reinforcement confirmation.
#include <gtest/gtest.h>

#include "aiuti_dialoghi.h"

#include <cmath>
#include <deque>
#include <functional>

#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/stato.h"
#include "input/controlli_armatura.h"
#include "input/controlli_criteri.h"
#include "input/controlli_ricerca.h"
#include "input/controlli_sezione.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "input/testo_breve.h"

namespace {

// A sound section: 30 x 40, 4 Ø16 top and bottom, Ø8 stirrups at 15 cm, 3 cm cover, 250 daN/m.
TestiSezione SezioneBuona() { return {"30", "40", "16", "8", "15", "3", "4", "4", "250"}; }

EsitoSezione Sezione(const TestiSezione& t) { return ControllaSezione(t); }

// The dialog's own words: the first line of a refusal (the bounds follow on the next).
std::string PrimaRiga(const std::string& s) { return s.substr(0, s.find('\n')); }

}  // namespace

// ---------- Trimmer section ----------

TEST(ControllaSezione, BoundsIncludeTheirEndsAndRefuseJustOutside) {
  struct Caso {
    int campo;
    const char* testo;
    const char* messaggio;  // empty: accepted
  };
  const std::vector<Caso> casi = {
      {0, "5", ""},      {0, "100", ""},   {0, "4.9", "Dimensione della base non valida!"},
      {0, "100.1", "Dimensione della base non valida!"},
      {1, "5", ""},      {1, "100", ""},   {1, "4,9", "Dimensione dell'altezza non valida!"},
      {1, "100.1", "Dimensione dell'altezza non valida!"},
      {2, "6", ""},      {2, "30", ""},    {2, "3", "Diametro dei ferri non valido!"},
      {2, "31", "Diametro dei ferri non valido!"},
      {3, "6", ""},      {3, "30", ""},    {3, "3", "Diametro delle staffe non valido!"},
      {3, "31", "Diametro delle staffe non valido!"},
      // Only the diameters of the bar catalogue.
      {2, "4", "Diametro dei ferri non valido!"}, {2, "13", "Diametro dei ferri non valido!"},
      {3, "5", "Diametro delle staffe non valido!"},
      {4, "3", ""},      {4, "40", ""},    {4, "2.9", "Passo delle staffe non valido!"},
      {4, "40.1", "Passo delle staffe non valido!"},
      {6, "2", ""},      {6, "1", "Minimo 2 ferri per posizione!"},
      {7, "2", ""},      {7, "1", "Minimo 2 ferri per posizione!"},
      {5, "0", ""},      {8, "0", ""},     {8, "-50", "Valore del carico aggiuntivo non valido!"},
      // 30 x 40 with Ø8 stirrups and Ø16 bars: a cover up to 30/2 - (8 + 16)/10 = 12.6 cm
      // leaves the bars of the two faces room inside the section.
      {5, "12.6", ""},   {5, "12.7", "Valore del copriferro non valido!"},
      // Text that is no number is refused, never read as 0 or as its leading digits.
      {0, "x", "Dimensione della base non valida!"},
      {4, "12 cm", "Passo delle staffe non valido!"},
      {7, "", "Numero di ferri non valido!"},
      // Typed as huge numbers: refused, never wrapped round into a small count or diameter.
      {2, "1e9", "Diametro dei ferri non valido!"},
      {3, "65540", "Diametro delle staffe non valido!"},
      {4, "1e39", "Passo delle staffe non valido!"},
      {6, "40000", "Numero di ferri non valido!"},
      {7, "1e30", "Numero di ferri non valido!"},
      {6, "-70000", "Minimo 2 ferri per posizione!"},
      // A bar count is whole: a fraction is refused, never rounded into another count.
      {7, "4,7", "Numero di ferri non valido!"},
      {6, "2,5", "Numero di ferri non valido!"},
      {6, "1.5", "Numero di ferri non valido!"},
      {7, "4.0", ""},
      {5, "1e39", "Valore del copriferro non valido!"},
      {8, "inf", "Valore del carico aggiuntivo non valido!"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.campo) + " = " + c.testo);
    TestiSezione t = SezioneBuona();
    // The smallest section holds Ø6 bars and stirrups under a 1 cm cover (2.5 - 1.2 = 1.3 cm at most).
    if (c.campo <= 1) t[2] = "6", t[3] = "6", t[5] = "1";
    t[c.campo] = c.testo;
    const EsitoSezione e = Sezione(t);
    EXPECT_EQ(e.Valido, std::string(c.messaggio).empty());
    EXPECT_EQ(PrimaRiga(e.Messaggio), c.messaggio);
    if (!e.Valido) {
      EXPECT_EQ(e.Campo, c.campo);
      // The second line names the field and its bounds.
      EXPECT_NE(e.Messaggio.find("Valori ammessi"), std::string::npos) << e.Messaggio;
    }
  }
}

TEST(ControllaSezione, ReadsEveryFieldWithItsOwnRule) {
  struct Caso {
    int campo;
    const char* testo;
    double atteso;
  };
  // Diameters stop at a comma and round halves to the even neighbour; lengths take a decimal
  // comma; a count written with a zero fraction is that count.
  const std::vector<Caso> casi = {
      {2, "12,5", 12}, {2, "12.5", 12}, {2, "13.5", 14}, {2, "30.5", 30},
      {3, "8,9", 8},   {4, "12,5", 12.5}, {6, "3,0", 3}, {7, " 5 ", 5},
      {5, "2,5", 2.5}, {8, "120,5", 120.5}, {0, "25,5", 25.5}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.campo) + " = " + c.testo);
    TestiSezione t = SezioneBuona();
    t[c.campo] = c.testo;
    const EsitoSezione e = Sezione(t);
    ASSERT_TRUE(e.Valido) << e.Messaggio;
    const DatiCordolo& d = e.Dati;
    const double letti[9] = {d.Base, d.Altezza, double(d.DiamFerri), double(d.DiamStaffe), d.PassoStaffe,
                             d.Copriferro, double(d.NFerriSup), double(d.NFerriInf), d.CaricoG2};
    EXPECT_FLOAT_EQ(letti[c.campo], c.atteso);
  }

  const EsitoSezione e = Sezione(SezioneBuona());
  ASSERT_TRUE(e.Valido);
  EXPECT_FLOAT_EQ(e.Dati.Base, 30);
  EXPECT_FLOAT_EQ(e.Dati.Altezza, 40);
  EXPECT_EQ(e.Dati.DiamFerri, 16);
  EXPECT_EQ(e.Dati.DiamStaffe, 8);
  EXPECT_FLOAT_EQ(e.Dati.PassoStaffe, 15);
  EXPECT_FLOAT_EQ(e.Dati.Copriferro, 3);
  EXPECT_EQ(e.Dati.NFerriSup, 4);
  EXPECT_EQ(e.Dati.NFerriInf, 4);
  EXPECT_FLOAT_EQ(e.Dati.CaricoG2, 250);
}

// A fraction of a bar is refused with the field's own message, as the grid refuses it, and the
// record keeps its count.
TEST(ControllaSezione, AFractionOfABarNamesItsFieldAndItsBounds) {
  const std::pair<int, const char*> casi[] = {{7, "4,7"}, {6, "2,5"}};
  for (auto [campo, testo] : casi) {
    SCOPED_TRACE(testo);
    TestiSezione t = SezioneBuona();
    t[campo] = testo;
    const EsitoSezione e = Sezione(t);
    ASSERT_FALSE(e.Valido);
    EXPECT_EQ(e.Campo, campo);
    const std::string nome = campo == 6 ? "Num. ferri superiori" : "Num. ferri inferiori";
    EXPECT_EQ(e.Messaggio, "Numero di ferri non valido!\n" + nome + ": il valore " + testo +
                               " non è ammesso, serve un numero intero. Valori ammessi da 2 a 20.");
  }
}

TEST(ControllaSezione, OnlyTheFirstFailureIsReportedInTheDialogOrder) {
  struct Caso {
    std::vector<std::pair<int, const char*>> errati;
    const char* messaggio;
  };
  const std::vector<Caso> casi = {
      {{{0, "4"}, {2, "3"}}, "Dimensione della base non valida!"},
      {{{2, "3"}, {1, "200"}}, "Dimensione dell'altezza non valida!"},
      {{{7, "1"}, {4, "50"}, {3, "2"}}, "Diametro delle staffe non valido!"},
      {{{7, "1"}, {6, "1"}}, "Minimo 2 ferri per posizione!"},
      // Cover and load come after the counts although their boxes stand between them.
      {{{5, "1e39"}, {7, "0"}}, "Minimo 2 ferri per posizione!"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    TestiSezione t = SezioneBuona();
    for (auto [campo, testo] : c.errati) t[campo] = testo;
    EXPECT_EQ(PrimaRiga(Sezione(t).Messaggio), c.messaggio);
  }
}

TEST(ControllaSezione, TextsShowTheRecordAndReadBackToIt) {
  DatiCordolo c{35.25f, 25, 14, 2.5f, 8, 20, 3, 5, 0};
  const TestiSezione t = TestiDaCordolo(c);
  EXPECT_EQ(t, (TestiSezione{"35.3", "25.0", "14", "8", "20.0", "2.5", "3", "5", "0.0"}));
  const EsitoSezione e = Sezione(t);
  ASSERT_TRUE(e.Valido);
  EXPECT_FLOAT_EQ(e.Dati.Base, 35.3f);  // shown, and so kept, to one decimal
  EXPECT_EQ(e.Dati.NFerriInf, 5);

  Progetto p;
  EXPECT_EQ(CordoloSelezionato(p, 36), &p.Stato[StatoOpera::Post].CordX);
  EXPECT_EQ(CordoloSelezionato(p, 37), &p.Stato[StatoOpera::Post].CordY);
  EXPECT_EQ(CordoloSelezionato(p, 1), nullptr);
  EXPECT_EQ(TitoloSezione(36), "Dati cerchiatura. Cordolo post-operam direzione X");
  EXPECT_EQ(TitoloSezione(37), "Dati cerchiatura. Cordolo post-operam direzione Y");
}

TEST(ApplicaSezione, AMemberTooWideForTheSlabIsRefusedAndNothingWritten) {
  Progetto p;
  NuovoProgetto(p);  // method B
  p.LatoY = 100;     // cm
  p.ArmTrav.LungSup[1] = p.ArmTrav.LungSup[2] = 40;  // the joists' pieces within their length
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  s.DistYForo = 40, s.DimYForo = 20;  // cm, 40 cm left beyond it for the 35 cm X members
  // 38 cm wide members still fit (40 > 38 before, 100 - 60 = 40 >= 38 after): nothing moves.
  DatiCordolo c = s.CordX;
  c.Base = 38;
  EsitoApplicaSezione e = ApplicaSezione(p, 36, c);
  ASSERT_TRUE(e.Ok) << e.Messaggio;
  EXPECT_TRUE(e.Adattamento.empty());
  EXPECT_FLOAT_EQ(s.CordX.Base, 38);
  // 100 cm wide ones leave the opening no room: it would span the slab. The refusal names the
  // base typed and the bases that fit: up to 40, where the opening, widened to the side, leaves
  // 100 - 60 = 40 cm after it (beyond, it would reach the far side too); from 9, which holds the
  // cover 2.5, the Ø8 stirrup and the Ø12 bar on both faces.
  const Progetto prima = p;
  c.Base = 100;
  e = ApplicaSezione(p, 36, c);
  EXPECT_FALSE(e.Ok);
  EXPECT_EQ(e.Messaggio,
            "Il cordolo non trova posto accanto al foro in questo solaio.\nBase: il valore 100 cm non è ammesso. "
            "Valori ammessi da 9 a 40 cm (limite dato da Stato post-operam, cordolo direzione X - Copriferro; il "
            "foro e le sue membrature devono restare nel solaio).");
  EXPECT_FLOAT_EQ(s.CordX.Base, 38);
  EXPECT_EQ(s.DimYForo, prima.Stato[StatoOpera::Post].DimYForo);
  EXPECT_EQ(s.DistYForo, prima.Stato[StatoOpera::Post].DistYForo);
  c.Base = 40;
  EXPECT_TRUE(ApplicaSezione(p, 36, c).Ok);
}

// ---------- Design criteria ----------

TEST(Criteri, DialogShowsFactorsWholeOrWithTwoDecimals) {
  Progetto p;
  NuovoProgetto(p);
  p.GammaG1 = 1;
  p.GammaG2 = 1.5f;
  p.GammaQ = 1.35f;
  p.LimiteVarRigidezza = 15;
  p.LungMaxPiega = 60;
  p.ContributoTravetti = 1;
  const ValoriCriteri v = CriteriDaProgetto(p);
  EXPECT_EQ(v.MetodoScelto, p.ClasseForo);
  EXPECT_EQ(v.Gamma, (std::array<std::string, 3>{"1", "1.50", "1.35"}));
  EXPECT_EQ(v.LimiteVarRigidezza, "15.0");
  EXPECT_EQ(v.LungMaxPiega, "60.0");
  EXPECT_EQ(v.ContributoTravetti, 1);
}

TEST(Criteri, PictureThirdsStandForAThenBThenC) {
  const double w = 300;  // pixels
  const std::vector<std::pair<double, Metodo>> casi = {
      {0, Metodo::A},   {99.9, Metodo::A},  {100, Metodo::B}, {150, Metodo::B},
      {200, Metodo::B}, {200.1, Metodo::C}, {299, Metodo::C}};
  for (auto [x, metodo] : casi) {
    SCOPED_TRACE(x);
    EXPECT_EQ(MetodoDaPunto(x, w), metodo);
  }
}

class CriteriProgetto : public testing::Test {
 protected:
  void SetUp() override {
    NuovoProgetto(p);
    PreparaAnalisiCarichi(p);
    CalcolaCarichi(p);
  }
  Progetto p;
};

TEST_F(CriteriProgetto, AChangeOfMethodGivesThePostOperamStateTheNewDefaults) {
  ASSERT_EQ(p.ClasseForo, Metodo::B);
  p.Stato[StatoOpera::Post].CordX.Base = 77;  // an edit the new method must replace
  ValoriCriteri v = CriteriDaProgetto(p);
  v.MetodoScelto = Metodo::C;
  v.Gamma = {"1,4", "1.6", "1.5"};
  v.VerifRigAssiale = 1;
  v.ApplicaFCModuli = 1;
  const EsitoCriteri e = LeggiFrm(p, v);
  ASSERT_TRUE(e.Valido);
  EXPECT_TRUE(e.MetodoCambiato);

  Progetto c;
  NuovoProgetto(c);
  c.ClasseForo = Metodo::C;
  DefaultPostOperam(c);
  EXPECT_EQ(p.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, c.Stato[StatoOpera::Post].CordX.Base);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordY.Base, c.Stato[StatoOpera::Post].CordY.Base);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].BaseTravSec, c.Stato[StatoOpera::Post].BaseTravSec);
  EXPECT_FLOAT_EQ(p.GammaG1, 1.4f);
  EXPECT_FLOAT_EQ(p.GammaG2, 1.6f);
  EXPECT_EQ(p.VerifRigAssiale, 1);
  EXPECT_EQ(p.ApplicaFCModuli, 1);
}

TEST_F(CriteriProgetto, TheSameMethodKeepsThePostOperamEdits) {
  p.Stato[StatoOpera::Post].CordX.Base = 77;
  p.Stato[StatoOpera::Post].DimXForo = 95;
  ValoriCriteri v = CriteriDaProgetto(p);
  v.LimiteVarRigidezza = "12,5";
  const EsitoCriteri e = LeggiFrm(p, v);
  ASSERT_TRUE(e.Valido) << e.Messaggio;
  EXPECT_FALSE(e.MetodoCambiato);
  EXPECT_TRUE(e.Adattamento.empty());
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, 77);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimXForo, 95);
  EXPECT_FLOAT_EQ(p.LimiteVarRigidezza, 12.5f);
}

TEST_F(CriteriProgetto, TheNewMethodsOpeningStaysInsideASmallerSlab) {
  // Method B's default opening (120 + 150 cm along X, 130 + 150 cm along Y) with its members
  // does not fit a 260 x 300 cm slab.
  p.ClasseForo = Metodo::A;
  p.LatoX = 260;  // cm
  p.LatoY = 300;  // cm
  ValoriCriteri v = CriteriDaProgetto(p);
  v.MetodoScelto = Metodo::B;
  const EsitoCriteri e = LeggiFrm(p, v);
  ASSERT_TRUE(e.Valido) << e.Messaggio;
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  // Along X 260 - 120 - 150 < 25 (the Y trimmers) and 260 - 120 - 25 > 0: the opening reaches
  // the side, 260 - 120 = 140 cm; along Y likewise with the 35 cm X trimmers, 300 - 130 = 170 cm.
  EXPECT_FLOAT_EQ(s.DimXForo, 260 - 120);
  EXPECT_FLOAT_EQ(s.DimYForo, 300 - 130);
  // The program says what it changed.
  EXPECT_EQ(e.Adattamento,
            "Il foro è stato adattato per restare nel solaio:\nDimensione X del foro (post-operam): da 150 a 140 "
            "cm\nDimensione Y del foro (post-operam): da 150 a 170 cm");
  EXPECT_GE(s.DistXForo, 0);
  EXPECT_GE(s.DistYForo, 0);
  // Each far side: the opening reaches it, or a member of its width fits between them.
  const float restoX = p.LatoX - s.DistXForo - s.DimXForo;  // cm
  const float restoY = p.LatoY - s.DistYForo - s.DimYForo;  // cm
  EXPECT_TRUE(restoX == 0 || restoX >= s.CordY.Base) << restoX;
  EXPECT_TRUE(restoY == 0 || restoY >= s.CordX.Base) << restoY;
  EXPECT_GT(s.DimXForo, 0);
  EXPECT_GT(s.DimYForo, 0);
}

TEST_F(CriteriProgetto, AMethodWhoseOpeningCannotFitIsRefused) {
  // 50 x 50 cm: with the 35 cm X trimmers of method B the opening could be 50 - 35 = 15 cm
  // along Y, under the 20 cm an opening has at least.
  p.ClasseForo = Metodo::A;
  p.LatoX = p.LatoY = 50;  // cm
  p.ArmTrav.LungSup[1] = p.ArmTrav.LungSup[2] = 20;  // the joists' pieces within their length
  const Progetto prima = p;
  ValoriCriteri v = CriteriDaProgetto(p);
  v.MetodoScelto = Metodo::B;
  const EsitoCriteri e = LeggiFrm(p, v);
  EXPECT_FALSE(e.Valido);
  EXPECT_EQ(e.Messaggio.rfind("Il metodo scelto non si adatta a questo solaio.\n", 0), 0u) << e.Messaggio;
  EXPECT_NE(e.Messaggio.find("Dimensione Y del foro: il valore 15 cm"), std::string::npos) << e.Messaggio;
  EXPECT_EQ(p.ClasseForo, Metodo::A);
  EXPECT_EQ(p.Stato[StatoOpera::Post].DimYForo, prima.Stato[StatoOpera::Post].DimYForo);
}

TEST_F(CriteriProgetto, PartialFactorsOutsideOneToTwoAreRefused) {
  // 0.15 typed for 1.5 once let a trimmer failing in shear with torsion print "Ok".
  const Progetto prima = p;
  for (const char* testo : {"0,15", "0.99", "2.01", "abc", ""}) {
    SCOPED_TRACE(testo);
    ValoriCriteri v = CriteriDaProgetto(p);
    v.Gamma[2] = testo;
    const EsitoCriteri e = LeggiFrm(p, v);
    EXPECT_FALSE(e.Valido);
    EXPECT_EQ(e.Messaggio.rfind("Gamma Q: ", 0), 0u) << e.Messaggio;
    EXPECT_NE(e.Messaggio.find("Valori ammessi da 1 a 2."), std::string::npos);
    EXPECT_EQ(p.GammaQ, prima.GammaQ);
  }
  ValoriCriteri v = CriteriDaProgetto(p);
  v.Gamma = {"1", "2", "1,35"};
  ASSERT_TRUE(LeggiFrm(p, v).Valido);
  EXPECT_FLOAT_EQ(p.GammaG1, 1.0f);
  EXPECT_FLOAT_EQ(p.GammaG2, 2.0f);
  EXPECT_FLOAT_EQ(p.GammaQ, 1.35f);
}

TEST_F(CriteriProgetto, ANumberBeyondTheFloatRangeChangesNothing) {
  const Progetto prima = p;
  ValoriCriteri v = CriteriDaProgetto(p);
  v.MetodoScelto = Metodo::A;
  v.Gamma[2] = "1e39";
  const EsitoCriteri e = LeggiFrm(p, v);
  EXPECT_FALSE(e.Valido);
  EXPECT_EQ(e.Messaggio, "Gamma Q: il valore 1e39 non è ammesso. Valori ammessi da 1 a 2.");
  EXPECT_EQ(p.ClasseForo, prima.ClasseForo);
  EXPECT_FLOAT_EQ(p.GammaQ, prima.GammaQ);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, prima.Stato[StatoOpera::Post].CordX.Base);
}

TEST_F(CriteriProgetto, TheLoadsFollowTheSecondaryJoistsThatANewMethodBrings) {
  // Loads of the default secondary joists, then of secondary joists edited to a closer spacing.
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  CalcolaCarichi(p);
  const float g1Predefinito = p.G1Sec;  // daN/m2
  p.Stato[StatoOpera::Post].IntTravSec = 40;           // cm
  CalcolaCarichi(p);
  ASSERT_NE(p.G1Sec, g1Predefinito);

  // Method B brings the default spacing back: the loads must not stay those of the edited one.
  ValoriCriteri v = CriteriDaProgetto(p);
  v.MetodoScelto = Metodo::B;
  ASSERT_TRUE(LeggiFrm(p, v).Valido);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].IntTravSec, 62);
  EXPECT_FLOAT_EQ(p.G1Sec, g1Predefinito);
}

// A change of method over an opening or members the user typed is asked first, naming both
// openings; over the old method's own defaults, or with no change of method, nothing is asked.
TEST_F(CriteriProgetto, AChangeOfMethodAsksBeforeReplacingWhatWasTyped) {
  ASSERT_EQ(p.ClasseForo, Metodo::B);
  auto digitato = [](Progetto& q) {
    StatoSolaio& s = q.Stato[StatoOpera::Post];
    s.DimXForo = 120;  // cm
    s.DimYForo = 100;
    s.DistXForo = 200;
    s.DistYForo = 150;
    s.CordX.CaricoG2 = 150;  // daN/m on "Cordolo X"
  };
  auto soloCarico = [](Progetto& q) { q.Stato[StatoOpera::Post].CordX.CaricoG2 = 150; };
  auto nulla = [](Progetto&) {};
  const std::string coiCordoli = ", con i cordoli e i carichi inseriti, con il foro predefinito del metodo ";
  struct Caso {
    const char* nome;
    std::function<void(Progetto&)> modifica;
    Metodo metodo;
    std::string domanda;
  } casi[] = {
      {"foro digitato, verso C", digitato, Metodo::C,
       "Il cambio di metodo sostituisce il foro 120 x 100 cm in X = 200, Y = 150 cm" + coiCordoli +
           "C, 150 x 150 cm in X = 120, Y = 130 cm, e i suoi cordoli: continuare?"},
      {"foro digitato, verso A", digitato, Metodo::A,
       "Il cambio di metodo sostituisce il foro 120 x 100 cm in X = 200, Y = 150 cm" + coiCordoli +
           "A, 90 x 150 cm in X = 150, Y = 150 cm, e i suoi cordoli: continuare?"},
      {"solo il carico del cordolo", soloCarico, Metodo::C,
       "Il cambio di metodo sostituisce il foro 150 x 150 cm in X = 120, Y = 130 cm" + coiCordoli +
           "C, 150 x 150 cm in X = 120, Y = 130 cm, e i suoi cordoli: continuare?"},
      {"predefiniti del metodo", nulla, Metodo::C, ""},
      {"stesso metodo", digitato, Metodo::B, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto q = p;
    c.modifica(q);
    ValoriCriteri v = CriteriDaProgetto(q);
    v.MetodoScelto = c.metodo;
    EXPECT_EQ(DomandaCambioMetodo(q, v), c.domanda);
  }
  // A copy refused anyway asks nothing: its message follows.
  Progetto q = p;
  digitato(q);
  ValoriCriteri v = CriteriDaProgetto(q);
  v.MetodoScelto = Metodo::C;
  v.Gamma[0] = "abc";
  EXPECT_EQ(DomandaCambioMetodo(q, v), "");
}

// A typed text quoted in a message: whole up to 24 characters, else cut after the 24th with
// "…", never inside a character of several bytes.
TEST(CitazioneDigitato, ALongTextIsCutOnACharacter) {
  std::string accenti;
  for (int i = 0; i < 30; ++i) accenti += "è";
  const struct {
    std::string digitato, citato;
  } casi[] = {
      {"abc", "abc"},
      {std::string(24, '9'), std::string(24, '9')},
      {std::string(300, '9'), std::string(24, '9') + "…"},
      {accenti, accenti.substr(0, 2 * 24) + "…"},
  };
  for (const auto& c : casi) EXPECT_EQ(CitaInBreve(c.digitato), c.citato) << c.digitato;
}

// ---------- Locality search ----------

namespace {

ArchivioLocalita ArchivioPiccolo() {
  auto riga = [](const char* comune, const char* provincia, int32_t codice) {
    RecLocalita r;
    r.Comune = comune;
    r.Provincia = provincia;
    r.CodiceComune = codice;
    return r;
  };
  return ArchivioDaRighe({riga("Roma", "ROMA", 58091),           riga("Romano Canavese", "TORINO", 1227),
                          riga("Castel Romano", "ROMA", 99001),   riga("Samone", "TORINO", 1235),
                          riga("Samone", "TRENTO", 22165),        riga("Agliè", "TORINO", 1001)});
}

}  // namespace

TEST(CercaComune, StartOrPartOfTheNameAnyCase) {
  const ArchivioLocalita a = ArchivioPiccolo();
  struct Caso {
    const char* testo;
    bool inizio;
    std::vector<int> righe;
  };
  const std::vector<Caso> casi = {
      {"ROM", true, {0, 1}},        {"rom", true, {0, 1}},       {"  Roma  ", true, {0, 1}},
      {"rom", false, {0, 1, 2}},    {"mano", false, {1, 2}},     {"mano", true, {}},
      {"", true, {0, 1, 2, 3, 4, 5}}, {"", false, {0, 1, 2, 3, 4, 5}}, {"agliè", true, {5}},
      {"AGLIÈ", false, {5}},        {"Romano Canavese e oltre", true, {}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.testo) + (c.inizio ? " inizio" : " contenuto"));
    EXPECT_EQ(CercaComune(a, c.testo, c.inizio), c.righe);
  }
  EXPECT_EQ(RigaRicerca(a.Righe[4]), "Samone  (TRENTO)");
}

TEST(CercaComune, ConfirmTakesTheOnlyLineOrTheSelectedOne) {
  struct Caso {
    std::vector<int> righe;
    int selezionata;
    int attesa;
  };
  const std::vector<Caso> casi = {
      {{7}, -1, 7}, {{7}, 0, 7}, {{3, 4}, -1, -1}, {{3, 4}, 1, 4}, {{3, 4}, 0, 3}, {{}, -1, -1}, {{}, 0, -1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.selezionata);
    EXPECT_EQ(RigaConfermata(c.righe, c.selezionata), c.attesa);
  }
}

class ArchivioComuni : public ProgettoConArchivio {
 protected:
  int Riga(const char* comune, const char* provincia) {
    const std::vector<RecLocalita>& righe = ArchivioDi(p).Righe;
    for (size_t i = 0; i < righe.size(); ++i)
      if (righe[i].Comune == comune && righe[i].Provincia == provincia) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(ArchivioComuni, TheChosenRowBecomesTheSiteEvenWithATwinName) {
  const auto righe = CercaComune(ArchivioDi(p), "samone", true);
  ASSERT_EQ(righe.size(), 2u);
  const int trento = Riga("Samone", "TRENTO");
  ASSERT_EQ(righe[1], trento);
  ASSERT_TRUE(ScegliComune(p, righe[1]));
  EXPECT_EQ(p.CodComune, 22165);
  const ElenchiLocalita e = Elenchi(p);
  EXPECT_EQ(e.Province[p.IndProvincia].Nome, "TRENTO");
  EXPECT_EQ(e.Comuni[p.IndComune].Nome, "Samone");
  EXPECT_EQ(e.Comuni[p.IndComune].Codice, 22165);
}

TEST_F(ArchivioComuni, AHigherSiteOnARoofGivesMoreSnow) {
  p.Tipologia = UsoSolaio::CoperturaPiana;
  p.CatQ = 18;
  ASSERT_TRUE(ScegliComune(p, Riga("Ferrara", "FERRARA")));
  const double altitudineBassa = p.Altitudine;  // m
  const float neveBassa = p.QNeve;               // daN/m2
  ASSERT_TRUE(ScegliComune(p, Riga("Sestriere", "TORINO")));
  EXPECT_GT(p.Altitudine, 1500);
  EXPECT_LT(altitudineBassa, 100);
  // Above 200 m the characteristic snow load grows with the altitude (NTC 2018 3.4.2): the
  // loads follow the new site without another command.
  EXPECT_GT(p.QNeve, 2 * neveBassa);
}

TEST_F(ArchivioComuni, RefusedLoadsAreSaidAndKeptWhileTheSiteChanges) {
  p.Tipologia = UsoSolaio::CoperturaPiana;
  p.TrNeve = 1;  // years: the snow analysis refuses it
  p.QNeve = 123;  // daN/m2, what the project held before
  std::string avviso;
  ASSERT_TRUE(ScegliComune(p, Riga("Sestriere", "TORINO"), &avviso));
  EXPECT_EQ(Elenchi(p).Comuni[p.IndComune].Nome, "Sestriere");
  EXPECT_EQ(avviso, "Il periodo di ritorno del carico neve deve essere di almeno 2 anni.");
  EXPECT_FLOAT_EQ(p.QNeve, 123);

  p.TrNeve = 50;
  ASSERT_TRUE(ScegliComune(p, Riga("Ferrara", "FERRARA"), &avviso));
  EXPECT_EQ(avviso, "");
}

TEST_F(ArchivioComuni, ARowOutsideTheArchiveChangesNothing) {
  const int32_t prima = p.CodComune;
  EXPECT_FALSE(ScegliComune(p, -1));
  EXPECT_FALSE(ScegliComune(p, static_cast<int>(ArchivioDi(p).Righe.size())));
  EXPECT_EQ(p.CodComune, prima);
}

// ---------- Joist reinforcement ----------

namespace {

struct ArmaturaInProva {
  Progetto p;
  ArmaturaTravetti a;
  TestiArmatura t;
  std::vector<std::string> domande;
  std::deque<bool> risposte;

  explicit ArmaturaInProva(Famiglia fam = Famiglia::Solaio) {
    NuovoProgetto(p);
    a = ArmaturaDaProgetto(p, fam);
    a.NSup = {2, 2, 2};
    a.NInf = {2, 2, 2};
    a.VincMaxIni = a.VincMaxFin = 2;
    a.VincMinIni = a.VincMinFin = 1;
    t = TestiDaArmatura(a);
    t.LungSup = {"50", "50"};
    t.LungInf = {"50", "50"};
  }
  EsitoArmatura Ok(Famiglia fam, int traliccio) {
    return ControllaArmatura(p, fam, traliccio, t, a, [this](const std::string& testo) {
      domande.push_back(testo);
      if (risposte.empty()) return false;
      const bool r = risposte.front();
      risposte.pop_front();
      return r;
    });
  }
};

const char* kDomandaUno =
    "La dimensione della base dei travetti non è compatibile con il traliccio. Vuoi comunque continuare?";
const char* kDomandaDue =
    "La dimensione della base dei travetti non è compatibile con un doppio traliccio. Vuoi comunque continuare?";

}  // namespace

TEST(ControllaArmatura, PiecesShorterThan10cmLoseTheirBars) {
  struct Caso {
    const char* lunghezza;
    float letta;  // cm
    int barre;
  };
  // A length is kept to the tenth the file writes, and the rule applies to what is kept: 9,99
  // is kept as 10.0 and so keeps its bars, as it will when the project is read back.
  const std::vector<Caso> casi = {{"9.9", 9.9f, 0}, {"9,99", 10, 2}, {"10.0", 10, 2}, {"10", 10, 2},
                                  {"", 0, 0},       {" ", 0, 0},     {"120,5", 120.5f, 2}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.lunghezza);
    for (int lato = 0; lato < 2; ++lato)
      for (int k = 1; k <= 2; ++k) {
        ArmaturaInProva prova;
        (lato == 0 ? prova.t.LungSup : prova.t.LungInf)[k - 1] = c.lunghezza;
        ASSERT_TRUE(prova.Ok(Famiglia::Solaio, 0).Valido);
        const auto& lung = lato == 0 ? prova.a.LungSup : prova.a.LungInf;
        const auto& n = lato == 0 ? prova.a.NSup : prova.a.NInf;
        EXPECT_FLOAT_EQ(lung[k], c.letta);
        EXPECT_EQ(n[k], c.barre);
        EXPECT_EQ(n[3 - k], 2);  // the other piece keeps its bars
        EXPECT_EQ(n[0], 2);      // the continuous bars have no length rule
      }
  }
}

TEST(ControllaArmatura, RestraintsMayNotBeStifferInTheMinimumCase) {
  const char* inizio = "L'impostazione dei vincoli del tratto iniziale non è corretta.";
  const char* fine = "L'impostazione dei vincoli del tratto finale non è corretta.";
  struct Caso {
    int maxIni, minIni, maxFin, minFin;
    const char* messaggio;
  };
  const std::vector<Caso> casi = {
      {0, 4, 2, 1, inizio}, {3, 3, 2, 1, ""}, {4, 0, 4, 0, ""},  {2, 1, 0, 1, fine},
      {0, 1, 0, 1, inizio},  // both ends wrong: the start only
      {2, 2, 3, 3, ""}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    ArmaturaInProva prova;
    prova.a.VincMaxIni = c.maxIni;
    prova.a.VincMinIni = c.minIni;
    prova.a.VincMaxFin = c.maxFin;
    prova.a.VincMinFin = c.minFin;
    prova.t.CoprSup = "2.5";
    const EsitoArmatura e = prova.Ok(Famiglia::Solaio, 0);
    EXPECT_EQ(e.Valido, std::string(c.messaggio).empty());
    EXPECT_EQ(e.Messaggio, c.messaggio);
    // A refusal comes before the covers are taken.
    EXPECT_EQ(prova.a.CoprSup == 2.5f, e.Valido);
  }
}

TEST(ControllaArmatura, LatticeGirdersAskWhenTheWebIsTooNarrow) {
  struct Caso {
    Famiglia fam;
    float base;  // cm, web of that family
    int traliccio;
    std::vector<bool> risposte;
    const char* domanda;  // nullptr: nothing asked
    bool valido;
  };
  const std::vector<Caso> casi = {
      {Famiglia::Solaio, 12, 1, {}, nullptr, true},
      {Famiglia::Solaio, 11.9f, 1, {true}, kDomandaUno, true},
      {Famiglia::Solaio, 11.9f, 1, {false}, kDomandaUno, false},
      {Famiglia::Solaio, 20, 2, {false}, kDomandaDue, false},
      {Famiglia::Solaio, 20, 2, {true}, kDomandaDue, true},
      {Famiglia::Solaio, 20, 1, {}, nullptr, true},
      {Famiglia::Solaio, 24, 2, {}, nullptr, true},
      {Famiglia::Solaio, 5, 0, {}, nullptr, true},
      {Famiglia::Post, 11, 1, {false}, kDomandaUno, false},
      {Famiglia::Ante, 23, 2, {true}, kDomandaDue, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE("famiglia " + std::to_string(static_cast<int>(c.fam)) + " b=" + std::to_string(c.base) +
                 " n=" + std::to_string(c.traliccio));
    ArmaturaInProva prova(c.fam);
    if (const std::optional<StatoOpera> stato = StatoDellaFamiglia(c.fam)) {
      prova.p.BaseTravetti = 40;
      prova.p.Stato[*stato].BaseTravSec = c.base;
    } else {
      prova.p.BaseTravetti = c.base;
      prova.p.Stato[StatoOpera::Ante].BaseTravSec = prova.p.Stato[StatoOpera::Post].BaseTravSec = 40;  // not the family asked about
    }
    prova.risposte.assign(c.risposte.begin(), c.risposte.end());
    const EsitoArmatura e = prova.Ok(c.fam, c.traliccio);
    EXPECT_EQ(e.Valido, c.valido);
    EXPECT_TRUE(e.Messaggio.empty());  // a No is the user's choice, not an error to show
    if (c.domanda) {
      EXPECT_EQ(prova.domande, std::vector<std::string>{c.domanda});
    } else {
      EXPECT_TRUE(prova.domande.empty());
    }
    EXPECT_EQ(prova.a.Traliccio, c.traliccio);
  }
}

TEST(ControllaArmatura, CoversAndLengthsMustBeFiniteNumbers) {
  ArmaturaInProva prova;
  prova.t.CoprInf = "1e39";
  EXPECT_EQ(PrimaRiga(prova.Ok(Famiglia::Solaio, 0).Messaggio), "Valore del copriferro non valido!");
  ArmaturaInProva altra;
  altra.t.LungInf[1] = "inf";
  EXPECT_EQ(altra.Ok(Famiglia::Solaio, 0).Messaggio,
            "Lunghezza degli spezzoni inferiori, tratto finale: \"inf\" non è un numero. Valori ammessi da 0 "
            "a 430 cm (lunghezza dei travetti).");
  // A length that is no number, or a negative one, is refused in one message that names its box
  // among the four, and the bounds of a piece with bars, no longer than the joist (side Y, 430
  // cm): the bars of its row stay.
  struct Caso {
    const char* testo;
    bool superiore;
    int tratto;  // 1 start, 2 end
    const char* messaggio;
  };
  const Caso casi[] = {
      {"abc", true, 1, "Lunghezza degli spezzoni superiori, tratto iniziale: \"abc\" non è un numero. "
                       "Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."},
      {"-5", true, 2, "Lunghezza degli spezzoni superiori, tratto finale: il valore -5 cm non è ammesso. "
                      "Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."},
      {"12 cm", false, 1, "Lunghezza degli spezzoni inferiori, tratto iniziale: \"12 cm\" non è un numero. "
                          "Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."},
      {"abc", false, 2, "Lunghezza degli spezzoni inferiori, tratto finale: \"abc\" non è un numero. "
                        "Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    ArmaturaInProva lung;
    (c.superiore ? lung.t.LungSup : lung.t.LungInf)[c.tratto - 1] = c.testo;
    const EsitoArmatura e = lung.Ok(Famiglia::Solaio, 0);
    EXPECT_FALSE(e.Valido);
    EXPECT_EQ(e.Messaggio, c.messaggio);
    EXPECT_EQ((c.superiore ? lung.a.NSup : lung.a.NInf)[c.tratto], 2);
  }
  // Default joists 24 cm deep: a cover leaves room for a Ø16 bar on each face, 24/2 - 1.6 = 10.4 cm.
  ArmaturaInProva spessa;
  spessa.t.CoprInf = "10.5";
  EXPECT_EQ(spessa.Ok(Famiglia::Solaio, 0).Messaggio,
            "Valore del copriferro non valido!\nCopriferro inferiore: il valore 10.5 cm non è ammesso. Valori "
            "ammessi da 0 a 10.4 cm (metà dell'altezza travetti meno il ferro Ø 16).");
  ArmaturaInProva buona;
  buona.t.CoprSup = "2,5";
  buona.t.CoprInf = "3";
  ASSERT_TRUE(buona.Ok(Famiglia::Solaio, 0).Valido);
  EXPECT_FLOAT_EQ(buona.a.CoprSup, 2.5f);
  EXPECT_FLOAT_EQ(buona.a.CoprInf, 3);
}

TEST(ControllaArmatura, TheSetGoesBackWhereTheSelectorSays) {
  Progetto p;
  NuovoProgetto(p);
  ArmaturaTravetti a = ArmaturaDaProgetto(p, Famiglia::Solaio);
  EXPECT_EQ(a.NSup, p.ArmTrav.NSup);
  EXPECT_FLOAT_EQ(a.CoprInf, p.ArmTrav.CoprInf);
  a.NInf = {3, 1, 4};
  a.DiamInf = {4, 0, 2};
  a.LungSup = {0, 75, 80};
  a.Traliccio = 2;
  a.VincMaxFin = 4;
  a.IndRete = 6;
  a.CoprSup = 2.5f;
  const StatoSolaio secondarioPrima = p.Stato[StatoOpera::Post];
  ScriviArmatura(p, Famiglia::Solaio, a);
  EXPECT_EQ(p.ArmTrav.NInf, a.NInf);
  EXPECT_EQ(p.ArmTrav.DiamInf, a.DiamInf);
  EXPECT_EQ(p.ArmTrav.LungSup, a.LungSup);
  EXPECT_EQ(p.ArmTrav.Traliccio, 2);
  EXPECT_EQ(p.ArmTrav.VincMaxFin, 4);
  EXPECT_EQ(p.ArmTrav.IndRete, 6);
  EXPECT_FLOAT_EQ(p.ArmTrav.CoprSup, 2.5f);
  EXPECT_EQ(p.Stato[StatoOpera::Post].ArmTravSec.NInf, secondarioPrima.ArmTravSec.NInf);

  ScriviArmatura(p, Famiglia::Post, a);
  EXPECT_EQ(p.Stato[StatoOpera::Post].ArmTravSec.NInf, a.NInf);
  EXPECT_EQ(ArmaturaDaProgetto(p, Famiglia::Post).IndRete, 6);
  EXPECT_NE(p.Stato[StatoOpera::Ante].ArmTravSec.IndRete, 6);

  EXPECT_EQ(TitoloArmatura(Famiglia::Solaio), "Armature travetti");
  EXPECT_EQ(TitoloArmatura(Famiglia::Post), "Armature travetti secondari");
  EXPECT_EQ(VoceNumeroFerri(3), "  3");
  EXPECT_EQ(VoceDiametro(2), " Ø 12");
}

// The grid's two reinforcement buttons name the main joists and the post-operam secondary joists
// it shows; no other identifier names a family.
TEST(ControllaArmatura, TheGridButtonsNameTheirFamily) {
  EXPECT_EQ(FamigliaDelPulsante(idpulsante::ArmaturaTravetti), Famiglia::Solaio);
  EXPECT_EQ(FamigliaDelPulsante(idpulsante::ArmaturaSecondari), Famiglia::Post);
  for (int id : {0, 3, idpulsante::AnalisiCarichi, idpulsante::CordoliX}) EXPECT_EQ(FamigliaDelPulsante(id), std::nullopt) << id;
}
