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

#include "model/altri_progetti.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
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
  // The whole project saved: the pictures dropped from its list before go too.
  std::vector<std::string> tolte = g.Cancellate;
  if (salvaTutto) tolte.insert(tolte.end(), p.ImmaginiTolte.begin(), p.ImmaginiTolte.end());
  CancellaFileImmagini(p, elenco, tolte, ui, esito);
  if (salvaTutto) p.ImmaginiTolte.clear();
  return esito;
}

void CancellaFileImmagini(const Progetto& p, const std::vector<std::string>& elenco,
                          const std::vector<std::string>& tolte, Interfaccia& ui, EsitoImmagini& esito) {
  // Every path deleted is built from checked parts only: the data folder as it is on disk
  // (never through a link leading elsewhere) and a checked name. A list the reader did not
  // check (a project built in memory) still deletes nothing but a picture of that folder.
  bool fuori = false;
  const std::optional<fs::path> dati = CartellaDatiReale(p, fuori);
  const int cartella = dati ? ApriCartellaDati(*dati) : -1;
  std::string condivisi;
  std::optional<std::vector<AltroProgetto>> altriProgetti;
  for (const std::string& nome : tolte) {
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
}

void CancellaImmaginiTolte(Progetto& p, Interfaccia& ui) {
  if (p.ImmaginiTolte.empty()) return;
  EsitoImmagini esito;
  CancellaFileImmagini(p, p.NomiImmagini, p.ImmaginiTolte, ui, esito);
  p.ImmaginiTolte.clear();
}
