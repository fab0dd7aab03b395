// Tests of the locality archive: lists, lookups, altitudes and snow zones, on fixtures and on the real data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../files/interfaccia_finta.h"
#include "../input/griglia_prova.h"
#include "input/controlli_ricerca.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/formato.h"
#include "model/localita.h"
#include "report/capitoli_generali.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own with the two data files written from text.
class ArchivioDiProva : public ::testing::Test {
 protected:
  void Prepara(const std::string& archivio, const std::string& altitudini) {
    cartella = fs::path(CALBRIX_ARTIFACTS) / "localita" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(cartella);
    fs::create_directories(cartella / "data");
    std::ofstream(cartella / "data" / "CLL5.csv", std::ios::binary) << archivio;
    std::ofstream(cartella / "data" / "CA2008.dat", std::ios::binary) << altitudini;
    p.CartellaProgramma = cartella.string();
    ASSERT_TRUE(LeggiArchivioLocalita(p, &ui));
  }
  static std::vector<std::string> Nomi(const std::vector<VoceElenco>& v) {
    std::vector<std::string> n;
    for (const auto& x : v) n.push_back(x.Nome);
    return n;
  }
  fs::path cartella;
  Progetto p;
  InterfacciaFinta ui;
};

// Region 5 and 3 come first in the file; a comma inside quotes belongs to the name; line ends
// carry no meaning (the second row is split over two lines).
const char* const kArchivio =
    "\"Verona\",\"VR\",2,45.4,11.0,250000,\"023091\",\"023\",\"05\",\"verona\",\"VENETO\"\r\n"
    "\"Albenga, Marina\",\"SV\",1,44.0,8.2,24000,\"009002\",\"009\",\"07\",\"savona\"\r\n"
    "\"LIGURIA\"\r\n"
    "\"Legnago\",\"VR\",2,45.2,11.3,25000,\"023044\",\"023\",\"05\",\"verona\",\"VENETO\"\n"
    "\"Rovigo\",\"RO\",2,45.1,11.8,50000,\"029041\",\"029\",\"05\",\"Rovigo\",\"VENETO\"\n"
    "\"Doppione\",\"RO\",2,45.1,11.8,10,\"029041\",\"029\",\"05\",\"Rovigo\",\"VENETO\"\n"
    "\"Alba\",\"CN\",1,44.7,8.0,31000,\"004003\",\"004\",\"01\",\"Cuneo\",\"PIEMONTE\"\n"
    "\"Forlì\",\"FC\",2,44.2,12.0,118000,\"040012\",\"040\",\"08\",\"forlì-cesena\",\"EMILIA-ROMAGNA\"\n";

TEST_F(ArchivioDiProva, ListeDelleRegioniProvinceComuni) {
  Prepara(kArchivio, "");
  const ArchivioLocalita& a = ArchivioDi(p);
  ASSERT_EQ(a.Righe.size(), 7u);
  EXPECT_EQ(a.Righe[1].Comune, "Albenga, Marina");
  EXPECT_EQ(a.Righe[1].Regione, "LIGURIA");
  EXPECT_EQ(a.Righe[0].CodiceComune, 23091);  // leading zeros of the ISTAT code dropped
  EXPECT_FLOAT_EQ(a.Righe[0].NumCol4, 45.4f);
  EXPECT_FLOAT_EQ(a.Righe[0].NumCol6, 250000.0f);

  // Sorted by code, whatever the file order; PIEMONTE (code 1) once, the fixed first item.
  EXPECT_EQ(Nomi(a.Regioni),
            (std::vector<std::string>{"PIEMONTE", "VENETO", "LIGURIA", "EMILIA-ROMAGNA"}));
  EXPECT_EQ(a.Regioni[1].Codice, 5);

  // Provinces in the order of their first row, once each, in capitals.
  EXPECT_EQ(Nomi(ListaProvince(a, 5)), (std::vector<std::string>{"VERONA", "ROVIGO"}));
  EXPECT_EQ(Nomi(ListaProvince(a, 8)), (std::vector<std::string>{"FORLÌ-CESENA"}));

  // Comuni in archive order; a repeated code gives two items and the first is selected.
  EXPECT_EQ(Nomi(ListaComuni(a, 29)), (std::vector<std::string>{"Rovigo", "Doppione"}));
  p.CodComune = 29041;
  SelezionaLocalita(p);
  EXPECT_EQ(p.IndComune, 0);
  EXPECT_EQ(p.IndLocalita, 3);
  const ElenchiLocalita e = Elenchi(p);
  EXPECT_EQ(e.Regioni[static_cast<size_t>(p.IndRegione)].Nome, "VENETO");
  EXPECT_EQ(Nomi(e.Province), (std::vector<std::string>{"VERONA", "ROVIGO"}));
  EXPECT_EQ(Nomi(e.Comuni), (std::vector<std::string>{"Rovigo", "Doppione"}));
}

