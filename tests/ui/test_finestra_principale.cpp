// The main window: start-up, caption, menus and toolbar, the dispatcher and the exit question.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>

#include "aiuti_gui.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/localita.h"
#include "model/file_testo.h"
#include "model/impostazioni.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_main.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "ui/pianta_canvas.h"
#include "ui/vista3d_canvas.h"

namespace {

const std::string kTitoloAnonimo = "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Anonimo ]";

// A started main window over a home folder of its own, so no settings of the machine leak in.
class FinestraAvviata : public testing::Test {
 protected:
  void SetUp() override {
    casa_ = Artefatto("casa_ui");
    std::filesystem::remove_all(casa_);
    std::filesystem::create_directories(casa_);
    setenv("HOME", casa_.c_str(), 1);
  }
  void TearDown() override {
    if (f_) f_->Destroy();  // a window already on its way out is left alone
    Attendi(50);
  }
  bool Avvia(const std::string& argomento = "") {
    f_ = new FrmMain(p_, d_);
    return f_->Avvio(argomento);
  }
  void Esegui(int comando) { InviaComando(f_, comando); }
  std::string File(const std::string& nome) {
    const std::string percorso = casa_ + "/" + nome;
    std::ofstream(percorso) << "x\n";
    return percorso;
  }

  std::string casa_;
  Progetto p_;
  DialoghiFinti d_;
  FrmMain* f_ = nullptr;
};

std::string Oggi() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char s[16];
  std::strftime(s, sizeof s, "%Y%m%d", &tm);
  return s;
}

}  // namespace

TEST(FiltraApici, RemovesOnlyOneEnclosingPair) {
  const std::vector<std::pair<std::string, std::string>> casi = {
      {"", ""}, {"\"", ""}, {"\"abc\"", "abc"}, {"ab\"c", "ab\"c"}, {"\"abc", "abc"}, {"abc\"", "abc"},
      {"\"a\"b\"", "a\"b\""}};
  for (const auto& [prima, dopo] : casi) {
    SCOPED_TRACE(prima);
    std::string s = prima;
    EXPECT_EQ(FiltraApici(s), dopo);
    EXPECT_EQ(s, dopo);  // rewritten in place
  }
}

TEST(Comandi, EveryNumberMapsBelowTheWxLimitAndBack) {
  std::set<int> visti;
  for (const VoceComando& v : TabellaComandi()) {
    SCOPED_TRACE(v.Id);
    EXPECT_GT(IdWx(v.Id), 0);
    EXPECT_LT(IdWx(v.Id), 0x7fff);
    EXPECT_EQ(ComandoDaIdWx(IdWx(v.Id)), v.Id);
    EXPECT_TRUE(visti.insert(IdWx(v.Id)).second);
  }
  EXPECT_EQ(TabellaComandi().size(), 19u);
  EXPECT_EQ(ChiaviIcone().size(), 17u);
}

TEST_F(FinestraAvviata, StartsOnTheDefaultProjectUntitled) {
  ASSERT_TRUE(Avvia());
  EXPECT_EQ(f_->GetTitle().utf8_string(), kTitoloAnonimo);
  EXPECT_EQ(p_.NomeFile, "");
  EXPECT_EQ(p_.DataOggi, Oggi());
  EXPECT_EQ(f_->SchedaAttiva(), 0);
  EXPECT_EQ(f_->Schede()->GetSelection(), 0);
  EXPECT_EQ(p_.PassoRot3D, 2);
  EXPECT_EQ(p_.Elevazione3D, 22);
  EXPECT_GT(p_.LatoX, 0);  // the constructor's slab
  EXPECT_EQ(p_.Azimut3D, 120);
  EXPECT_TRUE(f_->Vista3D()->ContestoPronto());
  // The locality archive was found and nothing was reported.
  EXPECT_TRUE(d_.Messaggi.empty()) << d_.Messaggi[0].Testo;
  EXPECT_GT(p_.Altitudine, 0);
  EXPECT_EQ(f_->Schede()->GetPageText(0), "Vista 3D");
  EXPECT_EQ(f_->Schede()->GetPageText(1), "Anteprima disegno CAD");
}

