// Stirrup and bar positions of trimmers and beams, guarded against spacings that divide by zero.
#include "view3d/passi3d.h"

#include <cmath>

namespace {
constexpr double kMaxStaffe = 10000;  // a damaged spacing must not stall a frame
}

std::vector<float> PosizioniStaffe(float lunghezza, float passo) {
  std::vector<float> pos;
  if (!(passo > 0) || !std::isfinite(passo) || !(lunghezza >= 0) || !std::isfinite(lunghezza))
    return pos;
  // Count and margin come from the same spacing, so the margin is never negative (taking the
  // count from rounded values could put the end stirrups outside the member). The small
  // allowance keeps an exact multiple exact despite the float division.
  const double spazi = std::floor(static_cast<double>(lunghezza) / passo + 1e-6);
  const int n = static_cast<int>(std::min(spazi, kMaxStaffe));
  const float margine = std::max(0.0f, (lunghezza - static_cast<float>(n) * passo) / 2);
  pos.reserve(n + 1);
  for (int k = 0; k <= n; ++k) pos.push_back(margine + static_cast<float>(k) * passo);
  return pos;
}

std::vector<float> PosizioniFerri(int numero, float larghezza) {
  std::vector<float> pos;
  if (numero < 1) return pos;
  if (numero == 1) return {larghezza / 2};
  const float passo = larghezza / static_cast<float>(numero - 1);
  for (int k = 0; k < numero; ++k) pos.push_back(static_cast<float>(k) * passo);
  return pos;
}
