// The windows on the screen they run on (CTest runs this suite on screens of 1600 x 1000,
// 1280 x 800, 1280 x 720, 1024 x 600 and 800 x 600): the main window and every dialog lie
// within the screen; from 1280 x 720 up every dialog shows whole, and on a smaller screen the
// keyboard and the wheel reach every control. Nothing is cut: no caption of the grid, no label.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/button.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "ui/dlg_carichi.h"
#include "ui/griglia_wx.h"

namespace {

// The screen the test runs on, and its name in the pictures ("800x600").
wxRect Schermo() { return wxDisplay(0u).GetGeometry(); }
std::string NomeSchermo() {
  return std::to_string(Schermo().width) + "x" + std::to_string(Schermo().height);
}
// From 1280 x 720 up a dialog shows whole; below it may scroll.
bool SchermoGrande() { return Schermo().width >= 1280 && Schermo().height >= 720; }

// Where a window's client area lies on screen.
wxRect ClienteSulloSchermo(wxWindow* w) {
  return wxRect(w->ClientToScreen(wxPoint(0, 0)), w->GetClientSize());
}

// The part of a window a person sees: inside the screen and inside the client area of every
// window that holds it, up to its top-level window.
wxRect ParteVisibile(wxWindow* w) {
  wxRect r = w->GetScreenRect().Intersect(Schermo());
  for (wxWindow* padre = w->GetParent(); padre && !r.IsEmpty(); padre = padre->GetParent()) {
    r = r.Intersect(ClienteSulloSchermo(padre));
    if (padre->IsTopLevel()) break;
  }
  return r;
}

bool TuttoVisibile(wxWindow* w) { return ParteVisibile(w) == w->GetScreenRect(); }

std::string Nome(wxWindow* w) {
  const std::string didascalia = w->GetLabel().utf8_string();
  return wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " \"" + didascalia + "\"";
}

// Every control of a window that is shown, at every depth.
void Controlli(wxWindow* w, std::vector<wxWindow*>& elenco) {
  for (wxWindow* figlio : w->GetChildren()) {
    if (!figlio->IsShown() || figlio->IsTopLevel()) continue;
    elenco.push_back(figlio);
    Controlli(figlio, elenco);
  }
}

// Nothing of a dialog is cut off: every control lies inside what its container can show (the
// whole of a scrolled area), and every label is as wide as its text.
void NienteTagliato(wxWindow* finestra) {
  std::vector<wxWindow*> elenco;
  Controlli(finestra, elenco);
  for (wxWindow* c : elenco) {
    wxWindow* padre = c->GetParent();
    auto* scorrevole = dynamic_cast<wxScrolledWindow*>(padre);
    const wxSize spazio = scorrevole ? padre->GetVirtualSize() : padre->GetClientSize();
    wxRect r = c->GetRect();
    if (scorrevole) r.Offset(scorrevole->CalcUnscrolledPosition(wxPoint(0, 0)));
    EXPECT_TRUE(wxRect(spazio).Contains(r)) << Nome(c) << " fuori da " << Nome(padre);
    if (auto* t = dynamic_cast<wxStaticText*>(c)) {
      EXPECT_GE(t->GetSize().x, t->GetBestSize().x) << Nome(c) << " tagliata";
    }
  }
}

// The dialog within the screen; on a large screen whole, with nothing to scroll; on any screen
// the keyboard reaches every control it can: after each Tab, the control with the focus is
// wholly in view.
void RaggiuntoDallaTastiera(wxDialog& d) {
  const wxRect cornice = d.GetScreenRect();
  EXPECT_TRUE(Schermo().Contains(cornice)) << "\"" << d.GetTitle() << "\" " << cornice.x << ","
                                           << cornice.y << " " << cornice.width << "x" << cornice.height;
  std::vector<wxWindow*> elenco;
  Controlli(&d, elenco);
  // A document the dialog shows may scroll; the dialog's controls may not.
  if (SchermoGrande())
    for (wxWindow* c : elenco)
      if (auto* s = dynamic_cast<wxScrolledWindow*>(c); s && !dynamic_cast<wxHtmlWindow*>(c)) {
        EXPECT_LE(s->GetVirtualSize().y, s->GetClientSize().y) << "\"" << d.GetTitle() << "\" scorre";
      }
  size_t fuochi = 0;
  for (wxWindow* c : elenco) fuochi += c->CanAcceptFocus() ? 1 : 0;
  std::set<wxWindow*> visti;
  for (size_t passo = 0; passo < fuochi + 3; ++passo) {
    Premi(WXK_TAB);
    // A scrolled body follows the keys once they have moved, as the event loop comes back to it.
    AttendiIlSeguito(20);
    wxWindow* fuoco = wxWindow::FindFocus();
    if (!fuoco || wxGetTopLevelParent(fuoco) != &d) continue;
    // A list's text or a spin's entry: the control the user sees is its parent.
    while (fuoco->GetParent() != nullptr && !fuoco->GetParent()->IsTopLevel() &&
           std::find(elenco.begin(), elenco.end(), fuoco) == elenco.end())
      fuoco = fuoco->GetParent();
    visti.insert(fuoco);
    EXPECT_TRUE(TuttoVisibile(fuoco)) << "\"" << d.GetTitle() << "\": " << Nome(fuoco) << " fuori vista";
  }
  EXPECT_FALSE(visti.empty()) << "\"" << d.GetTitle() << "\": il tasto Tab non ha raggiunto nulla";
}

// The main window started as the program starts it on this screen.
class SchermiPiccoli : public FinestraConCasa {
 protected:
  SchermiPiccoli() : FinestraConCasa("casa_schermi") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    f_->Show();
    Attendi(600);
  }
  // Opens a dialog as the user does and checks it inside its own loop.
  void Controlla(const std::function<void()> apri, const std::string& foto) {
    int viste = 0;
    d_.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        ++viste;
        SCOPED_TRACE(w.GetTitle().utf8_string());
        EXPECT_TRUE(FotografaFinestra(&w, foto + "_" + NomeSchermo()));
        NienteTagliato(&w);
        RaggiuntoDallaTastiera(w);
        w.EndModal(wxID_CANCEL);
      });
    };
    apri();
    d_.SuModale = nullptr;
    EXPECT_EQ(viste, 1) << foto;
  }
  void Pulsante(const char* riga) {
    GrigliaWx* g = f_->Griglia();
    g->PremiPulsante(g->RigaDidascalia(riga));
  }
  // "Analisi dei carichi" opened by a click on its grid button; `passi` run inside it, once it
  // is on screen, and close it.
  void AnalisiDalPulsante(const std::function<void(DlgCarichi&)>& passi) {
    GrigliaWx* g = f_->Griglia();
    g->SelectProperty(g->RigaDidascalia("Calcolo carichi"), true);
    Attendi(200);
    auto* pulsanti = dynamic_cast<wxPGMultiButton*>(g->GetEditorControlSecondary());
    ASSERT_NE(pulsanti, nullptr);
    bool vista = false;
    d_.SuModale = [&](wxDialog& w) {
      return ModaleGuidato(w, [&] {
        vista = true;
        passi(dynamic_cast<DlgCarichi&>(w));
      });
    };
    Clicca(pulsanti->GetButton(0));
    d_.SuModale = nullptr;
    EXPECT_TRUE(vista);
  }
  // Types a refused value into "Spessore cappa": the reason (holding `atteso`) stands in whole
  // lines beside the buttons, none of them cut; "Annulla" then closes the window.
  static void Errore(DlgCarichi& dlg, const std::string& digitato, const std::string& atteso,
                     const std::string& foto) {
    wxTextCtrl* campo = dlg.Campo("Spessore cappa");
    ASSERT_NE(campo, nullptr);
    Digita(campo, digitato);
    Attendi(300);
    // The line of the reason: the red text beside the buttons.
    wxStaticText* stato = nullptr;
    for (wxWindow* figlio : dlg.GetChildren())
      if (auto* t = dynamic_cast<wxStaticText*>(figlio); t && !t->GetLabel().empty()) stato = t;
    ASSERT_NE(stato, nullptr);
    const wxString testo = stato->GetLabel();
    EXPECT_NE(testo.Find(wxString::FromUTF8(atteso)), wxNOT_FOUND) << testo.utf8_string();
    for (const wxString& riga : wxSplit(testo, '\n', '\0'))
      EXPECT_LE(stato->GetTextExtent(riga).x, stato->GetSize().x) << riga.utf8_string();
    EXPECT_GE(stato->GetSize().y, stato->GetBestSize().y);
    EXPECT_TRUE(TuttoVisibile(stato)) << testo.utf8_string();
    for (const char* pulsante : {"Ok", "Annulla"}) {
      wxButton* b = Trova<wxButton>(&dlg, pulsante);
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(TuttoVisibile(b)) << pulsante;
      EXPECT_FALSE(b->GetScreenRect().Intersects(stato->GetScreenRect())) << pulsante;
    }
    EXPECT_TRUE(FotografaFinestra(&dlg, foto + NomeSchermo()));
    CliccaPulsante(&dlg, "Annulla");
  }
};

