// Whole-file reading and safe writing of the program's own text files, with Italian messages.
#include "model/file_testo.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cmath>
#include <limits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "model/cartelle.h"
#include "model/formato.h"
#include "model/numeri_file.h"

const char* const kMarcaTemporaneo = ".~calbrix-";

std::string NomeUtente(uid_t uid) {
  struct passwd voce {}, *trovata = nullptr;
  std::vector<char> spazio(16384);
  if (::getpwuid_r(uid, &voce, spazio.data(), spazio.size(), &trovata) == 0 && trovata)
    return trovata->pw_name;
  return std::to_string(uid);
}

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
    case ENOENT:
      // Reading, the file itself may be what is missing; writing makes it, so a folder is.
      return (azione == "leggere" ? "Il file non esiste, o non esiste una delle cartelle del "
                                    "percorso: "
                                  : "Una delle cartelle del percorso non esiste: ") +
             impossibile;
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

// The folder part (with its separator) and the name of a path.
std::pair<std::string, std::string> CartellaENome(const std::string& percorso) {
  const size_t separatore = percorso.find_last_of('/');
  if (separatore == std::string::npos) return {{}, percorso};
  return {percorso.substr(0, separatore + 1), percorso.substr(separatore + 1)};
}

// True when the folder holding the path has a default access list: it decides the rights of
// what is made in it.
bool CartellaConAclPredefinita(const std::string& percorso) {
  const std::string cartella = CartellaENome(percorso).first;
  return ::getxattr(cartella.empty() ? "." : cartella.c_str(), "system.posix_acl_default", nullptr,
                    0) >= 0;
}

constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kCasuali = 6;  // random characters after the mark
constexpr size_t kControllo = 2;  // then two drawn from them and the target's name

// The target's name as it goes before the mark: empty when a name near the system's limit
// (255 bytes) leaves no room for it and the tail the temporary adds.
std::string NomeNelTemporaneo(const std::string& nome) {
  return nome.size() + std::strlen(kMarcaTemporaneo) + kCasuali + kControllo > 255 ? std::string()
                                                                                   : nome;
}

// The two check characters of a temporary file's name: a file a user happened to name like
// one (the mark and eight letters) is not taken for one of the program's own.
std::string Controllo(std::string_view bersaglio, std::string_view casuali) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (const std::string_view parte : {bersaglio, std::string_view("\x01"), casuali})
    for (const char c : parte) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  constexpr size_t n = sizeof kAlfabeto - 1;
  return {kAlfabeto[h % n], kAlfabeto[(h / n) % n]};
}

// True when the name after the target's is one the program makes: the mark, six random
// characters and their check.
bool CodaDelTemporaneo(std::string_view bersaglio, std::string_view coda) {
  const std::string_view marca = kMarcaTemporaneo;
  if (coda.size() != marca.size() + kCasuali + kControllo || coda.substr(0, marca.size()) != marca)
    return false;
  const std::string_view casuali = coda.substr(marca.size(), kCasuali);
  return casuali.find_first_not_of(kAlfabeto) == std::string_view::npos &&
         coda.substr(marca.size() + kCasuali) == Controllo(bersaglio, casuali);
}