// Every copy of a project reads the one archive it was given, never a copy of its rows.
TEST_F(ArchivioDiProva, CopieDelProgettoCondividonoLArchivio) {
  Prepara(kArchivio, "");
  const Progetto copia = p;
  EXPECT_EQ(&ArchivioDi(copia), &ArchivioDi(p));
  // A project that has read none has an archive of no rows and no lists.
  const Progetto senza;
  EXPECT_TRUE(ArchivioDi(senza).Righe.empty());
  EXPECT_TRUE(Elenchi(senza).Regioni.empty());
}

TEST_F(ArchivioDiProva, AltitudineDallaTabella) {
  // The first pair of a code wins; a code the table lacks gives 0 m.
  Prepara(kArchivio, "23091,59\r\n23044,16\r\n23091,999\r\n");
  EXPECT_TRUE(LeggiAltitudine(p, 23091));
  EXPECT_DOUBLE_EQ(p.Altitudine, 59.0);
  EXPECT_EQ(p.IndLocalita, 0);
  EXPECT_TRUE(LeggiAltitudine(p, 23044));
  EXPECT_EQ(p.IndLocalita, 2);
  EXPECT_FALSE(LeggiAltitudine(p, 4003));
  EXPECT_DOUBLE_EQ(p.Altitudine, 0.0);
  EXPECT_EQ(p.IndLocalita, 5);
}

// A damaged value of the table is bound as a typed altitude is (-10 to 4000 m): it gives no
// altitude (0 m, as a comune the table lacks), never an infinite snow load.
TEST_F(ArchivioDiProva, AltitudineDanneggiataNonEntraNeiCarichi) {
  struct Caso {
    const char* valore;
    bool presa;
    double altitudine;
  };
  const Caso casi[] = {
      {"1e30", false, 0},   {"-1e30", false, 0}, {"-11", false, 0},    {"4000.5", false, 0},
      {"4000", true, 4000}, {"-10", true, -10},   {"59.5", true, 59.5},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.valore);
    Prepara(kArchivio, std::string("23091,") + c.valore + "\r\n23044,16\r\n");
    p.Altitudine = 123;
    EXPECT_EQ(LeggiAltitudine(p, 23091), c.presa);
    EXPECT_DOUBLE_EQ(p.Altitudine, c.altitudine);
    EXPECT_EQ(p.AltitudineIgnota.empty(), c.presa) << p.AltitudineIgnota;
    // The next code of the table is still read.
    EXPECT_TRUE(LeggiAltitudine(p, 23044));
    EXPECT_DOUBLE_EQ(p.Altitudine, 16.0);
  }
}

// The altitude of the comune chosen, as the grid shows it.
std::string AltitudineInGriglia(const Progetto& p) {
  const ModelloGriglia m = CostruisciGriglia(p);
  const VoceGriglia* v = m.Trova(idgriglia::Altitudine);
  return v ? v->Valore : "(nessuna riga)";
}

