// The settings file KRT4.ini in the user folder: layers, screen colours, design criteria, factors.
#pragma once

#include <string>

#include "model/file_testo.h"

struct Progetto;
struct Interfaccia;

// <user folder>/KRT4.ini
std::string FileImpostazioni(const Progetto& p);

// The file's text in memory (UTF-8, CRLF): 43 lines, "V 3" first.
std::string TestoImpostazioni(const Progetto& p);

// Writes the whole settings file (Windows-1252) through a temporary file renamed over it.
EsitoFile ScriviIni(const Progetto& p, Interfaccia* ui = nullptr);

// Reads the settings file into p; a version-1 file up to its line 36 only. The file is read
// into a copy that replaces p only when every item is sound (versions 1 to 3, the values within
// their domain, the background 0 or 1, layer names the export dialog accepts); a damaged file is
// reported and p keeps its values. Then the plan picture's background follows SfondoChiaro (white when
// nonzero, black otherwise).
EsitoFile LeggiIni(Progetto& p, Interfaccia* ui = nullptr);

// The start-up's use of the settings, after the project constructor: when the file exists it is
// read, and the post-operam state takes the defaults of the design method read from it. The
// caller sets the screen colours (ImpostaColori) afterwards.
void ApplicaImpostazioni(Progetto& p, Interfaccia* ui = nullptr);
