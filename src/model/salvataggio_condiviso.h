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
