// Writing a project file another copy of the program may be working on.
#include "model/salvataggio_condiviso.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "model/cartelle.h"
#include "model/file_progetto.h"
#include "model/interfaccia.h"
#include "model/nomi_immagini.h"
#include "model/stato.h"

namespace {

// A project read from the bytes (the file's now, or those this copy knew), on p's settings.
std::unique_ptr<Progetto> Letto(const Progetto& p, const std::string& nome,
                                const std::string& contenuto, EsitoFile* esito = nullptr) {
  auto q = std::make_unique<Progetto>(p);
  NuovoProgetto(*q);
  const EsitoFile e = LeggiContenutoProgetto(*q, nome, contenuto);
  if (esito) *esito = e;
  if (!e.Ok) return nullptr;
  return q;
}

// The values the file holds besides the picture list.
std::string AltriValori(Progetto q) {
  q.CartellaDati.clear();
  q.NomiImmagini.clear();
  return TestoFileProgetto(q);
}

std::vector<std::string>::const_iterator Trova(const std::vector<std::string>& elenco,
                                               const std::string& nome) {
  return std::find_if(elenco.begin(), elenco.end(),
                      [&](const std::string& n) { return StessoNome(n, nome); });
}

}  // namespace

void SegnaScritto(Progetto& p, const Progetto& scritto) {
  p.TestoSuDisco = ContenutoFileProgetto(scritto);
}