TEST_F(FinestraAvviata, CommandLineNamesThatAreNoProjectStartUntitled) {
  const std::vector<std::string> argomenti = {
      casa_ + "/manca.QFS",              // no such file
      File("note.txt"),                  // no data extension
      "\"" + File("vecchio.QFS.OLD") + "\"",  // cut after ".QFS": that file does not exist
  };
  for (const std::string& a : argomenti) {
    SCOPED_TRACE(a);
    Progetto p;
    DialoghiFinti d;
    auto* f = new FrmMain(p, d);
    ASSERT_TRUE(f->Avvio(a));
    EXPECT_EQ(p.NomeFile, "");
    EXPECT_EQ(f->GetTitle().utf8_string(), kTitoloAnonimo);
    f->Destroy();
  }
}

TEST_F(FinestraAvviata, MenuBarAndToolbarHoldEveryCommandInOrder) {
  ASSERT_TRUE(Avvia());
  wxMenuBar* barra = f_->GetMenuBar();
  ASSERT_EQ(barra->GetMenuCount(), 3u);
  EXPECT_EQ(barra->GetMenuLabel(0), "&File");
  EXPECT_EQ(barra->GetMenuLabel(1), "&Genera file DXF");
  EXPECT_EQ(barra->GetMenuLabel(2), "&Informazioni su...");
  EXPECT_EQ(barra->GetMenu(1)->FindItemByPosition(0)->GetId(), IdWx(CmdGeneraDXF));
  EXPECT_EQ(barra->GetMenu(2)->FindItemByPosition(0)->GetId(), IdWx(CmdInformazioni));

  // "&File": six commands, separators before "&Opzioni colore" and "&Esci"; the keys after a
  // tab, where the toolkit shows them.
  const std::vector<std::pair<int, std::string>> file = {
      {CmdNuovo, "&Nuovo\tCtrl+N"}, {CmdApri, "&Apri\tCtrl+O"}, {CmdSalva, "&Salva\tCtrl+S"},
      {CmdSalvaConNome, "Salva con &Nome\tCtrl+Shift+S"}, {0, ""}, {CmdOpzioniColore, "&Opzioni colore"}, {0, ""},
      {CmdEsci, "&Esci\tCtrl+Q"}};
  wxMenu* menuFile = barra->GetMenu(0);
  ASSERT_EQ(menuFile->GetMenuItemCount(), file.size());
  for (size_t k = 0; k < file.size(); ++k) {
    SCOPED_TRACE(k);
    wxMenuItem* voce = menuFile->FindItemByPosition(k);
    if (file[k].first == 0) {
      EXPECT_TRUE(voce->IsSeparator());
      continue;
    }
    EXPECT_EQ(voce->GetId(), IdWx(file[k].first));
    EXPECT_EQ(voce->GetItemLabel(), file[k].second);
    EXPECT_TRUE(voce->GetBitmap().IsOk());
  }

  // Each tool's tip names the key that runs it (the plan tools' with the plan in the focus).
  const std::vector<std::pair<int, std::string>> strumenti = {
      {CmdNuovo, "Nuovo (Ctrl+N)"}, {CmdApri, "Apri (Ctrl+O)"}, {CmdSalva, "Salva (Ctrl+S)"}, {0, ""},
      {CmdZoom, "Zoom"}, {CmdVistaPrecedente, "Vista precedente (Backspace)"}, {CmdVistaTotale, "Vista totale (Home)"},
      {CmdAvvicina, "Avvicina (+)"}, {CmdAllontana, "Allontana (-)"}, {CmdTrascina, "Trascina (Frecce)"}, {0, ""},
      {CmdCriteri, "Criteri di progetto (Ctrl+P)"}, {CmdRelazione, "Relazione di calcolo (Ctrl+R)"},
      {CmdComputo, "Computo materiali (Ctrl+M)"}, {CmdSalvaImmagine, "Salva immagine (Ctrl+I)"},
      {CmdGestioneImmagini, "Gestione immagini (Ctrl+G)"}};
  wxToolBar* tb = f_->GetToolBar();
  ASSERT_EQ(tb->GetToolsCount(), strumenti.size());
  for (size_t k = 0; k < strumenti.size(); ++k) {
    SCOPED_TRACE(k);
    const wxToolBarToolBase* t = tb->GetToolByPos(static_cast<int>(k));
    if (strumenti[k].first == 0) {
      EXPECT_TRUE(t->IsSeparator());
      continue;
    }
    EXPECT_EQ(t->GetId(), IdWx(strumenti[k].first));
    EXPECT_EQ(t->GetShortHelp(), strumenti[k].second);
    // Every icon was drawn, none is the blank stand-in.
    const wxBitmap bmp = t->GetNormalBitmap();
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetWidth(), 24);
    const wxImage im = bmp.ConvertToImage();
    int opachi = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) opachi += !im.HasAlpha() || im.GetAlpha(x, y) > 128;
    EXPECT_GT(opachi, 40);
  }
}

