// The keys every desktop program answers, through the X server's keyboard: the commands' Ctrl
// keys from the main window, the grid's spreadsheet keys and a held arrow, the views' keys, and
// a focus that shows at every stop of "Criteri di progetto". (A complaint of the toolkit on the
// console fails the test during which it comes.)
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "aiuti_gui.h"
#include "drawing/vista_piano.h"
#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "ui/frm_criteri.h"
#include "ui/griglia_wx.h"
#include "ui/pianta_canvas.h"
#include "ui/vista3d_canvas.h"
#include "view3d/vista3d.h"

namespace fs = std::filesystem;

namespace {

class TastieraFinestra : public FinestraMostrataConCasa {
 protected:
  TastieraFinestra() : FinestraMostrataConCasa("casa_tasti_finestra") {}
  // Return opens the row's editor and the text is typed over the value, not yet entered.
  void ApriEScrivi(const std::string& riga, const char* testo) {
    ASSERT_TRUE(TabNellaGriglia());
    ASSERT_TRUE(VaiAllaRiga(riga)) << riga;
    Premi(WXK_RETURN);
    ASSERT_TRUE(f_->Griglia()->IsEditorFocused());
    wxUIActionSimulator().Text(testo);
    Attendi(100);
  }
  // True when the row lies whole inside the grid's visible area.
  bool Visibile(wxPGProperty* riga) const {
    GrigliaWx* g = f_->Griglia();
    const int cima = g->CalcUnscrolledPosition(wxPoint(0, 0)).y;
    const wxRect r = g->GetPropertyRect(riga, riga);
    return r.y >= cima && r.GetBottom() < cima + g->GetClientSize().y;
  }
};

using TastieraComandi = TastieraFinestra;
using TastieraGriglia = TastieraFinestra;
using TastieraViste = TastieraFinestra;
using TastieraCriteri = TastieraFinestra;

// Each file command answers its key from the main window, and the menu shows the key beside the
// item. Ctrl+S comes while a value is still in the grid's editor: the file holds that value.
TEST_F(TastieraComandi, ITastiDeiComandiDiFile) {
  const std::string progetto = casa_ + "/Solaio_ctrl.QFS", copia = casa_ + "/Solaio_copia.QFS";
  ApriEScrivi("Lato X", "520");
  struct Caso {
    const char* nome;
    int tasto, modificatori, comando;
    std::function<void()> prima, dopo;
  };
  const Caso casi[] = {
      {"Ctrl+S", 's', wxMOD_CONTROL, CmdSalva, [&] { d_.File = {progetto}; },
       [&] {
         ASSERT_TRUE(fs::exists(progetto));
         Progetto letto;
         ASSERT_TRUE(LeggiFile(letto, progetto).Ok);
         EXPECT_FLOAT_EQ(letto.LatoX, 520);
         EXPECT_FALSE(f_->ModificheNonSalvate());
       }},
      {"Ctrl+Shift+S", 's', wxMOD_CONTROL | wxMOD_SHIFT, CmdSalvaConNome, [&] { d_.File = {copia}; },
       [&] {
         EXPECT_EQ(d_.DialoghiFile.back().Titolo, "Salva");
         EXPECT_TRUE(fs::exists(copia));
         EXPECT_EQ(p_.NomeFile, copia);
       }},
      {"Ctrl+O", 'o', wxMOD_CONTROL, CmdApri, [&] { d_.File = {progetto}; },
       [&] {
         EXPECT_EQ(d_.DialoghiFile.back().Titolo, "Apri");
         EXPECT_EQ(p_.NomeFile, progetto);
       }},
      {"Ctrl+N", 'n', wxMOD_CONTROL, CmdNuovo, [] {},
       [&] {
         EXPECT_TRUE(Anonimo(p_.NomeFile)) << p_.NomeFile;
         EXPECT_FLOAT_EQ(p_.LatoX, 510);  // the new project's slab
       }},
      // With an edit not saved, the exit asks; Cancel keeps the window.
      {"Ctrl+Q", 'q', wxMOD_CONTROL, CmdEsci,
       [&] {
         f_->Griglia()->ChangePropertyValue(f_->Griglia()->RigaDidascalia("Lato X"), wxString("530"));
         Attendi(200);
         d_.RisposteAnnulla = {Risposta::Annulla};
       },
       [&] {
         ASSERT_FALSE(d_.Domande.empty());
         EXPECT_EQ(d_.Domande.back().Titolo, "Uscita dal programma");
         EXPECT_TRUE(f_->IsShown());
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    c.prima();
    Combinazione(c.tasto, c.modificatori);
    EXPECT_EQ(f_->UltimoComando(), c.comando);
    c.dopo();
  }
  // The menu shows each key beside its item, as the toolkit shows accelerators.
  wxMenu* file = f_->GetMenuBar()->GetMenu(0);
  for (const auto& [comando, tasto] : {std::pair{CmdNuovo, "Ctrl+N"}, std::pair{CmdApri, "Ctrl+O"},
                                       std::pair{CmdSalva, "Ctrl+S"}, std::pair{CmdSalvaConNome, "Ctrl+Shift+S"},
                                       std::pair{CmdEsci, "Ctrl+Q"}}) {
    wxMenuItem* voce = file->FindItem(IdWx(comando));
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->GetItemLabel().AfterFirst('\t'), tasto);
  }
  Combinazione('f', wxMOD_ALT);
  Attendi(300);
  FotografaSchermo("tasti_menu_file");
  Premi(WXK_ESCAPE);
  Attendi(200);
}

// A key typed on a selected row starts its editor with that key, as in a spreadsheet: the
// first digit is not lost, and Return enters the whole value.
TEST_F(TastieraGriglia, UnValoreDigitatoSullaRigaScelta) {
  GrigliaWx* g = f_->Griglia();
  ASSERT_TRUE(TabNellaGriglia());
  ASSERT_TRUE(VaiAllaRiga("Lato Y"));
  ASSERT_FALSE(g->IsEditorFocused());
  wxUIActionSimulator().Text("450");
  Attendi(150);
  ASSERT_TRUE(g->IsEditorFocused());
  auto* campo = wxDynamicCast(g->GetEditorControl(), wxTextCtrl);
  ASSERT_NE(campo, nullptr);
  EXPECT_EQ(campo->GetValue(), "450");
  FotografaFinestra(f_, "tasti_griglia_digitata");
  Premi(WXK_RETURN);
  Attendi(300);
  EXPECT_FLOAT_EQ(p_.LatoY, 450);
  EXPECT_TRUE(NellaGriglia());
}

// End, Home, Page Down and Page Up move the selected row, and it stays in view; in an open
// editor Home and End are the caret's and leave the selection alone.
TEST_F(TastieraGriglia, FineInizioEPagineSpostanoLaSelezione) {
  GrigliaWx* g = f_->Griglia();
  ASSERT_TRUE(TabNellaGriglia());
  ASSERT_NE(g->GetSelection(), nullptr);
  wxPGProperty* prima = nullptr;
  wxPGProperty* ultima = nullptr;
  int righe = 0;
  for (wxPropertyGridIterator i = g->GetIterator(wxPG_ITERATE_VISIBLE); !i.AtEnd(); i.Next(), ++righe) {
    if (!prima) prima = *i;
    ultima = *i;
  }
  ASSERT_GT(righe * g->GetRowHeight(), g->GetClientSize().y) << "la griglia non scorre";
  auto posizione = [&](wxPGProperty* riga) {
    int n = 0;
    for (wxPropertyGridIterator i = g->GetIterator(wxPG_ITERATE_VISIBLE); !i.AtEnd(); i.Next(), ++n)
      if (*i == riga) return n;
    return -1;
  };
  Premi(WXK_END);
  EXPECT_EQ(g->GetSelection(), ultima);
  EXPECT_TRUE(Visibile(g->GetSelection()));
  FotografaFinestra(f_, "tasti_griglia_fine");
  Premi(WXK_PAGEUP);
  EXPECT_LT(posizione(g->GetSelection()), righe - 2);
  EXPECT_TRUE(Visibile(g->GetSelection()));
  Premi(WXK_HOME);
  EXPECT_EQ(g->GetSelection(), prima);
  EXPECT_TRUE(Visibile(g->GetSelection()));
  EXPECT_EQ(g->GetViewStart().y, 0);
  Premi(WXK_PAGEDOWN);
  EXPECT_GT(posizione(g->GetSelection()), 1);
  EXPECT_TRUE(Visibile(g->GetSelection()));
  // The arrows go on from where the keys left the selection.
  const int qui = posizione(g->GetSelection());
  Premi(WXK_DOWN);
  EXPECT_EQ(posizione(g->GetSelection()), qui + 1);

  ASSERT_TRUE(VaiAllaRiga("Lato X"));
  Premi(WXK_RETURN);
  ASSERT_TRUE(g->IsEditorFocused());
  Premi(WXK_END);
  EXPECT_EQ(g->GetSelection(), g->RigaDidascalia("Lato X"));
  EXPECT_TRUE(g->IsEditorFocused());
  Premi(WXK_ESCAPE);
}

// An arrow held down, as the keyboard repeats it every 30 ms, down the whole grid and back: no
// complaint of the toolkit on the console, and the selection back where it started.
TEST_F(TastieraGriglia, UnaFrecciaTenutaPremuta) {
  GrigliaWx* g = f_->Griglia();
  ASSERT_TRUE(TabNellaGriglia());
  Premi(WXK_HOME);
  wxPGProperty* inizio = g->GetSelection();
  ASSERT_NE(inizio, nullptr);
  TieniPremuto(WXK_DOWN, 40, 30);
  TieniPremuto(WXK_UP, 40, 30);
  EXPECT_EQ(g->GetSelection(), inizio);
  EXPECT_TRUE(Visibile(g->GetSelection()));
}

// The views answer their keys once Tab has given them the focus: the arrows turn the 3D view or
// pan the plan, + and - zoom, Home shows the whole, Backspace the plan's previous view.
TEST_F(TastieraViste, ITastiDelleViste) {
  // From the tabs, Tab reaches the 3D view.
  for (int i = 0; i < 8 && wxWindow::FindFocus() != f_->Schede(); ++i) Premi(WXK_TAB);
  ASSERT_EQ(wxWindow::FindFocus(), f_->Schede());
  Premi(WXK_TAB);
  Vista3DCanvas* v3 = f_->Vista3D();
  ASSERT_EQ(wxWindow::FindFocus(), v3);
  Attendi(200);
  FotografaFinestra(f_, "tasti_vista3d_fuoco");
  // "+" is Shift and "=" on the virtual screen's US keyboard.
  struct Caso3D {
    int tasto, modificatori;
    int azimut, elevazione;  // the change
    float zoom;              // the share of the fit afterwards
  };
  const Caso3D casi3D[] = {
      {WXK_RIGHT, 0, 10, 0, 1},      {WXK_LEFT, 0, -10, 0, 1},           {WXK_DOWN, 0, 0, 10, 1},
      {WXK_UP, 0, 0, -10, 1},        {'=', wxMOD_SHIFT, 0, 0, 1.05f},    {WXK_NUMPAD_ADD, 0, 0, 0, 1.1025f},
      {'-', 0, 0, 0, 1.047375f},     {WXK_HOME, 0, 0, 0, 1},
  };
  for (const Caso3D& c : casi3D) {
    SCOPED_TRACE(c.tasto);
    const int azimut = p_.Azimut3D, elevazione = p_.Elevazione3D;
    const int fotogrammi = v3->FotogrammiDisegnati();
    Combinazione(c.tasto, c.modificatori);
    EXPECT_EQ((p_.Azimut3D - azimut + 360) % 360, (c.azimut + 360) % 360);
    EXPECT_EQ(p_.Elevazione3D - elevazione, c.elevazione);
    EXPECT_NEAR(v3->Vista().Zoom3D / v3->Vista().Zoom3DBase, c.zoom, 1e-4);
    EXPECT_GT(v3->FotogrammiDisegnati(), fotogrammi);
    EXPECT_EQ(wxWindow::FindFocus(), v3);
  }

  // Back to the tabs, Right shows the plan, and Tab gives it the focus.
  wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
  Attendi(150);
  ASSERT_EQ(wxWindow::FindFocus(), f_->Schede());
  Premi(WXK_RIGHT);
  Attendi(300);
  ASSERT_EQ(f_->Schede()->GetSelection(), 1);
  Premi(WXK_TAB);
  PiantaCanvas* pianta = f_->Pianta();
  ASSERT_EQ(wxWindow::FindFocus(), pianta);
  Attendi(300);
  FotografaFinestra(f_, "tasti_pianta_fuoco");
  const VistaPiano& vista = pianta->Vista();
  const FinestraVista tutta = vista.Vista;
  const float larga = tutta.XMax - tutta.XMin, alta = tutta.YMax - tutta.YMin;
  struct CasoPianta {
    int tasto, modificatori;
    float xMin, yMin, larghezza;  // the window afterwards, as shares of the whole one from its corner
  };
  const CasoPianta casiPianta[] = {
      {WXK_RIGHT, 0, 0.1f, 0, 1},         {WXK_UP, 0, 0.1f, 0.1f, 1},          {WXK_LEFT, 0, 0, 0.1f, 1},
      {WXK_DOWN, 0, 0, 0, 1},             {'=', wxMOD_SHIFT, 0.05f, 0.05f, 0.9f}, {'-', 0, 0.005f, 0.005f, 0.99f},
      {WXK_BACK, 0, 0.05f, 0.05f, 0.9f},  {WXK_HOME, 0, 0, 0, 1},
  };
  for (const CasoPianta& c : casiPianta) {
    SCOPED_TRACE(c.tasto);
    const int disegni = pianta->Disegni();
    Combinazione(c.tasto, c.modificatori);
    EXPECT_NEAR((vista.Vista.XMin - tutta.XMin) / larga, c.xMin, 1e-3);
    EXPECT_NEAR((vista.Vista.YMin - tutta.YMin) / alta, c.yMin, 1e-3);
    EXPECT_NEAR((vista.Vista.XMax - vista.Vista.XMin) / larga, c.larghezza, 1e-3);
    EXPECT_GT(pianta->Disegni(), disegni);
    EXPECT_EQ(wxWindow::FindFocus(), pianta);
  }
}

// "Criteri di progetto": Shift+Tab from "Gamma G1" lands on the chosen method, and every stop of
// the Tab round is a control that shows the focus (none is the picture of the methods).
TEST_F(TastieraCriteri, OgniFermataMostraIlFuoco) {
  bool visto = false;
  d_.SuModale = [&](wxDialog& w) {
    return ModaleGuidato(w, [&] {
      auto& dlg = dynamic_cast<FrmCrit&>(w);
      visto = true;
      for (int i = 0; i < 30 && wxWindow::FindFocus() != dlg.Gamma(0); ++i) Premi(WXK_TAB);
      ASSERT_EQ(wxWindow::FindFocus(), dlg.Gamma(0));
      wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
      Attendi(200);
      FotografaSchermo("tasti_criteri_indietro");
      EXPECT_EQ(wxWindow::FindFocus(), dlg.Metodo(dlg.MetodoScelto()));
      for (int i = 0; i < 16; ++i) {
        wxWindow* w = wxWindow::FindFocus();
        ASSERT_NE(w, nullptr);
        EXPECT_NE(w, dlg.Immagine());
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxTextCtrl*>(w) ||
                    dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxButton*>(w))
            << i << ": " << w->GetClassInfo()->GetClassName();
        Premi(WXK_TAB);
      }
      Premi(WXK_ESCAPE);
    });
  };
  Combinazione('p', wxMOD_CONTROL);
  Attendi(300);
  EXPECT_TRUE(visto);
}

}  // namespace