std::string CapitoloLocalita(Progetto& p) {
  const std::string capitolo = ScriviCODICIdiCALCOLO(p);
  return capitolo.substr(capitolo.find("4. LOCALIZZAZIONE"));
}

// A roof project (the altitude row is shown) whose site is one of the archive on test.
class AltitudiniDiProva : public ArchivioDiProva {
 protected:
  // Verona out of bounds above, Alba below, Legnago good.
  void SetUp() override {
    Prepara(kArchivio, "23091,5000\r\n4003,-50\r\n23044,16\r\n");
    const std::string programma = p.CartellaProgramma;
    const std::shared_ptr<const ArchivioLocalita> archivio = p.Archivio;
    p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaFalda);
    p.CartellaProgramma = programma;
    p.Archivio = archivio;
    p.CodComune = 23044;
    SelezionaLocalita(p);
  }
  int IndiceDi(const std::vector<VoceElenco>& elenco, const std::string& nome) {
    for (size_t i = 0; i < elenco.size(); ++i)
      if (elenco[i].Nome == nome) return static_cast<int>(i);
    ADD_FAILURE() << nome;
    return -1;
  }
};

// A comune whose line of the altitude table lies outside -10..4000 m has no altitude: the grid
// shows it as unknown and says why, the report says so, and no 0 m passes for the site's own.
TEST_F(AltitudiniDiProva, RigaFuoriDaiLimitiDaComuneScelto) {
  ASSERT_EQ(AltitudineInGriglia(p), "16.0");
  struct Caso {
    const char* comune;
    int id;             // the grid item chosen
    const char* lista;  // the item's list entry
    const char* codice;
    const char* valore;
  };
  const Caso casi[] = {{"Verona", idgriglia::Comune, "Verona", "023091", "5000 m"},
                       {"Alba", idgriglia::Regione, "PIEMONTE", "004003", "-50 m"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.comune);
    const ElenchiLocalita prima = Elenchi(p);
    const auto& elenco = c.id == idgriglia::Comune ? prima.Comuni : prima.Regioni;
    const EsitoGriglia e = SceltaVoce(p, c.id, IndiceDi(elenco, c.lista));
    ASSERT_TRUE(e.Accettata);
    ASSERT_EQ(Elenchi(p).Comuni[static_cast<size_t>(p.IndComune)].Nome, c.comune);
    EXPECT_EQ(AltitudineInGriglia(p), "Non nota");
    EXPECT_EQ(e.AvvisoAltitudine.find(std::string("Altitudine del comune ") + c.comune +
                                      " (codice ISTAT " + c.codice + ") non nota"),
              0u) << e.AvvisoAltitudine;
    EXPECT_NE(e.AvvisoAltitudine.find(std::string("il valore ") + c.valore + " non è ammesso"),
              std::string::npos) << e.AvvisoAltitudine;
    EXPECT_NE(e.AvvisoAltitudine.find("da -10 a 4000 m"), std::string::npos) << e.AvvisoAltitudine;
    const std::string localita = CapitoloLocalita(p);
    // Written out to be looked at as the report prints it.
    std::ofstream(cartella / (std::string("capitolo_") + c.comune + ".rtf"), std::ios::binary)
        << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 "
        << ScriviCODICIdiCALCOLO(p) << "}";
    EXPECT_NE(localita.find("Altitudine s.l.m.:\\tab non nota: la riga del comune nell'archivio "
                            "delle altitudini non \\'e8 utilizzabile (Altitudine s.l.m.: il valore " +
                            std::string(c.valore) + " non \\'e8 ammesso. Valori ammessi da -10 a 4000 "
                            "m); il carico da neve \\'e8 calcolato con 0 m s.l.m.\\par"),
              std::string::npos) << localita;
  }

  // Back in VENETO its first comune, Verona, is unknown again; Legnago's good line gives its
  // altitude, silently, and the report adds nothing.
  const EsitoGriglia veneto = SceltaVoce(p, idgriglia::Regione, IndiceDi(Elenchi(p).Regioni, "VENETO"));
  ASSERT_TRUE(veneto.Accettata);
  ASSERT_EQ(p.CodComune, 23091);
  EXPECT_FALSE(veneto.AvvisoAltitudine.empty());
  const EsitoGriglia legnago = SceltaVoce(p, idgriglia::Comune, IndiceDi(Elenchi(p).Comuni, "Legnago"));
  EXPECT_TRUE(legnago.AvvisoAltitudine.empty()) << legnago.AvvisoAltitudine;
  EXPECT_EQ(AltitudineInGriglia(p), "16.0");
  EXPECT_EQ(CapitoloLocalita(p).find("Altitudine"), std::string::npos);

  // The search dialog's choice warns as the grid's does.
  std::string avvisoRicerca;
  ASSERT_TRUE(ScegliComune(p, 0, nullptr, &avvisoRicerca));  // Verona, first row
  EXPECT_EQ(avvisoRicerca.find("Altitudine del comune Verona (codice ISTAT 023091) non nota"), 0u)
      << avvisoRicerca;

  // The altitude the engineer types stands in place of the unknown one.
  ASSERT_EQ(AltitudineInGriglia(p), "Non nota");
  ASSERT_TRUE(ModificaVoce(p, idgriglia::Altitudine, "59").Accettata);
  EXPECT_EQ(AltitudineInGriglia(p), "59.0");
  EXPECT_DOUBLE_EQ(p.Altitudine, 59.0);
  EXPECT_EQ(CapitoloLocalita(p).find("Altitudine"), std::string::npos);
}