TEST_F(FinestraAvviata, EveryCommandReachesTheDispatcher) {
  ASSERT_TRUE(Avvia());
  for (const VoceComando& v : TabellaComandi()) {
    if (v.Id == CmdEsci) continue;  // ends the window: tested on its own
    SCOPED_TRACE(v.Id);
    Esegui(v.Id);
    EXPECT_EQ(f_->UltimoComando(), v.Id);
  }
  // The colour preferences, the DXF export, the about box, the design criteria, both documents
  // and the image manager were shown modally, in command order.
  const std::vector<std::string> modali{"Preferenze colori",   "File DXF", "",
                                        "Criteri di progetto", "Relazione di calcolo",
                                        "Computo materiali",   "Gestione immagini della relazione"};
  EXPECT_EQ(d_.Modali, modali);
  // Open, Save and Save As asked for files with their titles.
  std::vector<std::string> titoli;
  for (const DialogoFile& df : d_.DialoghiFile) titoli.push_back(df.Titolo);
  EXPECT_EQ(titoli, (std::vector<std::string>{"Apri", "Salva", "Salva"}));

  const auto messaggi = d_.Messaggi.size(), file = d_.DialoghiFile.size(), domande = d_.Domande.size();
  f_->Esegui(1044);  // a number of no command does nothing
  EXPECT_EQ(d_.Modali.size(), modali.size());
  EXPECT_EQ(d_.Messaggi.size(), messaggi);
  EXPECT_EQ(d_.DialoghiFile.size(), file);
  EXPECT_EQ(d_.Domande.size(), domande);
}

TEST_F(FinestraAvviata, PlanToolsAreEnabledOnlyOnThePlanTab) {
  ASSERT_TRUE(Avvia());
  f_->Show();
  wxToolBar* tb = f_->GetToolBar();
  const int strumenti[] = {CmdZoom, CmdVistaPrecedente, CmdVistaTotale, CmdAvvicina, CmdAllontana, CmdTrascina};
  f_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  for (int id : strumenti) EXPECT_FALSE(tb->GetToolEnabled(IdWx(id))) << id;
  EXPECT_TRUE(tb->GetToolEnabled(IdWx(CmdRelazione)));
  f_->Schede()->SetSelection(1);
  EXPECT_EQ(f_->SchedaAttiva(), 1);
  f_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  for (int id : strumenti) EXPECT_TRUE(tb->GetToolEnabled(IdWx(id))) << id;
}

TEST_F(FinestraAvviata, NewProjectResetsTheStateAndTheCaption) {
  ASSERT_TRUE(Avvia());
  const float latoX = p_.LatoX;
  p_.LatoX = 123;
  p_.NomeFile = "/tmp/Tetto.QFS";
  f_->AggiornaTitolo();
  // The slab changed since: the caption marks it.
  EXPECT_EQ(f_->GetTitle().utf8_string(), "*CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Tetto.QFS ]");
  Esegui(CmdNuovo);
  EXPECT_EQ(p_.LatoX, latoX);
  EXPECT_EQ(p_.NomeFile, "");
  EXPECT_EQ(f_->GetTitle().utf8_string(), kTitoloAnonimo);
}

