// The image manager's working list: removals stay in the list until the user confirms them,
// and a removed image's file is deleted only once the project that drops it has been saved.
#pragma once

#include <string>
#include <vector>

#include "model/nomi_immagini.h"

struct Progetto;
struct Interfaccia;

// One row of the list: the image's name and whether its file is there.
struct VoceImmagine {
  std::string Nome;
  bool Esiste = false;
};

// The window's working copy of the project's image list.
struct GestioneImmagini {
  std::vector<std::string> NomiForm;    // names still attached, in the project's order
  std::vector<std::string> Cancellate;  // names removed since the window opened, in order
  int Selezione = 0;                    // index into NomiForm of the image shown
};

// The working copy of the project's list, with the first image selected.
GestioneImmagini ApriGestioneImmagini(const Progetto& p);

// The file of an image: CartellaProgetto & CartellaDati & "\" & name, in the system's form;
// empty when the folder or the name is not one a project may list (no such path is ever used).
std::string PercorsoImmagine(const Progetto& p, const std::string& nome);

// The rows to show, each with the presence of its file. A file the program cannot reach is shown
// as missing and stays in the project's list; only the user removes a name.
std::vector<VoceImmagine> VociImmagini(const Progetto& p, const GestioneImmagini& g);

// Selects the image at the index; an index outside the list keeps the selection.
void SelezionaImmagine(GestioneImmagini& g, int indice);

// Removes the selected image from the working copy; the first becomes selected again. False,
// changing nothing, when the list is empty.
bool CancellaImmagine(GestioneImmagini& g);

// The outcome of "Ok".
struct EsitoImmagini {
  bool Scritto = false;                   // the project file was rewritten
  bool Annullato = false;                 // nothing done: the user cancelled or the save failed
  std::vector<std::string> Cancellati;    // files deleted
  std::vector<std::string> NonCancellati; // files that could not be deleted
  std::vector<std::string> Conservati;    // files kept: another project lists them, or the
                                          // images folder leads out of the project's folder
};

// "Ok": when the user removed a name, the project takes the new list (ScritturaCondivisa::Unisci:
// the names the user removed leave the list the file holds) and its file is rewritten;
// a name whose file cannot be reached stays listed. Only after a successful save are the
// removed images' files deleted, except a file that a remaining entry still names. Only a BMP
// picture in the project's data folder is ever deleted (see CartellaDatiAmmessa,
// NomeImmagineAmmesso): any other name just leaves the list. A file that another project file
// of the folder (named *.QFS, or of any name starting as a project file does) lists in the same
// images folder (a project copied with the file manager, a backup) is kept, and
// so is every file when another project file of the folder cannot be read (it may list them) or
// when the images folder is a link leading out of the project's folder; the user is told which
// and why. Files are deleted through a handle of the data folder opened without following a
// link, so that a folder swapped for a link after the check redirects nothing. With edits not
// saved yet (modificheNonSalvate) the user is asked whether to save them too; otherwise only the
// image list is written into the file as it stands, and the edits stay unsaved in the program.
// The list is read, merged and written under the project's lock (ScritturaCondivisa); values
// another copy saved meanwhile are kept unless the user, asked,
// overwrites them with unsaved edits. A lock not taken in time, a failed save changes nothing and deletes nothing; a file that
// cannot be deleted is named in a message.
EsitoImmagini ConfermaImmagini(Progetto& p, const GestioneImmagini& g, Interfaccia& ui,
                               bool modificheNonSalvate);

// Deletes the files of the pictures tolte left out of elenco (the list the project file now
// holds), by the rules of ConfermaImmagini: only a BMP picture of the project's data folder,
// never one another project file of the folder lists or may list, nothing through a link; the
// user is told what was kept and what could not be deleted. esito takes the outcome.
void CancellaFileImmagini(const Progetto& p, const std::vector<std::string>& elenco,
                          const std::vector<std::string>& tolte, Interfaccia& ui, EsitoImmagini& esito);

// Once the project has been saved over its file: the files of the pictures dropped from its list
// (ImmaginiTolte) are deleted as above, and the project forgets them.
void CancellaImmaginiTolte(Progetto& p, Interfaccia& ui);
