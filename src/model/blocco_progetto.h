// The advisory lock two copies of the program take on one project file before they read, merge
// and write it, so that neither writes over what the other has just written.
#pragma once

#include <chrono>
#include <string>

// How long a copy waits for another to finish writing before it gives up and says so.
constexpr std::chrono::milliseconds kAttesaBloccoProgetto{5000};

// Takes a write lock on the whole project file the name leads to (an open-file-description
// fcntl lock, on a descriptor open for writing), waiting at most attesa: only a user who may
// write the file can hold it, so a colleague who may only read it never keeps the owner from
// saving. A read lock in the way is a reader's, never a copy's: it is not waited for. The file
// is replaced by each save (a new file renamed over it): the lock is taken again on the file the
// name leads to until the one locked is that file. A file that does not exist, or that cannot
// be opened for writing or locked by this user or file system, leaves nothing to wait for (the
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
