// Tests of the open and save-as commands and of the caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interfaccia_finta.h"
#include "temporanei.h"
#include "model/cliente_carichi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/localita.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

const std::string kCaption = "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ ";

fs::path Cartella(const std::string& nome) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "comandi_file" / nome;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// The default project with its loads computed, as the program always holds it.
Progetto Nuovo() {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  CalcolaCarichi(p);
  return p;
}

// G1 of the default slab with a topping of s cm, daN/m2: normal-weight concrete (2500 daN/m3)
// and clay blocks (500 daN/m3), webs b = 12 cm at i = 62 cm, depth h = 24 cm.
double G1AMano(double s) {
  const double b = 12, i = 62, h = 24;
  return s / 100 * 2500 + b / i * (h - s) / 100 * 2500 + (1 - b / i) * (h - s) / 100 * 500;
}

// A project file with a 600 cm slab and a 5 cm topping, lower-case extension included.
std::string FileProgetto(const fs::path& d, const std::string& nome) {
  Progetto p = Nuovo();
  p.LatoX = 600;
  p.SpessoreCappa = 5;
  const std::string f = (d / nome).string();
  EXPECT_TRUE(SalvaFile(p, f).Ok);
  return f;
}

// The caption names the file, marked "*" in front while closing would lose something.
TEST(ComandiFile, TitoloDellaFinestra) {
  Progetto p = Nuovo();
  SegnaSalvato(p);
  EXPECT_EQ(TitoloFinestra(p), kCaption + "Anonimo ]");
  p.NomeFile = "/home/ing/Tetto.QFS";
  InterfacciaFinta ui;
  AggiornaTitolo(p, ui);
  p.LatoX = 530;
  AggiornaTitolo(p, ui);
  EXPECT_EQ(ui.titoli, (std::vector<std::string>{kCaption + "Tetto.QFS ]", "*" + kCaption + "Tetto.QFS ]"}));
}

TEST(ComandiFile, ApreUnProgettoNuovoDalFile) {
  const fs::path d = Cartella("apri");
  for (const std::string nome : {"Solaio.QFS", "minuscolo.qfs"}) {
    SCOPED_TRACE(nome);
    const std::string f = FileProgetto(d, nome);
    Progetto p = Nuovo();
    p.NomeFile = "/vecchio/Vecchio.QFS";
    p.ArmTrav.CoprSup = 3;  // not stored: the constructor's value returns
    InterfacciaFinta ui;
    ui.scelte.push_back(f);
    p.G1 = -1;  // the previous project's loads must not stand beside the slab read
    ASSERT_TRUE(ApriFile(p, ui));
    ASSERT_EQ(ui.dialoghi.size(), 1u);
    const DialogoFile& dlg = ui.dialoghi[0];
    EXPECT_FALSE(dlg.Salva);
    EXPECT_EQ(dlg.Titolo, "Apri");
    EXPECT_EQ(dlg.Descrizione, "File Dati (*.QFS)");
    EXPECT_EQ(dlg.NomeIniziale, "*.QFS");
    EXPECT_EQ(dlg.EstensionePredefinita, "QFS");
    EXPECT_TRUE(dlg.DeveEsistere);
    EXPECT_EQ(p.NomeFile, f);
    EXPECT_EQ(p.CartellaProgetto, d.string());
    EXPECT_FLOAT_EQ(p.LatoX, 600.0f);
    EXPECT_FLOAT_EQ(p.ArmTrav.CoprSup, 2.0f);
    // The loads follow the project just read: its 5 cm topping (see G1AMano).
    EXPECT_NEAR(p.G1, G1AMano(5), 0.05);
    EXPECT_FALSE(ProgettoModificato(p));
    EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + nome + " ]"});
    EXPECT_TRUE(ui.messaggi.empty());
  }
}

