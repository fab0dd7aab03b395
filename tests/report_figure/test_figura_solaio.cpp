// The report's slab pictures, checked on the recording canvas and rendered to PNG for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "drawing/canvas_registra.h"
#include "model/stato.h"
#include "report/figure_solaio.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

const int32_t kGrigio = RGBColore(175, 175, 175);
const int32_t kBianco = RGBColore(255, 255, 255);
const int32_t kSolaio = RGBColore(190, 135, 90);

Progetto ProgettoDefault(Metodo classeForo) {
  Progetto p;
  NuovoProgetto(p);
  if (classeForo != p.ClasseForo) {
    p.ClasseForo = classeForo;
    DefaultPostOperam(p);
  }
  return p;
}

// The default slab (430 cm high) in a 253 px picture: the height governs.
const float kScala = 253.0f / 560.0f;
float X(float x) { return (x + 40) * kScala; }
float Y(float y) { return 253 - (y + 40) * kScala; }

// Filled boxes of a colour whose corners are the plan rectangle (x1, y1)-(x2, y2).
int ContaRettangoli(const CanvasRegistra& r, int32_t colore, float x1, float y1, float x2,
                    float y2) {
  int n = 0;
  for (const auto& op : r.DiTipo(TipoOperazione::RiquadroPieno))
    if (op.Colore == colore && std::fabs(op.X1 - X(x1)) < 1e-3 &&
        std::fabs(op.Y1 - Y(y1)) < 1e-3 && std::fabs(op.X2 - X(x2)) < 1e-3 &&
        std::fabs(op.Y2 - Y(y2)) < 1e-3)
      ++n;
  return n;
}

std::multiset<std::string> Testi(const CanvasRegistra& r) {
  std::multiset<std::string> t;
  for (const auto& op : r.DiTipo(TipoOperazione::Testo)) t.insert(op.Testo);
  return t;
}

// The cell of a text as the platform lays it out: n characters of the average width by the
// cell height, turned about its top-left corner. Returns {xmin, ymin, xmax, ymax}.
std::array<double, 4> Ingombro(const Operazione& op) {
  const double a = op.Font.lfEscapement / 10.0 * M_PI / 180.0;
  const double lung = op.Font.lfWidth * static_cast<double>(op.Testo.size());
  const double alt = op.Font.lfHeight;
  const double ux = std::cos(a), uy = -std::sin(a);  // reading direction on the screen
  const double vx = std::sin(a), vy = std::cos(a);   // from the cell's top to its bottom
  std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
  for (double i : {0.0, 1.0})
    for (double k : {0.0, 1.0}) {
      const double x = op.X1 + i * lung * ux + k * alt * vx;
      const double y = op.Y1 + i * lung * uy + k * alt * vy;
      b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    }
  return b;
}

}  // namespace

TEST(FiguraSolaio, PictureSizeAndScale) {
  EXPECT_EQ(LarghezzaFiguraSolaio, 577);
  EXPECT_EQ(AltezzaFiguraSolaio, 253);
  Progetto p = ProgettoDefault(Metodo::B);
  EXPECT_FLOAT_EQ(CalcScPic3(p, 577, 253), 253.0f / (430 + 130));
  p.LatoY = 100;  // a long, low slab: the width governs
  EXPECT_FLOAT_EQ(CalcScPic3(p, 577, 253), 577.0f / (510 + 130));
  p.LatoX = -130;  // a zero divisor gives the unit scale
  EXPECT_FLOAT_EQ(CalcScPic3(p, 577, 253), 1.0f);
}