// A project keeps the altitude it saved; when the table's line for its comune is out of bounds
// the opening says the table's altitude is unusable and the saved one stands.
TEST_F(AltitudiniDiProva, ProgettoDiComuneConRigaFuoriDaiLimiti) {
  struct Caso {
    int32_t codice;
    double salvata;
    const char* avviso;  // nullptr: no warning
  };
  const Caso casi[] = {
      {23091, 250, "L'altitudine del comune del progetto (codice ISTAT 023091) non si ricava "
                   "dall'archivio: la riga del comune nell'archivio delle altitudini non è "
                   "utilizzabile (Altitudine s.l.m.: il valore 5000 m non è ammesso. Valori "
                   "ammessi da -10 a 4000 m).\nResta l'altitudine salvata nel progetto, 250.0 m s.l.m.: "
                   "verificarla nella griglia dei dati."},
      {4003, 180, "valore -50 m non è ammesso"},
      {23044, 30, nullptr},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    Progetto salvato = p;
    salvato.CodComune = c.codice;
    salvato.Altitudine = c.salvata;
    const std::string f = (cartella / ("P" + std::to_string(c.codice) + ".QFS")).string();
    ASSERT_TRUE(SalvaFile(salvato, f).Ok);
    Progetto aperto = p;
    InterfacciaFinta apertura;
    apertura.scelte.push_back(f);
    ASSERT_TRUE(ApriFile(aperto, apertura));
    EXPECT_DOUBLE_EQ(aperto.Altitudine, c.salvata);
    EXPECT_EQ(AltitudineInGriglia(aperto), FormatoNumD(c.salvata, 1));
    EXPECT_EQ(CapitoloLocalita(aperto).find("Altitudine"), std::string::npos);
    if (!c.avviso) {
      EXPECT_TRUE(apertura.messaggi.empty());
      continue;
    }
    ASSERT_EQ(apertura.messaggi.size(), 1u);
    EXPECT_NE(apertura.messaggi[0].testo.find(c.avviso), std::string::npos)
        << apertura.messaggi[0].testo;
  }
}

