// The plan view's extents, fit-to-picture scale and transforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/vista_piano.h"
#include "foglio_prova.h"
#include "model/stato.h"

namespace {

// The default project's plan on a 640 x 400 picture, fitted to its extents.
VistaPiano VistaDefault(Progetto& p) {
  NuovoProgetto(p);
  VistaPiano v;
  v.LarghezzaPianta = 640;
  v.AltezzaPianta = 400;
  EstensioneDisegno(p, v);
  ZoomEstensione(v);
  return v;
}

}  // namespace

TEST(VistaPiano, ExtentsOfTheDefaultSlabFitA640x400Picture) {
  Progetto p;
  const VistaPiano v = VistaDefault(p);

  // Extents -80..2*510+280 by -280..430+320.
  EXPECT_FLOAT_EQ(v.EstXMin, -80);
  EXPECT_FLOAT_EQ(v.EstYMin, -280);
  EXPECT_FLOAT_EQ(v.EstXMax, 1300);
  EXPECT_FLOAT_EQ(v.EstYMax, 750);
  const float dx = 1300 + 80, dy = 750 + 280;
  const float scala = std::min(640 / dx, 400 / dy);  // Y governs: 0.3883
  EXPECT_NEAR(v.ScalaVista, scala, 1e-6);
  EXPECT_NEAR(v.ScalaVista, 0.3883, 1e-4);
  // X is widened to the picture's aspect, centred on the extents' centre 610.
  EXPECT_NEAR(v.Vista.XMax - v.Vista.XMin, 640 / scala, 1e-2);
  EXPECT_NEAR((v.Vista.XMax + v.Vista.XMin) / 2, 610, 1e-3);
  EXPECT_FLOAT_EQ(v.Vista.YMin, -280);
  EXPECT_FLOAT_EQ(v.Vista.YMax, 750);
}

TEST(VistaPiano, TransformsAreInverseAndYPointsDown) {
  Progetto p;
  const VistaPiano v = VistaDefault(p);
  const float x = 123.5f, y = -45.25f;
  EXPECT_NEAR(XMondo(v, XSchermo(v, x)), x, 1e-3);
  EXPECT_NEAR(YMondo(v, YSchermo(v, y)), y, 1e-3);
  EXPECT_NEAR(YSchermo(v, v.Vista.YMin), v.AltezzaPianta, 1e-3);
  EXPECT_GT(YSchermo(v, 0), YSchermo(v, 100));
}

TEST(VistaPiano, EmptyWindowOrPictureGivesUnitScale) {
  VistaPiano v;
  EXPECT_FLOAT_EQ(CalcolaScala(v, 5, 5, 5, 100), 1.0f);
  v.LarghezzaPianta = 0;
  EXPECT_FLOAT_EQ(CalcolaScala(v, 0, 0, 100, 100), 1.0f);
}

// At the extents -214..1434 by -280..750 the scale is 400 / 1030 = 0.38835.
TEST(VistaPiano, TransformsOfTheDefaultSheet) {
  Progetto p;
  const VistaPiano v = VistaDefault(p);
  const float scala = 400.0f / 1030;
  EXPECT_NEAR(v.Vista.XMin, 610 - 320 / scala, 1e-3);  // -214
  EXPECT_NEAR(v.Vista.XMax, 610 + 320 / scala, 1e-3);  // 1434
  EXPECT_NEAR(v.ScalaVista, 0.38835, 1e-5);
  EXPECT_NEAR(XSchermo(v, 30), (30 + 214) * scala, 1e-3);         // 94.76
  EXPECT_NEAR(YSchermo(v, 180), 400 - (180 + 280) * scala, 1e-3);  // 221.36
  EXPECT_NEAR(XSchermo(v, 30), 94.76, 5e-3);
  EXPECT_NEAR(YSchermo(v, 180), 221.36, 5e-3);
}

