// The image manager's list: removals, confirmation, and when files are deleted.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <atomic>
#include <fstream>
#include <thread>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#include "../files/albero_sentinella.h"
#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "progetto_in_cartella.h"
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
    ProgettoInCartella(p, cartella);
    p.NomiImmagini = {"SA.BMP", "SB.BMP", "SC.BMP"};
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
    return letto.NomiImmagini;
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

// The image manager of another copy removing the project's first picture, as nobody when the
// test runs as the superuser: whether the file was written, the pictures kept, the messages.
std::optional<std::string> TogliPrimaDaNobody(const Progetto& p) {
  return processo_figlio::EseguiNelFiglio(
      [&] {
        Progetto q = p;
        InterfacciaFinta u;
        GestioneImmagini g = ApriGestioneImmagini(q);
        CancellaImmagine(g);
        const EsitoImmagini e = ConfermaImmagini(q, g, u, false);
        std::string testo = e.Scritto ? "scritto" : "non scritto";
        for (const auto& n : e.Conservati) testo += " conservata " + n;
        for (const auto& m : u.messaggi) testo += "\n" + m.testo;
        return testo;
      },
      true);
}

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
  EXPECT_EQ(p.NumImmagini(), 2);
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
  EXPECT_EQ(p.NumImmagini(), 3);
  EXPECT_EQ(fs::last_write_time(fileProgetto), primaDelFile);
  ASSERT_FALSE(ui.messaggi.empty());  // the failure was said
}

