// The DXF export run: the listed projects drawn side by side into one document, written whole.
#include "dxf/esportazione_dxf.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "drawing/destinazione.h"
#include "drawing/disegno_solaio.h"
#include "drawing/vista_piano.h"
#include "dxf/documento_dxf.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/comandi_file.h"
#include "model/dominio.h"
#include "model/formato.h"
#include "model/numeri_file.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/nomi_layer.h"
#include "model/stato.h"

namespace {

constexpr const char* kAttenzione = "Attenzione!";

// The unit factor stays within what the print scale's domain allows (the fewest units on the
// most millimetres to the most units on the fewest): every coordinate and text height of the
// file is multiplied by it, so any other value would write zeros or infinities.
std::optional<std::string> FattoreFuoriDominio(float fattore) {
  const DefinizioneCampo& mm = Definizione(Campo::MmStampa);
  const DefinizioneCampo& unita = Definizione(Campo::UnitaStampa);
  const double minimo = unita.Minimo * 0.1 / mm.Massimo, massimo = unita.Massimo * 0.1 / mm.Minimo;
  if (std::isfinite(fattore) && fattore >= minimo * (1 - 1e-6) && fattore <= massimo * (1 + 1e-6))
    return std::nullopt;
  return "La scala di stampa non è ammessa (fattore di scala " + FormatoNumV(fattore, 6) +
         "): impostare \"mm =\" e \"unità\" nei loro limiti.";
}

// Group codes whose value is a real number (DXF reference: 10-59, 110-149, 210-239, 460-469,
// 1010-1059).
bool CodiceReale(int codice) {
  return (codice >= 10 && codice <= 59) || (codice >= 110 && codice <= 149) ||
         (codice >= 210 && codice <= 239) || (codice >= 460 && codice <= 469) ||
         (codice >= 1010 && codice <= 1059);
}

}  // namespace

// The last guard before a file is written: a reader would take "inf" for a number.
std::optional<std::string> ValoreNonFinitoDxf(const std::string& documento) {
  size_t riga = 0, inizio = 0;
  int codice = -1;
  while (inizio < documento.size()) {
    size_t fine = documento.find('\n', inizio);
    if (fine == std::string::npos) fine = documento.size();
    std::string_view testo = std::string_view(documento).substr(inizio, fine - inizio);
    if (!testo.empty() && testo.back() == '\r') testo.remove_suffix(1);
    ++riga;
    if (riga % 2 == 1) {
      const auto letto = NumeroTesto(testo);
      codice = letto ? static_cast<int>(*letto) : -1;
    } else if (CodiceReale(codice)) {
      const auto valore = NumeroTesto(testo);
      if (!valore || !std::isfinite(*valore))
        return "riga " + std::to_string(riga) + ": \"" + std::string(testo.substr(0, 40)) + "\"";
    }
    inizio = fine + 1;
  }
  return std::nullopt;
}

void DisegnaPiantaDxf(const Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri) {
  DisegnaSolaio(progetto, DestinazioneDxf(progetto, uscita, parametri));
}

ParametriDxf ParametriEsportazione(const Progetto& p) {
  ParametriDxf t;
  t.FattoreDXF = p.FattoreDXF;
  t.ScalaDXF = p.FattoreDXF * 4;
  t.FormatoR12 = p.FormatoR12;
  return t;
}

std::string BaseFileDXF(const std::string& nome) {
  for (size_t i = 0; i + 4 <= nome.size(); ++i)
    if (nome[i] == '.' && MaiuscoloUtf8(std::string_view(nome).substr(i + 1, 3)) == "QFS")
      return nome.substr(0, i + 1);
  return {};
}

