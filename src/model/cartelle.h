// Program and user folders, and the small file-system questions the program asks.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct DialogoFile;
struct EsitoFile;
struct Progetto;
struct Interfaccia;

// Tells whether the program runs inside a development environment: never, in a built program.
bool InIDE();

// Sets CartellaProgramma (the executable's folder) and CartellaUtente ($HOME, or the program
// folder when there is none), both without a trailing separator.
void ImpostaCartelle(Progetto& p);

// True when an ordinary file exists at the path. A path that cannot be examined answers false;
// an access error or a malformed path is also reported through ui (when given).
bool EsisteFile(const std::string& percorso, Interfaccia* ui = nullptr);

// True when the path names an existing item of any kind (folder or file); false for "".
bool EsisteCartella(const std::string& percorso);

// The part of a path after its last separator ("\" or "/"); "Anonimo" for an empty path.
std::string TitoloFile(const std::string& nome);

// The folder part of a path, without the trailing separator; for a bare name (or a name whose
// only separator is the first character), the default folder: the sibling product's recent
// folder, which does not exist here, so the current folder.
std::string CartellaDiFile(const std::string& percorso);

// The folder of the file a path finally names (CartellaDiFile after the links are followed):
// a project opened through a link keeps its images folder beside the file the link leads to.
std::string CartellaDelFileReale(const std::string& nome);

// Makes a project's images folder (see CreaCartellaSeManca) when it is missing, as shared as the
// project file nomeProgetto (the file a link leads to) and with its group, kept by the setgid
// bit: whoever makes it, every user who may write the project may add pictures and read them.
// Without a project file yet, the folder is made as any other.
EsitoFile CreaCartellaImmagini(const std::string& cartella, const std::string& nomeProgetto);

// The sibling product's recent project folder; that product is not installed on this system.
std::string CartellaDisegniRecenti();

// A path as the program keeps it ("\" may separate folders, as in CartellaDati) turned into the
// form the file system uses: every "\" becomes "/".
std::string PercorsoSistema(const std::string& percorso);

// The folder a file or folder dialog opens in: the folder chosen for that dialog (scelta, as the
// DXF folder for the DXF file), else the open project's folder, else the last folder the user
// chose in a dialog, else the user's home; the first of them that exists. Never the process's
// working folder, which only says how the program happened to be started.
std::string CartellaInizialeDialogo(const Progetto& p, const std::string& scelta = {});

// A folder path the user typed, checked: the folder without blanks around it or a trailing
// separator, or the Italian message that says why it is no folder to open.
struct CartellaDigitata {
  std::string Cartella;
  std::optional<std::string> Errore;
};
CartellaDigitata ControllaCartellaDigitata(const std::string& testo);

// Remembers the folder of a file the user chose (or the folder itself, for a folder) as the
// last folder used.
void RicordaCartella(Progetto& p, const std::string& percorso);

// Shows a file dialog (through mostra) opening in CartellaInizialeDialogo (the dialog's own
// Cartella first, when it names one), and remembers the folder of the file chosen. The chosen
// path, or nothing when the user cancels. With ui, a path holding a backslash (the separator of the paths the program keeps) is refused as if
// cancelled, with MessaggioBarraRovesciata; without, the project reader and the file writers
// refuse it with that message.
std::optional<std::string> ScegliFileDa(
    Progetto& p, DialogoFile dialogo,
    const std::function<std::optional<std::string>(const DialogoFile&)>& mostra,
    Interfaccia* ui = nullptr);
// The refusal of a path holding a backslash.
std::string MessaggioBarraRovesciata(const std::string& percorso);
// The same through the main window's services.
std::optional<std::string> ScegliFileDa(Progetto& p, const DialogoFile& dialogo, Interfaccia& ui);