TEST_F(FinestraAvviata, NewProjectShowsTheLoadsAndSiteOfTheDefaults) {
  ASSERT_TRUE(Avvia());
  ASSERT_GT(ArchivioDi(p_).Regioni.size(), 1u);
  const int32_t comune = p_.CodComune;
  const std::string nomeComune = Elenchi(p_).Comuni[static_cast<size_t>(p_.IndComune)].Nome;
  // The previous project: narrower joist spacing, another region.
  ASSERT_TRUE(ModificaVoce(p_, idgriglia::InterasseTravetti, "50").Accettata);
  ASSERT_TRUE(SceltaVoce(p_, idgriglia::Regione, p_.IndRegione == 0 ? 1 : 0).Accettata);
  ASSERT_NE(p_.CodComune, comune);

  Esegui(CmdNuovo);
  // Clay blocks 500 daN/m3, concrete 2500 daN/m3: topping 4 cm, ribs 12/62 of 20 cm, blocks
  // the rest (daN/m2).
  const double g1 = 4.0 / 100 * 2500 + 12.0 / 62 * 20 / 100 * 2500 + (1 - 12.0 / 62) * 20 / 100 * 500;
  EXPECT_NEAR(p_.G1, g1, 0.05);
  // The lists, the choice on show and the code are the default site again.
  EXPECT_EQ(p_.CodComune, comune);
  const ModelloGriglia m = CostruisciGriglia(p_);
  const VoceGriglia* voce = m.Trova(idgriglia::Comune);
  ASSERT_NE(voce, nullptr);
  ASSERT_LT(static_cast<size_t>(voce->Indice), voce->Scelte.size());
  EXPECT_EQ(voce->Scelte[static_cast<size_t>(voce->Indice)], nomeComune);
  EXPECT_EQ(Elenchi(p_).Comuni[static_cast<size_t>(p_.IndComune)].Codice, comune);
}

TEST_F(FinestraAvviata, SnapshotOfAnUntitledProjectAsksAndRefuses) {
  ASSERT_TRUE(Avvia());
  Esegui(CmdSalvaImmagine);  // answered No
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(d_.Domande[0].Testo,
            "Per inserire delle viste tridimensionali nella relazione è prima necessario salvare il "
            "modello. Vuoi salvare?");
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo, "Modello non definito. Impossibile salvare l'immagine.");
  EXPECT_EQ(p_.NumImmagini(), 0);

  // A titled project with 20 images gets the limit message and nothing more.
  d_.Messaggi.clear();
  p_.NomeFile = casa_ + "/Tetto.QFS";
  for (int k = 0; k < 20; ++k) p_.NomiImmagini.push_back("S" + std::to_string(k) + ".BMP");
  Esegui(CmdSalvaImmagine);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_EQ(d_.Messaggi[0].Testo.rfind("Numero massimo delle immagini memorizzabili = 20.", 0), 0u);
  EXPECT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(p_.NumImmagini(), 20);
}

TEST_F(FinestraAvviata, ExitAsksOnceAndAnswerNoWritesNothing) {
  ASSERT_TRUE(Avvia());
  p_.LatoX = 777;  // as a grid edit leaves it: something to lose
  Esegui(CmdEsci);
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(d_.Domande[0].Testo, "Vuoi salvare prima di uscire?");
  EXPECT_EQ(d_.Domande[0].Titolo, "Uscita dal programma");
  EXPECT_TRUE(d_.DialoghiFile.empty());
  EXPECT_TRUE(wxPendingDelete.Member(f_));  // the window goes
  std::size_t file = 0;
  for (auto& voce : std::filesystem::directory_iterator(casa_)) file += voce.is_regular_file();
  EXPECT_EQ(file, 0u);
}

TEST_F(FinestraAvviata, NewAfterAnEditAsksAndCancelKeepsTheProject) {
  ASSERT_TRUE(Avvia());
  Esegui(CmdNuovo);  // nothing changed since start-up: no question
  EXPECT_TRUE(d_.Domande.empty());
  p_.LatoX = 777;  // as a grid edit leaves it
  d_.RisposteAnnulla = {Risposta::Annulla, Risposta::No};
  Esegui(CmdNuovo);
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(d_.Domande[0].Testo, "Vuoi salvare prima di creare un nuovo progetto?");
  EXPECT_FLOAT_EQ(p_.LatoX, 777);
  Esegui(CmdNuovo);  // No: the edit is let go
  EXPECT_EQ(d_.Domande.size(), 2u);
  EXPECT_FLOAT_EQ(p_.LatoX, 510);
  Esegui(CmdApri);  // the new project is unchanged: the open dialog comes straight away
  EXPECT_EQ(d_.Domande.size(), 2u);
  EXPECT_EQ(d_.DialoghiFile.size(), 1u);
}

TEST_F(FinestraAvviata, ExitCancelledKeepsTheWindow) {
  ASSERT_TRUE(Avvia());
  p_.LatoX = 777;
  d_.RisposteAnnulla = {Risposta::Annulla};
  Esegui(CmdEsci);
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_FALSE(wxPendingDelete.Member(f_));
  // Yes on an untitled project whose save dialog is cancelled: nothing saved, nothing lost.
  d_.RisposteAnnulla = {Risposta::Si};
  Esegui(CmdEsci);
  EXPECT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_FALSE(wxPendingDelete.Member(f_));
}

