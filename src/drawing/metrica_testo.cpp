// The widths of the font the plan and its DXF files name (Arial), and where a text's glyphs stand.
#include "drawing/metrica_testo.h"

#include <array>
#include <cstdint>

namespace {

// Advance widths in thousandths of an em of the characters from the blank (32) to "~" (126),
// read from the hmtx table of Liberation Sans Regular 2 (fonts-liberation2), which has Arial's
// metrics: 2048 units to the em, rounded.
constexpr std::array<uint16_t, 95> kAscii = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,
};

// The same for the other characters the drawing writes; any other one is taken as wide as a
// capital.
uint16_t Avanzamento(char32_t c) {
  if (c >= 32 && c <= 126) return kAscii[c - 32];
  switch (c) {
    case 0xB0: return 400;                           // degree
    case 0xD8: case 0x9D: case 0x2205: return 778;   // diameter sign, old code 157, "∅"
    case 0xEC: case 0xCC: return 278;                // ì Ì
    case 0xE0: case 0xE8: case 0xE9: case 0xF2: case 0xF9: return 556;  // à è é ò ù
    default: return 722;
  }
}

// Characters whose glyphs reach below the baseline.
bool Discendente(char32_t c) {
  switch (c) {
    case 'g': case 'j': case 'p': case 'q': case 'y': case ',': case ';': case '(': case ')':
    case '[': case ']': case '{': case '}': case '|': case '@': case 'Q': case '/': case '$':
    case 0xD8: case 0x9D: case 0x2205:
      return true;
    default:
      return false;
  }
}

// The code points of UTF-8 text, "%%c" read as one diameter sign; f is called with each.
template <typename F>
void PerOgniCarattere(std::string_view t, F f) {
  for (size_t k = 0; k < t.size();) {
    if (t.compare(k, 3, "%%c") == 0 || t.compare(k, 3, "%%C") == 0) {
      f(char32_t{0xD8});
      k += 3;
      continue;
    }
    const auto b = static_cast<unsigned char>(t[k]);
    const size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
    for (size_t j = 1; j < n && k + j < t.size(); ++j)
      c = (c << 6) | (static_cast<unsigned char>(t[k + j]) & 0x3F);
    f(c);
    k += n;
  }
}

}  // namespace

double LarghezzaEm(std::string_view utf8) {
  uint32_t millesimi = 0;
  PerOgniCarattere(utf8, [&](char32_t c) { millesimi += Avanzamento(c); });
  return millesimi / 1000.0;
}

double LarghezzaArial(std::string_view utf8, double altezza) {
  return LarghezzaEm(utf8) * altezza / kMaiuscoleArial;
}

namespace {

bool HaDiscendenti(std::string_view utf8) {
  bool discende = false;
  PerOgniCarattere(utf8, [&](char32_t c) { discende = discende || Discendente(c); });
  return discende;
}

}  // namespace

RiquadroTesto RiquadroDxf(std::string_view utf8, double altezza, int hAlign, int vAlign) {
  RiquadroTesto r;
  const double h = altezza < 0 ? -altezza : altezza;
  r.Larghezza = LarghezzaArial(utf8, h);
  r.Altezza = h;
  r.Discesa = HaDiscendenti(utf8) ? kDiscesaTesto * h : 0;
  r.U0 = hAlign == 1 || hAlign == 4 ? -r.Larghezza / 2 : hAlign == 2 ? -r.Larghezza : 0;
  if (hAlign == 4 || vAlign == 2)
    r.Base = -h / 2;
  else if (vAlign == 3)
    r.Base = -h;
  else if (vAlign == 1)
    r.Base = kDiscesaTesto * h;
  return r;
}

RiquadroTesto RiquadroSchermo(std::string_view utf8, double altezza, AllineaO o, AllineaV v) {
  const double cella = kCellaSchermo * altezza;
  // The font's em fills the cell with its ascent and descent; its characters are stretched so
  // that their mean width is the one asked.
  const double em = cella / (kAscesaArial + kDiscesaArial);
  RiquadroTesto r;
  r.Larghezza = LarghezzaEm(utf8) * kCarattereSchermo * cella / kMediaCarattereArial;
  r.Altezza = kMaiuscoleArial * em;
  r.Discesa = HaDiscendenti(utf8) ? kDiscesaArial * em : 0;
  r.U0 = o == AllineaO::Inizio ? 0 : o == AllineaO::Centro ? -r.Larghezza / 2 : -r.Larghezza;
  const double cima = v == AllineaV::Basso ? cella : v == AllineaV::Mezzo ? cella / 2 : 0;
  r.Base = cima - kAscesaArial * em;
  return r;
}

double CimaCella(const RiquadroTesto& r) { return r.Base + kAscesaArial * r.Altezza / kMaiuscoleArial; }