void SegnaScrittoSoloElenco(Progetto& p, const Progetto& scritto) {
  std::unique_ptr<Progetto> noto =
      p.TestoSuDisco.empty() ? nullptr : Letto(p, p.NomeFile, p.TestoSuDisco);
  if (!noto) {
    SegnaScritto(p, scritto);
    return;
  }
  noto->CartellaDati = scritto.CartellaDati;
  noto->NomiImmagini = scritto.NomiImmagini;
  SegnaScritto(p, *noto);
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

ScritturaCondivisa::ScritturaCondivisa(const Progetto& p, const std::string& nome,
                                       const std::string& noto, ScopoScrittura scopo)
    : blocco_(nome), nome_(nome), scopo_(scopo) {
  if (!blocco_.Preso()) return;
  struct stat st {};
  esiste_ = ::stat(PercorsoSistema(nome).c_str(), &st) == 0 || errno != ENOENT;
  letto_ = LeggiFileIntero(nome, contenuto_, kMassimoFileProgetto);
  if (letto_.Ok) suDisco_ = Letto(p, nome, contenuto_, &letto_);
  if (!noto.empty()) noto_ = Letto(p, nome, noto);
}

ScritturaCondivisa::~ScritturaCondivisa() = default;

bool ScritturaCondivisa::Pronta(Interfaccia& ui) {
  if (!blocco_.Preso()) {
    ui.Messaggio(blocco_.Messaggio(), "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  // A file the writer would refuse is said before anything is made for it (a picture).
  if (const EsitoFile scrivibile = ControllaSostituibile(nome_); !scrivibile.Ok) {
    ui.Messaggio(scrivibile.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  // A file that is there and that this copy cannot read (written by a later version, edited by
  // hand) is not rewritten with this copy's values as if nothing had changed: a list write
  // leaves it as it is, a save asks.
  if (suDisco_ || !esiste_ || scopo_ == ScopoScrittura::Sostituzione) return true;
  const std::string perche = "Il file del progetto\n" + nome_ +
                             "\nnon può essere letto da questa copia del programma:\n" +
                             letto_.Messaggio;
  if (scopo_ == ScopoScrittura::Elenco) {
    ui.Messaggio(perche + "\nL'elenco delle immagini non è stato scritto: il file è rimasto com'era.",
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  return ui.Domanda(perche + "\nSostituirlo con il progetto aperto in questa copia?\n(Quello che "
                             "il file contiene ora andrebbe perso.)",
                    "Attenzione!");
}

bool ScritturaCondivisa::AltriDati(const Progetto& p) const {
  if (!noto_ || !suDisco_ || contenuto_ == p.TestoSuDisco) return false;
  const std::string altri = AltriValori(*suDisco_);
  return altri != AltriValori(*noto_) && altri != AltriValori(p);
}

ElencoImmagini ScritturaCondivisa::Unisci(const Progetto& p, const std::vector<std::string>& mio,
                                          const std::vector<std::string>& tolteDallUtente) const {
  const ElencoImmagini proprio{mio, p.CartellaDati};
  // What this copy's own changes are measured from.
  const std::vector<std::string>* base = nullptr;
  if (noto_)
    base = &noto_->NomiImmagini;
  else if (scopo_ == ScopoScrittura::Elenco)
    base = &p.NomiImmagini;
  if (!base || !suDisco_) return proprio;
  const std::vector<std::string>& disco = suDisco_->NomiImmagini;
  // Nothing changed on disk since this copy last read or wrote the list; or pictures of another
  // images folder, which cannot be joined to these.
  if (disco == *base) return proprio;
  if (!disco.empty() && !mio.empty() && !StessoNome(suDisco_->CartellaDati, p.CartellaDati))
    return proprio;
  // One entry removed for each one this copy removed (a name listed twice and removed once
  // stays); what is left of its own list is what it added.
  std::vector<std::string> aggiunte = mio, tolte;
  for (const std::string& nome : *base) {
    const auto it = Trova(aggiunte, nome);
    if (it != aggiunte.end())
      aggiunte.erase(it);
    else
      tolte.push_back(nome);
  }
  // A name the user removed leaves the list even when this copy had not written it yet.
  std::vector<std::string> giaTolte = tolte;
  for (const std::string& nome : tolteDallUtente) {
    const auto it = Trova(giaTolte, nome);
    if (it != giaTolte.end())
      giaTolte.erase(it);
    else
      tolte.push_back(nome);
  }
  ElencoImmagini unito{disco, p.CartellaDati};
  if (!disco.empty() && (mio.empty() || p.CartellaDati.empty()))
    unito.CartellaDati = suDisco_->CartellaDati;
  for (const std::string& nome : tolte) {
    const auto it = Trova(unito.Nomi, nome);
    if (it != unito.Nomi.end()) unito.Nomi.erase(it);
  }
  for (const std::string& nome : aggiunte)
    if (Trova(unito.Nomi, nome) == unito.Nomi.end()) unito.Nomi.push_back(nome);
  // Pictures this copy dropped from its list (to be deleted at its next save) do not come back
  // from the file, which still lists them.
  for (const std::string& nome : p.ImmaginiTolte) {
    const auto it = Trova(unito.Nomi, nome);
    if (it != unito.Nomi.end()) unito.Nomi.erase(it);
  }
  return unito;
}

bool ScritturaCondivisa::Scrivi(Progetto& p, const ElencoImmagini& elenco, bool tutto,
                                Interfaccia& ui) {
  if (tutto) {
    Progetto nuovo = p;
    nuovo.NomiImmagini = elenco.Nomi;
    nuovo.CartellaDati = elenco.CartellaDati;
    if (!SalvaFile(nuovo, nome_, &ui).Ok) return false;
    p.NomiImmagini = elenco.Nomi;
    p.CartellaDati = elenco.CartellaDati;
    SegnaScritto(p, p);
    SegnaSalvato(p);
    return true;
  }
  // The file as it stands, with only its picture list (and images folder) changed. Its refusal
  // is said; a warning about lines left out was said when it was opened.
  if (!suDisco_) {
    ui.Messaggio(letto_.Messaggio + "\nL'elenco delle immagini non è stato scritto nel file.",
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  Progetto salvato = *suDisco_;
  salvato.CartellaDati = elenco.CartellaDati;
  salvato.NomiImmagini = elenco.Nomi;
  if (!SalvaFile(salvato, nome_, &ui).Ok) return false;
  SegnaScrittoSoloElenco(p, salvato);
  p.NomiImmagini = elenco.Nomi;
  p.CartellaDati = elenco.CartellaDati;
  // "Changed" is measured against what the file now holds: the edits are still unsaved.
  p.TestoSalvato = TestoFileProgetto(salvato);
  return true;
}

ElencoImmagini EntroIlLimite(ElencoImmagini elenco, Interfaccia& ui) {
  if (static_cast<int>(elenco.Nomi.size()) <= kMassimoImmagini) return elenco;
  std::string fuori;
  for (size_t k = kMassimoImmagini; k < elenco.Nomi.size(); ++k) fuori += "\n" + elenco.Nomi[k];
  elenco.Nomi.resize(kMassimoImmagini);
  ui.Messaggio(MessaggioLimiteImmagini() + "\nNon sono elencate nel progetto:" + fuori,
               "Attenzione!", IconaMessaggio::Esclamazione);
  return elenco;
}

bool SalvaProgettoCondiviso(Progetto& p, Interfaccia& ui) {
  ScritturaCondivisa scrittura(p, p.NomeFile, p.TestoSuDisco, ScopoScrittura::Progetto);
  if (!scrittura.Pronta(ui)) return false;
  const ElencoImmagini elenco = EntroIlLimite(scrittura.Unisci(p, p.NomiImmagini), ui);
  if (scrittura.AltriDati(p) && !SovrascriviAltraCopia(p, ui)) return false;
  return scrittura.Scrivi(p, elenco, true, ui);
}
