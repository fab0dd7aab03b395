// Palette and font helpers shared by every canvas back end and picture routine.
#include "drawing/canvas.h"

#include <array>

#include "model/stato.h"

int32_t QBColor(int indice) {
  static const std::array<int32_t, 16> tavolozza = {
      RGBColore(0, 0, 0),       RGBColore(0, 0, 128),     RGBColore(0, 128, 0),
      RGBColore(0, 128, 128),   RGBColore(128, 0, 0),     RGBColore(128, 0, 128),
      RGBColore(128, 128, 0),   RGBColore(192, 192, 192), RGBColore(128, 128, 128),
      RGBColore(0, 0, 255),     RGBColore(0, 255, 0),     RGBColore(0, 255, 255),
      RGBColore(255, 0, 0),     RGBColore(255, 0, 255),   RGBColore(255, 255, 0),
      RGBColore(255, 255, 255)};
  if (indice < 0 || indice >= static_cast<int>(tavolozza.size())) return 0;
  return tavolozza[static_cast<size_t>(indice)];
}

FontTesto FontArial(int32_t altezza, int32_t larghezza, int32_t angoloGradi) {
  FontTesto f;
  f.lfHeight = altezza;
  f.lfWidth = larghezza;
  f.lfEscapement = angoloGradi * 10;
  f.lfCharSet = 255;
  f.lfFaceName = "Arial";
  return f;
}
