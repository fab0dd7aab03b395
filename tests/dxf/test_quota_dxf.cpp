// The R2000 linear dimension: orientation, text, handles, and what readers need to show it right.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../comune/prova_dxf.h"
#include "dxf/documento_dxf.h"
#include "dxf/quota_dxf.h"
#include "model/formato.h"

namespace {

QuotaDxf2000 Quota(float x1, float y1, float x2, float y2, float xe1, float ye1, float xe2, float ye2) {
  QuotaDxf2000 q;
  q.layerQuota = "QUOTE";
  q.layerTesto = "TESTO_QUOTE";
  q.altezzaTesto = 20;
  q.stile = "SC25";
  q.x1 = x1, q.y1 = y1, q.x2 = x2, q.y2 = y2;
  q.xe1 = xe1, q.ye1 = ye1, q.xe2 = xe2, q.ye2 = ye2;
  return q;
}

// The value line after the first code line equal to codice, from da on.
std::string Valore(const std::vector<std::string>& r, const std::string& codice, long da = 0) {
  for (size_t i = static_cast<size_t>(da); i + 1 < r.size(); i += 2)
    if (r[i] == codice) return r[i + 1];
  return "<assente>";
}

TEST(QuotaDxf, TestoDellaMisura) {
  struct Caso {
    float misura;
    int decimali;
    const char* testo;
  };
  // Decimals are decided on the value rounded to them: 62.1 keeps its decimal although its
  // single-precision value lies a hair below 62.1; 249.96 rounds to 250.0 and reads 250.
  const Caso casi[] = {{250, 1, "250"},     {62.1f, 1, "62.1"}, {510.6f, 1, "510.6"},
                       {249.96f, 1, "250"}, {62.04f, 1, "62"},  {430, 0, "430"}};
  for (const Caso& c : casi) EXPECT_EQ(TestoMisuraQuota(c.misura, c.decimali), c.testo) << c.misura;
}

TEST(QuotaDxf, OrizzontaleDaDestraASinistra) {
  DocumentoDxf doc(0);
  ParametriDxf t;  // F = 1, scale 4
  // Drawn from right to left; the measured points swap with the ends.
  doc.QuotaDXF2000(Quota(510, -40, 0, -40, 510, 0, 0, 0), t);
  const auto e = RigheDxf(doc.Entita().Contenuto());
  EXPECT_EQ(Valore(e, " 13"), FormatoNum(0, 8));
  EXPECT_EQ(Valore(e, " 14"), FormatoNum(510 * 4, 8));
  EXPECT_EQ(Valore(e, " 10"), FormatoNum(510 * 4, 8));  // P1, the right end
  EXPECT_EQ(Valore(e, " 70"), "    33");                 // equal extension lines: aligned
  EXPECT_EQ(TrovaRiga(e, "AcDbRotatedDimension"), -1);
  // The text the block shows stands in the entity too: 510 cm, not 2040 DXF units.
  EXPECT_EQ(Valore(e, "  1"), "510");
  const auto b = RigheDxf(doc.Blocchi().Contenuto());
  const long mtext = TrovaRiga(b, "MTEXT");
  EXPECT_EQ(Valore(b, "  1", mtext + 1), "510");
  EXPECT_EQ(Valore(b, " 71", mtext + 1), "     8");
  // Above the line by 4 unit factors: the text fits (3 x 20 < 4 x 510).
  EXPECT_EQ(Valore(b, " 20", mtext + 1), FormatoNum(-40 * 4 + 4, 8));
  // The entity gives the middle of that text, as its attachment 5 says: half the height 20
  // higher, so that a reader rebuilding the dimension keeps the figure off the line.
  EXPECT_EQ(Valore(e, " 71"), "     5");
  EXPECT_EQ(Valore(e, " 11"), FormatoNum(510 * 4 / 2, 8));
  EXPECT_EQ(Valore(e, " 21"), FormatoNum(-40 * 4 + 4 + 20 / 2, 8));
}

TEST(QuotaDxf, VerticaleRuotataConIlSuoAngolo) {
  DocumentoDxf doc(0);
  ParametriDxf t;
  // A vertical side of 430 cm measured from points at different distances: a rotated dimension.
  doc.QuotaDXF2000(Quota(550, 430, 550, 0, 520, 430, 510, 0), t);
  const auto e = RigheDxf(doc.Entita().Contenuto());
  EXPECT_EQ(Valore(e, " 70"), "    32");
  const long marcatore = TrovaRiga(e, "AcDbRotatedDimension");
  ASSERT_GT(marcatore, 0);
  // The angle stands inside the aligned subclass, before the rotated marker.
  EXPECT_EQ(e[marcatore - 3], " 50");
  EXPECT_EQ(e[marcatore - 2], FormatoNum(90, 8));
  EXPECT_GT(marcatore - 3, TrovaRiga(e, "AcDbAlignedDimension"));
  // Swapped so that P0 is the lower end, its measured point with it.
  EXPECT_EQ(Valore(e, " 23"), FormatoNum(0, 8));
  EXPECT_EQ(Valore(e, " 13"), FormatoNum(510 * 4, 8));
  const auto b = RigheDxf(doc.Blocchi().Contenuto());
  std::vector<std::string> rotazioni;
  for (size_t i = 0; i + 1 < b.size(); ++i)
    if (b[i] == "50") rotazioni.push_back(b[i + 1]);
  EXPECT_EQ(rotazioni, (std::vector<std::string>{FormatoNum(270, 8), FormatoNum(90, 8)}));
  EXPECT_EQ(Valore(b, " 50", TrovaRiga(b, "MTEXT") + 1), FormatoNum(90, 8));
  // Text to the left of the upward line, its middle half a height beyond its bottom edge.
  EXPECT_EQ(Valore(e, " 11"), FormatoNum(550 * 4 - 4 - 20 / 2, 8));
  EXPECT_EQ(Valore(e, " 21"), FormatoNum(430 * 4 / 2, 8));
}

TEST(QuotaDxf, HandleBlocchiETestoFuoriLinea) {
  DocumentoDxf doc(0);
  ParametriDxf t;
  t.FattoreDXF = 0.25f;
  t.ScalaDXF = 1;
  // With arrows: hD, hB, block, line, two inserts, text, three points, block end.
  doc.QuotaDXF2000(Quota(0, 0, 10, 0, 0, 5, 10, 5), t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 11);
  // Without arrows no line: ten handles; the text centred on the line.
  QuotaDxf2000 ferri = Quota(0, 0, 120, 0, 0, 0, 120, 0);
  ferri.tipoFreccia = 1;
  ferri.stile = "Ferri25";
  doc.QuotaDXF2000(ferri, t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 21);
  // Too short to show: nothing written, nothing counted.
  doc.QuotaDXF2000(Quota(0, 0, 0.00001f, 0, 0, 0, 0.00001f, 0), t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 21);
  ASSERT_EQ(doc.Handle().NumBlocchiQuota, 2);
  EXPECT_EQ(doc.Handle().HandleBlocchiQuota, (std::vector<std::string>{"21", "2C"}));

  const auto b = RigheDxf(doc.Blocchi().Contenuto());
  // 10 cm shown as "10" (2 x 20 DXF units) on a line of 10 units: the text moves 18 factors off.
  const long primo = TrovaRiga(b, "MTEXT");
  EXPECT_EQ(Valore(b, " 20", primo + 1), FormatoNum(18 * 0.25f, 8));
  const long secondo = TrovaRiga(b, "MTEXT", static_cast<size_t>(primo) + 1);
  EXPECT_EQ(Valore(b, " 71", secondo + 1), "     5");
  EXPECT_EQ(Valore(b, " 20", secondo + 1), FormatoNum(0, 8));
  EXPECT_EQ(Valore(b, "  2"), "*D0");

  // Both blocks are declared in the block-record table under their own handles.
  const auto d = RigheDxf(doc.Componi({}, 0.25f));
  const long d1 = TrovaRiga(d, "*D1");
  ASSERT_GT(d1, 0);
  EXPECT_EQ(d[d1 - 8], "2C");
  EXPECT_EQ(Valore(d, "70", TrovaRiga(d, "BLOCK_RECORD") + 1), "     8");
}

}  // namespace
