// The silent load recomputation after a dialog, never failing without a reason.
#include "input/ricalcolo_carichi.h"

#include "model/cliente_carichi.h"

std::string RicalcolaCarichi(Progetto& p) {
  std::string messaggio;
  if (CalcolaCarichi(p, &messaggio)) return {};
  return messaggio.empty() ? "analisi non eseguita" : messaggio;
}