TEST_F(ArchivioDiProva, SelezioneDaCodiceComune) {
  Prepara(kArchivio, "23044,16\n");
  p.CodComune = 23044;
  SelezionaLocalita(p);
  const ElenchiLocalita e = Elenchi(p);
  EXPECT_EQ(e.Regioni[p.IndRegione].Nome, "VENETO");
  EXPECT_EQ(e.Province[p.IndProvincia].Nome, "VERONA");
  EXPECT_EQ(e.Comuni[p.IndComune].Nome, "Legnago");
  EXPECT_DOUBLE_EQ(p.Altitudine, 16.0);

  EXPECT_TRUE(ComuneSelezionato(p));

  // A code the archive lacks selects nothing: no list names the previous comune beside it.
  p.CodComune = 77777;
  SelezionaLocalita(p);
  EXPECT_FALSE(ComuneSelezionato(p));
  EXPECT_EQ(p.IndLocalita, -1);
  EXPECT_EQ(p.IndRegione, -1);
  EXPECT_EQ(p.IndProvincia, -1);
  EXPECT_EQ(p.IndComune, -1);
  const ElenchiLocalita nessuno = Elenchi(p);
  EXPECT_TRUE(nessuno.Province.empty());
  EXPECT_TRUE(nessuno.Comuni.empty());
  EXPECT_EQ(nessuno.Regioni.size(), 4u);  // the regions stay, to choose from
  EXPECT_EQ(p.CodComune, 77777);
  EXPECT_DOUBLE_EQ(p.Altitudine, 0.0);
}

TEST(Archivio, MancanteSegnalatoERigheIntatte) {
  Progetto p;
  InterfacciaFinta ui;
  p.CartellaProgramma = (fs::path(CALBRIX_ARTIFACTS) / "localita" / "nessuna").string();
  p.Archivio = std::make_shared<const ArchivioLocalita>(
      ArchivioDaRighe({{"Resto", "X", "Y", 0, 0, 0, 1, 2, 3}}));
  EXPECT_FALSE(LeggiArchivioLocalita(p, &ui));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo, "Archivio località non trovato!\nImpossibile continuare.");
  EXPECT_EQ(ArchivioDi(p).Righe.size(), 1u);

  // With no archive the region list holds only the fixed item and the lists come out empty.
  Progetto senza;
  senza.CartellaProgramma = p.CartellaProgramma;
  EXPECT_FALSE(LeggiArchivioLocalita(senza));
  SelezionaLocalita(senza);
  const ElenchiLocalita e = Elenchi(senza);
  EXPECT_EQ(e.Regioni.size(), 1u);
  EXPECT_TRUE(e.Province.empty());
  EXPECT_TRUE(e.Comuni.empty());
}

TEST_F(ArchivioDiProva, RigaTroncataSegnalata) {
  const std::string archivio = std::string(kArchivio) + "\"Mezza\",\"XX\",1,0,0\n";
  cartella = fs::path(CALBRIX_ARTIFACTS) / "localita" / "troncato";
  fs::create_directories(cartella / "data");
  std::ofstream(cartella / "data" / "CLL5.csv", std::ios::binary) << archivio;
  p.CartellaProgramma = cartella.string();
  EXPECT_FALSE(LeggiArchivioLocalita(p, &ui));
  EXPECT_EQ(ArchivioDi(p).Righe.size(), 7u);  // the complete rows stay usable
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("danneggiato"), std::string::npos);
}

// The archive shipped in data/, generated from ISTAT codes and GeoNames altitudes.
class ArchivioReale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base = new Progetto;
    base->CartellaProgramma = CALBRIX_SOURCE_DIR;
    ASSERT_TRUE(LeggiArchivioLocalita(*base));
  }
  static void TearDownTestSuite() { delete base; }
  static Progetto* base;
};
Progetto* ArchivioReale::base = nullptr;

