// The whole program with no mouse: from start-up the grid is reached and filled, every window
// is opened with its key and closed with Return or Escape, and the report, the bill of
// materials, the DXF drawing and the project are written, holding what was typed. Besides:
// the grid's focus frame, the grid after a dialog has closed over it, and the image manager's
// delete button. (File choosers are answered by the scripted dialogs; every other window is
// shown and driven by the X server's keyboard.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/file_progetto.h"
#include "model/localita.h"
#include "model/stato.h"
#include "ui/frm_dxf.h"
#include "ui/frm_img.h"
#include "ui/frm_relazione.h"
#include "ui/frm_ricerca.h"
#include "ui/griglia_wx.h"

namespace fs = std::filesystem;

namespace {

// The snapshots written under a folder.
int Istantanee(const std::string& cartella) {
  int n = 0;
  for (const auto& f : fs::recursive_directory_iterator(cartella))
    if (f.is_regular_file() && (f.path().extension() == ".BMP" || f.path().extension() == ".bmp")) ++n;
  return n;
}

class ProgrammaDaTastiera : public FinestraMostrataConCasa {
 protected:
  ProgrammaDaTastiera() : FinestraMostrataConCasa("casa_programma_tastiera") {}
  // Tab until the window has the focus; false when the round never reaches it.
  static bool TabFino(wxWindow* bersaglio) {
    for (int i = 0; i < 40 && wxWindow::FindFocus() != bersaglio; ++i) Premi(WXK_TAB);
    return wxWindow::FindFocus() == bersaglio;
  }
  // Inside a window: Tab to its button with that caption, and Space presses it.
  static void PremiConTastiera(wxDialog& w, const wxString& didascalia) {
    wxButton* b = Trova<wxButton>(&w, didascalia);
    ASSERT_NE(b, nullptr) << didascalia.utf8_string();
    ASSERT_TRUE(TabFino(b)) << didascalia.utf8_string();
    Premi(WXK_SPACE);
    Attendi(300);
  }
};

TEST_F(ProgrammaDaTastiera, DallAvvioAlProgettoSalvatoSenzaMouse) {
  const std::string progetto = casa_ + "/Solaio_tastiera.QFS";
  const std::string relazione = casa_ + "/relazione_tastiera.rtf";
  const std::string computo = casa_ + "/computo_tastiera.rtf";
  const std::string dxf = casa_ + "/disegno_tastiera.dxf";
  d_.File = {progetto, relazione, computo, dxf};

  // Into the grid and a few rows typed: a dimension, the opening, a load.
  for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
  ASSERT_TRUE(NellaGriglia());
  ScriviNellaRiga("Lato X", "520");
  ScriviNellaRiga("Dimensione X del foro", "110");
  EXPECT_FLOAT_EQ(p_.LatoX, 520);
  EXPECT_FLOAT_EQ(p_.Stato[StatoOpera::Post].DimXForo, 110);

  // The grid's in-place buttons with F4: each window closes with Escape, the load analysis
  // with Return on its "Ok".
  ASSERT_EQ(p_.ClasseForo, Metodo::B);  // the default opening, trimmed by two pairs of curbs
  for (const char* riga : {"Armatura travetti", "Cordoli cerchiatura dir. Y", "Aiuto per località"}) {
    SCOPED_TRACE(riga);
    ASSERT_TRUE(VaiAllaRiga(riga));
    AlProssimoDialogo([](wxDialog&) { Premi(WXK_ESCAPE); });
    Premi(WXK_F4);
    Attendi(300);
  }
  ASSERT_TRUE(VaiAllaRiga("Calcolo carichi"));
  int chiusura = wxID_NONE;  // how the analysis window closed: Return presses its "Ok"
  d_.SuModale = [&chiusura](wxDialog& w) { return chiusura = ModaleGuidato(w, [] { Premi(WXK_RETURN); }); };
  Premi(WXK_F4);
  Attendi(300);
  EXPECT_EQ(chiusura, wxID_OK);
  ScriviNellaRiga("Variabile Q", "350");
  EXPECT_FLOAT_EQ(p_.Q, 350);

  // The menus' windows with Alt and the caption's letter, the toolbar's with Ctrl and a letter.
  struct Finestra {
    int tasto, modificatori, poi;  // poi: the menu item's letter, 0 when the key opens it
    const char* titolo;
  };
  for (const Finestra& w : {Finestra{'f', wxMOD_ALT, 'o', "Preferenze colori"},
                            Finestra{'i', wxMOD_ALT, 'i', ""},
                            Finestra{'p', wxMOD_CONTROL, 0, "Criteri di progetto"}}) {
    SCOPED_TRACE(w.titolo);
    const size_t prima = d_.Modali.size();
    AlProssimoDialogo([](wxDialog&) { Premi(WXK_ESCAPE); });
    Combinazione(w.tasto, w.modificatori);
    if (w.poi) Premi(w.poi);
    Attendi(300);
    ASSERT_EQ(d_.Modali.size(), prima + 1);
    EXPECT_EQ(d_.Modali.back(), w.titolo);
  }

  // Saved with "&Salva" from the File menu. (The loads are not written: the file keeps the
  // analysis they are computed from, and the typed Q is named before the file is written.)
  AlProssimoDialogo([](wxDialog&) { ADD_FAILURE() << "nessuna finestra attesa"; });
  d_.Risposte = {true};
  Combinazione('f', wxMOD_ALT);
  Premi('s');
  Attendi(300);
  ASSERT_TRUE(fs::exists(progetto));
  ASSERT_EQ(d_.Domande.size(), 1u);
  EXPECT_EQ(d_.Domande[0].Titolo, "Carichi digitati");
  Progetto letto;
  ASSERT_TRUE(LeggiFile(letto, progetto).Ok);
  EXPECT_FLOAT_EQ(letto.LatoX, 520);
  EXPECT_FLOAT_EQ(letto.Stato[StatoOpera::Post].DimXForo, 110);

  // A snapshot for the report, seen in the image manager.
  Combinazione('i', wxMOD_CONTROL);
  Attendi(500);
  ASSERT_EQ(Istantanee(casa_), 1);
  AlProssimoDialogo([](wxDialog& w) {
    EXPECT_EQ(dynamic_cast<FrmIMG&>(w).Lista()->GetCount(), 1u);
    Premi(WXK_ESCAPE);
  });
  Combinazione('g', wxMOD_CONTROL);

  // The report and the bill: saved with their button, closed with Escape.
  for (const auto& [lettera, pulsante] : {std::pair{'r', "Salva relazione "}, std::pair{'m', "Salva computo "}}) {
    SCOPED_TRACE(pulsante);
    AlProssimoDialogo([pulsante = wxString(pulsante)](wxDialog& w) {
      PremiConTastiera(w, pulsante);
      Premi(WXK_ESCAPE);
    });
    Combinazione(lettera, wxMOD_CONTROL);
    Attendi(300);
  }
  ASSERT_TRUE(fs::exists(relazione));
  ASSERT_TRUE(fs::exists(computo));
  EXPECT_NE(ContenutoFile(relazione).find("520"), std::string::npos);
  EXPECT_NE(ContenutoFile(relazione).find("350"), std::string::npos);
  EXPECT_NE(ContenutoFile(computo).find("COMPUTO DEI MATERIALI"), std::string::npos);

  // The DXF: the saved project moved into the drawing's list, "Salva file DXF", Escape.
  AlProssimoDialogo([](wxDialog& w) {
    auto& dlg = dynamic_cast<FrmDXF&>(w);
    ASSERT_TRUE(TabFino(dlg.FileDisponibili()));
    Premi(WXK_HOME);
    Premi(WXK_SPACE);
    PremiConTastiera(w, ">");
    EXPECT_EQ(dlg.FileScelti()->GetCount(), 1u);
    PremiConTastiera(w, "Salva file DXF ");
    EXPECT_EQ(dlg.FileScelti()->GetCount(), 1u);  // the list stays for the next drawing
    Premi(WXK_ESCAPE);
  });
  Combinazione('g', wxMOD_ALT);
  Premi('g');
  Attendi(300);
  ASSERT_TRUE(fs::exists(dxf));
  EXPECT_NE(ContenutoFile(dxf).find("520"), std::string::npos);
  // The DXF file box offered the project's name, ready to be confirmed.
  ASSERT_EQ(d_.DialoghiFile.size(), 4u);
  EXPECT_EQ(d_.DialoghiFile[3].NomeIniziale, "Solaio_tastiera.DXF");

  EXPECT_EQ(d_.Modali, (std::vector<std::string>{
                           "Armature travetti", "Dati cerchiatura. Cordolo post-operam direzione Y", "Ricerca comune", "Analisi dei carichi",
                           "Preferenze colori", "", "Criteri di progetto",
                           "Gestione immagini della relazione", "Relazione di calcolo",
                           "Computo materiali", "File DXF"}));
  for (const auto& m : d_.Messaggi)
    EXPECT_NE(m.Icona, IconaMessaggio::Esclamazione) << m.Testo;
  EXPECT_TRUE(d_.DialoghiFile.size() == 4u);
  FotografaFinestra(f_, "programma_da_tastiera");
}

}  // namespace

