// The export run: list, target choice, projects side by side, unreadable files, safe writing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

#include "../comune/prova_dxf.h"
#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../files/temporanei.h"
#include "dxf/esportazione_dxf.h"
#include "model/cliente_carichi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

// The fake window answers questions from a script (No once the script is over).
struct InterfacciaEsportazione : InterfacciaFinta {
  std::deque<bool> risposte;
  std::vector<std::string> domande;
  bool Domanda(const std::string& testo, const std::string&) override {
    domande.push_back(testo);
    if (risposte.empty()) return false;
    const bool r = risposte.front();
    risposte.pop_front();
    return r;
  }
};

// What the stand-in drawing saw of each project: its slab and the offset it was placed at.
struct Disegnato {
  float LatoX, OffsetXDXF;
  std::string Layer0;
};

// A stand-in for the plan sheet: the slab outline and its two dimensions.
DisegnoDxf DisegnoProva(std::vector<Disegnato>& visti) {
  return [&visti](const Progetto& p, UscitaDxf& u, const ParametriDxf& t) {
    visti.push_back({p.LatoX, t.OffsetXDXF, p.NomiLayer[0]});
    const float x[5] = {0, p.LatoX, p.LatoX, 0, 0}, y[5] = {0, 0, p.LatoY, p.LatoY, 0};
    for (int i = 0; i < 4; ++i)
      u.LineaDXF(t.XDxf(x[i]), t.YDxf(y[i]), t.XDxf(x[i + 1]), t.YDxf(y[i + 1]), p.NomiLayer[1],
                 TipoLinea::DelLayer);
  };
}

fs::path Cartella(const std::string& nome) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "esportazione_dxf" / nome;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

Progetto Aperto() {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.LatoX = 333;  // the open project: never drawn, never replaced
  p.NomiLayer[0] = "ACCIAIO";
  CalcolaCarichi(p);  // as the program holds it: saved, it asks nothing about typed loads
  return p;
}

void ScriviProgetto(const fs::path& f, float latoX) {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.LatoX = latoX;
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
}

TEST(EsportazioneDxf, ElencoVuotoOSalvataggioAnnullato) {
  Progetto p = Aperto();
  UltimoDisegnoDXF ultimo;
  ultimo.File = "prima.dxf";
  InterfacciaEsportazione ui;
  std::vector<Disegnato> visti;
  EXPECT_FALSE(SalvaDXF(p, ultimo, {}, ui, DisegnoProva(visti)));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo, "Non sono stati selezionati i file dati.\nGenerazione file DXF impossibile!");
  EXPECT_TRUE(ui.dialoghi.empty());
  // A cancelled save dialog: nothing drawn, nothing written, the last name kept.
  EXPECT_FALSE(SalvaDXF(p, ultimo, {"A.QFS"}, ui, DisegnoProva(visti)));
  ASSERT_EQ(ui.dialoghi.size(), 1u);
  EXPECT_EQ(ui.dialoghi[0].NomeIniziale, "A.DXF");  // the last drawing's name only for its own list
  EXPECT_TRUE(ui.dialoghi[0].ConfermaSovrascrittura);
  EXPECT_TRUE(visti.empty());
  EXPECT_EQ(ultimo.File, "prima.dxf");
  EXPECT_EQ(ui.messaggi.size(), 1u);
}

