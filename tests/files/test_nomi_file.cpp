// Names as people give them and files that are no project: every name the system allows keeps
// its pictures, what cannot be stored is said, nothing special is read as a project, and the
// temporary files of a killed save do not pile up. Each case runs in a temporary folder whose
// other items must come out unchanged.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "albero_sentinella.h"
#include "interfaccia_finta.h"
#include "processo_figlio.h"
#include "temporanei.h"
#include "model/cartelle.h"
#include "model/cliente_carichi.h"
#include "model/codifica.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "view3d/istantanea3d.h"

namespace {

namespace fs = std::filesystem;
using albero_sentinella::Fotografa;
using albero_sentinella::Senza;
using processo_figlio::EseguiNelFiglio;

fs::path Cartella(const std::string& nome) { return processo_figlio::CartellaDiProva("nomi", nome); }

std::string Leggi(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Scrivi(const fs::path& f, const std::string& testo) { std::ofstream(f, std::ios::binary) << testo; }

// Files of the user's beside the project, which no case may touch.
void Sentinelle(const fs::path& d) {
  Scrivi(d / "Contratto.docx", "contratto firmato");
  fs::create_directories(d / "Altro_Data");
  Scrivi(d / "Altro_Data" / "S20200101000000.BMP", "BM altro");
}

Fotografo3D Fotografo() {
  return [](int w, int h, std::string&) -> std::optional<Immagine3D> {
    Immagine3D img;
    img.Larghezza = w;
    img.Altezza = h;
    img.RGB.assign(static_cast<size_t>(w) * h * 3, 128);
    return img;
  };
}

std::vector<std::string> CartelleDati(const fs::path& d) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(d))
    if (e.is_directory() && e.path().filename() != "Altro_Data") v.push_back(e.path().filename().string());
  return v;
}

// Capitals, for every comparison of names that ignores case: the accented letters of Italian
// names as well as ASCII, each character keeping its length (a place found in the capitals is
// the same in the name).
TEST(NomiNeiFile, LeMaiuscoleValgonoAncheConLeLettereAccentate) {
  const std::pair<std::string, std::string> maiuscole[] = {
      {"solaio1.qfs", "SOLAIO1.QFS"}, {"è", "È"}, {"à", "À"}, {"Perché più città", "PERCHÉ PIÙ CITTÀ"},
      {"ÿ š œ ž", "Ÿ Š Œ Ž"}, {"ß ÷ 1/2 _Data", "ß ÷ 1/2 _DATA"}, {"troncato \xC3", "TRONCATO \xC3"}};
  for (const auto& [testo, atteso] : maiuscole) {
    EXPECT_EQ(MaiuscoloUtf8(testo), atteso) << testo;
    EXPECT_EQ(MaiuscoloUtf8(testo).size(), testo.size()) << testo;
  }
  struct Coppia {
    const char* a;
    const char* b;
    bool stesso;
  };
  for (const Coppia& c : {Coppia{"S1.bmp", "s1.BMP", true}, Coppia{"Vista è.bmp", "VISTA È.BMP", true},
                          Coppia{"à.bmp", "a.bmp", false}, Coppia{"È.bmp", "É.bmp", false}})
    EXPECT_EQ(StessoNome(c.a, c.b), c.stesso) << c.a << " " << c.b;
}

