// The image manager's working list and its confirmation.
#include "model/gestione_immagini.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "model/cartelle.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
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

bool NomeSemplice(const std::string& nome) {
  return !nome.empty() && nome.find_first_of("/\\") == std::string::npos &&
         nome.find("..") == std::string::npos;
}

bool FileImmagineEsiste(const Progetto& p, const std::string& nome) {
  std::error_code ec;
  return std::filesystem::is_regular_file(PercorsoImmagine(p, nome), ec);
}

// The list and its count move together.
void ImpostaElenco(Progetto& p, const std::vector<std::string>& elenco) {
  p.NomiImmagini = elenco;
  p.NumImmagini = static_cast<int>(elenco.size());
}

}  // namespace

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
    EsitoFile letto = LeggiFile(salvato, p.NomeFile, &ui);
    if (!letto.Ok) {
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

  // A list the reader did not check (a project built in memory) still deletes nothing but a
  // picture in the project's data folder.
  const bool cartellaAmmessa = CartellaDatiAmmessa(p.CartellaDati);
  for (const std::string& nome : g.Cancellate) {
    const bool ancoraUsato = std::any_of(elenco.begin(), elenco.end(),
                                         [&](const std::string& n) { return StessoNome(n, nome); });
    if (ancoraUsato || !cartellaAmmessa || !NomeImmagineAmmesso(nome) || !FileImmagineEsiste(p, nome))
      continue;
    std::error_code ec;
    if (std::filesystem::remove(PercorsoImmagine(p, nome), ec) && !ec)
      esito.Cancellati.push_back(nome);
    else
      esito.NonCancellati.push_back(nome);
  }
  if (!esito.NonCancellati.empty()) {
    std::string testo = "Impossibile cancellare i file delle immagini:";
    for (const std::string& nome : esito.NonCancellati) testo += "\n" + PercorsoImmagine(p, nome);
    ui.Messaggio(testo, "Attenzione!", IconaMessaggio::Esclamazione);
  }
  return esito;
}
