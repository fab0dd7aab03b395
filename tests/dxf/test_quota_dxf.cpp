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
  q.scostoTesto = 1;  // standing on its line, as the plan places it: 4 factors off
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
  // A TEXT, which every reader draws inside a block, centred on its baseline.
  const long testo = TrovaRiga(b, "TEXT");
  EXPECT_EQ(TrovaRiga(b, "MTEXT"), -1);
  EXPECT_EQ(Valore(b, "  1", testo + 1), "510");
  EXPECT_EQ(Valore(b, " 72", testo + 1), "     1");
  EXPECT_EQ(Valore(b, " 73", testo + 1), "     0");
  // Above the line by 4 unit factors, where the plan stood it. Its first point starts the
  // baseline half the text before the middle: 3 digits of Arial, 556 thousandths of an em
  // each, the em 20 / 0.71578125 units.
  EXPECT_EQ(Valore(b, " 11", testo + 1), FormatoNum(510 * 4 / 2, 8));
  EXPECT_EQ(Valore(b, " 21", testo + 1), FormatoNum(-40 * 4 + 4, 8));
  EXPECT_NEAR(std::stod(Valore(b, " 10", testo + 1)), 510 * 4 / 2 - 1.5 * 0.556 * 20 / 0.71578125, 1e-4);
  EXPECT_EQ(Valore(b, " 20", testo + 1), FormatoNum(-40 * 4 + 4, 8));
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
  // Swapped so that P0 is the lower end, its measured point with it: the first origin is the
  // measured point (510, 0), the second (520, 430).
  EXPECT_EQ(Valore(e, " 13"), FormatoNum(510 * 4, 8));
  EXPECT_EQ(Valore(e, " 23"), FormatoNum(0, 8));
  EXPECT_EQ(Valore(e, " 14"), FormatoNum(520 * 4, 8));
  EXPECT_EQ(Valore(e, " 24"), FormatoNum(430 * 4, 8));
  const auto b = RigheDxf(doc.Blocchi().Contenuto());
  std::vector<std::string> rotazioni;
  for (long i = TrovaRiga(b, "INSERT"); i >= 0; i = TrovaRiga(b, "INSERT", static_cast<size_t>(i) + 1))
    rotazioni.push_back(Valore(b, " 50", i + 1));
  EXPECT_EQ(rotazioni, (std::vector<std::string>{FormatoNum(270, 8), FormatoNum(90, 8)}));
  EXPECT_EQ(Valore(b, " 50", TrovaRiga(b, "TEXT") + 1), FormatoNum(90, 8));
  // Text to the left of the upward line, its middle half a height beyond its bottom edge.
  EXPECT_EQ(Valore(e, " 11"), FormatoNum(550 * 4 - 4 - 20 / 2, 8));
  EXPECT_EQ(Valore(e, " 21"), FormatoNum(430 * 4 / 2, 8));
}

