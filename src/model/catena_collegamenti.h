// Folders reached by following links only as the kernel's protected_symlinks would: a link is
// followed when the user made it, or when its owner owns the folder that holds it (and could put
// anything there anyway). Every link on the way is judged, a link that leads to a link too, one
// step at a time, so that a colleague's link anywhere on a path cannot lead the program into the
// user's private folders.
#pragma once

#include <string>

// A folder reached that way, held open: what is read through Fd is in the folder that was judged,
// whatever is renamed or replaced on the path afterwards.
class CartellaGiudicata {
 public:
  CartellaGiudicata() = default;
  CartellaGiudicata(int fd, std::string percorso, std::string errore);
  CartellaGiudicata(CartellaGiudicata&& altra) noexcept;
  CartellaGiudicata& operator=(CartellaGiudicata&& altra) noexcept;
  CartellaGiudicata(const CartellaGiudicata&) = delete;
  CartellaGiudicata& operator=(const CartellaGiudicata&) = delete;
  ~CartellaGiudicata();

  bool Aperta() const { return fd_ >= 0; }
  // The folder's descriptor (opened with O_PATH: for openat and fstat), or -1.
  int Fd() const { return fd_; }
  // The folder as the system names it, without links or "..".
  const std::string& Percorso() const { return percorso_; }
  // Why it was not reached: a link refused (named, with its owner and the folder's) or the
  // system's error, in Italian; empty when it was.
  const std::string& Errore() const { return errore_; }

 private:
  int fd_ = -1;
  std::string percorso_;
  std::string errore_;
};

// The folder a path names (relative to the working folder when it does not start with "/").
CartellaGiudicata ApriCartellaGiudicata(const std::string& percorso);

// The folder that holds the file a path finally names: a link in the file's own place is judged
// and followed like the others. The file itself need not exist.
CartellaGiudicata ApriCartellaDelFileGiudicata(const std::string& nome);

// A folder named nome inside an open one (a project's images folder), judged the same way.
CartellaGiudicata ApriSottocartellaGiudicata(const CartellaGiudicata& cartella, const std::string& nome);