TEST_F(ArchivioReale, TutteLeRegioniDaPiemonte) {
  const ArchivioLocalita& a = ArchivioDi(*base);
  EXPECT_EQ(a.Righe.size(), 7904u);
  ASSERT_EQ(a.Regioni.size(), 20u);
  EXPECT_EQ(a.Regioni.front().Nome, "PIEMONTE");
  EXPECT_EQ(a.Regioni.front().Codice, 1);
  EXPECT_EQ(a.Regioni.back().Nome, "SARDEGNA");
}

TEST_F(ArchivioReale, ComuneDiPredefinitoEFerraraA9Metri) {
  // The default project's comune 38008 is Ferrara, 9 m above sea level.
  Progetto p = *base;
  p.CodComune = 38008;
  SelezionaLocalita(p);
  const ElenchiLocalita e = Elenchi(p);
  EXPECT_EQ(e.Comuni[p.IndComune].Nome, "Ferrara");
  EXPECT_EQ(e.Province[p.IndProvincia].Nome, "FERRARA");
  EXPECT_EQ(e.Regioni[p.IndRegione].Nome, "EMILIA-ROMAGNA");
  EXPECT_DOUBLE_EQ(p.Altitudine, 9.0);
}

// A project written with another archive, opened after a project in Torino: the grid, the
// report and the opening say the site is unknown and name its code, never Torino or the first
// region of the list beside the file's own altitude; a choice in the grid then selects a comune.
TEST_F(ArchivioReale, ComuneAssenteDallArchivioMaiSostituitoDaUnAltro) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "localita" / "comune_assente";
  fs::create_directories(d);
  Progetto altro = *base;
  NuovoProgetto(altro);
  altro.CodComune = 99999;
  altro.Altitudine = 321;
  const std::string f = (d / "AltroArchivio.QFS").string();
  ASSERT_TRUE(SalvaFile(altro, f).Ok);

  Progetto p = *base;
  NuovoProgetto(p);
  p.CodComune = 1272;
  SelezionaLocalita(p);
  ASSERT_TRUE(ComuneSelezionato(p));  // Torino, PIEMONTE
  InterfacciaFinta ui;
  ui.scelte.push_back(f);
  ASSERT_TRUE(ApriFile(p, ui));
  EXPECT_EQ(p.CodComune, 99999);
  EXPECT_DOUBLE_EQ(p.Altitudine, 321.0);
  EXPECT_FALSE(ComuneSelezionato(p));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("Il comune del progetto (codice ISTAT 099999) non è presente "
                                      "nell'archivio delle località"),
            std::string::npos) << ui.messaggi[0].testo;

  const ModelloGriglia m = CostruisciGriglia(p);
  struct Riga {
    int id;
    const char* testo;
  };
  for (const Riga& r : std::vector<Riga>{{idgriglia::Regione, "Sconosciuta"},
                                         {idgriglia::Provincia, "Sconosciuta"},
                                         {idgriglia::Comune, "Sconosciuto (codice 099999)"}}) {
    SCOPED_TRACE(r.testo);
    const VoceGriglia* v = m.Trova(r.id);
    ASSERT_NE(v, nullptr);
    ASSERT_GE(v->Indice, 0);
    ASSERT_LT(static_cast<size_t>(v->Indice), v->Scelte.size());
    EXPECT_EQ(v->Scelte[static_cast<size_t>(v->Indice)], r.testo);
    EXPECT_TRUE(v->Avviso);
  }

  const std::string capitolo = ScriviCODICIdiCALCOLO(p);
  const std::string localita = capitolo.substr(capitolo.find("4. LOCALIZZAZIONE"));
  EXPECT_NE(localita.find("Comune:\\tab non presente nell'archivio delle localit\\'e0 (codice ISTAT "
                          "099999)\\par Provincia:\\tab non nota\\par Regione:\\tab non nota\\par"),
            std::string::npos) << localita;
  for (const char* estraneo : {"Torino", "TORINO", "PIEMONTE", "Ferrara"})
    EXPECT_EQ(localita.find(estraneo), std::string::npos) << estraneo;

  // Choosing a region in the grid selects its first province and comune again.
  const std::vector<VoceElenco>& regioni = ArchivioDi(p).Regioni;
  const auto lazio = std::find_if(regioni.begin(), regioni.end(),
                                  [](const VoceElenco& v) { return v.Nome == "LAZIO"; });
  ASSERT_NE(lazio, regioni.end());
  EXPECT_TRUE(SceltaVoce(p, idgriglia::Regione, static_cast<int>(lazio - regioni.begin())).Accettata);
  EXPECT_TRUE(ComuneSelezionato(p));
  EXPECT_EQ(regioni[static_cast<size_t>(p.IndRegione)].Nome, "LAZIO");
  // The unknown choice itself, picked again, changes nothing and keeps the grid honest.
  p.CodComune = 99999;
  SelezionaLocalita(p);
  EXPECT_FALSE(SceltaVoce(p, idgriglia::Comune, 0).Accettata);
  EXPECT_FALSE(ComuneSelezionato(p));
}

