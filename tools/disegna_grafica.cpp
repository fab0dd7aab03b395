// Draws the command icons (24 x 24), the about-box picture (455 x 265) and the report's logo
// (638 x 162 at twice the resolution) into data/ with Cairo.
//
// Build and run from the repository root:
//   g++ -std=c++20 -O1 tools/disegna_grafica.cpp $(pkg-config --cflags --libs cairo) -o /tmp/disegna_grafica
//   /tmp/disegna_grafica data
// The PNG files it writes are committed; run it again only to change the artwork.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// One style for every icon: dark outline, flat fills from a small palette.
constexpr double kTratto = 1.4;
struct Colore { double r, g, b; };
constexpr Colore kInchiostro{0.16, 0.22, 0.29};
constexpr Colore kCarta{0.98, 0.98, 0.96};
constexpr Colore kBlu{0.20, 0.47, 0.78};
constexpr Colore kAzzurro{0.62, 0.80, 0.95};
constexpr Colore kGiallo{0.98, 0.78, 0.25};
constexpr Colore kVerde{0.25, 0.65, 0.35};
constexpr Colore kRosso{0.85, 0.25, 0.22};
constexpr Colore kGrigio{0.62, 0.66, 0.70};
constexpr Colore kVetro{0.85, 0.93, 0.99};

void Tinta(cairo_t* cr, Colore c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void RiempiTraccia(cairo_t* cr, Colore riempi) {
  Tinta(cr, riempi);
  cairo_fill_preserve(cr);
  Tinta(cr, kInchiostro);
  cairo_set_line_width(cr, kTratto);
  cairo_stroke(cr);
}

void Linea(cairo_t* cr, double x1, double y1, double x2, double y2, Colore c, double w = kTratto) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  Tinta(cr, c);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

void Rettangolo(cairo_t* cr, double x, double y, double w, double h, Colore riempi) {
  cairo_rectangle(cr, x, y, w, h);
  RiempiTraccia(cr, riempi);
}

// A sheet of paper with a folded corner.
void Foglio(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w - 5, y);
  cairo_line_to(cr, x + w, y + 5);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  RiempiTraccia(cr, kCarta);
  cairo_move_to(cr, x + w - 5, y);
  cairo_line_to(cr, x + w - 5, y + 5);
  cairo_line_to(cr, x + w, y + 5);
  Tinta(cr, kInchiostro);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Floppy(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + s - 3, y);
  cairo_line_to(cr, x + s, y + 3);
  cairo_line_to(cr, x + s, y + s);
  cairo_line_to(cr, x, y + s);
  cairo_close_path(cr);
  RiempiTraccia(cr, kBlu);
  Rettangolo(cr, x + 3.5, y + 0.7, s - 8, s * 0.33, kCarta);
  Rettangolo(cr, x + 3, y + s * 0.58, s - 6, s * 0.42 - 0.7, kCarta);
}

// Magnifier: lens centred at (cx, cy), handle towards the lower right.
void Lente(cairo_t* cr, double cx, double cy, double r) {
  Linea(cr, cx + r * 0.7, cy + r * 0.7, cx + r * 1.9, cy + r * 1.9, kInchiostro, 3.2);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  RiempiTraccia(cr, kVetro);
}

void Freccia(cairo_t* cr, double x1, double y1, double x2, double y2, Colore c) {
  const double a = std::atan2(y2 - y1, x2 - x1);
  Linea(cr, x1, y1, x2 - 2.5 * std::cos(a), y2 - 2.5 * std::sin(a), c, 2.0);
  cairo_move_to(cr, x2, y2);
  cairo_line_to(cr, x2 - 5 * std::cos(a - 0.5), y2 - 5 * std::sin(a - 0.5));
  cairo_line_to(cr, x2 - 5 * std::cos(a + 0.5), y2 - 5 * std::sin(a + 0.5));
  cairo_close_path(cr);
  Tinta(cr, c);
  cairo_fill(cr);
}

void RigheTesto(cairo_t* cr, double x, double y, double w, int n, double passo) {
  for (int i = 0; i < n; ++i) Linea(cr, x, y + i * passo, x + w * (i % 3 == 2 ? 0.6 : 1.0), y + i * passo, kGrigio, 1.0);
}

struct Icona {
  const char* chiave;
  std::function<void(cairo_t*)> disegna;
};