TEST(ComandiFile, AnnullareORifiutareNonCambiaNulla) {
  const fs::path d = Cartella("rifiuto");
  // A file of a later version.
  const std::string futuro = FileProgetto(d, "Futuro.QFS");
  {
    std::ifstream in(futuro, std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    t.replace(t.find("\r\n 3 \r\n"), 7, "\r\n 4 \r\n");
    std::ofstream(futuro, std::ios::binary) << t;
  }
  for (const std::optional<std::string>& scelta :
       {std::optional<std::string>{}, std::optional<std::string>{futuro}}) {
    SCOPED_TRACE(scelta ? "rifiutato" : "annullato");
    Progetto p = Nuovo();
    p.NomeFile = "/progetti/Mio.QFS";
    p.Stato[StatoOpera::Post].DimXForo = 99;
    const std::string prima = TestoFileProgetto(p);
    InterfacciaFinta ui;
    ui.scelte.push_back(scelta);
    p.G1 = 1234;  // not in the file: only a recomputation would change it
    EXPECT_FALSE(ApriFile(p, ui));
    EXPECT_EQ(TestoFileProgetto(p), prima);
    EXPECT_EQ(p.NomeFile, "/progetti/Mio.QFS");
    EXPECT_FLOAT_EQ(p.G1, 1234);
    EXPECT_TRUE(ui.titoli.empty());
    if (scelta) {
      ASSERT_EQ(ui.messaggi.size(), 1u);
      EXPECT_EQ(ui.messaggi[0].testo.rfind("Versione del file non compatibile.\n", 0), 0u);
    } else {
      EXPECT_TRUE(ui.messaggi.empty());
    }
  }
}

TEST(ComandiFile, SalvaConNome) {
  const fs::path d = Cartella("salva");
  Progetto p = Nuovo();
  InterfacciaFinta ui;

  // Untitled: "Solaio001.QFS" is offered; cancelling writes nothing and stays untitled.
  EXPECT_FALSE(SalvaConNome(p, ui));
  ASSERT_EQ(ui.dialoghi.size(), 1u);
  EXPECT_TRUE(ui.dialoghi[0].Salva);
  EXPECT_EQ(ui.dialoghi[0].Titolo, "Salva");
  EXPECT_EQ(ui.dialoghi[0].NomeIniziale, "Solaio001.QFS");
  EXPECT_TRUE(ui.dialoghi[0].ConfermaSovrascrittura);
  EXPECT_EQ(p.NomeFile, "");
  EXPECT_TRUE(ui.titoli.empty());

  // A folder that does not exist: the failure is shown, the name and caption stay.
  ui.scelte.push_back((d / "manca" / "Solaio.QFS").string());
  EXPECT_FALSE(SalvaConNome(p, ui));
  EXPECT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(p.NomeFile, "");
  EXPECT_TRUE(ui.titoli.empty());

  // Confirmed: written, then the name, folder and caption follow.
  const std::string f = (d / "Solaio.QFS").string();
  ui.scelte.push_back(f);
  EXPECT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(fs::exists(f));
  EXPECT_EQ(p.NomeFile, f);
  EXPECT_EQ(p.CartellaProgetto, d.string());
  EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + "Solaio.QFS ]"});

  // A titled project is offered its own name.
  ui.scelte.push_back(std::nullopt);
  SalvaConNome(p, ui);
  EXPECT_EQ(ui.dialoghi.back().NomeIniziale, f);
}

TEST(ComandiFile, NomeDallaRigaDiComando) {
  EXPECT_EQ(NomeProgettoRigaComando("/home/ing/solaio.qfs"), "/home/ing/solaio.qfs");
  EXPECT_EQ(NomeProgettoRigaComando("/A/B.QFS.OLD"), "/A/B.QFS");
  EXPECT_EQ(NomeProgettoRigaComando("/Città/Perché è.qfs.old"), "/Città/Perché è.qfs");
  EXPECT_EQ(NomeProgettoRigaComando("/A/Note.TXT"), "");
  EXPECT_EQ(NomeProgettoRigaComando(""), "");

  // A name that exists is the file opened, whatever its name holds after a ".QFS": never A.QFS
  // for its copy, never the folder Lavori.qfs for the project inside it.
  const fs::path d = Cartella("riga_comando");
  fs::create_directories(d / "Lavori.qfs");
  for (const fs::path& f : {d / "A.QFS", d / "A.QFS - copia.QFS", d / "Lavori.qfs" / "C.QFS",
                            d / "B.QFS.OLD", d / "B.QFS"})
    std::ofstream(f) << "progetto";
  for (const fs::path& f : {d / "A.QFS - copia.QFS", d / "Lavori.qfs" / "C.QFS", d / "B.QFS.OLD"})
    EXPECT_EQ(NomeProgettoRigaComando(f.string()), f.string());
  // A name of no file loses only what follows its last ".QFS".
  EXPECT_EQ(NomeProgettoRigaComando((d / "X.QFS - copia.QFS.bak").string()),
            (d / "X.QFS - copia.QFS").string());
  fs::remove_all(d);
}

}  // namespace

