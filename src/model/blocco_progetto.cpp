// The advisory write lock on a project file.
#include "model/blocco_progetto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "model/cartelle.h"
#include "model/file_testo.h"

namespace {

// The whole file, from its first byte to any length it may grow to.
struct flock InteroFile(short tipo) {
  struct flock f {};
  f.l_type = tipo;
  f.l_whence = SEEK_SET;
  return f;
}

enum class Esito { Preso, Occupato, SenzaBlocco };

// One try at the write lock of the open file description. Occupato only while a writer holds
// it: a read lock is never a copy's (they take write locks only) but a reader's, who cannot
// hold a writer back.
Esito Prova(int fd) {
  struct flock f = InteroFile(F_WRLCK);
  if (::fcntl(fd, F_OFD_SETLK, &f) == 0) return Esito::Preso;
  // A file system that keeps no locks: nothing to wait for.
  if (errno != EAGAIN && errno != EACCES && errno != EINTR) return Esito::SenzaBlocco;
  struct flock chi = InteroFile(F_WRLCK);
  if (::fcntl(fd, F_OFD_GETLK, &chi) == 0 && chi.l_type == F_RDLCK) return Esito::SenzaBlocco;
  return Esito::Occupato;
}

}  // namespace

BloccoProgetto::BloccoProgetto(const std::string& nome, std::chrono::milliseconds attesa) {
  const std::string percorso = PercorsoSistema(nome);
  const auto limite = std::chrono::steady_clock::now() + attesa;
  while (true) {
    // Open for writing, so that the lock is one only a user who may write the file can hold;
    // without waiting, so that a FIFO in the file's place holds nobody (the writer refuses it,
    // as it refuses a file the user may not write).
    const int fd = ::open(percorso.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return;
    }
    Esito esito;
    while ((esito = Prova(fd)) == Esito::Occupato) {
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
    if (esito == Esito::SenzaBlocco) {
      ::close(fd);
      return;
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
