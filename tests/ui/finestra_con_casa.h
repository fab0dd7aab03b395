// A main window started over a home folder of its own, for tests of commands that open dialogs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <wx/uiaction.h>

#include "aiuti_gui.h"
#include "model/stato.h"
#include "ui/frm_main.h"
#include "ui/griglia_wx.h"

// The bytes of a file a command wrote.
inline std::string ContenutoFile(const std::string& percorso) {
  std::ifstream f(percorso, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class FinestraConCasa : public testing::Test {
 protected:
  explicit FinestraConCasa(std::string nomeCasa) : nomeCasa_(std::move(nomeCasa)) {}
  void SetUp() override {
    casa_ = Artefatto(nomeCasa_);
    std::filesystem::remove_all(casa_);
    std::filesystem::create_directories(casa_);
    setenv("HOME", casa_.c_str(), 1);
    f_ = new FrmMain(p_, d_);
    ASSERT_TRUE(f_->Avvio(""));
  }
  void TearDown() override {
    if (f_) f_->Destroy();
    Attendi(50);
  }
  void Esegui(int comando) { InviaComando(f_, comando); }
  std::string nomeCasa_, casa_;
  Progetto p_;
  DialoghiFinti d_;
  FrmMain* f_ = nullptr;
};

// The same window shown and settled, for tests that reach it by keyboard.
class FinestraMostrataConCasa : public FinestraConCasa {
 protected:
  using FinestraConCasa::FinestraConCasa;
  void SetUp() override {
    FinestraConCasa::SetUp();
    f_->Show();
    Attendi(800);
  }
  // True while the grid or its editor has the focus.
  bool NellaGriglia() const {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == f_->Griglia()) return true;
    return false;
  }
  // A key with its modifiers, and what follows it.
  static void Combinazione(int tasto, int modificatori) {
    wxUIActionSimulator().Char(tasto, modificatori);
    Attendi(200);
  }
  // Tab until the focus is in the grid; false when the round never reaches it.
  bool TabNellaGriglia() const {
    for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
    return NellaGriglia();
  }
  // Into the grid when the keys are elsewhere; Return opens the row's editor, the value is typed
  // over and Return enters it; the keys stay in the grid.
  void ScriviNellaRiga(const std::string& didascalia, const char* testo) {
    if (!NellaGriglia()) {
      ASSERT_TRUE(TabNellaGriglia());
    }
    ASSERT_TRUE(VaiAllaRiga(didascalia)) << didascalia;
    Premi(WXK_RETURN);
    ASSERT_TRUE(f_->Griglia()->IsEditorFocused()) << didascalia;
    wxUIActionSimulator().Text(testo);
    Attendi(100);
    Premi(WXK_RETURN);
    Attendi(300);
    EXPECT_TRUE(NellaGriglia()) << "dopo " << didascalia;
  }
  // The next window the program shows is shown for real and driven by `passi` in its own loop.
  void AlProssimoDialogo(std::function<void(wxDialog&)> passi) {
    d_.SuModale = [passi](wxDialog& w) { return ModaleGuidato(w, [&w, passi] { passi(w); }); };
  }
  // From inside the grid, the arrows to the row with that caption.
  bool VaiAllaRiga(const std::string& didascalia) {
    GrigliaWx* g = f_->Griglia();
    for (const int tasto : {WXK_DOWN, WXK_UP})
      for (int i = 0; i < 70 && g->GetSelection() != g->RigaDidascalia(didascalia); ++i) Premi(tasto);
    return g->GetSelection() && g->GetSelection() == g->RigaDidascalia(didascalia);
  }
};