TEST_F(FinestraAvviata, ItalianToolkitKeepsTheDecimalPointInNumbers) {
  // The toolkit speaks Italian, whose numbers use a comma; the program's own figures do not.
  EXPECT_EQ(wxGetTranslation("Cancel"), "Annulla");
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  EXPECT_EQ(wxString::Format("%.1f", 1.5), "1.5");
  ASSERT_TRUE(Avvia());
  const VoceGriglia* lato = CostruisciGriglia(p_).Trova(idgriglia::LatoX);
  ASSERT_NE(lato, nullptr);
  EXPECT_EQ(lato->Valore, "510.0");
  EXPECT_TRUE(ModificaVoce(p_, idgriglia::LatoX, "512,5").Accettata);  // a comma typed is read
  EXPECT_FLOAT_EQ(p_.LatoX, 512.5f);
}

// ---- project files through the window ----

namespace {

// A project different from the defaults, written where the tests want it.
void ScriviProgetto(const std::string& percorso, float latoX, int immagini) {
  Progetto q;
  NuovoProgetto(q);
  q.LatoX = latoX;
  q.NomiImmagini.clear();
  for (int k = 0; k < immagini; ++k) q.NomiImmagini.push_back("S20260101" + std::to_string(100000 + k) + ".BMP");
  q.CartellaDati = "\\Solaio_Data";
  ASSERT_TRUE(SalvaFile(q, percorso).Ok);
}

}  // namespace

// An opened project and a new one fit the plan to their own extents (a flat slab's sheet is
// 2 LatoX + 280 cm wide, from -80 cm) and centre the 3D view on their slab; a refused file
// leaves both views as they were.
TEST_F(FinestraAvviata, OpenedAndNewProjectsRefitBothViews) {
  ASSERT_TRUE(Avvia());
  const VistaPiano& pianta = f_->Pianta()->Vista();
  const Parametri3D& vista3d = f_->Vista3D()->Vista();
  auto adattate = [&](float latoX) {
    SCOPED_TRACE(latoX);
    EXPECT_FLOAT_EQ(pianta.EstXMax, 2 * latoX + 280);
    EXPECT_NEAR(vista3d.Offset3D[0], -latoX * vista3d.Zoom3D * 0.5f, 1e-3f);
  };
  adattate(510);
  const std::string seicento = casa_ + "/Seicento.QFS";
  ScriviProgetto(seicento, 600, 0);
  d_.File = {seicento};
  Esegui(CmdApri);
  ASSERT_FLOAT_EQ(p_.LatoX, 600);
  adattate(600);

  const std::string rifiutato = casa_ + "/Rifiutato.QFS";
  std::ofstream(rifiutato) << "non un progetto\n";
  d_.File = {rifiutato};
  Esegui(CmdApri);
  ASSERT_FLOAT_EQ(p_.LatoX, 600);
  adattate(600);

  Esegui(CmdNuovo);
  ASSERT_FLOAT_EQ(p_.LatoX, 510);
  adattate(510);
}

TEST_F(FinestraAvviata, StartsOnAProjectGivenOnTheCommandLine) {
  // Quotes come off, the lower-case extension is a project, the path keeps its case.
  const std::string percorso = casa_ + "/Solaio.qfs";
  ScriviProgetto(percorso, 512, 0);
  ASSERT_TRUE(Avvia("\"" + percorso + "\""));
  EXPECT_EQ(p_.NomeFile, percorso);
  EXPECT_FLOAT_EQ(p_.LatoX, 512);
  EXPECT_EQ(f_->GetTitle().utf8_string(),
            "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Solaio.qfs ]");
  EXPECT_TRUE(d_.Messaggi.empty());
}

