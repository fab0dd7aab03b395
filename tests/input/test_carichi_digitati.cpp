// Loads typed over those of the load analysis: found by comparison with the analysis, named when
// a recompute replaces them, listed before a save that will not keep them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../files/interfaccia_finta.h"
#include "aiuti_dialoghi.h"
#include "griglia_prova.h"
#include "input/controlli_ricerca.h"
#include "input/griglia_modifica.h"
#include "model/carichi/server.h"
#include "model/carichi_digitati.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/formato.h"
#include "model/ricalcolo_carichi.h"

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
    UsoSolaio Tipologia;
    std::vector<Digitazione> Digitati;
    std::vector<CaricoDigitato> Attesi;
  };
  const std::vector<Caso> casi = {
      {"nessuno", UsoSolaio::Solaio, {}, {}},
      {"lo stesso valore riscritto", UsoSolaio::Solaio, {{Q, "200"}}, {}},
      {"Q e psi 0 di un solaio", UsoSolaio::Solaio, {{Q, "350"}, {Psi0Q, "0,5"}},
       {{"Variabile Q", "350.0", "200.0"}, {"Psi 0", "0.50", "0.70"}}},
      {"neve e psi 2 neve di una copertura", UsoSolaio::CoperturaPiana, {{QNeve, "150"}, {Psi2Neve, "0.1"}},
       {{"Neve", "150.0", "80.0"}, {"Psi 2 neve", "0.10", "0.00"}}},
      {"Q di una copertura", UsoSolaio::CoperturaPiana, {{Q, "75"}}, {{"Variabile Q", "75.0", "50.0"}}},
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
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaPiana);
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


// The load analysis' window as a person leaves it: Ok with the data untouched, or Annulla.
class AnalisiLasciataCosi : public carichi::DialogoCarichi {
 public:
  explicit AnalisiLasciataCosi(bool ok) : ok_(ok) {}
  bool Mostra(const std::string&, carichi::DatiCarichi&,
              const std::function<carichi::RisultatoCarichi(const carichi::DatiCarichi&)>&) override {
    return ok_;
  }

 private:
  bool ok_;
};

// G1 of the default slab, daN/m2: a 4 cm topping and the 24 cm joists (12 cm webs at 62 cm) of
// normal-weight concrete, 2500 daN/m3, between clay blocks of 500 daN/m3.
double G1AMano() {
  const double s = 4, b = 12, i = 62, h = 24;
  return s / 100 * 2500 + b / i * (h - s) / 100 * 2500 + (1 - b / i) * (h - s) / 100 * 500;
}

