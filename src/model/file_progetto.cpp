// The project data file (.QFS): writer and reader of versions 1 to 3, and the images' folder.
#include "model/file_progetto.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "model/controlla_foro.h"
#include "model/dominio.h"
#include "model/materiali.h"
#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/formato.h"
#include "model/interfaccia.h"
#include "model/localita.h"
#include "model/nomi_immagini.h"
#include "model/stato.h"

namespace {

// The items of the file in order, for one visitor that writes them and one that reads them,
// so that writer and reader cannot drift apart. I Integer, L Long, S1/S2 Single with 1 or 2
// decimals, D1/D2 Double written through Single.
template <class A, class V>
void CampiArmatura(A& nSup, A& diamSup, auto& lungSup, A& nInf, A& diamInf, auto& lungInf,
                   V& v) {
  for (int k = 0; k < 3; ++k) {
    v.I(nSup[k]);
    v.I(diamSup[k]);
    v.S1(lungSup[k]);
    v.I(nInf[k]);
    v.I(diamInf[k]);
    v.S1(lungInf[k]);
  }
}

template <class S, class V>
void CampiStato(S& s, V& v) {
  v.I(s.Foro);
  v.S1(s.DimXForo);
  v.S1(s.DimYForo);
  v.S1(s.DistXForo);
  v.S1(s.DistYForo);
  v.S1(s.CordX.Base);
  v.S1(s.CordX.Altezza);
  v.S1(s.CordY.Base);
  v.S1(s.CordY.Altezza);
  v.I(s.IndClsCordoli);
  v.I(s.IndAcciaioCordoli);
  v.I(s.LivConoscenzaCordoli);
  v.I(s.CordX.DiamFerri);
  v.S1(s.CordX.Copriferro);
  v.I(s.CordX.DiamStaffe);
  v.S1(s.CordX.PassoStaffe);
  v.I(s.CordY.DiamFerri);
  v.S1(s.CordY.Copriferro);
  v.I(s.CordY.DiamStaffe);
  v.S1(s.CordY.PassoStaffe);
  v.S1(s.BaseTravSec);
  v.S1(s.IntTravSec);
  v.I(s.CordX.NFerriSup);
  v.I(s.CordY.NFerriSup);
  v.I(s.CordX.NFerriInf);
  v.I(s.CordY.NFerriInf);
  v.S1(s.CordX.CaricoG2);
  v.S1(s.CordY.CaricoG2);
  auto& a = s.ArmTravSec;
  CampiArmatura(a.NSup, a.DiamSup, a.LungSup, a.NInf, a.DiamInf, a.LungInf, v);
  v.I(a.Traliccio);
  v.I(a.VincMaxIni);
  v.I(a.VincMaxFin);
  v.I(a.VincMinIni);
  v.I(a.VincMinFin);
  v.I(a.IndRete);
}

// Lines 3 to 172 (the header and the version before, the image list after).
template <class P, class V>
void CampiProgetto(P& p, V& v) {
  v.S1(p.LatoX);
  v.S1(p.LatoY);
  v.S1(p.BaseTravetti);
  v.S1(p.AltezzaTravetti);
  v.S1(p.InterasseTravetti);
  v.S1(p.SpessoreCappa);
  v.I(p.IndCls);
  v.I(p.IndAcciaio);
  v.I(p.LivConoscenza);
  v.S1(p.ProfInnesto);
  v.I(p.ClasseForo);
  v.I(p.Tipologia);
  v.L(p.CodComune);
  v.L(p.TrNeve);
  v.L(p.CarL1);
  v.L(p.CarL3);
  v.L(p.CarL2);
  v.D1(p.Altitudine);
  v.S1(p.CarF3);
  v.S1(p.CarF4);
  v.S1(p.CarF1);
  v.S1(p.CarF6);
  v.S1(p.CarF8);
  v.D2(p.CarD1);
  v.D2(p.CarD2);
  v.D1(p.CarD3);
  v.D1(p.CarD4);
  v.D1(p.CarD5);
  v.I(p.CarI2);
  v.I(p.CarI5);
  v.I(p.CarI3);
  v.I(p.CarI4);
  v.I(p.CarI6);
  v.I(p.CarI7);
  v.I(p.CarI1);
  v.I(p.CatQ);
  CampiArmatura(p.ArmTrav.NSup, p.ArmTrav.DiamSup, p.ArmTrav.LungSup, p.ArmTrav.NInf,
                p.ArmTrav.DiamInf, p.ArmTrav.LungInf, v);
  v.I(p.ArmTrav.Traliccio);
  v.I(p.ArmTrav.VincMaxIni);
  v.I(p.ArmTrav.VincMaxFin);
  v.I(p.ArmTrav.VincMinIni);
  v.I(p.ArmTrav.VincMinFin);
  v.I(p.ArmTrav.IndRete);
  CampiStato(p.Stato[StatoOpera::Ante], v);
  CampiStato(p.Stato[StatoOpera::Post], v);
  if (v.versione > 1) {
    v.I(p.VerifRigAssiale);
    v.I(p.VerifRigTangenziale);
    v.S2(p.GammaG1);
    v.S2(p.GammaG2);
    v.S2(p.GammaQ);
  }
  if (v.versione > 2) v.S2(p.AngoloFalda);
}

struct Scrittore : ScrittoreRighe {
  int versione = kVersioneFileProgetto;
  void S1(float x) { N(x, 1); }
  void S2(float x) { N(x, 2); }
  void D1(double x) { N(static_cast<float>(x), 1); }
  void D2(double x) { N(static_cast<float>(x), 2); }
};

// The reader visitor: every item in the file's order from the shared line reader.
struct Lettore : LettoreRighe {
  using LettoreRighe::LettoreRighe;
  int versione = 1;
  void S2(float& x) { S1(x); }
  void D2(double& x) { D1(x); }
};

void Mostra(Interfaccia* ui, const EsitoFile& e, const std::string& conseguenza = {}) {
  if (ui && !e.Ok)
    ui->Messaggio(e.Messaggio + conseguenza, "Attenzione!", IconaMessaggio::Esclamazione);
}

// The reason is about the file only: whoever reads it says what follows (the open project
// kept, a file left out of an export).
EsitoFile Rifiuta(const std::string& nome, const std::string& motivo) {
  return EsitoFile::Errore("Il file " + TitoloFile(nome) + " non può essere letto: " + motivo);
}

// Reads the lines of a project file into q; the reason when the file is refused.
// The reason when the file is refused; in Avviso what the reading adapted. Images left out are
// told in immaginiTolte.
EsitoFile LeggiTesto(Progetto& q, const std::string& nome, const std::vector<std::string>& righe,
                     std::string& immaginiTolte) {
  Lettore r(righe);
  std::string intestazione;
  r.Testo(intestazione);  // the header line is not checked
  int versione = 0;
  r.I(versione);
  // A file without a format version on its second line (a picture, a document, an empty
  // file) is no project of this program: said so, never as a number missing at some line.
  if (righe.empty()) return Rifiuta(nome, *r.Errore());
  if (r.Errore())
    return Rifiuta(nome, "non è un file dati del programma (la riga 2 non contiene la versione "
                         "del formato).");
  if (versione > kVersioneFileProgetto)
    return EsitoFile::Errore(
        "Versione del file non compatibile.\nIl file è stato scritto da una versione più recente "
        "del programma: aggiornare il programma per leggerlo.");
  // A version of 0 or less is read like version 1.
  r.versione = versione;
  CampiProgetto(q, r);
  if (versione <= 1) {
    q.VerifRigAssiale = 1;
    q.VerifRigTangenziale = 1;
    q.GammaG1 = 1.3f;
    q.GammaG2 = 1.5f;
    q.GammaQ = 1.5f;
  }
  if (versione <= 2) q.AngoloFalda = 0;
  int numImmagini = 0;
  r.I(numImmagini);
  if (r.Errore()) return Rifiuta(nome, *r.Errore());
  if (numImmagini < 0 || numImmagini > kMassimoImmagini)
    return Rifiuta(nome, "il numero di immagini (" + std::to_string(numImmagini) +
                             ") non è tra 0 e " + std::to_string(kMassimoImmagini) + ".");
  std::vector<std::string> immagini;
  std::string avviso;
  if (numImmagini > 0) {
    // The images live in the project's own data folder and are BMP pictures named without a
    // folder: the image manager deletes the files named here. A line that names anything else
    // leaves its image out (the structural data stays within reach) and its file untouched.
    std::string riga;
    r.Testo(riga);
    if (r.Errore()) return Rifiuta(nome, *r.Errore());
    const std::string cartella = CartellaDatiDaRiga(riga);
    const bool cartellaAmmessa = CartellaDatiAmmessa(cartella);
    if (cartellaAmmessa) {
      q.CartellaDati = cartella;
    } else {
      avviso += "\nalla riga " + std::to_string(r.RigheLette()) + " la cartella delle immagini" +
                Citazione(riga) +
                " non è ammessa (deve essere la cartella dati del progetto, \\<nome>_Data): " +
                (numImmagini == 1 ? "l'immagine elencata è stata tolta"
                                  : "le " + std::to_string(numImmagini) +
                                        " immagini elencate sono state tolte") +
                " dall'elenco.";
      q.CartellaDati.clear();
    }
    for (int i = 0; i < numImmagini; ++i) {
      r.Testo(riga);
      if (r.Errore()) return Rifiuta(nome, *r.Errore());
      const std::string immagine = NomeDaRiga(riga);
      if (!cartellaAmmessa) continue;
      if (NomeImmagineAmmesso(immagine))
        immagini.push_back(immagine);
      else
        avviso += "\nalla riga " + std::to_string(r.RigheLette()) + " il nome dell'immagine" +
                  Citazione(riga) +
                  " non è ammesso (deve essere il nome di un file .BMP, senza cartelle): "
                  "l'immagine è stata tolta dall'elenco.";
    }
  }
  q.NomiImmagini = std::move(immagini);
  // The one input domain: a file holds only what the grid and the dialogs accept.
  if (const auto fuori = ControllaProgetto(q)) return Rifiuta(nome, *fuori);
  // A file may hold an opening the grid would have adapted (written by hand or by another
  // program): it is adapted by the grid's own rules, and the user is told what changed.
  EsitoFile letto;
  const std::string adattato = AdattaForiProgetto(q);
  if (!adattato.empty()) {
    // The grid refuses an edit whose clean-up leaves a value outside its bounds; a file that
    // needs such a clean-up is refused the same way, saying what it would have been.
    if (const auto fuori = ControllaProgetto(q))
      return Rifiuta(nome, "il foro non rispetta le regole dei dati. " + adattato +
                               "\nCosì però un dato uscirebbe dai suoi limiti:\n" + *fuori);
    letto.Avviso = "Il file " + TitoloFile(nome) + " è stato letto con un adattamento.\n" + adattato;
  }
  q.VersioneFile = versione;
  if (!avviso.empty())
    immaginiTolte = "Il file " + TitoloFile(nome) + " è stato aperto, ma non tutte le immagini "
                    "della relazione sono state lette:" + avviso +
                    "\nI file delle immagini non sono stati toccati.";
  return letto;
}

// Earlier versions wrote "?" for each letter of the title Windows-1252 lacks ("\Solaio ?_Data"
// for Solaio Ω.QFS) while the pictures went to the folder of the real name: when the folder
// the file names is missing and the one named after the file's title exists and would have
// been written as that same line, the pictures are in the latter. The next save stores it.
void RitrovaCartellaDati(Progetto& q, const std::string& nome) {
  if (q.NomiImmagini.empty() || q.CartellaDati.find('?') == std::string::npos ||
      EsisteCartella(q.CartellaProgetto + q.CartellaDati))
    return;
  const std::string dalTitolo = NomeCartellaDati(nome);
  if (dalTitolo != q.CartellaDati && CartellaDatiAmmessa(dalTitolo) &&
      Cp1252DaUtf8(dalTitolo) == Cp1252DaUtf8(q.CartellaDati) &&
      EsisteCartella(q.CartellaProgetto + dalTitolo))
    q.CartellaDati = dalTitolo;
}

}  // namespace

