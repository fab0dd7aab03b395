// The image manager's working list and its confirmation.
#include "model/gestione_immagini.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <system_error>

#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/stato.h"

namespace {

std::string Maiuscole(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Names stored by a program on a case-blind file system: two spellings name one file.
bool StessoNome(const std::string& a, const std::string& b) { return Maiuscole(a) == Maiuscole(b); }

bool FiniscePer(const std::string& s, const std::string& fine) {
  return s.size() >= fine.size() && Maiuscole(s.substr(s.size() - fine.size())) == Maiuscole(fine);
}

// One name of a folder: no separator, no step to the folder itself or above it.
bool NomeSemplice(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." &&
         nome.find_first_of("/\\") == std::string::npos && SenzaCaratteriDiControllo(nome);
}

bool FileImmagineEsiste(const Progetto& p, const std::string& nome) {
  std::error_code ec;
  const std::string percorso = PercorsoImmagine(p, nome);
  return !percorso.empty() && std::filesystem::is_regular_file(percorso, ec);
}

namespace fs = std::filesystem;

// The images folder as it really is on disk, when the image files may be deleted from it: the
// project's folder and the data folder's checked name, resolved; a data folder that is a link
// leading out of the project's folder gives nothing, and fuori says so.
std::optional<fs::path> CartellaDatiReale(const Progetto& p, bool& fuori) {
  fuori = false;
  if (!CartellaDatiAmmessa(p.CartellaDati) || p.CartellaProgetto.empty() ||
      !SenzaCaratteriDiControllo(p.CartellaProgetto))
    return std::nullopt;
  std::error_code ec;
  const fs::path progetto = fs::canonical(PercorsoSistema(p.CartellaProgetto), ec);
  if (ec) return std::nullopt;
  const fs::path dati = fs::canonical(progetto / p.CartellaDati.substr(1), ec);
  if (ec || !fs::is_directory(dati, ec)) return std::nullopt;
  fuori = dati.parent_path() != progetto;
  if (fuori) return std::nullopt;
  return dati;
}

// The other project files of the folder (a copy made in the file manager names the same
// images folder) that list the image in the same folder on disk. Their lines are looked at as
// text, so a file this program would refuse still keeps its pictures.
std::vector<std::string> AltriProgettiCheLaElencano(const Progetto& p, const fs::path& dati,
                                                    const std::string& nome) {
  std::vector<std::string> altri;
  std::error_code ec;
  struct stat proprio {};
  const bool conosciuto = ::stat(PercorsoSistema(p.NomeFile).c_str(), &proprio) == 0;
  const fs::path progetto = dati.parent_path();
  fs::directory_iterator it(progetto, ec);
  for (const fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    const std::string titolo = it->path().filename().string();
    if (!FiniscePer(titolo, ".QFS")) continue;
    struct stat st {};
    if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (conosciuto && st.st_dev == proprio.st_dev && st.st_ino == proprio.st_ino) continue;
    std::string contenuto;
    if (!LeggiFileIntero(it->path().string(), contenuto, kMassimoFileProgetto).Ok) continue;
    const std::vector<std::string> righe = RigheTesto(Utf8DaCp1252(contenuto));
    const bool stessaCartella = std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
      if (r.empty() || r[0] != '\\') return false;
      const std::string cartella = CartellaDatiDaRiga(r);
      std::error_code e;
      return CartellaDatiAmmessa(cartella) &&
             fs::weakly_canonical(progetto / cartella.substr(1), e) == dati && !e;
    });
    if (stessaCartella && std::any_of(righe.begin(), righe.end(), [&](const std::string& r) {
          return StessoNome(NomeDaRiga(r), nome);
        }))
      altri.push_back(titolo);
  }
  std::sort(altri.begin(), altri.end());
  return altri;
}

// The list and its count move together.
void ImpostaElenco(Progetto& p, const std::vector<std::string>& elenco) {
  p.NomiImmagini = elenco;
  p.NumImmagini = static_cast<int>(elenco.size());
}

}  // namespace

bool SenzaCaratteriDiControllo(std::string_view testo) {
  for (size_t i = 0; i < testo.size(); ++i) {
    const auto b = static_cast<unsigned char>(testo[i]);
    if (b < 0x20 || b == 0x7F) return false;
    // U+0080..U+009F in UTF-8: C2 80..C2 9F.
    if (b == 0xC2 && i + 1 < testo.size()) {
      const auto c = static_cast<unsigned char>(testo[i + 1]);
      if (c >= 0x80 && c <= 0x9F) return false;
    }
  }
  return true;
}

