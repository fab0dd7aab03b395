// The colour index palette and the picker's cell layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "dxf/colori_aci.h"

namespace {

struct Riga {
  int aci, r, g, b;
};

TEST(ColoriAci, RigheDellaTavolozza) {
  // The named colours, rows of the hue wheel worked by hand from its rule, and the greys,
  // which run from black (250) to a light grey (255) with no white among them.
  const Riga righe[] = {
      {1, 255, 0, 0},     {7, 255, 255, 255}, {8, 128, 128, 128}, {9, 192, 192, 192},
      {10, 255, 0, 0},    {11, 255, 127, 127}, {12, 204, 0, 0},   {13, 204, 102, 102},
      {18, 76, 0, 0},     {19, 76, 38, 38},   {20, 255, 63, 0},   {21, 255, 159, 127},
      {23, 204, 127, 102}, {29, 76, 47, 38},  {30, 255, 127, 0},  {40, 255, 191, 0},
      {50, 255, 255, 0},  {60, 191, 255, 0},  {130, 0, 255, 255}, {170, 0, 0, 255},
      {210, 255, 0, 255}, {247, 127, 63, 79}, {249, 76, 38, 47},  {250, 0, 0, 0},
      {251, 51, 51, 51},  {252, 91, 91, 91},  {253, 132, 132, 132}, {254, 173, 173, 173},
      {255, 214, 214, 214},
  };
  for (const Riga& r : righe) {
    SCOPED_TRACE(r.aci);
    ColoreRGB c;
    RgbACI(r.aci, c);
    EXPECT_EQ(c.R, r.r);
    EXPECT_EQ(c.G, r.g);
    EXPECT_EQ(c.B, r.b);
    EXPECT_EQ(ColoreACI(r.aci), r.r + 256 * r.g + 65536 * r.b);
  }
}

TEST(ColoriAci, IndiceFuoriTavolozzaLasciaIlColore) {
  for (const int aci : {0, 256, -3}) {
    ColoreRGB c{1, 2, 3};
    RgbACI(aci, c);
    EXPECT_EQ(c.R, 1);
    EXPECT_EQ(c.G, 2);
    EXPECT_EQ(c.B, 3);
    EXPECT_EQ(ColoreACI(aci), 0) << aci;
  }
}

TEST(ColoriAci, CelleDelSelettore) {
  const int casi[][2] = {{0, 18}, {23, 248}, {96, 10}, {119, 240}, {120, 11}, {239, 249},
                         {240, 1}, {248, 9}, {249, 250}, {254, 255}};
  for (const auto& c : casi) {
    int32_t aci = -1, colore = -1;
    AciDaCella(c[0], aci, colore);
    EXPECT_EQ(aci, c[1]) << "cella " << c[0];
    EXPECT_EQ(colore, ColoreACI(c[1]));
  }
  // Every index from 1 to 255 is shown by exactly one cell.
  int volte[256] = {};
  for (int cella = 0; cella <= 254; ++cella) {
    int32_t aci = 0, colore = 0;
    AciDaCella(cella, aci, colore);
    ASSERT_GE(aci, 1);
    ASSERT_LE(aci, 255);
    ++volte[aci];
  }
  for (int i = 1; i <= 255; ++i) EXPECT_EQ(volte[i], 1) << i;
  // Outside the grid the index stays and the colour is that of the index.
  int32_t aci = 21, colore = 0;
  AciDaCella(255, aci, colore);
  EXPECT_EQ(aci, 21);
  EXPECT_EQ(colore, ColoreACI(21));
}

}  // namespace

#include "dxf/selettore_colore.h"

namespace {

TEST(SelettoreColore, GrigliaEPunti) {
  const auto& celle = CelleColore();
  // Cells span x 5 to 600 and y 5 to 295.
  int xMax = 0, yMax = 0;
  for (const auto& c : celle) {
    xMax = std::max(xMax, c.Destra);
    yMax = std::max(yMax, c.Basso);
  }
  EXPECT_EQ(xMax, 5 + 24 * 20 + 23 * 5);
  EXPECT_EQ(yMax, 5 + 11 * 20 + 8 * 5 + 2 * 15);
  EXPECT_EQ(celle[120].Alto, celle[119].Basso + 15);
  EXPECT_EQ(celle[249].Sinistra, celle[248].Destra + 80);
  // Right and bottom edges belong to the cell; a gap hits none.
  EXPECT_EQ(CellaInPunto(25, 25), 0);
  EXPECT_EQ(CellaInPunto(27, 10), -1);
  EXPECT_EQ(CellaInPunto(30, 5), 1);
  const auto& grigio = celle[254];
  EXPECT_EQ(CellaInPunto(grigio.Destra, grigio.Basso), 254);
  EXPECT_EQ(grigio.Indice, 255);
  // No index given: white, cell 246.
  EXPECT_EQ(IndiceInizialeSelettore(0), 7);
  EXPECT_EQ(celle[246].Indice, 7);
  EXPECT_EQ(IndiceInizialeSelettore(21), 21);
}

}  // namespace
