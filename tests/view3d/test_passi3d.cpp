// Bar positions across trimmers and beams.
#include <gtest/gtest.h>

#include "view3d/passi3d.h"

TEST(Passi3D, FerriSpaziatiSullaLarghezza) {
  EXPECT_EQ(PosizioniFerri(3, 16), (std::vector<float>{0, 8, 16}));
  EXPECT_EQ(PosizioniFerri(2, 16), (std::vector<float>{0, 16}));
  EXPECT_EQ(PosizioniFerri(1, 16), (std::vector<float>{8}));  // no division by n - 1 = 0
  EXPECT_TRUE(PosizioniFerri(0, 16).empty());
}
