// Bending-moment and shear diagrams on the recording canvas: scales, axes, curves and frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/frame/diagrammi.h"
#include "drawing/canvas_registra.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

constexpr float W = 6975, H = 5000;  // twips of the report's diagram picture

// A horizontal element from x1 to x2 (cm) with end forces given by the table convention:
// the diagram moment Md(x) = F1 + F2 x - q x^2 / 2 and the shear V(x) = F2 - q x.
AstaDiagramma Asta(int ni, int nj, float x1, float x2, float q, float f1, float f2, float f4,
                   float f5) {
  AstaDiagramma a;
  a.NodoI = ni;
  a.NodoJ = nj;
  a.XI = x1;
  a.XJ = x2;
  a.L = x2 - x1;
  a.Q2 = q;
  a.F = {0, f1, f2, 0, f4, f5, 0};
  return a;
}

// A simply supported span of length L under q: F1 = F4 = 0, F2 = F5 = qL/2 (V(L) = -F5).
AstaDiagramma Appoggiata(float L, float q) { return Asta(0, 1, 0, L, q, 0, q * L / 2, 0, q * L / 2); }

// The lines of one colour in drawing order.
std::vector<Operazione> Linee(const CanvasRegistra& r, int32_t colore) {
  std::vector<Operazione> l;
  for (const auto& op : r.DiTipo(TipoOperazione::Linea))
    if (op.Colore == colore) l.push_back(op);
  return l;
}

}  // namespace

TEST(Diagrammi, SegmentsFollowTheLongestElement) {
  DatiDiagrammi dati;
  dati.LMaxAsta = 540;
  struct Caso { float L; int n; };
  const std::vector<Caso> casi = {{540, 27}, {180, 9}, {1, 4},
                                  {540 * 4.5f / 27, 4},   // ties go to the even count
                                  {540 * 5.5f / 27, 6}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.L);
    EXPECT_EQ(NumSegmenti(dati, c.L), c.n);
  }
  dati.LMaxAsta = 0;  // an empty model: no division by zero
  EXPECT_EQ(NumSegmenti(dati, 100), 4);
}

// Flat slab, 400 cm, picture 6975 x 5000 twips: the model fills 1/1.3 of the width, starting
// 0.15 of its length in; the shear axis a quarter down, the moment axis three quarters down.
TEST(Diagrammi, ScalesAndAxesOfAFlatModel) {
  DatiDiagrammi dati;
  dati.LunghezzaModello = 400;
  dati.LMaxAsta = 400;
  const float q = 1.5f, L = 400;
  dati.Combinazioni = {{Appoggiata(L, q)}, {Appoggiata(L, 2 * q)}};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati, W, H);
  ScalaDiagrammi(d, 0, 1);

  EXPECT_NEAR(d.ScalaAsseDiagrammi, W / 520, 1e-4);
  EXPECT_NEAR(XDiagramma(d, 0), 804.8, 0.1);
  EXPECT_NEAR(XDiagramma(d, 400), 6170.2, 0.1);
  EXPECT_FLOAT_EQ(YAsseMomento(d, 0), 3750);
  EXPECT_FLOAT_EQ(YAsseTaglio(d, 0), 1250);
  // The larger combination (2q) governs: its peak stands 0.2 / 1.3 of the height off the axis.
  const float mMax = 2 * q * L * L / 8, vMax = 2 * q * L / 2;
  EXPECT_NEAR(d.ScalaMomento, 0.2f * H / (1.3f * mMax), 1e-9);
  EXPECT_NEAR(d.ScalaTaglio, 0.2f * H / (1.3f * vMax), 1e-7);
}

// The fixed-end moments -qL^2/12 govern over the midspan qL^2/24: the scale must see the end
// moments with their sign (Md(0) = F1, Md(L) = -F4).
TEST(Diagrammi, EndMomentsOfAFixedBeamSetTheScale) {
  DatiDiagrammi dati;
  const float q = 2, L = 300;
  dati.LunghezzaModello = L;
  dati.LMaxAsta = L;
  const float mi = q * L * L / 12;
  dati.Combinazioni = {{Asta(0, 1, 0, L, q, -mi, q * L / 2, mi, q * L / 2)}};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati, W, H);
  ScalaDiagrammi(d, 0, 0);
  EXPECT_NEAR(d.ScalaMomento, 0.2f * H / (1.3f * mi), 1e-9);
}

