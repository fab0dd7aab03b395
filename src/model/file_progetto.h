// The project data file (.QFS): writer and reader of versions 1 to 3, and the images' folder.
#pragma once

#include <cstddef>
#include <string>

#include "model/file_testo.h"

struct Progetto;
struct Interfaccia;

// The format version this program writes.
constexpr int kVersioneFileProgetto = 3;

// No project file comes near this size (a few kB): a larger file is no project.
constexpr size_t kMassimoFileProgetto = 1 << 20;

// The images folder named after a project file's title: the title less its ".QFS" extension (any
// case), then "_Data" ("\Solaio1_Data" for Solaio1.QFS); a title with another extension keeps it
// whole ("\Solaio.bak_Data"), so that no two project files of a folder share their pictures by
// their names. A file read keeps the folder it names.
std::string NomeCartellaDati(const std::string& nome);

// The images folder a new picture of the project file nome goes to: named after the file itself
// when nome is a link to it (a project opened or saved through a link).
std::string NomeCartellaDatiDelFileReale(const std::string& nome);

// The images folder ("\<name>_Data") as its line in the file and back: the name after the
// backslash as NomeInRiga writes it, so that a folder named after any file title reads back.
std::string RigaCartellaDati(const std::string& cartella);
std::string CartellaDatiDaRiga(const std::string& riga);

// The file's text, in memory (UTF-8, CRLF line ends): the stored part of the project.
std::string TestoFileProgetto(const Progetto& p);

// The project's file text becomes the reference that "changed" is measured against: called
// once a project has been opened, saved or made new.
void SegnaSalvato(Progetto& p);
// True when the project would be saved as a text other than the one it was opened, saved or
// made new with: only then can closing it lose anything.
bool ProgettoModificato(const Progetto& p);

// The most lines a project file can hold up to the end of its picture list (the header, the
// version, the values of the latest version, the count, the folder and the most pictures): the
// reader looks at nothing after them.
size_t RigheMassimeFileProgetto();

// The bytes of the file as the writer stores them (Windows-1252).
std::string ContenutoFileProgetto(const Progetto& p);

// Writes the project to the file (Windows-1252, CRLF) through a temporary file renamed over the
// target. On failure the message is shown through ui (when given) and returned.
EsitoFile SalvaFile(const Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);

// Reads a project file into p: the items the file holds replace p's values, the others keep
// them (callers run NuovoProgetto first). The file is read into a copy that replaces p only
// when every item has been read and checked; then CartellaProgetto is the file's folder and the
// locality is selected again (the saved Altitudine is kept). A refused file (not
// an ordinary file, larger than any project, later version, truncated, a value that is no
// number or lies outside the bounds the input enforces, an image list outside 0..20) leaves p as
// it was; the reason is shown through ui (when given) and returned. An opening that the grid
// would have adapted (AdattaForiProgetto) is adapted the same way; what changed is returned in
// Avviso and shown through ui. A file whose adapted opening would leave another value out of
// its bounds is refused. An image line that is not a plain .bmp name of the data folder (or a
// folder line that is not the data folder, for all the images) leaves that image out of the
// list and the file is read all the same: the warning naming the line is shown through ui and
// added to Avviso, and the file of that name is never touched.
// TestoSuDisco takes the bytes read.
EsitoFile LeggiFile(Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);

// The same reading from the bytes of a file named nome, already in hand; nothing is shown.
EsitoFile LeggiContenutoProgetto(Progetto& p, const std::string& nome, const std::string& contenuto);

// The read and write bits of the project file's group and others (the file a link leads to):
// its images folder and pictures are made as shared as it is. 0 when there is no file.
unsigned PermessiCondivisiDelProgetto(const std::string& nome);

// Names the project's images folder after the file's title ("\Solaio1_Data" for Solaio1.QFS)
// and creates CartellaProgetto & CartellaDati when nothing of that name exists, as shared as the
// project file (PermessiCondivisiDelProgetto). False, with
// the reason through ui, when the folder cannot be created or the title makes no folder name a
// project may list (a control character in it); CartellaDati is then left as it was.
bool CreaCartellaDati(Progetto& p, const std::string& nome, Interfaccia* ui = nullptr);
