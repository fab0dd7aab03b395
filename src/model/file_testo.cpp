// Whole-file reading and safe writing of the program's own text files, with Italian messages.
#include "model/file_testo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/cartelle.h"
#include "model/formato.h"
#include "model/numeri_file.h"

const char* const kMarcaTemporaneo = ".~calbrix-";

std::string MessaggioAccesso(const std::string& percorso) {
  return "Il programma sta cercando di operare su una cartella per la quale l'utente non dispone "
         "di autorizzazione.\n" +
         percorso + "\nOperazione annullata!\nContattare l'amministratore di rete.";
}

std::string MessaggioErroreFile(int errore, const std::string& azione, const std::string& percorso) {
  const std::string impossibile = "impossibile " + azione + " il file\n" + percorso;
  switch (errore) {
    case EACCES:
    case EPERM: return MessaggioAccesso(percorso);
    case ENOENT: return "Drive o percorso non trovato.\n" + percorso;
    case ENOTDIR: return "Una parte del percorso non è una cartella: " + impossibile;
    case EISDIR: return "Al posto del file c'è una cartella con lo stesso nome: " + impossibile;
    case ELOOP:
      return "Il percorso passa per un ciclo di collegamenti simbolici che non porta a nessun "
             "file: " + impossibile;
    case EROFS: return "Il disco è di sola lettura: " + impossibile;
    case ENOSPC:
    case EDQUOT: return "Spazio su disco insufficiente: " + impossibile;
    case EFBIG: return "Il file supera la dimensione massima ammessa: " + impossibile;
    case ENAMETOOLONG: return "Il nome del file è troppo lungo: " + impossibile;
    case EIO: return "Errore del disco durante l'operazione: " + impossibile;
    default: return "Impossibile " + azione + " il file\n" + percorso;
  }
}

namespace {

EsitoFile ErroreSistema(int errore, const std::string& azione, const std::string& percorso) {
  return EsitoFile::Errore(MessaggioErroreFile(errore, azione, percorso));
}

// The file a path finally names: a symbolic link is followed (a relative link from its own
// folder), so that a save replaces the linked file and leaves the link a link. False when the
// links never reach anything but links (a loop).
bool DestinazioneReale(const std::string& percorso, std::string& destinazione) {
  namespace fs = std::filesystem;
  fs::path p = percorso;
  for (int salti = 0; salti < 40; ++salti) {  // the system's own limit on links in a row
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) {
      destinazione = p.string();
      return true;
    }
    const fs::path bersaglio = fs::read_symlink(p, ec);
    if (ec) break;
    p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
  }
  return false;
}

// The temporary file beside the target, created only under a name no file has yet: a file of
// the user's is never opened. Its name starts with the target's, so that one left behind by a
// killed program is recognised. -1 with errno set when it cannot be made.
int CreaTemporaneo(const std::string& destinazione, std::string& temporaneo) {
  const size_t separatore = destinazione.find_last_of('/');
  const size_t lunghezzaNome =
      destinazione.size() - (separatore == std::string::npos ? 0 : separatore + 1);
  std::string modello = destinazione;
  // A name near the system's limit (255 bytes) leaves no room for the mark: the folder's own.
  if (lunghezzaNome + std::strlen(kMarcaTemporaneo) + 6 > 255)
    modello = destinazione.substr(0, separatore == std::string::npos ? 0 : separatore + 1);
  modello += std::string(kMarcaTemporaneo) + "XXXXXX";
  std::vector<char> nome(modello.begin(), modello.end());
  nome.push_back('\0');
  const int fd = ::mkstemp(nome.data());
  if (fd >= 0) temporaneo = nome.data();
  return fd;
}

// Writes everything, resuming after interruptions and short writes.
bool ScriviTutto(int fd, const std::string& contenuto) {
  size_t scritti = 0;
  while (scritti < contenuto.size()) {
    const ssize_t n = ::write(fd, contenuto.data() + scritti, contenuto.size() - scritti);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    scritti += static_cast<size_t>(n);
  }
  return true;
}

mode_t PermessiNuovoFile() {
  const mode_t maschera = ::umask(0);
  ::umask(maschera);
  return 0666 & ~maschera;
}

struct ChiudiFile {
  void operator()(FILE* f) const { std::fclose(f); }
};

}  // namespace

