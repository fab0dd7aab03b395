// The plan view's extents, fit-to-picture scale and transforms.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/vista_piano.h"
#include "model/stato.h"

TEST(VistaPiano, ExtentsOfTheDefaultSlabFitA640x400Picture) {
  Progetto p;
  int resetScala3D = 0;
  p.ResetScala3D = [&] { ++resetScala3D; };
  NuovoProgetto(p);
  EXPECT_EQ(resetScala3D, 1);
  p.LarghezzaPianta = 640;
  p.AltezzaPianta = 400;
  EstensioneDisegno(p);
  ZoomEstensione(p);

  // Extents -80..2*510+280 by -280..430+320.
  EXPECT_FLOAT_EQ(p.EstXMax, 1300);
  EXPECT_FLOAT_EQ(p.EstYMax, 750);
  const float dx = 1300 + 80, dy = 750 + 280;
  const float scala = std::min(640 / dx, 400 / dy);  // Y governs: 0.3883
  EXPECT_NEAR(p.ScalaVista, scala, 1e-6);
  EXPECT_NEAR(p.ScalaVista, 0.3883, 1e-4);
  // X is widened to the picture's aspect, centred on the extents' centre 610.
  EXPECT_NEAR(p.Vista.XMax - p.Vista.XMin, 640 / scala, 1e-2);
  EXPECT_NEAR((p.Vista.XMax + p.Vista.XMin) / 2, 610, 1e-3);
  EXPECT_FLOAT_EQ(p.Vista.YMin, -280);
  EXPECT_FLOAT_EQ(p.Vista.YMax, 750);
}

TEST(VistaPiano, TransformsAreInverseAndYPointsDown) {
  Progetto p;
  NuovoProgetto(p);
  const float x = 123.5f, y = -45.25f;
  EXPECT_NEAR(XMondo(p, XSchermo(p, x)), x, 1e-3);
  EXPECT_NEAR(YMondo(p, YSchermo(p, y)), y, 1e-3);
  EXPECT_NEAR(YSchermo(p, p.Vista.YMin), p.AltezzaPianta, 1e-3);
  EXPECT_GT(YSchermo(p, 0), YSchermo(p, 100));
}

TEST(VistaPiano, EmptyWindowOrPictureGivesUnitScale) {
  Progetto p;
  EXPECT_FLOAT_EQ(CalcolaScala(p, 5, 5, 5, 100), 1.0f);
  p.LarghezzaPianta = 0;
  EXPECT_FLOAT_EQ(CalcolaScala(p, 0, 0, 100, 100), 1.0f);
}
