// The pictures a project takes with it when it is saved under another name.
#pragma once

#include <string>
#include <vector>

struct Progetto;
struct Interfaccia;

// What the copy made, so that it can be undone when the project file is not written.
struct CopiaImmagini {
  std::string CartellaDati;            // the new project's images folder ("\<title>_Data")
  std::vector<std::string> Nomi;       // the list the new project holds
  std::vector<std::string> NonCopiate; // "name: reason" of each picture left behind
  std::vector<std::string> FileCreati; // pictures written by the copy
  std::string CartellaCreata;          // the folder, when the copy made it
};

// Copies the pictures p lists into the images folder of the project file nome (named after its
// title, beside the file the name finally leads to), making that folder (CreaCartellaImmagini).
// The pictures are read only through links the user may follow (every link on the way to p's
// file, its folder and its images folder is judged as protected_symlinks would: see
// catena_collegamenti.h), each only when it is an ordinary file itself, and written as a new file
// no more open than its source, access list included (RestringiCopia): nothing in the new folder
// is replaced (a name already taken there by another file gets a suffix "_2", "_3", ...). When the
// new folder is p's own (the project saved over itself) the list stays as it is. A picture that
// cannot be copied is left out of the new list and named, with the reason, in NonCopiate; the
// original project's pictures are never touched.
CopiaImmagini CopiaImmaginiPerNuovoNome(const Progetto& p, const std::string& nome,
                                         const std::string& cartellaProgetto);

// Removes what the copy made (the project file could not be written).
void AnnullaCopiaImmagini(const CopiaImmagini& c);

// The message naming the pictures not copied; empty when every one was.
std::string MessaggioImmaginiNonCopiate(const CopiaImmagini& c, const std::string& nome);