// A picture the program cannot reach is shown as missing and stays the project's: a file
// removed by hand, a folder the user may not read, a folder behind a link to a disk that is not
// mounted. Ok with nothing removed writes nothing; removing one writes the others, reachable or
// not.
TEST_F(ProgettoConImmagini, UnaImmagineIrraggiungibileResta) {
  const fs::path dati = cartella / "Solaio1_Data";
  const fs::path altrove = cartella.string() + "_disco";
  // What the user sees and what Ok does: one digit a picture (1 reachable), then W when the file
  // was written, A when the Ok failed, - when nothing was done; then the list's length after
  // Ok, and after removing SA.
  const auto prova = [&]() -> std::string {
    Progetto q = p;
    InterfacciaFinta u;
    std::string esito;
    for (const VoceImmagine& v : VociImmagini(q, ApriGestioneImmagini(q))) esito += v.Esiste ? "1" : "0";
    const EsitoImmagini ok = ConfermaImmagini(q, ApriGestioneImmagini(q), u, false);
    esito += ok.Scritto ? "W" : ok.Annullato ? "A" : "-";
    esito += std::to_string(q.NumImmagini());
    GestioneImmagini g = ApriGestioneImmagini(q);
    CancellaImmagine(g);
    ConfermaImmagini(q, g, u, false);
    return esito + std::to_string(q.NumImmagini());
  };
  struct Caso {
    const char* nome;
    std::function<void()> prepara, ripristina;
    std::string atteso;
    bool comeUtente = false;  // the superuser reads any folder: tried as the unprivileged user
  };
  const std::vector<Caso> casi = {
      {"un file tolto a mano", [&] { fs::rename(Immagine("SB.BMP"), cartella / "SB.BMP"); },
       [&] { fs::rename(cartella / "SB.BMP", Immagine("SB.BMP")); }, "101-32"},
      {"una cartella che l'utente non può leggere",
       [&] {
         // The project is the user's; only its images folder is closed to them.
         for (const fs::path& f : {cartella, fs::path(p.NomeFile), dati})
           ASSERT_EQ(::chown(f.c_str(), processo_figlio::kNobody, processo_figlio::kNogroup), 0);
         fs::permissions(dati, fs::perms::none);
       },
       [&] { fs::permissions(dati, fs::perms::owner_all); }, "000-32", true},
      {"una cartella dietro un collegamento a un disco non montato",
       [&] {
         fs::rename(dati, altrove);
         fs::create_directory_symlink(cartella.string() + "_non_montato", dati);
       },
       [&] {
         fs::remove(dati);
         fs::rename(altrove, dati);
       },
       "000-32"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
    c.prepara();
    const std::optional<std::string> esito =
        c.comeUtente ? processo_figlio::EseguiNelFiglio(prova, true) : prova();
    c.ripristina();
    if (!esito) {
      std::cout << "[ SALTATO  ] " << c.nome << ": impossibile cedere i privilegi\n";
      continue;
    }
    EXPECT_EQ(*esito, c.atteso);
    // The two pictures left are listed in the file, reachable or not.
    EXPECT_EQ(ElencoNelFile(), (std::vector<std::string>{"SB.BMP", "SC.BMP"}));
    if (!fs::exists(Immagine("SA.BMP"))) std::ofstream(Immagine("SA.BMP")) << "BM";
  }
}

// Only the names the program makes are checked: a project folder whose path holds a tab, or
// U+0092 of a badly converted apostrophe, shows its pictures and keeps them at Ok.
TEST(ImmaginiCartellaProgetto, UnCarattereDiControlloNelPercorsoDelProgetto) {
  for (const std::string& nomeCartella : {std::string("Dell\tAcqua"), std::string("Dell\u0092Acqua")}) {
    const fs::path cartella = fs::temp_directory_path() /
                              ("calbrix_img_controllo_" + std::to_string(::getpid())) / nomeCartella;
    Progetto p;
    ProgettoInCartella(p, cartella);
    p.NomiImmagini = {"SA.BMP", "SB.BMP"};
    for (const auto& n : p.NomiImmagini) std::ofstream(cartella / "Solaio1_Data" / n) << "BM";
    ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
    Progetto letto = p;
    NuovoProgetto(letto);
    ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
    letto.NomeFile = p.NomeFile;
    for (const VoceImmagine& v : VociImmagini(letto, ApriGestioneImmagini(letto)))
      EXPECT_TRUE(v.Esiste) << v.Nome;
    InterfacciaFinta ui;
    GestioneImmagini g = ApriGestioneImmagini(letto);
    CancellaImmagine(g);
    const EsitoImmagini e = ConfermaImmagini(letto, g, ui, false);
    EXPECT_EQ(e.Cancellati, std::vector<std::string>{"SA.BMP"});
    EXPECT_EQ(letto.NomiImmagini, std::vector<std::string>{"SB.BMP"});
    EXPECT_TRUE(fs::exists(cartella / "Solaio1_Data" / "SB.BMP"));
    fs::remove_all(cartella.parent_path());
  }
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
  EXPECT_EQ(p.NumImmagini(), 0);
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
    EXPECT_EQ(letto.NumImmagini(), p.NumImmagini());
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
    GestioneImmagini g = ApriGestioneImmagini(p);
    while (CancellaImmagine(g)) {
    }
    const EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
    EXPECT_TRUE(e.Cancellati.empty());
    for (const fs::path& f : c.restano) EXPECT_TRUE(fs::exists(f)) << f;
    // They left the list; the pictures the file listed in its own folder stay.
    for (const std::string& n : c.immagini)
      EXPECT_EQ(std::count(p.NomiImmagini.begin(), p.NomiImmagini.end(), n), 0) << n;
  }
}