TEST(VistaPiano, ZoomToolsMoveTheWindowByFivePercentEachSide) {
  Progetto p;
  VistaPiano v = VistaDefault(p);
  const FinestraVista estensione = v.Vista;
  ZoomPiu(v);  // 5 % of 1648 and 1030 off each side
  EXPECT_NEAR(v.Vista.XMin, -214 + 82.4, 1e-2);
  EXPECT_NEAR(v.Vista.XMax, 1434 - 82.4, 1e-2);
  EXPECT_NEAR(v.Vista.YMin, -280 + 51.5, 1e-2);
  EXPECT_NEAR(v.Vista.YMax, 750 - 51.5, 1e-2);
  EXPECT_NEAR(v.ScalaVista, 400 / (1030 * 0.9), 1e-5);  // 0.43150
  EXPECT_NEAR(v.ScalaVista, 0.43150, 1e-5);
  ZoomPrecedente(v);
  EXPECT_FLOAT_EQ(v.Vista.XMin, estensione.XMin);
  EXPECT_FLOAT_EQ(v.Vista.YMax, estensione.YMax);
  EXPECT_NEAR(v.ScalaVista, 0.38835, 1e-5);

  ZoomMeno(v);
  EXPECT_NEAR(v.Vista.XMin, -214 - 82.4, 1e-2);
  EXPECT_NEAR(v.Vista.XMax, 1434 + 82.4, 1e-2);
  EXPECT_NEAR(v.Vista.YMin, -280 - 51.5, 1e-2);
  EXPECT_NEAR(v.Vista.YMax, 750 + 51.5, 1e-2);

  // "Vista totale" then "Vista precedente" returns to the window before it.
  const FinestraVista prima = v.Vista;
  ZoomTutto(v);
  ZoomPrecedente(v);
  EXPECT_FLOAT_EQ(v.Vista.XMin, prima.XMin);

  // At the limit "Avvicina" keeps the window, and "Vista precedente" still returns to the
  // view before the last real change, not to the limit window itself.
  v.VistaPrec = estensione;
  v.Vista = FinestraVista{0, 0.2f, 0, 0.2f};
  ZoomPiu(v);
  EXPECT_FLOAT_EQ(v.Vista.XMax, 0.2f);
  ZoomPrecedente(v);
  EXPECT_FLOAT_EQ(v.Vista.XMin, estensione.XMin);
  EXPECT_FLOAT_EQ(v.Vista.XMax, estensione.XMax);
}

TEST(VistaPiano, ZoomWindowByTwoCorners) {
  struct Caso {
    float xa, ya, xb, yb;
  };
  // Drawn either way the rectangle gives one window; 200 x 100 is wider than 640 x 400, so
  // its height grows to 200 / 1.6 = 125 about its centre: Y1 = (100 + 200 + 125) / 2 = 212.5,
  // 212 with halves to even, and Y0 = 212 - 125 = 87.
  for (const Caso& c : std::vector<Caso>{{100, 100, 300, 200}, {300, 200, 100, 100}}) {
    Progetto p;
    VistaPiano v = VistaDefault(p);
    const VistaPiano prima = v;
    ZoomFinestra(v);
    EXPECT_EQ(v.ModoMouse, MouseZoom);
    DisMouseDown(v, 1, c.xa, c.ya);
    EXPECT_EQ(v.ModoMouse, MousePrimoAngolo);
    const AzioneMouse banda = DisMouseMove(v, 0, c.xb, c.yb);
    EXPECT_TRUE(banda.AggiornaBanda);
    EXPECT_EQ(v.RettFocus.left, 100);
    EXPECT_EQ(v.RettFocus.bottom, 200);
    const AzioneMouse a = DisMouseDown(v, 1, c.xb, c.yb);
    EXPECT_TRUE(a.Ridisegna);
    EXPECT_EQ(v.ModoMouse, MouseNessuno);
    EXPECT_EQ(v.RettZoom.Y0, 87);
    EXPECT_EQ(v.RettZoom.Y1, 212);
    EXPECT_NEAR(v.Vista.XMin, XMondo(prima, 100), 1e-3);
    EXPECT_NEAR(v.Vista.XMax, XMondo(prima, 300), 1e-3);
    EXPECT_NEAR(v.Vista.YMax, YMondo(prima, 87), 1e-3);
    EXPECT_NEAR(v.Vista.YMin, YMondo(prima, 212), 1e-3);
    EXPECT_NEAR(v.ScalaVista, prima.ScalaVista * 640 / 200, 1e-4);
    EXPECT_FLOAT_EQ(v.VistaPrec.XMin, prima.Vista.XMin);
  }
  // Ten pixels or less in either direction: refused, the tool waits for another corner.
  Progetto p;
  VistaPiano v = VistaDefault(p);
  ZoomFinestra(v);
  DisMouseDown(v, 1, 100, 100);
  EXPECT_FALSE(DisMouseDown(v, 1, 110, 300).Ridisegna);
  EXPECT_EQ(v.ModoMouse, MousePrimoAngolo);
}