std::vector<Icona> Icone() {
  return {
      {"new", [](cairo_t* cr) {
         Foglio(cr, 4.5, 2.5, 14, 19);
         Linea(cr, 17, 15, 17, 22, kVerde, 2.4);
         Linea(cr, 13.5, 18.5, 20.5, 18.5, kVerde, 2.4);
       }},
      {"open", [](cairo_t* cr) {
         cairo_move_to(cr, 2.5, 6.5); cairo_line_to(cr, 8.5, 6.5); cairo_line_to(cr, 10.5, 8.5);
         cairo_line_to(cr, 19.5, 8.5); cairo_line_to(cr, 19.5, 19.5); cairo_line_to(cr, 2.5, 19.5);
         cairo_close_path(cr); RiempiTraccia(cr, kGiallo);
         cairo_move_to(cr, 2.5, 19.5); cairo_line_to(cr, 6.5, 11.5); cairo_line_to(cr, 22.5, 11.5);
         cairo_line_to(cr, 19.5, 19.5); cairo_close_path(cr); RiempiTraccia(cr, kCarta);
       }},
      {"save", [](cairo_t* cr) { Floppy(cr, 3.5, 3.5, 17); }},
      {"saveas", [](cairo_t* cr) {
         Floppy(cr, 2.5, 2.5, 15);
         cairo_move_to(cr, 12, 21); cairo_line_to(cr, 13, 17.5); cairo_line_to(cr, 20.5, 10);
         cairo_line_to(cr, 23, 12.5); cairo_line_to(cr, 15.5, 20); cairo_close_path(cr);
         RiempiTraccia(cr, kGiallo);
       }},
      {"color", [](cairo_t* cr) {
         cairo_move_to(cr, 12, 2.5);
         cairo_curve_to(cr, 20, 2.5, 22.5, 8, 21.5, 12.5);
         cairo_curve_to(cr, 20.5, 16, 15, 13.5, 14.5, 17);
         cairo_curve_to(cr, 14, 21, 12, 21.5, 10.5, 21.5);
         cairo_curve_to(cr, 5, 21.5, 1.5, 17, 1.5, 12);
         cairo_curve_to(cr, 1.5, 6, 6, 2.5, 12, 2.5);
         cairo_close_path(cr); RiempiTraccia(cr, kCarta);
         const Colore c[4] = {kRosso, kGiallo, kVerde, kBlu};
         const double px[4] = {7, 12, 17, 6}, py[4] = {8, 6.5, 8.5, 14};
         for (int i = 0; i < 4; ++i) { cairo_arc(cr, px[i], py[i], 2.2, 0, 2 * M_PI); Tinta(cr, c[i]); cairo_fill(cr); }
       }},
      {"exit", [](cairo_t* cr) {
         Rettangolo(cr, 3.5, 2.5, 11, 19, kAzzurro);
         cairo_move_to(cr, 3.5, 2.5); cairo_line_to(cr, 10.5, 5); cairo_line_to(cr, 10.5, 22.5);
         cairo_line_to(cr, 3.5, 21.5); cairo_close_path(cr); RiempiTraccia(cr, kBlu);
         Freccia(cr, 12, 12, 22.5, 12, kRosso);
       }},
      {"zoom", [](cairo_t* cr) {
         Lente(cr, 10, 10, 7);
         cairo_set_dash(cr, (const double[]){1.5, 1.5}, 2, 0);
         cairo_rectangle(cr, 6.5, 7.5, 7, 5); Tinta(cr, kBlu); cairo_set_line_width(cr, 1.2); cairo_stroke(cr);
         cairo_set_dash(cr, nullptr, 0, 0);
       }},
      {"prec", [](cairo_t* cr) {
         Lente(cr, 10, 10, 7);
         Freccia(cr, 14, 10, 5.5, 10, kBlu);
       }},
      {"estens", [](cairo_t* cr) {
         Rettangolo(cr, 7.5, 7.5, 9, 9, kAzzurro);
         Freccia(cr, 7, 7, 1.5, 1.5, kBlu); Freccia(cr, 17, 7, 22.5, 1.5, kBlu);
         Freccia(cr, 7, 17, 1.5, 22.5, kBlu); Freccia(cr, 17, 17, 22.5, 22.5, kBlu);
       }},
      {"avvic", [](cairo_t* cr) {
         Lente(cr, 10, 10, 7);
         Linea(cr, 6, 10, 14, 10, kVerde, 2.4); Linea(cr, 10, 6, 10, 14, kVerde, 2.4);
       }},
      {"allont", [](cairo_t* cr) {
         Lente(cr, 10, 10, 7);
         Linea(cr, 6, 10, 14, 10, kRosso, 2.4);
       }},
      {"pan", [](cairo_t* cr) {
         Freccia(cr, 12, 12, 12, 1.5, kBlu); Freccia(cr, 12, 12, 12, 22.5, kBlu);
         Freccia(cr, 12, 12, 1.5, 12, kBlu); Freccia(cr, 12, 12, 22.5, 12, kBlu);
         cairo_arc(cr, 12, 12, 3, 0, 2 * M_PI); RiempiTraccia(cr, kCarta);
       }},
      {"crit", [](cairo_t* cr) {
         Rettangolo(cr, 4.5, 3.5, 15, 19, kCarta);
         Rettangolo(cr, 8.5, 1.5, 7, 4, kGrigio);
         for (int i = 0; i < 3; ++i) {
           const double y = 9 + i * 4.5;
           cairo_move_to(cr, 6.5, y); cairo_line_to(cr, 7.8, y + 1.4); cairo_line_to(cr, 10, y - 1.4);
           Tinta(cr, kVerde); cairo_set_line_width(cr, 1.6); cairo_stroke(cr);
           Linea(cr, 11.5, y, 17.5, y, kGrigio, 1.2);
         }
       }},
      {"rel", [](cairo_t* cr) {
         Foglio(cr, 4.5, 2.5, 15, 19);
         Rettangolo(cr, 7, 5.5, 6, 4, kAzzurro);
         RigheTesto(cr, 7, 12, 10, 4, 2.5);
       }},
      {"compu", [](cairo_t* cr) {
         Foglio(cr, 4.5, 2.5, 15, 19);
         for (int i = 0; i < 4; ++i) {
           Linea(cr, 7, 6 + i * 3, 11, 6 + i * 3, kGrigio, 1.0);
           Linea(cr, 13, 6 + i * 3, 17, 6 + i * 3, kGrigio, 1.0);
         }
         Linea(cr, 12, 17, 17, 17, kInchiostro, 1.0);
         Linea(cr, 7, 19.5, 10.5, 19.5, kRosso, 1.6); Linea(cr, 8.75, 17.75, 8.75, 21.25, kRosso, 1.6);
         Linea(cr, 13, 19.5, 17, 19.5, kInchiostro, 1.6);
       }},
      {"foto", [](cairo_t* cr) {
         Rettangolo(cr, 8.5, 4.5, 7, 3, kGrigio);
         Rettangolo(cr, 2.5, 6.5, 19, 13, kGrigio);
         cairo_arc(cr, 12, 13, 4.5, 0, 2 * M_PI); RiempiTraccia(cr, kBlu);
         cairo_arc(cr, 12, 13, 2, 0, 2 * M_PI); Tinta(cr, kVetro); cairo_fill(cr);
         Rettangolo(cr, 17, 8, 2.5, 1.5, kGiallo);
       }},
      {"GestImg", [](cairo_t* cr) {
         Rettangolo(cr, 6.5, 2.5, 15, 12, kCarta);
         Rettangolo(cr, 2.5, 8.5, 15, 12, kAzzurro);
         cairo_move_to(cr, 3.5, 19.5); cairo_line_to(cr, 8, 13.5); cairo_line_to(cr, 11, 17);
         cairo_line_to(cr, 13, 15); cairo_line_to(cr, 16.5, 19.5); cairo_close_path(cr);
         Tinta(cr, kVerde); cairo_fill(cr);
         cairo_arc(cr, 13.5, 11.5, 1.5, 0, 2 * M_PI); Tinta(cr, kGiallo); cairo_fill(cr);
       }},
  };
}