std::string NomeCartellaDati(const std::string& nome) {
  const std::string titolo = TitoloFile(nome);
  // Only the project extension is dropped: a copy kept as "Solaio.bak" beside Solaio.QFS gets a
  // folder of its own ("\Solaio.bak_Data"), never the working copy's pictures.
  const bool progetto = titolo.size() >= 4 && StessoNome(titolo.substr(titolo.size() - 4), ".QFS");
  return "\\" + (progetto ? titolo.substr(0, titolo.size() - 4) : titolo) + "_Data";
}

std::string NomeCartellaDatiDelFileReale(const std::string& nome) {
  std::string reale;
  return NomeCartellaDati(DestinazioneReale(PercorsoSistema(nome), reale) ? reale : nome);
}

std::string RigaCartellaDati(const std::string& cartella) {
  if (cartella.empty() || cartella[0] != '\\') return NomeInRiga(cartella);
  return "\\" + NomeInRiga(std::string_view(cartella).substr(1));
}

std::string CartellaDatiDaRiga(const std::string& riga) {
  // The leading backslash is the folder's mark, never an escape.
  if (riga.empty() || riga[0] != '\\') return NomeDaRiga(riga);
  return "\\" + NomeDaRiga(std::string_view(riga).substr(1));
}

std::string TestoFileProgetto(const Progetto& p) {
  Scrittore w;
  w.Riga("/Versione file/");
  w.I(kVersioneFileProgetto);
  CampiProgetto(p, w);
  // The count line, then the folder and one line for each picture.
  w.I(p.NumImmagini());
  if (!p.NomiImmagini.empty()) {
    w.Riga(RigaCartellaDati(p.CartellaDati));
    for (const std::string& nome : p.NomiImmagini) w.Riga(NomeInRiga(nome));
  }
  return w.testo;
}

