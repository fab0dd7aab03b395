// The entities a document already holds, so that a line, circle or text drawn twice is written once.
#include "dxf/entita_scritte.h"

#include <cstring>
#include <utility>

namespace {

// The bits of a coordinate; -0 and 0 are one place.
uint32_t Bit(float v) {
  if (v == 0) v = 0;
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

uint32_t Tipo(uint32_t entita, uint32_t layer, int extra) {
  return entita | layer << 4 | static_cast<uint32_t>(extra & 0xFFFF) << 16;
}

}  // namespace

bool EntitaScritte::Chiave::operator==(const Chiave& c) const {
  return tipo == c.tipo && std::memcmp(valori, c.valori, sizeof valori) == 0 && testo == c.testo;
}

size_t EntitaScritte::Hash::operator()(const Chiave& c) const {
  uint64_t h = c.tipo * 0x9E3779B97F4A7C15ull;
  for (const uint32_t v : c.valori) h = (h ^ v) * 0x100000001B3ull + (h >> 29);
  if (!c.testo.empty()) h ^= std::hash<std::string>()(c.testo);
  return static_cast<size_t>(h);
}

uint32_t EntitaScritte::IndiceLayer(std::string_view layer) {
  for (size_t i = 0; i < layer_.size(); ++i)
    if (layer_[i] == layer) return static_cast<uint32_t>(i) & 0xFFF;
  layer_.emplace_back(layer);
  return static_cast<uint32_t>(layer_.size() - 1) & 0xFFF;
}

bool EntitaScritte::NuovaLinea(float x1, float y1, float x2, float y2, std::string_view layer,
                               int tipoLinea) {
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return Nuova({Tipo(1, IndiceLayer(layer), tipoLinea), {Bit(x1), Bit(y1), Bit(x2), Bit(y2), 0}, {}});
}

bool EntitaScritte::NuovoCerchio(float x, float y, float r, std::string_view layer, int tipoLinea) {
  return Nuova({Tipo(2, IndiceLayer(layer), tipoLinea), {Bit(x), Bit(y), Bit(r), 0, 0}, {}});
}

bool EntitaScritte::NuovoTesto(std::string_view layer, std::string_view testo, float x, float y,
                               float altezza, float angolo, int hAlign, int vAlign) {
  return Nuova({Tipo(3, IndiceLayer(layer), hAlign * 16 + vAlign),
                {Bit(x), Bit(y), Bit(altezza), Bit(angolo), 0},
                std::string(testo)});
}
