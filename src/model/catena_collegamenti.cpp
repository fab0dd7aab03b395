// Folders reached by following only the links the protected_symlinks rule admits.
#include "model/catena_collegamenti.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>
#include <vector>

#include "model/cartelle.h"
#include "model/file_testo.h"

namespace {

// The system's own limit on the links a path may go through.
constexpr int kMassimoCollegamenti = 40;

// The steps of a path: its names, without the empty ones and ".".
std::deque<std::string> Passi(const std::string& percorso) {
  std::deque<std::string> passi;
  for (size_t i = 0; i <= percorso.size();) {
    const size_t fine = std::min(percorso.find('/', i), percorso.size());
    if (const std::string passo = percorso.substr(i, fine - i); !passo.empty() && passo != ".")
      passi.push_back(passo);
    i = fine + 1;
  }
  return passi;
}

std::string Unisci(const std::vector<std::string>& nomi) {
  std::string percorso;
  for (const std::string& n : nomi) percorso += "/" + n;
  return percorso.empty() ? "/" : percorso;
}

// A link the user may follow: the user's own, the superuser's (who could do anything anyway), or
// one made by the owner of the folder that holds it, who could put anything in that folder.
bool CollegamentoAmmesso(const struct stat& collegamento, const struct stat& cartella) {
  return collegamento.st_uid == ::geteuid() || collegamento.st_uid == 0 ||
         collegamento.st_uid == cartella.st_uid;
}

std::string MessaggioCollegamento(const std::string& collegamento, uid_t proprietario,
                                  const std::string& cartella, uid_t proprietarioCartella) {
  return "Il percorso passa per il collegamento simbolico\n" + collegamento +
         "\ncreato da un altro utente (" + NomeUtente(proprietario) +
         "), che non è il proprietario della cartella che lo contiene (" + cartella + ", di " +
         NomeUtente(proprietarioCartella) + "): il programma non lo segue.";
}

std::string MessaggioPasso(int errore, const std::string& percorso) {
  if (errore == ENOENT) return "La cartella\n" + percorso + "\nnon esiste.";
  return MessaggioErroreCartella(errore, percorso);
}

class Descrittore {
 public:
  explicit Descrittore(int fd) : fd_(fd) {}
  ~Descrittore() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descrittore(const Descrittore&) = delete;
  Descrittore& operator=(const Descrittore&) = delete;
  int operator*() const { return fd_; }
  void Sostituisci(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int Cedi() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

constexpr int kApriCartella = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Walks the steps from the folder partenza (named reale), one name at a time, each opened without
// following a link; a link is judged by its owner and its folder's, then its target's steps take
// its place. delFile: the last step names a file, whose folder is the answer (the file need not
// exist).
CartellaGiudicata Segui(int partenza, std::vector<std::string> reale, std::deque<std::string> passi,
                        bool delFile) {
  Descrittore cartella(partenza);
  if (*cartella < 0) return {-1, {}, MessaggioPasso(errno, Unisci(reale))};
  int collegamenti = 0;
  while (!passi.empty()) {
    const std::string nome = std::move(passi.front());
    passi.pop_front();
    if (nome == "..") {
      const int sopra = ::openat(*cartella, "..", kApriCartella);
      if (sopra < 0) return {-1, {}, MessaggioPasso(errno, Unisci(reale))};
      cartella.Sostituisci(sopra);
      if (!reale.empty()) reale.pop_back();
      continue;
    }
    std::vector<std::string> qui = reale;
    qui.push_back(nome);
    struct stat st {};
    if (::fstatat(*cartella, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT && delFile && passi.empty()) break;  // a file not made yet
      return {-1, {}, MessaggioPasso(errno, Unisci(qui))};
    }
    if (S_ISLNK(st.st_mode)) {
      struct stat contenitore {};
      if (++collegamenti > kMassimoCollegamenti) return {-1, {}, MessaggioPasso(ELOOP, Unisci(qui))};
      if (::fstat(*cartella, &contenitore) != 0) return {-1, {}, MessaggioPasso(errno, Unisci(reale))};
      if (!CollegamentoAmmesso(st, contenitore))
        return {-1, {}, MessaggioCollegamento(Unisci(qui), st.st_uid, Unisci(reale), contenitore.st_uid)};
      char bersaglio[PATH_MAX];
      const ssize_t n = ::readlinkat(*cartella, nome.c_str(), bersaglio, sizeof bersaglio);
      if (n < 0 || static_cast<size_t>(n) >= sizeof bersaglio)
        return {-1, {}, MessaggioPasso(n < 0 ? errno : ENAMETOOLONG, Unisci(qui))};
      const std::string destinazione(bersaglio, static_cast<size_t>(n));
      if (!destinazione.empty() && destinazione.front() == '/') {
        cartella.Sostituisci(::open("/", kApriCartella));
        if (*cartella < 0) return {-1, {}, MessaggioPasso(errno, "/")};
        reale.clear();
      }
      const std::deque<std::string> altri = Passi(destinazione);
      passi.insert(passi.begin(), altri.begin(), altri.end());
      continue;
    }
    if (delFile && passi.empty()) break;  // the file itself
    const int sotto = ::openat(*cartella, nome.c_str(), kApriCartella | O_NOFOLLOW);
    if (sotto < 0) return {-1, {}, MessaggioPasso(errno, Unisci(qui))};
    cartella.Sostituisci(sotto);
    reale = std::move(qui);
  }
  return {cartella.Cedi(), Unisci(reale), {}};
}

// The folder a path starts from: the root for an absolute path, else the working folder.
CartellaGiudicata Da(const std::string& percorso, bool delFile) {
  const std::string sistema = PercorsoSistema(percorso);
  std::vector<std::string> reale;
  if (sistema.empty() || sistema.front() != '/') {
    char corrente[PATH_MAX];
    if (!::getcwd(corrente, sizeof corrente)) return {-1, {}, MessaggioPasso(errno, ".")};
    for (std::string& passo : Passi(corrente)) reale.push_back(std::move(passo));
  }
  const int partenza = ::open(reale.empty() ? "/" : ".", kApriCartella);
  return Segui(partenza, std::move(reale), Passi(sistema), delFile);
}

}  // namespace

CartellaGiudicata::CartellaGiudicata(int fd, std::string percorso, std::string errore)
    : fd_(fd), percorso_(std::move(percorso)), errore_(std::move(errore)) {}

CartellaGiudicata::CartellaGiudicata(CartellaGiudicata&& altra) noexcept
    : fd_(std::exchange(altra.fd_, -1)),
      percorso_(std::move(altra.percorso_)),
      errore_(std::move(altra.errore_)) {}

CartellaGiudicata& CartellaGiudicata::operator=(CartellaGiudicata&& altra) noexcept {
  if (this != &altra) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(altra.fd_, -1);
    percorso_ = std::move(altra.percorso_);
    errore_ = std::move(altra.errore_);
  }
  return *this;
}

CartellaGiudicata::~CartellaGiudicata() {
  if (fd_ >= 0) ::close(fd_);
}

CartellaGiudicata ApriCartellaGiudicata(const std::string& percorso) { return Da(percorso, false); }

CartellaGiudicata ApriCartellaDelFileGiudicata(const std::string& nome) { return Da(nome, true); }

CartellaGiudicata ApriSottocartellaGiudicata(const CartellaGiudicata& cartella, const std::string& nome) {
  if (!cartella.Aperta()) return {-1, {}, cartella.Errore()};
  std::vector<std::string> reale;
  for (std::string& passo : Passi(cartella.Percorso())) reale.push_back(std::move(passo));
  return Segui(::openat(cartella.Fd(), ".", kApriCartella), std::move(reale), Passi(nome), false);
}
