// The 3D tab of the main window: drag, wheel, display options and the snapshot command, with
// screenshots under the virtual display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>

#include "aiuti_gui.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_main.h"
#include "ui/griglia_wx.h"
#include "ui/vista3d_canvas.h"

namespace fs = std::filesystem;

namespace {

class Vista3DFinestra : public testing::Test {
 protected:
  void SetUp() override {
    casa_ = Artefatto("casa_vista3d");
    fs::remove_all(casa_);
    fs::create_directories(casa_);
    setenv("HOME", casa_.c_str(), 1);
    f_ = new FrmMain(p_, d_);
    ASSERT_TRUE(f_->Avvio(""));
    f_->SetSize(40, 40, 1360, 860);
    f_->Show();
    Attendi(500);
  }
  void TearDown() override {
    f_->Destroy();
    Attendi(50);
  }
  wxMouseEvent Mouse(wxEventType tipo, int x, int y) {
    wxMouseEvent e(tipo);
    e.SetPosition(wxPoint(x, y));
    e.SetEventObject(f_->Vista3D());
    return e;
  }
  void Trascina(int x0, int y0, int dx, int dy, int mosse) {
    wxMouseEvent giu = Mouse(wxEVT_LEFT_DOWN, x0, y0);
    giu.SetLeftDown(true);
    f_->Vista3D()->GetEventHandler()->ProcessEvent(giu);
    for (int k = 1; k <= mosse; ++k) {
      wxMouseEvent m = Mouse(wxEVT_MOTION, x0 + k * dx, y0 + k * dy);
      m.SetLeftDown(true);
      f_->Vista3D()->GetEventHandler()->ProcessEvent(m);
    }
  }
  void Rotella(int rotazione, wxMouseWheelAxis asse = wxMOUSE_WHEEL_VERTICAL) {
    wxMouseEvent e = Mouse(wxEVT_MOUSEWHEEL, 300, 300);
    e.m_wheelRotation = rotazione;
    e.m_wheelDelta = 120;
    e.m_wheelAxis = asse;
    f_->Vista3D()->GetEventHandler()->ProcessEvent(e);
  }
  template <typename W>
  W* Controllo(const char* didascalia) {
    return dynamic_cast<W*>(wxWindow::FindWindowByLabel(didascalia, f_));
  }
  void Clic(wxWindow* w, wxEventType tipo) {
    wxCommandEvent e(tipo, w->GetId());
    e.SetEventObject(w);
    e.SetInt(1);
    w->GetEventHandler()->ProcessEvent(e);
  }

  std::string casa_;
  Progetto p_;
  DialoghiFinti d_;
  FrmMain* f_ = nullptr;
};

}  // namespace

TEST_F(Vista3DFinestra, TrascinamentoERotellaCambianoLaVista) {
  Vista3DCanvas* c = f_->Vista3D();
  ASSERT_TRUE(c->ContestoPronto());
  EXPECT_GT(c->FotogrammiDisegnati(), 0);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_avvio"));

  // Ten moves to the right turn the azimuth by ten steps of 2 degrees.
  const int azimut = p_.Azimut3D;
  Trascina(300, 300, 8, 1, 10);
  EXPECT_EQ(p_.Azimut3D, azimut + 10 * p_.PassoRot3D);
  // Five moves straight up lower the eye by 2 each.
  Trascina(300, 300, 0, -6, 5);
  EXPECT_EQ(p_.Elevazione3D, 22 - 5 * 2);
  const int prima = c->FotogrammiDisegnati();
  Attendi(300);
  EXPECT_GT(c->FotogrammiDisegnati(), prima);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_dopo_trascinamento"));

  // Three notches away from the user zoom in by 1.05 each; half notches add up; the
  // horizontal axis does nothing.
  const float base = c->Vista().Zoom3DBase;
  ASSERT_FLOAT_EQ(c->Vista().Zoom3D, base);
  Rotella(120);
  Rotella(240);
  Rotella(60);
  Rotella(120, wxMOUSE_WHEEL_HORIZONTAL);
  EXPECT_NEAR(c->Vista().Zoom3D, base * std::pow(1.05f, 3), 1e-4f * base);
  Rotella(60);
  EXPECT_NEAR(c->Vista().Zoom3D, base * std::pow(1.05f, 4), 1e-4f * base);
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_dopo_rotella"));
  // Towards the user: out by 0.95.
  Rotella(-120);
  EXPECT_NEAR(c->Vista().Zoom3D, base * std::pow(1.05f, 4) * 0.95f, 1e-4f * base);
}