TEST_F(FinestraAvviata, ARefusedProjectOnTheCommandLineLeavesTheProgramUntitled) {
  const std::string percorso = casa_ + "/Futuro.QFS";
  ScriviProgetto(percorso, 512, 0);
  // A later format version: the reader refuses it.
  std::string testo;
  ASSERT_TRUE(LeggiFileIntero(percorso, testo).Ok);
  testo.replace(testo.find(" 3 "), 3, " 4 ");
  ASSERT_TRUE(ScriviFileSicuro(percorso, testo).Ok);
  ASSERT_TRUE(Avvia(percorso));
  EXPECT_EQ(p_.NomeFile, "");  // a later Save cannot overwrite the refused file
  EXPECT_EQ(f_->GetTitle().utf8_string(), kTitoloAnonimo);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Versione del file non compatibile."), std::string::npos);
}

// A project on the command line whose opening the grid would have adapted (method B, 20 cm
// before the opening under the 25 cm trimmer): the window starts on the adapted project, says
// what changed, and counts the project as changed, so that leaving it asks to save.
TEST_F(FinestraAvviata, AnAdaptedProjectOnTheCommandLineIsSaidAndCountsAsChanged) {
  const std::string percorso = casa_ + "/Adattato.QFS";
  Progetto q;
  NuovoProgetto(q);  // method B
  q.Stato[StatoOpera::Post].DistXForo = 20;
  q.Stato[StatoOpera::Post].DimXForo = 150;
  ASSERT_TRUE(SalvaFile(q, percorso).Ok);
  ASSERT_TRUE(Avvia(percorso));
  EXPECT_EQ(p_.NomeFile, percorso);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].DistXForo, 0);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].DimXForo, 170);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Distanza X del foro (post-operam): da 20 a 0 cm"), std::string::npos)
      << d_.Messaggi[0].Testo;
  EXPECT_EQ(d_.Messaggi[0].Icona, IconaMessaggio::Informazione);
  EXPECT_TRUE(ProgettoModificato(p_));
}

TEST_F(FinestraAvviata, SettingsApplyAfterTheConstructor) {
  Progetto impostazioni;
  NuovoProgetto(impostazioni);
  impostazioni.CartellaUtente = casa_;
  impostazioni.ClasseForo = Metodo::C;
  impostazioni.GammaG1 = 1.4f;
  impostazioni.GammaQ = 1.35f;
  ASSERT_TRUE(ScriviIni(impostazioni).Ok);
  ASSERT_TRUE(Avvia());
  EXPECT_EQ(p_.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(p_.GammaG1, 1.4f);
  EXPECT_FLOAT_EQ(p_.GammaQ, 1.35f);
  // The post-operam state carries the defaults of method C, not those of the constructor's B.
  Progetto atteso;
  NuovoProgetto(atteso);
  atteso.ClasseForo = Metodo::C;
  DefaultPostOperam(atteso);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].BaseTravSec, atteso.Stato[StatoOpera::Post].BaseTravSec);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].IntTravSec, atteso.Stato[StatoOpera::Post].IntTravSec);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].CordY.Base, atteso.Stato[StatoOpera::Post].CordY.Base);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].DimXForo, atteso.Stato[StatoOpera::Post].DimXForo);
}

TEST_F(FinestraAvviata, SaveAsUnderAnotherNameTakesTheImagesAlong) {
  const std::string vecchio = casa_ + "/Solaio.QFS";
  ScriviProgetto(vecchio, 400, 3);
  std::filesystem::create_directories(casa_ + "/Solaio_Data");
  for (int k = 0; k < 3; ++k)
    std::ofstream(casa_ + "/Solaio_Data/S20260101" + std::to_string(100000 + k) + ".BMP") << "BM" << k;
  ASSERT_TRUE(Avvia(vecchio));
  ASSERT_EQ(p_.NumImmagini(), 3);

  // Cancelled: name and images stay.
  Esegui(CmdSalvaConNome);
  EXPECT_EQ(p_.NomeFile, vecchio);
  EXPECT_EQ(p_.NumImmagini(), 3);
  ASSERT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_EQ(d_.DialoghiFile[0].Titolo, "Salva");
  EXPECT_EQ(d_.DialoghiFile[0].NomeIniziale, vecchio);

  // Another name: the new file lists the pictures in its own images folder, which holds copies
  // of them; the old file and its folder keep theirs.
  const std::string nuovo = casa_ + "/Copia.QFS";
  d_.File.push_back(nuovo);
  Esegui(CmdSalvaConNome);
  EXPECT_EQ(p_.NomeFile, nuovo);
  EXPECT_EQ(p_.CartellaDati, "\\Copia_Data");
  EXPECT_EQ(p_.NumImmagini(), 3);
  Progetto letto;
  NuovoProgetto(letto);
  ASSERT_TRUE(LeggiFile(letto, nuovo).Ok);
  EXPECT_EQ(letto.NumImmagini(), 3);
  for (int k = 0; k < 3; ++k) {
    const std::string nome = "S20260101" + std::to_string(100000 + k) + ".BMP";
    EXPECT_TRUE(std::filesystem::is_regular_file(casa_ + "/Copia_Data/" + nome)) << nome;
    EXPECT_TRUE(std::filesystem::is_regular_file(casa_ + "/Solaio_Data/" + nome)) << nome;
  }
  NuovoProgetto(letto);
  ASSERT_TRUE(LeggiFile(letto, vecchio).Ok);
  EXPECT_EQ(letto.NumImmagini(), 3);
  EXPECT_EQ(letto.CartellaDati, "\\Solaio_Data");
  EXPECT_TRUE(d_.Messaggi.empty());
  EXPECT_EQ(f_->GetTitle().utf8_string(), "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Copia.QFS ]");
}

