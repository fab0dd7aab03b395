// The advisory lock on a project file.
#include "model/blocco_progetto.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "model/cartelle.h"
#include "model/file_testo.h"

BloccoProgetto::BloccoProgetto(const std::string& nome, std::chrono::milliseconds attesa) {
  const std::string percorso = PercorsoSistema(nome);
  const auto limite = std::chrono::steady_clock::now() + attesa;
  while (true) {
    // Read-only and without waiting: a lock needs no more, and a FIFO in the file's place
    // holds nobody (the writer refuses it).
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      // A file system that keeps no locks: nothing to wait for.
      if (errno != EWOULDBLOCK && errno != EINTR) {
        ::close(fd);
        return;
      }
      if (std::chrono::steady_clock::now() >= limite) {
        ::close(fd);
        messaggio_ = "Il file del progetto\n" + nome +
                     "\nè in uso da un'altra copia del programma (di questo o di un altro "
                     "utente), che lo sta scrivendo da più di " +
                     std::to_string(std::max<long long>(1, attesa.count() / 1000)) +
                     " secondi.\nIl file è rimasto com'era. Operazione annullata!\nRiprovare "
                     "tra qualche istante.";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The copy that held it may have replaced the file meanwhile: the new one is locked.
    if (DescrittoreDelPercorso(fd, percorso, true)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

BloccoProgetto::~BloccoProgetto() {
  if (fd_ >= 0) ::close(fd_);
}