TEST(QuotaDxf, HandleBlocchiETestoFuoriLinea) {
  DocumentoDxf doc(0);
  ParametriDxf t;
  t.FattoreDXF = 0.25f;
  t.ScalaDXF = 1;
  // With arrows and a leader to the figure the plan set off the line: hD, hB, block, line, two
  // inserts, the leader, text, three points, block end.
  QuotaDxf2000 corta = Quota(0, 0, 10, 0, 0, 5, 10, 5);
  corta.scostoTesto = 25;
  corta.richiamo = true;
  corta.xr1 = 5, corta.yr1 = 0, corta.xr2 = 5, corta.yr2 = 20;
  doc.QuotaDXF2000(corta, t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 12);
  // Without arrows no line: ten handles; the text centred on the line.
  QuotaDxf2000 ferri = Quota(0, 0, 120, 0, 0, 0, 120, 0);
  ferri.tipoFreccia = 1;
  ferri.stile = "Ferri25";
  doc.QuotaDXF2000(ferri, t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 22);
  // Too short to show: nothing written, nothing counted.
  doc.QuotaDXF2000(Quota(0, 0, 0.00001f, 0, 0, 0, 0.00001f, 0), t);
  EXPECT_EQ(doc.Handle().ContatoreHandle, 0x1F + 22);
  ASSERT_EQ(doc.Handle().NumBlocchiQuota, 2);
  EXPECT_EQ(doc.Handle().HandleBlocchiQuota, (std::vector<std::string>{"21", "2D"}));

  const auto b = RigheDxf(doc.Blocchi().Contenuto());
  // The figure stands where the plan placed it, 25 drawing units off the line (at scale 1),
  // the leader from the line to it in the block; the entity declares the text as placed.
  const long primo = TrovaRiga(b, "TEXT");
  EXPECT_EQ(Valore(b, " 21", primo + 1), FormatoNum(25, 8));
  const long richiamo = TrovaRiga(b, "LINE", static_cast<size_t>(TrovaRiga(b, "INSERT")));
  EXPECT_EQ(Valore(b, " 11", richiamo + 1), FormatoNum(5, 8));
  EXPECT_EQ(Valore(b, " 21", richiamo + 1), FormatoNum(20, 8));
  EXPECT_EQ(Valore(RigheDxf(doc.Entita().Contenuto()), " 70"), "   161");
  const long secondo = TrovaRiga(b, "TEXT", static_cast<size_t>(primo) + 1);
  EXPECT_EQ(Valore(b, " 73", secondo + 1), "     2");  // middle: on the line
  EXPECT_EQ(Valore(b, " 21", secondo + 1), FormatoNum(0, 8));
  EXPECT_EQ(Valore(b, "  2"), "*D0");

  // Both blocks are declared in the block-record table under their own handles.
  const auto d = RigheDxf(doc.Componi({}, 0.25f));
  const long d1 = TrovaRiga(d, "*D1");
  ASSERT_GT(d1, 0);
  EXPECT_EQ(d[d1 - 8], "2D");
  EXPECT_EQ(Valore(d, "70", TrovaRiga(d, "BLOCK_RECORD") + 1), "     7");  // 5 + *D0, *D1
}

// The DIMENSION entity as a reader rebuilds it: its points, angle, kind and text.
struct DimensioneLetta {
  double x10 = 0, y10 = 0, x11 = 0, y11 = 0, x13 = 0, y13 = 0, x14 = 0, y14 = 0;
  double angolo = 0;  // degrees, rotated dimensions only
  bool allineata = false;
  std::string testo;
};

DimensioneLetta LeggiDimensione(const std::vector<std::string>& e) {
  DimensioneLetta d;
  const long inizio = TrovaRiga(e, "DIMENSION");
  for (size_t i = static_cast<size_t>(inizio) + 1; i + 1 < e.size(); i += 2) {
    const std::string& c = e[i];
    const std::string& v = e[i + 1];
    if (c == " 10") d.x10 = std::stod(v);
    if (c == " 20") d.y10 = std::stod(v);
    if (c == " 11") d.x11 = std::stod(v);
    if (c == " 21") d.y11 = std::stod(v);
    if (c == " 13") d.x13 = std::stod(v);
    if (c == " 23") d.y13 = std::stod(v);
    if (c == " 14") d.x14 = std::stod(v);
    if (c == " 24") d.y14 = std::stod(v);
    if (c == " 50") d.angolo = std::stod(v);
    if (c == " 70") d.allineata = std::stoi(v) == 33;
    if (c == "  1") d.testo = v;
  }
  return d;
}