TEST(NomiNeiFile, OgniNomeTornaUgualeEIFileDiPrimaSiLegganoComeErano) {
  struct Caso {
    std::string nome;  // in memory (UTF-8, or any bytes)
    std::string riga;  // in the file, before the code page's encoding
  };
  const std::vector<Caso> casi = {
      // What earlier files hold is written and read as it was.
      {"Solaio1_Data", "Solaio1_Data"},
      {"Perché ciò_Data", "Perché ciò_Data"},
      {"Solaio ?_Data", "Solaio ?_Data"},
      {"Solaio..2_Data", "Solaio..2_Data"},
      {"Preventivo 100€ – «bozza»_Data", "Preventivo 100€ – «bozza»_Data"},
      // Characters the code page lacks, one escape a byte of their UTF-8.
      {"Solaio Ω_Data", "Solaio \\xCE\\xA9_Data"},
      {"Łódź_Data", "\\xC5\\x81ód\\xC5\\xBA_Data"},
      {"Casa 🏠_Data", "Casa \\xF0\\x9F\\x8F\\xA0_Data"},
      // Bytes that are no UTF-8 (a name made under another code page) and those that are no
      // text at all: escaped, never written raw into the line.
      {"Vecchio\xE9_Data", "Vecchio\\xE9_Data"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"riga\r\nspezzata", "riga\\x0D\\x0Aspezzata"},
      {"a\\b", "a\\x5Cb"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    EXPECT_EQ(NomeInRiga(c.nome), c.riga);
    EXPECT_EQ(NomeDaRiga(c.riga), c.nome);
    // The line survives the file's code page untouched.
    EXPECT_EQ(Utf8DaCp1252(Cp1252DaUtf8(c.riga)), c.riga);
  }
  // The folder's leading backslash is its mark, never an escape: a project named "xE9".
  EXPECT_EQ(CartellaDatiDaRiga("\\xE9_Data"), "\\xE9_Data");
  EXPECT_EQ(RigaCartellaDati("\\xE9_Data"), "\\xE9_Data");
  EXPECT_EQ(RigaCartellaDati("\\Solaio Ω_Data"), "\\Solaio \\xCE\\xA9_Data");
}

// Every byte of a file read in and written out again is the byte it was: the five the code page
// leaves undefined too, kept in memory as the control characters of the same number.
TEST(NomiNeiFile, OgniByteDelFileRiscrittoTornaUguale) {
  std::string byte;
  for (int b = 0; b <= 0xFF; ++b) byte.push_back(static_cast<char>(b));
  const std::string testo = Utf8DaCp1252(byte);
  EXPECT_EQ(Cp1252DaUtf8(testo), byte);
  EXPECT_NE(testo.find("\xC2\x81"), std::string::npos);      // 0x81: U+0081
  EXPECT_NE(testo.find("\xE2\x82\xAC"), std::string::npos);  // 0x80: the euro sign
  // A character the code page lacks becomes "?".
  EXPECT_EQ(Cp1252DaUtf8("Ω\xC2\x80"), "??");
}

// The life of a project's pictures under names people give: the first snapshot names the
// folder, the project reopens with every picture, the manager keeps them, the next snapshot
// goes to the same folder and removing one deletes only its file.
TEST(NomiNeiFile, ProgettiConNomiInsolitiRitrovanoLeImmagini) {
  struct Caso {
    const char* titolo;
    const char* rigaNelFile;  // the images folder's line as the file holds it (bytes)
  };
  const Caso casi[] = {
      {"Solaio1.QFS", "\\Solaio1_Data"},
      {"Solaio..2.QFS", "\\Solaio..2_Data"},
      {"Solaio... copia.QFS", "\\Solaio... copia_Data"},
      {"Perché.QFS", "\\Perch\xE9_Data"},
      {"Solaio Ω.QFS", "\\Solaio \\xCE\\xA9_Data"},
      {"Łódź.QFS", "\\\\xC5\\x81\xF3" "d\\xC5\\xBA_Data"},
      {"Casa 🏠.QFS", "\\Casa \\xF0\\x9F\\x8F\\xA0_Data"},
  };
  int n = 0;
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.titolo);
    const fs::path d = Cartella("insoliti" + std::to_string(n++));
    Sentinelle(d);
    const auto prima = Fotografa(d);
    const std::string titolo = c.titolo;
    const std::string cartellaDati = titolo.substr(0, titolo.size() - 4) + "_Data";

    Progetto p;
    NuovoProgetto(p);
    CalcolaCarichi(p);  // as the program holds it: a project saved with no typed loads
    p.DataOggi = "20261213";
    InterfacciaFinta ui;
    ui.scelte.push_back((d / titolo).string());
    ASSERT_TRUE(SalvaConNome(p, ui));
    ASSERT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "100000"));
    EXPECT_EQ(ui.messaggi.back().titolo, "CALBRIX") << ui.messaggi.back().testo;
    // The line as the file stores it: bytes of the code page and escapes only.
    const std::string testo = Leggi(d / titolo);
    EXPECT_NE(testo.find(std::string("\r\n") + c.rigaNelFile + "\r\n"), std::string::npos);

    // Opened again as the open command does.
    Progetto aperto;
    NuovoProgetto(aperto);
    ui.scelte.push_back((d / titolo).string());
    ASSERT_TRUE(ApriFile(aperto, ui));
    aperto.DataOggi = p.DataOggi;
    EXPECT_EQ(aperto.CartellaDati, "\\" + cartellaDati);
    EXPECT_EQ(aperto.NomiImmagini, std::vector<std::string>{"S20261213100000.BMP"});
    for (const VoceImmagine& v : VociImmagini(aperto, ApriGestioneImmagini(aperto)))
      EXPECT_TRUE(v.Esiste) << v.Nome;
    // "Ok" with nothing removed keeps the list, and the next snapshot joins the same folder.
    EXPECT_FALSE(ConfermaImmagini(aperto, ApriGestioneImmagini(aperto), ui, false).Scritto);
    ASSERT_TRUE(SalvaIstantanea3D(aperto, ui, Fotografo(), "100500"));
    EXPECT_EQ(CartelleDati(d), std::vector<std::string>{cartellaDati});
    EXPECT_EQ(aperto.NomiImmagini,
              (std::vector<std::string>{"S20261213100000.BMP", "S20261213100500.BMP"}));

    // Removing the first deletes its file only.
    GestioneImmagini g = ApriGestioneImmagini(aperto);
    CancellaImmagine(g);
    const EsitoImmagini e = ConfermaImmagini(aperto, g, ui, false);
    EXPECT_EQ(e.Cancellati, std::vector<std::string>{"S20261213100000.BMP"});
    EXPECT_FALSE(fs::exists(d / cartellaDati / "S20261213100000.BMP"));
    EXPECT_TRUE(fs::exists(d / cartellaDati / "S20261213100500.BMP"));
    Progetto riletto;
    NuovoProgetto(riletto);
    ASSERT_TRUE(LeggiFile(riletto, (d / titolo).string()).Ok);
    EXPECT_EQ(riletto.NomiImmagini, std::vector<std::string>{"S20261213100500.BMP"});

    // The user's other files are as they were.
    EXPECT_EQ(Senza(Fotografa(d), {titolo, cartellaDati, cartellaDati + "/S20261213100500.BMP"}),
              prima);
    EXPECT_TRUE(Temporanei(d).empty());
    EXPECT_TRUE(Temporanei(d / cartellaDati).empty());
  }
}