// Every curve point of a simply supported span lies on the closed-form parabola and line:
// Md(x) = q x (L - x) / 2 above the moment axis, V(x) = q (L/2 - x) below the shear axis.
TEST(Diagrammi, CurvesFollowTheClosedFormMomentAndShear) {
  DatiDiagrammi dati;
  const float q = 1.5f, L = 400;
  dati.LunghezzaModello = L;
  dati.LMaxAsta = L;
  dati.Combinazioni = {{Appoggiata(L, q)}, {Appoggiata(L, q)}};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati, W, H);
  ScalaDiagrammi(d, 0, 1);
  DisegnaMomento(d, 0, 1);
  const int n = 27;
  auto curva = Linee(r, QBColor(8));
  auto tratteggio = Linee(r, QBColor(7));
  ASSERT_EQ(curva.size(), 2u * (n + 1));  // both combinations, n + 1 points each
  ASSERT_EQ(tratteggio.size(), 2u * (n + 1));
  const float sM = 0.2f * H / (1.3f * q * L * L / 8);
  for (int k = 0; k <= n; ++k) {
    SCOPED_TRACE(k);
    const float x = k * L / n;
    const float md = q * x * (L - x) / 2;
    EXPECT_NEAR(curva[k].X1 * TwipPerPixel, XDiagramma(d, x), 0.01);
    EXPECT_NEAR(curva[k].Y1 * TwipPerPixel, 3750 - sM * md, 0.01);
    // The hatching drops from the curve point to the axis.
    EXPECT_NEAR(tratteggio[k].Y2 * TwipPerPixel, 3750, 1e-3);
  }
  // The curve starts on the axis at the first node.
  EXPECT_NEAR(curva[0].X2 * TwipPerPixel, XDiagramma(d, 0), 1e-3);
  EXPECT_NEAR(curva[0].Y2 * TwipPerPixel, 3750, 1e-3);

  r.Operazioni.clear();
  DisegnaTaglio(d, 0, 1);
  curva = Linee(r, QBColor(8));
  const float sV = 0.2f * H / (1.3f * q * L / 2);
  for (int k = 0; k <= n; ++k) {
    SCOPED_TRACE(k);
    const float x = k * L / n;
    EXPECT_NEAR(curva[k].Y1 * TwipPerPixel, 1250 + sV * q * (L / 2 - x), 0.01);
  }
}

// The frame lies on top of the curves: titles, node letters with their boxes, black axes.
TEST(Diagrammi, FrameHasTitlesNodeLettersAndAxes) {
  DatiDiagrammi dati;
  const float q = 1;
  dati.LunghezzaModello = 500;
  dati.LMaxAsta = 300;
  // Two spans 0-200-500 with any forces: the frame depends on geometry only.
  const std::vector<AstaDiagramma> aste = {Asta(0, 1, 0, 200, q, 0, 80, 2000, 120),
                                           Asta(1, 2, 200, 500, q, -2000, 170, 0, 130)};
  dati.Combinazioni = {aste, aste};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati, W, H);
  ScalaDiagrammi(d, 0, 1);
  DisegnaMomento(d, 0, 1);
  DisegnaTaglio(d, 0, 1);

  std::vector<std::string> testi;
  for (const auto& op : r.DiTipo(TipoOperazione::Testo)) testi.push_back(op.Testo);
  EXPECT_EQ(testi, (std::vector<std::string>{"Momento flettente", "A", "B", "B", "C", "Taglio",
                                             "A", "B", "B", "C"}));
  const auto t = r.DiTipo(TipoOperazione::Testo);
  EXPECT_EQ(t[0].X1, 2);
  EXPECT_EQ(t[0].Y1, std::nearbyint(H * 0.5f / TwipPerPixel));
  EXPECT_EQ(t[0].Colore, QBColor(0));
  EXPECT_EQ(t[5].X1, 2);
  EXPECT_EQ(t[5].Y1, 0);
  EXPECT_EQ(t[0].Font.lfHeight, 16);
  EXPECT_EQ(t[0].Font.lfWidth, 6);
  // Letter C at the last node of the shear diagram, red, its cell's corner on the node.
  EXPECT_EQ(t[9].X1, std::nearbyint(XDiagramma(d, 500) / TwipPerPixel));
  EXPECT_EQ(t[9].Y1, std::nearbyint(1250.0f / TwipPerPixel));
  EXPECT_EQ(t[9].Colore, QBColor(12));

  // Axes: black, two pixels wide, at three quarters (moment) and a quarter (shear) down.
  const auto assi = Linee(r, QBColor(0));
  ASSERT_EQ(assi.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const float y = i < 2 ? 3750 : 1250;
    EXPECT_NEAR(assi[i].Y1 * TwipPerPixel, y, 1e-3);
    EXPECT_NEAR(assi[i].Y2 * TwipPerPixel, y, 1e-3);
    EXPECT_EQ(assi[i].Spessore, 2);
  }
  // A box of 15 x 45 twips left of and around each node, twice at the shared node.
  const auto scatole = r.DiTipo(TipoOperazione::RiquadroPieno);
  ASSERT_EQ(scatole.size(), 8u);
  EXPECT_NEAR(scatole[1].X1 * TwipPerPixel, XDiagramma(d, 200) - 15, 1e-3);
  EXPECT_NEAR(scatole[1].Y1 * TwipPerPixel, 3750 - 30, 1e-3);
  EXPECT_NEAR(scatole[1].Y2 * TwipPerPixel, 3750 + 15, 1e-3);
}

