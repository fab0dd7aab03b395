// The plan tab: the sheet in its cached bitmap, the view tools, the zoom window and the pan.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/toolbar.h>

#include "aiuti_gui.h"
#include "model/stato.h"
#include "input/comandi.h"
#include "ui/frm_main.h"
#include "ui/pianta_canvas.h"

namespace {

class SchedaPianta : public testing::Test {
 protected:
  void SetUp() override {
    f_ = new FrmMain(p_, d_);
    ASSERT_TRUE(f_->Avvio(""));
    f_->SetSize(40, 40, 1360, 860);
    f_->Show();
    Attendi(300);
    f_->Schede()->SetSelection(1);
    Attendi(300);
    pianta_ = f_->Pianta();
  }
  void TearDown() override {
    if (f_) f_->Destroy();
    Attendi(50);
  }
  void Esegui(int comando) { InviaComando(f_, comando); }
  // Pixels of the cached sheet that differ from the background.
  int Disegnati() {
    const wxImage img = pianta_->Immagine().ConvertToImage();
    const unsigned char fondo = p_.SfondoChiaro ? 255 : 0;
    int n = 0;
    for (int k = 0; k < img.GetWidth() * img.GetHeight() * 3; k += 3)
      if (img.GetData()[k] != fondo || img.GetData()[k + 1] != fondo) ++n;
    return n;
  }

  Progetto p_;
  DialoghiFinti d_;
  FrmMain* f_ = nullptr;
  PiantaCanvas* pianta_ = nullptr;
};

}  // namespace

TEST_F(SchedaPianta, TheSheetIsDrawnAndTheToolsWorkOnlyOnThisTab) {
  EXPECT_EQ(f_->SchedaAttiva(), 1);
  ASSERT_TRUE(pianta_->Immagine().IsOk());
  EXPECT_EQ(pianta_->Immagine().GetWidth(), pianta_->GetClientSize().x);
  EXPECT_GT(Disegnati(), 1000);

  wxToolBar* barra = f_->GetToolBar();
  ASSERT_NE(barra, nullptr);
  f_->UpdateWindowUI();
  for (int c = CmdZoom; c <= CmdVistaPrecedente; ++c) EXPECT_TRUE(barra->GetToolEnabled(IdWx(c)));
  f_->Schede()->SetSelection(0);
  Attendi(100);
  f_->UpdateWindowUI();
  for (int c = CmdZoom; c <= CmdVistaPrecedente; ++c) EXPECT_FALSE(barra->GetToolEnabled(IdWx(c)));
  f_->Schede()->SetSelection(1);
  Attendi(100);

  // "Avvicina", "Vista precedente": the window narrows and comes back; each redraws.
  const VistaPiano& v = pianta_->Vista();
  const FinestraVista prima = v.Vista;
  const int disegni = pianta_->Disegni();
  Esegui(CmdAvvicina);
  EXPECT_GT(v.Vista.XMin, prima.XMin);
  Esegui(CmdVistaPrecedente);
  EXPECT_FLOAT_EQ(v.Vista.XMin, prima.XMin);
  EXPECT_EQ(pianta_->Disegni(), disegni + 2);

  // A new project redraws the plan too.
  Esegui(CmdNuovo);
  EXPECT_EQ(pianta_->Disegni(), disegni + 3);
}

TEST_F(SchedaPianta, ZoomWindowThenPan) {
  const wxSize c = pianta_->GetClientSize();
  const VistaPiano& v = pianta_->Vista();
  const float scala = v.ScalaVista;
  // A window around the post-operam plan.
  Esegui(CmdZoom);
  pianta_->MouseGiu(1, c.x * 0.45f, c.y * 0.15f);
  pianta_->MouseMuovi(0, c.x * 0.85f, c.y * 0.65f);
  EXPECT_EQ(v.RettFocus.right, static_cast<int>(std::nearbyint(c.x * 0.85f)));
  Attendi(200);
  EXPECT_TRUE(FotografaFinestra(pianta_, "pianta_banda"));
  pianta_->MouseGiu(1, c.x * 0.85f, c.y * 0.65f);
  EXPECT_NEAR(v.ScalaVista, 2 * scala, 0.02 * scala);  // half the height: twice the scale
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "pianta_zoom"));

  // "Trascina": the mouse is held during the drag and the drawing follows it.
  Esegui(CmdTrascina);
  const float xMin = v.Vista.XMin;
  pianta_->MouseGiu(1, 400, 300);
  EXPECT_TRUE(pianta_->HasCapture());
  pianta_->MouseMuovi(1, 600, 300);
  EXPECT_NEAR(v.Vista.XMin, xMin - 200 / v.ScalaVista, 1e-2);
  pianta_->MouseSu(1, 600, 300);
  EXPECT_FALSE(pianta_->HasCapture());
  EXPECT_EQ(v.ModoMouse, MouseNessuno);
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "pianta_pan"));

  // The wheel zooms about the point under the cursor.
  pianta_->MouseMuovi(0, 300, 200);
  const float xSotto = v.MouseXDis;
  pianta_->Rotella(1);
  EXPECT_NEAR(XSchermo(v, xSotto), 300, 0.5);
}

// A slab made a roof after the plan was fitted: "Vista totale" takes the extents afresh, so the
// third section, tilted 60 degrees about a point (430 - 30) sin 60 = 346 cm below its row at
// -188, is shown whole.
TEST_F(SchedaPianta, WholeViewTakesInTheTiltedSectionsOfARoof) {
  const VistaPiano& v = pianta_->Vista();
  EXPECT_FLOAT_EQ(v.EstYMin, -280);
  p_.Tipologia = UsoSolaio::CoperturaFalda;
  p_.AngoloFalda = 60;
  Esegui(CmdVistaTotale);
  const float origine = -188 - (p_.LatoY - 30) * std::sin(60 * 3.14159265f / 180);
  EXPECT_LT(v.EstYMin, origine);
  EXPECT_LE(v.Vista.YMin, v.EstYMin);
  EXPECT_FLOAT_EQ(v.EstXMin, -80);  // nothing else moved
  Attendi(300);
  EXPECT_TRUE(FotografaFinestra(f_, "pianta_falda60_vista_totale"));
}