// A file earlier versions wrote for such a name ("?" for the missing letter) still opens, and
// finds its pictures in the folder named after the file where the earlier snapshot put them;
// a folder of the "?" name, when there is one, is the one the file names and stays so.
TEST(NomiNeiFile, UnFileScrittoPrimaConIlPuntoInterrogativoSiApre) {
  const fs::path d = Cartella("prima");
  Sentinelle(d);
  Progetto p;
  NuovoProgetto(p);
  p.CartellaDati = "\\Solaio ?_Data";
  p.NomiImmagini = {"S1.BMP"};
  std::string testo = Cp1252DaUtf8(TestoFileProgetto(p));
  ASSERT_NE(testo.find("\r\n\\Solaio ?_Data\r\n"), std::string::npos);
  const fs::path f = d / "Solaio Ω.QFS";
  Scrivi(f, testo);
  auto apri = [&] {
    Progetto letto;
    NuovoProgetto(letto);
    const EsitoFile e = LeggiFile(letto, f.string());
    EXPECT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_TRUE(e.Avviso.empty());
    EXPECT_EQ(letto.NomiImmagini, std::vector<std::string>{"S1.BMP"});
    return letto;
  };
  // No folder of either name: the line as it stands.
  EXPECT_EQ(apri().CartellaDati, "\\Solaio ?_Data");
  // The pictures where the earlier snapshot put them.
  fs::create_directories(d / "Solaio Ω_Data");
  Scrivi(d / "Solaio Ω_Data" / "S1.BMP", "BM");
  Progetto letto = apri();
  EXPECT_EQ(letto.CartellaDati, "\\Solaio Ω_Data");
  for (const VoceImmagine& v : VociImmagini(letto, ApriGestioneImmagini(letto))) EXPECT_TRUE(v.Esiste);
  // Saved, the file now names that folder for good.
  letto.NomeFile = f.string();
  ASSERT_TRUE(SalvaFile(letto, f.string()).Ok);
  EXPECT_NE(Leggi(f).find("\r\n\\Solaio \\xCE\\xA9_Data\r\n"), std::string::npos);
  // Any title the earlier writer would have turned into that line matches (Ψ was "?" too);
  // another title does not; and a folder of the "?" name itself is the one the file names.
  fs::remove_all(d / "Solaio Ω_Data");
  for (const char* titolo : {"Solaio Ψ.QFS", "Tetto.QFS"}) {
    Scrivi(d / titolo, testo);
    fs::create_directories(d / (std::string(titolo).substr(0, std::string(titolo).size() - 4) + "_Data"));
  }
  Progetto altro;
  NuovoProgetto(altro);
  ASSERT_TRUE(LeggiFile(altro, (d / "Solaio Ψ.QFS").string()).Ok);
  EXPECT_EQ(altro.CartellaDati, "\\Solaio Ψ_Data");
  ASSERT_TRUE(LeggiFile(altro, (d / "Tetto.QFS").string()).Ok);
  EXPECT_EQ(altro.CartellaDati, "\\Solaio ?_Data");
  fs::create_directories(d / "Solaio ?_Data");
  ASSERT_TRUE(LeggiFile(altro, (d / "Solaio Ψ.QFS").string()).Ok);
  EXPECT_EQ(altro.CartellaDati, "\\Solaio ?_Data");
  // Nothing else was touched.
  EXPECT_EQ(Leggi(d / "Contratto.docx"), "contratto firmato");
}

