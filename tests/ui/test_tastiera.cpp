// The main window by keyboard and the 3D view's framing, on the screens a user meets: the grid
// walked with the arrows with a clean console, reached with Tab and typed into, and the default
// slab filling its view, with the user's zoom kept across an edit. (A complaint of the toolkit
// on the console fails the test during which it comes.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "aiuti_gui.h"
#include "finestra_con_casa.h"
#include "ui/griglia_wx.h"
#include "ui/vista3d_canvas.h"
#include "view3d/vista3d.h"

namespace {

class Tastiera : public FinestraMostrataConCasa {
 protected:
  Tastiera() : FinestraMostrataConCasa("casa_tastiera") {}
  // Types over what the focused field holds.
  static void Scrivi(const char* testo) {
    wxUIActionSimulator mano;
    mano.Char('a', wxMOD_CONTROL);
    Attendi(30);
    mano.Text(testo);
    Attendi(100);
  }
};

using Vista3DSchermo = Tastiera;

// "Lato X" clicked, Escape, then the whole grid walked down and up with every key that moves
// through it: once it scrolls, each press used to print a Gtk-CRITICAL.
TEST_F(Tastiera, LaGrigliaPercorsaConLeFrecce) {
  GrigliaWx* g = f_->Griglia();
  wxPGProperty* lato = g->RigaDidascalia("Lato X");
  ASSERT_NE(lato, nullptr);
  const int cima = g->CalcUnscrolledPosition(wxPoint(0, 0)).y;
  const wxRect r = g->GetPropertyRect(lato, lato);
  Clicca(g, wxPoint(g->GetSplitterPosition() + 30, r.y - cima + r.height / 2));
  Attendi(300);
  ASSERT_EQ(g->GetSelection(), lato);
  Premi(WXK_ESCAPE);
  for (int i = 0; i < 40; ++i) Premi(WXK_DOWN);
  EXPECT_NE(g->GetSelection(), lato);
  EXPECT_GT(g->GetViewStart().y, 0);  // the grid did scroll
  FotografaFinestra(f_, "tastiera_griglia_in_fondo");
  for (const int tasto : {WXK_PAGEUP, WXK_PAGEDOWN, WXK_HOME, WXK_END})
    for (int i = 0; i < 3; ++i) Premi(tasto);
  for (int i = 0; i < 40; ++i) Premi(WXK_UP);
  Attendi(200);
}

// From start-up Tab reaches the grid (Shift+Tab leaves it backwards), the arrows lead to a row,
// Return opens it and a typed value lands there; the 3D options are left as they were.
TEST_F(Tastiera, TabRaggiungeLaGrigliaEUnValoreDigitatoVaNellaRiga) {
  GrigliaWx* g = f_->Griglia();
  const StatoOpera stato3D = p_.Stato3D;
  const int laterizi = p_.Mostra3DLaterizi, struttura = p_.Mostra3DStruttura;
  for (int i = 0; i < 8 && !NellaGriglia(); ++i) Premi(WXK_TAB);
  ASSERT_TRUE(NellaGriglia());
  wxUIActionSimulator().Char(WXK_TAB, wxMOD_SHIFT);
  Attendi(150);
  EXPECT_FALSE(NellaGriglia());
  Premi(WXK_TAB);
  ASSERT_TRUE(NellaGriglia());
  wxPGProperty* lato = g->RigaDidascalia("Lato X");
  for (int i = 0; i < 20 && g->GetSelection() != lato; ++i) Premi(WXK_DOWN);
  ASSERT_EQ(g->GetSelection(), lato);
  Premi(WXK_RETURN);
  ASSERT_TRUE(g->IsEditorFocused());
  Scrivi("520");
  auto* campo = wxDynamicCast(g->GetEditorControl(), wxTextCtrl);
  ASSERT_NE(campo, nullptr);
  EXPECT_EQ(campo->GetValue(), "520");
  Premi(WXK_RETURN);
  Attendi(300);
  EXPECT_FLOAT_EQ(p_.LatoX, 520);
  EXPECT_EQ(p_.Stato3D, stato3D);
  EXPECT_EQ(p_.Mostra3DLaterizi, laterizi);
  EXPECT_EQ(p_.Mostra3DStruttura, struttura);
  FotografaFinestra(f_, "tastiera_tab_griglia");
}

// The default slab fills about three quarters of the 3D view's width, on a small screen as on a
// large one (the columns the model covers, against the background of the view's corner, inside
// the focus frame).
TEST_F(Vista3DSchermo, LaVistaPredefinitaRiempieLaVista) {
  Vista3DCanvas* v = f_->Vista3D();
  const wxSize lato = v->GetClientSize();
  const wxImage img = Schermata(wxRect(v->ClientToScreen(wxPoint(0, 0)), lato));
  ASSERT_TRUE(img.IsOk());
  FotografaFinestra(f_, "vista3d_predefinita");
  auto diverso = [&](int x, int y) {
    return std::abs(img.GetRed(x, y) - img.GetRed(0, 0)) + std::abs(img.GetGreen(x, y) - img.GetGreen(0, 0)) +
               std::abs(img.GetBlue(x, y) - img.GetBlue(0, 0)) > 40;
  };
  // The dotted frame along the edges, when the view has the focus, is not the model.
  constexpr int kCornice = 3;
  int sinistra = img.GetWidth(), destra = -1;
  for (int y = kCornice; y < img.GetHeight() - kCornice; ++y)
    for (int x = kCornice; x < img.GetWidth() - kCornice; ++x)
      if (diverso(x, y)) {
        sinistra = std::min(sinistra, x);
        destra = std::max(destra, x);
      }
  ASSERT_GE(destra, sinistra);
  const double quota = double(destra - sinistra + 1) / img.GetWidth();
  EXPECT_GT(quota, 0.6) << lato.x << " x " << lato.y;
  EXPECT_LT(quota, 0.98) << lato.x << " x " << lato.y;
}

// The user's zoom and rotation outlive an edit of the slab: the view is fitted to the new sides
// at the zoom the user set.
TEST_F(Vista3DSchermo, UnaModificaTieneLoZoomELaRotazione) {
  Vista3DCanvas* v = f_->Vista3D();
  Muovi(v, wxPoint(v->GetClientSize().x / 2, v->GetClientSize().y / 2));
  GiraRotella(-4);  // away from the user: nearer
  Attendi(200);
  const Parametri3D prima = v->Vista();
  ASSERT_GT(prima.Zoom3D, prima.Zoom3DBase * 1.1f);
  const int azimut = p_.Azimut3D, elevazione = p_.Elevazione3D;
  GrigliaWx* g = f_->Griglia();
  g->ChangePropertyValue(g->RigaDidascalia("Lato X"), wxString("520"));
  Attendi(400);
  ASSERT_FLOAT_EQ(p_.LatoX, 520);
  const Parametri3D dopo = v->Vista();
  EXPECT_NEAR(dopo.Zoom3D / dopo.Zoom3DBase, prima.Zoom3D / prima.Zoom3DBase, 1e-4);
  EXPECT_EQ(p_.Azimut3D, azimut);
  EXPECT_EQ(p_.Elevazione3D, elevazione);
  FotografaFinestra(f_, "vista3d_zoom_dopo_modifica");
}

}  // namespace