namespace {

// "Cancella immagine" answers only while the list has a picture to delete: disabled on an empty
// list, enabled with a snapshot, disabled again once the keyboard has deleted it.
TEST_F(ProgrammaDaTastiera, CancellaImmagineSoloConUnaImmagineInElenco) {
  d_.File = {casa_ + "/Solaio_immagini.QFS"};
  Esegui(CmdSalva);
  ASSERT_TRUE(fs::exists(casa_ + "/Solaio_immagini.QFS"));
  auto cancella = [](wxDialog& w) { return Trova<wxButton>(&w, "Cancella immagine "); };
  AlProssimoDialogo([&](wxDialog& w) {
    SCOPED_TRACE("elenco vuoto");
    ASSERT_NE(cancella(w), nullptr);
    EXPECT_FALSE(cancella(w)->IsEnabled());
    Premi(WXK_ESCAPE);
  });
  Esegui(CmdGestioneImmagini);

  Esegui(CmdSalvaImmagine);
  ASSERT_EQ(Istantanee(casa_), 1);
  AlProssimoDialogo([&](wxDialog& w) {
    SCOPED_TRACE("una immagine");
    wxButton* b = cancella(w);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsEnabled());
    FotografaSchermo("gestione_immagini_una");
    ASSERT_TRUE(TabFino(b));
    Premi(WXK_SPACE);
    Attendi(300);
    EXPECT_EQ(dynamic_cast<FrmIMG&>(w).Lista()->GetCount(), 0u);
    EXPECT_FALSE(b->IsEnabled());
    FotografaSchermo("gestione_immagini_vuota");
    Premi(WXK_ESCAPE);
  });
  Esegui(CmdGestioneImmagini);
  EXPECT_EQ(d_.Modali.size(), 2u);
}

}  // namespace

