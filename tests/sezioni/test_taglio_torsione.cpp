// Shear-torsion engine against NTC 2018 (4.1.19) and (4.1.27) worked by hand at cot theta = 1.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/sezioni/taglio_torsione.h"

using namespace sezioni;

// Trimmer 35 x 24 (B x H), cover 2.5, stirrups 8 mm, bars 14 mm: d = 24 - (2.5 + 0.8 + 0.7) = 20,
// t = 8, Ak = (24 - 8) (35 - 8) = 432 cm2. C25/30 new (alpha_cc 0.85), FC 1: fcd = 0.85 249 / 1.5.
TEST(TaglioTorsione, TraveCordoloACot1) {
  DatiTaglioTorsione in;
  in.fcd = 0.85 * 249 / 1.5;  // daN/cm2
  in.d = 20;
  in.b = 35;
  in.Ak = 432;
  in.t = 8;
  const double fcdRid = 0.5 * in.fcd;
  const double VRcd = 0.9 * 20 * 35 * 1.0 * fcdRid * 1 / (1 + 1);  // daN, about 22225
  const double TRcd = 2 * 432 * 8 * fcdRid * 1 / (1 + 1);          // daN cm, about 243821
  struct Caso {
    const char* nome;
    double Ved, Ted;
  };
  const std::vector<Caso> casi = {
      {"sotto 1", 8000, 100000},
      {"sopra 1", -15000, -150000},  // signs do not matter
      {"solo taglio", 5000, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    in.Ved = c.Ved;
    in.Ted = c.Ted;
    const RisultatoTaglioTorsione r = TaglioTorsione(in);
    ASSERT_TRUE(r.valido);
    EXPECT_EQ(r.cotTheta, 1.0);
    EXPECT_NEAR(r.VRcd, VRcd, 1e-9 * VRcd);
    EXPECT_NEAR(r.TRcd, TRcd, 1e-9 * TRcd);
    const double somma = std::abs(c.Ved) / VRcd + std::abs(c.Ted) / TRcd;
    EXPECT_NEAR(r.somma, somma, 1e-12);
    EXPECT_NEAR(r.rapportoV + r.rapportoT, r.somma, 1e-12);
  }
  in.Ved = 8000;
  in.Ted = 100000;
  EXPECT_LT(TaglioTorsione(in).somma, 1.0);
  in.Ved = 15000;
  in.Ted = 150000;
  EXPECT_GT(TaglioTorsione(in).somma, 1.0);
}

TEST(TaglioTorsione, SezioneNonValida) {
  DatiTaglioTorsione in;
  in.fcd = 141.1;
  in.d = 20;
  in.b = 35;
  in.t = 8;
  in.Ak = 0;  // a wall thicker than half the section leaves no hollow core
  const RisultatoTaglioTorsione r = TaglioTorsione(in);
  EXPECT_FALSE(r.valido);
  EXPECT_FALSE(r.messaggio.empty());
}