EsitoFile LeggiFileIntero(const std::string& percorso, std::string& contenuto) {
  errno = 0;
  std::unique_ptr<FILE, ChiudiFile> f(std::fopen(PercorsoSistema(percorso).c_str(), "rb"));
  if (!f) return ErroreSistema(errno, "leggere", percorso);
  contenuto.clear();
  char buffer[65536];
  size_t letti = 0;
  while ((letti = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) contenuto.append(buffer, letti);
  if (std::ferror(f.get())) return ErroreSistema(errno, "leggere", percorso);
  return {};
}

EsitoFile ScriviFileSicuro(const std::string& percorso, const std::string& contenuto) {
  std::string destinazione;
  if (!DestinazioneReale(PercorsoSistema(percorso), destinazione))
    return ErroreSistema(ELOOP, "scrivere", percorso);
  // What is already there decides before anything is written: a folder, a device or a file
  // the user may not write is never replaced through the rename (which the folder's rights
  // would allow).
  struct stat esistente {};
  const bool esiste = ::stat(destinazione.c_str(), &esistente) == 0;
  if (esiste) {
    if (S_ISDIR(esistente.st_mode)) return ErroreSistema(EISDIR, "scrivere", percorso);
    if (!S_ISREG(esistente.st_mode))
      return EsitoFile::Errore("Al posto del file c'è un file speciale (dispositivo, coda o "
                               "socket): impossibile scrivere il file\n" + percorso);
    if (::faccessat(AT_FDCWD, destinazione.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EROFS) return ErroreSistema(EROFS, "scrivere", percorso);
      return EsitoFile::Errore("L'utente non dispone dell'autorizzazione a modificare il file\n" +
                               percorso + "\nIl file è rimasto com'era.\nOperazione annullata!");
    }
  }
  std::string temporaneo;
  errno = 0;
  const int fd = CreaTemporaneo(destinazione, temporaneo);
  if (fd < 0) return ErroreSistema(errno, "scrivere", percorso);
  // The new file keeps the old one's owner and group where the system lets it (the superuser
  // saving a colleague's file), else at least the group, else the user's own; then its
  // permissions.
  if (esiste && ::fchown(fd, esistente.st_uid, esistente.st_gid) != 0) {
    const int gruppo = ::fchown(fd, static_cast<uid_t>(-1), esistente.st_gid);
    static_cast<void>(gruppo);  // refused: the user's own group stays
  }
  bool ok = ::fchmod(fd, esiste ? (esistente.st_mode & 07777) : PermessiNuovoFile()) == 0;
  ok = ok && ScriviTutto(fd, contenuto) && ::fsync(fd) == 0;
  int errore = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    errore = errno;
  }
  if (ok && std::rename(temporaneo.c_str(), destinazione.c_str()) != 0) {
    ok = false;
    errore = errno;
  }
  if (!ok) {
    ::unlink(temporaneo.c_str());
    return ErroreSistema(errore, "scrivere", percorso);
  }
  return {};
}

std::string Citazione(std::string_view testo) {
  if (testo.size() > 40) return {};
  for (const char c : testo)
    if (c < 0x20 || c > 0x7E) return {};
  return " (\"" + std::string(testo) + "\")";
}

std::vector<std::string> RigheTesto(const std::string& testo) {
  std::vector<std::string> righe;
  size_t inizio = 0;
  while (inizio < testo.size()) {
    size_t fine = testo.find('\n', inizio);
    if (fine == std::string::npos) fine = testo.size();
    size_t lunghezza = fine - inizio;
    if (lunghezza > 0 && testo[fine - 1] == '\r') --lunghezza;
    righe.push_back(testo.substr(inizio, lunghezza));
    inizio = fine + 1;
  }
  return righe;
}

std::string TestoIntero(long long n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }

const std::string* LettoreRighe::Successiva() {
  if (errore_) return nullptr;
  if (righe_.empty()) {
    errore_ = "il file è vuoto.";
    return nullptr;
  }
  if (prossima_ >= righe_.size()) {
    errore_ = "il file è incompleto (termina alla riga " + std::to_string(righe_.size()) + ").";
    return nullptr;
  }
  return &righe_[prossima_++];
}

bool LettoreRighe::Testo(std::string& s) {
  const std::string* riga = Successiva();
  if (riga) s = *riga;
  return riga != nullptr;
}

std::optional<double> LettoreRighe::Numero(std::string_view testo, double minimo, double massimo) {
  const auto v = NumeroTesto(testo);
  if (!v || *v < minimo || *v > massimo) {
    errore_ = "alla riga " + std::to_string(prossima_) + " non c'è un numero valido" +
              Citazione(testo) + ".";
    return std::nullopt;
  }
  return v;
}

template <class T>
void LettoreRighe::Intero(std::string_view testo, T& n) {
  constexpr double lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
  const auto v = Numero(testo, lo - 0.5, hi + 0.5);
  if (!v) return;
  const double r = std::nearbyint(*v);
  if (r < lo || r > hi) {
    errore_ = "alla riga " + std::to_string(prossima_) + " il numero è fuori scala.";
    return;
  }
  n = static_cast<T>(r);
}

void LettoreRighe::I(int& n) {
  const std::string* riga = Successiva();
  int16_t i = 0;
  if (riga) Intero(*riga, i);
  if (riga && !errore_) n = i;
}

void LettoreRighe::L(int32_t& n) {
  if (const std::string* riga = Successiva()) Intero(*riga, n);
}

void LettoreRighe::S1(float& x) {
  const double m = MassimoFloat();
  const std::string* riga = Successiva();
  if (!riga) return;
  if (const auto v = Numero(*riga, -m, m)) x = static_cast<float>(*v);
}

void LettoreRighe::D1(double& x) {
  float f = 0;
  const bool prima = !errore_;
  S1(f);
  if (prima && !errore_) x = f;
}

void LettoreRighe::NumeroDopo(size_t salta, int& n) {
  const std::string* riga = Successiva();
  if (!riga) return;
  int16_t i = 0;
  Intero(std::string_view(*riga).substr(std::min(salta, riga->size())), i);
  if (!errore_) n = i;
}
