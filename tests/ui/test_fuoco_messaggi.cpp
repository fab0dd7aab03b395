// The keys after a message or a dialog: the program's own message boxes and windows, shown for
// real over the main window and closed with the keyboard, give the keys back to the grid row that
// had them, every time (the window manager, left alone, may give them to nothing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/app.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "aiuti_gui.h"
#include "model/stato.h"
#include "ui/dialoghi.h"
#include "ui/frm_main.h"
#include "ui/frm_ricerca.h"
#include "ui/griglia_wx.h"

namespace {

// A modal window the test did not close in time is closed, and the test fails: a key that
// should have closed it did not reach it.
class Sorvegliante : public wxModalDialogHook {
 public:
  Sorvegliante() { Register(); }
  ~Sorvegliante() override { Unregister(); }

 protected:
  int Enter(wxDialog* dialogo) override {
    auto* timer = new wxTimer();
    timer->Bind(wxEVT_TIMER, [dialogo = wxWeakRef<wxDialog>(dialogo), timer](wxTimerEvent&) {
      if (dialogo && dialogo->IsModal()) {
        ADD_FAILURE() << "la finestra \"" << dialogo->GetTitle().utf8_string() << "\" e' rimasta aperta";
        dialogo->EndModal(wxID_CANCEL);
      }
      wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->StartOnce(15000);
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// The program as a person meets it: its real message boxes, questions and windows.
class TastieraDopoMessaggi : public testing::Test {
 protected:
  void SetUp() override {
    casa_ = Artefatto("casa_fuoco_messaggi");
    std::filesystem::remove_all(casa_);
    std::filesystem::create_directories(casa_);
    setenv("HOME", casa_.c_str(), 1);
    f_ = new FrmMain(p_, d_);
    d_.ImpostaPadre(f_);
    ASSERT_TRUE(f_->Avvio(""));
    f_->Show();
    Attendi(800);
  }
  void TearDown() override {
    if (f_) f_->Destroy();
    Attendi(50);
  }
  bool NellaGriglia() const {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == f_->Griglia()) return true;
    return false;
  }
  std::string DoveSonoITasti() const {
    wxWindow* w = wxWindow::FindFocus();
    if (!w) return "nessuna finestra";
    const auto* finestra = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(w));
    return wxString(w->GetClassInfo()->GetClassName()).utf8_string() + " in \"" +
           (finestra ? finestra->GetTitle().utf8_string() : std::string()) + "\"";
  }
  // The arrows, the way that leads there, to the row with that caption.
  bool VaiAllaRiga(const std::string& didascalia) {
    GrigliaWx* g = f_->Griglia();
    wxPGProperty* meta = g->RigaDidascalia(didascalia);
    if (!meta) return false;
    for (int i = 0; i < 70 && g->GetSelection() && g->GetSelection() != meta; ++i)
      Premi(g->GetPropertyRect(meta, meta).y > g->GetPropertyRect(g->GetSelection(), g->GetSelection()).y ? WXK_DOWN
                                                                                                          : WXK_UP);
    return g->GetSelection() == meta;
  }
  void DigitaQ() {
    ASSERT_TRUE(VaiAllaRiga("Variabile Q"));
    Premi(WXK_RETURN);
    wxUIActionSimulator().Text("350");
    Attendi(100);
    Premi(WXK_RETURN);
    Attendi(300);
    ASSERT_FLOAT_EQ(p_.Q, 350);
  }
  // Tab inside a window until the control has the focus.
  static bool TabFino(wxWindow* bersaglio) {
    for (int i = 0; i < 20 && wxWindow::FindFocus() != bersaglio; ++i) Premi(WXK_TAB);
    return wxWindow::FindFocus() == bersaglio;
  }
  // The keys are back in the grid: the focus is there and an arrow, a real key, walks it.
  void ITastiNellaGriglia(const std::string& dove, int freccia = WXK_DOWN) {
    Attendi(400);
    EXPECT_TRUE(NellaGriglia()) << dove << ": i tasti vanno a " << DoveSonoITasti();
    GrigliaWx* g = f_->Griglia();
    // The row by its caption: a rebuilt grid has new rows, which may take the old ones' places.
    const auto riga = [g] { return g->GetSelection() ? g->GetSelection()->GetLabel() : wxString(); };
    const wxString prima = riga();
    Premi(freccia);
    Attendi(100);
    EXPECT_NE(riga(), prima) << dove << ": la freccia non ha mosso la griglia";
    if (!NellaGriglia()) {
      FotografaSchermo("tasti_persi");
      // Brought back as a person would, so that the next round starts from the grid.
      f_->Raise();
      f_->Griglia()->SetFocus();
      Attendi(300);
    }
  }

  bool TabNellaGriglia() const {
    for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
    return NellaGriglia();
  }

  std::string casa_;
  Progetto p_;
  DialoghiWx d_;
  FrmMain* f_ = nullptr;
  Sorvegliante sorvegliante_;
  // Every message and question is answered with Return (on "Sì" for a question), from outside
  // the program's loop as a person's key comes.
  int messaggi_ = 0;
  ManoSuModale<wxGenericMessageDialog> risposta_{[this](wxGenericMessageDialog&) {
    ++messaggi_;
    PremiDaFuori(WXK_RETURN);
  }};
};

constexpr int kVolte = 10;

// Each path ends with a message or a question over a window that closes with it.
TEST_F(TastieraDopoMessaggi, IlMessaggioSopraUnaFinestraCheSiChiude) {
  ASSERT_TRUE(TabNellaGriglia());
  struct Percorso {
    const char* nome;
    const char* riga;
    std::function<void(wxDialog&)> passi;
  };
  const Percorso percorsi[] = {
      // A comune found and chosen: the recompute names the typed Q it replaced.
      {"Ricerca comune, Carichi ricalcolati", "Aiuto per località",
       [&](wxDialog& w) {
         wxUIActionSimulator().Text("bolo");
         Attendi(100);
         Premi(WXK_RETURN);
         wxListBox* elenco = static_cast<FrmFind&>(w).Elenco();
         ASSERT_TRUE(TabFino(elenco));
         Premi(WXK_DOWN);
         Premi(WXK_RETURN);
       }},
      // A value changed in the load analysis, Escape, and "Sì" to dropping it.
      {"Analisi dei carichi, Esc, scartarli? Sì", "Calcolo carichi",
       [&](wxDialog&) {
         for (int i = 0; i < 20 && !dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()); ++i) Premi(WXK_TAB);
         ASSERT_NE(dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()), nullptr);
         wxUIActionSimulator().Text("1");
         Attendi(100);
         Premi(WXK_ESCAPE);
       }},
  };
  for (const Percorso& percorso : percorsi) {
    SCOPED_TRACE(percorso.nome);
    ManoSuModale<wxDialog> mano([&](wxDialog& w) {
      if (dynamic_cast<wxGenericMessageDialog*>(&w)) return;
      percorso.passi(w);
    });
    for (int volta = 1; volta <= kVolte; ++volta) {
      const int primaMessaggi = messaggi_;
      DigitaQ();
      ASSERT_TRUE(VaiAllaRiga(percorso.riga));
      Premi(WXK_F4);
      Attendi(300);
      EXPECT_EQ(messaggi_, primaMessaggi + 1);
      ITastiNellaGriglia(std::string(percorso.nome) + ", volta " + std::to_string(volta));
    }
  }
}

// A comune chosen in the "Comune" row's list over a typed Q: the recompute names the Q it
// replaced, and after the message and the grid's rebuild Up walks the grid (not the 3D view).
TEST_F(TastieraDopoMessaggi, IlComuneSceltoNellaGrigliaConUnMessaggio) {
  ASSERT_TRUE(TabNellaGriglia());
  for (int volta = 1; volta <= kVolte; ++volta) {
    SCOPED_TRACE(volta);
    const int32_t prima = p_.CodComune;
    DigitaQ();
    ASSERT_TRUE(VaiAllaRiga("Comune"));
    Premi(WXK_RETURN);  // opens the list
    Attendi(200);
    Premi(WXK_DOWN);
    Premi(WXK_RETURN);  // chooses
    AttendiIlSeguito(300);
    EXPECT_NE(p_.CodComune, prima);
    EXPECT_EQ(messaggi_, volta);
    ITastiNellaGriglia("Comune, volta " + std::to_string(volta), WXK_UP);
  }
}

}  // namespace
