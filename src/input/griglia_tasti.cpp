// The walk of the input grid by keys.
#include "input/griglia_tasti.h"

#include <algorithm>

int RigaDopoTasto(TastoGriglia tasto, int attuale, int righe, int pagina) {
  if (righe <= 0) return -1;
  const int passoPagina = std::max(1, pagina - 1);
  if (attuale < 0 || attuale >= righe)
    return tasto == TastoGriglia::Su || tasto == TastoGriglia::PaginaSu || tasto == TastoGriglia::Fine ? righe - 1
                                                                                                        : 0;
  int nuova = attuale;
  switch (tasto) {
    case TastoGriglia::Su: nuova = attuale - 1; break;
    case TastoGriglia::Giu: nuova = attuale + 1; break;
    case TastoGriglia::Inizio: nuova = 0; break;
    case TastoGriglia::Fine: nuova = righe - 1; break;
    case TastoGriglia::PaginaSu: nuova = attuale - passoPagina; break;
    case TastoGriglia::PaginaGiu: nuova = attuale + passoPagina; break;
    case TastoGriglia::Nessuno: break;
  }
  return std::clamp(nuova, 0, righe - 1);
}

bool AvviaModifica(char32_t carattere) {
  // Below the space and DEL are control characters; C1 controls follow DEL.
  return carattere >= 0x20 && !(carattere >= 0x7F && carattere < 0xA0) && carattere <= 0x10FFFF;
}
