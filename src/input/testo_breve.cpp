// The shortened quote of a typed text.
#include "input/testo_breve.h"

std::string CitaInBreve(const std::string& testo, size_t massimo) {
  size_t caratteri = 0;
  for (size_t i = 0; i < testo.size(); ++i) {
    // A UTF-8 continuation byte belongs to the character before it.
    if ((static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) continue;
    if (caratteri++ == massimo) return testo.substr(0, i) + "…";
  }
  return testo;
}