TEST(FiguraSolaio, AnteOperamShowsSlabNineJoistsAxesAndTwoDimensions) {
  Progetto p = ProgettoDefault(Metodo::B);
  CanvasRegistra r(577, 253);
  EXPECT_FLOAT_EQ(DisSolRela(p, StatoOpera::Ante, r), kScala);
  ASSERT_FALSE(r.Operazioni.empty());
  EXPECT_EQ(r.Operazioni[0].Tipo, TipoOperazione::Pulisci);

  // Slab 510 x 430 with its corner at (50, 30).
  EXPECT_EQ(ContaRettangoli(r, kSolaio, 50, 30, 560, 460), 1);
  // Joists 12 cm wide at 62 cm: n = 498 \ 62 = 8 spacings, margin (510 - 8 * 62) / 2 = 7.
  int travetti = 0;
  for (int j = 0; j <= 8; ++j) {
    const float xj = 50 + 7 + 62.0f * j - 6;
    travetti += ContaRettangoli(r, kGrigio, xj, 30, xj + 12, 460);
  }
  EXPECT_EQ(travetti, 9);
  int grigi = 0;
  for (const auto& op : r.DiTipo(TipoOperazione::RiquadroPieno)) grigi += op.Colore == kGrigio;
  EXPECT_EQ(grigi, 9);
  EXPECT_EQ(ContaRettangoli(r, kBianco, 50, 30, 560, 460), 0);

  EXPECT_EQ(Testi(r), (std::multiset<std::string>{"X", "Y", "510", "430"}));
  // Axes in light red; the X axis runs along y = 30 to LatoX + 170.
  bool asseX = false;
  for (const auto& op : r.DiTipo(TipoOperazione::Linea))
    asseX |= op.Colore == QBColor(12) && std::fabs(op.X1 - X(50)) < 1e-3 &&
             std::fabs(op.X2 - X(680)) < 1e-3 && std::fabs(op.Y1 - Y(30)) < 1e-3;
  EXPECT_TRUE(asseX);

  // "510" centred above its line at y = 480: three characters of width round(12 * 0.4) = 5
  // give T = (5 - 1) * 3 + 2 * 2 = 16 px; the text's top-left is (mid - T / 2, line - 12).
  for (const auto& op : r.DiTipo(TipoOperazione::Testo)) {
    if (op.Testo == "510") {
      EXPECT_EQ(op.X1, std::nearbyint((X(50) + X(560)) / 2 - 8));
      EXPECT_EQ(op.Y1, std::nearbyint(Y(480) - 12));
      EXPECT_EQ(op.Font.lfEscapement, 0);
      EXPECT_EQ(op.Font.lfHeight, 12);
      EXPECT_EQ(op.Font.lfWidth, 5);
    }
    if (op.Testo == "430") {
      // Vertical: read upwards, left of the line at x = 30, T = (1.5 + 4) * 3 + 3 * 2 = 22.5.
      EXPECT_EQ(op.Font.lfEscapement, 900);
      EXPECT_EQ(op.X1, std::nearbyint(X(30) - 1.05f * 12));
      EXPECT_EQ(op.Y1, std::nearbyint((Y(30) + Y(460)) / 2 + 22.5f / 2));
    }
    EXPECT_EQ(op.Colore, 0);
    EXPECT_EQ(op.Font.lfFaceName, "Arial");
  }
}

// Default post-operam, method B: opening 150 x 150 at (120, 130), trimmers 35 (CordX) and
// 25 (CordY) wide; zone 95..295 by 95..315.
TEST(FiguraSolaio, MethodBDrawsTrimmersOpeningAndDimensionChains) {
  Progetto p = ProgettoDefault(Metodo::B);
  CanvasRegistra r(577, 253);
  DisSolRela(p, StatoOpera::Post, r);
  // Each trimmer of the ring: those along Y over the whole zone, corners included (equal
  // depths), those along X between them.
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 95, 30 + 95, 50 + 120, 30 + 315), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 270, 30 + 95, 50 + 295, 30 + 315), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 120, 30 + 95, 50 + 270, 30 + 130), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 120, 30 + 280, 50 + 270, 30 + 315), 1);
  EXPECT_EQ(ContaRettangoli(r, kBianco, 50 + 120, 30 + 130, 50 + 270, 30 + 280), 1);

  // X chain to the trimmers' middles: 95 + 25 / 2 = 107.5, 295 - 12.5 - 107.5 = 175,
  // 510 - 282.5 = 227.5. Y chain to the middles of the CordX trimmers: (95 + 130) / 2 = 112.5,
  // (280 + 315) / 2 - 112.5 = 185, 430 - 297.5 = 132.5.
  EXPECT_EQ(Testi(r), (std::multiset<std::string>{"X", "Y", "510", "430", "107.5", "175",
                                                   "227.5", "112.5", "185", "132.5"}));
}

// Method A defaults: opening 90 x 150 at (150, 150), beams 20 wide along X.
// Joists' right edges 13, 75, 137 lie before X 150 (xPrima 137); the left edges from 249 on
// lie after 240 (xDopo 249). 150 - 137 = 13 > 12 adds a joist before the opening;
// 249 - 240 = 9 adds none after it.
TEST(FiguraSolaio, MethodADrawsBeamsAlongXAndTheNewJoist) {
  Progetto p = ProgettoDefault(Metodo::A);
  CanvasRegistra r(577, 253);
  DisSolRela(p, StatoOpera::Post, r);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 138, 30 + 130, 50 + 150, 30 + 320), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 240, 30 + 130, 50 + 252, 30 + 320), 0);
  EXPECT_EQ(ContaRettangoli(r, kBianco, 50 + 150, 30 + 150, 50 + 240, 30 + 300), 1);
  // Beams from xPrima - 12 - 5 = 120 to xDopo + 12 + 5 = 266 (5 cm past the first whole joist
  // on either side, as the bill prices them), across the bands beside the opening.
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 120, 30 + 130, 50 + 266, 30 + 150), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 120, 30 + 300, 50 + 266, 30 + 320), 1);
  // X chain at the opening's edges: 150, 90, 270; Y chain at the beams' middles:
  // 140, 300 + 10 - 140 = 170, 430 - 310 = 120.
  EXPECT_EQ(Testi(r), (std::multiset<std::string>{"X", "Y", "510", "430", "150", "90", "270",
                                                   "140", "170", "120"}));
}