// A 30 degree roof: the inclined axis rises to the right and each ordinate stands square to it.
TEST(Diagrammi, PitchedModelDrawsOrdinatesSquareToItsAxis) {
  DatiDiagrammi dati;
  const float L = 400, c = std::cos(30 * 3.14159265f / 180), s = 0.5f;
  dati.LunghezzaModello = L;
  dati.QuotaMediaModello = L * s / 2;
  dati.AngoloFalda = 30;
  dati.LMaxAsta = L;
  AstaDiagramma a = Appoggiata(L, 1);
  a.XJ = L * c;
  a.YJ = L * s;
  dati.Combinazioni = {{a}, {a}};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati, W, H);
  ScalaDiagrammi(d, 0, 1);
  DisegnaMomento(d, 0, 1);
  const auto assi = Linee(r, QBColor(0));
  ASSERT_EQ(assi.size(), 1u);
  EXPECT_GT(assi[0].Y1, assi[0].Y2);  // rising to the right
  // The axis on the picture has the slope of the roof: one scale along X and Y.
  EXPECT_NEAR((assi[0].Y1 - assi[0].Y2) / (assi[0].X2 - assi[0].X1), s / c, 1e-3);
  // The midspan ordinate stands square to the axis: the curve point lies off the axis point
  // along (sin, -cos) of the axis on the screen, i.e. up and to the left for a rising axis.
  const auto curva = Linee(r, QBColor(8));
  const auto punto = curva[13];
  const auto piede = Linee(r, QBColor(7))[13];
  EXPECT_LT(punto.X1, piede.X2);
  EXPECT_LT(punto.Y1, piede.Y2);
  const double ox = punto.X1 - piede.X2, oy = punto.Y1 - piede.Y2;
  const double ax = assi[0].X2 - assi[0].X1, ay = assi[0].Y2 - assi[0].Y1;
  EXPECT_NEAR((ox * ax + oy * ay) / std::hypot(ox, oy) / std::hypot(ax, ay), 0, 1e-3);
}

