// Scale, centring, wheel and drag of the 3D view, and the wheel's step count.
#include <gtest/gtest.h>

#include <cmath>

#include "model/stato.h"
#include "input/tasti_viste.h"
#include "view3d/vista3d.h"

namespace {

Progetto Predefinito() {
  Progetto p;
  NuovoProgetto(p);
  p.PassoRot3D = 2;
  p.Elevazione3D = 22;
  return p;
}

}  // namespace

struct Dimensione {
  int x, y;
};

TEST(Vista3D, ScalaAdattataAllaFigura) {
  const Progetto p = Predefinito();
  const float diagonale = std::sqrt(510.0f * 510.0f + 430.0f * 430.0f);  // cm
  Parametri3D v;
  // 704 x 421 pixels: the projection shows 282 view units across and 300 x 421 / 704 = 179.40
  // up; the slab's diagonal fills 0.9 of the smaller, 161.46 view units, whatever the pixels.
  ScalaVista3D(p, v, 704, 421);
  const float atteso = 0.9f * 300 * 421 / 704 / diagonale;
  EXPECT_NEAR(v.Zoom3D, atteso, 1e-6f * atteso);
  EXPECT_FLOAT_EQ(v.Zoom3DBase, v.Zoom3D);
  // The slab's centre maps to the origin.
  EXPECT_NEAR(XVista3D(v, 255), 0, 1e-4f);
  EXPECT_NEAR(YVista3D(v, 215), 0, 1e-4f);
  EXPECT_NEAR(ZVista3D(v, 12), 0, 1e-4f);
  // Half and double the pixels of one shape, one share: 1600 x 1200 and 800 x 600 both give
  // min(282, 300 x 0.75 = 225) = 225 units, of which the diagonal fills 0.9.
  for (const Dimensione dim : {Dimensione{1600, 1200}, Dimensione{800, 600}}) {
    ScalaVista3D(p, v, dim.x, dim.y);
    EXPECT_NEAR(v.Zoom3D * diagonale, 0.9f * 225, 1e-3f);
  }
  // A tall narrow view (360 x 450, the view beside the grid on a small screen): 282 units across.
  ScalaVista3D(p, v, 360, 450);
  EXPECT_NEAR(v.Zoom3D * diagonale, 0.9f * 282, 1e-3f);
  // A picture or slab without size keeps the previous scale.
  const float prima = v.Zoom3D;
  ScalaVista3D(p, v, 0, 400);
  EXPECT_FLOAT_EQ(v.Zoom3D, prima);
  Progetto vuoto = p;
  vuoto.LatoX = vuoto.LatoY = 0;
  ScalaVista3D(vuoto, v, 704, 421);
  EXPECT_FLOAT_EQ(v.Zoom3D, prima);
}

// A view refitted while the user looks at it (a resize, a changed slab) keeps the wheel's zoom
// as a share of the new fit; unzoomed it is the plain fit.
TEST(Vista3D, IlRiadattamentoTieneLoZoomDellUtente) {
  Progetto p = Predefinito();
  Parametri3D v;
  ScalaVista3D(p, v, 704, 421);
  RiadattaVista3D(p, v, 360, 450);
  Parametri3D piano;
  ScalaVista3D(p, piano, 360, 450);
  EXPECT_FLOAT_EQ(v.Zoom3D, piano.Zoom3D);

  v.Zoom3D = 1.5f * v.Zoom3DBase;  // the user zoomed in
  p.LatoX = 400;                   // cm, then shortened the slab
  RiadattaVista3D(p, v, 360, 450);
  const float diagonale = std::sqrt(400.0f * 400.0f + 430.0f * 430.0f);  // cm
  EXPECT_NEAR(v.Zoom3DBase * diagonale, 0.9f * 282, 1e-3f);
  EXPECT_FLOAT_EQ(v.Zoom3D, 1.5f * v.Zoom3DBase);
  EXPECT_FLOAT_EQ(v.Offset3D[0], -400 * v.Zoom3D * 0.5f);
}