namespace {

// A titled project on disk, opened as the user opens it, so that its reference text is set.
Progetto Aperto(const fs::path& d, InterfacciaFinta& ui) {
  const std::string f = FileProgetto(d, "Aperto.QFS");
  Progetto p = Nuovo();
  ui.scelte.push_back(f);
  EXPECT_TRUE(ApriFile(p, ui));
  ui.titoli.clear();
  return p;
}

std::string Contenuto(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ComandiFile, ModificatoSoloSeIlTestoDelFileCambia) {
  const fs::path d = Cartella("modificato");
  InterfacciaFinta ui;
  Progetto p = Aperto(d, ui);
  EXPECT_FALSE(ProgettoModificato(p));
  p.LatoY += 10;
  EXPECT_TRUE(ProgettoModificato(p));
  p.LatoY -= 10;  // the same text again: nothing to lose
  EXPECT_FALSE(ProgettoModificato(p));
  // What the file does not hold (the loads are recomputed, the folders are the machine's)
  // is no change to save.
  p.G1 += 100;
  p.CartellaUtente = "/altrove";
  EXPECT_FALSE(ProgettoModificato(p));
  p.Stato[StatoOpera::Post].CordX.Copriferro += 0.5f;
  EXPECT_TRUE(ProgettoModificato(p));
  ui.risposte.push_back(Risposta::Si);  // the typed G1 is named before the file is written
  ASSERT_TRUE(SalvaProgetto(p, ui));
  EXPECT_FALSE(ProgettoModificato(p));
  EXPECT_TRUE(ui.dialoghi.size() == 1u);  // the open dialog only: a titled project is written in place
}

// A file whose opening the program adapted on reading still holds the old values: the project
// counts as changed, so that leaving it asks to save what the program shows.
TEST(ComandiFile, UnForoAdattatoInApertura) {
  const fs::path d = Cartella("adattato");
  Progetto scritto = Nuovo();
  scritto.ClasseForo = Metodo::C;
  DefaultPostOperam(scritto);
  scritto.Stato[StatoOpera::Post].DistXForo = 10;  // under the 20 cm beam: the strip goes to the opening
  scritto.Stato[StatoOpera::Post].DimXForo = 400;
  const std::string f = (d / "Adattato.QFS").string();
  ASSERT_TRUE(SalvaFile(scritto, f).Ok);
  Progetto p = Nuovo();
  InterfacciaFinta ui;
  ui.scelte.push_back(f);
  ASSERT_TRUE(ApriFile(p, ui));
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DistXForo, 0);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimXForo, 410);
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("Distanza X del foro (post-operam): da 10 a 0 cm"), std::string::npos);
  EXPECT_TRUE(ProgettoModificato(p));
  ui.risposte.push_back(Risposta::Annulla);
  EXPECT_FALSE(ConfermaAbbandono(p, ui, "di aprire un altro progetto", "Apertura progetto"));
  ASSERT_EQ(ui.domande.size(), 1u);
  // Saved, it is the file's project again.
  ASSERT_TRUE(SalvaProgetto(p, ui));
  EXPECT_FALSE(ProgettoModificato(p));
}

TEST(ComandiFile, UnProgettoInvariatoSiAbbandonaSenzaDomanda) {
  Progetto p = Nuovo();
  SegnaSalvato(p);
  InterfacciaFinta ui;
  EXPECT_TRUE(ConfermaAbbandono(p, ui, "di creare un nuovo progetto", "Nuovo progetto"));
  EXPECT_TRUE(ui.domande.empty());
}