// Names that stop short of what was checked: the path of "\Solaio1.QFS" NUL "_Data" or of
// "Contratto.docx" NUL ".bmp" ends at the NUL and once named the project file or a sibling.
// However the list got into memory, "Ok" deletes only what the checked parts name.
TEST_F(ProgettoConImmagini, UnNulNonFaCancellareIlProgettoNeAltriFile) {
  std::ofstream(cartella / "Contratto.docx") << "contratto firmato";
  struct Caso {
    const char* nome;
    std::string cartellaDati;
    std::vector<std::string> immagini;
  };
  const std::vector<Caso> casi = {
      {"cartella con NUL", std::string("\\Solaio1.QFS\0_Data", 18), {"SA.BMP", "SB.BMP"}},
      {"immagine con NUL", "\\Solaio1_Data", {std::string("Contratto.docx\0.bmp", 19), "SA.BMP"}},
      {"immagine con NUL che nomina il progetto", "\\Solaio1_Data",
       {std::string("../Solaio1.QFS\0.bmp", 19), "SA.BMP"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p.CartellaDati = c.cartellaDati;
    p.NomiImmagini = c.immagini;
    const auto prima = albero_sentinella::Fotografa(cartella);
    for (const VoceImmagine& v : VociImmagini(p, ApriGestioneImmagini(p)))
      if (v.Nome.find('\0') != std::string::npos || c.cartellaDati.find('\0') != std::string::npos) {
        EXPECT_FALSE(v.Esiste);  // never the file the path would stop at
      }
    GestioneImmagini g = ApriGestioneImmagini(p);
    CancellaImmagine(g);  // the first, the one with the NUL or in the folder with one
    const EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
    EXPECT_TRUE(e.Cancellati.empty());
    // Only the project file is rewritten (with the names that are there); all else as it was.
    EXPECT_TRUE(fs::exists(cartella / "Solaio1.QFS"));
    EXPECT_EQ(albero_sentinella::Senza(albero_sentinella::Fotografa(cartella), {"Solaio1.QFS"}),
              albero_sentinella::Senza(prima, {"Solaio1.QFS"}));
  }
}

// A project copied in the file manager names the same images folder: a picture the other
// project still lists is kept, and the user is told which and why. Pictures no other project
// lists go as before; a damaged copy that the reader would refuse still protects its pictures.
TEST_F(ProgettoConImmagini, UnaCopiaDelProgettoTieneLeSueImmagini) {
  fs::copy_file(p.NomeFile, cartella / "Solaio1 - copia.QFS");
  // A second copy that lists only SC and is damaged past its image list's folder line.
  Progetto parziale = p;
  parziale.NomiImmagini = {"SC.BMP"};
  std::string testo = TestoFileProgetto(parziale);
  const size_t riga3 = testo.find("\r\n", testo.find("\r\n") + 2) + 2;
  testo.replace(riga3, testo.find("\r\n", riga3) - riga3, "abc");  // no number where one is due
  std::ofstream(cartella / "Guasta.qfs", std::ios::binary) << testo;
  Progetto guasta = p;
  ASSERT_FALSE(LeggiFile(guasta, (cartella / "Guasta.qfs").string()).Ok);
  const auto prima = albero_sentinella::Fotografa(cartella);

  GestioneImmagini g = ApriGestioneImmagini(p);
  while (CancellaImmagine(g)) {
  }
  const EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_EQ(p.NumImmagini(), 0);
  EXPECT_TRUE(e.Cancellati.empty());
  EXPECT_EQ(e.Conservati, (std::vector<std::string>{"SA.BMP", "SB.BMP", "SC.BMP"}));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo,
            "Le immagini tolte dall'elenco restano sul disco perché altri progetti della stessa "
            "cartella le usano:\nSA.BMP (elencata anche in Solaio1 - copia.QFS)\nSB.BMP (elencata "
            "anche in Solaio1 - copia.QFS)\nSC.BMP (elencata anche in Guasta.qfs, Solaio1 - "
            "copia.QFS)");
  EXPECT_EQ(albero_sentinella::Senza(albero_sentinella::Fotografa(cartella), {"Solaio1.QFS"}),
            albero_sentinella::Senza(prima, {"Solaio1.QFS"}));

  // Once the copy no longer lists SB, removing it from the copy deletes the file.
  Progetto copia = p;
  NuovoProgetto(copia);
  ASSERT_TRUE(LeggiFile(copia, (cartella / "Solaio1 - copia.QFS").string()).Ok);
  copia.NomeFile = (cartella / "Solaio1 - copia.QFS").string();
  GestioneImmagini gc = ApriGestioneImmagini(copia);
  SelezionaImmagine(gc, 1);
  CancellaImmagine(gc);
  InterfacciaFinta ui2;
  const EsitoImmagini ec = ConfermaImmagini(copia, gc, ui2, false);
  EXPECT_EQ(ec.Cancellati, std::vector<std::string>{"SB.BMP"});
  EXPECT_FALSE(fs::exists(Immagine("SB.BMP")));
  EXPECT_TRUE(fs::exists(Immagine("SA.BMP")));
}

// An images folder that is a link: leading out of the project's folder, nothing is deleted
// through it; leading to another project's folder beside it, that project's pictures stay.
TEST_F(ProgettoConImmagini, NienteSiCancellaAttraversoUnaCartellaCollegata) {
  const fs::path fuori = cartella.string() + "_fuori";
  fs::remove_all(fuori);
  fs::create_directories(fuori);
  for (const char* n : {"SA.BMP", "SB.BMP"}) std::ofstream(fuori / n) << "BM fuori";
  fs::remove_all(cartella / "Solaio1_Data");
  fs::create_directory_symlink(fuori, cartella / "Solaio1_Data");
  const auto primaFuori = albero_sentinella::Fotografa(fuori);
  const auto prima = albero_sentinella::Fotografa(cartella);
  GestioneImmagini g = ApriGestioneImmagini(p);
  CancellaImmagine(g);
  const EsitoImmagini e = ConfermaImmagini(p, g, ui, false);
  EXPECT_TRUE(e.Scritto);
  EXPECT_TRUE(e.Cancellati.empty());
  EXPECT_EQ(e.Conservati, std::vector<std::string>{"SA.BMP"});
  EXPECT_EQ(albero_sentinella::Fotografa(fuori), primaFuori);
  EXPECT_EQ(albero_sentinella::Senza(albero_sentinella::Fotografa(cartella), {"Solaio1.QFS"}),
            albero_sentinella::Senza(prima, {"Solaio1.QFS"}));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo,
            "I file delle immagini tolte dall'elenco non sono stati cancellati: la cartella delle "
            "immagini\n" + (cartella / "Solaio1_Data").string() +
                "\nè un collegamento a una cartella che non sta nella cartella del progetto.");

  // Linked to the folder of another project of the same folder, which lists SB.BMP there.
  fs::remove(cartella / "Solaio1_Data");
  fs::create_directories(cartella / "Tetto_Data");
  for (const char* n : {"SB.BMP", "SC.BMP"}) std::ofstream(cartella / "Tetto_Data" / n) << "BM";
  fs::create_directory_symlink("Tetto_Data", cartella / "Solaio1_Data");
  Progetto tetto = p;
  tetto.CartellaDati = "\\Tetto_Data";
  tetto.NomiImmagini = {"SB.BMP"};
  ASSERT_TRUE(SalvaFile(tetto, (cartella / "Tetto.QFS").string()).Ok);
  p.NomiImmagini = {"SB.BMP", "SC.BMP"};
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  GestioneImmagini g2 = ApriGestioneImmagini(p);
  while (CancellaImmagine(g2)) {
  }
  InterfacciaFinta ui2;
  const EsitoImmagini e2 = ConfermaImmagini(p, g2, ui2, false);
  EXPECT_EQ(e2.Cancellati, std::vector<std::string>{"SC.BMP"});
  EXPECT_EQ(e2.Conservati, std::vector<std::string>{"SB.BMP"});
  EXPECT_TRUE(fs::exists(cartella / "Tetto_Data" / "SB.BMP"));
  EXPECT_FALSE(fs::exists(cartella / "Tetto_Data" / "SC.BMP"));
  EXPECT_TRUE(fs::is_symlink(cartella / "Solaio1_Data"));
  fs::remove_all(fuori);
}