void SegnaSalvato(Progetto& p) { p.TestoSalvato = TestoFileProgetto(p); }

bool ProgettoModificato(const Progetto& p) { return TestoFileProgetto(p) != p.TestoSalvato; }

size_t RigheMassimeFileProgetto() {
  static const size_t righe = [] {
    Progetto p;
    p.NomiImmagini.assign(kMassimoImmagini, "S.BMP");
    p.CartellaDati = "\\S_Data";
    const std::string testo = TestoFileProgetto(p);
    size_t n = 0;
    for (size_t k = testo.find('\n'); k != std::string::npos; k = testo.find('\n', k + 1)) ++n;
    return n;
  }();
  return righe;
}

std::string ContenutoFileProgetto(const Progetto& p) { return Cp1252DaUtf8(TestoFileProgetto(p)); }

EsitoFile SalvaFile(const Progetto& p, const std::string& nome, Interfaccia* ui) {
  const EsitoFile e = ScriviFileSicuro(nome, ContenutoFileProgetto(p));
  Mostra(ui, e);
  return e;
}

namespace {

EsitoFile LeggiContenuto(Progetto& p, const std::string& nome, const std::string& contenuto,
                         std::string& immaginiTolte) {
  Progetto q = p;
  EsitoFile e = LeggiTesto(q, nome, RigheTesto(Utf8DaCp1252(contenuto)), immaginiTolte);
  if (!e.Ok) return e;
  q.CartellaProgetto = CartellaDelFileReale(nome);
  RitrovaCartellaDati(q, nome);
  // The file holds the material indices; their records follow them.
  CaricaMateriali(q);
  q.TestoSuDisco = contenuto;
  p = std::move(q);
  SelezionaLocalitaDelProgetto(p);
  return e;
}

}  // namespace