TEST_F(Vista3DFinestra, OpzioniDiVisualizzazioneSubito) {
  auto* struttura = Controllo<wxCheckBox>("Struttura c.a.");
  auto* laterizi = Controllo<wxCheckBox>("Laterizi");
  auto* ante = Controllo<wxRadioButton>("Ante-operam");
  ASSERT_TRUE(struttura && laterizi && ante);
  EXPECT_FALSE(struttura->GetValue());
  EXPECT_TRUE(laterizi->GetValue());
  struttura->SetValue(true);
  Clic(struttura, wxEVT_CHECKBOX);
  EXPECT_EQ(p_.Mostra3DStruttura, 1);
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_struttura"));
  laterizi->SetValue(false);
  Clic(laterizi, wxEVT_CHECKBOX);
  EXPECT_EQ(p_.Mostra3DLaterizi, 0);
  ante->SetValue(true);
  Clic(ante, wxEVT_RADIOBUTTON);
  EXPECT_EQ(p_.Stato3D, StatoOpera::Ante);
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_ante_senza_laterizi"));
  // A new project resets the options, and the controls show it.
  InviaComando(f_, CmdNuovo);
  EXPECT_FALSE(struttura->GetValue());
  EXPECT_TRUE(laterizi->GetValue());
  EXPECT_FALSE(ante->GetValue());
}

TEST_F(Vista3DFinestra, LaSelezioneDellaGrigliaSegnaLaQuota) {
  struct Caso {
    const char* voce;
    int codice;
    const char* schermata;
  };
  const Caso casi[] = {{"Lato X", 0, "vista3d_quota_lato_x"},
                       {"Dimensione X del foro", 6, "vista3d_quota_dim_x_foro"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.voce);
    wxPGProperty* voce = f_->Griglia()->GetPropertyByLabel(wxString::FromUTF8(c.voce));
    ASSERT_NE(voce, nullptr);
    wxPropertyGridEvent e(wxEVT_PG_SELECTED, f_->Griglia()->GetId());
    e.SetPropertyGrid(f_->Griglia());
    e.SetProperty(voce);
    e.SetEventObject(f_->Griglia());
    const int prima = f_->Vista3D()->FotogrammiDisegnati();
    f_->Griglia()->GetEventHandler()->ProcessEvent(e);
    EXPECT_EQ(p_.QuotaEvidenziata, c.codice);
    Attendi(300);
    EXPECT_GT(f_->Vista3D()->FotogrammiDisegnati(), prima);
    EXPECT_TRUE(FotografaFinestra(f_, c.schermata));
  }
}

TEST_F(Vista3DFinestra, SchedeEIstantanea) {
  // The plan tab and back: the 3D view draws again when it is shown.
  f_->Schede()->SetSelection(1);
  EXPECT_EQ(f_->SchedaAttiva(), 1);
  Attendi(200);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_scheda_pianta"));
  const int prima = f_->Vista3D()->FotogrammiDisegnati();
  f_->Schede()->SetSelection(0);
  EXPECT_EQ(f_->SchedaAttiva(), 0);
  Attendi(300);
  EXPECT_GT(f_->Vista3D()->FotogrammiDisegnati(), prima);

  // The snapshot of a saved project: rendered off screen while the screen has its own context.
  const std::string nome = casa_ + "/Solaio1.QFS";
  ASSERT_TRUE(SalvaFile(p_, nome).Ok);
  p_.NomeFile = nome;
  p_.CartellaProgetto = casa_;
  InviaComando(f_, CmdSalvaImmagine);
  ASSERT_EQ(p_.NumImmagini(), 1);
  const fs::path bmp = fs::path(casa_) / "Solaio1_Data" / p_.NomiImmagini[0];
  ASSERT_TRUE(fs::exists(bmp));
  EXPECT_EQ(fs::file_size(bmp), 889206u);
  ASSERT_FALSE(d_.Messaggi.empty());
  EXPECT_EQ(d_.Messaggi.back().Titolo, "CALBRIX");
  EXPECT_FLOAT_EQ(p_.SpessoreFerri3D, 3);
  // The screen draws again afterwards.
  const int dopo = f_->Vista3D()->FotogrammiDisegnati();
  Attendi(300);
  EXPECT_GT(f_->Vista3D()->FotogrammiDisegnati(), dopo);
  EXPECT_TRUE(FotografaFinestra(f_, "vista3d_dopo_istantanea"));
}

// Method A on a full-HD screen: both beams along X drawn whole, with nothing beyond their ends.
TEST_F(Vista3DFinestra, MetodoASchermoIntero) {
  p_.ClasseForo = Metodo::A;
  DefaultPostOperam(p_);
  f_->SetSize(0, 0, 1920, 1080);
  InviaComando(f_, CmdNuovo);
  p_.ClasseForo = Metodo::A;
  DefaultPostOperam(p_);
  f_->SetPropertyGrid1();
  for (int struttura : {0, 1}) {
    p_.Mostra3DStruttura = struttura;
    f_->DisSCR();
    Attendi(800);
    EXPECT_TRUE(FotografaFinestra(f_->Vista3D(), "vista3d_metodo_A_1920_" + std::to_string(struttura)));
  }
}
