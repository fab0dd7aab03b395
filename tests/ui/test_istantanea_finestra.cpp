// The snapshot frames what the 3D view shows: zoomed with the real wheel on the screens a user
// meets, "Salva immagine" gives the part of the model the view shows, compared with a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <wx/image.h>

#include "finestra_con_casa.h"
#include "input/comandi.h"
#include "model/file_progetto.h"
#include "ui/vista3d_canvas.h"

namespace {

namespace fs = std::filesystem;

// Where the model stands in a picture: the box of the pixels that are not the white background.
struct Riquadro {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  bool Vuoto() const { return x1 < x0; }
};

Riquadro ModelloIn(const wxImage& im) {
  // The dotted frame the view draws along its edges while it has the focus is not the model.
  constexpr int kCornice = 3;
  Riquadro r;
  for (int y = kCornice; y < im.GetHeight() - kCornice; ++y)
    for (int x = kCornice; x < im.GetWidth() - kCornice; ++x)
      if (std::min({im.GetRed(x, y), im.GetGreen(x, y), im.GetBlue(x, y)}) < 230) {
        r.x0 = std::min<double>(r.x0, x);
        r.y0 = std::min<double>(r.y0, y);
        r.x1 = std::max<double>(r.x1, x + 1);
        r.y1 = std::max<double>(r.y1, y + 1);
      }
  return r;
}

// The two pictures side by side, the view on the left, for people to compare.
void Affianca(const wxImage& vista, const wxImage& foto, const std::string& nome) {
  wxImage insieme(vista.GetWidth() + 16 + foto.GetWidth(), std::max(vista.GetHeight(), foto.GetHeight()));
  insieme.SetRGB(wxRect(0, 0, insieme.GetWidth(), insieme.GetHeight()), 90, 90, 90);
  insieme.Paste(vista, 0, 0);
  insieme.Paste(foto, vista.GetWidth() + 16, 0);
  insieme.SaveFile(Artefatto(nome + ".png"), wxBITMAP_TYPE_PNG);
}

class IstantaneaFinestra : public FinestraConCasa {
 protected:
  IstantaneaFinestra() : FinestraConCasa("casa_istantanea") {}
  void SetUp() override {
    FinestraConCasa::SetUp();
    f_->Show();
    Attendi(600);
  }
};

}  // namespace

TEST_F(IstantaneaFinestra, DopoLaRotellaLaFotoMostraCioCheMostraLaVista) {
  const std::string nome = casa_ + "/Solaio1.QFS";
  ASSERT_TRUE(SalvaFile(p_, nome).Ok);
  p_.NomeFile = nome;
  p_.CartellaProgetto = casa_;
  Vista3DCanvas* vista = f_->Vista3D();
  ASSERT_TRUE(vista->IsShownOnScreen());

  // The wheel, away from the user, over the view: the slab grows until it nearly fills it.
  const float base = vista->Vista().Zoom3DBase;
  Muovi(vista, wxPoint(vista->GetClientSize().x / 2, vista->GetClientSize().y / 2));
  GiraRotella(-9);
  Attendi(400);
  ASSERT_GT(vista->Vista().Zoom3D, base * 1.5f);

  vista->Refresh();
  vista->Update();
  Attendi(400);
  const wxImage schermo = Schermata(vista->GetScreenRect());
  ASSERT_TRUE(schermo.IsOk());
  InviaComando(f_, CmdSalvaImmagine);
  ASSERT_EQ(p_.NumImmagini(), 1);
  const fs::path bmp = fs::path(casa_) / "Solaio1_Data" / p_.NomiImmagini[0];
  wxImage foto;
  ASSERT_TRUE(foto.LoadFile(bmp.string(), wxBITMAP_TYPE_BMP));
  Affianca(schermo, foto, "istantanea_accanto_alla_vista");

  // The picture holds what the view holds, whole, at the one scale that fits it: its height
  // where it is flatter than the view, else its width. Measured from the centres, the model's
  // box in the picture, brought to the view's pixels, is the box in the view.
  const Riquadro v = ModelloIn(schermo), f = ModelloIn(foto);
  ASSERT_FALSE(v.Vuoto());
  ASSERT_FALSE(f.Vuoto());
  const double ws = schermo.GetWidth(), hs = schermo.GetHeight();
  const double wf = foto.GetWidth(), hf = foto.GetHeight();
  const double scala = std::min(wf / ws, hf / hs);
  // What lies beyond the view's edges in the picture is the extra the picture's shape adds.
  auto x = [&](double px) { return std::clamp((px - wf / 2) / scala + ws / 2, 0.0, ws); };
  auto y = [&](double py) { return std::clamp((py - hf / 2) / scala + hs / 2, 0.0, hs); };
  const double tollX = 0.03 * ws, tollY = 0.03 * hs;
  EXPECT_NEAR(x(f.x0), v.x0, tollX) << "vista " << ws << "x" << hs;
  EXPECT_NEAR(x(f.x1), v.x1, tollX);
  EXPECT_NEAR(y(f.y0), v.y0, tollY);
  EXPECT_NEAR(y(f.y1), v.y1, tollY);
  // The model is really framed, not cut everywhere: some background shows around it in the view.
  EXPECT_TRUE(v.x0 > 0 || v.y0 > 0 || v.x1 < ws || v.y1 < hs);
}
