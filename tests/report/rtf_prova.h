// Helpers of the report tests: RTF structure, plain text of a fragment, occurrence counts.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../comune/prova_rtf.h"
#include "../comune/testo_rtf.h"
#include "model/stato.h"

// Default project with the post-operam state of the given design method.
inline Progetto ProgettoMetodo(int classeForo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = classeForo;
  DefaultPostOperam(p);
  return p;
}