bool Scrivi(cairo_surface_t* s, const std::string& percorso) {
  if (cairo_surface_write_to_png(s, percorso.c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "impossibile scrivere %s\n", percorso.c_str());
    return false;
  }
  return true;
}

void Testo(cairo_t* cr, const char* t, double x, double y, double h, bool grassetto, Colore c) {
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         grassetto ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, h);
  cairo_move_to(cr, x, y);
  Tinta(cr, c);
  cairo_show_text(cr, t);
}

// The about picture: a slab plan with its opening on the left, the program's name on the right,
// and a pale band at the lower right where the window writes the build text.
void Presentazione(cairo_t* cr) {
  cairo_pattern_t* sfondo = cairo_pattern_create_linear(0, 0, 0, 265);
  cairo_pattern_add_color_stop_rgb(sfondo, 0, 0.93, 0.96, 0.97);
  cairo_pattern_add_color_stop_rgb(sfondo, 1, 0.78, 0.87, 0.89);
  cairo_set_source(cr, sfondo);
  cairo_paint(cr);
  cairo_pattern_destroy(sfondo);

  // Plan of a joist slab: joists along Y every 12 px, an opening framed by trimmers.
  const double x0 = 24, y0 = 30, w = 170, h = 200;
  cairo_rectangle(cr, x0, y0, w, h);
  Tinta(cr, {0.86, 0.84, 0.80});
  cairo_fill(cr);
  for (double x = x0 + 8; x < x0 + w; x += 16) {
    cairo_rectangle(cr, x, y0, 5, h);
    Tinta(cr, {0.62, 0.60, 0.57});
    cairo_fill(cr);
  }
  const double fx = x0 + 55, fy = y0 + 70, fw = 62, fh = 60;
  cairo_rectangle(cr, fx - 7, fy - 7, fw + 14, fh + 14);
  Tinta(cr, {0.36, 0.44, 0.48});
  cairo_fill(cr);
  cairo_rectangle(cr, fx, fy, fw, fh);
  Tinta(cr, {0.93, 0.96, 0.97});
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, fx, fy); cairo_line_to(cr, fx + fw, fy + fh);
  cairo_move_to(cr, fx + fw, fy); cairo_line_to(cr, fx, fy + fh);
  Tinta(cr, {0.36, 0.44, 0.48});
  cairo_stroke(cr);
  cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, w - 1, h - 1);
  cairo_set_line_width(cr, 1.5);
  Tinta(cr, {0.22, 0.44, 0.47});
  cairo_stroke(cr);

  const Colore titolo{57 / 255.0, 113 / 255.0, 119 / 255.0};
  Testo(cr, "CALBRIX", 222, 82, 46, true, titolo);
  Testo(cr, "Verifica solai con fori", 224, 112, 17, false, {0.20, 0.25, 0.28});
  Testo(cr, "Solai a travetti in c.a. esistenti", 224, 134, 12.5, false, {0.30, 0.35, 0.38});
  Testo(cr, "D.M. 17 gennaio 2018 - NTC 2018", 224, 152, 12.5, false, {0.30, 0.35, 0.38});
  cairo_rectangle(cr, 230, 178, 212, 33);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