// Every answer to the question asked before a changed project is replaced.
TEST(ComandiFile, UnProgettoModificatoChiedeDiSalvarlo) {
  struct Caso {
    const char* nome;
    Risposta risposta;
    bool titolato;
    std::optional<std::string> sceltaFile;  // the save dialog's answer (untitled projects)
    bool procede, scritto;
    size_t messaggi;  // error messages shown: only a failed write reports one
  };
  const std::vector<Caso> casi = {
      {"no", Risposta::No, true, std::nullopt, true, false, 0},
      {"annulla", Risposta::Annulla, true, std::nullopt, false, false, 0},
      {"si, sul suo file", Risposta::Si, true, std::nullopt, true, true, 0},
      {"si, anonimo, nome scelto", Risposta::Si, false, "Scelto.QFS", true, true, 0},
      {"si, anonimo, dialogo annullato", Risposta::Si, false, std::nullopt, false, false, 0},
      {"si, scrittura fallita", Risposta::Si, false, "manca/Scelto.QFS", false, false, 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path d = Cartella("abbandono");
    InterfacciaFinta ui;
    Progetto p = c.titolato ? Aperto(d, ui) : Nuovo();
    if (!c.titolato) SegnaSalvato(p);
    const std::string prima = c.titolato ? Contenuto(p.NomeFile) : std::string();
    p.LatoX = 777;
    ui.risposte.push_back(c.risposta);
    if (c.sceltaFile) ui.scelte.push_back((d / *c.sceltaFile).string());
    EXPECT_EQ(ConfermaAbbandono(p, ui, "di creare un nuovo progetto", "Nuovo progetto"), c.procede);
    ASSERT_EQ(ui.domande.size(), 1u);
    EXPECT_EQ(ui.domande[0].testo, "Vuoi salvare prima di creare un nuovo progetto?");
    EXPECT_EQ(ui.domande[0].titolo, "Nuovo progetto");
    EXPECT_FLOAT_EQ(p.LatoX, 777.0f);  // the question never changes the project itself
    const std::string salvato = c.titolato ? p.NomeFile : (d / c.sceltaFile.value_or("x")).string();
    if (c.scritto) {
      Progetto letto = Nuovo();
      ASSERT_TRUE(LeggiFile(letto, salvato).Ok);
      EXPECT_FLOAT_EQ(letto.LatoX, 777.0f);
      EXPECT_FALSE(ProgettoModificato(p));
      EXPECT_EQ(p.NomeFile, salvato);
    } else {
      if (c.titolato) {
        EXPECT_EQ(Contenuto(p.NomeFile), prima);
      } else {
        EXPECT_FALSE(fs::exists(salvato));
      }
      EXPECT_EQ(ProgettoModificato(p), true);
    }
    EXPECT_EQ(ui.messaggi.size(), c.messaggi);
  }
}

// The exit asks only when something would be lost; then Cancel, or a save that did not happen,
// keeps the program.
TEST(ComandiFile, LUscitaChiedeSoloSeQualcosaSiPerdeEAnnullaResta) {
  Progetto p = Nuovo();
  SegnaSalvato(p);
  {
    InterfacciaFinta ui;
    EXPECT_TRUE(ConfermaUscita(p, ui));
    EXPECT_TRUE(ui.domande.empty());
  }
  p.LatoX = 530;
  for (const auto& [risposta, esce] : std::vector<std::pair<Risposta, bool>>{
           {Risposta::No, true}, {Risposta::Annulla, false}, {Risposta::Si, false}}) {
    InterfacciaFinta ui;
    ui.risposte.push_back(risposta);  // Yes on an untitled project: the dialog is cancelled
    EXPECT_EQ(ConfermaUscita(p, ui), esce);
    ASSERT_EQ(ui.domande.size(), 1u);
    EXPECT_EQ(ui.domande[0].testo, "Vuoi salvare prima di uscire?");
    EXPECT_EQ(ui.domande[0].titolo, "Uscita dal programma");
  }
}

TEST(ComandiFile, IlSalvataggioTienePermessiECollegamenti) {
  const fs::path d = Cartella("permessi");
  Progetto p = Nuovo();
  // A private file stays private.
  const std::string privato = (d / "Privato.QFS").string();
  ASSERT_TRUE(SalvaFile(p, privato).Ok);
  fs::permissions(privato, fs::perms::owner_read | fs::perms::owner_write);
  p.LatoX = 640;
  ASSERT_TRUE(SalvaFile(p, privato).Ok);
  EXPECT_EQ(fs::status(privato).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // Through a link, absolute or relative (from another folder), the linked file is written and
  // the link stays a link.
  fs::create_directories(d / "reale");
  fs::create_directories(d / "link");
  const fs::path bersaglio = d / "reale" / "Solaio.QFS";
  ASSERT_TRUE(SalvaFile(p, bersaglio.string()).Ok);
  fs::create_symlink(bersaglio, d / "link" / "Assoluto.QFS");
  fs::create_symlink("../reale/Solaio.QFS", d / "link" / "Relativo.QFS");
  float lato = 650;
  for (const char* link : {"Assoluto.QFS", "Relativo.QFS"}) {
    SCOPED_TRACE(link);
    const fs::path l = d / "link" / link;
    p.LatoX = lato;
    ASSERT_TRUE(SalvaFile(p, l.string()).Ok);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(l)));
    Progetto letto = Nuovo();
    ASSERT_TRUE(LeggiFile(letto, bersaglio.string()).Ok);
    EXPECT_FLOAT_EQ(letto.LatoX, lato);
    EXPECT_TRUE(Temporanei(d / "link").empty());
    lato += 10;
  }
  // Nothing is left beside the real file either.
  EXPECT_TRUE(Temporanei(d / "reale").empty());
}

