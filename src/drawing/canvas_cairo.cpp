// A canvas painted by Cairo on an image in memory, written out as PNG.
#include "drawing/canvas_cairo.h"

#ifdef CALBRIX_HAVE_CAIRO

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Metrics of a face per unit em, measured once without hinting so that a picture keeps its
// layout at every scale factor.
struct MetricheFaccia {
  double Ascesa = 0.9;       // em
  double Cella = 1.15;       // em: ascent + descent, the cell height of the platform's fonts
  double MediaCarattere = 0.45;  // em: average width of lowercase text and blanks
};

struct ChiaveFaccia {
  std::string Nome;
  bool Grassetto = false;
  bool operator<(const ChiaveFaccia& o) const {
    return std::tie(Nome, Grassetto) < std::tie(o.Nome, o.Grassetto);
  }
};

// A face name is resolved by fontconfig: "Arial" becomes a metric-compatible face such as
// Liberation Sans.
cairo_font_face_t* Faccia(const ChiaveFaccia& chiave) {
  static std::map<ChiaveFaccia, cairo_font_face_t*> facce;
  auto it = facce.find(chiave);
  if (it != facce.end()) return it->second;
  const std::string nome = chiave.Nome.empty() ? std::string("Arial") : chiave.Nome;
  cairo_font_face_t* f = cairo_toy_font_face_create(
      nome.c_str(), CAIRO_FONT_SLANT_NORMAL,
      chiave.Grassetto ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  facce.emplace(chiave, f);
  return f;
}

// The average character width is the weighted mean of the lowercase letters and the blank
// (the weights of English text), which is how the platform's fonts state their average width;
// an average over every glyph of a modern face would make text narrower than intended.
const MetricheFaccia& Metriche(const ChiaveFaccia& chiave) {
  static std::map<ChiaveFaccia, MetricheFaccia> cache;
  auto it = cache.find(chiave);
  if (it != cache.end()) return it->second;

  MetricheFaccia m;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  cairo_font_options_t* opz = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opz, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(opz, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, opz);
  cairo_set_font_face(cr, Faccia(chiave));
  const double dimensione = 1000;
  cairo_set_font_size(cr, dimensione);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS && fe.ascent + fe.descent > 0) {
    m.Ascesa = fe.ascent / dimensione;
    m.Cella = (fe.ascent + fe.descent) / dimensione;
    static const std::array<std::pair<char, int>, 27> pesi = {{
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
        {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
        {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
        {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166}}};
    double somma = 0;
    int pesoTotale = 0;
    for (const auto& [c, peso] : pesi) {
      const char testo[2] = {c, 0};
      cairo_text_extents_t te;
      cairo_text_extents(cr, testo, &te);
      somma += te.x_advance * peso;
      pesoTotale += peso;
    }
    if (somma > 0) m.MediaCarattere = somma / pesoTotale / dimensione;
  }
  cairo_font_options_destroy(opz);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return cache.emplace(chiave, m).first->second;
}

void ImpostaColore(cairo_t* cr, int32_t colore) {
  cairo_set_source_rgb(cr, (colore & 0xff) / 255.0, ((colore >> 8) & 0xff) / 255.0,
                       ((colore >> 16) & 0xff) / 255.0);
}

void ImpostaPenna(cairo_t* cr, int32_t colore, double spessore, StileLinea stile) {
  ImpostaColore(cr, colore);
  const double w = spessore > 0 ? spessore : 1;
  cairo_set_line_width(cr, w);
  if (stile == StileLinea::Punteggiata) {
    const double tratti[2] = {3 * w, 3 * w};
    cairo_set_dash(cr, tratti, 2, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

cairo_status_t AccodaPng(void* chiusura, const unsigned char* dati, unsigned int n) {
  auto* v = static_cast<std::vector<unsigned char>*>(chiusura);
  v->insert(v->end(), dati, dati + n);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

struct CanvasCairo::Impl {
  cairo_surface_t* superficie = nullptr;
  cairo_t* cr = nullptr;
};

CanvasCairo::CanvasCairo(int larghezza, int altezza, double scala)
    : impl_(std::make_unique<Impl>()),
      larghezza_(std::max(larghezza, 1)),
      altezza_(std::max(altezza, 1)),
      scala_(scala > 0 ? scala : 1.0) {
  impl_->superficie = cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(larghezza_ * scala_)),
      static_cast<int>(std::lround(altezza_ * scala_)));
  impl_->cr = cairo_create(impl_->superficie);
  cairo_scale(impl_->cr, scala_, scala_);
  cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_BUTT);
  cairo_font_options_t* opz = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(opz, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opz, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(impl_->cr, opz);
  cairo_font_options_destroy(opz);
  Pulisci(QBColor(15));
}

CanvasCairo::~CanvasCairo() {
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->superficie);
}

int CanvasCairo::LarghezzaImmagine() const {
  return cairo_image_surface_get_width(impl_->superficie);
}
int CanvasCairo::AltezzaImmagine() const {
  return cairo_image_surface_get_height(impl_->superficie);
}

void CanvasCairo::Pulisci(int32_t colore) {
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  ImpostaColore(cr, colore);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Lines run through pixel centres, hence the half-pixel shift.
void CanvasCairo::Linea(double x1, double y1, double x2, double y2, int32_t colore,
                        double spessore, StileLinea stile) {
  cairo_t* cr = impl_->cr;
  ImpostaPenna(cr, colore, spessore, stile);
  cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
  cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
  cairo_stroke(cr);
}

void CanvasCairo::Riquadro(double x1, double y1, double x2, double y2, int32_t colore,
                           double spessore, StileLinea stile) {
  cairo_t* cr = impl_->cr;
  ImpostaPenna(cr, colore, spessore, stile);
  const double xa = std::min(x1, x2), ya = std::min(y1, y2);
  cairo_rectangle(cr, xa + 0.5, ya + 0.5, std::fabs(x2 - x1), std::fabs(y2 - y1));
  cairo_stroke(cr);
}

// A filled box covers both corner pixels.
void CanvasCairo::RiquadroPieno(double x1, double y1, double x2, double y2, int32_t colore) {
  cairo_t* cr = impl_->cr;
  ImpostaColore(cr, colore);
  const double xa = std::min(x1, x2), ya = std::min(y1, y2);
  cairo_rectangle(cr, xa, ya, std::fabs(x2 - x1) + 1, std::fabs(y2 - y1) + 1);
  cairo_fill(cr);
}

void CanvasCairo::Cerchio(double x, double y, double raggio, int32_t colore, double spessore,
                          StileLinea stile) {
  cairo_t* cr = impl_->cr;
  ImpostaPenna(cr, colore, spessore, stile);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + 0.5, y + 0.5, std::fabs(raggio), 0, 2 * kPi);
  cairo_stroke(cr);
}

// The cell height (positive lfHeight) or the em height (negative) and the average character
// width give the font's size and its horizontal stretch; the text turns about the top-left
// corner of its cell by the escapement, counter-clockwise on the screen.
void CanvasCairo::Testo(double x, double y, const FontTesto& font, int32_t colore,
                        const std::string& testo) {
  if (testo.empty()) return;
  const ChiaveFaccia chiave{font.lfFaceName, font.lfWeight >= 600};
  const MetricheFaccia& m = Metriche(chiave);
  double em = 12;  // the platform's default size when no height is given
  if (font.lfHeight > 0) em = font.lfHeight / m.Cella;
  if (font.lfHeight < 0) em = -static_cast<double>(font.lfHeight);
  double allungamento = 1;
  if (font.lfWidth > 0) allungamento = font.lfWidth / (m.MediaCarattere * em);

  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  ImpostaColore(cr, colore);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -font.lfEscapement / 10.0 * kPi / 180.0);
  cairo_set_font_face(cr, Faccia(chiave));
  cairo_matrix_t matrice;
  cairo_matrix_init_scale(&matrice, em * allungamento, em);
  cairo_set_font_matrix(cr, &matrice);
  cairo_move_to(cr, 0, m.Ascesa * em);
  cairo_show_text(cr, testo.c_str());
  cairo_new_path(cr);
  cairo_restore(cr);
}

int32_t CanvasCairo::Pixel(int x, int y) const {
  cairo_surface_flush(impl_->superficie);
  if (x < 0 || y < 0 || x >= LarghezzaImmagine() || y >= AltezzaImmagine()) return 0;
  const unsigned char* dati = cairo_image_surface_get_data(impl_->superficie);
  const int passo = cairo_image_surface_get_stride(impl_->superficie);
  uint32_t argb;
  std::copy_n(dati + y * passo + x * 4, 4, reinterpret_cast<unsigned char*>(&argb));
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return r | (g << 8) | (b << 16);
}

void CanvasCairo::CopiaRGB(std::vector<unsigned char>& rgb) const {
  cairo_surface_flush(impl_->superficie);
  const int w = LarghezzaImmagine(), h = AltezzaImmagine();
  rgb.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  const unsigned char* dati = cairo_image_surface_get_data(impl_->superficie);
  const int passo = cairo_image_surface_get_stride(impl_->superficie);
  unsigned char* out = rgb.data();
  for (int y = 0; y < h; ++y) {
    const uint32_t* riga = reinterpret_cast<const uint32_t*>(dati + y * passo);
    for (int x = 0; x < w; ++x) {
      const uint32_t argb = riga[x];
      *out++ = static_cast<unsigned char>(argb >> 16);
      *out++ = static_cast<unsigned char>(argb >> 8);
      *out++ = static_cast<unsigned char>(argb);
    }
  }
}

std::vector<unsigned char> CanvasCairo::Png() const {
  std::vector<unsigned char> dati;
  cairo_surface_flush(impl_->superficie);
  if (cairo_surface_write_to_png_stream(impl_->superficie, AccodaPng, &dati) !=
      CAIRO_STATUS_SUCCESS)
    dati.clear();
  return dati;
}

bool CanvasCairo::SalvaPng(const std::string& file, std::string& errore) const {
  const std::vector<unsigned char> dati = Png();
  if (dati.empty()) {
    errore = "Impossibile creare l'immagine.";
    return false;
  }
  const std::string temporaneo = file + ".tmp";
  std::FILE* f = std::fopen(temporaneo.c_str(), "wb");
  if (!f) {
    errore = "Impossibile scrivere il file " + file;
    return false;
  }
  const bool scritto = std::fwrite(dati.data(), 1, dati.size(), f) == dati.size();
  const bool chiuso = std::fclose(f) == 0;
  if (!scritto || !chiuso || std::rename(temporaneo.c_str(), file.c_str()) != 0) {
    std::remove(temporaneo.c_str());
    errore = "Impossibile scrivere il file " + file;
    return false;
  }
  return true;
}

#endif  // CALBRIX_HAVE_CAIRO
