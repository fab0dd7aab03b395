// The plan primitives for the screen, DXF and recorder targets.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/canvas_registra.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/testo_quota.h"
#include "drawing/vista_piano.h"
#include "model/stato.h"

namespace {

// A screen target at one pixel per unit, drawing origin at the picture's bottom-left corner.
struct Schermo {
  Progetto p;
  VistaPiano v;
  CanvasRegistra tela{640, 400};
  RegistroDisegno registro;
  Destinazione d;
  Schermo() {
    NuovoProgetto(p);
    ImpostaColori(p);
    v.LarghezzaPianta = 640;
    v.AltezzaPianta = 400;
    v.Vista = FinestraVista{0, 400, 0, 640};
    v.ScalaVista = 1;
    d = DestinazioneSchermo(p, tela, v);
    d.Registro = &registro;
  }
};

struct Dxf {
  Progetto p;
  UscitaDxfRegistra uscita;
  Destinazione d;
  explicit Dxf(int formatoR12 = 0) {
    NuovoProgetto(p);
    ParametriDxf t;
    t.OffsetXDXF = 100;
    t.FattoreDXF = 1;
    t.ScalaDXF = 4;
    t.FormatoR12 = formatoR12;
    d = DestinazioneDxf(p, uscita, t);
  }
};

}  // namespace

// Text sizes grow with their code; the screen draws them at half the size they have in a DXF
// file of unit factor, and the DXF target scales them with FattoreDXF. An unknown code draws
// nothing.
TEST(Primitive, TextHeights) {
  Schermo s;
  Dxf x;
  float precedente = 0;
  for (int codice = 0; codice < 4; ++codice) {
    SCOPED_TRACE(codice);
    EXPECT_GT(AltezzaTesto(codice, x.d), precedente);
    precedente = AltezzaTesto(codice, x.d);
    EXPECT_FLOAT_EQ(AltezzaTesto(codice, s.d), AltezzaTesto(codice, x.d) / 2);
  }
  EXPECT_FLOAT_EQ(AltezzaTesto(2, x.d), 42);  // the titles' lettering, 42 units at factor 1
  x.d.Trasformazione.FattoreDXF = 2.5f;
  EXPECT_FLOAT_EQ(AltezzaTesto(2, x.d), 2.5f * 42);
  EXPECT_FLOAT_EQ(AltezzaTesto(4, s.d), 0);
}

// A text laid along a segment reads the same whichever end the segment is given from, and lies
// along the segment; a vertical segment reads upwards and a descending diagonal is not turned.
TEST(Primitive, ReadingDirections) {
  struct Segmento {
    float dx, dy;
  };
  for (const Segmento& g : {Segmento{0, 5}, Segmento{10, -10}, Segmento{1, -2}, Segmento{-3, 1}, Segmento{4, 0}}) {
    SCOPED_TRACE(testing::Message() << g.dx << ", " << g.dy);
    const float a = AngoloRad(0, 0, g.dx, g.dy);
    EXPECT_NEAR(a, AngoloRad(g.dx, g.dy, 0, 0), 1e-6);
    // Parallel: the cross product of the reading direction and the segment vanishes.
    EXPECT_NEAR(std::cos(a) * g.dy - std::sin(a) * g.dx, 0, 1e-5 * std::hypot(g.dx, g.dy));
  }
  EXPECT_NEAR(AngoloRad(0, 0, 0, 5), std::numbers::pi / 2, 1e-6);
  EXPECT_NEAR(AngoloRad(0, 0, 10, -10), -std::numbers::pi / 4, 1e-6);
  // A steep segment falling to the right reads downwards from its top, as from the drawing's
  // right side: turned past the vertical it would read upside down.
  EXPECT_NEAR(AngoloRad(0, 0, 1, -2), std::atan(-2.0), 1e-6);
  EXPECT_NEAR(AngoloRad(0, 0, 0.5f, -0.866f), -std::numbers::pi / 3, 1e-4);
  for (float a : {0.0f, 1.0f, 179.0f, 180.0f, 270.5f}) {
    SCOPED_TRACE(a);
    const float o = AngoloOpposto(a);
    EXPECT_GE(o, 0);
    EXPECT_LT(o, 360);
    EXPECT_NEAR(std::fabs(o - a), 180, 1e-4);
  }
}

