// The validation document: every case with its data, reference, program figure and difference, as Markdown.
#pragma once

#include <string>
#include <vector>

#include "casi_validazione.h"

// The whole document, in Italian. It holds nothing but the cases and the program's version, so
// that the same program always writes the same text.
std::string DocumentoValidazione(const std::vector<CasoValidazione>& casi);

// Counts of the figures compared and of those outside their tolerance.
struct EsitoValidazione {
  int Confronti = 0;
  int FuoriTolleranza = 0;
};
EsitoValidazione ContaEsiti(const std::vector<CasoValidazione>& casi);
