// The project commands (new, open, save, save as) and the main window's caption.
#include "model/comandi_file.h"

#include <filesystem>
#include <system_error>

#include "model/carichi_digitati.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/copia_immagini.h"
#include "model/gestione_immagini.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/localita.h"
#include "model/ricalcolo_carichi.h"
#include "model/salvataggio_condiviso.h"
#include "model/stato.h"

namespace {

// Linux file names are case-sensitive: the filter shows both spellings of the extension.
DialogoFile DialogoProgetto(bool salva, const std::string& nomeIniziale) {
  DialogoFile d;
  d.Salva = salva;
  d.Titolo = salva ? "Salva" : "Apri";
  d.Descrizione = "File Dati (*.QFS)";
  d.Modello = "*.QFS;*.qfs";
  d.NomeIniziale = nomeIniziale;
  d.EstensionePredefinita = "QFS";
  d.DeveEsistere = !salva;
  d.ConfermaSovrascrittura = salva;
  return d;
}

// Whether the user has already been told, in the question that led to the save, which typed
// loads the file will not keep: asking again would only repeat it.
enum class CarichiNominati { No, GiaDetti };

// The file holds no loads: a project with typed ones is written only once the user, told which
// values the file will not keep, goes on. `digitati` receives them.
bool ConfermaCarichiDigitati(const Progetto& p, Interfaccia& ui, std::vector<CaricoDigitato>& digitati,
                             CarichiNominati nominati) {
  digitati = CarichiDigitati(p);
  return digitati.empty() || nominati == CarichiNominati::GiaDetti ||
         ui.Domanda(DomandaCarichiNonSalvati(digitati), "Carichi digitati");
}

// Once the file is written: what it did not keep, so that opening it again in this session can
// name what the recompute replaced.
void RicordaCarichiNonSalvati(Progetto& p, std::vector<CaricoDigitato> digitati) {
  if (digitati.empty())
    p.CarichiPersi.erase(p.NomeFile);
  else
    p.CarichiPersi[p.NomeFile] = std::move(digitati);
}

// A file saved in this session with typed loads: the values its opening replaced are named.
void AvvisaCarichiPersi(const Progetto& p, Interfaccia& ui) {
  // Loads the analysis refused are not the opening's own: the refusal has been said instead.
  const auto persi = p.CarichiPersi.find(p.NomeFile);
  if (persi == p.CarichiPersi.end() || p.CarichiRifiutati) return;
  if (const std::string avviso = AvvisoCarichiSostituiti(persi->second, p); !avviso.empty())
    ui.Messaggio("Il file non conserva i carichi digitati prima del salvataggio: all'apertura sono "
                 "stati ricalcolati.\n" + avviso,
                 "Attenzione!", IconaMessaggio::Esclamazione);
}

}  // namespace

bool Anonimo(const std::string& nome) { return nome.empty() || nome == "Anonimo"; }

void PreparaProgettoSostituito(Progetto& p, Interfaccia& ui, OrigineProgetto origine) {
  const bool daFile = origine != OrigineProgetto::Nuovo;
  if (daFile)
    SelezionaLocalitaDelProgetto(p);
  else
    SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  // The loads follow the site just selected: the engine reads the comune's province from the
  // archive.
  CalcolaCarichiAvviso(p, ui);
  if (daFile) AvvisaCarichiPersi(p, ui);
  SegnaSalvato(p);
  // The file still holds the values before they were adapted (or the picture lines left out).
  if (origine == OrigineProgetto::FileAdattato) p.TestoSalvato.clear();
  AggiornaTitolo(p, ui);
  if (daFile) AvvisaLocalitaSconosciuta(p, ui);
}

void ProgettoNuovo(Progetto& p, Interfaccia& ui) {
  NuovoProgetto(p);
  p.NomeFile.clear();
  // The constructor sets the default site and geometry but neither the site's lists nor the
  // loads: without these the grid and the report would show the previous project's comune and
  // loads beside the new slab.
  PreparaProgettoSostituito(p, ui, OrigineProgetto::Nuovo);
}

