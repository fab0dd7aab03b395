// The image manager's working list and its confirmation.
#include "model/gestione_immagini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/numeri_file.h"
#include "model/salvataggio_condiviso.h"
#include "model/stato.h"

namespace {

// The project's folder is the system's name of the folder the user chose (it may hold any
// character the file system takes, a tab among them): only a NUL, which would cut the path
// short of what was checked, makes it unusable.
bool CartellaProgettoUsabile(const Progetto& p) {
  return !p.CartellaProgetto.empty() && p.CartellaProgetto.find('\0') == std::string::npos;
}

// A picture the user can see: an ordinary file (reached through a link or not) that the user may
// read. One that cannot be read shows nothing, and is listed as a FIFO in its place is.
bool FileImmagineEsiste(const Progetto& p, const std::string& nome) {
  std::error_code ec;
  const std::string percorso = PercorsoImmagine(p, nome);
  return !percorso.empty() && std::filesystem::is_regular_file(percorso, ec) &&
         ::faccessat(AT_FDCWD, percorso.c_str(), R_OK, AT_EACCESS) == 0;
}

namespace fs = std::filesystem;

// The images folder as it really is on disk, when the image files may be deleted from it: the
// project's folder and the data folder's checked name, resolved; a data folder that is a link
// leading out of the project's folder gives nothing, and fuori says so.
std::optional<fs::path> CartellaDatiReale(const Progetto& p, bool& fuori) {
  fuori = false;
  if (!CartellaDatiAmmessa(p.CartellaDati) || !CartellaProgettoUsabile(p)) return std::nullopt;
  std::error_code ec;
  const fs::path progetto = fs::canonical(PercorsoSistema(p.CartellaProgetto), ec);
  if (ec) return std::nullopt;
  const fs::path dati = fs::canonical(progetto / p.CartellaDati.substr(1), ec);
  if (ec || !fs::is_directory(dati, ec)) return std::nullopt;
  fuori = dati.parent_path() != progetto;
  if (fuori) return std::nullopt;
  return dati;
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

// The other project files of the folder: the pictures each lists in the images folder being
// cleaned, or that it could not be read.
struct AltroProgetto {
  std::string Titolo;
  bool Illeggibile = false;
  std::vector<std::string> Nomi;
};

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

// The other project files of the folder (a copy made in the file manager names the same images
// folder), gathered once for all the pictures removed. A project file is one named *.QFS or one
// whose first bytes the reader would go on with (InizioDiProgetto), whatever its extension (a
// backup "Solaio.bak"). One that cannot be read may list any picture: so may a file of another
// name that cannot be read and is no larger than the reader takes, since nothing tells it is no
// project. A file larger than that is no project.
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
    if (!FiniscePer(titolo, ".QFS") &&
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

// Those that list the picture, and those that could not be read (they may list it).
struct AltriProgetti {
  std::vector<std::string> Elencano, Illeggibili;
};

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

// The data folder opened as it was checked: the project's folder, then the data folder's name in
// it without following a link, and only when it is still the folder that was resolved. Every
// deletion goes through this handle, so that a folder swapped for a link in the meantime
// redirects nothing. -1 when it is not that folder any more.
int ApriCartellaDati(const fs::path& dati) {
  const int progetto = ::open(dati.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (progetto < 0) return -1;
  const int fd = ::openat(progetto, dati.filename().c_str(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  ::close(progetto);
  if (fd < 0) return -1;
  if (!DescrittoreDelPercorso(fd, dati.string(), true)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::string Elenco(const std::vector<std::string>& nomi) {
  std::string testo;
  for (size_t k = 0; k < nomi.size(); ++k) testo += (k ? ", " : "") + nomi[k];
  return testo;
}

}  // namespace

GestioneImmagini ApriGestioneImmagini(const Progetto& p) {
  GestioneImmagini g;
  g.NomiForm = p.NomiImmagini;
  return g;
}

std::string PercorsoImmagine(const Progetto& p, const std::string& nome) {
  if (!CartellaDatiAmmessa(p.CartellaDati) || !NomeImmagineAmmesso(nome) ||
      !CartellaProgettoUsabile(p))
    return {};
  return PercorsoSistema(p.CartellaProgetto + p.CartellaDati + "\\" + nome);
}

std::vector<VoceImmagine> VociImmagini(const Progetto& p, const GestioneImmagini& g) {
  std::vector<VoceImmagine> voci;
  voci.reserve(g.NomiForm.size());
  for (const std::string& nome : g.NomiForm) voci.push_back({nome, FileImmagineEsiste(p, nome)});
  return voci;
}

void SelezionaImmagine(GestioneImmagini& g, int indice) {
  if (indice >= 0 && indice < static_cast<int>(g.NomiForm.size())) g.Selezione = indice;
}

bool CancellaImmagine(GestioneImmagini& g) {
  if (g.NomiForm.empty()) return false;
  const int i = std::clamp(g.Selezione, 0, static_cast<int>(g.NomiForm.size()) - 1);
  g.Cancellate.push_back(g.NomiForm[i]);
  g.NomiForm.erase(g.NomiForm.begin() + i);
  g.Selezione = 0;
  return true;
}

EsitoImmagini ConfermaImmagini(Progetto& p, const GestioneImmagini& g, Interfaccia& ui,
                               bool modificheNonSalvate) {
  EsitoImmagini esito;
  // A picture leaves the list only when the user removes it: one the program cannot reach now
  // (a disk not mounted, a folder not readable) is still the project's.
  const std::vector<std::string> prima = ApriGestioneImmagini(p).NomiForm;
  if (g.NomiForm == prima) return esito;  // nothing removed: the file stays as it is
  // Another copy of the program may be writing the list too: it is read, merged and written
  // while that copy waits. Only what the user removed leaves the list the file holds.
  ScritturaCondivisa scrittura(p, p.NomeFile, p.TestoSuDisco, ScopoScrittura::Elenco);
  if (!scrittura.Pronta(ui)) {
    esito.Annullato = true;
    return esito;
  }
  const ElencoImmagini unito = EntroIlLimite(scrittura.Unisci(p, g.NomiForm, g.Cancellate), ui);
  const std::vector<std::string>& elenco = unito.Nomi;

  // Values another copy saved meanwhile are overwritten only when the user says so.
  const bool altraCopia = scrittura.AltriDati(p);
  bool salvaTutto = !altraCopia;
  if (modificheNonSalvate)
    salvaTutto = ui.Domanda("Il progetto contiene modifiche non ancora salvate. Vuoi salvarle "
                            "insieme all'elenco delle immagini?\n(No: nel file viene aggiornato "
                            "solo l'elenco delle immagini)",
                            "Attenzione!") &&
                 (!altraCopia || SovrascriviAltraCopia(p, ui));
  // The write says why it failed; the project keeps its list and no file is touched.
  if (!scrittura.Scrivi(p, unito, salvaTutto, ui)) {
    esito.Annullato = true;
    return esito;
  }
  esito.Scritto = true;

  // Every path deleted is built from checked parts only: the data folder as it is on disk
  // (never through a link leading elsewhere) and a checked name. A list the reader did not
  // check (a project built in memory) still deletes nothing but a picture of that folder.
  bool fuori = false;
  const std::optional<fs::path> dati = CartellaDatiReale(p, fuori);
  const int cartella = dati ? ApriCartellaDati(*dati) : -1;
  std::string condivisi;
  std::optional<std::vector<AltroProgetto>> altriProgetti;
  for (const std::string& nome : g.Cancellate) {
    const bool ancoraUsato = std::any_of(elenco.begin(), elenco.end(),
                                         [&](const std::string& n) { return StessoNome(n, nome); });
    if (ancoraUsato || !NomeImmagineAmmesso(nome)) continue;
    if (fuori) {
      esito.Conservati.push_back(nome);
      continue;
    }
    if (!dati) continue;
    struct stat st {};
    if (cartella < 0) {
      // The folder changed since it was checked: nothing is deleted through it.
      if (::lstat((*dati / nome).c_str(), &st) == 0) esito.NonCancellati.push_back(nome);
      continue;
    }
    if (::fstatat(cartella, nome.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (!altriProgetti) altriProgetti = AltriProgettiDellaCartella(p, *dati);
    const AltriProgetti altri = ChiLaElenca(*altriProgetti, nome);
    if (!altri.Elencano.empty() || !altri.Illeggibili.empty()) {
      esito.Conservati.push_back(nome);
      condivisi += "\n" + nome + " (";
      if (!altri.Elencano.empty()) condivisi += "elencata anche in " + Elenco(altri.Elencano);
      if (!altri.Elencano.empty() && !altri.Illeggibili.empty()) condivisi += "; ";
      if (!altri.Illeggibili.empty())
        condivisi += (altri.Illeggibili.size() == 1 ? "non è stato possibile leggere il file "
                                                    : "non è stato possibile leggere i file ") +
                     Elenco(altri.Illeggibili) + ", che potrebbe elencarla";
      condivisi += ")";
      continue;
    }
    if (::unlinkat(cartella, nome.c_str(), 0) == 0)
      esito.Cancellati.push_back(nome);
    else
      esito.NonCancellati.push_back(nome);
  }
  if (cartella >= 0) ::close(cartella);
  if (fuori && !esito.Conservati.empty())
    ui.Messaggio("I file delle immagini tolte dall'elenco non sono stati cancellati: la cartella "
                 "delle immagini\n" + PercorsoSistema(p.CartellaProgetto + p.CartellaDati) +
                 "\nè un collegamento a una cartella che non sta nella cartella del progetto.",
                 "Attenzione!", IconaMessaggio::Esclamazione);
  if (!condivisi.empty())
    ui.Messaggio("Le immagini tolte dall'elenco restano sul disco perché altri progetti della "
                 "stessa cartella le usano:" + condivisi,
                 "Attenzione!", IconaMessaggio::Esclamazione);
  if (!esito.NonCancellati.empty()) {
    std::string testo = "Impossibile cancellare i file delle immagini:";
    for (const std::string& nome : esito.NonCancellati) testo += "\n" + PercorsoImmagine(p, nome);
    ui.Messaggio(testo, "Attenzione!", IconaMessaggio::Esclamazione);
  }
  return esito;
}