// Another project file of the folder that the user cannot read may list the pictures: they are
// kept, and the message names that file.
TEST_F(ProgettoConImmagini, UnProgettoIlleggibileDellaCartellaTieneLeImmagini) {
  Progetto altro = p;
  altro.NomiImmagini = {"SA.BMP"};
  ASSERT_TRUE(SalvaFile(altro, (cartella / "Altro.QFS").string()).Ok);
  fs::permissions(cartella / "Altro.QFS", fs::perms::owner_read | fs::perms::owner_write);
  // The project and its pictures are the user's; the other file is not, and is closed to them.
  for (const fs::path& f : {cartella, fs::path(p.NomeFile), cartella / "Solaio1_Data"})
    ASSERT_EQ(::chown(f.c_str(), processo_figlio::kNobody, processo_figlio::kNogroup), 0);
  const auto prima = albero_sentinella::Fotografa(cartella);
  const auto esito = TogliPrimaDaNobody(p);
  if (!esito || ::geteuid() != 0) GTEST_SKIP() << "serve un altro utente per un file illeggibile";
  EXPECT_EQ(*esito,
            "scritto conservata SA.BMP\nLe immagini tolte dall'elenco restano sul disco perché altri "
            "progetti della stessa cartella le usano:\nSA.BMP (non è stato possibile leggere il "
            "file Altro.QFS, che potrebbe elencarla)");
  EXPECT_EQ(albero_sentinella::Senza(albero_sentinella::Fotografa(cartella), {"Solaio1.QFS"}),
            albero_sentinella::Senza(prima, {"Solaio1.QFS"}));
}

