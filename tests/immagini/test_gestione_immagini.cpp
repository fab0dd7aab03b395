// The image manager's list: removals, confirmation, and when files are deleted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../files/interfaccia_finta.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"

namespace fs = std::filesystem;

namespace {

// A saved project "Solaio1.QFS" in a folder of its own, with images A, B and C in its
// companion folder.
struct ProgettoConImmagini : ::testing::Test {
  fs::path cartella;
  Progetto p;
  InterfacciaFinta ui;

  void SetUp() override {
    cartella = fs::temp_directory_path() /
               ("calbrix_img_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(cartella);
    fs::create_directories(cartella / "Solaio1_Data");
    NuovoProgetto(p);
    p.NomeFile = (cartella / "Solaio1.QFS").string();
    p.CartellaProgetto = cartella.string();
    p.CartellaDati = "\\Solaio1_Data";
    p.NomiImmagini = {"SA.BMP", "SB.BMP", "SC.BMP"};
    p.NumImmagini = 3;
    for (const auto& n : p.NomiImmagini) std::ofstream(Immagine(n)) << "BM";
    ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  }
  void TearDown() override { fs::remove_all(cartella); }

  fs::path Immagine(const std::string& nome) const { return cartella / "Solaio1_Data" / nome; }

  // The image list the file on disk holds.
  std::vector<std::string> ElencoNelFile() const {
    Progetto letto = p;
    NuovoProgetto(letto);
    EXPECT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
    return {letto.NomiImmagini.begin(), letto.NomiImmagini.begin() + letto.NumImmagini};
  }
};

// Answers every question with the given button.
struct InterfacciaCheRisponde : InterfacciaFinta {
  bool risposta = true;
  std::vector<std::string> domande;
  bool Domanda(const std::string& t, const std::string&) override {
    domande.push_back(t);
    return risposta;
  }
};

TEST_F(ProgettoConImmagini, TogliereQuellaInMezzoCancellaSoloIlSuoFile) {
  GestioneImmagini g = ApriGestioneImmagini(p);
  SelezionaImmagine(g, 1);
  ASSERT_TRUE(CancellaImmagine(g));
  EXPECT_EQ(g.NomiForm, (std::vector<std::string>{"SA.BMP", "SC.BMP"}));
  EXPECT_EQ(g.Selezione, 0);  // the first image is shown again
  // Until "Ok" nothing happens on disk.
  EXPECT_TRUE(fs::exists(Immagine("SB.BMP")));

  EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_EQ(e.Cancellati, std::vector<std::string>{"SB.BMP"});
  EXPECT_FALSE(fs::exists(Immagine("SB.BMP")));
  EXPECT_TRUE(fs::exists(Immagine("SA.BMP")));
  EXPECT_TRUE(fs::exists(Immagine("SC.BMP")));
  EXPECT_EQ(p.NumImmagini, 2);
  EXPECT_EQ(ElencoNelFile(), (std::vector<std::string>{"SA.BMP", "SC.BMP"}));
  EXPECT_TRUE(ui.messaggi.empty());
}

TEST_F(ProgettoConImmagini, UnSalvataggioFallitoNonCancellaNulla) {
  GestioneImmagini g = ApriGestioneImmagini(p);
  CancellaImmagine(g);
  // The project's folder is taken away: the file cannot be rewritten.
  fs::permissions(cartella, fs::perms::owner_read | fs::perms::owner_exec);
  const bool scrivibile = ::access(cartella.c_str(), W_OK) == 0;  // root writes anyway
  if (scrivibile) {
    fs::permissions(cartella, fs::perms::owner_all);
    p.NomeFile = (cartella / "manca" / "Solaio1.QFS").string();  // a folder that is not there
  }
  const std::string fileProgetto = (cartella / "Solaio1.QFS").string();
  const auto primaDelFile = fs::last_write_time(fileProgetto);

  EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  fs::permissions(cartella, fs::perms::owner_all);
  EXPECT_FALSE(e.Scritto);
  EXPECT_TRUE(e.Annullato);
  EXPECT_TRUE(e.Cancellati.empty());
  for (const char* n : {"SA.BMP", "SB.BMP", "SC.BMP"}) EXPECT_TRUE(fs::exists(Immagine(n))) << n;
  EXPECT_EQ(p.NumImmagini, 3);
  EXPECT_EQ(fs::last_write_time(fileProgetto), primaDelFile);
  ASSERT_FALSE(ui.messaggi.empty());  // the failure was said
}

TEST_F(ProgettoConImmagini, UnFileMancanteSiVedeComeMancanteELasciaLElencoConOk) {
  fs::remove(Immagine("SB.BMP"));
  GestioneImmagini g = ApriGestioneImmagini(p);
  std::vector<VoceImmagine> voci = VociImmagini(p, g);
  ASSERT_EQ(voci.size(), 3u);
  EXPECT_TRUE(voci[0].Esiste);
  EXPECT_FALSE(voci[1].Esiste);
  EXPECT_TRUE(voci[2].Esiste);

  EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_EQ(ElencoNelFile(), (std::vector<std::string>{"SA.BMP", "SC.BMP"}));
  EXPECT_TRUE(ui.messaggi.empty());
}

TEST_F(ProgettoConImmagini, OkSenzaModificheNonRiscriveIlFile) {
  const auto prima = fs::last_write_time(p.NomeFile);
  EsitoImmagini e = ConfermaImmagini(p, ApriGestioneImmagini(p), ui, true);
  EXPECT_FALSE(e.Scritto);
  EXPECT_EQ(fs::last_write_time(p.NomeFile), prima);
}

TEST_F(ProgettoConImmagini, UnFileAncoraNominatoNonVieneCancellato) {
  // Two snapshots taken in one second by an older version: the list names one file twice, and
  // removing one entry must keep the file the other still shows.
  p.NomiImmagini = {"SA.BMP", "SA.BMP", "SC.BMP"};
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  GestioneImmagini g = ApriGestioneImmagini(p);
  CancellaImmagine(g);  // the first "SA.BMP"
  EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_TRUE(e.Cancellati.empty());
  EXPECT_TRUE(fs::exists(Immagine("SA.BMP")));
}

TEST_F(ProgettoConImmagini, TogliereLUnicaImmagineELasciaLElencoVuoto) {
  GestioneImmagini g = ApriGestioneImmagini(p);
  while (CancellaImmagine(g)) {
  }
  EXPECT_FALSE(CancellaImmagine(g));  // an empty list: the button does nothing
  EXPECT_EQ(g.Cancellate.size(), 3u);
  EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_EQ(p.NumImmagini, 0);
  EXPECT_TRUE(ElencoNelFile().empty());
  EXPECT_FALSE(fs::exists(Immagine("SA.BMP")));
}

TEST_F(ProgettoConImmagini, ModificheNonSalvateSiChiedePrimaDiScriverle) {
  // An edit made in the grid after the last save.
  const float latoSalvato = p.LatoX;
  p.LatoX = latoSalvato + 100;
  for (bool risposta : {false, true}) {
    SCOPED_TRACE(risposta ? "Sì: salva anche le modifiche" : "No: solo l'elenco");
    InterfacciaCheRisponde domande;
    domande.risposta = risposta;
    GestioneImmagini g = ApriGestioneImmagini(p);
    CancellaImmagine(g);
    EsitoImmagini e = ConfermaImmagini(p, g, domande, true);
    ASSERT_TRUE(e.Scritto);
    EXPECT_EQ(domande.domande.size(), 1u);
    Progetto letto = p;
    NuovoProgetto(letto);
    ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
    EXPECT_FLOAT_EQ(letto.LatoX, risposta ? latoSalvato + 100 : latoSalvato);
    EXPECT_EQ(letto.NumImmagini, p.NumImmagini);
    EXPECT_FLOAT_EQ(p.LatoX, latoSalvato + 100);  // the edit stays in the program either way
    // Saved with the list, the edit is saved; left out, it is still a change to save.
    EXPECT_EQ(ProgettoModificato(p), !risposta);
  }
}

// A list that names other files (built in memory, so the reader's check never saw it): "Ok"
// takes them off the list but deletes nothing but a BMP picture in the project's data folder.
TEST_F(ProgettoConImmagini, OkCancellaSoloImmaginiBmpNellaCartellaDati) {
  std::ofstream(cartella / "Altro.QFS") << "un altro progetto";
  std::ofstream(cartella / "Solaio1_Data" / "note.txt") << "appunti";
  std::ofstream(cartella / "Vista.BMP") << "BM";
  struct Caso {
    const char* nome;
    std::string cartellaDati;
    std::vector<std::string> immagini;
    std::vector<fs::path> restano;
  };
  const std::vector<Caso> casi = {
      {"la cartella del progetto", "\\.", {"Altro.QFS", "Solaio1.QFS", "Vista.BMP"},
       {cartella / "Altro.QFS", cartella / "Solaio1.QFS", cartella / "Vista.BMP"}},
      {"un file che non è un BMP", "\\Solaio1_Data", {"note.txt"}, {Immagine("note.txt")}},
      {"un nome che risale", "\\Solaio1_Data", {"../Vista.BMP"}, {cartella / "Vista.BMP"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p.CartellaDati = c.cartellaDati;
    p.NomiImmagini = c.immagini;
    p.NumImmagini = static_cast<int>(c.immagini.size());
    GestioneImmagini g = ApriGestioneImmagini(p);
    while (CancellaImmagine(g)) {
    }
    const EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
    EXPECT_TRUE(e.Cancellati.empty());
    for (const fs::path& f : c.restano) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_EQ(p.NumImmagini, 0);
  }
}

}  // namespace

