// The advisory lock two copies of the program take on one project file before they read, merge
// and write its picture list, so that neither writes over what the other has just written.
#pragma once

#include <chrono>
#include <string>

// How long a copy waits for another to finish writing before it gives up and says so.
constexpr std::chrono::milliseconds kAttesaBloccoProgetto{5000};

// Takes an exclusive lock (flock) on the project file the name leads to, waiting at most attesa.
// The file is replaced by each save (a new file renamed over it): the lock is taken again on
// the file the name leads to until the one locked is that file. A file that does not exist, or
// that cannot be opened or locked by this user or file system, leaves nothing to wait for (the
// writer says what is wrong with it). Released when the object ends.
class BloccoProgetto {
 public:
  explicit BloccoProgetto(const std::string& nome,
                          std::chrono::milliseconds attesa = kAttesaBloccoProgetto);
  ~BloccoProgetto();
  BloccoProgetto(const BloccoProgetto&) = delete;
  BloccoProgetto& operator=(const BloccoProgetto&) = delete;

  // False when another copy held the file for the whole wait: Messaggio says so.
  bool Preso() const { return messaggio_.empty(); }
  const std::string& Messaggio() const { return messaggio_; }

 private:
  int fd_ = -1;
  std::string messaggio_;
};