// The zoom window by two clicks (each a press and a release where it was pressed) or by one
// drag (press, move, release): the same window either way, the band gone once it is taken; a
// drag released within 10 pixels of its start waits for a second corner.
TEST(VistaPiano, ZoomWindowByClicksOrByDragging) {
  enum class Gesto { DueClic, Trascina };
  for (Gesto g : {Gesto::DueClic, Gesto::Trascina}) {
    SCOPED_TRACE(g == Gesto::DueClic ? "due clic" : "trascina");
    Progetto p;
    VistaPiano v = VistaDefault(p);
    const VistaPiano prima = v;
    ZoomFinestra(v);
    DisMouseDown(v, 1, 100, 100);
    if (g == Gesto::DueClic) {
      EXPECT_FALSE(DisMouseUp(v, 1, 100, 100).Ridisegna);
    }
    DisMouseMove(v, g == Gesto::Trascina ? 1 : 0, 300, 200);
    EXPECT_EQ(v.RettFocus.right, 300);
    AzioneMouse a = g == Gesto::DueClic ? DisMouseDown(v, 1, 300, 200) : DisMouseUp(v, 1, 300, 200);
    EXPECT_TRUE(a.Ridisegna);
    EXPECT_TRUE(a.AggiornaBanda);
    if (g == Gesto::DueClic) {
      EXPECT_FALSE(DisMouseUp(v, 1, 300, 200).Ridisegna);
    }
    EXPECT_EQ(v.ModoMouse, MouseNessuno);
    EXPECT_EQ(v.RettFocus.right, 0);  // no band left on screen
    EXPECT_NEAR(v.Vista.XMin, XMondo(prima, 100), 1e-3);
    EXPECT_NEAR(v.Vista.XMax, XMondo(prima, 300), 1e-3);
    EXPECT_NEAR(v.ScalaVista, prima.ScalaVista * 640 / 200, 1e-4);
  }
  Progetto p;
  VistaPiano v = VistaDefault(p);
  ZoomFinestra(v);
  DisMouseDown(v, 1, 100, 100);
  DisMouseMove(v, 1, 108, 300);
  EXPECT_FALSE(DisMouseUp(v, 1, 108, 300).Ridisegna);
  EXPECT_EQ(v.ModoMouse, MousePrimoAngolo);
  EXPECT_TRUE(DisMouseDown(v, 1, 300, 300).Ridisegna);
}

TEST(VistaPiano, PanFollowsTheMouse) {
  Progetto p;
  VistaPiano v = VistaDefault(p);
  v.ScalaVista = 2;
  const FinestraVista prima = v.Vista;
  Panoramica(v);
  const AzioneMouse giu = DisMouseDown(v, 1, 100, 100);
  EXPECT_TRUE(giu.Cattura);
  EXPECT_EQ(giu.Puntatore, PuntatorePianta::Mano);
  EXPECT_TRUE(DisMouseMove(v, 1, 150, 100).Ridisegna);
  // 50 pixels right at a scale of 2: the window moves 25 units left.
  EXPECT_FLOAT_EQ(v.Vista.XMin, prima.XMin - 25);
  EXPECT_FLOAT_EQ(v.Vista.XMax, prima.XMax - 25);
  const AzioneMouse su = DisMouseUp(v, 1, 150, 100);
  EXPECT_TRUE(su.Rilascia);
  EXPECT_EQ(su.Puntatore, PuntatorePianta::Croce);
  EXPECT_EQ(v.ModoMouse, MouseNessuno);  // a "Trascina" pan ends after one drag
}

// Only stable modes are remembered: a middle press during a pan, or "Zoom" again after the
// first corner, never leaves the plan panning or starting from the old corner.
TEST(VistaPiano, MouseReturnsToAStableMode) {
  Progetto p;
  VistaPiano v = VistaDefault(p);
  Panoramica(v);
  DisMouseDown(v, 1, 100, 100);
  DisMouseDown(v, 4, 120, 100);  // middle press while panning
  DisMouseUp(v, 4, 120, 100);
  EXPECT_EQ(v.ModoMouse, MouseNessuno);

  ZoomFinestra(v);
  DisMouseDown(v, 1, 100, 100);  // first corner
  ZoomFinestra(v);               // the tool again
  DisMouseDown(v, 1, 200, 150);
  DisMouseDown(v, 1, 400, 300);
  EXPECT_EQ(v.ModoMouse, MouseNessuno);

  // A middle drag from the armed zoom returns to it.
  ZoomFinestra(v);
  DisMouseDown(v, 4, 10, 10);
  EXPECT_EQ(v.ModoMouse, MousePanInCorso);
  DisCatturaPersa(v);
  EXPECT_EQ(v.ModoMouse, MouseZoom);
}