// "Analisi dei carichi" left with Ok takes its own loads over those typed in the grid: it names
// each, old and new, as every recompute does. Annulla takes nothing and says nothing. On the
// default site the flat roof's snow is qs = mu1 qsk CE Ct = 0.8 x 100 x 1 x 1 = 80.0 daN/m2.
TEST(CarichiDigitati, LAnalisiConfermataNominaICarichiSostituiti) {
  struct Caso {
    const char* Nome;
    UsoSolaio Tipologia;
    std::vector<Digitazione> Digitati;
    bool Ok;
    std::string Atteso;
  };
  const std::string g1 = FormatoNum(static_cast<float>(G1AMano()), 1);
  ASSERT_EQ(g1, "277.4");
  const std::vector<Caso> casi = {
      {"Q di un solaio, Ok", UsoSolaio::Solaio, {{Q, "350"}}, true, "Carichi ricalcolati: Variabile Q 350.0 -> 200.0"},
      {"G1 e neve di una copertura, Ok", UsoSolaio::CoperturaPiana, {{G1, "300"}, {QNeve, "150"}}, true,
       "Carichi ricalcolati: Permanente strutturale G1 300.0 -> " + g1 + "; Neve 150.0 -> 80.0"},
      {"nulla digitato, Ok", UsoSolaio::Solaio, {}, true, ""},
      {"Q di un solaio, Annulla", UsoSolaio::Solaio, {{Q, "350"}}, false, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia(Metodo::B, c.Tipologia);
    for (const Digitazione& d : c.Digitati) ASSERT_TRUE(ModificaVoce(p, d.Id, d.Testo).Accettata) << d.Testo;
    const Progetto prima = p;
    AnalisiLasciataCosi finestra(c.Ok);
    EXPECT_EQ(AnalisiCarichiNominata(p, &finestra), c.Atteso);
    if (!c.Ok) {
      EXPECT_FLOAT_EQ(p.Q, prima.Q);
    }
  }
}

// Leaving a project (Nuovo, Apri, Esci) with typed loads asks, whether or not the file is up to
// date: no file keeps them. Nothing typed and nothing changed: no question.
TEST(CarichiDigitati, LasciareIlProgettoChiedeQuandoICarichiDigitatiSiPerdono) {
  struct Caso {
    const char* Nome;
    bool Digitato, Modificato;
    Risposta Data;
    bool Procede;
    std::string Domanda;  // empty: none asked
  };
  const std::string perdita =
      "Questi carichi digitati andranno persi: il file del progetto non conserva i carichi, che "
      "all'apertura sono ricalcolati con l'analisi dei carichi.\nVariabile Q: digitato 350.0, calcolato 200.0";
  const std::vector<Caso> casi = {
      {"nulla da perdere", false, false, Risposta::No, true, ""},
      {"Q digitato, Sì", true, false, Risposta::Si, true, perdita + "\n\nProcedere comunque?"},
      {"Q digitato, No", true, false, Risposta::No, false, perdita + "\n\nProcedere comunque?"},
      {"Q digitato e un lato cambiato, Annulla", true, true, Risposta::Annulla, false,
       "Vuoi salvare prima di creare un nuovo progetto?\n\n" + perdita},
      {"Q digitato e un lato cambiato, No", true, true, Risposta::No, true,
       "Vuoi salvare prima di creare un nuovo progetto?\n\n" + perdita},
      // The Yes has heard which loads the file will not keep: the save asks nothing more.
      {"Q digitato e un lato cambiato, Sì", true, true, Risposta::Si, true,
       "Vuoi salvare prima di creare un nuovo progetto?\n\n" + perdita},
  };
  const std::filesystem::path cartella =
      std::filesystem::temp_directory_path() / ("carichi_digitati_" + std::to_string(::getpid()));
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directories(cartella);
  const std::string salvato = (cartella / "Digitati.QFS").string();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia();
    SegnaSalvato(p);
    if (c.Digitato) {
      ASSERT_TRUE(ModificaVoce(p, Q, "350").Accettata);
    }
    if (c.Modificato) {
      ASSERT_TRUE(ModificaVoce(p, LatoX, "530").Accettata);
    }
    EXPECT_EQ(DaSalvare(p), c.Digitato || c.Modificato);
    EXPECT_EQ(TitoloFinestra(p).rfind("*CALBRIX", 0) == 0, c.Digitato || c.Modificato) << TitoloFinestra(p);
    InterfacciaFinta ui;
    ui.risposte.push_back(c.Data);
    ui.scelte.push_back(salvato);  // the name a Yes gives the untitled project
    EXPECT_EQ(ConfermaAbbandono(p, ui, "di creare un nuovo progetto", "Nuovo progetto"), c.Procede);
    EXPECT_EQ(std::filesystem::exists(salvato), c.Modificato && c.Data == Risposta::Si);
    ASSERT_EQ(ui.domande.size(), c.Domanda.empty() ? 0u : 1u);
    if (!c.Domanda.empty()) {
      EXPECT_EQ(ui.domande[0].testo, c.Domanda);
      EXPECT_EQ(ui.domande[0].titolo, "Nuovo progetto");
    }
    EXPECT_FLOAT_EQ(p.Q, c.Digitato ? 350.0f : 200.0f);  // the question never changes the project
  }
  std::filesystem::remove_all(cartella);
}

}  // namespace
