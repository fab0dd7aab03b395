// The beam model solution of the report: merging governing values and solving both variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/risolvi_cmb.h"

namespace {

ValoriGoverno Valori(float mMax, float nMMax, float mMin, float nMMin, float v) {
  ValoriGoverno g;
  g.MMax = mMax;
  g.NMMax = nMMax;
  g.xMMax = 10;
  g.MMin = mMin;
  g.NMMin = nMMin;
  g.xMMin = 20;
  g.V = v;
  g.xV = 30;
  return g;
}

}  // namespace

TEST(MaxVerif, MergesExtremesWithTiesDecidedByTheAxialForce) {
  struct Caso {
    const char* nome;
    ValoriGoverno candidato, corrente;
    float mMax, nMMax, mMin, nMMin, v;  // running values expected afterwards
  };
  const std::vector<Caso> casi = {
      {"equal MMax, candidate N larger", Valori(100, 5, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 5, -50, 0, 0},
      {"equal MMax, candidate N smaller", Valori(100, 2, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 3, -50, 0, 0},
      {"MMax within 1e-5 is a tie", Valori(100.000005f, 2, -50, 0, 0), Valori(100, 3, -50, 0, 0),
       100, 3, -50, 0, 0},
      {"larger MMax", Valori(100.5f, 1, -50, 0, 0), Valori(100, 3, -50, 0, 0), 100.5f, 1, -50,
       0, 0},
      {"more negative MMin", Valori(0, 0, -80, 7, 0), Valori(0, 0, -50, 9, 0), 0, 0, -80, 7, 0},
      {"equal MMin, candidate N larger", Valori(0, 0, -50, 9, 0), Valori(0, 0, -50, 4, 0), 0, 0,
       -50, 9, 0},
      {"smaller shear magnitude keeps the running one", Valori(0, 0, 0, 0, 500),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -800},
      {"larger shear magnitude replaces it, sign kept", Valori(0, 0, 0, 0, -900),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -900},
      {"equal shear magnitude keeps the running one", Valori(0, 0, 0, 0, 800),
       Valori(0, 0, 0, 0, -800), 0, 0, 0, 0, -800},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    ValoriGoverno r = c.corrente;
    MaxVerif(c.candidato, r);
    EXPECT_FLOAT_EQ(r.MMax, c.mMax);
    EXPECT_FLOAT_EQ(r.NMMax, c.nMMax);
    EXPECT_FLOAT_EQ(r.MMin, c.mMin);
    EXPECT_FLOAT_EQ(r.NMMin, c.nMMin);
    EXPECT_FLOAT_EQ(r.V, c.v);
  }
}

TEST(MaxVerif, AbscissaeTravelWithTheirValues) {
  ValoriGoverno c = Valori(200, 1, -90, 1, 700), r = Valori(100, 1, -50, 1, 300);
  c.xMMax = 111;
  c.xMMin = 222;
  c.xV = 333;
  MaxVerif(c, r);
  EXPECT_FLOAT_EQ(r.xMMax, 111);
  EXPECT_FLOAT_EQ(r.xMMin, 222);
  EXPECT_FLOAT_EQ(r.xV, 333);
  ValoriGoverno r2 = Valori(300, 1, -95, 1, 800);
  MaxVerif(c, r2);  // nothing of the candidate governs
  EXPECT_FLOAT_EQ(r2.xMMax, 10);
  EXPECT_FLOAT_EQ(r2.xMMin, 20);
  EXPECT_FLOAT_EQ(r2.xV, 30);
}