// The images folder swapped for a link to another folder while "Ok" runs, hundreds of times:
// nothing is ever deleted in the link's target, and nothing but the removed picture in the
// project's own folder.
TEST_F(ProgettoConImmagini, UnaCartellaScambiataConUnCollegamentoNonDeviaLaCancellazione) {
  const fs::path dati = cartella / "Solaio1_Data";
  const fs::path vera = cartella / "Solaio1_Data.vera";
  const fs::path altrove = cartella.string() + "_altrove";
  fs::remove_all(altrove);
  fs::create_directories(altrove);
  for (const char* n : {"SA.BMP", "SB.BMP", "SC.BMP"}) std::ofstream(altrove / n) << "di un altro";
  const auto primaAltrove = albero_sentinella::Fotografa(altrove);
  int cancellate = 0;
  for (int giro = 0; giro < 300; ++giro) {
    for (const char* n : {"SA.BMP", "SB.BMP", "SC.BMP"})
      if (!fs::exists(Immagine(n))) std::ofstream(Immagine(n)) << "BM";
    Progetto q = p;
    ASSERT_TRUE(SalvaFile(q, q.NomeFile).Ok);
    std::atomic<bool> fine{false};
    std::thread scambia([&] {
      while (!fine) {
        if (::rename(dati.c_str(), vera.c_str()) != 0) continue;
        static_cast<void>(::symlink(altrove.c_str(), dati.c_str()));
        std::this_thread::yield();
        ::unlink(dati.c_str());
        ::rename(vera.c_str(), dati.c_str());
        std::this_thread::yield();
      }
    });
    GestioneImmagini g = ApriGestioneImmagini(q);
    CancellaImmagine(g);
    InterfacciaFinta u;
    const EsitoImmagini e = ConfermaImmagini(q, g, u, false);
    fine = true;
    scambia.join();
    ASSERT_TRUE(fs::is_directory(fs::symlink_status(dati)));
    cancellate += static_cast<int>(e.Cancellati.size());
    ASSERT_EQ(albero_sentinella::Fotografa(altrove), primaAltrove) << "giro " << giro;
    EXPECT_TRUE(fs::exists(Immagine("SB.BMP")));
    EXPECT_TRUE(fs::exists(Immagine("SC.BMP")));
  }
  std::cout << "[          ] immagine cancellata in " << cancellate << " giri su 300\n";
  fs::remove_all(altrove);
}

}  // namespace