// The save dialog opens in the DXF folder set in the export dialog, even for a titled project;
// the usual folder (the project's) only when none is set or it is gone.
TEST(EsportazioneDxf, IlSalvataggioApreNellaCartellaDXF) {
  const fs::path d = Cartella("cartella_salvataggio");
  fs::create_directories(d / "progetto");
  fs::create_directories(d / "disegni");
  struct Caso {
    std::string cartellaDXF, attesa;
  };
  const Caso casi[] = {{(d / "disegni").string(), (d / "disegni").string()},
                       {"", (d / "progetto").string()},
                       {(d / "sparita").string(), (d / "progetto").string()}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cartellaDXF);
    Progetto p = Aperto();
    p.NomeFile = (d / "progetto" / "P.QFS").string();
    p.CartellaDXF = c.cartellaDXF;
    InterfacciaEsportazione ui;
    std::vector<Disegnato> visti;
    UltimoDisegnoDXF ultimo;
    EXPECT_FALSE(SalvaDXF(p, ultimo, {"A.QFS"}, ui, DisegnoProva(visti)));  // cancelled
    ASSERT_EQ(ui.dialoghi.size(), 1u);
    EXPECT_EQ(ui.dialoghi[0].Cartella, c.attesa);
  }
}

TEST(EsportazioneDxf, ProgettiAffiancatiInProgettiNuovi) {
  const fs::path d = Cartella("affiancati");
  ScriviProgetto(d / "A.QFS", 510);
  ScriviProgetto(d / "b.qfs", 600);  // a lower-case extension is a project too
  Progetto p = Aperto();
  p.CartellaDXF = d.string();
  const fs::path cwd = fs::current_path();
  InterfacciaEsportazione ui;
  const fs::path dxf = d / "uscita" / "Piante.dxf";
  fs::create_directories(dxf.parent_path());
  ui.scelte.push_back(dxf.string());
  std::vector<Disegnato> visti;
  UltimoDisegnoDXF ultimo;
  std::vector<int> avanzamento;
  ASSERT_TRUE(SalvaDXF(p, ultimo, {"A.QFS", "b.qfs"}, ui, DisegnoProva(visti),
                       [&](int v) { avanzamento.push_back(v); }));
  ASSERT_EQ(visti.size(), 2u);
  // Each project is drawn with its own slab, the open project's layers and, for the second,
  // the width of the first sheet as offset (2 LatoX + 360 cm of drawing).
  EXPECT_EQ(visti[0].LatoX, 510);
  EXPECT_EQ(visti[1].LatoX, 600);
  EXPECT_EQ(visti[0].OffsetXDXF, 0);
  EXPECT_EQ(visti[1].OffsetXDXF, 2 * 510 + 360);
  EXPECT_EQ(visti[1].Layer0, "ACCIAIO");
  EXPECT_EQ(avanzamento, (std::vector<int>{50, 100, 0}));
  // The open project stays the current one.
  EXPECT_EQ(p.LatoX, 333);
  EXPECT_EQ(ultimo.File, dxf.string());
  EXPECT_EQ(ultimo.Elenco, (std::vector<std::string>{"A.", "b."}));
  // The finished run says where the file went; no temporary file anywhere, no folder change.
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find(dxf.string()), std::string::npos);
  EXPECT_EQ(fs::current_path(), cwd);
  for (const auto& cartella : {d, dxf.parent_path()})
    for (const auto& f : fs::directory_iterator(cartella)) {
      const std::string nome = f.path().filename().string();
      EXPECT_TRUE(nome == "A.QFS" || nome == "b.qfs" || nome == "uscita" || nome == "Piante.dxf") << nome;
    }
  std::string contenuto;
  ASSERT_TRUE(LeggiFileIntero(dxf.string(), contenuto).Ok);
  bool ok = false;
  EXPECT_TRUE((AuditEzdxf(dxf.string(), ok), ok));
}

