// The check before a picture is deleted: the other project files of the folder.
#include "model/altri_progetti.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// What the first bytes of a file say of it, for a file whose name is not a project's: the reader
// takes any first line (a copy saved with a byte-order mark, a header in other letters) and asks
// for the format version on the second, so a file whose second line holds a number might be a
// project, and so might one whose first lines do not fit in the bytes looked at.
bool InizioDiProgetto(std::string_view inizio, bool tutto) {
  if (inizio.substr(0, 3) == "\xEF\xBB\xBF") inizio.remove_prefix(3);
  if (MaiuscoloUtf8(std::string(inizio.substr(0, 15))) == "/VERSIONE FILE/") return true;
  const size_t primo = inizio.find('\n');
  if (primo == std::string_view::npos) return !tutto;
  const size_t secondo = inizio.find('\n', primo + 1);
  if (secondo == std::string_view::npos && !tutto) return true;
  std::string_view riga = inizio.substr(primo + 1, secondo == std::string_view::npos
                                                       ? std::string_view::npos
                                                       : secondo - primo - 1);
  if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
  return NumeroTesto(riga).has_value();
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

// The pictures a project file lists in the images folder. The reader decides, on no more lines
// than a project holds up to the end of its list (a large file costs no more than a small one):
// a file it accepts lists what it reads. A file it refuses is looked at as text, so that a
// project this program would refuse still keeps its pictures: every name on those lines, when
// one of them names the images folder.
std::vector<std::string> NomiElencati(const Progetto& modello, const fs::path& file,
                                      const std::string& contenuto, const fs::path& dati,
                                      const std::vector<std::string>& nomiCartella) {
  size_t fine = 0;
  for (size_t n = 0; n < RigheMassimeFileProgetto() && fine < contenuto.size(); ++n) {
    const size_t a = contenuto.find('\n', fine);
    fine = a == std::string::npos ? contenuto.size() : a + 1;
  }
  const std::string testa = contenuto.substr(0, fine);
  Progetto q = modello;
  if (LeggiContenutoProgetto(q, file.string(), testa).Ok) {
    std::error_code e;
    const bool stessa =
        !q.NomiImmagini.empty() &&
        fs::weakly_canonical(PercorsoSistema(q.CartellaProgetto + q.CartellaDati), e) == dati && !e;
    return stessa ? q.NomiImmagini : std::vector<std::string>{};
  }
  const std::vector<std::string> righe = RigheTesto(Utf8DaCp1252(testa));
  const bool stessaCartella = std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
    if (r.empty() || r[0] != '\\') return false;
    const std::string cartella = CartellaDatiDaRiga(r);
    return CartellaDatiAmmessa(cartella) &&
           std::find(nomiCartella.begin(), nomiCartella.end(), cartella.substr(1)) != nomiCartella.end();
  });
  std::vector<std::string> nomi;
  if (stessaCartella)
    for (const std::string& r : righe) nomi.push_back(NomeDaRiga(r));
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
    ::close(fd);
    if (!ConEstensioneDiProgetto(titolo) &&
        (letti <= 0 || !InizioDiProgetto(std::string_view(inizio, static_cast<size_t>(letti)),
                                         letti < static_cast<ssize_t>(sizeof inizio))))
      continue;
    std::string contenuto;
    if (!LeggiFileIntero(it->path().string(), contenuto, kMassimoFileProgetto).Ok) {
      altri.push_back({titolo, true, {}});
      continue;
    }
    altri.push_back({titolo, false, NomiElencati(modello, it->path(), contenuto, dati, nomiCartella)});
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

