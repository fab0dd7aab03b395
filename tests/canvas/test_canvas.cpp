// The canvas: palette, recording back end and the Cairo back end's pixels, text and PNG output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/canvas_registra.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/vista_piano.h"
#include "model/stato.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

TEST(Palette, QBColorGivesThePlatformsSixteenColours) {
  struct Caso { int indice; int32_t atteso; };
  const std::vector<Caso> casi = {
      {0, RGBColore(0, 0, 0)},         {1, RGBColore(0, 0, 128)},
      {4, RGBColore(128, 0, 0)},       {6, RGBColore(128, 128, 0)},
      {7, RGBColore(192, 192, 192)},   {8, RGBColore(128, 128, 128)},
      {11, RGBColore(0, 255, 255)},    {12, RGBColore(255, 0, 0)},
      {14, RGBColore(255, 255, 0)},    {15, RGBColore(255, 255, 255)},
      {-1, 0},                         {16, 0}};
  for (const auto& c : casi) {
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(QBColor(c.indice), c.atteso);
  }
  EXPECT_EQ(QBColor(12), 0x0000FF);  // red lives in the low byte
}

TEST(Palette, FontArialFillsTheFieldsThePicturesRelyOn) {
  const FontTesto f = FontArial(16, 6, 90);
  EXPECT_EQ(f.lfHeight, 16);
  EXPECT_EQ(f.lfWidth, 6);
  EXPECT_EQ(f.lfEscapement, 900);
  EXPECT_EQ(f.lfCharSet, 255);
  EXPECT_EQ(f.lfFaceName, "Arial");
  EXPECT_EQ(f.lfWeight, 0);
}

TEST(CanvasRegistra, RecordsEveryCallInOrderWithItsArguments) {
  CanvasRegistra reg(465, 333);
  Canvas& c = reg;
  c.Pulisci(QBColor(15));
  c.Linea(1, 2, 3, 4, QBColor(12), 2, StileLinea::Punteggiata);
  c.RiquadroPieno(5, 6, 7, 8, QBColor(7));
  c.Cerchio(9, 10, 11, QBColor(0));
  c.Testo(12, 13, FontArial(16, 6, 0), QBColor(0), "Taglio");

  ASSERT_EQ(reg.Operazioni.size(), 5u);
  EXPECT_EQ(reg.Operazioni[0].Tipo, TipoOperazione::Pulisci);
  const Operazione& l = reg.Operazioni[1];
  EXPECT_EQ(l.Tipo, TipoOperazione::Linea);
  EXPECT_EQ(l.X1, 1);
  EXPECT_EQ(l.Y2, 4);
  EXPECT_EQ(l.Spessore, 2);
  EXPECT_EQ(l.Stile, StileLinea::Punteggiata);
  EXPECT_EQ(reg.Operazioni[3].Raggio, 11);
  EXPECT_EQ(reg.Operazioni[3].Spessore, 1);  // the interface's default pen
  const auto testi = reg.DiTipo(TipoOperazione::Testo);
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].Testo, "Taglio");
  EXPECT_EQ(testi[0].Font.lfHeight, 16);
  EXPECT_EQ(reg.Larghezza(), 465);
  EXPECT_EQ(reg.Altezza(), 333);
}

#ifdef CALBRIX_HAVE_CAIRO

namespace {

struct Riquadro {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Vuoto() const { return x1 < 0; }
  int Larghezza() const { return x1 - x0 + 1; }
  int Altezza() const { return y1 - y0 + 1; }
};

// Bounding box of the pixels that are not white.
Riquadro Inchiostro(const CanvasCairo& c) {
  Riquadro r;
  for (int y = 0; y < c.AltezzaImmagine(); ++y)
    for (int x = 0; x < c.LarghezzaImmagine(); ++x)
      if (c.Pixel(x, y) != QBColor(15)) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
      }
  return r;
}

}  // namespace

TEST(CanvasCairo, ImageSizeFollowsTheScaleFactorAndStartsWhite) {
  for (double scala : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(scala);
    CanvasCairo c(577, 253, scala);
    EXPECT_EQ(c.Larghezza(), 577);
    EXPECT_EQ(c.Altezza(), 253);
    EXPECT_EQ(c.LarghezzaImmagine(), static_cast<int>(577 * scala));
    EXPECT_EQ(c.AltezzaImmagine(), static_cast<int>(253 * scala));
    EXPECT_TRUE(Inchiostro(c).Vuoto());
  }
}

