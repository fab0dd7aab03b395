// The DXF export run: the listed projects drawn side by side into one document, written whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drawing/uscita_dxf.h"

struct Progetto;
struct Interfaccia;

// Draws the plan sheet of one project (read and with its extents computed) to the DXF sink.
using DisegnoDxf =
    std::function<void(Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri)>;

// The plan sheet of the project (both states, titles, dimensions) to the DXF sink.
void DisegnaPiantaDxf(Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri);

// Percent of the listed projects drawn so far, 0 to 100.
using AvanzamentoDxf = std::function<void(int percento)>;

// The transform and dialect the export dialog stored: ScalaDXF = 4 x FattoreDXF.
ParametriDxf ParametriEsportazione(const Progetto& p);

// The name up to and including the "." of the first ".QFS" in any case ("A.qfs" -> "A."), or
// empty when the name holds no project extension.
std::string BaseFileDXF(const std::string& nome);

// Reads each listed file of cartella into a freshly constructed project (the open project's
// layers and settings, nothing of the file before) and draws it to the right of the previous
// one. A file that cannot be read is named in a question: the run goes on without it or stops
// (no document). Also no document when no file could be read. A file whose opening the reader
// adapted is drawn adapted, and a message says what changed.
std::optional<std::string> DocumentoProgettiDxf(const Progetto& aperto, const std::string& cartella,
                                                const std::vector<std::string>& elenco,
                                                Interfaccia& ui, const DisegnoDxf& disegna,
                                                const AvanzamentoDxf& avanzamento = {});

// The whole run of the button "Salva file DXF": checks the list, asks for the target (offering
// NomeFileDXF), draws the document and replaces the target only with the complete file. Every
// outcome is told through ui: why nothing was written, or where the file went. True when the
// file was written. No working folder changes.
bool SalvaDXF(Progetto& p, const std::vector<std::string>& elenco, Interfaccia& ui,
              const DisegnoDxf& disegna, const AvanzamentoDxf& avanzamento = {});
