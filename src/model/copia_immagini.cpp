// The pictures a project takes with it when it is saved under another name.
#include "model/copia_immagini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "model/cartelle.h"
#include "model/catena_collegamenti.h"
#include "model/comandi_file.h"
#include "model/diritti_copia.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"

namespace {

// No snapshot comes near this size (a 704 x 421 picture is under 1 MB).
constexpr size_t kMassimoImmagine = 64u << 20;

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

// A file of the picture's name already in the new folder holding the same bytes: the copy a
// Save As stopped half-way made. Only the file itself counts, never one reached through a link,
// and only one of the user's own no more open than its source, its access list included: a file
// a colleague put there (in a shared folder) is never taken as the user's picture.
bool GiaCopiata(const std::string& cartella, const std::string& nome, const std::string& byte,
                const DirittiFile& sorgente) {
  std::string presente;
  DirittiFile copia;
  return LeggiFileProprio(AT_FDCWD, cartella + "/" + nome, cartella + "/" + nome, presente,
                          kMassimoImmagine, copia.Stato, copia.Acl)
             .Ok &&
         copia.Stato.st_uid == ::geteuid() && NonPiuApertaDellaSorgente(copia, sorgente) &&
         presente == byte;
}

bool StessoFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(PercorsoSistema(a).c_str(), &sa) == 0 && ::stat(PercorsoSistema(b).c_str(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool Collegamento(const std::string& percorso) {
  struct stat st {};
  return ::lstat(percorso.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Why the new project's images folder, a link, takes no picture: said of a link to a folder,
// and of one that leads nowhere.
std::string MessaggioCartellaCollegata(const std::string& cartella) {
  struct stat st {};
  const bool portaAQualcosa = ::stat(cartella.c_str(), &st) == 0;
  return "la cartella delle immagini\n" + cartella +
         (portaAQualcosa ? "\nè un collegamento simbolico a un'altra cartella"
                         : "\nè un collegamento simbolico che non porta a nessuna cartella "
                           "(ciò a cui punta non esiste)") +
         ": le immagini non vi sono copiate, perché non siano in comune con un altro progetto.";
}

// The folder the pictures are read from, held open while they are read: the project file's
// folder and its images folder, reached through no link but those the user may follow (the
// project file, its folders, the images folder and every link they go through; see
// catena_collegamenti.h), so that a colleague's link anywhere on the way cannot make the copy
// hand the user's private pictures over. Its error stands for every picture.
CartellaGiudicata CartellaDelleImmagini(const Progetto& p) {
  CartellaGiudicata progetto = Anonimo(p.NomeFile) ? ApriCartellaGiudicata(p.CartellaProgetto)
                                                   : ApriCartellaDelFileGiudicata(p.NomeFile);
  if (!progetto.Aperta()) return progetto;
  // The pictures listed are those of the folder the file led to when it was read: a file that
  // now leads elsewhere (a link changed since) would hand over another folder's.
  struct stat aperta {}, letta {};
  if (::fstat(progetto.Fd(), &aperta) != 0 ||
      ::stat(PercorsoSistema(p.CartellaProgetto).c_str(), &letta) != 0 ||
      aperta.st_dev != letta.st_dev || aperta.st_ino != letta.st_ino)
    return {-1, {}, "Il file del progetto\n" + p.NomeFile +
                        "\nnon porta più alla cartella da cui il progetto è stato aperto (" +
                        p.CartellaProgetto + ")."};
  return ApriSottocartellaGiudicata(progetto, p.CartellaDati.substr(1));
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
  // A folder of the new name that is a link leads to pictures another project may list (and
  // delete): the new project's pictures are never put there. The project saved over itself
  // keeps its folder as it is.
  const bool altroProgetto = !StessoFile(p.NomeFile, nome);
  const EsitoFile fatta =
      !CartellaDatiAmmessa(c.CartellaDati)
          ? EsitoFile::Errore("il nome del progetto contiene caratteri di controllo e non può "
                              "dare il nome alla cartella delle immagini.")
      : altroProgetto && Collegamento(cartella)
          ? EsitoFile::Errore(MessaggioCartellaCollegata(cartella))
          : CreaCartellaImmagini(cartella, nome);
  if (!fatta.Ok) {
    // The reason the folder cannot be used stands for every picture.
    for (const std::string& n : elenco) c.NonCopiate.push_back(n + ": " + fatta.Messaggio);
    c.CartellaDati = p.CartellaDati;
    return c;
  }
  if (!esistevaPrima) c.CartellaCreata = cartella;
  // Saved over itself, or into a folder that is the same one: the pictures are already there.
  if (CartellaDatiAmmessa(p.CartellaDati) &&
      StessoFile(p.CartellaProgetto + p.CartellaDati, cartella)) {
    c.Nomi = elenco;
    return c;
  }
  // Pictures a Save As killed half-way was writing when it stopped.
  RimuoviTemporaneiAbbandonati(cartella, [](const std::string& bersaglio) {
    return NomeImmagineAmmesso(bersaglio);
  });
  const CartellaGiudicata sorgenti =
      CartellaDatiAmmessa(p.CartellaDati) ? CartellaDelleImmagini(p) : CartellaGiudicata();
  for (const std::string& nomeImmagine : elenco) {
    const std::string origine = PercorsoImmagine(p, nomeImmagine);
    std::string byte;
    DirittiFile sorgente;
    // Only the picture itself is copied: a link in its place (which a colleague with write
    // access to the folder could point at the user's private files) is left, as a FIFO is.
    const EsitoFile letto =
        origine.empty()       ? EsitoFile::Errore("il nome non è quello di un'immagine del progetto.")
        : !sorgenti.Aperta() ? EsitoFile::Errore(sorgenti.Errore())
                              : LeggiFileProprio(sorgenti.Fd(), nomeImmagine, origine, byte,
                                                 kMassimoImmagine, sorgente.Stato, sorgente.Acl);
    if (!letto.Ok) {
      c.NonCopiate.push_back(nomeImmagine + ": " + letto.Messaggio);
      continue;
    }
    // A retry after a Save As stopped half-way takes the copy already made.
    const bool libero = std::none_of(c.Nomi.begin(), c.Nomi.end(),
                                     [&](const std::string& n) { return StessoNome(n, nomeImmagine); });
    if (libero && GiaCopiata(cartella, nomeImmagine, byte, sorgente)) {
      c.Nomi.push_back(nomeImmagine);
      continue;
    }
    const std::string nomeNuovo = NomeLibero(cartella, nomeImmagine, c.Nomi);
    const std::string destinazione = cartella + "/" + nomeNuovo;
    const EsitoFile scritto = nomeNuovo.empty()
                                  ? EsitoFile::Errore("nessun nome libero nella nuova cartella.")
                                  : ScriviFileNuovo(destinazione, byte, 0, [&](int fd) {
                                                      return RestringiCopia(fd, sorgente);
                                                    });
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
