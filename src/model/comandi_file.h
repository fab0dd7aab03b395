// The project commands (new, open, save, save as), what a replaced project needs before it is
// shown, and the main window's caption.
#pragma once

#include <string>

struct Progetto;
struct Interfaccia;

// How the project in hand came to be: made new, or read from a file (as it stands, or with
// values the reader adapted).
enum class OrigineProgetto { Nuovo, File, FileAdattato };

// What a project needs once it has replaced the one before (at start-up, by "Nuovo", by an
// opened file), before the window shows it: the site's lists from its comune (a project read
// keeps its own altitude), the snow zone, the loads (a refusal is said), the caption, and
// "changed" measured from here. A file the reader adapted counts as changed, so that leaving
// it asks to save what the program shows; a file's comune the archive lacks is said. A file
// saved in this session with typed loads names the values the recompute replaced.
void PreparaProgettoSostituito(Progetto& p, Interfaccia& ui, OrigineProgetto origine);

// "Nuovo": the constructor's defaults, untitled, prepared as above.
void ProgettoNuovo(Progetto& p, Interfaccia& ui);

// Shows the open dialog; when a file is chosen, reads it into a freshly constructed project
// that replaces p (NomeFile included) only when the file is accepted; then the plan's extents
// follow the new slab and the project is prepared (PreparaProgettoSostituito). A cancelled
// dialog or a refused file changes nothing (the refusal is shown). An opening the file holds
// outside the grid's rules is adapted by them, the user is told what changed, and the project
// counts as changed until it is saved. True when a project was read.
bool ApriFile(Progetto& p, Interfaccia& ui);

// Warns when the project names a comune the loaded locality archive lacks; silent without an
// archive or with a known comune.
void AvvisaLocalitaSconosciuta(const Progetto& p, Interfaccia& ui);

// A project whose loads differ from what its file will give on opening (CarichiDigitati) is
// written only once the user, shown which values the file will not keep, answers Yes; No
// writes nothing. The values left out are remembered (CarichiPersi) for a reopening.
//
// Shows the save dialog (an untitled project is offered "Solaio001.QFS"); when a name is
// confirmed, copies the listed pictures into the new project's images folder
// (CopiaImmaginiPerNuovoNome), writes the project there with that folder and list and, only once
// the file is written, makes it the project's NomeFile and folder (beside the file a link
// leads to) and updates the caption; pictures that could not be copied are named. A failure is
// shown, removes what the copy made and changes nothing. True when the project was saved.
// Over an existing file the write takes its lock and goes as a save does (ScritturaCondivisa):
// over the open project's own file it keeps what another copy did to the file since.
bool SalvaConNome(Progetto& p, Interfaccia& ui);

// True for the name of a project that has no file yet.
bool Anonimo(const std::string& nome);

// The save command: an untitled project goes through the save dialog, a titled one is written
// to its file, after the question on typed loads as above, keeping what another copy of the
// program did to it (SalvaProgettoCondiviso). True when the project was written.
bool SalvaProgetto(Progetto& p, Interfaccia& ui);

// Before the project is replaced (new project, another file opened) or the program ends: asks
// only when something would be lost. When it has changed, asks "Vuoi salvare prima <azione>?"
// with Yes, No and Cancel (typed loads, which no file keeps, named below it): Yes saves it
// (SalvaProgetto), No lets it go. Unchanged but with typed loads (CarichiDigitati), names them
// and asks whether to go on (Yes, No). True when the caller may go on: nothing to lose, No to
// the save, Yes and saved, or Yes to losing the typed loads. Cancel, No to losing them, or a
// save that was cancelled or failed, keeps the project and answers false.
bool ConfermaAbbandono(Progetto& p, Interfaccia& ui, const std::string& azione,
                       const std::string& titolo);

// The exit question: ConfermaAbbandono "di uscire", title "Uscita dal programma". True when the
// program may end.
bool ConfermaUscita(Progetto& p, Interfaccia& ui);

// True when leaving the project would lose something: changes its file does not hold, or typed
// loads.
bool DaSalvare(const Progetto& p);

// The main window's caption with the title of NomeFile ("Anonimo" for an untitled project),
// marked "*" in front while DaSalvare.
std::string TitoloFinestra(const Progetto& p);
void AggiornaTitolo(const Progetto& p, Interfaccia& ui);

// A project path given on the command line: the whole name when it names an existing file,
// otherwise the name cut right after its last ".QFS" (compared in capitals, so "solaio.qfs" is
// a project too); empty when the name holds no project extension.
std::string NomeProgettoRigaComando(const std::string& nome);

// What the user is told when the project opened from the command line is not the file named
// there (a missing "A.QFS.bak" opens "A.QFS"): both names and why; empty when it is that file.
std::string AvvisoNomeRigaComando(const std::string& nome, const std::string& aperto);