TEST(CanvasCairo, FilledBoxCoversBothCornerPixelsAndLinesRunThroughPixelCentres) {
  CanvasCairo c(40, 30);
  c.RiquadroPieno(12, 8, 5, 3, QBColor(12));  // corners in any order
  EXPECT_EQ(c.Pixel(5, 3), QBColor(12));
  EXPECT_EQ(c.Pixel(12, 8), QBColor(12));
  EXPECT_EQ(c.Pixel(13, 8), QBColor(15));
  EXPECT_EQ(c.Pixel(4, 3), QBColor(15));

  c.Linea(20, 20, 35, 20, QBColor(0), 1, StileLinea::Continua);
  EXPECT_EQ(c.Pixel(25, 20), QBColor(0));  // a crisp one-pixel row
  EXPECT_EQ(c.Pixel(25, 19), QBColor(15));
  EXPECT_EQ(c.Pixel(25, 21), QBColor(15));
}

TEST(CanvasCairo, DottedLineLeavesGaps) {
  CanvasCairo c(60, 10);
  c.Linea(0, 5, 59, 5, QBColor(0), 1, StileLinea::Punteggiata);
  int inchiostro = 0, bianchi = 0;
  for (int x = 0; x < 59; ++x) {
    inchiostro += c.Pixel(x, 5) != QBColor(15);
    bianchi += c.Pixel(x, 5) == QBColor(15);
  }
  EXPECT_GT(inchiostro, 20);
  EXPECT_GT(bianchi, 15);
}

TEST(CanvasCairo, ScaleFactorKeepsTheLayout) {
  CanvasCairo uno(100, 50, 1), tre(100, 50, 3);
  for (CanvasCairo* c : {&uno, &tre}) c->RiquadroPieno(10, 20, 29, 39, QBColor(0));
  const Riquadro a = Inchiostro(uno), b = Inchiostro(tre);
  EXPECT_EQ(a.x0, 10);
  EXPECT_EQ(a.Larghezza(), 20);
  EXPECT_EQ(b.x0, 30);
  EXPECT_EQ(b.Larghezza(), 60);
  EXPECT_EQ(b.y0, 60);
}

// Arial (and Liberation Sans): ascent 1854, descent 434, cap height 1466 per 2048 units.
// A cell height of 64 px gives an em of 64 * 2048 / 2288 px; the capital H has its top at
// (1854 - 1466) / 2288 of the cell and stands on the baseline at 1854 / 2288 of it.
TEST(CanvasCairo, TextCellHeightAndTopLeftAnchorAsThePlatformPlacesThem) {
  CanvasCairo c(200, 100);
  const double x = 20, y = 10, cella = 64;
  c.Testo(x, y, FontArial(64, 0, 0), QBColor(0), "H");
  const Riquadro r = Inchiostro(c);
  ASSERT_FALSE(r.Vuoto());
  EXPECT_NEAR(r.y0, y + cella * (1854.0 - 1466.0) / 2288.0, 1.5);
  EXPECT_NEAR(r.y1 + 1, y + cella * 1854.0 / 2288.0, 1.5);
  EXPECT_NEAR(r.x0, x + cella * 2048.0 / 2288.0 * 0.08, 2.5);  // H's left bearing, ~0.08 em
}

// The average character width sets the horizontal size: "Momento flettente", 17 characters
// at an average of 6 px, is about 100 px long; twice the width doubles it.
TEST(CanvasCairo, AverageCharacterWidthStretchesTheText) {
  CanvasCairo stretto(400, 40), largo(400, 40);
  stretto.Testo(2, 2, FontArial(16, 6, 0), QBColor(0), "Momento flettente");
  largo.Testo(2, 2, FontArial(16, 12, 0), QBColor(0), "Momento flettente");
  const Riquadro a = Inchiostro(stretto), b = Inchiostro(largo);
  EXPECT_GT(a.Larghezza(), 17 * 6 * 0.85);
  EXPECT_LT(a.Larghezza(), 17 * 6 * 1.15);
  EXPECT_NEAR(static_cast<double>(b.Larghezza()) / a.Larghezza(), 2.0, 0.1);
  EXPECT_NEAR(a.Altezza(), b.Altezza(), 1);  // the height does not change with the width
}

// An escapement of 90 degrees turns the text about its anchor so that it reads upwards,
// the cell lying to the right of the anchor.
TEST(CanvasCairo, EscapementTurnsTheTextAboutItsTopLeftCorner) {
  CanvasCairo c(100, 200);
  const double x = 40, y = 150;
  c.Testo(x, y, FontArial(16, 6, 90), QBColor(0), "430");
  const Riquadro r = Inchiostro(c);
  ASSERT_FALSE(r.Vuoto());
  EXPECT_GE(r.x0, x);
  EXPECT_LE(r.x1, x + 16);
  EXPECT_LE(r.y1, y);
  EXPECT_GT(r.Altezza(), r.Larghezza());
  EXPECT_NEAR(r.Altezza(), 3 * 6 * 1.1, 5);
}