namespace {

// The grid draws its dotted focus frame while it has the focus only: not at start-up with the
// focus elsewhere, around the selected row once Tab has brought the focus in, and no longer
// once Shift+Tab has taken it out.
TEST_F(ProgrammaDaTastiera, LaCorniceDelFuocoSoloConIlFuoco) {
  GrigliaWx* g = f_->Griglia();
  auto griglia = [&](const char* nome) {
    Attendi(300);
    FotografaFinestra(f_, nome);
    return Schermata(wxRect(g->ClientToScreen(wxPoint(0, 0)), g->GetClientSize()));
  };
  ASSERT_FALSE(NellaGriglia());
  EXPECT_EQ(RigheTratteggiate(griglia("cornice_avvio")), 0);
  for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
  ASSERT_TRUE(NellaGriglia());
  ASSERT_NE(g->GetSelection(), nullptr);
  EXPECT_GT(RigheTratteggiate(griglia("cornice_nella_griglia")), 0);
  wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
  Attendi(150);
  ASSERT_FALSE(NellaGriglia());
  EXPECT_EQ(RigheTratteggiate(griglia("cornice_fuori")), 0);
}

// A file dialog closed over the grid leaves no stripe of its edge there: what the screen shows
// once it has gone is what a fresh repaint of the grid draws.
TEST_F(ProgrammaDaTastiera, LaGrigliaPulitaDopoUnaSceltaFile) {
  GrigliaWx* g = f_->Griglia();
  const wxRect area(g->ClientToScreen(wxPoint(0, 0)), g->GetClientSize());
  DialoghiWx veri(f_);
  ManoSuModale<wxFileDialog> mano([](wxFileDialog& d) {
    FotografaSchermo("scelta_file_sopra_la_griglia");
    Premi(WXK_ESCAPE);
  });
  DialogoFile apri;
  apri.Titolo = "Apri";
  apri.Descrizione = "File Dati (*.QFS)";
  apri.Modello = "*.QFS";
  EXPECT_FALSE(veri.ScegliFile(apri));
  ASSERT_EQ(mano.Visti(), 1);
  Attendi(500);
  const wxImage dopo = Schermata(area);
  FotografaFinestra(f_, "griglia_dopo_scelta_file");
  g->Refresh();
  g->Update();
  Attendi(400);
  const wxImage ridisegnata = Schermata(area);
  ASSERT_TRUE(dopo.IsOk() && ridisegnata.IsOk());
  int diversi = 0;
  for (int y = 0; y < dopo.GetHeight(); ++y)
    for (int x = 0; x < dopo.GetWidth(); ++x)
      if (dopo.GetRed(x, y) != ridisegnata.GetRed(x, y) || dopo.GetGreen(x, y) != ridisegnata.GetGreen(x, y) ||
          dopo.GetBlue(x, y) != ridisegnata.GetBlue(x, y))
        ++diversi;
  EXPECT_EQ(diversi, 0);
}

}  // namespace

