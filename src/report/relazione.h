// The report driver: the calculation report assembled chapter by chapter with its pictures and
// the load analysis, or the bill of materials.
#pragma once

#include <string>
#include <vector>

struct Progetto;

// A finished document and the warnings met while building it (Italian, for a message box).
struct DocumentoRelazione {
  std::string Rtf;
  std::vector<std::string> Avvisi;
};

// The calculation report of the project. Writes the load components (G1Perp .. QPar), QCombSec
// for method C and AngoloFalda = 0 for a slab that is not a pitched roof into the project, and
// runs the structural analysis of both states.
DocumentoRelazione Relazione(Progetto& p);

// The bill of materials (modo nonzero) or the calculation report (modo 0).
DocumentoRelazione DocumentoRelazioneOComputo(Progetto& p, int modo);

// The logo at the top of the report: data/logo.png in the program folder; "" without one.
std::string FileLogo(const Progetto& p);
