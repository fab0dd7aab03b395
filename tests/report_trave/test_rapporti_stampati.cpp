// A check ratio or a stiffness change printed beside its verdict reads on the verdict's side of
// the limit: a failed check never shows 1.000 (or the limit), a passed one never more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/checks/sezione_verif.h"
#include "report/tabella_rtf.h"
#include "model/formato.h"
#include "model/rtf.h"

TEST(RapportiStampati, RapportoDalLatoDelVerdetto) {
  struct Caso {
    double r;
    int decimali;
    const char* atteso;
    bool nv;
  };
  const std::vector<Caso> casi = {
      {0.99996, 3, "1.000", false},  // rounds to 1.000, which does not exceed 1
      {1.00008, 3, "1.001", true},   // would print 1.000 beside "N.V."
      {1.0004, 3, "1.001", true},
      {1.0006, 3, "1.001", true},    // ordinary rounding already above 1
      {1.1, 3, "1.100", true},       // away from the limit the figure is the rounded one
      {0.8886, 3, "0.889", false},
      {1.00008, 4, "1.0001", true},  // the torsion sums print 4 decimals
      {1.00004, 4, "1.0001", true},
      {0.99996, 4, "1.0000", false},
      {99999, 3, "99999.000", true},  // the figure of a check that could not be made
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << k.r << " / " << k.decimali);
    EXPECT_EQ(FormatoRapporto(k.r, k.decimali), k.atteso);
    EXPECT_EQ(FormatoRapporto(static_cast<float>(k.r), k.decimali), k.atteso);
    // The check table's last cells: red ratio and "N.V." for a check not satisfied (above 1).
    if (k.decimali == 3) {
      EXPECT_EQ(RapportoVerificato(k.r), !k.nv);
      const std::string celle = CelleEsito(static_cast<float>(k.r), RapportoVerificato(k.r));
      const std::string cifra = k.nv ? Rosso(k.atteso) : std::string(k.atteso);
      EXPECT_EQ(celle, "\\cell  " + cifra + "\\cell  " + (k.nv ? Rosso("N.V.") : std::string("Ok")) + FineRiga());
    }
  }
}

// The stiffness change against its limit (%), two decimals, a whole figure without them.
TEST(RapportiStampati, VariazioneDalLatoDelLimite) {
  EXPECT_EQ(PercVerdetto(-15.0f, 2, 15), "-15%  Ok");
  EXPECT_EQ(PercVerdetto(-15.003f, 2, 15), "\\cf1 -15.01%  N.V.\\cf0 ");  // not "-15%" beside N.V.
  EXPECT_EQ(PercVerdetto(15.0049f, 2, 15), "\\cf1 15.01%  N.V.\\cf0 ");
  EXPECT_EQ(PercVerdetto(17.65f, 2, 15), "\\cf1 17.65%  N.V.\\cf0 ");
  EXPECT_EQ(PercVerdetto(9.8039f, 2, 15), "9.80%  Ok");
  // A limit between two printed figures: a passing change never reads above it.
  EXPECT_EQ(PercVerdetto(14.995f, 2, 14.995f), "14.99%  Ok");
  EXPECT_EQ(PercVerdetto(14.997f, 2, 14.995f), "\\cf1 15.00%  N.V.\\cf0 ");
}
