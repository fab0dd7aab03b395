// Saving a project file another copy of the program may be working on.
#include "model/salvataggio_condiviso.h"

#include <algorithm>
#include <optional>

#include "model/blocco_progetto.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/nomi_immagini.h"
#include "model/stato.h"

namespace {

// A project read from the bytes (the file's now, or those this copy knew), on p's settings.
std::optional<Progetto> Letto(const Progetto& p, const std::string& contenuto) {
  Progetto q = p;
  NuovoProgetto(q);
  if (!LeggiContenutoProgetto(q, p.NomeFile, contenuto).Ok) return std::nullopt;
  return q;
}

// The values the file holds besides the picture list.
std::string AltriValori(Progetto q) {
  q.CartellaDati.clear();
  q.NomiImmagini.clear();
  return TestoFileProgetto(q);
}

bool Contiene(const std::vector<std::string>& elenco, const std::string& nome) {
  return std::any_of(elenco.begin(), elenco.end(),
                     [&](const std::string& n) { return StessoNome(n, nome); });
}

}  // namespace

ConfrontoConDisco ConfrontaConDisco(const Progetto& p) {
  ConfrontoConDisco c;
  if (p.TestoSuDisco.empty()) return c;
  const std::optional<Progetto> base = Letto(p, p.TestoSuDisco);
  if (!base) return c;
  c.BaseNota = true;
  c.ElencoBase = base->NomiImmagini;
  std::string ora;
  if (!LeggiFileIntero(p.NomeFile, ora, kMassimoFileProgetto).Ok || ora == p.TestoSuDisco) return c;
  const std::optional<Progetto> suDisco = Letto(p, ora);
  if (!suDisco) return c;
  const std::string altri = AltriValori(*suDisco);
  c.AltriDati = altri != AltriValori(*base) && altri != AltriValori(p);
  return c;
}

bool SovrascriviAltraCopia(const Progetto& p, Interfaccia& ui) {
  return ui.Domanda("Il file del progetto\n" + p.NomeFile +
                        "\nè stato modificato da un'altra copia del programma (di questo o di un "
                        "altro utente) dopo che questa lo ha aperto o salvato.\nSovrascrivere i "
                        "dati modificati dall'altra copia con quelli di questa?\n(L'elenco delle "
                        "immagini conserva in ogni caso le immagini aggiunte e tolte dall'altra "
                        "copia.)",
                    "Attenzione!");
}

void SegnaScritto(Progetto& p, const Progetto& scritto) {
  p.TestoSuDisco = ContenutoFileProgetto(scritto);
}

void SegnaScrittoSoloElenco(Progetto& p, const Progetto& scritto) {
  std::optional<Progetto> noto = p.TestoSuDisco.empty() ? std::nullopt : Letto(p, p.TestoSuDisco);
  if (!noto) {
    SegnaScritto(p, scritto);
    return;
  }
  noto->CartellaDati = scritto.CartellaDati;
  noto->NomiImmagini = scritto.NomiImmagini;
  SegnaScritto(p, *noto);
}

bool SalvaProgettoCondiviso(Progetto& p, Interfaccia& ui) {
  const BloccoProgetto blocco(p.NomeFile);
  if (!blocco.Preso()) {
    ui.Messaggio(blocco.Messaggio(), "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  Progetto nuovo = p;
  const ConfrontoConDisco disco = ConfrontaConDisco(p);
  if (disco.BaseNota) {
    // This copy's own changes to the list since it last read or wrote the file, laid on the
    // list the file holds now.
    std::vector<std::string> aggiunte, tolte;
    for (const std::string& n : p.NomiImmagini)
      if (!Contiene(disco.ElencoBase, n)) aggiunte.push_back(n);
    for (const std::string& n : disco.ElencoBase)
      if (!Contiene(p.NomiImmagini, n)) tolte.push_back(n);
    Progetto base = p;
    base.NomiImmagini = disco.ElencoBase;
    nuovo.NomiImmagini = ElencoDaScrivere(base, p.NomiImmagini, aggiunte, tolte);
    // A file lists no more pictures than the reader takes: this copy's own additions beyond
    // that stay out of the list (their files stay on disk), and the user is told which.
    if (static_cast<int>(nuovo.NomiImmagini.size()) > kMassimoImmagini) {
      std::string fuori;
      for (size_t k = kMassimoImmagini; k < nuovo.NomiImmagini.size(); ++k)
        fuori += "\n" + nuovo.NomiImmagini[k];
      nuovo.NomiImmagini.resize(kMassimoImmagini);
      ui.Messaggio(MessaggioLimiteImmagini() + "\nNon sono elencate nel progetto:" + fuori,
                   "Attenzione!", IconaMessaggio::Esclamazione);
    }
  }
  if (disco.AltriDati && !SovrascriviAltraCopia(p, ui)) return false;
  if (!SalvaFile(nuovo, p.NomeFile, &ui).Ok) return false;
  p.NomiImmagini = nuovo.NomiImmagini;
  SegnaScritto(p, p);
  SegnaSalvato(p);
  return true;
}

std::vector<std::string> ElencoDaScrivere(const Progetto& p, const std::vector<std::string>& proprio,
                                          const std::vector<std::string>& aggiunte,
                                          const std::vector<std::string>& tolte) {
  Progetto suDisco = p;
  NuovoProgetto(suDisco);
  if (!LeggiFile(suDisco, p.NomeFile).Ok) return proprio;
  const std::vector<std::string> base = suDisco.NomiImmagini;
  // Nothing changed on disk since this copy last wrote its list, or a list of pictures in
  // another folder, which cannot be joined to this one's.
  if (base == p.NomiImmagini ||
      (!base.empty() && !StessoNome(suDisco.CartellaDati, p.CartellaDati)))
    return proprio;
  std::vector<std::string> elenco = base;
  // One entry for each one the user removed, so that a name listed twice and removed once stays.
  for (const std::string& nome : tolte) {
    const auto it = std::find_if(elenco.begin(), elenco.end(),
                                 [&](const std::string& n) { return StessoNome(n, nome); });
    if (it != elenco.end()) elenco.erase(it);
  }
  for (const std::string& nome : aggiunte)
    if (std::none_of(elenco.begin(), elenco.end(), [&](const std::string& n) { return StessoNome(n, nome); }))
      elenco.push_back(nome);
  return elenco;
}

bool ScriviSoloElencoImmagini(Progetto& p, const std::vector<std::string>& elenco, Interfaccia& ui) {
  // The file as it was last saved, with only its image list (and its images folder) changed.
  Progetto salvato = p;
  NuovoProgetto(salvato);
  // Its refusal is said; a warning about lines left out was said when it was opened.
  const EsitoFile letto = LeggiFile(salvato, p.NomeFile);
  if (!letto.Ok) {
    ui.Messaggio(letto.Messaggio + "\nL'elenco delle immagini non è stato scritto nel file.",
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  salvato.CartellaDati = p.CartellaDati;
  salvato.NomiImmagini = elenco;
  if (!SalvaFile(salvato, p.NomeFile, &ui).Ok) return false;
  SegnaScrittoSoloElenco(p, salvato);
  p.NomiImmagini = elenco;
  // "Changed" is measured against what the file now holds: the edits are still unsaved.
  p.TestoSalvato = TestoFileProgetto(salvato);
  return true;
}
