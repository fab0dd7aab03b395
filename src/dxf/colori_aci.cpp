// The AutoCAD colour index palette: screen colour of an index and the colour picker's cell layout.
#include "dxf/colori_aci.h"

#include <array>

namespace {

// Indices 10 to 249 form a hue wheel of 24 hues (15 degrees apart) and 10 shades each: even
// shades are full colours darkening in steps, odd shades the paler twin of the shade before.
ColoreRGB RigaRuota(int aci) {
  const int h = aci / 10 - 1, l = aci % 10;
  static constexpr int kAlto[10] = {255, 255, 204, 204, 153, 153, 127, 127, 76, 76};
  static constexpr int kFondo[10] = {0, 127, 0, 102, 0, 76, 0, 63, 0, 38};
  const int v = kAlto[l], m = kFondo[l];
  const int settore = h / 4;
  const float f = static_cast<float>(h % 4) / 4.0f;
  const int sale = static_cast<int>(static_cast<float>(m) + static_cast<float>(v - m) * f);
  const int scende = static_cast<int>(static_cast<float>(m) + static_cast<float>(v - m) * (1 - f));
  auto rgb = [](int r, int g, int b) {
    return ColoreRGB{static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b)};
  };
  switch (settore) {
    case 0: return rgb(v, sale, m);
    case 1: return rgb(scende, v, m);
    case 2: return rgb(m, v, sale);
    case 3: return rgb(m, scende, v);
    case 4: return rgb(sale, m, v);
    default: return rgb(v, m, scende);
  }
}

std::array<ColoreRGB, 256> CostruisciTavolozza() {
  std::array<ColoreRGB, 256> t{};
  const ColoreRGB nominati[9] = {{255, 0, 0},     {255, 255, 0}, {0, 255, 0},
                                 {0, 255, 255},   {0, 0, 255},   {255, 0, 255},
                                 {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
  for (int i = 1; i <= 9; ++i) t[i] = nominati[i - 1];
  for (int i = 10; i <= 249; ++i) t[i] = RigaRuota(i);
  // The greys run from black to a light grey: there is no white among them.
  const int16_t grigi[6] = {0, 51, 91, 132, 173, 214};
  for (int i = 0; i < 6; ++i) t[250 + i] = {grigi[i], grigi[i], grigi[i]};
  return t;
}

const std::array<ColoreRGB, 256>& Tavolozza() {
  static const std::array<ColoreRGB, 256> t = CostruisciTavolozza();
  return t;
}

int32_t Impacca(const ColoreRGB& c) { return c.R + 256 * c.G + 65536 * c.B; }

}  // namespace

void RgbACI(int32_t aci, ColoreRGB& colore) {
  if (aci >= 1 && aci <= 255) colore = Tavolozza()[aci];
}

int32_t ColoreACI(int32_t aci) {
  ColoreRGB c;
  RgbACI(aci, c);
  return Impacca(c);
}

void AciDaCella(int32_t cella, int32_t& aci, int32_t& colore) {
  // Rows 0 to 4 darken the full colours upwards from the middle row, rows 5 to 9 darken the
  // pale ones downwards; the last row holds the nine named colours and the six greys.
  static constexpr int kPrimoDellaRiga[10] = {18, 16, 14, 12, 10, 11, 13, 15, 17, 19};
  if (cella >= 0 && cella < 240) {
    aci = kPrimoDellaRiga[cella / 24] + 10 * (cella % 24);
  } else if (cella >= 240 && cella <= 248) {
    aci = cella - 239;
  } else if (cella >= 249 && cella <= 254) {
    aci = cella + 1;
  }
  colore = ColoreACI(aci);
}
