// The DXF export run: the listed projects drawn side by side into one document, written whole.
#include "dxf/esportazione_dxf.h"

#include "drawing/destinazione.h"
#include "drawing/disegno_solaio.h"
#include "drawing/vista_piano.h"
#include "dxf/documento_dxf.h"
#include "model/cartelle.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/interfaccia.h"
#include "model/nomi_layer.h"
#include "model/stato.h"

namespace {

constexpr const char* kAttenzione = "Attenzione!";

}  // namespace

void DisegnaPiantaDxf(Progetto& progetto, UscitaDxf& uscita, const ParametriDxf& parametri) {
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
  for (size_t i = 0; i + 4 <= nome.size(); ++i) {
    if (nome[i] != '.') continue;
    bool uguale = true;
    for (size_t k = 1; k < 4; ++k) {
      char c = nome[i + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
      uguale = uguale && c == "QFS"[k - 1];
    }
    if (uguale) return nome.substr(0, i + 1);
  }
  return {};
}

std::optional<std::string> DocumentoProgettiDxf(const Progetto& aperto, const std::string& cartella,
                                                const std::vector<std::string>& elenco,
                                                Interfaccia& ui, const DisegnoDxf& disegna,
                                                const AvanzamentoDxf& avanzamento) {
  // Whatever set the names (dialog, settings file, a caller), a name readers refuse stops the run.
  if (const auto nome = ControllaNomiLayer(aperto.NomiLayer)) {
    ui.Messaggio(*nome + "\nGenerazione file DXF impossibile!", kAttenzione,
                 IconaMessaggio::Esclamazione);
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
    // The copy must not reach back into the windows of the open project.
    progetto.ResetScala3D = nullptr;
    progetto.AdattaVistaPiano = nullptr;
    NuovoProgetto(progetto);
    progetto.NomiLayer = aperto.NomiLayer;
    progetto.ColoriLayer = aperto.ColoriLayer;
    const EsitoFile letto = LeggiFile(progetto, percorso);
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
      progetto.NomeFile = percorso;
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
  return documento.Componi(strati, t.FattoreDXF);
}

bool SalvaDXF(Progetto& p, const std::vector<std::string>& elenco, Interfaccia& ui,
              const DisegnoDxf& disegna, const AvanzamentoDxf& avanzamento) {
  p.NumFileDXF = static_cast<int>(elenco.size());
  if (elenco.empty()) {
    ui.Messaggio("Non sono stati selezionati i file dati.\nGenerazione file DXF impossibile!",
                 kAttenzione, IconaMessaggio::Esclamazione);
    return false;
  }
  p.ElencoFileDXF.clear();
  for (const std::string& nome : elenco) p.ElencoFileDXF.push_back(BaseFileDXF(nome));

  DialogoFile d;
  d.Salva = true;
  d.Titolo = "Salva file DXF";
  d.Descrizione = "File Disegno (*.DXF)";
  d.Modello = "*.DXF;*.dxf";
  d.NomeIniziale = p.NomeFileDXF;
  d.EstensionePredefinita = "DXF";
  d.ConfermaSovrascrittura = true;
  // The DXF file goes with the folder set in the dialog; the project's folder only without one.
  d.Cartella = p.CartellaDXF;
  const auto scelto = ScegliFileDa(p, d, ui);
  if (!scelto || scelto->empty()) return false;
  p.NomeFileDXF = *scelto;

  const auto documento = DocumentoProgettiDxf(p, p.CartellaDXF, elenco, ui, disegna, avanzamento);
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
