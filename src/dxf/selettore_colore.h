// The colour picker's grid: 255 squares of the palette and which one lies under a point.
#pragma once

#include <array>
#include <cstdint>

// One square of the grid, edges in pixels of the picture (both edges belong to the square).
struct CellaColore {
  int32_t Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;
  int32_t Indice = 0;  // colour index shown
  int32_t Colore = 0;  // its screen colour, R + 256 G + 65536 B
};

// Rows of 24 squares of 20 pixels, 5 apart; 15 pixels part the full colours from the pale ones
// and the pale ones from the last row, where 80 pixels part the named colours from the greys.
const std::array<CellaColore, 255>& CelleColore();

// The first cell holding the point, edges included, or -1 in a gap.
int CellaInPunto(int32_t x, int32_t y);

// The index the picker opens on: the one given, or white (7) when none (0).
int32_t IndiceInizialeSelettore(int32_t coloreACISel);