// One rule for the figure of every dimension: decided on the length rounded to a tenth.
TEST(Primitive, DimensionFigure) {
  struct Caso {
    float l;
    const char* testo;
  };
  for (const Caso& c : std::vector<Caso>{{510, "510"},
                                         {510.6f, "510.6"},
                                         {62.1f, "62.1"},
                                         {12.6f, "12.6"},  // not rounded up to "13"
                                         {12.04f, "12"},
                                         {12.96f, "13"},
                                         {12.4f, "12.4"},
                                         {0.5f, "0.5"},
                                         {-0.04f, "0"},  // no "-0"
                                         // beyond every integer type (the float nearest 4e20)
                                         {4e20f, "400000008016350937088"}}) {
    SCOPED_TRACE(c.testo);
    EXPECT_EQ(TestoQuota(c.l), c.testo);
  }
  // A length that comes out of a distance as 62.0999985 keeps its decimal.
  Schermo s;
  QuotaConPrimitive(0, 0, 62.1f, 0, 0, LayerQuote, LayerTestoQuote, 1, s.d);
  ASSERT_EQ(s.registro.DiTipo(TipoElemento::Testo).size(), 1u);
  EXPECT_EQ(s.registro.DiTipo(TipoElemento::Testo)[0].Testo, "62.1");
}

TEST(Primitive, DimensionOnScreenTicksDotsAndText) {
  struct Caso {
    float l;
    std::string testo;
    float sollevato;  // units the text stands above the line
  };
  // The screen's figure, 10 high: a cell of 9, Arial's em filling it with its ascent and
  // descent (1854 + 434 of 2048), its characters stretched to a mean width (0.44159 em) of
  // 0.38 x 9. A digit (0.556 em) takes 4.31, the capitals (0.71578 em) stand 5.77 high on a
  // baseline 9 - 1854 / 2048 em over the anchor. A figure fits between the ticks with half a
  // capital height to spare at each side: "100" (12.9 + 5.8) and "20" (8.6 + 5.8) do, "12.5"
  // (15.1 + 5.8) does not and is lifted, its capitals' foot half their height (and 0.02) past
  // the ticks, which reach 8 off the line.
  const double cella = 9, em = cella / (2288.0 / 2048), maiuscole = 0.71578125 * em;
  const double base = cella - 1854.0 / 2048 * em;
  const float sollevato = static_cast<float>(8 + maiuscole / 2 + 0.02 - base);
  for (const Caso& c : std::vector<Caso>{{100, "100", 0}, {20, "20", 0}, {12.5f, "12.5", sollevato}}) {
    SCOPED_TRACE(c.testo);
    Schermo s;
    // Given right to left: drawn from left to right.
    QuotaConPrimitive(50 + c.l, 30, 50, 30, 0, LayerQuote, LayerTestoQuote, 1, s.d);
    const auto linee = s.registro.DiTipo(TipoElemento::Linea);
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_FLOAT_EQ(linee[0].X1, 50);
    EXPECT_FLOAT_EQ(linee[0].X2, 50 + c.l);
    // Ticks of 16 units across the line at each end.
    EXPECT_FLOAT_EQ(linee[1].X1, 50);
    EXPECT_NEAR(std::fabs(linee[1].Y2 - linee[1].Y1), 16, 1e-4);
    EXPECT_EQ(s.registro.DiTipo(TipoElemento::Cerchio).size(), 2u);
    EXPECT_FLOAT_EQ(s.registro.DiTipo(TipoElemento::Cerchio)[0].Raggio, 1.2f);
    const auto testi = s.registro.DiTipo(TipoElemento::Testo);
    ASSERT_EQ(testi.size(), 1u);
    EXPECT_EQ(testi[0].Testo, c.testo);
    EXPECT_FLOAT_EQ(testi[0].X1, 50 + c.l / 2);
    EXPECT_NEAR(testi[0].Y1, 30 + c.sollevato, 1e-3);
    EXPECT_EQ(testi[0].HAlign, AllineaO::Centro);
    EXPECT_EQ(testi[0].Layer, LayerTestoQuote);
  }
  Schermo s;
  QuotaConPrimitive(0, 0, 0.0005f, 0, 0, LayerQuote, LayerTestoQuote, 1, s.d);
  EXPECT_TRUE(s.registro.Elementi.empty());
}

TEST(Primitive, BarLengthIsRoundedHalvesToEven) {
  Schermo s;
  EXPECT_EQ(QuotaFerro(0, 0, 0.4f, 0, LatoTesto::Sopra, LayerFerri, LayerTestoFerri, s.d), 0);
  EXPECT_TRUE(s.registro.Elementi.empty());
  EXPECT_EQ(QuotaFerro(0, 0, 152.5f, 0, LatoTesto::Sopra, LayerFerri, LayerTestoFerri, s.d), 152);
  ASSERT_NE(s.registro.TrovaTesto("152"), nullptr);
  EXPECT_EQ(s.registro.TrovaTesto("152")->VAlign, AllineaV::Basso);  // above the bar
  Destinazione nulla = s.d;
  nulla.Tipo = TipoDestinazione::Nessuna;
  EXPECT_EQ(QuotaFerro(0, 0, 99.6f, 0, LatoTesto::Sotto, LayerFerri, LayerTestoFerri, nulla), 100);
}