// A picture that is a link to a file the user may not read previews nothing: it is listed as a
// FIFO in a picture's place is, as a missing file, for the user who cannot read it.
TEST_F(ProgettoConImmagini, UnCollegamentoAUnFileIlleggibileSiMostraMancante) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare un altro utente";
  const fs::path privata = cartella / "privata";
  fs::create_directories(privata);
  std::ofstream(privata / "segreto.bmp") << "BM";
  fs::permissions(privata / "segreto.bmp", fs::perms::owner_read | fs::perms::owner_write);
  fs::remove(Immagine("SB.BMP"));
  fs::create_symlink(privata / "segreto.bmp", Immagine("SB.BMP"));
  fs::remove(Immagine("SC.BMP"));
  ASSERT_EQ(::mkfifo(Immagine("SC.BMP").c_str(), 0644), 0);
  const auto visti = processo_figlio::EseguiNelFiglio(
      [&] {
        std::string esiste;
        for (const VoceImmagine& v : VociImmagini(p, ApriGestioneImmagini(p)))
          esiste += v.Esiste ? '1' : '0';
        return esiste;
      },
      true);
  if (!visti) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
  EXPECT_EQ(*visti, "100");
}

namespace {

// The project Solaio1.QFS in a folder of its own listing SA.BMP, one other file put beside it by
// prepara; then, as nobody when the test runs as the superuser (so that a file can be closed to
// the user), SA.BMP is removed. What became of SA.BMP and what the user was told.
std::string TogliSAAccantoA(const std::string& nome, const std::function<void(const fs::path&, const Progetto&)>& prepara) {
  const fs::path d = processo_figlio::CartellaDiProva("accanto", nome);
  Progetto p;
  ProgettoInCartella(p, d);
  p.NomiImmagini = {"SA.BMP"};
  std::ofstream(d / "Solaio1_Data" / "SA.BMP") << "BM";
  EXPECT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  prepara(d, p);
  if (::geteuid() == 0) {
    for (const fs::path& f : {d, fs::path(p.NomeFile), d / "Solaio1_Data", d / "Solaio1_Data" / "SA.BMP"})
      EXPECT_EQ(::chown(f.c_str(), processo_figlio::kNobody, processo_figlio::kNogroup), 0);
  }
  return TogliPrimaDaNobody(p).value_or("figlio non riuscito");
}

// The project's text with SA.BMP listed, changed by cambia.
void CopiaCambiata(const fs::path& file, const Progetto& p,
                   const std::function<void(std::string&)>& cambia) {
  std::string testo = TestoFileProgetto(p);
  cambia(testo);
  std::ofstream(file, std::ios::binary) << testo;
}

}  // namespace