// Method C defaults: opening 150 x 150 at (120, 130), beams along Y 20 wide, secondary
// joists 12 at 62. Before Y 130: joists at 0 and 62 (tops 12 and 74), then 130 - 74 = 56 > 12
// adds one under the opening; after Y 280: at 418, 356, 294 from the far edge, and
// 294 - 280 = 14 > 12 adds one over the opening. Seven in all, from xs = 120 to xe = 270.
TEST(FiguraSolaio, MethodCDrawsBeamsAlongYAndSecondaryJoists) {
  Progetto p = ProgettoDefault(Metodo::C);
  CanvasRegistra r(577, 253);
  DisSolRela(p, StatoOpera::Post, r);
  const float xs = 50 + 120, xe = 50 + 270;
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 100, 30, 50 + 120, 460), 1);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 50 + 270, 30, 50 + 290, 460), 1);
  EXPECT_EQ(ContaRettangoli(r, kSolaio, xs, 30, xe, 460), 1);
  EXPECT_EQ(ContaRettangoli(r, kBianco, xs, 30 + 130, xe, 30 + 280), 1);
  int secondari = 0;
  for (const auto& op : r.DiTipo(TipoOperazione::RiquadroPieno))
    secondari += op.Colore == kGrigio && std::fabs(op.X1 - X(xs)) < 1e-3 &&
                 std::fabs(op.X2 - X(xe)) < 1e-3;
  EXPECT_EQ(secondari, 7);
  for (float y1 : {0.0f, 62.0f, 118.0f, 280.0f, 294.0f, 356.0f, 418.0f}) {
    SCOPED_TRACE(y1);
    EXPECT_EQ(ContaRettangoli(r, kGrigio, xs, 30 + y1, xe, 30 + y1 + 12), 1);
  }
}

TEST(FiguraSolaio, MethodCWithoutSlabBeforeTheOpeningDrawsNoSecondaryJoistThere) {
  Progetto p = ProgettoDefault(Metodo::C);
  p.Stato[StatoOpera::Post].DistYForo = 0;
  CanvasRegistra r(577, 253);
  DisSolRela(p, StatoOpera::Post, r);
  // Only the joists after Y 150: at 418, 356, 294, 232, 170 and none extra (170 - 150 = 20 > 12
  // adds one at 150..162).
  int secondari = 0;
  for (const auto& op : r.DiTipo(TipoOperazione::RiquadroPieno))
    secondari += op.Colore == kGrigio && std::fabs(op.X1 - X(50 + 120)) < 1e-3;
  EXPECT_EQ(secondari, 6);
  EXPECT_EQ(ContaRettangoli(r, kGrigio, 170, 30, 320, 42), 0);
}

// An opening that reaches the slab side: its first dimension of the chain has zero length
// and is skipped; the opening runs to the slab edge.
TEST(FiguraSolaio, OpeningAtTheSlabSideSkipsTheZeroDimension) {
  Progetto p = ProgettoDefault(Metodo::B);
  p.Stato[StatoOpera::Post].DistXForo = 0;
  CanvasRegistra r(577, 253);
  DisSolRela(p, StatoOpera::Post, r);
  EXPECT_EQ(ContaRettangoli(r, kBianco, 50, 30 + 130, 50 + 150, 30 + 280), 1);
  // X chain: 0 (skipped), 150 + 25 - 12.5 = 162.5, 510 - 162.5 = 347.5.
  EXPECT_EQ(Testi(r), (std::multiset<std::string>{"X", "Y", "510", "430", "162.5", "347.5",
                                                   "112.5", "185", "132.5"}));
}

TEST(QuotaPic3, TextWholeWithinATenthElseOneDecimal) {
  struct Caso { float lunghezza; const char* testo; };
  const std::vector<Caso> casi = {{399.95f, "400"}, {400.04f, "400"}, {399.85f, "399.9"},
                                  {12.6f, "12.6"},  {12.04f, "12"},   {107.5f, "107.5"},
                                  {0.5f, "0.5"},    {62.1f, "62.1"},  {510.6f, "510.6"},
                                  // beyond every integer type (the float nearest 4e20): written whole all the same
                                  {4e20f, "400000008016350937088"}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo);
    CanvasRegistra r(577, 253);
    FiguraRelazione f{r, 1, 0};
    QuotaPic3(f, 0, 0, c.lunghezza, 0, 12, RGBColore(0, 0, 255));
    const auto t = r.DiTipo(TipoOperazione::Testo);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Testo, c.testo);
    EXPECT_EQ(t[0].Colore, RGBColore(0, 0, 255));  // the picture's fore colour takes the colour
  }
}

