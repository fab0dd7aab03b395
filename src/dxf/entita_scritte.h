// The entities a document already holds, so that a line, circle or text drawn twice is written once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/stili_disegno.h"

// Plans draw some edges twice (two members sharing a side) and a chain of dimensions draws its
// joins once for each dimension that meets there: the document keeps one of each. Two entities
// are the same when type, layer, line type or alignment and every coordinate, size and text
// agree exactly.
class EntitaScritte {
 public:
  // True the first time a line is offered (either way round).
  bool NuovaLinea(float x1, float y1, float x2, float y2, std::string_view layer, TipoLinea tipo);
  bool NuovoCerchio(float x, float y, float r, std::string_view layer, TipoLinea tipo);
  bool NuovoTesto(std::string_view layer, std::string_view testo, float x, float y, float altezza,
                  float angolo, int hAlign, int vAlign);

 private:
  // Type, layer index, line type or alignment, up to five numbers as their bits and, for a
  // text, the index of its words: a plain record, kept in an open-addressed table.
  struct Chiave {
    uint32_t tipo = 0;
    uint32_t valori[6] = {};
    bool operator==(const Chiave& c) const;
  };
  bool Nuova(const Chiave& c);
  uint32_t IndiceLayer(std::string_view layer);

  std::vector<std::string> layer_;
  std::unordered_map<std::string, uint32_t> testi_;
  std::vector<Chiave> tavola_;  // tipo 0: a free slot
  size_t occupate_ = 0;
};