namespace {

class CarichiDaTastiera : public ProgrammaDaTastiera {
 protected:
  // Into the grid, and Q typed over the 200 daN/m2 the analysis gives.
  void DigitaQ() {
    for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
    ASSERT_TRUE(NellaGriglia());
    ScriviNellaRiga("Variabile Q", "350");
    ASSERT_FLOAT_EQ(p_.Q, 350);
  }
  bool DettoAllUtente(const std::string& testo) const {
    for (const auto& m : d_.Messaggi)
      if (m.Testo.find(testo) != std::string::npos) return true;
    return false;
  }
};

// The file holds no loads: the save names the typed Q and what opening will give (No writes
// nothing), and the file opened again says what the recompute replaced, old and new.
TEST_F(CarichiDaTastiera, UnQDigitatoSalvatoERiaperto) {
  DigitaQ();
  const std::string progetto = casa_ + "/Solaio_digitato.QFS";
  for (const bool si : {false, true}) {
    d_.Risposte = {si};
    d_.File = {progetto};
    Combinazione('f', wxMOD_ALT);
    Premi('s');
    Attendi(300);
    EXPECT_EQ(fs::exists(progetto), si);
  }
  ASSERT_EQ(d_.Domande.size(), 2u);
  for (const auto& q : d_.Domande) {
    EXPECT_EQ(q.Titolo, "Carichi digitati");
    EXPECT_NE(q.Testo.find("Variabile Q: digitato 350.0, all'apertura 200.0"), std::string::npos) << q.Testo;
  }

  // Opening the file drops the typed Q: asked first, and Yes goes on.
  d_.File = {progetto};
  d_.Risposte = {true};
  Combinazione('f', wxMOD_ALT);
  Premi('a');
  Attendi(500);
  ASSERT_EQ(d_.Domande.size(), 3u);
  EXPECT_EQ(d_.Domande[2].Titolo, "Apertura progetto");
  EXPECT_EQ(p_.NomeFile, progetto);
  EXPECT_FLOAT_EQ(p_.Q, 200);
  EXPECT_TRUE(DettoAllUtente("Carichi ricalcolati: Variabile Q 350.0 -> 200.0"));
  EXPECT_EQ(f_->Griglia()->RigaDidascalia("Variabile Q")->GetValueAsString(), "200.0");
}

// A comune chosen in "Ricerca comune" by keyboard after a typed Q: in the list reached with Tab the
// first Down takes the first match, and the recompute for the new site names the Q it replaced.
TEST_F(CarichiDaTastiera, UnComuneSceltoDopoUnQDigitato) {
  DigitaQ();
  ASSERT_TRUE(VaiAllaRiga("Aiuto per località"));
  AlProssimoDialogo([](wxDialog& w) {
    wxListBox* elenco = dynamic_cast<FrmFind&>(w).Elenco();
    wxUIActionSimulator().Text("bologn");
    Attendi(100);
    Premi(WXK_RETURN);  // searches
    ASSERT_GE(elenco->GetCount(), 2u);
    ASSERT_TRUE(elenco->GetString(0).StartsWith("Bologna  ("));
    ASSERT_TRUE(TabFino(elenco));
    Premi(WXK_DOWN);
    EXPECT_EQ(elenco->GetSelection(), 0);
    Premi(WXK_DOWN);
    EXPECT_EQ(elenco->GetSelection(), 1);
    Premi(WXK_UP);
    EXPECT_EQ(elenco->GetSelection(), 0);
    FotografaSchermo("ricerca_comune_prima_riga");
    Premi(WXK_RETURN);
  });
  Premi(WXK_F4);
  Attendi(300);
  EXPECT_EQ(Elenchi(p_).Comuni[static_cast<size_t>(p_.IndComune)].Nome, "Bologna");
  EXPECT_FLOAT_EQ(p_.Q, 200);
  EXPECT_TRUE(DettoAllUtente("Carichi ricalcolati: Variabile Q 350.0 -> 200.0"));
}

// The window with the frame the window manager draws around it, as the display shows it.
wxRect ConCornice(wxWindow* w) {
  struct Rettangolo {
    int x, y, width, height;
  };
  using Finestra = void* (*)(void*);
  using Estensione = void (*)(void*, Rettangolo*);
  static const auto finestra = reinterpret_cast<Finestra>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  static const auto estensione = reinterpret_cast<Estensione>(dlsym(RTLD_DEFAULT, "gdk_window_get_frame_extents"));
  void* gdk = finestra && w->GetHandle() ? finestra(w->GetHandle()) : nullptr;
  if (!gdk || !estensione) return w->GetScreenRect();
  Rettangolo r{};
  estensione(gdk, &r);
  return wxRect(r.x, r.y, r.width, r.height);
}

// "Armature travetti" opens on its first field; "Analisi dei carichi" and "Relazione di calcolo"
// stand whole on the screen, frame included.
TEST_F(CarichiDaTastiera, FinestreAperteSulPrimoCampoEInteroNelloSchermo) {
  for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
  ASSERT_TRUE(NellaGriglia());
  const wxRect schermo = wxDisplay(0u).GetGeometry();
  const std::string dimensioni = std::to_string(schermo.width) + "x" + std::to_string(schermo.height);
  ASSERT_TRUE(VaiAllaRiga("Armatura travetti"));
  AlProssimoDialogo([&](wxDialog& w) {
    wxChoice* primo = nullptr;
    std::function<void(wxWindow*)> cerca = [&](wxWindow* padre) {
      for (wxWindow* figlio : padre->GetChildren()) {
        if (!primo) primo = dynamic_cast<wxChoice*>(figlio);
        if (!primo) cerca(figlio);
      }
    };
    cerca(&w);
    ASSERT_NE(primo, nullptr);
    wxWindow* fuoco = wxWindow::FindFocus();
    EXPECT_TRUE(fuoco == primo || (fuoco && fuoco->GetParent() == primo))
        << (fuoco ? wxString(fuoco->GetClassInfo()->GetClassName()) + " \"" + fuoco->GetLabel() + "\"" : "nessuno");
    FotografaSchermo("armature_travetti_" + dimensioni);
    Premi(WXK_ESCAPE);
  });
  Premi(WXK_F4);
  Attendi(300);

  const auto intero = [&](const char* nome) {
    return [&, nome](wxDialog& w) {
      Attendi(300);
      const wxRect r = ConCornice(&w);
      EXPECT_TRUE(schermo.Contains(r)) << w.GetTitle() << ": " << r.x << "," << r.y << " " << r.width << "x"
                                       << r.height;
      FotografaSchermo(std::string(nome) + "_" + dimensioni);
      Premi(WXK_ESCAPE);
    };
  };
  ASSERT_TRUE(VaiAllaRiga("Calcolo carichi"));
  AlProssimoDialogo(intero("analisi_carichi"));
  Premi(WXK_F4);
  Attendi(500);
  AlProssimoDialogo(intero("relazione_di_calcolo"));
  Combinazione('r', wxMOD_CONTROL);
  Attendi(500);
  EXPECT_EQ(d_.Modali, (std::vector<std::string>{"Armature travetti", "Analisi dei carichi", "Relazione di calcolo"}));
}

}  // namespace