bool CartellaDatiAmmessa(const std::string& cartella) {
  return cartella.size() > 1 && cartella[0] == '\\' && NomeSemplice(cartella.substr(1)) &&
         FiniscePer(cartella, "_Data");
}

bool NomeImmagineAmmesso(const std::string& nome) {
  return NomeSemplice(nome) && nome.size() > 4 && FiniscePer(nome, ".bmp");
}

GestioneImmagini ApriGestioneImmagini(const Progetto& p) {
  GestioneImmagini g;
  const int n = std::clamp(p.NumImmagini, 0, static_cast<int>(p.NomiImmagini.size()));
  g.NomiForm.assign(p.NomiImmagini.begin(), p.NomiImmagini.begin() + n);
  return g;
}

std::string PercorsoImmagine(const Progetto& p, const std::string& nome) {
  if (!CartellaDatiAmmessa(p.CartellaDati) || !NomeImmagineAmmesso(nome) ||
      !SenzaCaratteriDiControllo(p.CartellaProgetto))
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

std::vector<std::string> ElencoConfermato(const Progetto& p, const GestioneImmagini& g) {
  std::vector<std::string> elenco;
  for (const std::string& nome : g.NomiForm)
    if (FileImmagineEsiste(p, nome)) elenco.push_back(nome);
  return elenco;
}

EsitoImmagini ConfermaImmagini(Progetto& p, const GestioneImmagini& g, Interfaccia& ui,
                               bool modificheNonSalvate) {
  EsitoImmagini esito;
  const std::vector<std::string> elenco = ElencoConfermato(p, g);
  const std::vector<std::string> prima = ApriGestioneImmagini(p).NomiForm;
  if (elenco == prima) return esito;  // nothing removed: the file stays as it is

  const bool salvaTutto =
      !modificheNonSalvate ||
      ui.Domanda("Il progetto contiene modifiche non ancora salvate. Vuoi salvarle insieme "
                 "all'elenco delle immagini?\n(No: nel file viene aggiornato solo l'elenco "
                 "delle immagini)",
                 "Attenzione!");

  EsitoFile scritto;
  Progetto salvatoSenzaModifiche;
  if (salvaTutto) {
    Progetto nuovo = p;
    ImpostaElenco(nuovo, elenco);
    scritto = SalvaFile(nuovo, p.NomeFile, &ui);
  } else {
    // The file as it was last saved, with only its image list changed.
    Progetto salvato = p;
    NuovoProgetto(salvato);
    // Its refusal is said; a warning about lines left out was said when it was opened.
    EsitoFile letto = LeggiFile(salvato, p.NomeFile);
    if (!letto.Ok) {
      ui.Messaggio(letto.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
      esito.Annullato = true;
      return esito;
    }
    ImpostaElenco(salvato, elenco);
    scritto = SalvaFile(salvato, p.NomeFile, &ui);
    if (scritto.Ok) salvatoSenzaModifiche = std::move(salvato);
  }
  if (!scritto.Ok) {
    // SalvaFile has said why; the project keeps its list and no file is touched.
    esito.Annullato = true;
    return esito;
  }
  esito.Scritto = true;
  ImpostaElenco(p, elenco);
  // The file now holds the project (or, without its edits, the project as last saved with the
  // new list): "changed" is measured against what was written.
  if (salvaTutto)
    SegnaSalvato(p);
  else
    p.TestoSalvato = TestoFileProgetto(salvatoSenzaModifiche);

  // Every path deleted is built from checked parts only: the data folder as it is on disk
  // (never through a link leading elsewhere) and a checked name. A list the reader did not
  // check (a project built in memory) still deletes nothing but a picture of that folder.
  bool fuori = false;
  const std::optional<fs::path> dati = CartellaDatiReale(p, fuori);
  std::string condivisi;
  for (const std::string& nome : g.Cancellate) {
    const bool ancoraUsato = std::any_of(elenco.begin(), elenco.end(),
                                         [&](const std::string& n) { return StessoNome(n, nome); });
    if (ancoraUsato || !NomeImmagineAmmesso(nome)) continue;
    if (fuori) {
      esito.Conservati.push_back(nome);
      continue;
    }
    if (!dati) continue;
    const fs::path file = *dati / nome;
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (const auto altri = AltriProgettiCheLaElencano(p, *dati, nome); !altri.empty()) {
      esito.Conservati.push_back(nome);
      condivisi += "\n" + nome + " (elencata anche in ";
      for (size_t k = 0; k < altri.size(); ++k) condivisi += (k ? ", " : "") + altri[k];
      condivisi += ")";
      continue;
    }
    std::error_code ec;
    if (fs::remove(file, ec) && !ec)
      esito.Cancellati.push_back(nome);
    else
      esito.NonCancellati.push_back(nome);
  }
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