TEST(EsportazioneDxf, ProgettoIlleggibileSaltatoOFermato) {
  const fs::path d = Cartella("illeggibile");
  ScriviProgetto(d / "A.QFS", 510);
  std::ofstream(d / "Rotto.QFS") << "non è un progetto\r\n";
  ScriviProgetto(d / "C.QFS", 450);
  const fs::path dxf = d / "uscita.dxf";
  std::ofstream(dxf, std::ios::binary) << "vecchio";
  for (const bool prosegui : {false, true}) {
    SCOPED_TRACE(prosegui);
    Progetto p = Aperto();
    p.CartellaDXF = d.string();
    InterfacciaEsportazione ui;
    ui.risposte.push_back(prosegui);
    ui.scelte.push_back(dxf.string());
    std::vector<Disegnato> visti;
    UltimoDisegnoDXF ultimo;
    const bool scritto = SalvaDXF(p, ultimo, {"A.QFS", "Rotto.QFS", "C.QFS"}, ui, DisegnoProva(visti));
    ASSERT_EQ(ui.domande.size(), 1u);
    // The question is about the export: the file, why it cannot be read, what skipping means;
    // the open project has nothing to do with it.
    EXPECT_NE(ui.domande[0].find("Il file dati \"Rotto.QFS\" non può essere disegnato nel file DXF."),
              std::string::npos) << ui.domande[0];
    EXPECT_NE(ui.domande[0].find("non è un file dati del programma"), std::string::npos) << ui.domande[0];
    EXPECT_EQ(ui.domande[0].find("progetto corrente"), std::string::npos) << ui.domande[0];
    std::string contenuto;
    ASSERT_TRUE(LeggiFileIntero(dxf.string(), contenuto).Ok);
    if (!prosegui) {
      // Stopped: the old target untouched, the projects after it not drawn.
      EXPECT_FALSE(scritto);
      EXPECT_EQ(contenuto, "vecchio");
      EXPECT_EQ(visti.size(), 1u);
    } else {
      // Skipped: the third project is drawn in its own right, beside the first.
      EXPECT_TRUE(scritto);
      ASSERT_EQ(visti.size(), 2u);
      EXPECT_EQ(visti[1].LatoX, 450);
      EXPECT_EQ(visti[1].OffsetXDXF, 2 * 510 + 360);
      EXPECT_EQ(contenuto.rfind("  0\r\nSECTION\r\n  2\r\nHEADER\r\n", 0), 0u);
    }
  }
}

// A listed project whose opening the grid would have adapted (method C, 10 cm left of the
// opening under the 20 cm beam) is drawn as the program shows it, 0..410 instead of 10..410,
// and the user is told.
TEST(EsportazioneDxf, ForoAdattatoDisegnatoEDetto) {
  const fs::path d = Cartella("adattato");
  Progetto scritto;
  NuovoProgetto(scritto);
  scritto.ClasseForo = Metodo::C;
  DefaultPostOperam(scritto);
  scritto.Stato[StatoOpera::Post].DistXForo = 10;
  scritto.Stato[StatoOpera::Post].DimXForo = 400;
  ASSERT_TRUE(SalvaFile(scritto, (d / "C.QFS").string()).Ok);
  Progetto p = Aperto();
  InterfacciaEsportazione ui;
  float distX = -1, dimX = -1;
  const DisegnoDxf disegna = [&](const Progetto& q, UscitaDxf&, const ParametriDxf&) {
    distX = q.Stato[StatoOpera::Post].DistXForo;
    dimX = q.Stato[StatoOpera::Post].DimXForo;
  };
  ASSERT_TRUE(DocumentoProgettiDxf(p, d.string(), {"C.QFS"}, ui, disegna));
  EXPECT_FLOAT_EQ(distX, 0);
  EXPECT_FLOAT_EQ(dimX, 410);
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("Distanza X del foro (post-operam): da 10 a 0 cm"), std::string::npos);
  EXPECT_NE(ui.messaggi[0].testo.find("Nel file DXF il foro è disegnato così adattato."), std::string::npos);
  EXPECT_TRUE(ui.domande.empty());
}