TEST(Vista3D, RotellaEntroMetaEDoppioDellaScala) {
  const Progetto p = Predefinito();
  Parametri3D v;
  v.Zoom3DBase = 1;
  // At 1.99 x base a forward notch gives 1.99 x 1.05 = 2.0895 x base; at 2 x base nothing.
  v.Zoom3D = 1.99f;
  Rotella3D(p, v, 120);
  EXPECT_NEAR(v.Zoom3D, 2.0895f, 1e-5f);
  v.Zoom3D = 2;
  Rotella3D(p, v, 120);
  EXPECT_FLOAT_EQ(v.Zoom3D, 2);
  // Towards the user: x 0.95 while above half the base.
  v.Zoom3D = 0.51f;
  Rotella3D(p, v, -120);
  EXPECT_NEAR(v.Zoom3D, 0.4845f, 1e-6f);
  Rotella3D(p, v, -120);
  EXPECT_NEAR(v.Zoom3D, 0.4845f, 1e-6f);
  // Centred again at the new scale.
  EXPECT_FLOAT_EQ(v.Offset3D[0], -510 * v.Zoom3D * 0.5f);
  EXPECT_FLOAT_EQ(v.Offset3D[2], -24 * v.Zoom3D * 0.5f);
}

TEST(Vista3D, TrascinamentoGiraEAlza) {
  Progetto p = Predefinito();
  Trascinamento3D t;
  PremiGira3D(t, 100, 100);
  // 10 px right, 3 down: one azimuth step, wrapping from 358 to 0.
  p.Azimut3D = 358;
  Gira3D(p, t, 110, 103);
  EXPECT_EQ(p.Azimut3D, 0);
  EXPECT_EQ(p.Elevazione3D, 22);
  // Left from 0 wraps to 358.
  Gira3D(p, t, 100, 103);
  EXPECT_EQ(p.Azimut3D, 358);
  // Straight up lowers the eye by 2 a move, stopping once it is no longer above 2.
  p.Elevazione3D = 4;
  Gira3D(p, t, 100, 90);
  EXPECT_EQ(p.Elevazione3D, 2);
  Gira3D(p, t, 100, 80);
  EXPECT_EQ(p.Elevazione3D, 2);
  // No movement counts as downwards: the eye rises, up to 250.
  Gira3D(p, t, 100, 80);
  EXPECT_EQ(p.Elevazione3D, 4);
  p.Elevazione3D = 250;
  Gira3D(p, t, 100, 90);
  EXPECT_EQ(p.Elevazione3D, 250);
}

// Each key's effect on the default slab's 3D view fitted to 600 x 400 pixels, from azimuth 0
// and the eye at 22: a press turns by five drag steps of 2 (10 degrees of azimuth, 10 of the
// eye's height), a zoom key is a wheel notch (x 1.05 nearer, x 0.95 farther).
TEST(Vista3D, OgniTastoDellaVista) {
  struct Caso {
    TastoVista tasto;
    int azimut, elevazione;
    float zoom;  // as a share of the fit
    bool cambia;
  };
  const Caso casi[] = {
      {TastoVista::Destra, 10, 22, 1, true},    {TastoVista::Sinistra, 350, 22, 1, true},
      {TastoVista::Giu, 0, 32, 1, true},        {TastoVista::Su, 0, 12, 1, true},
      {TastoVista::Piu, 0, 22, 1.05f, true},    {TastoVista::Meno, 0, 22, 0.95f, true},
      {TastoVista::Inizio, 0, 22, 1, true},     {TastoVista::Indietro, 0, 22, 1, false},
      {TastoVista::Nessuno, 0, 22, 1, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.tasto));
    Progetto p = Predefinito();
    p.Azimut3D = 0;  // Left wraps round
    Parametri3D v;
    ScalaVista3D(p, v, 600, 400);
    const float base = v.Zoom3DBase;
    EXPECT_EQ(Tasto3D(p, v, c.tasto), c.cambia);
    EXPECT_EQ(p.Azimut3D, c.azimut);
    EXPECT_EQ(p.Elevazione3D, c.elevazione);
    EXPECT_NEAR(v.Zoom3D / base, c.zoom, 1e-5);
    // Centred at the scale it now has.
    EXPECT_FLOAT_EQ(v.Offset3D[0], -p.LatoX * v.Zoom3D * 0.5f);
  }
}

TEST(Vista3D, IlTastoHomeRiportaLoZoomAllAdattamento) {
  Progetto p = Predefinito();
  Parametri3D v;
  ScalaVista3D(p, v, 600, 400);
  const float adattato = v.Zoom3D;
  for (int i = 0; i < 6; ++i) Tasto3D(p, v, TastoVista::Piu);
  ASSERT_GT(v.Zoom3D, adattato * 1.3f);
  // The wheel's limit holds for the keys: never beyond twice the fit (the last step may pass it).
  for (int i = 0; i < 40; ++i) Tasto3D(p, v, TastoVista::Piu);
  EXPECT_LT(v.Zoom3D, adattato * 2 * 1.05f + 1e-5f);
  EXPECT_TRUE(Tasto3D(p, v, TastoVista::Inizio));
  EXPECT_FLOAT_EQ(v.Zoom3D, adattato);
  EXPECT_FLOAT_EQ(v.Zoom3DBase, adattato);
  // A view never fitted to a picture has nothing to fit to.
  Parametri3D mai;
  EXPECT_FALSE(Tasto3D(p, mai, TastoVista::Inizio));
}