TEST_F(FinestraAvviata, OpenReplacesTheProjectOrLeavesItOnCancel) {
  ASSERT_TRUE(Avvia());
  Esegui(CmdApri);  // cancelled
  EXPECT_EQ(p_.NomeFile, "");
  EXPECT_EQ(f_->GetTitle().utf8_string(), kTitoloAnonimo);
  ASSERT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_EQ(d_.DialoghiFile[0].Titolo, "Apri");

  const std::string percorso = casa_ + "/Tetto.QFS";
  ScriviProgetto(percorso, 640, 0);
  d_.File.push_back(percorso);
  Esegui(CmdApri);
  EXPECT_EQ(p_.NomeFile, percorso);
  EXPECT_FLOAT_EQ(p_.LatoX, 640);
  EXPECT_EQ(f_->GetTitle().utf8_string(), "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Tetto.QFS ]");
}

TEST_F(FinestraAvviata, OpenOfARefusedProjectKeepsThePreviousOneAndItsName) {
  const std::string buono = casa_ + "/Tetto.QFS";
  ScriviProgetto(buono, 640, 0);
  ASSERT_TRUE(Avvia(buono));
  const std::string rifiutato = casa_ + "/Futuro.QFS";
  ScriviProgetto(rifiutato, 512, 0);
  std::string testo;
  ASSERT_TRUE(LeggiFileIntero(rifiutato, testo).Ok);
  testo.replace(testo.find(" 3 "), 3, " 4 ");  // a later format version
  ASSERT_TRUE(ScriviFileSicuro(rifiutato, testo).Ok);

  d_.File.push_back(rifiutato);
  Esegui(CmdApri);
  ASSERT_EQ(d_.Messaggi.size(), 1u);
  EXPECT_NE(d_.Messaggi[0].Testo.find("Versione del file non compatibile."), std::string::npos);
  // Save still points at the project on show, never at the refused file.
  EXPECT_EQ(p_.NomeFile, buono);
  EXPECT_FLOAT_EQ(p_.LatoX, 640);
  EXPECT_EQ(f_->GetTitle().utf8_string(), "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ Tetto.QFS ]");

  // An unreadable file (a directory under the project's name) is refused the same way.
  const std::string cartella = casa_ + "/Cartella.QFS";
  std::filesystem::create_directories(cartella);
  d_.File.push_back(cartella);
  Esegui(CmdApri);
  EXPECT_EQ(p_.NomeFile, buono);
  EXPECT_FLOAT_EQ(p_.LatoX, 640);
}

TEST_F(FinestraAvviata, ExitAnsweredYesSavesAnUntitledProjectThroughTheDialog) {
  ASSERT_TRUE(Avvia());
  p_.LatoX = 777;
  d_.Risposte.push_back(true);
  const std::string percorso = casa_ + "/Uscita.QFS";
  d_.File.push_back(percorso);
  Esegui(CmdEsci);
  ASSERT_EQ(d_.DialoghiFile.size(), 1u);
  EXPECT_EQ(d_.DialoghiFile[0].Titolo, "Salva");
  EXPECT_EQ(d_.DialoghiFile[0].NomeIniziale, "Solaio001.QFS");
  EXPECT_TRUE(std::filesystem::exists(percorso));
  EXPECT_TRUE(wxPendingDelete.Member(f_));
}