// The main window within the screen, its tabs and toolbar whole, every caption and value of the
// grid whole beside its splitter, and the 3D options inside the window.
TEST_F(SchermiPiccoli, FinestraPrincipale) {
  EXPECT_TRUE(Schermo().Contains(f_->GetScreenRect()));
  // The bars lie outside the frame's client area, inside the frame.
  wxToolBar* barra = f_->GetToolBar();
  EXPECT_TRUE(f_->GetScreenRect().Contains(barra->GetScreenRect()));
  EXPECT_TRUE(TuttoVisibile(f_->Schede()));
  EXPECT_TRUE(TuttoVisibile(f_->PannelloDestro()));
  wxPropertyGrid* pg = f_->Griglia();
  const int divisore = pg->GetSplitterPosition();
  const int valori = pg->GetClientSize().x - divisore;
  for (wxPropertyGridIterator it = pg->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
    wxPGProperty* voce = *it;
    if (voce->IsCategory()) continue;
    const int inizio = pg->GetMarginWidth() + (static_cast<int>(voce->GetDepth()) - 1) * 10 + 4;
    EXPECT_LE(inizio + pg->GetTextExtent(voce->GetLabel()).x, divisore) << voce->GetLabel().utf8_string();
    EXPECT_LE(pg->GetTextExtent(voce->GetValueAsString()).x + 8, valori) << voce->GetLabel().utf8_string();
  }
  EXPECT_TRUE(FotografaFinestra(f_, "finestra_principale_schermo_" + NomeSchermo()));
}