TEST(QuotaPic3, TicksCrossTheLineAndShortDimensionsLiftTheirText) {
  CanvasRegistra r(577, 253);
  FiguraRelazione f{r, 1, 0};
  // Horizontal, 10 px long: "10" needs T = 4 * 2 + 2 = 10, and 15 * 10 / 10 * 0.85 = 12.75 > 10.
  QuotaPic3(f, 0, 0, 10, 0, 12, 0);
  auto linee = r.DiTipo(TipoOperazione::Linea);
  ASSERT_EQ(linee.size(), 3u);
  EXPECT_FLOAT_EQ(linee[1].X1, linee[1].X2);  // vertical ticks of 0.6 * 12
  EXPECT_NEAR(linee[1].Y2 - linee[1].Y1, 7.2, 1e-4);
  auto t = r.DiTipo(TipoOperazione::Testo);
  ASSERT_EQ(t.size(), 1u);
  // At unit scale the ends are at pixels (40, 213) and (50, 213): the text's top-left is the
  // midpoint less T / 2 across, 1.5 * 12 above the line.
  EXPECT_EQ(t[0].X1, 45 - 5);
  EXPECT_EQ(t[0].Y1, 213 - 18);

  // Vertical: horizontal ticks, text turned by 90 degrees.
  r.Operazioni.clear();
  QuotaPic3(f, 0, 0, 0, 200, 12, 0);
  linee = r.DiTipo(TipoOperazione::Linea);
  ASSERT_EQ(linee.size(), 3u);
  EXPECT_FLOAT_EQ(linee[2].Y1, linee[2].Y2);
  t = r.DiTipo(TipoOperazione::Testo);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Font.lfEscapement, 900);

  // Points closer than 0.001 cm: nothing at all.
  r.Operazioni.clear();
  QuotaPic3(f, 5, 5, 5.0005f, 5, 12, 0);
  EXPECT_TRUE(r.Operazioni.empty());
}

// Every text of the default pictures, as the platform lays it out, lies inside the picture and
// clear of every other text.
TEST(FiguraSolaio, TextsStayInsideThePictureAndApart) {
  for (int metodo : {0, 1, 2})
    for (int stato : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "metodo " << metodo << " stato " << stato);
      Progetto p = ProgettoDefault(static_cast<Metodo>(metodo));
      CanvasRegistra r(577, 253);
      DisSolRela(p, static_cast<StatoOpera>(stato), r);
      const auto testi = r.DiTipo(TipoOperazione::Testo);
      for (size_t i = 0; i < testi.size(); ++i) {
        const auto a = Ingombro(testi[i]);
        EXPECT_GE(a[0], 0) << testi[i].Testo;
        EXPECT_GE(a[1], 0) << testi[i].Testo;
        EXPECT_LE(a[2], 577) << testi[i].Testo;
        EXPECT_LE(a[3], 253) << testi[i].Testo;
        for (size_t k = i + 1; k < testi.size(); ++k) {
          const auto b = Ingombro(testi[k]);
          const bool separati = a[2] <= b[0] || b[2] <= a[0] || a[3] <= b[1] || b[3] <= a[1];
          EXPECT_TRUE(separati) << testi[i].Testo << " / " << testi[k].Testo;
        }
      }
    }
}

#ifdef CALBRIX_HAVE_CAIRO
// The pictures for people to look at: ante- and post-operam of the default project, and the
// post-operam picture of methods A and C.
TEST(FiguraSolaio, RendersTheDefaultPicturesToPng) {
  struct Caso { int metodo; int stato; const char* nome; };
  const std::vector<Caso> casi = {{1, 0, "figura_solaio_ante"},
                                  {1, 1, "figura_solaio_post"},
                                  {0, 1, "figura_solaio_post_metodo_A"},
                                  {2, 1, "figura_solaio_post_metodo_C"}};
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoDefault(static_cast<Metodo>(c.metodo));
    CanvasCairo tela(LarghezzaFiguraSolaio, AltezzaFiguraSolaio, 2);
    DisSolRela(p, static_cast<StatoOpera>(c.stato), tela);
    std::string errore;
    EXPECT_TRUE(tela.SalvaPng(std::string(CALBRIX_ARTIFACTS) + "/" + c.nome + ".png", errore))
        << errore;
  }
  Progetto p = ProgettoDefault(Metodo::B);
  const std::vector<unsigned char> png = FiguraSolaioPng(p, StatoOpera::Post, 1);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}
#endif
