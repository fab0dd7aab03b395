// The pictures a project takes with it when it is saved under another name.
#include "model/copia_immagini.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/cartelle.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"

namespace {

// No snapshot comes near this size (a 704 x 421 picture is under 1 MB).
constexpr size_t kMassimoImmagine = 64u << 20;

bool StessaCartella(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(PercorsoSistema(a).c_str(), &sa) == 0 && ::stat(PercorsoSistema(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool Occupato(const std::string& cartella, const std::string& nome,
              const std::vector<std::string>& giaUsati) {
  if (std::any_of(giaUsati.begin(), giaUsati.end(),
                  [&](const std::string& n) { return StessoNome(n, nome); }))
    return true;
  struct stat st {};
  // Anything of that name counts, a link leading nowhere too: nothing is written through it.
  return ::lstat((cartella + "/" + nome).c_str(), &st) == 0 || errno != ENOENT;
}

// The picture's name in the new folder: its own, or with a suffix when that is taken.
std::string NomeLibero(const std::string& cartella, const std::string& nome,
                       const std::vector<std::string>& giaUsati) {
  if (!Occupato(cartella, nome, giaUsati)) return nome;
  const size_t punto = nome.rfind('.');
  const std::string base = nome.substr(0, punto), estensione = nome.substr(punto);
  for (int k = 2; k < 1000; ++k) {
    const std::string altro = base + "_" + std::to_string(k) + estensione;
    if (!Occupato(cartella, altro, giaUsati)) return altro;
  }
  return {};
}

}  // namespace

CopiaImmagini CopiaImmaginiPerNuovoNome(const Progetto& p, const std::string& nome,
                                         const std::string& cartellaProgetto) {
  CopiaImmagini c;
  const std::vector<std::string> elenco = ApriGestioneImmagini(p).NomiForm;
  if (elenco.empty()) return c;
  c.CartellaDati = NomeCartellaDatiDelFileReale(nome);
  const std::string cartella = PercorsoSistema(cartellaProgetto + c.CartellaDati);
  const bool esistevaPrima = EsisteCartella(cartella);
  const EsitoFile fatta =
      CartellaDatiAmmessa(c.CartellaDati)
          ? CreaCartellaSeManca(cartella)
          : EsitoFile::Errore("il nome del progetto contiene caratteri di controllo e non può "
                              "dare il nome alla cartella delle immagini.");
  if (!fatta.Ok) {
    // The reason the folder cannot be used stands for every picture.
    for (const std::string& n : elenco) c.NonCopiate.push_back(n + ": " + fatta.Messaggio);
    c.CartellaDati = p.CartellaDati;
    return c;
  }
  if (!esistevaPrima) c.CartellaCreata = cartella;
  // Saved over itself, or into a folder that is the same one: the pictures are already there.
  if (CartellaDatiAmmessa(p.CartellaDati) &&
      StessaCartella(p.CartellaProgetto + p.CartellaDati, cartella)) {
    c.Nomi = elenco;
    return c;
  }
  for (const std::string& nomeImmagine : elenco) {
    const std::string origine = PercorsoImmagine(p, nomeImmagine);
    std::string byte;
    const EsitoFile letto = origine.empty()
                                ? EsitoFile::Errore("il nome non è quello di un'immagine del progetto.")
                                : LeggiFileIntero(origine, byte, kMassimoImmagine);
    if (!letto.Ok) {
      c.NonCopiate.push_back(nomeImmagine + ": " + letto.Messaggio);
      continue;
    }
    const std::string nomeNuovo = NomeLibero(cartella, nomeImmagine, c.Nomi);
    const std::string destinazione = cartella + "/" + nomeNuovo;
    const EsitoFile scritto = nomeNuovo.empty()
                                  ? EsitoFile::Errore("nessun nome libero nella nuova cartella.")
                                  : ScriviFileNuovo(destinazione, byte);
    if (!scritto.Ok) {
      c.NonCopiate.push_back(nomeImmagine + ": " + scritto.Messaggio);
      continue;
    }
    c.Nomi.push_back(nomeNuovo);
    c.FileCreati.push_back(destinazione);
  }
  return c;
}

void AnnullaCopiaImmagini(const CopiaImmagini& c) {
  for (const std::string& f : c.FileCreati) ::unlink(f.c_str());
  if (!c.CartellaCreata.empty()) ::rmdir(c.CartellaCreata.c_str());  // only when left empty
}

std::string MessaggioImmaginiNonCopiate(const CopiaImmagini& c, const std::string& nome) {
  if (c.NonCopiate.empty()) return {};
  std::string testo = "Il progetto è stato salvato come\n" + nome +
                      "\nma non tutte le sue immagini sono state copiate nella sua cartella delle "
                      "immagini; quelle non copiate non sono elencate nel nuovo progetto e restano "
                      "in quello di origine:";
  for (const std::string& riga : c.NonCopiate) testo += "\n" + riga;
  return testo;
}
