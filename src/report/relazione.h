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

// The calculation report with the load analysis documents `carichi` (AnalisiCarichiDellaRelazione);
// runs the structural analysis of both states.
DocumentoRelazione Relazione(const Progetto& p, const AnalisiCarichiRelazione& carichi);

// The whole command: the load analysis documents, then the report.
DocumentoRelazione Relazione(const Progetto& p);

// The bill of materials (modo nonzero) or the calculation report (modo 0, as Relazione).
DocumentoRelazione DocumentoRelazioneOComputo(const Progetto& p, int modo);

// The logo at the top of the report: data/logo.png in the program folder; "" without one.
std::string FileLogo(const Progetto& p);