TEST(VistaPiano, WheelZoomsAboutTheCursor) {
  Progetto p;
  VistaPiano v = VistaDefault(p);
  v.Vista = FinestraVista{0, 600, 0, 1000};
  v.MouseXDis = 500;
  v.MouseYDis = 300;
  EXPECT_TRUE(ZoomRotella(v, -120));  // towards the user: 50 and 30 units more each side
  EXPECT_FLOAT_EQ(v.Vista.XMin, -50);
  EXPECT_FLOAT_EQ(v.Vista.XMax, 1050);
  EXPECT_FLOAT_EQ(v.Vista.YMin, -30);
  v.Vista = FinestraVista{0, 600, 0, 1000};
  v.MouseXDis = 0;
  ZoomRotella(v, -120);
  EXPECT_FLOAT_EQ(v.Vista.XMin, 0);
  EXPECT_FLOAT_EQ(v.Vista.XMax, 1100);
  // Five units wide: a forward notch changes nothing but remembers the window.
  v.Vista = FinestraVista{0, 3, 0, 5};
  EXPECT_FALSE(ZoomRotella(v, 120));
  EXPECT_FLOAT_EQ(v.VistaPrec.XMax, 5);
}

// No division by zero: a picture of no area keeps its window and ignores the mouse; a
// previous window that never existed is not restored; an empty window is not zoomed.
TEST(VistaPiano, EmptyPictureOrWindowChangesNothing) {
  Progetto p;
  VistaPiano v = VistaDefault(p);
  ZoomPrecedente(v);  // before any zoom
  EXPECT_NEAR(v.Vista.XMin, -214, 1e-3);
  EXPECT_NEAR(v.ScalaVista, 0.38835, 1e-5);

  const FinestraVista prima = v.Vista;
  v.AltezzaPianta = 0;
  ZoomTutto(v);
  ZoomPiu(v);
  ZoomMeno(v);
  EXPECT_FALSE(ZoomRotella(v, 120));
  Panoramica(v);
  const AzioneMouse a = DisMouseDown(v, 1, 10, 10);
  EXPECT_FALSE(a.Cattura);
  EXPECT_FALSE(DisMouseMove(v, 1, 50, 50).Ridisegna);
  EXPECT_FLOAT_EQ(v.Vista.XMin, prima.XMin);
  EXPECT_FLOAT_EQ(v.Vista.YMax, prima.YMax);

  VistaPiano vuota;
  vuota.MouseXDis = 3;
  EXPECT_FALSE(ZoomRotella(vuota, -120));
  ZoomMeno(vuota);
  EXPECT_FLOAT_EQ(vuota.Vista.XMax, 0);
  EXPECT_TRUE(std::isfinite(XMondo(vuota, 10)));
}

