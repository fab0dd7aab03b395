// Pictures of the report: 24-bit BMP decoding, PNG encoding and the RTF picture group.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "report/immagini_rtf.h"
#ifdef CALBRIX_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

void Le32(std::vector<unsigned char>& d, size_t i, uint32_t v) {
  for (int k = 0; k < 4; ++k) d[i + k] = static_cast<unsigned char>(v >> (8 * k));
}

// A BMP of w x h pixels whose pixel (x, y from the top) is colore(x, y) = 0xRRGGBB; rows are
// written bottom-up for a positive height, each padded to 4 bytes.
std::vector<unsigned char> Bmp(int w, int h, bool dalBasso, uint16_t bit = 24, uint32_t compr = 0) {
  const int passo = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> d(54 + static_cast<size_t>(passo) * h, 0xEE);  // padding not zeroed
  d[0] = 'B';
  d[1] = 'M';
  Le32(d, 2, static_cast<uint32_t>(d.size()));
  Le32(d, 10, 54);
  Le32(d, 14, 40);
  Le32(d, 18, static_cast<uint32_t>(w));
  Le32(d, 22, static_cast<uint32_t>(dalBasso ? h : -h));
  d[26] = 1;
  d[27] = 0;
  d[28] = static_cast<unsigned char>(bit);
  d[29] = 0;
  Le32(d, 30, compr);
  for (int y = 0; y < h; ++y) {
    const int riga = dalBasso ? h - 1 - y : y;
    for (int x = 0; x < w; ++x) {
      const size_t s = 54 + static_cast<size_t>(riga) * passo + x * 3;
      d[s + 0] = static_cast<unsigned char>(10 * x + y);  // blue
      d[s + 1] = static_cast<unsigned char>(100 + y);     // green
      d[s + 2] = static_cast<unsigned char>(200 + x);     // red
    }
  }
  return d;
}

}  // namespace

TEST(Bmp24, PixelAlPostoGiusto) {
  for (bool dalBasso : {true, false}) {
    SCOPED_TRACE(dalBasso ? "righe dal basso" : "righe dall'alto");
    // Width 3: 9 bytes a row padded to 12, so a wrong stride shifts every row.
    const EsitoBmp e = LeggiBmp24(Bmp(3, 2, dalBasso));
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(e.Immagine.Larghezza, 3);
    EXPECT_EQ(e.Immagine.Altezza, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) {
        const unsigned char* px = &e.Immagine.Rgb[(y * 3 + x) * 3];
        EXPECT_EQ(px[0], 200 + x);
        EXPECT_EQ(px[1], 100 + y);
        EXPECT_EQ(px[2], 10 * x + y);
      }
  }
}

TEST(Bmp24, AltriTipiRifiutati) {
  struct Caso {
    const char* nome;
    std::vector<unsigned char> dati;
  };
  std::vector<unsigned char> tronco = Bmp(4, 4, true);
  tronco.resize(tronco.size() - 1);
  std::vector<unsigned char> nonBmp = Bmp(2, 2, true);
  nonBmp[0] = 'X';
  std::vector<unsigned char> larghezzaNulla = Bmp(2, 2, true);
  Le32(larghezzaNulla, 18, 0);
  std::vector<unsigned char> enorme = Bmp(2, 2, true);
  Le32(enorme, 18, 0x7FFFFFFF);
  const std::vector<Caso> casi = {
      {"8 bit", Bmp(2, 2, true, 8)},
      {"32 bit", Bmp(2, 2, true, 32)},
      {"compresso", Bmp(2, 2, true, 24, 1)},
      {"troncato", tronco},
      {"non BMP", nonBmp},
      {"vuoto", {}},
      {"larghezza nulla", larghezzaNulla},
      {"larghezza enorme", enorme},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const EsitoBmp e = LeggiBmp24(c.dati);
    EXPECT_FALSE(e.Ok);
    EXPECT_FALSE(e.Messaggio.empty());
  }
}

#ifdef CALBRIX_HAVE_CAIRO
TEST(Png, ColoriConservati) {
  const EsitoBmp e = LeggiBmp24(Bmp(3, 2, true));
  ASSERT_TRUE(e.Ok);
  const std::vector<unsigned char> png = PngDaRgb(e.Immagine);
  int l = 0, h = 0;
  ASSERT_TRUE(DimensioniPng(png, l, h));
  EXPECT_EQ(l, 3);
  EXPECT_EQ(h, 2);
  // Read back with an independent decoder: the pixel at (2, 1) keeps its colour.
  struct Lettura {
    const std::vector<unsigned char>* d;
    size_t pos = 0;
  } lettura{&png};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
      [](void* c, unsigned char* buf, unsigned int n) {
        auto* r = static_cast<Lettura*>(c);
        if (r->pos + n > r->d->size()) return CAIRO_STATUS_READ_ERROR;
        std::copy_n(r->d->data() + r->pos, n, buf);
        r->pos += n;
        return CAIRO_STATUS_SUCCESS;
      },
      &lettura);
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  const auto* riga = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) +
                                                       cairo_image_surface_get_stride(s));
  EXPECT_EQ(riga[2] & 0xFFFFFF, (202u << 16) | (101u << 8) | 21u);
  cairo_surface_destroy(s);
}
#endif

TEST(GruppoPict, IntestazioneEDatiEsadecimali) {
  // The smallest header a PNG needs for its size: signature and IHDR of 465 x 333 pixels.
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                    'I', 'H', 'D', 'R', 0, 0, 0x01, 0xD1, 0, 0, 0x01, 0x4D};
  const std::string g = GruppoPng(png, 6975, 5000);
  EXPECT_EQ(g.rfind("{\\pict\\pngblip\\picw465\\pich333\\picwgoal6975\\pichgoal5000\n89504e47", 0), 0u);
  EXPECT_EQ(g.back(), '}');
  EXPECT_EQ(GruppoPng({1, 2, 3}, 100, 100), "");
  // Wider than the text between the margins (11906 - 2 x 1134 = 9638 twips): scaled down whole,
  // 6315 x 9638 / 10560 = 5763.6.
  EXPECT_EQ(GruppoPng(png, 10560, 6315).rfind("{\\pict\\pngblip\\picw465\\pich333\\picwgoal9638\\pichgoal5764\n", 0),
            0u);
  EXPECT_EQ(GruppoPng(png, 9638, 100).rfind("{\\pict\\pngblip\\picw465\\pich333\\picwgoal9638\\pichgoal100\n", 0), 0u);
}

TEST(GruppoPict, AdattaAlRiquadroConservaLeProporzioni) {
  struct Caso {
    int lPx, hPx, attesaL, attesaH;
  };
  // Box 10560 x 6315 twips (ratio 0.598).
  const std::vector<Caso> casi = {
      {800, 600, 8420, 6315},    // taller than the box: the height decides, 6315 * 4/3
      {1000, 100, 10560, 1056},  // wide: the width decides
      {0, 0, 10560, 6315},       // no size: the box
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.lPx) + " x " + std::to_string(c.hPx));
    int l = 0, h = 0;
    AdattaAlRiquadro(c.lPx, c.hPx, 10560, 6315, l, h);
    EXPECT_EQ(l, c.attesaL);
    EXPECT_EQ(h, c.attesaH);
  }
}