TEST_F(ArchivioReale, ComuniDiTreRegioni) {
  struct Caso {
    int32_t codice;
    const char* comune;
    const char* provincia;
    const char* regione;
  };
  const std::vector<Caso> casi = {
      {1272, "Torino", "TORINO", "PIEMONTE"},
      {58091, "Roma", "ROMA", "LAZIO"},
      {40012, "Forlì", "FORLÌ-CESENA", "EMILIA-ROMAGNA"},
      {82053, "Palermo", "PALERMO", "SICILIA"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.comune);
    Progetto p = *base;
    p.CodComune = c.codice;
    SelezionaLocalita(p);
    const ElenchiLocalita e = Elenchi(p);
    EXPECT_EQ(e.Comuni[p.IndComune].Nome, c.comune);
    EXPECT_EQ(e.Province[p.IndProvincia].Nome, c.provincia);
    EXPECT_EQ(e.Regioni[p.IndRegione].Nome, c.regione);
    EXPECT_GT(p.Altitudine, 0.0);
  }
}

TEST_F(ArchivioReale, OgniComuneHaAltitudineEOgniProvinciaUnaZonaNeve) {
  std::ifstream f(std::string(CALBRIX_SOURCE_DIR) + "/data/CA2008.dat");
  std::set<int32_t> conAltitudine;
  std::string riga;
  while (std::getline(f, riga)) conAltitudine.insert(std::stoi(riga.substr(0, riga.find(','))));
  for (const RecLocalita& l : ArchivioDi(*base).Righe) {
    SCOPED_TRACE(l.Comune);
    EXPECT_TRUE(conAltitudine.count(l.CodiceComune));
    EXPECT_NE(ZonaNevePerProvincia(l.CodiceProvincia), ZonaNeveIgnota);
  }
}