// Every dialog of the program that this suite opens, through its menu command or its grid
// button: on screen, nothing cut, every control reached.
TEST_F(SchermiPiccoli, OgniDialogo) {
  // A saved project, so that the image manager opens on it.
  p_.NomeFile = casa_ + "/Solaio.QFS";
  ASSERT_TRUE(SalvaFile(p_, p_.NomeFile).Ok);
  for (int tipologia : {0, 1, 2}) {
    f_->Griglia()->ChangePropertyValue(f_->Griglia()->Riga(50), tipologia);
    Attendi(200);
    wxTheApp->ProcessPendingEvents();
    Controlla([&] { Pulsante("Calcolo carichi"); }, "analisi_carichi_" + std::to_string(tipologia));
  }
  Controlla([&] { Pulsante("Aiuto per località"); }, "ricerca_comune");
  Controlla([&] { Pulsante("Armatura travetti"); }, "armatura_travetti");
  Controlla([&] { Pulsante("Cordoli cerchiatura dir. X"); }, "sezione_cordoli");
  Controlla([&] { Esegui(CmdCriteri); }, "criteri");
  Controlla([&] { Esegui(CmdOpzioniColore); }, "preferenze_colori");
  Controlla([&] { Esegui(CmdGestioneImmagini); }, "gestione_immagini");
  Controlla([&] { Esegui(CmdRelazione); }, "relazione");
  Controlla([&] { Esegui(CmdComputo); }, "computo");
}

// "Analisi dei carichi" of a pitched roof, its longest form, opened by its grid button: on a
// small screen its last rows lie below the screen's edge, and the wheel brings them, and back
// the first ones, into view while the buttons stay in view.
TEST_F(SchermiPiccoli, AnalisiDeiCarichiFinoAllUltimaRiga) {
  GrigliaWx* g = f_->Griglia();
  g->ChangePropertyValue(g->Riga(50), 1);  // "Copertura a falda in c.a."
  Attendi(200);
  wxTheApp->ProcessPendingEvents();
  AnalisiDalPulsante([&](DlgCarichi& dlg) {
    wxStaticText* ultima = Trova<wxStaticText>(&dlg, "Volume di calcestruzzo");
    wxTextCtrl* prima = dlg.Campo("Spessore cappa");
    ASSERT_TRUE(ultima && prima);
    wxWindow* corpo = ultima->GetParent();
    while (corpo && !dynamic_cast<wxScrolledWindow*>(corpo)) corpo = corpo->GetParent();
    ASSERT_NE(corpo, nullptr);
    EXPECT_TRUE(TuttoVisibile(prima));
    if (!SchermoGrande()) {
      EXPECT_FALSE(TuttoVisibile(ultima)) << "nulla da scorrere";
    }
    // The pointer on the left margin, beside the labels, never on a list the wheel would turn.
    Muovi(corpo, wxPoint(4, corpo->GetClientSize().y / 2));
    GiraRotella(40);
    EXPECT_TRUE(TuttoVisibile(ultima));
    for (const char* pulsante : {"Ok", "Annulla"})
      EXPECT_TRUE(TuttoVisibile(Trova<wxButton>(&dlg, pulsante))) << pulsante;
    EXPECT_TRUE(FotografaFinestra(&dlg, "analisi_carichi_ultima_riga_" + NomeSchermo()));
    GiraRotella(-40);
    EXPECT_TRUE(TuttoVisibile(prima));
    CliccaPulsante(&dlg, "Annulla");
  });
}

