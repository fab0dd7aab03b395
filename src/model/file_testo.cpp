// Whole-file reading and safe writing of the program's own text files, with Italian messages.
#include "model/file_testo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "model/cartelle.h"
#include "model/formato.h"
#include "model/numeri_file.h"

const char* const kMessaggioAccesso =
    "Il programma sta cercando di operare su una cartella per la quale l'utente non dispone "
    "di autorizzazione.\nOperazione annullata!\nContattare l'amministratore di rete.";

namespace {

EsitoFile ErroreSistema(int errore, const std::string& azione, const std::string& percorso) {
  if (errore == EACCES || errore == EPERM || errore == EROFS) return EsitoFile::Errore(kMessaggioAccesso);
  if (errore == ENOENT || errore == ENOTDIR) return EsitoFile::Errore("Drive o percorso non trovato.\n" + percorso);
  if (errore == ENOSPC || errore == EDQUOT)
    return EsitoFile::Errore("Spazio su disco insufficiente: impossibile " + azione + " il file\n" + percorso);
  return EsitoFile::Errore("Impossibile " + azione + " il file\n" + percorso);
}

// The file a path finally names: a symbolic link is followed (a relative link from its own
// folder), so that a save replaces the linked file and leaves the link a link.
std::string DestinazioneReale(const std::string& percorso) {
  namespace fs = std::filesystem;
  fs::path p = percorso;
  for (int salti = 0; salti < 40; ++salti) {  // a loop of links ends like the system's own limit
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec))) break;
    const fs::path bersaglio = fs::read_symlink(p, ec);
    if (ec) break;
    p = bersaglio.is_absolute() ? bersaglio : p.parent_path() / bersaglio;
  }
  return p.string();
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
  const std::string destinazione = DestinazioneReale(PercorsoSistema(percorso));
  const std::string temporaneo = destinazione + ".~tmp";
  errno = 0;
  FILE* f = std::fopen(temporaneo.c_str(), "wb");
  if (!f) return ErroreSistema(errno, "scrivere", percorso);
  // The new file keeps the permissions of the one it replaces (a private 0600 file stays private).
  struct stat esistente {};
  bool ok = true;
  if (::stat(destinazione.c_str(), &esistente) == 0) ok = fchmod(fileno(f), esistente.st_mode & 07777) == 0;
  ok = ok && std::fwrite(contenuto.data(), 1, contenuto.size(), f) == contenuto.size();
  ok = ok && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
  int errore = ok ? 0 : errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    errore = errno;
  }
  if (ok && std::rename(temporaneo.c_str(), destinazione.c_str()) != 0) {
    ok = false;
    errore = errno;
  }
  if (!ok) {
    std::remove(temporaneo.c_str());
    return ErroreSistema(errore, "scrivere", percorso);
  }
  return {};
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
    errore_ = "alla riga " + std::to_string(prossima_) + " non c'è un numero valido (\"" +
              std::string(testo) + "\").";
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