bool ApriFile(Progetto& p, Interfaccia& ui) {
  const auto scelto = ScegliFileDa(p, DialogoProgetto(false, "*.QFS"), ui);
  if (!scelto || scelto->empty()) return false;
  Progetto nuovo = p;
  NuovoProgetto(nuovo);
  const EsitoFile letto = LeggiFile(nuovo, *scelto, &ui);
  if (!letto.Ok) return false;
  nuovo.NomeFile = *scelto;
  p = std::move(nuovo);
  PreparaProgettoSostituito(p, ui, letto.Avviso.empty() ? OrigineProgetto::File : OrigineProgetto::FileAdattato);
  return true;
}

void AvvisaLocalitaSconosciuta(const Progetto& p, Interfaccia& ui) {
  // A project written with another locality archive: its site is shown as unknown, and the
  // user learns why before relying on the loads or the report.
  if (!ArchivioDi(p).Righe.empty() && !ComuneSelezionato(p))
    ui.Messaggio("Il comune del progetto (codice ISTAT " + CodiceIstat(p.CodComune) +
                     ") non è presente nell'archivio delle località: nella griglia e nella "
                     "relazione la località risulta sconosciuta.\nScegliere il comune nella "
                     "griglia dei dati.",
                 "Attenzione!", IconaMessaggio::Esclamazione);
  // A comune the archive names whose altitude the table cannot give: the altitude saved in the
  // project stands, and the engineer learns that the table could not confirm it.
  if (!ComuneSelezionato(p)) return;
  if (const std::string avviso = AvvisoAltitudineDelProgetto(p); !avviso.empty())
    ui.Messaggio(avviso, "Attenzione!", IconaMessaggio::Esclamazione);
}

namespace {

bool SalvaConNome(Progetto& p, Interfaccia& ui, CarichiNominati nominati) {
  std::vector<CaricoDigitato> digitati;
  if (!ConfermaCarichiDigitati(p, ui, digitati, nominati)) return false;
  const auto scelto = ScegliFileDa(
      p, DialogoProgetto(true, Anonimo(p.NomeFile) ? "Solaio001.QFS" : p.NomeFile), ui);
  if (!scelto || scelto->empty()) return false;
  // Over an existing file the write goes as a save does, under that file's lock: over the open
  // project's own file, what another copy did to it since is kept (or asked about); another
  // file, which the user chose to replace, waits for a copy still writing it.
  const bool stesso = !Anonimo(p.NomeFile) && StessoFileSuDisco(p.NomeFile, *scelto);
  ScritturaCondivisa scrittura(p, *scelto, stesso ? p.TestoSuDisco : std::string(),
                               stesso ? ScopoScrittura::Progetto : ScopoScrittura::Sostituzione);
  if (!scrittura.Pronta(ui)) return false;
  // The new project takes its pictures with it, into its own images folder; the old project
  // keeps its own.
  const std::string cartella = CartellaDelFileReale(*scelto);
  const CopiaImmagini copia = CopiaImmaginiPerNuovoNome(p, *scelto, cartella);
  Progetto nuovo = p;
  if (!p.NomiImmagini.empty()) {
    nuovo.CartellaDati = copia.CartellaDati;
    nuovo.NomiImmagini = copia.Nomi;
  }
  nuovo.NomeFile = *scelto;
  nuovo.CartellaProgetto = cartella;
  const ElencoImmagini elenco = EntroIlLimite(scrittura.Unisci(nuovo, nuovo.NomiImmagini), ui);
  if ((scrittura.AltriDati(nuovo) && !SovrascriviAltraCopia(nuovo, ui)) ||
      !scrittura.Scrivi(nuovo, elenco, true, ui)) {
    AnnullaCopiaImmagini(copia);
    return false;
  }
  p = std::move(nuovo);
  // The pictures dropped from the list are still the file's before when the project went to
  // another file: only a save over the same file lets their files go.
  if (stesso)
    CancellaImmaginiTolte(p, ui);
  else
    p.ImmaginiTolte.clear();
  RicordaCarichiNonSalvati(p, std::move(digitati));
  AggiornaTitolo(p, ui);
  if (const std::string perse = MessaggioImmaginiNonCopiate(copia, *scelto); !perse.empty())
    ui.Messaggio(perse, "Attenzione!", IconaMessaggio::Esclamazione);
  return true;
}

bool SalvaProgetto(Progetto& p, Interfaccia& ui, CarichiNominati nominati) {
  if (Anonimo(p.NomeFile)) return SalvaConNome(p, ui, nominati);
  std::vector<CaricoDigitato> digitati;
  if (!ConfermaCarichiDigitati(p, ui, digitati, nominati)) return false;
  if (!SalvaProgettoCondiviso(p, ui)) return false;
  RicordaCarichiNonSalvati(p, std::move(digitati));
  // The file no longer lists the pictures dropped from the list: their files go now.
  CancellaImmaginiTolte(p, ui);
  return true;
}

}  // namespace