TEST(EsportazioneDxf, CartellaNonScrivibileLasciaIlVecchioFile) {
  const fs::path d = Cartella("non_scrivibile");
  ScriviProgetto(d / "A.QFS", 510);
  // A folder that does not exist: the failure is named and nothing is left behind.
  {
    Progetto p = Aperto();
    p.CartellaDXF = d.string();
    InterfacciaEsportazione ui;
    ui.scelte.push_back((d / "manca" / "x.dxf").string());
    std::vector<Disegnato> visti;
    UltimoDisegnoDXF ultimo;
    EXPECT_FALSE(SalvaDXF(p, ultimo, {"A.QFS"}, ui, DisegnoProva(visti)));
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_NE(ui.messaggi[0].testo.find("Il file DXF non è stato scritto."), std::string::npos);
    EXPECT_NE(ui.messaggi[0].testo.find("Una delle cartelle del percorso non esiste"),
              std::string::npos);
  }
  // A folder the user may not write: the old target stays, the refusal says why.
  const fs::path chiusa = d / "chiusa";
  fs::create_directories(chiusa);
  std::ofstream(chiusa / "vecchio.dxf", std::ios::binary) << "vecchio";
  fs::permissions(chiusa, fs::perms::owner_read | fs::perms::owner_exec);
  bool bloccata = !std::ofstream(chiusa / "prova");
  bool immutabile = false;
  if (!bloccata) {  // the superuser writes anyway: an immutable folder stops even it
    fs::remove(chiusa / "prova");
    immutabile = std::system(("chattr +i \"" + chiusa.string() + "\" 2>/dev/null").c_str()) == 0;
    bloccata = immutabile;
  }
  if (bloccata) {
    Progetto p = Aperto();
    p.CartellaDXF = d.string();
    InterfacciaEsportazione ui;
    ui.scelte.push_back((chiusa / "vecchio.dxf").string());
    std::vector<Disegnato> visti;
    UltimoDisegnoDXF ultimo;
    EXPECT_FALSE(SalvaDXF(p, ultimo, {"A.QFS"}, ui, DisegnoProva(visti)));
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_NE(ui.messaggi[0].testo.find(MessaggioAccesso((chiusa / "vecchio.dxf").string())), std::string::npos) << ui.messaggi[0].testo;
    std::string contenuto;
    EXPECT_TRUE(LeggiFileIntero((chiusa / "vecchio.dxf").string(), contenuto).Ok);
    EXPECT_EQ(contenuto, "vecchio");
  }
  if (immutabile) std::system(("chattr -i \"" + chiusa.string() + "\"").c_str());
  fs::permissions(chiusa, fs::perms::owner_all);
  if (!bloccata) GTEST_SKIP() << "nessun modo di negare la scrittura della cartella in questo ambiente";
}

// What stands at the chosen name and cannot take the file is never replaced and never reported
// as saved: a folder, a loop of links, a file the user may not write (tried as nobody).
TEST(EsportazioneDxf, BersagliCheNonPossonoRicevereIlFile) {
  const fs::path d = Cartella("bersagli");
  ScriviProgetto(d / "A.QFS", 510);
  fs::create_directories(d / "Cartella.dxf");
  fs::create_symlink("Ciclo2.dxf", d / "Ciclo1.dxf");
  fs::create_symlink("Ciclo1.dxf", d / "Ciclo2.dxf");
  const fs::path sola = d / "SolaLettura.dxf";
  std::ofstream(sola, std::ios::binary) << "vecchio";
  fs::permissions(sola, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(d.c_str(), processo_figlio::kNobody, processo_figlio::kNogroup), 0);
    ASSERT_EQ(::chown(sola.c_str(), processo_figlio::kNobody, processo_figlio::kNogroup), 0);
  }
  struct Caso {
    const char* nome;
    const char* motivo;
    bool senzaPrivilegi;
  };
  for (const Caso& c : std::vector<Caso>{
           {"Cartella.dxf", "Al posto del file c'è una cartella con lo stesso nome", false},
           {"Ciclo1.dxf", "ciclo di collegamenti simbolici", false},
           {"SolaLettura.dxf", "L'utente non dispone dell'autorizzazione a modificare il file", true}}) {
    SCOPED_TRACE(c.nome);
    const fs::path f = d / c.nome;
    const auto tipo = fs::symlink_status(f).type();
    const auto esito = processo_figlio::EseguiNelFiglio(
        [&] {
          Progetto p = Aperto();
          p.CartellaDXF = d.string();
          InterfacciaEsportazione ui;
          ui.scelte.push_back(f.string());
          std::vector<Disegnato> visti;
          UltimoDisegnoDXF ultimo;
          const bool scritto = SalvaDXF(p, ultimo, {"A.QFS"}, ui, DisegnoProva(visti));
          if (scritto || ui.messaggi.size() != 1) return std::string("salvato o messaggi inattesi");
          return ui.messaggi[0].testo;
        },
        c.senzaPrivilegi);
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    EXPECT_EQ(esito->rfind("Il file DXF non è stato scritto.\n", 0), 0u) << *esito;
    EXPECT_NE(esito->find(c.motivo), std::string::npos) << *esito;
    EXPECT_NE(esito->find(f.string()), std::string::npos) << *esito;
    EXPECT_EQ(fs::symlink_status(f).type(), tipo);
  }
  std::string contenuto;
  ASSERT_TRUE(LeggiFileIntero(sola.string(), contenuto).Ok);
  EXPECT_EQ(contenuto, "vecchio");
  EXPECT_TRUE(Temporanei(d).empty());
}

