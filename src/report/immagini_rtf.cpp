// Pictures of the report: 24-bit BMP snapshots decoded, PNG encoding and the RTF picture group.
#include "report/immagini_rtf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "model/codifica.h"

#ifdef CALBRIX_HAVE_CAIRO
#include <cairo.h>
#endif

namespace {

// Pictures beyond this side are refused rather than allocated: no snapshot comes near it.
constexpr int64_t kLatoMassimo = 20000;  // pixels

uint32_t Le32(const std::vector<unsigned char>& d, size_t i) {
  return uint32_t{d[i]} | (uint32_t{d[i + 1]} << 8) | (uint32_t{d[i + 2]} << 16) |
         (uint32_t{d[i + 3]} << 24);
}
uint16_t Le16(const std::vector<unsigned char>& d, size_t i) {
  return static_cast<uint16_t>(d[i] | (d[i + 1] << 8));
}
uint32_t Be32(const std::vector<unsigned char>& d, size_t i) {
  return (uint32_t{d[i]} << 24) | (uint32_t{d[i + 1]} << 16) | (uint32_t{d[i + 2]} << 8) |
         uint32_t{d[i + 3]};
}

EsitoBmp Rifiuta(const std::string& perche) {
  EsitoBmp e;
  e.Messaggio = perche;
  return e;
}

#ifdef CALBRIX_HAVE_CAIRO
cairo_status_t Accoda(void* chiusura, const unsigned char* dati, unsigned int n) {
  auto* out = static_cast<std::vector<unsigned char>*>(chiusura);
  out->insert(out->end(), dati, dati + n);
  return CAIRO_STATUS_SUCCESS;
}
#endif

}  // namespace

EsitoBmp LeggiBmp24(const std::vector<unsigned char>& d) {
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return Rifiuta("il file non è un'immagine BMP.");
  const uint32_t inizioPixel = Le32(d, 10);
  const uint32_t dimIntestazione = Le32(d, 14);
  if (dimIntestazione < 40 || 14 + uint64_t{dimIntestazione} > d.size())
    return Rifiuta("intestazione dell'immagine BMP non gestita.");
  const auto larghezza = static_cast<int32_t>(Le32(d, 18));
  const auto altezza = static_cast<int32_t>(Le32(d, 22));
  const uint16_t piani = Le16(d, 26);
  const uint16_t bit = Le16(d, 28);
  const uint32_t compressione = Le32(d, 30);
  if (piani != 1 || bit != 24 || compressione != 0)
    return Rifiuta("sono ammesse solo immagini BMP a 24 bit non compresse.");
  const int64_t l = larghezza;
  const int64_t h = altezza < 0 ? -int64_t{altezza} : int64_t{altezza};
  if (l <= 0 || h <= 0 || l > kLatoMassimo || h > kLatoMassimo)
    return Rifiuta("dimensioni dell'immagine BMP non valide.");
  const int64_t passo = (l * 3 + 3) / 4 * 4;  // rows are padded to whole 32-bit words
  if (int64_t{inizioPixel} + passo * h > static_cast<int64_t>(d.size()))
    return Rifiuta("immagine BMP incompleta.");
  EsitoBmp e;
  e.Ok = true;
  e.Immagine.Larghezza = static_cast<int>(l);
  e.Immagine.Altezza = static_cast<int>(h);
  e.Immagine.Rgb.resize(static_cast<size_t>(l * h * 3));
  const bool dalBasso = altezza > 0;
  for (int64_t y = 0; y < h; ++y) {
    const int64_t riga = dalBasso ? h - 1 - y : y;
    const size_t sorgente = static_cast<size_t>(inizioPixel + riga * passo);
    unsigned char* dest = &e.Immagine.Rgb[static_cast<size_t>(y * l * 3)];
    for (int64_t x = 0; x < l; ++x) {
      const size_t s = sorgente + static_cast<size_t>(x * 3);
      dest[x * 3 + 0] = d[s + 2];  // the file keeps blue, green, red
      dest[x * 3 + 1] = d[s + 1];
      dest[x * 3 + 2] = d[s + 0];
    }
  }
  return e;
}

std::vector<unsigned char> PngDaRgb(const ImmagineRgb& im) {
  std::vector<unsigned char> out;
#ifdef CALBRIX_HAVE_CAIRO
  if (im.Larghezza <= 0 || im.Altezza <= 0 ||
      im.Rgb.size() != static_cast<size_t>(im.Larghezza) * im.Altezza * 3)
    return out;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, im.Larghezza, im.Altezza);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return out;
  }
  cairo_surface_flush(s);
  unsigned char* base = cairo_image_surface_get_data(s);
  const int passo = cairo_image_surface_get_stride(s);
  for (int y = 0; y < im.Altezza; ++y) {
    auto* riga = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * passo);
    const unsigned char* p = &im.Rgb[static_cast<size_t>(y) * im.Larghezza * 3];
    for (int x = 0; x < im.Larghezza; ++x)
      riga[x] = (uint32_t{p[x * 3]} << 16) | (uint32_t{p[x * 3 + 1]} << 8) | p[x * 3 + 2];
  }
  cairo_surface_mark_dirty(s);
  if (cairo_surface_write_to_png_stream(s, Accoda, &out) != CAIRO_STATUS_SUCCESS) out.clear();
  cairo_surface_destroy(s);
#else
  (void)im;
#endif
  return out;
}

bool DimensioniPng(const std::vector<unsigned char>& png, int& larghezza, int& altezza) {
  static const unsigned char firma[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (png.size() < 24 || std::memcmp(png.data(), firma, 8) != 0 ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0)
    return false;
  const uint32_t l = Be32(png, 16), h = Be32(png, 20);
  if (l == 0 || h == 0 || l > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
  larghezza = static_cast<int>(l);
  altezza = static_cast<int>(h);
  return true;
}

std::string GruppoPng(const std::vector<unsigned char>& png, int larghezzaTwip, int altezzaTwip) {
  int l = 0, h = 0;
  if (!DimensioniPng(png, l, h)) return {};
  if (larghezzaTwip > LarghezzaTestoTwip) {
    altezzaTwip = std::max(1, static_cast<int>(std::lround(static_cast<double>(altezzaTwip) *
                                                           LarghezzaTestoTwip / larghezzaTwip)));
    larghezzaTwip = LarghezzaTestoTwip;
  }
  std::string s = "{\\pict\\pngblip\\picw" + std::to_string(l) + "\\pich" + std::to_string(h) +
                  "\\picwgoal" + std::to_string(larghezzaTwip) + "\\pichgoal" +
                  std::to_string(altezzaTwip) + "\n";
  s.reserve(s.size() + png.size() * 2 + png.size() / 64 + 2);
  for (size_t i = 0; i < png.size(); ++i) {
    AggiungiEsadecimale(s, png[i]);
    if (i % 64 == 63) s.push_back('\n');  // readable lines; readers skip them in hex data
  }
  return s + "}";
}

void AdattaAlRiquadro(int larghezzaPx, int altezzaPx, int riquadroL, int riquadroH, int& l,
                      int& h) {
  l = riquadroL;
  h = riquadroH;
  if (larghezzaPx <= 0 || altezzaPx <= 0 || riquadroL <= 0 || riquadroH <= 0) return;
  const double rapporto = static_cast<double>(altezzaPx) / larghezzaPx;
  if (riquadroL * rapporto <= riquadroH) {
    h = static_cast<int>(std::lround(riquadroL * rapporto));
  } else {
    l = static_cast<int>(std::lround(riquadroH / rapporto));
  }
  if (l < 1) l = 1;
  if (h < 1) h = 1;
}