bool SalvaConNome(Progetto& p, Interfaccia& ui) { return SalvaConNome(p, ui, CarichiNominati::No); }

bool SalvaProgetto(Progetto& p, Interfaccia& ui) { return SalvaProgetto(p, ui, CarichiNominati::No); }

namespace {

// Yes saves (and the caller goes on only when the file was written), No goes on, Cancel stops.
bool RispostaSalvataggio(Progetto& p, Interfaccia& ui, Risposta r, CarichiNominati nominati) {
  switch (r) {
    case Risposta::Si: return SalvaProgetto(p, ui, nominati);
    case Risposta::No: return true;
    case Risposta::Annulla: return false;
  }
  return false;
}

}  // namespace

bool ConfermaAbbandono(Progetto& p, Interfaccia& ui, const std::string& azione,
                       const std::string& titolo) {
  // Typed loads are lost whatever the answer: no file keeps them. They are named, and with
  // nothing else to save the question is only whether to go on without them.
  const std::vector<CaricoDigitato> digitati = CarichiDigitati(p);
  if (!ProgettoModificato(p))
    return digitati.empty() || ui.Domanda(CarichiCheSiPerdono(digitati) + "\n\nProcedere comunque?", titolo);
  std::string domanda = "Vuoi salvare prima " + azione + "?";
  if (!digitati.empty()) domanda += "\n\n" + CarichiCheSiPerdono(digitati);
  // The question names the typed loads: a Yes has heard them, the save does not ask again.
  return RispostaSalvataggio(p, ui, ui.DomandaAnnulla(domanda, titolo), CarichiNominati::GiaDetti);
}

bool ConfermaUscita(Progetto& p, Interfaccia& ui) {
  return ConfermaAbbandono(p, ui, "di uscire", "Uscita dal programma");
}

bool DaSalvare(const Progetto& p) { return ProgettoModificato(p) || !CarichiDigitati(p).empty(); }

std::string TitoloFinestra(const Progetto& p) {
  // Unsaved work is marked before the title, as desktop programs do.
  return std::string(DaSalvare(p) ? "*" : "") + "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ " +
         TitoloFile(p.NomeFile) + " ]";
}

void AggiornaTitolo(const Progetto& p, Interfaccia& ui) { ui.ImpostaTitolo(TitoloFinestra(p)); }

std::string NomeProgettoRigaComando(const std::string& nome) {
  // Capitals keep every character's length, so a place found in them is the same in the name.
  const size_t p = MaiuscoloUtf8(nome).rfind(".QFS");
  if (p == std::string::npos) return {};
  // The file the user named, whatever its name holds after the extension ("A.QFS - copia.QFS",
  // a folder "Lavori.qfs"): a name that exists is never cut to another file's.
  if (EsisteFile(nome)) return nome;
  return nome.substr(0, p + 4);
}

std::string AvvisoNomeRigaComando(const std::string& nome, const std::string& aperto) {
  if (aperto.empty() || aperto == nome) return {};
  return "Il file\n" + nome + "\nnon esiste: è stato aperto il progetto\n" + aperto +
         "\nil cui nome è quello indicato fino all'estensione \".QFS\".";
}
