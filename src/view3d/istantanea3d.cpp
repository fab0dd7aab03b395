// The snapshot command's folder, name, write, list and messages.
#include "view3d/istantanea3d.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "model/cartelle.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/gestione_immagini.h"
#include "model/interfaccia.h"
#include "model/programma.h"
#include "model/salvataggio_condiviso.h"
#include "model/stato.h"

namespace {

std::string CartellaImmagini(const Progetto& p) { return p.CartellaProgetto + p.CartellaDati; }

// The images folder: named after the file for a project's first image, and made again whenever
// it is missing (a folder removed by hand must not make every later snapshot fail).
bool PreparaCartella(Progetto& p, Interfaccia& ui) {
  if (p.NomiImmagini.empty() || !CartellaDatiAmmessa(p.CartellaDati))
    return CreaCartellaDati(p, p.NomeFile, &ui);
  const EsitoFile fatta = CreaCartellaImmagini(CartellaImmagini(p), p.NomeFile);
  if (!fatta.Ok) ui.Messaggio(fatta.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
  return fatta.Ok;
}

}  // namespace

std::string NomeNuovaImmagine(const Progetto& p, const std::string& hhmmss, const std::string& etichetta) {
  const std::string base = "S" + p.DataOggi + hhmmss + etichetta;
  const std::string cartella = PercorsoSistema(CartellaImmagini(p)) + "/";
  auto occupato = [&](const std::string& nome) {
    for (const std::string& n : p.NomiImmagini)
      if (StessoNome(n, nome)) return true;
    // A link of that name counts, even one leading nowhere: the picture is never written
    // through it.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(cartella + nome, ec));
  };
  std::string nome = base + ".BMP";
  for (int k = 2; occupato(nome); ++k) nome = base + "_" + std::to_string(k) + ".BMP";
  return nome;
}

bool SalvaIstantanea3D(Progetto& p, Interfaccia& ui, const Fotografo3D& fotografa,
                       const std::string& hhmmss) {
  if (LimiteImmaginiRaggiunto(p)) {
    ui.Messaggio(MessaggioLimiteImmagini(), "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  // Another copy of the program may be writing the list of this project: the snapshot is
  // named, listed and written while that copy waits, and waits for it in turn.
  ScritturaCondivisa scrittura(p, p.NomeFile, p.TestoSuDisco, ScopoScrittura::Elenco);
  if (!scrittura.Pronta(ui)) return false;
  // Edits the user has not saved are not written unasked: the file on disk then takes only the
  // new picture, and the project stays marked as changed. Asked before the images folder is
  // named, which is the snapshot's own change, not the user's.
  const bool modificato = ProgettoModificato(p);
  if (!PreparaCartella(p, ui)) return false;
  // What a killed snapshot left: a picture it had written whole and listed (killed just before
  // naming it) takes its name; any other it was writing is removed.
  const std::vector<std::string> elencate = scrittura.Unisci(p, p.NomiImmagini).Nomi;
  RimuoviTemporaneiAbbandonati(
      PercorsoSistema(CartellaImmagini(p)),
      [](const std::string& b) { return FiniscePer(b, ".BMP"); },
      [&](const std::string& b, int fd) {
        char inizio[6];
        struct stat st {};
        return std::any_of(elencate.begin(), elencate.end(),
                           [&](const std::string& n) { return StessoNome(n, b); }) &&
               ::pread(fd, inizio, sizeof inizio, 0) == static_cast<ssize_t>(sizeof inizio) &&
               ::fstat(fd, &st) == 0 &&
               BMPIntero(std::string_view(inizio, sizeof inizio), static_cast<uint64_t>(st.st_size));
      });
  std::string motivo;
  std::optional<Immagine3D> img =
      fotografa ? fotografa(kLarghezzaIstantanea, kAltezzaIstantanea, motivo) : std::nullopt;
  if (!img) {
    ui.Messaggio("Impossibile creare l'immagine della vista 3D." +
                     (motivo.empty() ? std::string() : "\n" + motivo),
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  // The name says what the picture shows, as far as the renderer tells.
  const std::string nome = NomeNuovaImmagine(p, hhmmss, img->Etichetta);
  const std::string percorso = PercorsoSistema(CartellaImmagini(p) + "\\" + nome);
  // A new file under a new name: nothing already in the folder is replaced or written through.
  // It is named only once listed, so that a snapshot stopped before leaves no picture nobody
  // lists, only a temporary file of the program's own that the next snapshot removes.
  std::string perche;
  FileNuovoInSospeso bmp;
  if (!SalvaBMP3D(percorso, *img, true, &perche, PermessiCondivisiDelProgetto(p.NomeFile), &bmp)) {
    ui.Messaggio("Impossibile scrivere il file dell'immagine:\n" + perche,
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  std::vector<std::string> proprio = p.NomiImmagini;
  proprio.push_back(nome);
  // Another copy of the program on the same project may have listed its own snapshots since:
  // the new picture joins the list the file holds, and none of theirs leaves it.
  const ElencoImmagini elenco = scrittura.Unisci(p, proprio);
  if (static_cast<int>(elenco.Nomi.size()) > kMassimoImmagini) {
    ui.Messaggio(MessaggioLimiteImmagini(), "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  // Values another copy saved meanwhile are not overwritten by a snapshot either.
  const bool soloElenco = modificato || scrittura.AltriDati(p);
  // A project file that cannot be written has said why; the image stays listed, to be saved
  // with the project next time, but is not announced as if all had gone well.
  const bool scritto = scrittura.Scrivi(p, elenco, !soloElenco, ui);
  // Listed in the file, or in the project to be saved: the picture takes its name.
  if (const EsitoFile nominato = bmp.DaiNome(); !nominato.Ok) {
    ui.Messaggio("Impossibile scrivere il file dell'immagine:\n" + nominato.Messaggio,
                 "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  if (!scritto) {
    p.NomiImmagini = elenco.Nomi;
    p.CartellaDati = elenco.CartellaDati;
    return true;
  }
  ui.Messaggio("Immagine:\n" + nome + "\nsalvata con successo nella cartella:\n" +
                   PercorsoSistema(CartellaImmagini(p)) +
                   (soloElenco ? "\nNel file del progetto è stato aggiunto solo il nome "
                                 "dell'immagine: le altre modifiche non sono ancora salvate."
                               : ""),
               kNomeProgramma, IconaMessaggio::Informazione);
  return true;
}

std::string OraAttuale() {
  const std::time_t ora = std::time(nullptr);
  std::tm locale{};
  localtime_r(&ora, &locale);
  char testo[8];
  std::strftime(testo, sizeof testo, "%H%M%S", &locale);
  return testo;
}
