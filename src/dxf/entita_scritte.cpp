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

// Entity type 1 to 3 in the low bits, never 0, which marks a free slot.
uint32_t Tipo(uint32_t entita, uint32_t layer, int extra) {
  return entita | (layer & 0xFFF) << 4 | static_cast<uint32_t>(extra & 0xFFFF) << 16;
}

size_t Hash(const uint32_t tipo, const uint32_t (&v)[6]) {
  uint64_t h = tipo * 0x9E3779B97F4A7C15ull;
  for (const uint32_t x : v) h = (h ^ x) * 0x100000001B3ull + (h >> 29);
  return static_cast<size_t>(h ^ (h >> 32));
}

}  // namespace

bool EntitaScritte::Chiave::operator==(const Chiave& c) const {
  return tipo == c.tipo && std::memcmp(valori, c.valori, sizeof valori) == 0;
}

bool EntitaScritte::Nuova(const Chiave& c) {
  // Kept at most half full: the table doubles and every key moves to its new slot.
  if (2 * (occupate_ + 1) > tavola_.size()) {
    std::vector<Chiave> vecchia(tavola_.empty() ? 1024 : 2 * tavola_.size());
    vecchia.swap(tavola_);
    occupate_ = 0;
    for (const Chiave& k : vecchia)
      if (k.tipo != 0) Nuova(k);
  }
  const size_t maschera = tavola_.size() - 1;
  for (size_t i = Hash(c.tipo, c.valori) & maschera;; i = (i + 1) & maschera) {
    if (tavola_[i].tipo == 0) {
      tavola_[i] = c;
      ++occupate_;
      return true;
    }
    if (tavola_[i] == c) return false;
  }
}

uint32_t EntitaScritte::IndiceLayer(std::string_view layer) {
  for (size_t i = 0; i < layer_.size(); ++i)
    if (layer_[i] == layer) return static_cast<uint32_t>(i);
  layer_.emplace_back(layer);
  return static_cast<uint32_t>(layer_.size() - 1);
}

bool EntitaScritte::NuovaLinea(float x1, float y1, float x2, float y2, std::string_view layer,
                               TipoLinea tipo) {
  if (x2 < x1 || (x2 == x1 && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  return Nuova(
      {Tipo(1, IndiceLayer(layer), static_cast<int>(tipo)), {Bit(x1), Bit(y1), Bit(x2), Bit(y2), 0, 0}});
}

bool EntitaScritte::NuovoCerchio(float x, float y, float r, std::string_view layer, TipoLinea tipo) {
  return Nuova({Tipo(2, IndiceLayer(layer), static_cast<int>(tipo)), {Bit(x), Bit(y), Bit(r), 0, 0, 0}});
}

bool EntitaScritte::NuovoTesto(std::string_view layer, std::string_view testo, float x, float y,
                               float altezza, float angolo, int hAlign, int vAlign) {
  const auto [voce, nuova] = testi_.try_emplace(std::string(testo), static_cast<uint32_t>(testi_.size()));
  return Nuova({Tipo(3, IndiceLayer(layer), hAlign * 16 + vAlign),
                {Bit(x), Bit(y), Bit(altezza), Bit(angolo), voce->second, 0}});
}
