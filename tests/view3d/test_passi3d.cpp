// Stirrup and bar positions of trimmers and beams.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/passi3d.h"

TEST(Passi3D, StaffeSempreDentroLaMembratura) {
  struct Caso {
    float lunghezza, passo;  // cm
    size_t numero;
    float primo;             // cm from the start
  };
  const Caso casi[] = {
      {150, 15, 150 / 15 + 1, 0},                 // exact multiple: stirrups at both ends
      {428, 15, 28 + 1, (428 - 28 * 15) / 2.0f},  // centred, 4 cm at each end
      // A spacing that rounds down (3.4 -> 3) would give 100 \ 3 = 33 spacings of 3.4 cm,
      // 112.2 cm, with the end stirrups 6.1 cm outside the member; count and margin from the
      // same spacing: 29 spacings, 0.7 cm at each end.
      {100, 3.4f, 29 + 1, (100 - 29 * 3.4f) / 2},
      {10, 15, 1, 5},                             // shorter than a spacing: one in the middle
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.lunghezza << " / " << c.passo);
    const auto pos = PosizioniStaffe(c.lunghezza, c.passo);
    ASSERT_EQ(pos.size(), c.numero);
    EXPECT_NEAR(pos.front(), c.primo, 1e-4f);
    for (float x : pos) {
      EXPECT_GE(x, 0);
      EXPECT_LE(x, c.lunghezza + 1e-4f);
    }
  }
  for (float passo : {0.0f, -15.0f, std::nanf("")}) EXPECT_TRUE(PosizioniStaffe(150, passo).empty());
}

TEST(Passi3D, FerriSpaziatiSullaLarghezza) {
  EXPECT_EQ(PosizioniFerri(3, 16), (std::vector<float>{0, 8, 16}));
  EXPECT_EQ(PosizioniFerri(2, 16), (std::vector<float>{0, 16}));
  EXPECT_EQ(PosizioniFerri(1, 16), (std::vector<float>{8}));  // no division by n - 1 = 0
  EXPECT_TRUE(PosizioniFerri(0, 16).empty());
}
