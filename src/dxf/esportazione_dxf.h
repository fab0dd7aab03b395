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
    std::function<void(const Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri)>;

// The plan sheet of the project (both states, titles, dimensions) to the DXF sink.
void DisegnaPiantaDxf(const Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri);

// Percent of the listed projects drawn so far, 0 to 100.
using AvanzamentoDxf = std::function<void(int percento)>;

// The transform and dialect the export dialog stored: ScalaDXF = 4 x FattoreDXF.
ParametriDxf ParametriEsportazione(const Progetto& p);

// The last DXF file the export wrote while the program runs: the file, the list it drew (names
// as BaseFileDXF gives them) and the folder that list was read from. The window that opens the
// export dialog keeps it, so that the next opening offers that list and that file again; it is
// no part of the project and never written.
struct UltimoDisegnoDXF {
  std::string File{};
  std::vector<std::string> Elenco{};
  std::string Cartella{};
};

// The name up to and including the "." of the first ".QFS" in any case ("A.qfs" -> "A."), or
// empty when the name holds no project extension.
std::string BaseFileDXF(const std::string& nome);

// Reads each listed file of cartella into a freshly constructed project (the open project's
// layers and settings, nothing of the file before) and draws it to the right of the previous
// one. A file that cannot be read is named in a question: the run goes on without it or stops
// (no document). Also no document when no file could be read. A file whose opening the reader
// adapted is drawn adapted, and a message says what changed. The item at indiceAperto (when
// not negative) is the open project itself: drawn as it is in memory, its file not read.
std::optional<std::string> DocumentoProgettiDxf(const Progetto& aperto, const std::string& cartella,
                                                const std::vector<std::string>& elenco,
                                                Interfaccia& ui, const DisegnoDxf& disegna,
                                                const AvanzamentoDxf& avanzamento = {},
                                                int indiceAperto = -1);

// The first real value of a DXF document (group codes 10-59, 110-149, 210-239, 460-469,
// 1010-1059) that is not a finite number, as "riga N: \"text\""; nothing when all are.
std::optional<std::string> ValoreNonFinitoDxf(const std::string& documento);

// The item of the list (files of cartella) that is the open project's own file; -1 when none.
int IndiceProgettoAperto(const Progetto& p, const std::string& cartella,
                         const std::vector<std::string>& elenco);

// The name the DXF save dialog offers for drawing elenco (files of CartellaDXF), so that Salva is
// ready at once: the last DXF written (ultimo) when elenco is the list it drew, from the same
// folder; otherwise the name of the project drawn with the extension ".DXF": the open
// project when it is listed, else the first file listed ("Solaio001.DXF" for an untitled
// project and no list).
std::string NomeDXFProposto(const Progetto& p, const UltimoDisegnoDXF& ultimo,
                            const std::vector<std::string>& elenco);

// The whole run of the button "Salva file DXF". The open project is drawn as the screen shows
// it wherever it goes in: listed with edits not yet saved, the user is asked to save it first
// (Yes saves, No draws it unsaved, Cancel stops); untitled with edits, it is offered for saving
// and, saved, drawn after the listed files (No leaves it out, Cancel stops). Then the list is
// checked, the target asked for (offering NomeDXFProposto), the document drawn and the target
// replaced only with the complete file. Every outcome is told through ui: why nothing was
// written, or where the file went. True when the file was written. Once a target is chosen,
// ultimo holds it and the list drawn. No working folder changes.
bool SalvaDXF(Progetto& p, UltimoDisegnoDXF& ultimo, const std::vector<std::string>& elenco, Interfaccia& ui,
              const DisegnoDxf& disegna, const AvanzamentoDxf& avanzamento = {});