// A name with a control character cannot name the images folder (the reader would refuse it):
// the snapshot says so and makes nothing.
TEST(NomiNeiFile, UnNomeConCaratteriDiControlloNonDaNomeAllaCartella) {
  for (const std::string titolo : {"Solaio\t1.QFS", "Solaio\n1.QFS", "Solaio\x7F.QFS"}) {
    const fs::path d = Cartella("controllo");
    Sentinelle(d);
    Progetto p;
    NuovoProgetto(p);
    p.NomeFile = (d / titolo).string();
    p.CartellaProgetto = d.string();
    ASSERT_TRUE(SalvaFile(p, p.NomeFile).Ok);
    const auto prima = Fotografa(d);
    InterfacciaFinta ui;
    EXPECT_FALSE(SalvaIstantanea3D(p, ui, Fotografo(), "100000"));
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_NE(ui.messaggi[0].testo.find("contiene caratteri di controllo: non può dare il nome "
                                        "alla cartella delle immagini"),
              std::string::npos);
    EXPECT_EQ(p.NumImmagini(), 0);
    EXPECT_EQ(Fotografa(d), prima);
  }
}

// The open command on what is no ordinary file, or is far larger than any project, says so at
// once (it never waits on a FIFO nor reads a device without end) and keeps the open project.
TEST(FileSpeciali, NonSonoApertiComeProgetti) {
  const fs::path d = Cartella("speciali");
  Sentinelle(d);
  ASSERT_EQ(::mkfifo((d / "Coda.QFS").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", d / "Zeri.QFS");
  fs::create_symlink("Coda.QFS", d / "LinkCoda.QFS");
  fs::create_directories(d / "Cartella.QFS");
  Scrivi(d / "Enorme.QFS", std::string(kMassimoFileProgetto + 1, ' '));
  struct Caso {
    const char* file;
    const char* motivo;
  };
  const Caso casi[] = {
      {"Coda.QFS", "Non è un file ma un dispositivo, una coda (FIFO) o un socket"},
      {"LinkCoda.QFS", "Non è un file ma un dispositivo, una coda (FIFO) o un socket"},
      {"Zeri.QFS", "Non è un file ma un dispositivo, una coda (FIFO) o un socket"},
      {"Cartella.QFS", "Al posto del file c'è una cartella"},
      {"Enorme.QFS", "Il file è troppo grande (oltre 1024 kB) per essere un file del programma"},
  };
  const auto prima = Fotografa(d);
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file);
    // In a child that an alarm ends, so that a hang fails the case instead of the run.
    const auto esito = EseguiNelFiglio(
        [&] {
          ::alarm(10);
          Progetto p;
          NuovoProgetto(p);
          p.NomeFile = "/progetti/Aperto.QFS";
          p.LatoX = 640;
          const std::string testo = TestoFileProgetto(p);
          InterfacciaFinta ui;
          ui.scelte.push_back((d / c.file).string());
          if (ApriFile(p, ui)) return std::string("aperto");
          if (TestoFileProgetto(p) != testo || p.NomeFile != "/progetti/Aperto.QFS")
            return std::string("progetto cambiato");
          return ui.messaggi.size() == 1 ? ui.messaggi[0].testo : std::string("messaggi: ") +
                                                                      std::to_string(ui.messaggi.size());
        },
        false);
    ASSERT_TRUE(esito);
    EXPECT_NE(esito->find(c.motivo), std::string::npos) << *esito;
    EXPECT_NE(esito->find((d / c.file).string()), std::string::npos) << *esito;
    EXPECT_NE(esito->find("Il progetto corrente non è stato modificato."), std::string::npos);
  }
  EXPECT_EQ(Fotografa(d), prima);
}