// "Vista totale" shows the whole sheet: on a pitched roof the third section of each method is
// tilted about a point (LatoY - 30) sin(pitch) below its row, 200 cm at 30 degrees and 346 at
// 60 for LatoY 430, and hangs below the room kept for a flat slab. A flat slab keeps the usual extents.
TEST(VistaPiano, WholeViewHoldsEveryElementOfTheSheet) {
  for (int metodo = 0; metodo < 3; ++metodo) {
    for (const float falda : {0.0f, 30.0f, 60.0f}) {
      SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", falda " << falda);
      Progetto p = Predefinito(static_cast<Metodo>(metodo));
      p.Tipologia = falda > 0 ? UsoSolaio::CoperturaFalda : UsoSolaio::Solaio;
      p.AngoloFalda = falda;
      VistaPiano v = VistaFoglio(p);
      ZoomTutto(v);
      if (falda == 0) {
        EXPECT_FLOAT_EQ(v.EstXMin, -80);
        EXPECT_FLOAT_EQ(v.EstYMin, -280);
        EXPECT_FLOAT_EQ(v.EstXMax, 2 * p.LatoX + 280);
        EXPECT_FLOAT_EQ(v.EstYMax, p.LatoY + 320);
      } else {
        // The third section row of the default sheet is at -188; the soffit line of every
        // tilted view starts at most ProfInnesto (20) along it from its origin.
        const float sen = std::sin(falda * 3.14159265f / 180);
        EXPECT_LE(v.EstYMin, -188 - (p.LatoY - 30) * sen + p.ProfInnesto * sen);
      }
      const RegistroDisegno r = Foglio(p);
      ASSERT_GT(r.Elementi.size(), 500u);
      int fuori = 0;
      auto dentro = [&](float x, float y, const Elemento& e) {
        const bool ok = x >= v.EstXMin && x <= v.EstXMax && y >= v.EstYMin && y <= v.EstYMax &&
                        x >= v.Vista.XMin && x <= v.Vista.XMax && y >= v.Vista.YMin &&
                        y <= v.Vista.YMax;
        if (!ok && ++fuori <= 3)
          ADD_FAILURE() << "(" << x << ", " << y << ") outside, element type "
                        << static_cast<int>(e.Tipo) << " \"" << e.Testo << "\"";
      };
      for (const Elemento& e : r.Elementi) {
        dentro(e.X1, e.Y1, e);
        if (e.Tipo == TipoElemento::Linea || e.Tipo == TipoElemento::Quota) dentro(e.X2, e.Y2, e);
        if (e.Tipo == TipoElemento::Quota) {
          dentro(e.XM1, e.YM1, e);
          dentro(e.XM2, e.YM2, e);
        }
        if (e.Tipo == TipoElemento::Cerchio) {
          dentro(e.X1 - e.Raggio, e.Y1 - e.Raggio, e);
          dentro(e.X1 + e.Raggio, e.Y1 + e.Raggio, e);
        }
      }
      EXPECT_EQ(fuori, 0);
    }
  }
}

// A key's pan moves the window a tenth of its width or height towards the arrow, keeps its size
// and scale, and leaves the previous window for "Vista precedente".
TEST(VistaPiano, UnoSpostamentoDaTastieraMuoveDiUnDecimo) {
  Progetto p;
  const VistaPiano iniziale = VistaDefault(p);
  const float larga = iniziale.Vista.XMax - iniziale.Vista.XMin, alta = iniziale.Vista.YMax - iniziale.Vista.YMin;
  struct Caso {
    int versoX, versoY;
  };
  for (const Caso c : {Caso{1, 0}, Caso{-1, 0}, Caso{0, 1}, Caso{0, -1}, Caso{1, -1}}) {
    SCOPED_TRACE(testing::Message() << c.versoX << "," << c.versoY);
    VistaPiano v = iniziale;
    v.VistaPrec = FinestraVista{1, 2, 3, 4};
    ASSERT_TRUE(SpostaVista(v, c.versoX, c.versoY));
    EXPECT_NEAR(v.Vista.XMin - iniziale.Vista.XMin, 0.1f * larga * c.versoX, 1e-2);
    EXPECT_NEAR(v.Vista.XMax - iniziale.Vista.XMax, 0.1f * larga * c.versoX, 1e-2);
    EXPECT_NEAR(v.Vista.YMin - iniziale.Vista.YMin, 0.1f * alta * c.versoY, 1e-2);
    EXPECT_NEAR(v.Vista.YMax - iniziale.Vista.YMax, 0.1f * alta * c.versoY, 1e-2);
    EXPECT_FLOAT_EQ(v.ScalaVista, iniziale.ScalaVista);
    EXPECT_FLOAT_EQ(v.VistaPrec.YMin, 1);
  }
  // Right moves the drawing left on the picture: what lay at the right edge comes in.
  VistaPiano v = iniziale;
  const float x = iniziale.Vista.XMin + 0.95f * larga;
  SpostaVista(v, 1, 0);
  EXPECT_LT(XSchermo(v, x), XSchermo(iniziale, x));
  // No direction, no picture or no window: nothing moves.
  EXPECT_FALSE(SpostaVista(v, 0, 0));
  VistaPiano senzaFigura = iniziale;
  senzaFigura.AltezzaPianta = 0;
  EXPECT_FALSE(SpostaVista(senzaFigura, 1, 0));
  VistaPiano vuota;
  EXPECT_FALSE(SpostaVista(vuota, 1, 0));
}
