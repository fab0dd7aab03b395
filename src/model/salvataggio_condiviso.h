// Saving a project file that another copy of the program (of this user or a colleague's) may be
// working on at the same time: what that copy did to the picture list is kept, and its other
// values are overwritten only when the user says so.
#pragma once

#include <string>
#include <vector>

struct Progetto;
struct Interfaccia;

// The project file against what this copy last read or wrote (TestoSuDisco).
struct ConfrontoConDisco {
  // Values other than the picture list that another copy saved since, differing from this
  // copy's own: a full save would overwrite them.
  bool AltriDati = false;
  // The list this copy last read or wrote, when known (to tell its own changes from the
  // other copy's).
  bool BaseNota = false;
  std::vector<std::string> ElencoBase;
};
ConfrontoConDisco ConfrontaConDisco(const Progetto& p);

// The question asked before a save overwrites the values another copy saved; true for Yes.
bool SovrascriviAltraCopia(const Progetto& p, Interfaccia& ui);

// Records that the file now holds the project as `scritto` (a whole save).
void SegnaScritto(Progetto& p, const Progetto& scritto);

// Records that only the picture list was written: what this copy knows of the other values
// stays what it last read or saved, so that a later save still sees another copy's changes.
void SegnaScrittoSoloElenco(Progetto& p, const Progetto& scritto);

// The save of a titled project over its file, under the project's lock (BloccoProgetto): the
// picture list written is the one on disk with this copy's own additions and removals since it
// last read or wrote the file (another copy's additions stay, its removals stay removed); when
// another copy also changed other values the user is asked (SovrascriviAltraCopia) and No saves
// nothing. A lock not taken in time, a No, or a failed write is said (or answered) and changes
// nothing. True when the file was written; the project then takes the merged list.
bool SalvaProgettoCondiviso(Progetto& p, Interfaccia& ui);

// The image list to write into the project file: what the file on disk lists now (another copy
// of the program on the same project may have added or removed pictures since this one last
// wrote), less one entry for each name in tolte, with each name of aggiunte not yet listed added
// at the end. proprio, this copy's own new list, when the file lists what this copy last wrote,
// cannot be read, or lists pictures of another images folder.
std::vector<std::string> ElencoDaScrivere(const Progetto& p, const std::vector<std::string>& proprio,
                                          const std::vector<std::string>& aggiunte,
                                          const std::vector<std::string>& tolte);

// Writes the image list (and images folder) into the project file as it was last saved, every
// other value as it is on disk; the project takes the list, and counts as changed against what
// the file now holds, so that edits not saved yet are still asked about. False, with the reason
// shown, when the file cannot be read back or written: the project is left as it was.
bool ScriviSoloElencoImmagini(Progetto& p, const std::vector<std::string>& elenco, Interfaccia& ui);