TEST(Primitive, ScreenLinesColoursAndPens) {
  Schermo s;
  Linea(10, 20, 110, 20, LayerGiallo, TipoLinea::Tratteggiata, s.d);  // fixed colour: always solid
  Linea(10, 20, 110, 20, LayerTravetti, TipoLinea::Tratteggiata, s.d);
  Linea(10, 20, 110, 20, LayerTravetti, TipoLinea::Tratteggiata2, s.d);
  Linea(10, 20, 110, 20, LayerBordo, TipoLinea::Continua, s.d);
  const auto& op = s.tela.Operazioni;
  ASSERT_EQ(op.size(), 4u);
  EXPECT_EQ(op[0].Colore, QBColor(14));
  EXPECT_EQ(op[0].Stile, StileLinea::Continua);
  EXPECT_EQ(op[1].Colore, s.p.RGBLayer[LayerTravetti]);
  EXPECT_EQ(op[1].Stile, StileLinea::Punteggiata);
  EXPECT_EQ(op[2].Stile, StileLinea::Punteggiata);
  EXPECT_EQ(op[3].Stile, StileLinea::Continua);
  // Drawing Y upwards, picture Y downwards.
  EXPECT_FLOAT_EQ(op[0].Y1, 380);
  // A bar's cross-section: a cross of 3 units on the dimension layer, a circle of its radius.
  SimboloFerro(50, 50, 16, s.d);
  const auto cerchi = s.registro.DiTipo(TipoElemento::Cerchio);
  ASSERT_EQ(cerchi.size(), 1u);
  EXPECT_FLOAT_EQ(cerchi[0].Raggio, 0.8f);
  EXPECT_EQ(cerchi[0].Layer, LayerFerri);
}

// Worked at one pixel per unit on a 400-pixel picture: code 2 is 21 units, 18.9 pixels high
// and 7.182 wide; the anchor (100, 100) is pixel (100, 300). "AB" is as wide as Arial sets it:
// 667 thousandths of an em each, the em stretched so that its mean character (0.44159 em) is
// as wide as the font takes it, in whole pixels: 7.
TEST(Primitive, ScreenTextPlacement) {
  struct Caso {
    AllineaO h;
    AllineaV v;
    double x, y;
  };
  const double hp = 21 * 0.9, cw = hp * 0.38, w = 2 * 0.667 * std::nearbyint(cw) / 0.44159;
  using O = AllineaO;
  using V = AllineaV;
  for (const Caso& c : std::vector<Caso>{{O::Inizio, V::Basso, 100, 300 - hp},
                                         {O::Centro, V::Basso, 100 - w / 2, 300 - hp},
                                         {O::Fine, V::Alto, 100 - w, 300},
                                         {O::Inizio, V::Mezzo, 100, 300 - hp / 2}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.h) << "," << static_cast<int>(c.v));
    Schermo s;
    TestoAng(100, 100, "AB", 2, LayerTestoTitoli, c.h, c.v, 0, s.d);
    ASSERT_EQ(s.tela.Operazioni.size(), 1u);
    const Operazione& t = s.tela.Operazioni[0];
    EXPECT_FLOAT_EQ(t.X1, std::nearbyint(c.x));
    EXPECT_FLOAT_EQ(t.Y1, std::nearbyint(c.y));
    EXPECT_EQ(t.Font.lfHeight, 19);
    EXPECT_EQ(t.Font.lfWidth, 7);
    EXPECT_EQ(t.Font.lfFaceName, "Arial");
    EXPECT_EQ(t.Colore, s.p.RGBLayer[LayerTestoTitoli]);
  }
  // Vertical text, centred: the cell turns about its corner and the text reads upwards.
  Schermo s;
  TestoAng(100, 100, "AB", 2, LayerTestoTitoli, AllineaO::Centro, AllineaV::Mezzo, 90, s.d);
  const Operazione& t = s.tela.Operazioni[0];
  EXPECT_EQ(t.Font.lfEscapement, 900);
  EXPECT_FLOAT_EQ(t.X1, std::nearbyint(100 - hp * 0.5));
  EXPECT_FLOAT_EQ(t.Y1, std::nearbyint(300 + w / 2));
  // Far zoomed out nothing is drawn: a character of a pixel or less.
  s.v.ScalaVista = 0.1f;
  TestoAng(100, 100, "AB", 2, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, 0, s.d);
  EXPECT_EQ(s.tela.Operazioni.size(), 1u);
}