// A name on the command line that does not exist opens the project it names up to ".QFS": the
// user is told which file was opened and why; the file named itself needs no word.
TEST(ComandiFile, AvvisoDelNomeDallaRigaDiComando) {
  const std::string avviso = AvvisoNomeRigaComando("/A/B.QFS.bak", "/A/B.QFS");
  EXPECT_NE(avviso.find("/A/B.QFS.bak\nnon esiste: è stato aperto il progetto\n/A/B.QFS\n"),
            std::string::npos) << avviso;
  EXPECT_EQ(AvvisoNomeRigaComando("/A/B.QFS", "/A/B.QFS"), "");
}

// "Nuovo" after a flat roof in Verona: the constructor's slab (the use stays, as the constructor
// leaves it), untitled and unchanged, the default comune selected in the lists with its snow
// zone, and the loads of that slab on that site.
TEST(ComandiFile, UnProgettoNuovoHaSitoZonaNeveECarichi) {
  Progetto p = Nuovo();
  ASSERT_TRUE(LeggiArchivioLocalita(p));
  p.CodComune = 23091;  // Verona
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  p.NomeFile = "/progetti/Tetto.QFS";
  p.Tipologia = UsoSolaio::CoperturaPiana;  // "Copertura piana in c.a."
  p.CatQ = 18;      // roof accessible for maintenance only
  p.SpessoreCappa = 6;
  p.G1 = p.G2 = p.Q = p.QNeve = -1;
  InterfacciaFinta ui;
  ProgettoNuovo(p, ui);
  EXPECT_TRUE(ui.messaggi.empty());
  EXPECT_TRUE(p.NomeFile.empty());
  EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + "Anonimo ]"});
  EXPECT_FALSE(ProgettoModificato(p));
  EXPECT_EQ(p.Tipologia, UsoSolaio::CoperturaPiana);
  // Ferrara (province 38, snow zone II), 9 m above sea level.
  EXPECT_EQ(p.CodComune, 38008);
  ASSERT_TRUE(ComuneSelezionato(p));
  const ElenchiLocalita elenchi = Elenchi(p);
  EXPECT_EQ(elenchi.Comuni[static_cast<size_t>(p.IndComune)].Nome, "Ferrara");
  EXPECT_EQ(elenchi.Province[static_cast<size_t>(p.IndProvincia)].Nome, "FERRARA");
  EXPECT_DOUBLE_EQ(p.Altitudine, 9);
  EXPECT_EQ(p.CodZonaNeve, ZonaNeveII);
  // The constructor's 4 cm topping; Q of category H, 0.50 kN/m2; snow on a flat roof
  // qs = mu1 qsk CE Ct with mu1 = 0.8, qsk = 1.00 kN/m2 in zone II up to 200 m, CE = Ct = 1.
  EXPECT_NEAR(p.G1, G1AMano(4), 0.05);
  EXPECT_NEAR(p.Q, 50, 1e-3);
  EXPECT_NEAR(p.QNeve, 0.8 * 1.00 * 100, 0.05);
  EXPECT_FALSE(p.CarichiRifiutati);
}

