// The project data file (.QFS): writer and reader of versions 1 to 3, and the images' folder.
#pragma once

#include <string>

#include "model/file_testo.h"

struct Progetto;
struct Interfaccia;

// The format version this program writes.
constexpr int kVersioneFileProgetto = 3;

// The file's text, in memory (UTF-8, CRLF line ends): the stored part of the project.
std::string TestoFileProgetto(const Progetto& p);

// Writes the project to the file (Windows-1252, CRLF) through a temporary file renamed over the
// target. On failure the message is shown through ui (when given) and returned.
EsitoFile SalvaFile(const Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);

// Reads a project file into p: the items the file holds replace p's values, the others keep
// them (callers run NuovoProgetto first). The file is read into a copy that replaces p only
// when every item has been read and checked; then CartellaProgetto is the file's folder and the
// locality is selected again (Altitudine comes from the altitude table). A refused file (later
// version, truncated, a value that is no number or lies outside the bounds the input enforces,
// an image list outside 0..20 or a name climbing out of the folder) leaves p as it was; the
// reason is shown through ui (when given) and returned. An opening that the grid would have
// adapted (AdattaForiProgetto) is adapted the same way; what changed is returned in Avviso and
// shown through ui. A file whose adapted opening would leave another value out of its bounds
// is refused.
EsitoFile LeggiFile(Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);

// Names the project's images folder after the file's title ("\Solaio1_Data" for Solaio1.QFS)
// and creates CartellaProgetto & CartellaDati when nothing of that name exists. False, with
// the reason through ui, when the folder cannot be created.
bool CreaCartellaDati(Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);