// A value the load analysis refuses, typed into "Analisi dei carichi": the reason is shown on the
// window's bottom line beside the buttons, in lines as wide as that room, none of it cut and
// the buttons in view.
// A refused "Spessore cappa": the reason stands in whole lines beside the buttons, none cut;
// "Annulla" then drops the typed value.
TEST_F(SchermiPiccoli, AnalisiDeiCarichiErroreInRigheIntere) {
  // A value out of bounds: the bounds are told.
  d_.Risposte = {true};
  AnalisiDalPulsante([&](DlgCarichi& dlg) { Errore(dlg, "-5", "Valori", "analisi_carichi_errore_"); });
}

TEST_F(SchermiPiccoli, AnalisiDeiCarichiCitazioneLungaInRigheIntere) {
  // A long text without a space, which no wrapping could break: it is quoted shortened.
  d_.Risposte = {true};
  AnalisiDalPulsante([&](DlgCarichi& dlg) {
    Errore(dlg, std::string(40, '7') + "abc" + std::string(40, '9'), "…", "analisi_carichi_errore_lungo_");
  });
}

// The grid's in-place buttons and the list of the slab use, on the selected row: each as large
// as its caption and its longest choice ask, inside the grid.
TEST_F(SchermiPiccoli, PulsantiEdElenchiDellaGrigliaInteri) {
  GrigliaWx* g = f_->Griglia();
  struct Caso {
    int metodo;
    const char* riga;
  };
  const Caso casi[] = {{1, "Cordoli cerchiatura dir. X"}, {1, "Cordoli cerchiatura dir. Y"},
                       {0, "Travi dir. X"}, {2, "Travi dir. Y"}, {1, "Armatura travetti"},
                       {2, "Armatura travetti secondari"}, {1, "Calcolo carichi"},
                       {1, "Aiuto per località"}, {1, "Tipologia"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.riga);
    p_.ClasseForo = static_cast<Metodo>(c.metodo);
    DefaultPostOperam(p_);
    f_->SetPropertyGrid1();
    Attendi(100);
    wxPGProperty* riga = g->RigaDidascalia(c.riga);
    ASSERT_NE(riga, nullptr);
    g->EnsureVisible(riga);
    g->SelectProperty(riga, true);
    Attendi(200);
    // A button is the toolkit's own, as tall as it asks or cut; the list draws itself to the
    // row's height, as wide as its longest choice asks.
    auto* pulsanti = dynamic_cast<wxPGMultiButton*>(g->GetEditorControlSecondary());
    wxWindow* w = pulsanti ? pulsanti->GetButton(0) : g->GetEditorControl();
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->GetSize().x, w->GetBestSize().x) << Nome(w);
    if (pulsanti) {
      EXPECT_GE(w->GetSize().y, w->GetBestSize().y) << Nome(w);
      // The caption with a margin inside the button's border on either side, and the button
      // clear of the grid's vertical scroll bar, which is drawn over the grid's right edge.
      wxString didascalia = w->GetLabel();
      didascalia.Trim(true).Trim(false);
      EXPECT_GE(w->GetSize().x, w->GetTextExtent(didascalia).x + 2 * w->FromDIP(8)) << Nome(w);
      const int destra = g->ScreenToClient(w->GetScreenRect().GetBottomRight()).x;
      EXPECT_LT(destra, g->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, g)) << Nome(w);
    }
    EXPECT_TRUE(ClienteSulloSchermo(g).Contains(w->GetScreenRect())) << Nome(w);
    std::string nome = c.riga;
    std::replace(nome.begin(), nome.end(), ' ', '_');
    FotografaFinestra(f_->PannelloDestro(), "griglia_" + nome + "_" + NomeSchermo());
  }
}

}  // namespace