// The plan's screen texts stand inside the boxes by which the figures are kept clear of each
// other and of the lines: drawn by the font itself, the ink of every text lies within its box
// (a pixel of antialiasing aside), and the box is no more than a quarter wider than the ink
// along the text (the side bearings), whatever the alignment and the turn.
TEST(CanvasCairo, PlanTextsStandInTheirArialBoxes) {
  Progetto p;
  NuovoProgetto(p);
  p.SfondoChiaro = 1;
  ImpostaColori(p);
  // At 100 / 9 pixels to a drawing unit a text 10 high has a cell of 100 pixels and characters
  // of 38 on average: whole pixels, as the font description takes them.
  VistaPiano v;
  v.LarghezzaPianta = 1200;
  v.AltezzaPianta = 600;
  v.ScalaVista = 100.0f / 9;
  v.Vista = FinestraVista{0, 54, 0, 108};
  using O = AllineaO;
  using V = AllineaV;
  struct Caso {
    const char* testo;
    AllineaO h;
    AllineaV v;
    float angolo;
  };
  for (const Caso& k :
       {Caso{"270", O::Centro, V::Basso, 0}, Caso{"12.5", O::Centro, V::Basso, 90},
        Caso{"1 \xC3\x98 12 sup.", O::Centro, V::Alto, 90}, Caso{"Sezione C-C", O::Inizio, V::Basso, 0},
        Caso{"40", O::Fine, V::Mezzo, 0}, Caso{"St. \xC3\x98 8/15", O::Inizio, V::Mezzo, 0}}) {
    SCOPED_TRACE(testing::Message() << k.testo << " " << static_cast<int>(k.h) << "/" << static_cast<int>(k.v)
                                    << " " << k.angolo);
    CanvasCairo tela(1200, 600);
    tela.Pulisci(QBColor(15));
    RegistroDisegno r;
    Destinazione d = DestinazioneSchermo(p, tela, v);
    d.Registro = &r;
    TestoAng(k.h == O::Inizio ? 10 : 54, 27, k.testo, 0, LayerTestoTitoli, k.h, k.v, k.angolo, d);
    const Riquadro ink = Inchiostro(tela);
    ASSERT_FALSE(ink.Vuoto());
    // The box's corners in pixels.
    const PostiCifre::Rettangolo q = RettangoloTesto(r.Elementi.at(0), d);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const float u : {q.U0, q.U1})
      for (const float w : {q.V0, q.V1}) {
        const double x = XSchermo(v, q.X + u * q.C - w * q.S), y = YSchermo(v, q.Y + u * q.S + w * q.C);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    EXPECT_GE(ink.x0, x0 - 1.5);
    EXPECT_LE(ink.x1 + 1, x1 + 1.5);
    EXPECT_GE(ink.y0, y0 - 1.5);
    EXPECT_LE(ink.y1 + 1, y1 + 1.5);
    const double lungo = k.angolo == 0 ? x1 - x0 : y1 - y0;
    const double lungoInk = k.angolo == 0 ? ink.Larghezza() : ink.Altezza();
    EXPECT_LE(lungo, 1.25 * lungoInk + 2);
  }
}

TEST(CanvasCairo, PngGoesToTheFileOrSaysWhy) {
  CanvasCairo c(30, 20, 2);
  c.Linea(0, 0, 29, 19, QBColor(12), 1, StileLinea::Continua);
  const std::vector<unsigned char> png = c.Png();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  EXPECT_EQ(png[2], 'N');
  EXPECT_EQ(png[3], 'G');

  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  const std::string file = std::string(CALBRIX_ARTIFACTS) + "/canvas_prova.png";
  std::remove(file.c_str());
  std::string errore;
  ASSERT_TRUE(c.SalvaPng(file, errore)) << errore;
  std::ifstream letto(file, std::ios::binary);
  const std::vector<unsigned char> dati((std::istreambuf_iterator<char>(letto)),
                                        std::istreambuf_iterator<char>());
  EXPECT_EQ(dati, png);

  const std::string impossibile = std::string(CALBRIX_ARTIFACTS) + "/manca/cartella/x.png";
  EXPECT_FALSE(c.SalvaPng(impossibile, errore));
  EXPECT_NE(errore.find("Impossibile scrivere il file"), std::string::npos);
  EXPECT_FALSE(std::ifstream(impossibile + ".tmp").good());
}

#endif  // CALBRIX_HAVE_CAIRO
