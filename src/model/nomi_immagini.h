// The names a project may give its pictures and their folder, and how many it may list: what the
// project file's reader accepts and every writer of the list keeps to.
#pragma once

#include <string>
#include <string_view>

struct Progetto;

// The most images a project lists: the snapshot command takes no more, and a file listing more
// is refused.
constexpr int kMassimoImmagini = 20;

// True when the project lists as many images as it may: no snapshot is taken.
bool LimiteImmaginiRaggiunto(const Progetto& p);

// The message that stops a snapshot at the limit, naming it.
std::string MessaggioLimiteImmagini();

// True when the text holds no control character (the ASCII ones, DEL, and those of U+0080 to
// U+009F): a NUL would cut a path short of what was checked, the others have no place in a name.
bool SenzaCaratteriDiControllo(std::string_view testo);

// Names stored by a program on a case-blind file system: two spellings (letters in either case,
// the accented ones as well, as that file system compares them) name one picture.
bool StessoNome(const std::string& a, const std::string& b);

// True when the name ends with fine, compared as StessoNome compares names.
bool FiniscePer(const std::string& s, const std::string& fine);

// The images folder a project may name: "\" and one folder name ending in "_Data" (any case),
// the data folder the program makes beside the project file; never the project's own folder,
// a folder above it or one elsewhere. Dots inside the name ("\Solaio..2_Data") are no step.
bool CartellaDatiAmmessa(const std::string& cartella);

// An image name a project may list: a plain file name (no folder separators, not "." or "..",
// no control characters) of a BMP picture, ending in ".bmp" whatever the case.
bool NomeImmagineAmmesso(const std::string& nome);