// Whatever replaced the project, "changed" is measured from it; only a file the reader adapted
// counts as changed at once, and only a file's comune the archive lacks is told.
TEST(ComandiFile, UnProgettoSostituitoSecondoLaSuaOrigine) {
  struct Caso {
    OrigineProgetto Origine;
    bool Modificato;
    size_t Messaggi;
  };
  const Caso casi[] = {{OrigineProgetto::Nuovo, false, 0},
                       {OrigineProgetto::File, false, 1},
                       {OrigineProgetto::FileAdattato, true, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.Origine));
    Progetto p = Nuovo();
    ASSERT_TRUE(LeggiArchivioLocalita(p));
    // A comune the archive lacks, as a project written with another archive holds; the default
    // project's own comune for a new one.
    if (c.Origine != OrigineProgetto::Nuovo) p.CodComune = 999999;
    p.Altitudine = 321;
    InterfacciaFinta ui;
    PreparaProgettoSostituito(p, ui, c.Origine);
    EXPECT_EQ(ProgettoModificato(p), c.Modificato);
    ASSERT_EQ(ui.messaggi.size(), c.Messaggi);
    if (c.Messaggi) {
      EXPECT_NE(ui.messaggi[0].testo.find("codice ISTAT 999999"), std::string::npos);
    }
    // A file keeps its own altitude; a new project takes its comune's.
    EXPECT_DOUBLE_EQ(p.Altitudine, c.Origine == OrigineProgetto::Nuovo ? 9.0 : 321.0);
    EXPECT_EQ(ui.titoli.size(), 1u);
  }
}

namespace {

// The file holds no loads: a typed Q is named before each save (No writes nothing), and opening
// the file again in the same session names the value its recompute replaced, old and new.
TEST(ComandiFile, UnCaricoDigitatoSiNominaPrimaDelSalvataggioEAllaRiapertura) {
  const fs::path d = Cartella("carichi_digitati");
  InterfacciaFinta ui;
  Progetto p = Aperto(d, ui);
  const std::string aperto = p.NomeFile, copia = (d / "Copia.QFS").string();
  ui.messaggi.clear();
  p.Q = 350;  // daN/m2, over the 200 of category A
  p.LatoX = 640;
  const std::string domanda = "Variabile Q: digitato 350.0, all'apertura 200.0";

  // Save on its own file, then Save As: each asks, No writes nothing.
  const std::string primaDelSalvataggio = Contenuto(aperto);
  ui.risposte = {Risposta::No, Risposta::No};
  EXPECT_FALSE(SalvaProgetto(p, ui));
  EXPECT_FALSE(SalvaConNome(p, ui));
  ASSERT_EQ(ui.domande.size(), 2u);
  for (const auto& q : ui.domande) {
    EXPECT_EQ(q.titolo, "Carichi digitati");
    EXPECT_NE(q.testo.find(domanda), std::string::npos) << q.testo;
  }
  EXPECT_EQ(Contenuto(aperto), primaDelSalvataggio);
  EXPECT_TRUE(ui.dialoghi.size() == 1u);  // the open dialog only: Save As stopped before its own
  EXPECT_TRUE(ProgettoModificato(p));

  // Yes: written under a new name, the typed value still in the project.
  ui.risposte = {Risposta::Si};
  ui.scelte.push_back(copia);
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_FLOAT_EQ(p.Q, 350);

  // Opened again: the recompute gives 200 and says what it replaced.
  for (const std::string& f : {copia, aperto}) {
    SCOPED_TRACE(f);
    ui.messaggi.clear();
    ui.scelte.push_back(f);
    ASSERT_TRUE(ApriFile(p, ui));
    EXPECT_FLOAT_EQ(p.Q, 200);
    if (f == copia) {
      ASSERT_EQ(ui.messaggi.size(), 1u);
      EXPECT_EQ(ui.messaggi[0].testo,
                "Il file non conserva i carichi digitati prima del salvataggio: all'apertura sono stati "
                "ricalcolati.\nCarichi ricalcolati: Variabile Q 350.0 -> 200.0");
    } else {
      EXPECT_TRUE(ui.messaggi.empty());  // saved without typed loads, never with them
    }
  }

  // The copy saved again as the analysis gives it: no question, and its opening says nothing.
  ui.scelte.push_back(copia);
  ASSERT_TRUE(ApriFile(p, ui));
  const size_t domande = ui.domande.size();
  ASSERT_TRUE(SalvaProgetto(p, ui));
  EXPECT_EQ(ui.domande.size(), domande);
  ui.messaggi.clear();
  ui.scelte.push_back(copia);
  ASSERT_TRUE(ApriFile(p, ui));
  EXPECT_TRUE(ui.messaggi.empty());
}

}  // namespace