int IndiceProgettoAperto(const Progetto& p, const std::string& cartella,
                         const std::vector<std::string>& elenco) {
  if (Anonimo(p.NomeFile)) return -1;
  const std::filesystem::path aperto = PercorsoSistema(p.NomeFile);
  for (size_t i = 0; i < elenco.size(); ++i) {
    const std::filesystem::path listato = PercorsoSistema(cartella.empty() ? elenco[i] : cartella + "/" + elenco[i]);
    std::error_code e;
    if (std::filesystem::equivalent(aperto, listato, e) && !e) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string> DocumentoProgettiDxf(const Progetto& aperto, const std::string& cartella,
                                                const std::vector<std::string>& elenco,
                                                Interfaccia& ui, const DisegnoDxf& disegna,
                                                const AvanzamentoDxf& avanzamento, int indiceAperto) {
  // Whatever set the names (dialog, settings file, a caller), a name readers refuse stops the run.
  if (const auto nome = ControllaNomiLayer(aperto.NomiLayer)) {
    ui.Messaggio(*nome + "\nGenerazione file DXF impossibile!", kAttenzione,
                 IconaMessaggio::Esclamazione);
    return std::nullopt;
  }
  if (const auto scala = FattoreFuoriDominio(aperto.FattoreDXF)) {
    ui.Messaggio(*scala + "\nGenerazione file DXF impossibile!", kAttenzione, IconaMessaggio::Esclamazione);
    return std::nullopt;
  }
  ParametriDxf t = ParametriEsportazione(aperto);
  DocumentoDxf documento(t.FormatoR12);
  t.OffsetXDXF = 0;
  int disegnati = 0;
  const size_t n = elenco.size();
  for (size_t i = 0; i < n; ++i) {
    t.OffsetYDXF = 0;
    // The listed name is the file's own spelling: on this system "a.qfs" and "a.QFS" differ.
    const std::string percorso = cartella.empty() ? elenco[i] : cartella + "/" + elenco[i];
    Progetto progetto = aperto;
    EsitoFile letto;
    if (static_cast<int>(i) != indiceAperto) {
      NuovoProgetto(progetto);
      progetto.NomiLayer = aperto.NomiLayer;
      progetto.ColoriLayer = aperto.ColoriLayer;
      letto = LeggiFile(progetto, percorso);
    }
    if (!letto.Ok) {
      // The reason is the reader's; what follows from it is the export's: the open project
      // is not concerned.
      const bool prosegui = ui.Domanda(
          "Il file dati \"" + elenco[i] + "\" non può essere disegnato nel file DXF.\n" +
              letto.Messaggio +
              "\n\nProseguire la generazione del file DXF senza questo file?\n"
              "(No: il file DXF non viene scritto.)",
          kAttenzione);
      if (!prosegui) return std::nullopt;
    } else {
      // Drawn as the program shows it: an opening the file holds outside the grid's rules is
      // drawn adapted, and the user is told so.
      if (!letto.Avviso.empty())
        ui.Messaggio(letto.Avviso + "\nNel file DXF il foro è disegnato così adattato.", kAttenzione,
                     IconaMessaggio::Informazione);
      if (static_cast<int>(i) != indiceAperto) progetto.NomeFile = percorso;
      VistaPiano vista;
      EstensioneDisegno(progetto, vista);
      disegna(progetto, documento, t);
      ++disegnati;
      const float larghezza = vista.EstXMax - vista.EstXMin;  // cm
      if (larghezza > 0) t.OffsetXDXF += larghezza;
    }
    if (avanzamento) avanzamento(static_cast<int>(100 * (i + 1) / n));
  }
  if (disegnati == 0) {
    ui.Messaggio("Nessuno dei file dati selezionati può essere letto.\nGenerazione file DXF impossibile!",
                 kAttenzione, IconaMessaggio::Esclamazione);
    return std::nullopt;
  }
  StratiDxf strati;
  strati.NomiLayer = aperto.NomiLayer;
  strati.ColoriLayer = aperto.ColoriLayer;
  std::string testo = documento.Componi(strati, t.FattoreDXF);
  if (const auto nonFinito = ValoreNonFinitoDxf(testo)) {
    ui.Messaggio("Il disegno contiene un valore che non è un numero finito (" + *nonFinito +
                     ").\nGenerazione file DXF impossibile!",
                 kAttenzione, IconaMessaggio::Esclamazione);
    return std::nullopt;
  }
  return testo;
}

namespace {

// The open project in the run, drawn as the screen shows it: listed with edits not saved, it is
// offered for saving; untitled with edits, it is offered for saving and, once saved, added at
// the end. Its index in the list, -1 when it is not drawn; nothing when the user stops the run
// (Cancel, or a save that did not happen).
std::optional<int> ProgettoApertoNelDisegno(Progetto& p, std::vector<std::string>& elenco, Interfaccia& ui) {
  const int indice = IndiceProgettoAperto(p, p.CartellaDXF, elenco);
  if (!ProgettoModificato(p)) return indice;
  if (indice >= 0) {
    const Risposta r = ui.DomandaAnnulla(
        "Il progetto aperto \"" + TitoloFile(p.NomeFile) +
            "\" è tra i file dati da disegnare e ha modifiche non salvate.\n"
            "Salvarlo prima di generare il file DXF?\n\n"
            "Sì: il progetto viene salvato; No: non viene salvato.\n"
            "In entrambi i casi il file DXF lo disegna come è ora sullo schermo.",
        kAttenzione);
    if (r == Risposta::Annulla) return std::nullopt;
    if (r == Risposta::Si && !SalvaProgetto(p, ui)) return std::nullopt;
    return indice;
  }
  if (!Anonimo(p.NomeFile)) return -1;
  const Risposta r = ui.DomandaAnnulla(
      "Il progetto aperto non è ancora stato salvato e non può stare tra i file dati da "
      "disegnare.\nSalvarlo ora e disegnarlo nel file DXF dopo i file dati elencati?\n\n"
      "Sì: il progetto viene salvato e disegnato; No: il file DXF riporta solo i file dati "
      "elencati.",
      kAttenzione);
  if (r == Risposta::Annulla) return std::nullopt;
  if (r == Risposta::No) return -1;
  if (!SalvaProgetto(p, ui)) return std::nullopt;
  // Saved over a listed file, it stands in that file's place; anywhere else, after the list.
  if (const int sostituito = IndiceProgettoAperto(p, p.CartellaDXF, elenco); sostituito >= 0) return sostituito;
  elenco.push_back(TitoloFile(p.NomeFile));
  return static_cast<int>(elenco.size()) - 1;
}

}  // namespace

std::string NomeDXFProposto(const Progetto& p, const UltimoDisegnoDXF& ultimo,
                            const std::vector<std::string>& elenco) {
  std::vector<std::string> basi;
  for (const std::string& nome : elenco) basi.push_back(BaseFileDXF(nome));
  std::error_code e;
  const bool stessoElenco = !ultimo.File.empty() && basi == ultimo.Elenco && !p.CartellaDXF.empty() &&
                            std::filesystem::equivalent(PercorsoSistema(p.CartellaDXF),
                                                        PercorsoSistema(ultimo.Cartella), e) && !e;
  if (stessoElenco) return ultimo.File;
  // A drawing is named after the project it draws: the open one when it is listed, else the
  // first listed.
  const int aperto = IndiceProgettoAperto(p, p.CartellaDXF, elenco);
  std::string nome = aperto >= 0      ? TitoloFile(p.NomeFile)
                     : elenco.empty() ? (Anonimo(p.NomeFile) ? "Solaio001.QFS" : TitoloFile(p.NomeFile))
                                      : elenco.front();
  // Capitals keep every character's length: the extension found there is the name's own.
  if (const size_t punto = MaiuscoloUtf8(nome).rfind(".QFS"); punto != std::string::npos && punto + 4 == nome.size())
    nome.erase(punto);
  return nome + ".DXF";
}

bool SalvaDXF(Progetto& p, UltimoDisegnoDXF& ultimo, const std::vector<std::string>& elencoScelto, Interfaccia& ui,
              const DisegnoDxf& disegna, const AvanzamentoDxf& avanzamento) {
  std::vector<std::string> elenco = elencoScelto;
  const std::optional<int> aperto = ProgettoApertoNelDisegno(p, elenco, ui);
  if (!aperto) return false;
  if (elenco.empty()) {
    ui.Messaggio("Non sono stati selezionati i file dati.\nGenerazione file DXF impossibile!",
                 kAttenzione, IconaMessaggio::Esclamazione);
    return false;
  }
  // Offered before the list is kept: the last drawing's name only for the same list again.
  const std::string proposto = NomeDXFProposto(p, ultimo, elenco);
  ultimo.Elenco.clear();
  for (const std::string& nome : elenco) ultimo.Elenco.push_back(BaseFileDXF(nome));
  ultimo.Cartella = p.CartellaDXF;

  DialogoFile d;
  d.Salva = true;
  d.Titolo = "Salva file DXF";
  d.Descrizione = "File Disegno (*.DXF)";
  d.Modello = "*.DXF;*.dxf";
  d.NomeIniziale = proposto;
  d.EstensionePredefinita = "DXF";
  d.ConfermaSovrascrittura = true;
  // The DXF file goes with the folder set in the dialog; the project's folder only without one.
  d.Cartella = p.CartellaDXF;
  const auto scelto = ScegliFileDa(p, d, ui);
  if (!scelto || scelto->empty()) return false;
  ultimo.File = *scelto;

  const auto documento = DocumentoProgettiDxf(p, p.CartellaDXF, elenco, ui, disegna, avanzamento, *aperto);
  if (avanzamento) avanzamento(0);
  if (!documento) return false;
  // A temporary file beside the target, renamed over it only once written, flushed and closed:
  // a failure leaves the old file as it was.
  const EsitoFile scritto = ScriviFileSicuro(*scelto, *documento);
  if (!scritto.Ok) {
    ui.Messaggio("Il file DXF non è stato scritto.\n" + scritto.Messaggio, kAttenzione,
                 IconaMessaggio::Esclamazione);
    return false;
  }
  ui.Messaggio("File DXF salvato:\n" + *scelto, "File DXF", IconaMessaggio::Informazione);
  return true;
}