TEST(EsportazioneDxf, BaseDelNome) {
  EXPECT_EQ(BaseFileDXF("Solaio1.QFS"), "Solaio1.");
  EXPECT_EQ(BaseFileDXF("solaio.qfs"), "solaio.");
  EXPECT_EQ(BaseFileDXF("a.b.Qfs"), "a.b.");
  EXPECT_EQ(BaseFileDXF("Città più.qfs"), "Città più.");
  EXPECT_EQ(BaseFileDXF("appunti.txt"), "");
}

}  // namespace

namespace {

TEST(EsportazioneDxf, NomeDiLayerRifiutatoFermaLaGenerazione) {
  // Names set anywhere but the dialog (a caller, an old settings file) pass the same rule.
  const fs::path d = Cartella("layer_rifiutato");
  ScriviProgetto(d / "A.QFS", 510);
  struct Caso {
    int layer;
    std::string nome;
    const char* motivo;
  };
  const Caso casi[] = {{1, "", "Il nome del layer 2 è vuoto"},
                       {2, "BORDO", "Il nome del layer 3 (\"BORDO\") è uguale a quello del layer 2"},
                       {3, "A<B", "carattere non ammesso"},
                       {4, std::string(5000, 'Q'), "troppo lungo"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.motivo);
    Progetto p = Aperto();
    p.NomiLayer[c.layer] = c.nome;
    InterfacciaEsportazione ui;
    std::vector<Disegnato> visti;
    EXPECT_FALSE(DocumentoProgettiDxf(p, d.string(), {"A.QFS"}, ui, DisegnoProva(visti)));
    EXPECT_TRUE(visti.empty());
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_NE(ui.messaggi[0].testo.find(c.motivo), std::string::npos) << ui.messaggi[0].testo;
    EXPECT_NE(ui.messaggi[0].testo.find("Generazione file DXF impossibile!"), std::string::npos);
  }
}

// The open project goes into the file as the screen shows it. Listed with edits not saved, the
// user is asked to save it first; untitled with edits, it is offered for saving and then drawn
// after the listed files. Cancel, or a save that does not happen, writes nothing.
TEST(EsportazioneDxf, IlProgettoApertoComeSulloSchermo) {
  const fs::path d = Cartella("progetto_aperto");
  struct Caso {
    const char* nome;
    bool titolato, modificato;
    std::vector<Risposta> risposte;
    int domande;                      // questions asked
    std::vector<float> disegnati;     // LatoX of the projects drawn, in order; empty: nothing
    float salvato;                    // LatoX of A.QFS afterwards
  };
  const Caso casi[] = {
      {"elencato, non salvato: No", true, true, {Risposta::No}, 1, {600, 450}, 510},
      {"elencato, non salvato: Sì", true, true, {Risposta::Si}, 1, {600, 450}, 600},
      {"elencato, non salvato: Annulla", true, true, {Risposta::Annulla}, 1, {}, 510},
      {"elencato e salvato", true, false, {}, 0, {510, 450}, 510},
      {"senza nome: No", false, true, {Risposta::No}, 1, {510, 450}, 510},
      {"senza nome: Sì", false, true, {Risposta::Si}, 1, {510, 450, 600}, 510},
      {"senza nome: Annulla", false, true, {Risposta::Annulla}, 1, {}, 510},
      {"senza nome e senza modifiche", false, false, {}, 0, {510, 450}, 510},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ScriviProgetto(d / "A.QFS", 510);
    ScriviProgetto(d / "C.QFS", 450);
    fs::remove(d / "Nuovo.QFS");
    Progetto p = Aperto();
    p.CartellaDXF = d.string();
    if (c.titolato) {
      ASSERT_TRUE(LeggiFile(p, (d / "A.QFS").string()).Ok);
      p.NomeFile = (d / "A.QFS").string();
    }
    SegnaSalvato(p);
    if (c.modificato) p.LatoX = 600;  // "Lato X" typed in the grid, not saved
    InterfacciaFinta ui;
    ui.risposte.assign(c.risposte.begin(), c.risposte.end());
    if (!c.titolato) ui.scelte.push_back((d / "Nuovo.QFS").string());  // the project's save dialog
    const fs::path dxf = d / "uscita.dxf";
    ui.scelte.push_back(dxf.string());
    std::vector<Disegnato> visti;
    UltimoDisegnoDXF ultimo;
    const bool scritto = SalvaDXF(p, ultimo, {"A.QFS", "C.QFS"}, ui, DisegnoProva(visti));
    ASSERT_EQ(ui.domande.size(), static_cast<size_t>(c.domande));
    if (c.domande) {
      const std::string& q = ui.domande[0].testo;
      EXPECT_NE(q.find(c.titolato ? "\"A.QFS\" è tra i file dati da disegnare e ha modifiche non salvate"
                                  : "non è ancora stato salvato"),
                std::string::npos)
          << q;
    }
    EXPECT_EQ(scritto, !c.disegnati.empty());
    std::vector<float> lati;
    for (const Disegnato& v : visti) lati.push_back(v.LatoX);
    EXPECT_EQ(lati, c.disegnati);
    // The screen's project is still the open one, as edited.
    EXPECT_EQ(p.LatoX, c.modificato ? 600 : (c.titolato ? 510 : 333));
    Progetto a;
    NuovoProgetto(a);
    ASSERT_TRUE(LeggiFile(a, (d / "A.QFS").string()).Ok);
    EXPECT_EQ(a.LatoX, c.salvato);
    if (c.risposte == std::vector<Risposta>{Risposta::Si}) {
      EXPECT_FALSE(ProgettoModificato(p));
      EXPECT_EQ(p.NomeFile, (d / (c.titolato ? "A.QFS" : "Nuovo.QFS")).string());
    }
  }
}

// The print scale reaches every coordinate: a factor outside what the scale's domain allows, or
// not finite, writes nothing, whoever set it.
TEST(EsportazioneDxf, ScalaFuoriDominioNonScriveNulla) {
  const fs::path d = Cartella("scala_fuori_dominio");
  ScriviProgetto(d / "A.QFS", 510);
  for (const float f : {0.0f, -1.0f, 1e37f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN(), 1e-6f, 2e5f}) {
    SCOPED_TRACE(f);
    Progetto p = Aperto();
    p.FattoreDXF = f;
    InterfacciaFinta ui;
    std::vector<Disegnato> visti;
    EXPECT_FALSE(DocumentoProgettiDxf(p, d.string(), {"A.QFS"}, ui, DisegnoProva(visti)));
    EXPECT_TRUE(visti.empty());
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_NE(ui.messaggi[0].testo.find("La scala di stampa non è ammessa"), std::string::npos) << ui.messaggi[0].testo;
  }
  // The last guard before a file is written: a real value that is no finite number, in any
  // spelling a reader would take, is found by its line; names and texts are not numbers.
  EXPECT_EQ(ValoreNonFinitoDxf("  0\r\nLAYER\r\n  2\r\nInf\r\n 10\r\n1.5e+03\r\n 40\r\n-0.25\r\n"), std::nullopt);
  for (const char* v : {"inf", "Inf", "-inf", "nan", "NaN", "1e999", ""}) {
    SCOPED_TRACE(v);
    const auto trovato = ValoreNonFinitoDxf(std::string("  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n") + v + "\r\n");
    ASSERT_TRUE(trovato);
    EXPECT_EQ(trovato->rfind("riga 6", 0), 0u) << *trovato;
  }
}

}  // namespace