// The logo at the head of the calculation report, 638 x 162 pixels of layout (9570 x 2430
// twips): the slab pictogram and the program's name on white, a rule underneath.
void Logo(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  const double x0 = 20, y0 = 22, w = 104, h = 112;
  cairo_rectangle(cr, x0, y0, w, h);
  Tinta(cr, {0.86, 0.84, 0.80});
  cairo_fill(cr);
  for (double x = x0 + 6; x < x0 + w - 4; x += 14) {
    cairo_rectangle(cr, x, y0, 5, h);
    Tinta(cr, {0.62, 0.60, 0.57});
    cairo_fill(cr);
  }
  const double fx = x0 + 34, fy = y0 + 38, fw = 38, fh = 36;
  cairo_rectangle(cr, fx - 5, fy - 5, fw + 10, fh + 10);
  Tinta(cr, {0.36, 0.44, 0.48});
  cairo_fill(cr);
  cairo_rectangle(cr, fx, fy, fw, fh);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, w - 1, h - 1);
  cairo_set_line_width(cr, 1.5);
  Tinta(cr, {0.22, 0.44, 0.47});
  cairo_stroke(cr);

  const Colore titolo{57 / 255.0, 113 / 255.0, 119 / 255.0};
  Testo(cr, "CALBRIX", 150, 78, 52, true, titolo);
  Testo(cr, "Verifica di solai a travetti in c.a. con foro", 152, 108, 18, false, {0.20, 0.25, 0.28});
  Testo(cr, "Relazione di calcolo secondo D.M. 17 gennaio 2018 (NTC 2018)", 152, 130, 14, false,
        {0.30, 0.35, 0.38});
  cairo_rectangle(cr, 20, 148, 598, 2.5);
  Tinta(cr, titolo);
  cairo_fill(cr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cartella = argc > 1 ? argv[1] : "data";
  bool ok = true;
  for (const Icona& icona : Icone()) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 24, 24);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    icona.disegna(cr);
    cairo_destroy(cr);
    ok = Scrivi(s, cartella + "/icone/" + icona.chiave + ".png") && ok;
    cairo_surface_destroy(s);
  }
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 455, 265);
  cairo_t* cr = cairo_create(s);
  Presentazione(cr);
  cairo_destroy(cr);
  ok = Scrivi(s, cartella + "/presentazione.png") && ok;
  cairo_surface_destroy(s);
  s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * 638, 2 * 162);
  cr = cairo_create(s);
  cairo_scale(cr, 2, 2);  // printed sharp at its place on the page
  Logo(cr);
  cairo_destroy(cr);
  ok = Scrivi(s, cartella + "/logo.png") && ok;
  cairo_surface_destroy(s);
  return ok ? 0 : 1;
}