// The temporary file beside the target, created only under a name no file has yet: a file of
// the user's is never opened. Its name starts with the target's and carries a check, so that
// one left behind by a killed program is recognised; it is locked while it is written, so that
// one still being written is not. -1 with errno set when it cannot be made.
// permessi: those asked of the system, which the umask and the folder's default access list
// then cut as for any program's new file.
int CreaTemporaneo(const std::string& destinazione, std::string& temporaneo, mode_t permessi) {
  const auto [cartella, nome] = CartellaENome(destinazione);
  const std::string bersaglio = NomeNelTemporaneo(nome);
  std::random_device caso;
  for (int prova = 0; prova < 100; ++prova) {
    std::string casuali;
    for (size_t k = 0; k < kCasuali; ++k) casuali += kAlfabeto[caso() % (sizeof kAlfabeto - 1)];
    const std::string percorso =
        cartella + bersaglio + kMarcaTemporaneo + casuali + Controllo(bersaglio, casuali);
    const int fd = ::open(percorso.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permessi);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return -1;
    // A file system that keeps no locks (a network mount whose lock service is away) still
    // takes the save, unlocked: the clean-up of abandoned files needs the lock, so it never
    // removes this one there.
    const bool bloccato = ::flock(fd, LOCK_EX) == 0;
    const bool senzaBlocchi = !bloccato && errno != EINTR;
    // Between its making and its lock another save may have taken it for abandoned: the file
    // is kept only when the name still leads to it.
    const bool suo = DescrittoreDelPercorso(fd, percorso, false);
    if (suo && (bloccato || senzaBlocchi)) {
      temporaneo = percorso;
      return fd;
    }
    // An attempt given up leaves nothing behind.
    if (suo) ::unlink(percorso.c_str());
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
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

std::string NonConservato(const std::string& percorso, const std::string& cosa) {
  return "Il file\n" + percorso + "\n" + cosa +
         "\nIl file è rimasto com'era. Operazione annullata!\nSalvare con un altro nome.";
}


std::string NomeGruppo(gid_t gid) {
  struct group voce {}, *trovato = nullptr;
  std::vector<char> spazio(16384);
  if (::getgrgid_r(gid, &voce, spazio.data(), spazio.size(), &trovato) == 0 && trovato)
    return trovato->gr_name;
  return std::to_string(gid);
}

// True when the system lists the user in the group (as its own or an added group); false for a
// user it does not know.
bool MembroDelGruppo(uid_t uid, gid_t gid) {
  struct passwd voce {}, *trovata = nullptr;
  std::vector<char> spazio(16384);
  if (::getpwuid_r(uid, &voce, spazio.data(), spazio.size(), &trovata) != 0 || !trovata)
    return false;
  if (trovata->pw_gid == gid) return true;
  std::vector<gid_t> gruppi(64);
  int n = static_cast<int>(gruppi.size());
  if (::getgrouplist(trovata->pw_name, trovata->pw_gid, gruppi.data(), &n) < 0) {
    gruppi.resize(static_cast<size_t>(n));
    if (::getgrouplist(trovata->pw_name, trovata->pw_gid, gruppi.data(), &n) < 0) return false;
  }
  return std::find(gruppi.begin(), gruppi.begin() + n, gid) != gruppi.begin() + n;
}

// The read and write rights (4 and 2) the access list acl (as the system keeps it: a version,
// then entries of tag, permission and id) gives the user uid on a file of another owner and of
// the group gid, as the system decides them: the user's own entry, else the entries of the
// groups the user is in (the file's group and those named), else the others'; the mask limits
// the named entries and the groups. Nothing for a list that cannot be read.
std::optional<unsigned> DirittiDallaAcl(const std::string& acl, uid_t uid, gid_t gid) {
  const auto numero = [&](size_t pos, int byte) {
    uint32_t n = 0;
    for (int k = 0; k < byte; ++k) n |= static_cast<uint32_t>(static_cast<uint8_t>(acl[pos + k])) << (8 * k);
    return n;
  };
  if (acl.size() < 4 || (acl.size() - 4) % 8 != 0 || numero(0, 4) != 2) return std::nullopt;
  enum : uint32_t { kUtente = 0x02, kGruppoFile = 0x04, kGruppo = 0x08, kMaschera = 0x10, kAltri = 0x20 };
  unsigned maschera = 7, altri = 0, gruppi = 0;
  std::optional<unsigned> utente;
  bool inUnGruppo = false;
  for (size_t pos = 4; pos < acl.size(); pos += 8) {
    const uint32_t tipo = numero(pos, 2), id = numero(pos + 4, 4);
    const unsigned permessi = numero(pos + 2, 2) & 7;
    if (tipo == kMaschera) maschera = permessi;
    if (tipo == kAltri) altri = permessi;
    if (tipo == kUtente && id == uid) utente = permessi;
    if ((tipo == kGruppoFile && MembroDelGruppo(uid, gid)) ||
        (tipo == kGruppo && MembroDelGruppo(uid, static_cast<gid_t>(id)))) {
      inUnGruppo = true;
      gruppi |= permessi;
    }
  }
  if (utente) return *utente & maschera;
  if (inUnGruppo) return gruppi & maschera;
  return altri;
}

// A file of another user shared through its group (a setgid project folder with group write) or
// its access list: the saved file becomes the user's, and goes ahead only when the owner still
// reads and writes it through what will then apply to her: the access list's entries, or
// without one the group's bits when she is a member of the group the new file has (the old
// one's, when the user may give it that group; else the folder's), the others' when not.
bool ProprietarioTieneIDiritti(int fd, const struct stat& esistente, const std::string& destinazione) {
  std::string acl;
  const ssize_t dimensione = ::lgetxattr(destinazione.c_str(), kAttributoAcl, nullptr, 0);
  if (dimensione < 0 && errno != ENODATA && errno != ENOTSUP) return false;
  if (dimensione > 0) {
    acl.resize(static_cast<size_t>(dimensione));
    const ssize_t n = ::lgetxattr(destinazione.c_str(), kAttributoAcl, acl.data(), acl.size());
    if (n < 0) return false;
    acl.resize(static_cast<size_t>(n));
  }
  struct stat nuovo {};
  if (::fstat(fd, &nuovo) != 0) return false;
  if (nuovo.st_gid != esistente.st_gid && ::fchown(fd, static_cast<uid_t>(-1), esistente.st_gid) == 0)
    nuovo.st_gid = esistente.st_gid;
  if (!acl.empty()) {
    const std::optional<unsigned> diritti = DirittiDallaAcl(acl, esistente.st_uid, nuovo.st_gid);
    return diritti && (*diritti & 6) == 6;
  }
  const mode_t diritti = MembroDelGruppo(esistente.st_uid, nuovo.st_gid)
                             ? (S_IRGRP | S_IWGRP)
                             : (S_IROTH | S_IWOTH);
  return (esistente.st_mode & diritti) == diritti;
}

// "<owner>, gruppo <group>": whose a file is, for the refusals of another user's file.
std::string DiChi(const struct stat& st) {
  return NomeUtente(st.st_uid) + ", gruppo " + NomeGruppo(st.st_gid);
}

// The temporary file takes the replaced file's owner and group. A user may not give a file away
// (nor to a group of which the user is no member): the new file would be theirs. That is
// accepted only when the owner keeps reading and writing it (ProprietarioTieneIDiritti);
// otherwise the owner could lose the right to change it, and the message says so.
std::optional<std::string> ConservaProprietario(int fd, const struct stat& esistente,
                                                const std::string& percorso,
                                                const std::string& destinazione) {
  if (::fchown(fd, esistente.st_uid, esistente.st_gid) == 0) return std::nullopt;
  if (esistente.st_uid != ::geteuid()) {
    if (ProprietarioTieneIDiritti(fd, esistente, destinazione)) return std::nullopt;
    const std::string utente = NomeUtente(esistente.st_uid);
    return NonConservato(percorso, "appartiene a un altro utente (" + DiChi(esistente) +
                                       "): salvato da questo utente diventerebbe suo, e " +
                                       utente + " non avrebbe più il diritto di modificarlo.");
  }
  return NonConservato(percorso, "appartiene al gruppo " + NomeGruppo(esistente.st_gid) +
                                     ", di cui l'utente non fa parte: salvato diventerebbe di un "
                                     "altro gruppo.");
}

// The file's own attribute that forbids replacing it (set with chattr, by the administrator):
// said as such, not as a folder the user may not use.
std::optional<std::string> AttributoCheImpedisce(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  int attributi = 0;
  const bool letti = ::ioctl(fd, FS_IOC_GETFLAGS, &attributi) == 0;
  ::close(fd);
  if (letti && (attributi & FS_APPEND_FL))
    return std::string("ha l'attributo \"solo aggiunta\" (append-only, chattr +a): si possono "
                       "solo aggiungere dati in fondo, non sostituirlo.");
  if (letti && (attributi & FS_IMMUTABLE_FL))
    return std::string("ha l'attributo \"immutabile\" (chattr +i): non può essere modificato "
                       "da nessun utente.");
  return std::nullopt;
}

// The names of a file's extended attributes; empty when the file system keeps none. False when
// they cannot be read.
bool NomiAttributi(const std::string& file, std::vector<std::string>& nomi) {
  nomi.clear();
  std::string elenco;
  for (int prova = 0; prova < 8; ++prova) {
    const ssize_t n = ::llistxattr(file.c_str(), nullptr, 0);
    if (n < 0) return errno == ENOTSUP;
    elenco.resize(static_cast<size_t>(n));
    const ssize_t letti = ::llistxattr(file.c_str(), elenco.data(), elenco.size());
    if (letti < 0 && errno == ERANGE) continue;  // grown in between
    if (letti < 0) return false;
    elenco.resize(static_cast<size_t>(letti));
    for (size_t i = 0; i < elenco.size();) {
      const size_t fine = elenco.find('\0', i);
      nomi.push_back(elenco.substr(i, fine - i));
      i = fine == std::string::npos ? elenco.size() : fine + 1;
    }
    return true;
  }
  return false;
}

// The temporary file takes the replaced file's extended attributes, its access control list
// among them (which also sets the group's permission bits, the list's mask). An access list the
// folder gave the temporary file is taken away when the old file had none. The system's own
// security label is the system's to set.
std::optional<std::string> ConservaAttributi(int fd, const std::string& origine,
                                             const std::string& percorso) {
  std::vector<std::string> nomi;
  if (!NomiAttributi(origine, nomi))
    return NonConservato(percorso, "ha attributi estesi che non possono essere letti (errore di "
                                   "sistema " + std::to_string(errno) + ").");
  if (std::find(nomi.begin(), nomi.end(), kAttributoAcl) == nomi.end())
    ::fremovexattr(fd, kAttributoAcl);  // none inherited is just as well
  for (const std::string& nome : nomi) {
    if (nome == "security.selinux") continue;
    std::string valore;
    ssize_t n = ::lgetxattr(origine.c_str(), nome.c_str(), nullptr, 0);
    if (n >= 0) {
      valore.resize(static_cast<size_t>(n));
      n = ::lgetxattr(origine.c_str(), nome.c_str(), valore.data(), valore.size());
    }
    const bool ok = n >= 0 && ::fsetxattr(fd, nome.c_str(), valore.data(), static_cast<size_t>(n), 0) == 0;
    if (!ok) {
      const int errore = errno;
      const std::string cosa = nome == kAttributoAcl
                                   ? "le autorizzazioni concesse ad altri utenti (ACL)"
                                   : "l'attributo esteso \"" + nome + "\"";
      return NonConservato(percorso, "ha " + cosa + ", che il salvataggio non può conservare "
                                     "(errore di sistema " + std::to_string(errore) + ").");
    }
  }
  return std::nullopt;
}

// The writer's common part: the temporary file, its owner and permissions (those of the file it
// replaces, when given), its bytes on disk, then its name. nuovo: the name is taken only when
// nothing has it. The temporary file stays open, and locked, until it has its name.
// A new file gets what any program's new file gets in its folder (0666 less the umask, or the
// folder's default access list), widened by condivisione, then narrowed by restringi. A
// replacement is made private (0600) and takes the old file's rights before a byte is written.
struct PermessiNuovo {
  mode_t Condivisione = 0;
  RestrizioneNuovo Restringi;
};

// The bits a new file is given: what it was created with, widened by condivisione (where no
// default access list decides).
mode_t PermessiDelNuovo(const struct stat& creato, const std::string& destinazione,
                        const PermessiNuovo& richiesti) {
  mode_t permessi = creato.st_mode & 07777;
  if (richiesti.Condivisione && !CartellaConAclPredefinita(destinazione))
    permessi |= richiesti.Condivisione & (S_IRWXG | S_IRWXO) & ~static_cast<mode_t>(S_IXGRP | S_IXOTH);
  return permessi;
}

// The temporary file of a write: open and locked, its bytes on disk.
struct Temporaneo {
  int fd = -1;
  std::string percorso;
};

EsitoFile PreparaTemporaneo(const std::string& percorso, const std::string& destinazione,
                            const std::string& contenuto, const struct stat* esistente,
                            const PermessiNuovo& richiesti, Temporaneo& t) {
  std::string temporaneo;
  errno = 0;
  const int fd = CreaTemporaneo(destinazione, temporaneo, esistente ? 0600 : 0666);
  if (fd < 0) return ErroreSistema(errno, "scrivere", percorso);
  // The new file is the old one with new bytes: who owns it and who may read or write it stay.
  std::optional<std::string> perso;
  if (esistente) perso = ConservaProprietario(fd, *esistente, percorso, destinazione);
  bool ok = !perso;
  if (ok && esistente) ok = ::fchmod(fd, esistente->st_mode & 07777) == 0;
  if (ok && !esistente) {
    // Changing the mode of a file with an access list sets its mask: only what is asked is
    // touched, so the entries the folder gave keep what they had.
    struct stat creato {};
    ok = ::fstat(fd, &creato) == 0;
    const mode_t permessi = ok ? PermessiDelNuovo(creato, destinazione, richiesti) : 0;
    if (ok && permessi != (creato.st_mode & 07777)) ok = ::fchmod(fd, permessi) == 0;
    if (ok && richiesti.Restringi) perso = richiesti.Restringi(fd);
    ok = ok && !perso;
  }
  if (ok && esistente) perso = ConservaAttributi(fd, destinazione, percorso);
  if (perso) {
    ::unlink(temporaneo.c_str());
    ::close(fd);
    return EsitoFile::Errore(*perso);
  }
  if (!ok || !ScriviTutto(fd, contenuto) || ::fsync(fd) != 0) {
    const int errore = errno;
    ::unlink(temporaneo.c_str());
    ::close(fd);
    return ErroreSistema(errore, "scrivere", percorso);
  }
  t = {fd, temporaneo};
  return {};
}

// Gives a file a name that no file has: 0, or the system's error.
int RinominaSenzaSostituire(const std::string& da, const std::string& a) {
  if (::renameat2(AT_FDCWD, da.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0) return 0;
  const int errore = errno;
  // A file system without the exclusive rename: a hard link is just as exclusive.
  if (errore != EINVAL && errore != ENOSYS) return errore;
  if (::link(da.c_str(), a.c_str()) != 0) return errno;
  ::unlink(da.c_str());
  return 0;
}

// The temporary file takes the target's name: over the file there, or (nuovo) only where no
// file has it. Closed either way, and removed when it could not be named.
EsitoFile DaiNomeAlTemporaneo(const std::string& percorso, const std::string& destinazione,
                              Temporaneo& t, bool nuovo) {
  const int errore = nuovo ? RinominaSenzaSostituire(t.percorso, destinazione)
                     : std::rename(t.percorso.c_str(), destinazione.c_str()) == 0 ? 0
                                                                                 : errno;
  if (errore != 0) ::unlink(t.percorso.c_str());
  ::close(t.fd);
  t.fd = -1;
  if (errore == EEXIST)
    return EsitoFile::Errore("Esiste già un file con lo stesso nome: impossibile scrivere il file\n" +
                             percorso);
  if (errore != 0) return ErroreSistema(errore, "scrivere", percorso);
  return {};
}

}  // namespace

bool DescrittoreDelPercorso(int fd, const std::string& percorso, bool segui) {
  struct stat aperto {}, nominato {};
  return ::fstat(fd, &aperto) == 0 &&
         (segui ? ::stat(percorso.c_str(), &nominato) : ::lstat(percorso.c_str(), &nominato)) == 0 &&
         aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
}

bool StessoFileSuDisco(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(PercorsoSistema(a).c_str(), &sa) == 0 && ::stat(PercorsoSistema(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A save replaces the linked file and leaves the link a link.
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

std::string MessaggioErroreCartella(int errore, const std::string& cartella) {
  std::string motivo;
  switch (errore) {
    case EACCES:
    case EPERM:
      motivo = "l'utente non dispone dell'autorizzazione a usarla (o a usare una delle "
               "cartelle che la contengono).";
      break;
    case ELOOP: motivo = "il percorso passa per un ciclo di collegamenti simbolici."; break;
    case ENAMETOOLONG: motivo = "il nome della cartella è troppo lungo."; break;
    case ENOTDIR: motivo = "una parte del percorso non è una cartella."; break;
    case EEXIST:
      motivo = "al suo posto c'è un file, o un collegamento che non porta a una cartella.";
      break;
    case ENOENT: motivo = "una delle cartelle che la contengono non esiste."; break;
    case EROFS: motivo = "il disco è di sola lettura."; break;
    case ENOSPC:
    case EDQUOT: motivo = "spazio su disco insufficiente."; break;
    case EIO: motivo = "errore del disco."; break;
    default: motivo = "errore di sistema " + std::to_string(errore) + ".";
  }
  return "Impossibile usare la cartella\n" + cartella + "\nperché " + motivo;
}

EsitoFile CreaCartellaSeManca(const std::string& cartella, mode_t condivisione, gid_t gruppo) {
  const std::string percorso = PercorsoSistema(cartella);
  struct stat st {};
  if (::stat(percorso.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return {};
    return EsitoFile::Errore(MessaggioErroreCartella(EEXIST, percorso));
  }
  if (errno != ENOENT || ::mkdir(percorso.c_str(), 0777) != 0)
    return EsitoFile::Errore(MessaggioErroreCartella(errno, percorso));
  mode_t aggiunti = 0;
  if (condivisione & S_IRGRP) aggiunti |= S_IRGRP | S_IXGRP;
  if (condivisione & S_IWGRP) aggiunti |= S_IWGRP | S_IXGRP;
  if (condivisione & S_IROTH) aggiunti |= S_IROTH | S_IXOTH;
  if (condivisione & S_IWOTH) aggiunti |= S_IWOTH | S_IXOTH;
  if (CartellaConAclPredefinita(percorso)) aggiunti = 0;
  // The folder just made, never one put in its place since.
  const int fd = ::open(percorso.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) {
    mode_t permessi = (st.st_mode & 07777) | aggiunti;
    // The group given, kept for everything made in the folder (setgid), whoever makes it: a user
    // may give it only a group of hers, and the system then lets her set the bit.
    if (gruppo != static_cast<gid_t>(-1) &&
        (st.st_gid == gruppo || ::fchown(fd, static_cast<uid_t>(-1), gruppo) == 0))
      permessi |= S_ISGID;
    if (permessi != (st.st_mode & 07777)) ::fchmod(fd, permessi);
  }
  ::close(fd);
  return {};
}

namespace {

// The reader of both: the file apri in the folder cartella (AT_FDCWD: a path), named percorso in
// messages; segui tells whether a link in the file's own place is followed. stato and acl, when
// given, receive the status and the access list of the file read.
EsitoFile LeggiIntero(int cartella, const std::string& apri, const std::string& percorso,
                      std::string& contenuto, size_t massimo, bool segui, struct stat* stato,
                      std::string* acl) {
  // Opened without waiting, so that a FIFO with no writer does not hold the program; what it is
  // decides before a byte is read.
  const int fd = ::openat(cartella, apri.c_str(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (segui ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    const int errore = errno;
    struct stat st {};
    if (!segui && errore == ELOOP &&
        ::fstatat(cartella, apri.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      return EsitoFile::Errore("È un collegamento simbolico, non il file stesso: il file non è "
                               "stato letto\n" + percorso);
    // The folders could be searched (the file is there) but the file itself may not be read:
    // the message is about the file, not a folder.
    if ((errore == EACCES || errore == EPERM) && ::fstatat(cartella, apri.c_str(), &st, 0) == 0)
      return EsitoFile::Errore("L'utente non dispone dell'autorizzazione a leggere il file\n" +
                               percorso + "\nOperazione annullata!");
    return ErroreSistema(errore, "leggere", percorso);
  }
  struct Chiudi {
    int fd;
    ~Chiudi() { ::close(fd); }
  } chiudi{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return ErroreSistema(errno, "leggere", percorso);
  if (S_ISDIR(st.st_mode)) return ErroreSistema(EISDIR, "leggere", percorso);
  if (!S_ISREG(st.st_mode))
    return EsitoFile::Errore("Non è un file ma un dispositivo, una coda (FIFO) o un socket: "
                             "impossibile leggere il file\n" + percorso);
  if (stato) *stato = st;
  if (acl && !AclDelFile(fd, *acl))
    return EsitoFile::Errore("Impossibile leggere le autorizzazioni concesse ad altri utenti "
                             "(ACL) del file\n" + percorso + "\n(errore di sistema " +
                             std::to_string(errno) + ")");
  const auto troppoGrande = [&] {
    return EsitoFile::Errore("Il file è troppo grande (oltre " + std::to_string(massimo / 1024) +
                             " kB) per essere un file del programma: impossibile leggere il file\n" +
                             percorso);
  };
  if (static_cast<unsigned long long>(st.st_size) > massimo) return troppoGrande();
  contenuto.clear();
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ErroreSistema(errno, "leggere", percorso);
    if (n == 0) break;
    contenuto.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read stops at the limit all the same.
    if (contenuto.size() > massimo) return troppoGrande();
  }
  return {};
}

}  // namespace

bool AclDelFile(int fd, std::string& acl) {
  acl.clear();
  for (int prova = 0; prova < 8; ++prova) {
    const ssize_t n = ::fgetxattr(fd, kAttributoAcl, nullptr, 0);
    if (n < 0) return errno == ENODATA || errno == ENOTSUP;
    acl.resize(static_cast<size_t>(n));
    const ssize_t letti = ::fgetxattr(fd, kAttributoAcl, acl.data(), acl.size());
    if (letti < 0 && errno == ERANGE) continue;  // grown in between
    if (letti < 0) return errno == ENODATA || errno == ENOTSUP;
    acl.resize(static_cast<size_t>(letti));
    return true;
  }
  return false;
}

EsitoFile LeggiFileIntero(const std::string& percorso, std::string& contenuto, size_t massimo) {
  return LeggiIntero(AT_FDCWD, PercorsoSistema(percorso), percorso, contenuto, massimo, true,
                     nullptr, nullptr);
}

EsitoFile LeggiFileProprio(int cartella, const std::string& nome, const std::string& percorso,
                           std::string& contenuto, size_t massimo, struct stat& stato,
                           std::string& acl) {
  return LeggiIntero(cartella, nome, percorso, contenuto, massimo, false, &stato, &acl);
}

namespace {

// What is already there decides before anything is written: a folder, a device or a file the
// user may not write is never replaced through the rename (which the folder's rights would
// allow), and a folder the user may not write takes no temporary file. destinazione: the file
// the path finally names; esiste, esistente: whether it is there, and its status.
EsitoFile Sostituibile(const std::string& percorso, std::string& destinazione, bool& esiste,
                       struct stat& esistente) {
  if (percorso.find('\\') != std::string::npos)
    return EsitoFile::Errore(MessaggioBarraRovesciata(percorso));
  if (!DestinazioneReale(PercorsoSistema(percorso), destinazione))
    return ErroreSistema(ELOOP, "scrivere", percorso);
  esiste = ::stat(destinazione.c_str(), &esistente) == 0;
  if (esiste) {
    if (S_ISDIR(esistente.st_mode)) return ErroreSistema(EISDIR, "scrivere", percorso);
    if (!S_ISREG(esistente.st_mode))
      return EsitoFile::Errore("Al posto del file c'è un file speciale (dispositivo, coda o "
                               "socket): impossibile scrivere il file\n" + percorso);
    if (const auto attributo = AttributoCheImpedisce(destinazione))
      return EsitoFile::Errore(NonConservato(percorso, *attributo));
    if (::faccessat(AT_FDCWD, destinazione.c_str(), W_OK, AT_EACCESS) != 0) {
      if (errno == EROFS) return ErroreSistema(EROFS, "scrivere", percorso);
      return EsitoFile::Errore("L'utente non dispone dell'autorizzazione a modificare il file\n" +
                               percorso + "\n(proprietario " + DiChi(esistente) +
                               ")\nIl file è rimasto com'era.\nOperazione annullata!");
    }
  }
  const std::string cartella = CartellaENome(destinazione).first;
  if (::faccessat(AT_FDCWD, cartella.empty() ? "." : cartella.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return ErroreSistema(errno, "scrivere", percorso);
  return {};
}

}  // namespace

EsitoFile ControllaSostituibile(const std::string& percorso) {
  std::string destinazione;
  bool esiste = false;
  struct stat esistente {};
  return Sostituibile(percorso, destinazione, esiste, esistente);
}

EsitoFile ScriviFileSicuro(const std::string& percorso, const std::string& contenuto) {
  std::string destinazione;
  bool esiste = false;
  struct stat esistente {};
  if (EsitoFile e = Sostituibile(percorso, destinazione, esiste, esistente); !e.Ok) return e;
  RimuoviTemporaneiAbbandonati(CartellaENome(destinazione).first,
                               [&](const std::string& bersaglio) {
                                 return bersaglio == NomeNelTemporaneo(CartellaENome(destinazione).second);
                               });
  Temporaneo t;
  const EsitoFile scritto =
      PreparaTemporaneo(percorso, destinazione, contenuto, esiste ? &esistente : nullptr, {}, t);
  return scritto.Ok ? DaiNomeAlTemporaneo(percorso, destinazione, t, false) : scritto;
}

FileNuovoInSospeso::~FileNuovoInSospeso() { Annulla(); }

void FileNuovoInSospeso::Annulla() {
  if (fd_ < 0) return;
  ::unlink(temporaneo_.c_str());
  ::close(fd_);
  fd_ = -1;
}

EsitoFile FileNuovoInSospeso::Scrivi(const std::string& percorso, const std::string& contenuto,
                                     mode_t condivisione, const RestrizioneNuovo& restringi) {
  Annulla();
  if (percorso.find('\\') != std::string::npos)
    return EsitoFile::Errore(MessaggioBarraRovesciata(percorso));
  percorso_ = percorso;
  destinazione_ = PercorsoSistema(percorso);
  Temporaneo t;
  const EsitoFile e = PreparaTemporaneo(percorso_, destinazione_, contenuto, nullptr,
                                        {condivisione, restringi}, t);
  fd_ = t.fd;
  temporaneo_ = t.percorso;
  return e;
}

EsitoFile FileNuovoInSospeso::DaiNome() {
  if (fd_ < 0) return ErroreSistema(ENOENT, "scrivere", percorso_);
  Temporaneo t{fd_, temporaneo_};
  fd_ = -1;
  return DaiNomeAlTemporaneo(percorso_, destinazione_, t, true);
}

EsitoFile ScriviFileNuovo(const std::string& percorso, const std::string& contenuto,
                          mode_t condivisione, const RestrizioneNuovo& restringi) {
  FileNuovoInSospeso file;
  const EsitoFile scritto = file.Scrivi(percorso, contenuto, condivisione, restringi);
  return scritto.Ok ? file.DaiNome() : scritto;
}

void RimuoviTemporaneiAbbandonati(const std::string& cartella,
                                  const std::function<bool(const std::string&)>& delBersaglio,
                                  const std::function<bool(const std::string&, int)>& daNominare) {
  namespace fs = std::filesystem;
  const size_t coda = std::strlen(kMarcaTemporaneo) + kCasuali + kControllo;
  std::error_code ec;
  fs::directory_iterator it(cartella.empty() ? fs::path(".") : fs::path(cartella), ec);
  for (const fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (nome.size() < coda) continue;
    const std::string bersaglio = nome.substr(0, nome.size() - coda);
    if (!CodaDelTemporaneo(bersaglio, std::string_view(nome).substr(bersaglio.size())) ||
        !delBersaglio(bersaglio))
      continue;
    // Never through a link; a file whose writer is alive holds its lock; only the user's own.
    const std::string percorso = it->path().string();
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat aperto {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aperto) == 0 &&
        S_ISREG(aperto.st_mode) && aperto.st_uid == ::geteuid() &&
        DescrittoreDelPercorso(fd, percorso, false) &&
        (bersaglio.empty() || !daNominare || !daNominare(bersaglio, fd) ||
         RinominaSenzaSostituire(percorso, (it->path().parent_path() / bersaglio).string()) != 0))
      ::unlink(percorso.c_str());
    ::close(fd);
  }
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
  const auto v = Numero(testo, lo, hi);
  if (!v) return;
  // A count, a code or a flag with decimals is no value of the field: kept rounded it would be
  // another value than the one written (a flag of 0.5 read as no opening).
  if (*v != std::floor(*v)) {
    std::string scritto(SenzaSpazi(testo));
    if (scritto.size() > 40) scritto = scritto.substr(0, 40) + "...";
    errore_ = "alla riga " + std::to_string(prossima_) + " il valore " + scritto +
              " non è ammesso: serve un numero intero.";
    return;
  }
  n = static_cast<T>(*v);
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

void ScrittoreRighe::N(float x, int decimali) { Riga(FormatoNum(x, decimali)); }

void LettoreRighe::NumeroDopo(size_t salta, int& n) {
  const std::string* riga = Successiva();
  if (!riga) return;
  int16_t i = 0;
  Intero(std::string_view(*riga).substr(std::min(salta, riga->size())), i);
  if (!errore_) n = i;
}