EsitoFile LeggiContenutoProgetto(Progetto& p, const std::string& nome, const std::string& contenuto) {
  std::string immaginiTolte;
  return LeggiContenuto(p, nome, contenuto, immaginiTolte);
}

EsitoFile LeggiFile(Progetto& p, const std::string& nome, Interfaccia* ui) {
  std::string contenuto;
  std::string immaginiTolte;
  // A name holding a backslash would be read as another path (a project named on the command
  // line, one listed by the DXF export).
  EsitoFile e = nome.find('\\') != std::string::npos
                    ? EsitoFile::Errore(MessaggioBarraRovesciata(nome))
                    : LeggiFileIntero(nome, contenuto, kMassimoFileProgetto);
  if (e.Ok) e = LeggiContenuto(p, nome, contenuto, immaginiTolte);
  Mostra(ui, e, "\nIl progetto corrente non è stato modificato.");
  if (ui && e.Ok && !e.Avviso.empty())
    ui->Messaggio(e.Avviso + "\nSalvare il progetto per conservare i valori adattati.", "Attenzione!",
                  IconaMessaggio::Informazione);
  // Pictures left out are a warning of their own: nothing was adapted, something is missing.
  if (ui && e.Ok && !immaginiTolte.empty())
    ui->Messaggio(immaginiTolte, "Attenzione!", IconaMessaggio::Esclamazione);
  if (e.Ok && !immaginiTolte.empty())
    e.Avviso = e.Avviso.empty() ? immaginiTolte : e.Avviso + "\n" + immaginiTolte;
  return e;
}

unsigned PermessiCondivisiDelProgetto(const std::string& nome) {
  struct stat st {};
  return ::stat(PercorsoSistema(nome).c_str(), &st) == 0
             ? st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)
             : 0;
}

bool CreaCartellaDati(Progetto& p, const std::string& nome, Interfaccia* ui) {
  const std::string cartellaDati = NomeCartellaDatiDelFileReale(nome);
  // Only a folder the reader accepts again: otherwise the images would be lost at the next
  // opening.
  if (!CartellaDatiAmmessa(cartellaDati)) {
    Mostra(ui, EsitoFile::Errore(
                   "Il nome del progetto " + TitoloFile(nome) +
                   " contiene caratteri di controllo: non può dare il nome alla cartella delle "
                   "immagini.\nSalvare il progetto con un altro nome (\"Salva con nome\") e "
                   "riprovare."));
    return false;
  }
  const EsitoFile fatta =
      CreaCartellaImmagini(p.CartellaProgetto + cartellaDati, nome);
  Mostra(ui, fatta);
  if (fatta.Ok) p.CartellaDati = cartellaDati;
  return fatta.Ok;
}