namespace {

// The save dialog is offered a name, so that Salva is ready at once: the last DXF written for the
// same list again, else the name of the project drawn (the open one when listed, else the first).
TEST(EsportazioneDxf, IlNomeOffertoDalDialogo) {
  const fs::path d = Cartella("nome_offerto");
  const fs::path altra = Cartella("nome_offerto_altra");
  for (const char* nome : {"Solaio Rossi.QFS", "tetto.qfs", "a.b.QFS", "B.QFS", "C.QFS"}) std::ofstream(d / nome) << "x";
  std::ofstream(altra / "B.QFS") << "x";
  struct Caso {
    const char* Nome;
    std::string NomeFile;
    std::vector<std::string> Elenco;
    std::string FileUltimo;             // the last DXF written ...
    std::vector<std::string> UltimoElenco;  // ... the list it drew ...
    fs::path CartellaUltimo;            // ... from this folder
    std::string Atteso;
  };
  const std::string c = (d / "C.QFS").string();
  const std::vector<Caso> casi = {
      {"anonimo, nessun file", "", {}, "", {}, d, "Solaio001.DXF"},
      {"Anonimo, un file elencato", "Anonimo", {"B.QFS"}, "", {}, d, "B.DXF"},
      {"il progetto aperto tra altri", (d / "Solaio Rossi.QFS").string(), {"B.QFS", "Solaio Rossi.QFS"}, "", {}, d,
       "Solaio Rossi.DXF"},
      {"estensione minuscola", (d / "tetto.qfs").string(), {"tetto.qfs"}, "", {}, d, "tetto.DXF"},
      {"punto nel nome", (d / "a.b.QFS").string(), {"a.b.QFS"}, "", {}, d, "a.b.DXF"},
      // C open after a drawing of B: C's own name, never B's drawing.
      {"l'ultimo DXF era di un altro progetto", c, {"C.QFS"}, "/disegni/B.dxf", {"B."}, d, "C.DXF"},
      {"lo stesso elenco di nuovo", c, {"B.QFS", "C.QFS"}, "/disegni/BC.dxf", {"B.", "C."}, d, "/disegni/BC.dxf"},
      {"un elenco cambiato", c, {"C.QFS"}, "/disegni/BC.dxf", {"B.", "C."}, d, "C.DXF"},
      {"gli stessi nomi da un'altra cartella", c, {"B.QFS"}, "/disegni/B.dxf", {"B."}, altra, "B.DXF"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.Nome);
    Progetto p;
    p.NomeFile = k.NomeFile;
    p.CartellaDXF = d.string();
    const UltimoDisegnoDXF ultimo{k.FileUltimo, k.UltimoElenco, k.CartellaUltimo.string()};
    EXPECT_EQ(NomeDXFProposto(p, ultimo, k.Elenco), k.Atteso);
  }
}

}  // namespace