// A save killed while writing leaves its temporary file; the next save of the same target
// removes it, but never one still being written, one of another target or a user's file.
TEST(Temporanei, QuelliDiUnSalvataggioUccisoSonoTolti) {
  const fs::path d = Cartella("uccisi");
  Sentinelle(d);
  const fs::path f = d / "Solaio.QFS";
  Scrivi(f, "VECCHIO");
  // Names a user may give that only look like the program's.
  for (const char* altro : {"Solaio.QFS.~calbrix-abcdefgh", "Solaio.QFS.~calbrix-XXXXXX"})
    Scrivi(d / altro, "dati dell'utente");
  // Killed by the file-size limit in the middle of the write, as a kill -9 would: the names
  // of the program's temporary files it leaves.
  auto uccidi = [&](const fs::path& bersaglio) {
    const std::vector<std::string> prima = Temporanei(d);
    processo_figlio::UccidiScrivendoOltre(
        100, [&] { ScriviFileSicuro(bersaglio.string(), std::string(5000, 'x')); });
    std::vector<std::string> nuovi;
    for (const std::string& t : Temporanei(d))
      if (std::find(prima.begin(), prima.end(), t) == prima.end()) nuovi.push_back(t);
    return nuovi;
  };
  const std::vector<std::string> primo = uccidi(f);
  ASSERT_EQ(primo.size(), 1u);
  EXPECT_EQ(Leggi(f), "VECCHIO");
  // The first is held by a writer still at work (as if a second program were saving): the next
  // killed save leaves it and adds its own.
  const int fd = ::open((d / primo[0]).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const std::vector<std::string> secondo = uccidi(f);
  ASSERT_EQ(secondo.size(), 1u);
  EXPECT_TRUE(fs::exists(d / primo[0]));
  const std::vector<std::string> altro = uccidi(d / "Altro.QFS");
  ASSERT_EQ(altro.size(), 1u);
  const auto utente = Fotografa(d);

  // The next save removes the abandoned one only.
  ASSERT_TRUE(ScriviFileSicuro(f.string(), "NUOVO").Ok);
  EXPECT_TRUE(fs::exists(d / primo[0]));
  EXPECT_FALSE(fs::exists(d / secondo[0]));
  ::close(fd);
  ASSERT_TRUE(ScriviFileSicuro(f.string(), "ANCORA").Ok);
  EXPECT_FALSE(fs::exists(d / primo[0]));
  EXPECT_EQ(Leggi(f), "ANCORA");
  // The user's look-alikes and the other target's temporary file are untouched.
  EXPECT_EQ(Senza(Fotografa(d), {"Solaio.QFS"}), Senza(utente, {"Solaio.QFS", primo[0], secondo[0]}));
  EXPECT_EQ(Temporanei(d), (std::vector<std::string>{altro[0], "Solaio.QFS.~calbrix-XXXXXX",
                                                     "Solaio.QFS.~calbrix-abcdefgh"}));
}

// A file name with a backslash (the separator of every path the program keeps) is refused at
// the dialog with a message: never read or written at the path it would turn into.
TEST(DialogoFile, UnNomeConBarraRovesciataSiRifiuta) {
  const fs::path d = Cartella("barra");
  Sentinelle(d);
  fs::create_directories(d / "a");
  Progetto altro;
  NuovoProgetto(altro);
  altro.LatoX = 700;
  ASSERT_TRUE(SalvaFile(altro, (d / "a" / "b.QFS").string()).Ok);
  const std::string nome = (d / "a\\b.QFS").string();
  const auto prima = Fotografa(d);
  for (const bool salva : {false, true}) {
    SCOPED_TRACE(salva ? "Salva con nome" : "Apri");
    Progetto p;
    NuovoProgetto(p);
    CalcolaCarichi(p);  // as the program holds it: a project saved with no typed loads
    p.NomeFile = "/progetti/Aperto.QFS";
    const std::string testo = TestoFileProgetto(p);
    InterfacciaFinta ui;
    ui.scelte.push_back(nome);
    EXPECT_FALSE(salva ? SalvaConNome(p, ui) : ApriFile(p, ui));
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].testo, MessaggioBarraRovesciata(nome));
    EXPECT_EQ(ui.messaggi[0].testo,
              "Il nome\n" + nome +
                  "\ncontiene il carattere \"\\\", che il programma usa per separare le cartelle: "
                  "il file non può essere aperto né salvato con questo nome.\nScegliere un nome (e "
                  "una cartella) senza \"\\\".");
    EXPECT_EQ(TestoFileProgetto(p), testo);
    EXPECT_EQ(p.NomeFile, "/progetti/Aperto.QFS");
    EXPECT_EQ(Fotografa(d), prima);
  }
  // A dialog shown without the window's services (the report's "Salva") hands the name on; the
  // writer refuses it with the same message, and so does the reader of a project named on the
  // command line: neither touches a/b.QFS.
  Progetto p;
  NuovoProgetto(p);
  const auto scelto = ScegliFileDa(p, DialogoFile{}, [&](const DialogoFile&) {
    return std::optional<std::string>(nome);
  });
  ASSERT_TRUE(scelto);
  const EsitoFile scritto = ScriviFileSicuro(*scelto, "documento");
  EXPECT_FALSE(scritto.Ok);
  EXPECT_EQ(scritto.Messaggio, MessaggioBarraRovesciata(nome));
  EXPECT_FALSE(ScriviFileNuovo(*scelto, "documento").Ok);
  InterfacciaFinta ui;
  EXPECT_FALSE(LeggiFile(p, nome, &ui).Ok);
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo,
            MessaggioBarraRovesciata(nome) + "\nIl progetto corrente non è stato modificato.");
  EXPECT_NE(p.LatoX, 700);
  EXPECT_EQ(Fotografa(d), prima);
}

}  // namespace
