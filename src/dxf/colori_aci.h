// The AutoCAD colour index palette: screen colour of an index and the colour picker's cell layout.
#pragma once

#include <cstdint>

// The three channels of one palette row, 0 to 255 each.
struct ColoreRGB {
  int16_t R = 0, G = 0, B = 0;
};

// Writes the row of an index 1 to 255 into colore; any other index leaves colore as it was.
void RgbACI(int32_t aci, ColoreRGB& colore);

// The screen colour of an index, R + 256 G + 65536 B; black outside 1 to 255.
int32_t ColoreACI(int32_t aci);

// The index shown by cell 0 to 254 of the picker (24 cells a row) and its screen colour. For a
// cell outside 0 to 254 aci keeps its value and colore is the colour of that value.
void AciDaCella(int32_t cella, int32_t& aci, int32_t& colore);