TEST(Vista3D, PassiDellaRotella) {
  struct Caso {
    const char* cosa;
    std::vector<int> rotazioni;
    int passi;
  };
  const Caso casi[] = {
      {"una tacca", {120}, 1},
      {"una tacca verso l'utente", {-120}, -1},
      {"due tacche in un evento", {240}, 2},
      {"mezze tacche sommate", {60, 60}, 1},
      {"mezza tacca non basta", {60}, 0},
      {"verso opposto riparte da zero", {60, -60, 60}, 0},
  };
  for (const Caso& c : casi) {
    AccumuloRotella a;
    int passi = 0;
    for (int r : c.rotazioni) passi += a.Aggiungi(r);
    EXPECT_EQ(passi, c.passi) << c.cosa;
  }
}

// Unzoomed, the snapshot is filled by the model; zoomed by the wheel, it shows the part of the
// model the screen shows. A picture W x H pixels shows 282 / Zoom3D cm across and
// 300 H / W / Zoom3D cm up (the projection's view units over a square viewport of the width).
TEST(Vista3D, IstantaneaInquadrataComeLoSchermo) {
  Progetto p = Predefinito();
  Parametri3D schermo;
  ScalaVista3D(p, schermo, 1300, 800);
  EXPECT_EQ(schermo.Larghezza, 1300);
  EXPECT_EQ(schermo.Altezza, 800);
  const Parametri3D pieno = AdattaVista3D(p, schermo, 704, 421);
  EXPECT_FLOAT_EQ(pieno.Zoom3D, ZoomRiempimento(p, 704, 421));

  struct Caso {
    int larghezza, altezza;  // the screen's view, pixels
    int tacche;
  };
  for (const Caso& c : {Caso{1300, 800, 1}, Caso{480, 420, 6}, Caso{1300, 500, 3}, Caso{900, 700, -2}}) {
    SCOPED_TRACE(std::to_string(c.larghezza) + "x" + std::to_string(c.altezza));
    ScalaVista3D(p, schermo, c.larghezza, c.altezza);
    for (int k = 0; k < std::abs(c.tacche); ++k) Rotella3D(p, schermo, c.tacche > 0 ? 120 : -120);
    const Parametri3D foto = AdattaVista3D(p, schermo, 704, 421);
    const double largoSchermo = 282 / schermo.Zoom3D, altoSchermo = 300.0 * c.altezza / c.larghezza / schermo.Zoom3D;
    const double largo = 282 / foto.Zoom3D, alto = 300.0 * 421 / 704 / foto.Zoom3D;
    // Both of the screen's extents fit in the picture, and one of them exactly.
    EXPECT_GE(largo, largoSchermo * (1 - 1e-5));
    EXPECT_GE(alto, altoSchermo * (1 - 1e-5));
    EXPECT_NEAR(std::min(largo / largoSchermo, alto / altoSchermo), 1, 1e-5);
    // Centred on the slab like the screen.
    EXPECT_NEAR(XVista3D(foto, p.LatoX / 2), 0, 1e-3f);
    EXPECT_NEAR(YVista3D(foto, p.LatoY / 2), 0, 1e-3f);
  }
}

// Seen from straight above the azimuth 0 slab with no opening is a rectangle whose extents are
// known by hand: the fill scale then follows from the projection's 282 x 300 view units.
TEST(Vista3D, RiempimentoDiUnaLastraVistaDallAlto) {
  Progetto p = Predefinito();
  p.Stato[StatoOpera::Ante].Foro = p.Stato[StatoOpera::Post].Foro = 0;
  p.Azimut3D = 0;
  p.Elevazione3D = 250;  // eye at (50, 50, 500): steep, not vertical
  const float zoom = ZoomRiempimento(p, 1000, 1000);
  ASSERT_GT(zoom, 0);
  // Sides 510 x 430 and 24 deep: turned by the camera's 45 degrees about the vertical, the
  // slab's corners reach at most (510 + 430) / 2 / sqrt(2) = 332.3 cm across the picture, so
  // the fill across it is 0.94 x 141 / 332.3 = 0.3988 at most; up the picture, seen at a
  // slant, the extent is smaller than the diagonal's 332.3 cm, so the width decides.
  const double across = (510.0 + 430.0) / 2 / std::sqrt(2.0);
  EXPECT_NEAR(zoom, 0.94 * 141 / across, 0.002);
}