TEST(Primitive, DxfEntitiesTransformAndDialect) {
  Dxf x;
  Linea(10, 20, 30, 40, LayerBordo, TipoLinea::Tratteggiata, x.d);
  Cerchio(10, 20, 2, LayerFerri, TipoLinea::DelLayer, x.d);
  TestoAng(10, 20,
           "2\xC2\x9D"
           "12",
           2, LayerTestoFerri, AllineaO::Centro, AllineaV::Alto, 0, x.d);
  Quota(0, 0, 100, 0, 0, -5, 100, -5, x.d);
  const auto& e = x.uscita.Entita;
  ASSERT_EQ(e.size(), 4u);
  EXPECT_FLOAT_EQ(e[0].X1, (100 + 10) * 4);
  EXPECT_FLOAT_EQ(e[0].Y2, 40 * 4);
  EXPECT_EQ(e[0].Layer, "BORDO");
  EXPECT_EQ(e[0].Tratto, TipoLinea::Tratteggiata);
  EXPECT_FLOAT_EQ(e[1].R, 8);
  EXPECT_EQ(e[1].Layer, "FERRI");
  // The old diameter sign becomes "Ø"; a top-aligned text sits two units lower.
  EXPECT_EQ(e[2].Contenuto, "2Ø12");
  EXPECT_FLOAT_EQ(e[2].Altezza, 42);
  EXPECT_FLOAT_EQ(e[2].Y1, 20 * 4 - 2 * 4);
  EXPECT_EQ(e[2].VAlign, 3);
  EXPECT_EQ(e[2].HAlign, 1);
  // R2000: one dimension record in drawing units with its style.
  EXPECT_EQ(e[3].Tipo, EntitaDxf::Quota);
  EXPECT_EQ(e[3].DatiQuota.stile, "SC25");
  EXPECT_EQ(e[3].DatiQuota.layerQuota, "QUOTE");
  EXPECT_EQ(e[3].DatiQuota.layerTesto, "TESTO_QUOTE");
  EXPECT_FLOAT_EQ(e[3].DatiQuota.x2, 100);
  EXPECT_FLOAT_EQ(e[3].DatiQuota.ye1, -5);

  // R12 builds the dimension from lines, circles and a text.
  Dxf r12(1);
  Quota(0, 0, 100, 0, 0, -5, 100, -5, r12.d);
  int linee = 0, testi = 0;
  for (const EntitaDxf& q : r12.uscita.Entita) {
    linee += q.Tipo == EntitaDxf::Linea;
    testi += q.Tipo == EntitaDxf::Testo;
    EXPECT_NE(q.Tipo, EntitaDxf::Quota);
  }
  EXPECT_EQ(linee, 3);
  EXPECT_EQ(testi, 1);

  // A bar in either dialect: the bar and its length as a plain text centred above its middle,
  // as R12 writes it; a label, never a dimension record.
  for (const int r12 : {0, 1}) {
    Dxf f(r12);
    EXPECT_EQ(QuotaFerro(100, 0, 0, 0, LatoTesto::Sopra, LayerFerri, LayerTestoFerri, f.d), 100);
    ASSERT_EQ(f.uscita.Entita.size(), 2u);
    EXPECT_EQ(f.uscita.Entita[0].Tipo, EntitaDxf::Linea);
    const EntitaDxf& t = f.uscita.Entita[1];
    EXPECT_EQ(t.Tipo, EntitaDxf::Testo);
    EXPECT_EQ(t.Contenuto, "100");
    EXPECT_FLOAT_EQ(t.X1, (100 + 50) * 4);  // the offset of the fixture
    EXPECT_FLOAT_EQ(t.Y1, 0);
    EXPECT_EQ(t.HAlign, 1);
    EXPECT_EQ(t.VAlign, 1);  // on the bar, the text above it
  }
}

TEST(Primitive, TargetMinusOneDrawsNothing) {
  Schermo s;
  s.d.Tipo = TipoDestinazione::Nessuna;
  Linea(0, 0, 1, 1, LayerBordo, TipoLinea::DelLayer, s.d);
  Cerchio(0, 0, 1, LayerBordo, TipoLinea::DelLayer, s.d);
  TestoAng(0, 0, "x", 2, LayerTestoTitoli, AllineaO::Inizio, AllineaV::Basso, 0, s.d);
  Quota(0, 0, 10, 0, 0, 0, 10, 0, s.d);
  EXPECT_TRUE(s.tela.Operazioni.empty());
  EXPECT_TRUE(s.registro.Elementi.empty());
}
