// The plan view's extents, fit-to-picture scale and transforms.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/vista_piano.h"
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
  int resetScala3D = 0;
  p.ResetScala3D = [&] { ++resetScala3D; };
  const VistaPiano v = VistaDefault(p);
  EXPECT_EQ(resetScala3D, 1);

  // Extents -80..2*510+280 by -280..430+320.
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
