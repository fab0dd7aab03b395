// The colour picker's grid: 255 squares of the palette and which one lies under a point.
#include "dxf/selettore_colore.h"

#include <cstddef>

#include "dxf/colori_aci.h"

namespace {

std::array<CellaColore, 255> CostruisciCelle() {
  std::array<CellaColore, 255> c{};
  for (int i = 0; i < 255; ++i) {
    CellaColore& q = c[static_cast<std::size_t>(i)];
    if (i == 0) {
      q.Sinistra = 5;
      q.Alto = 5;
    } else {
      const CellaColore& prima = c[static_cast<std::size_t>(i - 1)];
      if (i == 120 || i == 240) {  // a band between the groups of rows
        q.Sinistra = 5;
        q.Alto = prima.Basso + 15;
      } else if (i == 249) {  // the greys stand apart from the named colours
        q.Sinistra = prima.Destra + 80;
        q.Alto = prima.Alto;
      } else if (i < 240 && i % 24 == 0) {
        q.Sinistra = 5;
        q.Alto = prima.Basso + 5;
      } else {
        q.Sinistra = prima.Destra + 5;
        q.Alto = prima.Alto;
      }
    }
    q.Destra = q.Sinistra + 20;
    q.Basso = q.Alto + 20;
    AciDaCella(i, q.Indice, q.Colore);
  }
  return c;
}

}  // namespace

const std::array<CellaColore, 255>& CelleColore() {
  static const std::array<CellaColore, 255> celle = CostruisciCelle();
  return celle;
}

int CellaInPunto(int32_t x, int32_t y) {
  const auto& celle = CelleColore();
  for (int i = 0; i < 255; ++i) {
    const CellaColore& c = celle[static_cast<std::size_t>(i)];
    if (x >= c.Sinistra && x <= c.Destra && y >= c.Alto && y <= c.Basso) return i;
  }
  return -1;
}

int32_t IndiceInizialeSelettore(int32_t coloreACISel) {
  return coloreACISel == 0 ? CelleColore()[246].Indice : coloreACISel;
}