// Other files beside the project: one that would open as a project and lists the picture keeps
// it, whatever its name, a byte-order mark before it or the case of its header; so does one the
// user cannot read (it might be a project). A file that is no project, or lists the picture only
// where no project's list can be (beyond the lines a project holds), keeps nothing.
TEST(ControlloPrimaDiCancellare, ChiedeCioCheChiedeIlLettore) {
  struct Caso {
    const char* nome;
    std::function<void(const fs::path&, const Progetto&)> prepara;
    bool conservata;
    const char* motivo;  // in the message, when kept
  };
  const Caso casi[] = {
      {"bom", [](const fs::path& d, const Progetto& p) {
         CopiaCambiata(d / "Solaio.old", p, [](std::string& t) { t.insert(0, "\xEF\xBB\xBF"); });
       }, true, "elencata anche in Solaio.old"},
      {"minuscole", [](const fs::path& d, const Progetto& p) {
         CopiaCambiata(d / "Solaio.old", p, [](std::string& t) { t.replace(0, 15, "/versione file/"); });
       }, true, "elencata anche in Solaio.old"},
      {"altra_intestazione", [](const fs::path& d, const Progetto& p) {
         CopiaCambiata(d / "copia", p, [](std::string& t) { t.replace(0, 15, "Copia di Mario"); });
       }, true, "elencata anche in copia"},
      {"illeggibile", [](const fs::path& d, const Progetto& p) {
         CopiaCambiata(d / "Solaio.bak", p, [](std::string&) {});
         fs::permissions(d / "Solaio.bak", fs::perms::owner_read | fs::perms::owner_write);
       }, true, "non è stato possibile leggere il file Solaio.bak"},
      {"non_progetto", [](const fs::path& d, const Progetto&) {
         std::ofstream(d / "note.txt") << "Immagini del solaio:\r\n\\Solaio1_Data\r\nSA.BMP\r\n";
       }, false, ""},
      {"oltre_le_righe_di_un_progetto", [](const fs::path& d, const Progetto&) {
         std::string t = "/Versione file/\r\n 3 \r\n";
         for (int k = 0; k < 1000; ++k) t += "x\r\n";
         std::ofstream(d / "Lungo.QFS", std::ios::binary) << t << "\\Solaio1_Data\r\nSA.BMP\r\n";
       }, false, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string esito = TogliSAAccantoA(c.nome, c.prepara);
    if (!c.conservata) {
      EXPECT_EQ(esito, "scritto");
      continue;
    }
    if (::geteuid() != 0 && std::string(c.nome) == "illeggibile") continue;  // the owner reads it
    EXPECT_EQ(esito.rfind("scritto conservata SA.BMP\n", 0), 0u) << esito;
    EXPECT_NE(esito.find(c.motivo), std::string::npos) << esito;
  }
}

// A folder holding 100 files of about 1 MB beside the project, each of one of the shapes a
// hostile colleague would craft (accented lines that are images folders, names or headers, a
// single endless line, a format version before them): a removal reads no more of any of them
// than a project holds before its list ends, and no longer line than a project has, so it takes
// a few hundredths of a second; reading them whole took seconds. The bound is generous for a
// loaded machine. None of them lists the picture: each removal deletes its file.
TEST(ControlloPrimaDiCancellare, FileGrandiCostruitiApposta) {
  const fs::path d = processo_figlio::CartellaDiProva("grandi", "cartella");
  Progetto p;
  ProgettoInCartella(p, d);
  for (int k = 0; k < 3; ++k) {
    p.NomiImmagini.push_back("S" + std::to_string(k) + ".BMP");
    std::ofstream(d / "Solaio1_Data" / p.NomiImmagini.back()) << "BM";
  }
  ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  const auto riempi = [](std::string testo, const std::string& riga) {
    while (testo.size() + riga.size() < kMassimoFileProgetto) testo += riga;
    return testo;
  };
  const std::string accentate(1000, '\xE0'), corte(120, '\xE8');  // à, è in Windows-1252
  const std::string forme[] = {
      riempi("", "\\Q" + accentate + "_Data\r\n"),
      riempi("/Versione file/\r\n 3 \r\n", accentate),
      riempi("/Versione file/\r\n 3 \r\n\\Solaio1_Data\r\n", accentate + ".bmp\r\n"),
      riempi("/Versione file/\r\n\\Solaio1_Data\r\n", corte + ".bmp\r\n"),
      riempi("", accentate) + "\r\n 3 \r\n",
  };
  for (int k = 0; k < 100; ++k)
    std::ofstream(d / ("Q\xC3\xA0" + std::to_string(k) + ".QFS"), std::ios::binary) << forme[k % 5];
  InterfacciaFinta ui;
  for (int k = 0; k < 3; ++k) {
    const auto inizio = std::chrono::steady_clock::now();
    GestioneImmagini g = ApriGestioneImmagini(p);
    ASSERT_TRUE(CancellaImmagine(g));
    EXPECT_EQ(ConfermaImmagini(p, g, ui, false).Cancellati.size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - inizio, std::chrono::seconds(2));
  }
  EXPECT_TRUE(p.NomiImmagini.empty());
  EXPECT_TRUE(ui.messaggi.empty());
}
