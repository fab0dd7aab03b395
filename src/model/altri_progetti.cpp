// The check before a picture is deleted: the other project files of the folder.
#include "model/altri_progetti.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/gestione_immagini.h"
#include "model/numeri_file.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

bool ConEstensioneDiProgetto(const std::string& titolo) {
  return titolo.size() >= 4 && StessoNome(titolo.substr(titolo.size() - 4), ".QFS");
}

// The second line of a file's first bytes, where the reader looks for the format version; none
// when the bytes end before it does.
std::optional<std::string_view> SecondaRiga(std::string_view inizio, bool tutto) {
  const size_t primo = inizio.find('\n');
  if (primo == std::string_view::npos) return std::nullopt;
  const size_t secondo = inizio.find('\n', primo + 1);
  if (secondo == std::string_view::npos && !tutto) return std::nullopt;
  std::string_view riga = inizio.substr(primo + 1, secondo == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : secondo - primo - 1);
  if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
  return riga;
}

// What the first bytes of a file say of it, for a file whose name is not a project's: the reader
// takes any first line (a copy saved with a byte-order mark, a header in other letters) and asks
// for the format version on the second, so a file whose second line holds a number might be a
// project, and so might one whose first lines do not fit in the bytes looked at.
bool InizioDiProgetto(std::string_view inizio, bool tutto) {
  if (inizio.substr(0, 3) == "\xEF\xBB\xBF") inizio.remove_prefix(3);
  if (MaiuscoloUtf8(std::string(inizio.substr(0, 15))) == "/VERSIONE FILE/") return true;
  const auto riga = SecondaRiga(inizio, tutto);
  return !riga || NumeroTesto(*riga).has_value();
}

// The names of the project's folder that lead to the images folder (itself, links to it).
std::vector<std::string> NomiDellaCartellaDati(const fs::path& progetto, const fs::path& dati) {
  std::vector<std::string> nomi;
  struct stat d {};
  if (::stat(dati.c_str(), &d) != 0) return nomi;
  std::error_code ec;
  fs::directory_iterator it(progetto, ec);
  for (const fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    struct stat st {};
    if (::stat(it->path().c_str(), &st) == 0 && st.st_dev == d.st_dev && st.st_ino == d.st_ino)
      nomi.push_back(it->path().filename().string());
  }
  return nomi;
}

// The longest line a project file holds: a picture's name of 255 bytes (the most a file system
// takes), each byte written as an escape "\xHH", and its carriage return.
constexpr size_t kRigaMassima = 4 * 255 + 1;

// The lines of a file that the check reads as a project, from the open file: no more than a
// project holds up to the end of its picture list, and none longer than a project's line. A line
// longer than that is no line of a project: the first (the header, which the reader does not look
// at) is taken as empty, any other as a control character, which is no number, no folder and no
// picture name. So a file costs no more than a project, whatever it holds. False when the file
// cannot be read.
bool TestaDiProgetto(int fd, std::string& testa) {
  const size_t righeMassime = RigheMassimeFileProgetto();
  testa.clear();
  std::string riga;
  size_t lunghezza = 0, righe = 0, letti = 0;
  const auto chiudiRiga = [&] {
    testa += lunghezza <= kRigaMassima ? riga : righe == 0 ? std::string() : std::string("\x01");
    testa += '\n';
    ++righe;
    riga.clear();
    lunghezza = 0;
  };
  char buffer[65536];
  while (righe < righeMassime && letti <= kMassimoFileProgetto) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    letti += static_cast<size_t>(n);
    const char* i = buffer;
    const char* const fine = buffer + n;
    while (i < fine && righe < righeMassime) {
      const char* a = static_cast<const char*>(std::memchr(i, '\n', static_cast<size_t>(fine - i)));
      const size_t pezzo = static_cast<size_t>((a ? a : fine) - i);
      if (riga.size() <= kRigaMassima)
        riga.append(i, std::min(pezzo, kRigaMassima + 1 - riga.size()));
      lunghezza += pezzo;
      i += pezzo;
      if (a) {
        chiudiRiga();
        ++i;
      }
    }
  }
  if (lunghezza > 0 && righe < righeMassime) chiudiRiga();
  return true;
}

// The longest name a file system takes, in bytes.
constexpr size_t kNomeMassimo = 255;

