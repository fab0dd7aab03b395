// Writing a project file that another copy of the program (of this user or a colleague's) may
// be working on at the same time: what that copy did to the picture list is kept, and its other
// values are overwritten only when the user says so. And what this copy knows of its file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/blocco_progetto.h"
#include "model/file_testo.h"

struct Progetto;
struct Interfaccia;

// Records that the file now holds the project as `scritto` (a whole save).
void SegnaScritto(Progetto& p, const Progetto& scritto);

// Records that only the picture list was written: what this copy knows of the other values
// stays what it last read or saved, so that a later save still sees another copy's changes.
void SegnaScrittoSoloElenco(Progetto& p, const Progetto& scritto);

// The question asked before a save overwrites the values another copy saved; true for Yes.
bool SovrascriviAltraCopia(const Progetto& p, Interfaccia& ui);

// What a write of the project file is for.
enum class ScopoScrittura {
  Progetto,      // the user saves the project over its file
  Sostituzione,  // "Salva con nome" over another file, which the user chose to replace
  Elenco,        // a snapshot or the image manager: the picture list
};

// A picture list and the images folder it lies in.
struct ElencoImmagini {
  std::vector<std::string> Nomi;
  std::string CartellaDati;
};

// One write of a project file another copy may have open, from the lock to the file written:
// the save, "Salva con nome" over an existing file, the snapshot and the image manager's Ok all
// go through it. Made, it holds the
// file's lock (BloccoProgetto) and has read the file as it stands; the write happens while it
// lives, and the lock ends with it.
class ScritturaCondivisa {
 public:
  // Locks the file nome and reads it. noto: the file's bytes as this copy last read or wrote
  // them (Progetto::TestoSuDisco), empty when it knows none.
  ScritturaCondivisa(const Progetto& p, const std::string& nome, const std::string& noto,
                     ScopoScrittura scopo);
  ~ScritturaCondivisa();
  ScritturaCondivisa(const ScritturaCondivisa&) = delete;
  ScritturaCondivisa& operator=(const ScritturaCondivisa&) = delete;

  // Whether the write may go on; when not, ui has been told why (or the user answered No): the
  // lock not taken in time; a file the writer would refuse (checked before anything is made);
  // a file that is there and that this copy cannot read (a later version, a hand edit), which
  // a list write leaves as it is and a save replaces only when the user says so (a file the
  // user chose to replace is replaced).
  bool Pronta(Interfaccia& ui);

  // Values other than the picture list that another copy saved since this one last read or
  // wrote the file, differing from p's own: a whole save would overwrite them.
  bool AltriDati(const Progetto& p) const;

  // The list to write: the one the file holds now, with this copy's own additions and removals
  // (mio against the list it last read or wrote: another copy's additions stay, its removals
  // stay removed). Knowing no list of the file, a list write takes as its own changes those
  // from p's list to mio, and a save writes mio. mio as it is when the file lists nothing this
  // copy can join (no file, or pictures of another images folder). A project that lists no
  // picture names no folder: the file's is taken. tolteDallUtente: names the user removed
  // (the image manager), which leave the list however this copy came to list them.
  ElencoImmagini Unisci(const Progetto& p, const std::vector<std::string>& mio,
                        const std::vector<std::string>& tolteDallUtente = {}) const;

  // Writes the file: tutto, the project p with the list; otherwise the file as it stands with
  // only its list changed (p's edits stay unsaved, and p counts as changed against the file).
  // p takes the list once written. A failure is said through ui and changes nothing.
  bool Scrivi(Progetto& p, const ElencoImmagini& elenco, bool tutto, Interfaccia& ui);

 private:
  BloccoProgetto blocco_;
  std::string nome_;
  ScopoScrittura scopo_;
  bool esiste_ = false;                  // something has the file's name
  std::string contenuto_;                // the file's bytes now
  EsitoFile letto_;                      // its reading: why not, when it could not be read
  std::unique_ptr<Progetto> suDisco_;    // the file now, when read
  std::unique_ptr<Progetto> noto_;       // the file as this copy last read or wrote it
};

// A list longer than a file may hold is cut to the most it may hold; the pictures left out
// (their files stay on disk) are named through ui.
ElencoImmagini EntroIlLimite(ElencoImmagini elenco, Interfaccia& ui);

// The save of a titled project over its file (ScritturaCondivisa): the merged list; the user
// asked before a file this copy cannot read is replaced, and (SovrascriviAltraCopia) when
// another copy also changed other values; No saves nothing. A lock not taken in time, a No, or
// a failed write is said (or answered) and changes nothing. True when the file was written; the
// project then takes the merged list.
bool SalvaProgettoCondiviso(Progetto& p, Interfaccia& ui);
