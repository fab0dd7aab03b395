// The report driver: the calculation report assembled chapter by chapter with its pictures and
// the load analysis, or the bill of materials.
#pragma once

#include <string>
#include <vector>

#include "model/componenti_carico.h"

struct Progetto;

// A finished document and the warnings met while building it (Italian, for a message box).
struct DocumentoRelazione {
  std::string Rtf;
  std::vector<std::string> Avvisi;
};

// The calculation report of a project made ready by PreparaRelazione, with the load analysis it
// returned; runs the structural analysis of both states.
DocumentoRelazione Relazione(const Progetto& p, const AnalisiCarichiRelazione& carichi);

// The whole command: PreparaRelazione (which writes the load components, QCombSec and the
// material records into the project), then the report.
DocumentoRelazione Relazione(Progetto& p);

// The bill of materials (modo nonzero) or the calculation report (modo 0, as Relazione).
DocumentoRelazione DocumentoRelazioneOComputo(Progetto& p, int modo);

// The logo at the top of the report: data/logo.png in the program folder; "" without one.
std::string FileLogo(const Progetto& p);
