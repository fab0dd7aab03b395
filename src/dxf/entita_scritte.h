// The entities a document already holds, so that a line, circle or text drawn twice is written once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Plans draw some edges twice (two members sharing a side) and a chain of dimensions draws its
// joins once for each dimension that meets there: the document keeps one of each. Two entities
// are the same when type, layer, line type and every coordinate, size and text agree exactly.
class EntitaScritte {
 public:
  EntitaScritte() { chiavi_.reserve(4096); }
  // True the first time a line is offered (either way round).
  bool NuovaLinea(float x1, float y1, float x2, float y2, std::string_view layer, int tipoLinea);
  bool NuovoCerchio(float x, float y, float r, std::string_view layer, int tipoLinea);
  bool NuovoTesto(std::string_view layer, std::string_view testo, float x, float y, float altezza,
                  float angolo, int hAlign, int vAlign);

 private:
  struct Chiave {
    uint32_t tipo;  // entity type, layer index and line type or alignment, packed
    uint32_t valori[5];
    std::string testo;
    bool operator==(const Chiave& c) const;
  };
  struct Hash {
    size_t operator()(const Chiave& c) const;
  };
  bool Nuova(Chiave&& c) { return chiavi_.insert(std::move(c)).second; }
  uint32_t IndiceLayer(std::string_view layer);

  std::vector<std::string> layer_;
  std::unordered_set<Chiave, Hash> chiavi_;
};
