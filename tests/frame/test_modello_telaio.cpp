// Tests of the frame model store: find-or-add tolerances, section properties, sizing, nodal values.
#include <gtest/gtest.h>

#include "analysis/frame/modello_telaio.h"
#include "telaio_prova.h"

TEST(ModelloTelaio, NodiTrovatiConLaTolleranzaDellePosizioni) {
  ModelloTelaio m;
  EXPECT_EQ(TrovaNodo(m, 100, 0), 0);
  // A sum of typed tenths in single precision: 860.7 + 1131.7 is 1992.3999, the side 1992.40002.
  EXPECT_EQ(TrovaNodo(m, 860.7f + 1131.7f, 0), 1);
  EXPECT_EQ(TrovaNodo(m, 1992.4f, 0), 1);
  EXPECT_EQ(TrovaNodo(m, 100.004f, 0.004f), 0);  // within 0.005 cm in both: the same node
  EXPECT_EQ(TrovaNodo(m, 0, 0), 2);
  EXPECT_EQ(TrovaNodo(m, 0.006f, 0), 3);  // beyond the tolerance in one coordinate: another node
  EXPECT_EQ(TrovaNodo(m, 0, 0.006f), 4);
  EXPECT_EQ(m.NumNodi(), 5);
}

TEST(ModelloTelaio, AsteRiusanoNodiEScartanoLunghezzaNulla) {
  ModelloTelaio m;
  EXPECT_EQ(AggiungiAsta(m, 0, 0, 200, 0, 0, 0), 0);
  EXPECT_EQ(AggiungiAsta(m, 0, 0, 200, 0, 0, 0), 1);  // same element twice: two elements, same nodes
  EXPECT_EQ(m.NumNodi(), 2);
  EXPECT_EQ(m.Aste[1].NodoI, 0);
  EXPECT_EQ(m.Aste[1].NodoJ, 1);
  EXPECT_EQ(AggiungiAsta(m, 0, 0, 0.004f, 0.004f, 0, 0), -1);  // both ends one node: nothing added
  EXPECT_EQ(m.NumNodi(), 2);
  EXPECT_EQ(m.NumAste(), 2);
  EXPECT_FLOAT_EQ(m.LMaxAsta, 200);
  AggiungiAsta(m, 200, 0, 500, 0, 0, 0);
  EXPECT_FLOAT_EQ(m.LMaxAsta, 300);
  EXPECT_FLOAT_EQ(m.Aste[2].L, 300);
}

TEST(ModelloTelaio, DirezioneDelleAste) {
  struct Caso {
    float xj, yj, angolo, sen, cos;
  };
  const std::vector<Caso> casi = {
      {100, 0, 0, 0, 1},                            // towards +X
      {0, 100, 1.5707963f, 1, 0},                   // upwards
      {-100, 0, 3.14159265f, 0, -1},                // towards -X
      {0, -100, -1.5707963f, -1, 0},                // downwards
      {-100, -100, -3 * 3.14159265f / 4, -0.70710678f, -0.70710678f},
      {86.6025404f, 50, 3.14159265f / 6, 0.5f, 0.8660254f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "towards (" << c.xj << ", " << c.yj << ")");
    ModelloTelaio m;
    AggiungiAsta(m, 0, 0, c.xj, c.yj, 0, 0);
    EXPECT_NEAR(m.Aste[0].Angolo, c.angolo, 1e-6);
    EXPECT_NEAR(m.Aste[0].Sen, c.sen, 1e-6);
    EXPECT_NEAR(m.Aste[0].Cos, c.cos, 1e-6);
  }
  // Snapping: exact zero sine and unit cosine for a horizontal element.
  ModelloTelaio m;
  AggiungiAsta(m, 0, 0, 300, 0.0001f, 0, 0);
  EXPECT_EQ(m.Aste[0].Sen, 0.0f);
  EXPECT_EQ(m.Aste[0].Cos, 1.0f);
}