// The pictures a project file lists in the images folder, from its head (TestaDiProgetto). A file
// the reader accepts lists what it reads; the reader goes on only with a format version on the
// second line. A file it refuses is looked at as text, so that a project this program would
// refuse still keeps its pictures: every picture name on those lines, when one of them names the
// images folder. A line longer than any file's name is no picture's.
std::vector<std::string> NomiElencati(const Progetto& modello, const fs::path& file,
                                      const std::string& testa, const fs::path& dati,
                                      const std::vector<std::string>& nomiCartella) {
  const auto versione = SecondaRiga(testa, true);
  Progetto q = modello;
  if (versione && NumeroTesto(*versione) && LeggiContenutoProgetto(q, file.string(), testa).Ok) {
    std::error_code e;
    const bool stessa =
        !q.NomiImmagini.empty() &&
        fs::weakly_canonical(PercorsoSistema(q.CartellaProgetto + q.CartellaDati), e) == dati && !e;
    return stessa ? q.NomiImmagini : std::vector<std::string>{};
  }
  std::vector<std::string_view> righe;
  for (size_t i = 0; i < testa.size();) {
    const size_t fine = std::min(testa.find('\n', i), testa.size());
    std::string_view riga(testa.data() + i, fine - i);
    if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
    righe.push_back(riga);
    i = fine + 1;
  }
  const bool stessaCartella = std::any_of(righe.begin(), righe.end(), [&](std::string_view r) {
    if (r.empty() || r[0] != '\\') return false;
    const std::string cartella = CartellaDatiDaRiga(Utf8DaCp1252(r));
    return CartellaDatiAmmessa(cartella) &&
           std::find(nomiCartella.begin(), nomiCartella.end(), cartella.substr(1)) != nomiCartella.end();
  });
  std::vector<std::string> nomi;
  if (!stessaCartella) return nomi;
  for (const std::string_view r : righe) {
    // Only an escape ("\xHH") makes a name shorter than its line.
    if (r.size() > kNomeMassimo && r.find('\\') == std::string_view::npos) continue;
    std::string nome = NomeDaRiga(Utf8DaCp1252(r));
    if (nome.size() <= kNomeMassimo && NomeImmagineAmmesso(nome)) nomi.push_back(std::move(nome));
  }
  return nomi;
}

}  // namespace

std::vector<AltroProgetto> AltriProgettiDellaCartella(const Progetto& p, const fs::path& dati) {
  std::vector<AltroProgetto> altri;
  struct stat proprio {};
  const bool conosciuto = ::stat(PercorsoSistema(p.NomeFile).c_str(), &proprio) == 0;
  const fs::path progetto = dati.parent_path();
  const std::vector<std::string> nomiCartella = NomiDellaCartellaDati(progetto, dati);
  Progetto modello;
  NuovoProgetto(modello);
  std::error_code ec;
  fs::directory_iterator it(progetto, ec);
  for (const fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    const std::string titolo = it->path().filename().string();
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 ||
        static_cast<unsigned long long>(st.st_size) > kMassimoFileProgetto)
      continue;
    if (conosciuto && st.st_dev == proprio.st_dev && st.st_ino == proprio.st_ino) continue;
    // Opened once, without waiting, and read only when it may be a project.
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      altri.push_back({titolo, true, {}});
      continue;
    }
    char inizio[4096];
    const ssize_t letti = ::pread(fd, inizio, sizeof inizio, 0);
    std::string testa;
    const bool progetto =
        ConEstensioneDiProgetto(titolo) ||
        (letti > 0 && InizioDiProgetto(std::string_view(inizio, static_cast<size_t>(letti)),
                                       letti < static_cast<ssize_t>(sizeof inizio)));
    const bool letto = progetto && letti >= 0 && TestaDiProgetto(fd, testa);
    ::close(fd);
    if (!progetto) continue;
    if (!letto) {
      altri.push_back({titolo, true, {}});
      continue;
    }
    altri.push_back({titolo, false, NomiElencati(modello, it->path(), testa, dati, nomiCartella)});
  }
  std::sort(altri.begin(), altri.end(),
            [](const AltroProgetto& a, const AltroProgetto& b) { return a.Titolo < b.Titolo; });
  return altri;
}

AltriProgetti ChiLaElenca(const std::vector<AltroProgetto>& altri, const std::string& nome) {
  AltriProgetti chi;
  for (const AltroProgetto& a : altri) {
    if (a.Illeggibile)
      chi.Illeggibili.push_back(a.Titolo);
    else if (std::any_of(a.Nomi.begin(), a.Nomi.end(),
                         [&](const std::string& n) { return StessoNome(n, nome); }))
      chi.Elencano.push_back(a.Titolo);
  }
  return chi;
}