TEST(QuotaDxf, PuntiDiDefinizioneSulleGeometrieMisurate) {
  // CAD programs rebuild a dimension from its definition points and keep it tied to what it
  // measures through them: the origins (13, 14) are the measured points, point 10 the end of
  // the dimension line, and the block's points are the measured points and point 10, at every
  // scale. A point measured on the dimension line itself gives a reader that draws extension
  // lines regardless of the style no direction for them: its origin stands off the line on the
  // text's side by the style's offset (DIMEXO, 60 x F), which measures alike.
  struct Caso {
    const char* nome;
    QuotaDxf2000 q;
    float misura;  // cm
    bool sullaLinea;
  };
  QuotaDxf2000 ferri = Quota(0, -4, 120, -4, 0, 0, 120, 0);  // a bar at y 0, its figure below
  ferri.tipoFreccia = 1;
  ferri.stile = "Ferri25";
  QuotaDxf2000 ferriVerticale = Quota(-4, 0, -4, 15, 0, 0, 0, 15);  // a hook, figure to its left
  ferriVerticale.tipoFreccia = 1;
  ferriVerticale.stile = "Ferri25";
  const Caso casi[] = {
      {"lato sopra le sezioni", Quota(0, 500, 510, 500, 0, 40, 510, 40), 510, false},
      {"lato verticale", Quota(-20, 0, -20, 430, 0, 0, 0, 430), 430, false},
      {"ruotata", Quota(550, 430, 550, 0, 520, 430, 510, 0), 430, false},
      {"ferro", ferri, 120, false},
      {"gancio", ferriVerticale, 15, false},
      {"catena orizzontale", Quota(120, 300, 0, 300, 120, 300, 0, 300), 120, true},
      {"catena verticale", Quota(680, 130, 680, 280, 680, 130, 680, 280), 150, true},
  };
  for (const float f : {0.25f, 1.0f, 4.0f})
    for (const Caso& c : casi) {
      SCOPED_TRACE(std::string(c.nome) + " F " + std::to_string(f));
      DocumentoDxf doc(0);
      ParametriDxf t;
      t.FattoreDXF = f;
      t.ScalaDXF = 4 * f;
      doc.QuotaDXF2000(c.q, t);
      const DimensioneLetta d = LeggiDimensione(RigheDxf(doc.Entita().Contenuto()));
      // The measured points in the writer's order (the left or lower one first).
      const double s = 4.0 * f;
      double ax = c.q.xe1 * s, ay = c.q.ye1 * s, bx = c.q.xe2 * s, by = c.q.ye2 * s;
      if (ax > bx + 1e-3 || (std::fabs(ax - bx) < 1e-3 && ay > by)) {
        std::swap(ax, bx);
        std::swap(ay, by);
      }
      // On the line: off it by 60 x F along the normal on the text's side (up for a line along
      // X, left for one along Y).
      const double fuori = c.sullaLinea ? 60.0 * f : 0;
      const bool verticale = std::fabs(ax - bx) < 1e-3;
      const double nx = verticale ? -fuori : 0, ny = verticale ? 0 : fuori;
      EXPECT_NEAR(d.x13, ax + nx, 1e-3);
      EXPECT_NEAR(d.y13, ay + ny, 1e-3);
      EXPECT_NEAR(d.x14, bx + nx, 1e-3);
      EXPECT_NEAR(d.y14, by + ny, 1e-3);
      // Point 10 is an end of the dimension line as drawn.
      const bool fine2 = std::fabs(d.x10 - c.q.x2 * s) < 1e-3 && std::fabs(d.y10 - c.q.y2 * s) < 1e-3;
      const bool fine1 = std::fabs(d.x10 - c.q.x1 * s) < 1e-3 && std::fabs(d.y10 - c.q.y1 * s) < 1e-3;
      EXPECT_TRUE(fine1 || fine2) << d.x10 << ", " << d.y10;
      // The measurement a reader computes from the points, along the angle (rotated) or between
      // the origins (aligned), is the one written.
      double ux = std::cos(d.angolo * M_PI / 180), uy = std::sin(d.angolo * M_PI / 180);
      if (d.allineata) {
        const double l = std::hypot(d.x14 - d.x13, d.y14 - d.y13);
        ux = (d.x14 - d.x13) / l, uy = (d.y14 - d.y13) / l;
      }
      EXPECT_NEAR(std::fabs((d.x14 - d.x13) * ux + (d.y14 - d.y13) * uy), s * c.misura, 1e-3 * s);
      EXPECT_EQ(d.testo, FormatoNum(c.misura, 0));
      // The block's definition points are the measured points and point 10.
      const auto b = RigheDxf(doc.Blocchi().Contenuto());
      std::vector<std::pair<double, double>> punti;
      for (size_t i = 0; i + 5 < b.size(); ++i)
        if (b[i + 1] == "AcDbPoint") punti.push_back({std::stod(b[i + 3]), std::stod(b[i + 5])});
      ASSERT_EQ(punti.size(), 3u);
      const std::pair<double, double> attesi[] = {{ax, ay}, {bx, by}, {d.x10, d.y10}};
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(punti[k].first, attesi[k].first, 1e-3) << k;
        EXPECT_NEAR(punti[k].second, attesi[k].second, 1e-3) << k;
      }
    }
}

}  // namespace
