// The open and save-as commands of project files, and the main window's caption.
#pragma once

#include <functional>
#include <string>

struct Progetto;
struct Interfaccia;

// Shows the open dialog; when a file is chosen, reads it into a freshly constructed project
// that replaces p (NomeFile included) only when the file is accepted; then the loads are
// recomputed (ricalcolaCarichi, when given), the plan's extents follow the new slab and the
// caption shows the new title. A cancelled dialog or a refused file changes nothing (the
// refusal is shown). True when a project was read.
bool ApriFile(Progetto& p, Interfaccia& ui,
              const std::function<void(Progetto&)>& ricalcolaCarichi = {});

// Shows the save dialog (an untitled project is offered "Solaio001.QFS"); when a name is
// confirmed, writes the project there and, only once the file is written, makes it the
// project's NomeFile and folder and updates the caption. A failure is shown and changes
// nothing. True when the project was saved.
bool SalvaConNome(Progetto& p, Interfaccia& ui);

// The main window's caption with the title of NomeFile ("Anonimo" for an untitled project).
std::string TitoloFinestra(const Progetto& p);
void AggiornaTitolo(const Progetto& p, Interfaccia& ui);

// A project path given on the command line, cut right after its first ".QFS" (compared in
// capitals, so "solaio.qfs" is a project too); empty when the name holds no project extension.
std::string NomeProgettoRigaComando(const std::string& nome);
