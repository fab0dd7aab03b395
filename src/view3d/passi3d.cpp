// Bar positions across trimmers and beams, guarded against a count that divides by zero.
#include "view3d/passi3d.h"

std::vector<float> PosizioniFerri(int numero, float larghezza) {
  std::vector<float> pos;
  if (numero < 1) return pos;
  if (numero == 1) return {larghezza / 2};
  const float passo = larghezza / static_cast<float>(numero - 1);
  for (int k = 0; k < numero; ++k) pos.push_back(static_cast<float>(k) * passo);
  return pos;
}