// A three-span member (150 + 200 + 150 cm along the slope, fixed-end forces under q and 1.5 q)
// laid at each pitch: each diagram, with its node boxes and letters, stays inside its half of
// the picture (shear above, moment below), no letter touches a title, and the member still
// fills a fair part of its box.
TEST(Diagrammi, EveryPitchFitsItsHalfWithTitlesClear) {
  for (float falda : {0.0f, 30.0f, 45.0f, 60.0f, 90.0f}) {
    SCOPED_TRACE(falda);
    const float c = std::cos(falda * 3.14159265f / 180), s = std::sin(falda * 3.14159265f / 180);
    const float luci[] = {150, 200, 150};
    DatiDiagrammi dati;
    dati.LunghezzaModello = 500;
    dati.LMaxAsta = 200;
    dati.AngoloFalda = falda;
    dati.QuotaMediaModello = 500 * s / 2;
    for (float q : {1.0f, 1.5f}) {
      std::vector<AstaDiagramma> aste;
      float x = 0;
      for (int i = 0; i < 3; ++i) {
        const float l = luci[i], m = q * l * l / 12;
        AstaDiagramma a = Asta(i, i + 1, x * c, (x + l) * c, q, -m, q * l / 2, m, q * l / 2);
        a.YI = x * s;
        a.YJ = (x + l) * s;
        a.L = l;
        aste.push_back(a);
        x += l;
      }
      dati.Combinazioni.push_back(aste);
    }
    CanvasRegistra momento(LarghezzaDiagrammi, AltezzaDiagrammi);
    CanvasRegistra taglio(LarghezzaDiagrammi, AltezzaDiagrammi);
    {
      Diagrammi d(momento, dati, W, H);
      ScalaDiagrammi(d, 0, 1);
      DisegnaMomento(d, 0, 1);
    }
    {
      Diagrammi d(taglio, dati, W, H);
      ScalaDiagrammi(d, 0, 1);
      DisegnaTaglio(d, 0, 1);
    }
    const double largo = W / TwipPerPixel, meta = H / 2 / TwipPerPixel, alto = H / TwipPerPixel;
    std::vector<RiquadroPx> titoli, lettere;
    struct Meta { const CanvasRegistra* r; double y1, y2; };
    for (const Meta& m : {Meta{&taglio, 0, meta}, Meta{&momento, meta, alto}}) {
      double assiX1 = largo, assiX2 = 0, assiY1 = alto, assiY2 = 0;
      for (const Operazione& op : m.r->Operazioni) {
        RiquadroPx b{std::min(op.X1, op.X2), std::min(op.Y1, op.Y2), std::max(op.X1, op.X2),
                     std::max(op.Y1, op.Y2)};
        if (op.Tipo == TipoOperazione::Testo) {
          b = CellaTesto(op.X1, op.Y1, op.Font, op.Testo);
          (op.Testo.size() > 1 ? titoli : lettere).push_back(b);
        }
        EXPECT_GE(b.X1, 0) << op.Testo;
        EXPECT_LE(b.X2, largo) << op.Testo;
        EXPECT_GE(b.Y1, m.y1 - 0.5) << op.Testo;  // the title row is rounded to a pixel
        EXPECT_LE(b.Y2, m.y2) << op.Testo;
        if (op.Tipo == TipoOperazione::Linea && op.Colore == QBColor(0)) {
          assiX1 = std::min(assiX1, b.X1);
          assiX2 = std::max(assiX2, b.X2);
          assiY1 = std::min(assiY1, b.Y1);
          assiY2 = std::max(assiY2, b.Y2);
        }
      }
      // The member is not shrunk to a dot: it spans at least a third of the width or of
      // its half's height.
      EXPECT_TRUE(assiX2 - assiX1 > largo / 3 || assiY2 - assiY1 > (m.y2 - m.y1) / 3)
          << assiX2 - assiX1 << " x " << assiY2 - assiY1;
    }
    ASSERT_EQ(titoli.size(), 2u);
    ASSERT_EQ(lettere.size(), 12u);
    for (const RiquadroPx& l : lettere)
      for (const RiquadroPx& t : titoli)
        EXPECT_TRUE(l.X1 >= t.X2 || l.X2 <= t.X1 || l.Y1 >= t.Y2 || l.Y2 <= t.Y1)
            << "lettera in (" << l.X1 << ", " << l.Y1 << ")";
#ifdef CALBRIX_HAVE_CAIRO
    if (falda == 45) {
      CanvasCairo png(LarghezzaDiagrammi, AltezzaDiagrammi);
      png.Pulisci(QBColor(15));
      Diagrammi d(png, dati, W, H);
      ScalaDiagrammi(d, 0, 1);
      DisegnaMomento(d, 0, 1);
      DisegnaTaglio(d, 0, 1);
      std::filesystem::create_directories(CALBRIX_ARTIFACTS);
      std::string errore;
      EXPECT_TRUE(png.SalvaPng(std::string(CALBRIX_ARTIFACTS) + "/diagrammi_falda_45.png", errore))
          << errore;
    }
#endif
  }
}

// Nothing to scale by (no load, no length): unit scales, no crash, the axis still drawn.
TEST(Diagrammi, EmptyResultsKeepUnitScales) {
  DatiDiagrammi dati;
  dati.Combinazioni = {{Asta(0, 1, 0, 0, 0, 0, 0, 0, 0)}};
  CanvasRegistra r(LarghezzaDiagrammi, AltezzaDiagrammi);
  Diagrammi d(r, dati);
  ScalaDiagrammi(d, 0, 5);  // a combination that does not exist adds nothing
  EXPECT_EQ(d.ScalaAsseDiagrammi, 1);
  EXPECT_EQ(d.ScalaMomento, 1);
  EXPECT_EQ(d.ScalaTaglio, 1);
  DisegnaMomento(d, 0, 0);
  for (const auto& op : r.Operazioni) {
    EXPECT_TRUE(std::isfinite(op.X1) && std::isfinite(op.Y1));
    EXPECT_TRUE(std::isfinite(op.X2) && std::isfinite(op.Y2));
  }
  EXPECT_FLOAT_EQ(d.Altezza, AltezzaDiagrammi * TwipPerPixel);
}