TEST(ModelloTelaio, SezioniRettangoloETrave) {
  ModelloTelaio m;
  const int r = TrovaSezione(m, 1, {12, 24, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(m.Sezioni[r].Area, 288);
  EXPECT_FLOAT_EQ(m.Sezioni[r].Inerzia, 13824);
  // T-section by the parallel-axis theorem, written out: bw 12, b 50, H 24, s 4.
  const double bw = 12, b = 50, H = 24, s = 4, hw = H - s;
  const double a1 = s * b, a2 = hw * bw, yc = (a1 * (H - s / 2) + a2 * hw / 2) / (a1 + a2);
  const double jT = b * s * s * s / 12 + a1 * std::pow(H - s / 2 - yc, 2) + bw * hw * hw * hw / 12 +
                    a2 * std::pow(hw / 2 - yc, 2);
  const int t = TrovaSezione(m, 2, {12, 50, 24, 4, 0, 0});
  EXPECT_NEAR(m.Sezioni[t].Area, a1 + a2, 1e-3);
  EXPECT_NEAR(m.Sezioni[t].Inerzia, jT, jT * 1e-6);
  // Dimensions within 1e-5 give the same section; unused dimensions do not count.
  EXPECT_EQ(TrovaSezione(m, 1, {12 + 1e-6f, 24, 7, 7, 7, 7}), r);
  EXPECT_EQ(TrovaSezione(m, 1, {12.01f, 24, 0, 0, 0, 0}), 2);
  EXPECT_EQ(TrovaSezione(m, 2, {12, 24, 0, 0, 0, 0}), 3);  // same numbers, other shape
  // Resetting nodes and elements keeps the sections.
  AzzeraNodiAste(m);
  EXPECT_EQ(TrovaSezione(m, 2, {12, 50, 24, 4, 0, 0}), t);
  AzzeraModello(m);
  EXPECT_EQ(m.NumSezioni(), 0);
}

TEST(ModelloTelaio, MaterialiConfrontanoNomiSenzaMaiuscoleESpazi) {
  ModelloTelaio m;
  EXPECT_EQ(TrovaMateriale(m, 314470, 131029, 2500, "C25/30"), 0);
  EXPECT_EQ(TrovaMateriale(m, 314470.0005f, 131029, 2500, "  c25/30 "), 0);
  EXPECT_EQ(TrovaMateriale(m, 314470, 131029, 2500, "C28/35"), 1);
  EXPECT_EQ(TrovaMateriale(m, 314471, 131029, 2500, "C25/30"), 2);
  EXPECT_EQ(m.Materiali[0].Nome, "C25/30");
}

TEST(ModelloTelaio, DimensionaEImpostaNodo) {
  ModelloTelaio m = prova::Trave({200, 300});
  DimensionaCasi(m, 3);
  ASSERT_EQ(m.NumCasiCarico(), 3);
  EXPECT_EQ(m.CasiCarico[2].Q2.size(), 2u);
  EXPECT_EQ(m.CasiCarico[2].Nodali3.size(), 3u);
  EXPECT_EQ(m.CasiCarico[2].SpostMax.size(), 10u);
  EXPECT_EQ(m.Forze.size(), 10u);
  ImpostaVincoli(m, 1, 1, 0, 1);
  ImpostaNodo(m, 1, 10, 20, 30, 0.1, 0.2, 0.3);
  // DOFs of node 1 are 4 (rotation), 5 (Y), 6 (X): restrained ones take the displacement.
  EXPECT_DOUBLE_EQ(m.Spostamenti[4], 0.1);
  EXPECT_DOUBLE_EQ(m.Forze[4], 0);
  EXPECT_DOUBLE_EQ(m.Forze[5], 20);
  EXPECT_DOUBLE_EQ(m.Spostamenti[5], 0);
  EXPECT_DOUBLE_EQ(m.Spostamenti[6], 0.3);
}
