// The check before a picture is deleted: the other project files of the folder and the pictures
// each lists in the images folder being cleaned.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Progetto;

// Another project file of the folder: the pictures it lists in the images folder being cleaned,
// or that it could not be read (it may list any).
struct AltroProgetto {
  std::string Titolo;
  bool Illeggibile = false;
  std::vector<std::string> Nomi;
};

// The other project files of the folder that holds the images folder dati (a copy made in the
// file manager names the same images folder), gathered once for all the pictures removed. A
// project file is one named *.QFS or one whose first bytes the reader would go on with, whatever
// its extension (a backup "Solaio.bak"). One that cannot be read may list any picture: so may a
// file of another name that cannot be read and is no larger than the reader takes, since nothing
// tells it is no project. A file larger than that is no project. Of each file no more is looked
// at than a project holds up to the end of its list (TestaDiProgetto), so that the check costs
// little whatever the folder holds. p's own file is left out.
std::vector<AltroProgetto> AltriProgettiDellaCartella(const Progetto& p,
                                                      const std::filesystem::path& dati);

// Those that list the picture, and those that could not be read (they may list it).
struct AltriProgetti {
  std::vector<std::string> Elencano, Illeggibili;
};
AltriProgetti ChiLaElenca(const std::vector<AltroProgetto>& altri, const std::string& nome);
