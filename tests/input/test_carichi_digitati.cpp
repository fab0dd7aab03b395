// Loads typed over those of the load analysis: found by comparison with the analysis, named when
// a recompute replaces them, listed before a save that will not keep them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aiuti_dialoghi.h"
#include "griglia_prova.h"
#include "input/controlli_ricerca.h"
#include "input/griglia_modifica.h"
#include "model/carichi_digitati.h"

namespace {

using namespace idgriglia;

struct Digitazione {
  int Id;
  const char* Testo;
};

// The default site is Ferrara (zone II, 9 m): the hand-worked loads of NTC 2018 are, for a slab,
// Q = 200 daN/m2 (category A) with psi 0.7 / 0.5 / 0.3; for a flat roof Q = 50 (category H) with
// psi 0 and the snow qs = mu1 qsk CE Ct = 0.8 x 100 x 1 x 1 = 80.0 daN/m2 with psi 0.5 / 0.2 / 0.
TEST(CarichiDigitati, SoloIValoriDiversiDallAnalisiAlleCifreDellaGriglia) {
  struct Caso {
    const char* Nome;
    int Tipologia;
    std::vector<Digitazione> Digitati;
    std::vector<CaricoDigitato> Attesi;
  };
  const std::vector<Caso> casi = {
      {"nessuno", 0, {}, {}},
      {"lo stesso valore riscritto", 0, {{Q, "200"}}, {}},
      {"Q e psi 0 di un solaio", 0, {{Q, "350"}, {Psi0Q, "0,5"}},
       {{"Variabile Q", "350.0", "200.0"}, {"Psi 0", "0.50", "0.70"}}},
      {"neve e psi 2 neve di una copertura", 2, {{QNeve, "150"}, {Psi2Neve, "0.1"}},
       {{"Neve", "150.0", "80.0"}, {"Psi 2 neve", "0.10", "0.00"}}},
      {"Q di una copertura", 2, {{Q, "75"}}, {{"Variabile Q", "75.0", "50.0"}}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia(Metodo::B, c.Tipologia);
    for (const Digitazione& d : c.Digitati) ASSERT_TRUE(ModificaVoce(p, d.Id, d.Testo).Accettata) << d.Testo;
    EXPECT_EQ(CarichiDigitati(p), c.Attesi);
  }
}

TEST(CarichiDigitati, UnaDifferenzaSottoLeCifreMostrateNonEDigitata) {
  Progetto p = ProgettoGriglia();
  p.Q = 200.04f;  // the grid shows 200.0, as the analysis gives
  EXPECT_TRUE(CarichiDigitati(p).empty());
  p.Q = 200.06f;
  EXPECT_EQ(CarichiDigitati(p), (std::vector<CaricoDigitato>{{"Variabile Q", "200.1", "200.0"}}));
}

TEST(CarichiDigitati, DatiRifiutatiDallAnalisiNonDannoConfronto) {
  Progetto p = ProgettoGriglia(Metodo::B, 2);
  p.TrNeve = 1;  // years: the snow analysis refuses it
  p.Q = 350;
  EXPECT_TRUE(CarichiDigitati(p).empty());
}

// Every edit of the grid that recomputes the loads names the typed values it replaced, old and
// new; one that leaves them (a value typed in another load row) says nothing.
TEST(CarichiDigitati, LaGrigliaNominaICarichiSostituiti) {
  struct Caso {
    const char* Nome;
    Digitazione Poi;
    std::string Atteso;
  };
  const std::vector<Caso> casi = {
      {"spessore della cappa", {SpessoreCappa, "5"}, "Carichi ricalcolati: Variabile Q 350.0 -> 200.0; Psi 0 0.50 -> 0.70"},
      {"altitudine", {Altitudine, "120"}, "Carichi ricalcolati: Variabile Q 350.0 -> 200.0; Psi 0 0.50 -> 0.70"},
      {"un altro carico", {G2, "250"}, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia();
    ASSERT_TRUE(ModificaVoce(p, Q, "350").Accettata);
    ASSERT_TRUE(ModificaVoce(p, Psi0Q, "0.5").Accettata);
    const EsitoGriglia e = ModificaVoce(p, c.Poi.Id, c.Poi.Testo);
    ASSERT_TRUE(e.Accettata);
    EXPECT_EQ(e.CarichiSostituiti, c.Atteso);
  }
  // A list choice that recomputes: the slab becomes a flat roof, Q follows its category.
  Progetto p = ProgettoGriglia();
  ASSERT_TRUE(ModificaVoce(p, Q, "350").Accettata);
  const EsitoGriglia e = SceltaVoce(p, Tipologia, 2);
  EXPECT_EQ(e.CarichiSostituiti, "Carichi ricalcolati: Variabile Q 350.0 -> 50.0");
}

class ComuneDopoUnCaricoDigitato : public ProgettoConArchivio {};

TEST_F(ComuneDopoUnCaricoDigitato, IlComuneSceltoNominaIlCaricoSostituito) {
  p.Q = 350;  // daN/m2, typed over the 200 of category A
  int bologna = -1;
  const std::vector<RecLocalita>& righe = ArchivioDi(p).Righe;
  for (size_t i = 0; i < righe.size(); ++i)
    if (righe[i].Comune == "Bologna") bologna = static_cast<int>(i);
  ASSERT_GE(bologna, 0);
  std::string avviso, altitudine, sostituiti;
  ASSERT_TRUE(ScegliComune(p, bologna, &avviso, &altitudine, &sostituiti));
  EXPECT_EQ(avviso, "");
  EXPECT_EQ(sostituiti, "Carichi ricalcolati: Variabile Q 350.0 -> 200.0");
  EXPECT_FLOAT_EQ(p.Q, 200);
  // Nothing typed, nothing named.
  ASSERT_TRUE(ScegliComune(p, bologna, &avviso, &altitudine, &sostituiti));
  EXPECT_EQ(sostituiti, "");
}

TEST(CarichiDigitati, LaDomandaPrimaDelSalvataggioNominaDigitatiERicalcolati) {
  EXPECT_EQ(DomandaCarichiNonSalvati({}), "");
  EXPECT_EQ(DomandaCarichiNonSalvati({{"Variabile Q", "350.0", "200.0"}, {"Psi 0", "0.50", "0.70"}}),
            "Il file del progetto non conserva i carichi: all'apertura sono ricalcolati con l'analisi dei "
            "carichi. Questi valori digitati non saranno conservati:\n\n"
            "Variabile Q: digitato 350.0, all'apertura 200.0\n"
            "Psi 0: digitato 0.50, all'apertura 0.70\n\nSalvare comunque?");
}

}  // namespace