TEST_F(ArchivioReale, ZonaNeveDiOgniProvinciaPerNome) {
  // NTC 2018 3.4.2 lists the provinces of zones I and II by name; every other province is zone
  // III. The zone of each archive row, found by its province code, must be the one its
  // province's name gives in those lists.
  const std::set<std::string> alpina = {
      "VALLE D'AOSTA/VALLÉE D'AOSTE", "BELLUNO", "BERGAMO", "BIELLA", "BOLZANO/BOZEN", "BRESCIA",
      "COMO", "CUNEO", "LECCO", "PORDENONE", "SONDRIO", "TORINO", "TRENTO", "UDINE",
      "VERBANO-CUSIO-OSSOLA", "VERCELLI", "VICENZA"};
  const std::set<std::string> mediterranea = {
      "ALESSANDRIA", "ANCONA", "ASTI", "BOLOGNA", "CREMONA", "FORLÌ-CESENA", "LODI", "MILANO",
      "MODENA", "MONZA E DELLA BRIANZA", "NOVARA", "PARMA", "PAVIA", "PESARO E URBINO",
      "PIACENZA", "RAVENNA", "REGGIO NELL'EMILIA", "RIMINI", "TREVISO", "VARESE"};
  const std::set<std::string> seconda = {
      "AREZZO", "ASCOLI PICENO", "AVELLINO", "BARI", "BARLETTA-ANDRIA-TRANI", "BENEVENTO",
      "CAMPOBASSO", "CHIETI", "FERMO", "FERRARA", "FIRENZE", "FOGGIA", "FROSINONE", "GENOVA",
      "GORIZIA", "IMPERIA", "ISERNIA", "L'AQUILA", "LA SPEZIA", "LUCCA", "MACERATA", "MANTOVA",
      "MASSA-CARRARA", "PADOVA", "PERUGIA", "PESCARA", "PISTOIA", "PRATO", "RIETI", "ROVIGO",
      "SAVONA", "TERAMO", "TRIESTE", "VENEZIA", "VERONA"};
  std::set<std::string> trovate;
  for (const RecLocalita& l : ArchivioDi(*base).Righe) {
    SCOPED_TRACE(l.Provincia);
    trovate.insert(l.Provincia);
    const ZonaNeve attesa = alpina.count(l.Provincia)         ? ZonaNeveIAlpina
                            : mediterranea.count(l.Provincia) ? ZonaNeveIMediterranea
                            : seconda.count(l.Provincia)      ? ZonaNeveII
                                                              : ZonaNeveIII;
    ASSERT_EQ(ZonaNevePerProvincia(l.CodiceProvincia), attesa);
  }
  // Every province of the lists is in the archive under that name, so none was skipped.
  for (const auto* elenco : {&alpina, &mediterranea, &seconda})
    for (const std::string& nome : *elenco) EXPECT_TRUE(trovate.count(nome)) << nome;
}

TEST_F(ArchivioReale, ZonaNeveDiComuniNoti) {
  // NTC 2018 3.4.2, zones by province: Torino and Aosta I-Alpina, Milano I-Mediterranea,
  // Ferrara and Genova II, Roma, Napoli and Carbonia (Sud Sardegna) III.
  struct Caso {
    int32_t codice;
    ZonaNeve zona;
  };
  const std::vector<Caso> casi = {{1272, ZonaNeveIAlpina},        {7003, ZonaNeveIAlpina},
                                  {15146, ZonaNeveIMediterranea}, {38008, ZonaNeveII},
                                  {10025, ZonaNeveII},            {58091, ZonaNeveIII},
                                  {63049, ZonaNeveIII},           {111009, ZonaNeveIII}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    Progetto p = *base;
    p.CodComune = c.codice;
    SelezionaLocalita(p);
    ASSERT_EQ(ArchivioDi(p).Righe[p.IndLocalita].CodiceComune, c.codice);
    CalcolaZonaNeve(p);
    EXPECT_EQ(p.CodZonaNeve, c.zona);
  }
}

}  // namespace

// The warning the open command gives is the one a project named on the command line gets at
// start-up, read before the archive: only a comune the archive lacks raises it.
TEST_F(ArchivioReale, AvvisoDelComuneSconosciuto) {
  struct Caso {
    const char* nome;
    int32_t codice;
    bool archivio;
    bool avviso;
  };
  for (const Caso& c : std::vector<Caso>{{"noto", 1272, true, false},
                                         {"assente", 99999, true, true},
                                         {"senza archivio", 99999, false, false}}) {
    SCOPED_TRACE(c.nome);
    Progetto p = *base;
    NuovoProgetto(p);
    if (!c.archivio) p.Archivio = nullptr;
    p.CodComune = c.codice;
    SelezionaLocalita(p);
    InterfacciaFinta ui;
    AvvisaLocalitaSconosciuta(p, ui);
    ASSERT_EQ(ui.messaggi.size(), c.avviso ? 1u : 0u);
    if (c.avviso) {
      EXPECT_NE(ui.messaggi[0].testo.find("(codice ISTAT 099999) non è presente"), std::string::npos);
    }
  }
}
