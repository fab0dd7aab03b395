// The fuzz targets: each feeds one input to a reader or an edit as the program does, then runs
// what the user can do next and checks the program's promises.
#include "bersagli.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <filesystem>
#include <fstream>
#include <limits>

#include "controlli_documento.h"
#include "drawing/destinazione.h"
#include "drawing/disegno_solaio.h"
#include "drawing/registro_disegno.h"
#include "drawing/vista_piano.h"
#include "dxf/esportazione_dxf.h"
#include "model/interfaccia.h"
#include "model/cliente_carichi.h"
#include "model/file_progetto.h"
#include "model/formato.h"
#include "model/gestione_immagini.h"
#include "model/impostazioni.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "report/relazione.h"
#include "model/dominio.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"

namespace fs = std::filesystem;

namespace {

// One scratch folder for the process, with the program's data beside the files under test.
const std::string& Radice() {
  static const std::string radice = [] {
    std::string modello = (fs::temp_directory_path() / "calbrix_fuzz_XXXXXX").string();
    const char* d = mkdtemp(modello.data());
    return std::string(d ? d : "/tmp");
  }();
  return radice;
}

// <radice>/<nome>, holding a data folder where every file but `proprio` links to the shipped one.
std::string Cartella(const std::string& nome, const std::string& proprio = "") {
  const fs::path c = fs::path(Radice()) / nome;
  if (!fs::exists(c / "data")) {
    fs::create_directories(c / "data");
    for (const char* f : {"CLL5.csv", "CA2008.dat"})
      if (f != proprio) fs::create_symlink(fs::path(CALBRIX_SOURCE_DIR) / "data" / f, c / "data" / f);
  }
  return c.string();
}

void Scrivi(const std::string& file, std::string_view dati) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(dati.data(), static_cast<std::streamsize>(dati.size()));
}

// The project of a started program: defaults, materials, the shipped archive, the loads.
Progetto Avviato(const std::string& programma) {
  Progetto p;
  NuovoProgetto(p);
  InizializzaMateriali(p);
  p.CartellaProgramma = programma;
  p.CartellaUtente = programma;
  LeggiArchivioLocalita(p);
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  return p;
}

const Progetto& Base() {
  static const Progetto base = Avviato(CALBRIX_SOURCE_DIR);
  return base;
}

// The lists and indices of the site agree with each other: they select the project's comune,
// or (a code the archive lacks) nothing at all.
std::string LocalitaCoerente(const Progetto& p) {
  auto fuori = [](int i, size_t n) { return n > 0 && (i < 0 || static_cast<size_t>(i) >= n); };
  const ElenchiLocalita elenchi = Elenchi(p);
  if (!ComuneSelezionato(p)) {
    if (p.IndRegione != -1 || p.IndProvincia != -1 || p.IndComune != -1 || p.IndLocalita != -1 ||
        !elenchi.Province.empty() || !elenchi.Comuni.empty())
      return "località sconosciuta ma con un elenco selezionato";
  } else if (fuori(p.IndRegione, elenchi.Regioni.size()) || fuori(p.IndProvincia, elenchi.Province.size()) ||
             fuori(p.IndLocalita, ArchivioDi(p).Righe.size())) {
    return "indice di località fuori dal suo elenco";
  }
  if (!std::isfinite(p.Altitudine)) return "altitudine non finita";
  return {};
}

// What the user can ask for once a project is open: loads, report, bill of materials.
std::string DopoApertura(Progetto& p) {
  CalcolaCarichi(p);
  if (auto e = CarichiValidi(p); !e.empty()) return e;
  const DocumentoRelazione relazione = Relazione(p);
  if (auto e = FigureNonFinite(relazione.Rtf, "relazione"); !e.empty()) return e;
  const DocumentoRelazione computo = DocumentoRelazioneOComputo(p, 1);
  if (auto e = FigureNonFinite(computo.Rtf, "computo"); !e.empty()) return e;
  return FigureNegative(computo.Rtf);
}

// The opening of a state lies inside the slab.
std::string ForoNellaLastra(const Progetto& p, StatoOpera stato) {
  const StatoSolaio& s = p.Stato[stato];
  if (!s.Foro) return {};
  const float tolleranza = 1e-4f * std::max(p.LatoX, p.LatoY);
  if (!(s.DistXForo >= 0 && s.DistYForo >= 0 && s.DimXForo > 0 && s.DimYForo > 0 &&
        s.DistXForo + s.DimXForo <= p.LatoX + tolleranza && s.DistYForo + s.DimYForo <= p.LatoY + tolleranza))
    return "foro fuori dal solaio: " + std::to_string(s.DistXForo) + "+" + std::to_string(s.DimXForo) +
           " su " + std::to_string(p.LatoX) + ", " + std::to_string(s.DistYForo) + "+" +
           std::to_string(s.DimYForo) + " su " + std::to_string(p.LatoY);
  return {};
}

}  // namespace

// The plan of an opened project, on screen (recorded) and as a DXF export: every figure finite.
std::string DisegnoFinito(Progetto& p, const std::string& cartella, const std::string& nome) {
  RegistroDisegno registro;
  DisegnaSolaio(p, DestinazioneRegistro(p, registro));
  for (const Elemento& e : registro.Elementi)
    for (float v : {e.X1, e.Y1, e.X2, e.Y2, e.XM1, e.YM1, e.XM2, e.YM2, e.Raggio, e.Angolo})
      if (!std::isfinite(v)) return "pianta con una coordinata non finita";
  struct Silenzio : Interfaccia {
    void Messaggio(const std::string&, const std::string&, IconaMessaggio) override {}
    bool Domanda(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> ScegliFile(const DialogoFile&) override { return std::nullopt; }
    void ImpostaTitolo(const std::string&) override {}
    void ColoreSfondoPianta(int32_t) override {}
  } ui;
  for (int r12 : {0, 1}) {
    Progetto aperto = p;
    aperto.FormatoR12 = r12;
    const std::optional<std::string> dxf =
        DocumentoProgettiDxf(aperto, cartella, {nome}, ui, DisegnaPiantaDxf);
    if (!dxf) return "esportazione DXF non riuscita per un progetto accettato";
    std::string minuscolo = *dxf;
    for (char& c : minuscolo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* nonFinito : {"\nnan", "\ninf", "\n-nan", "\n-inf"})
      if (minuscolo.find(nonFinito) != std::string::npos) return "DXF con un numero non finito";
  }
  return {};
}

EsitoBersaglio BersaglioProgetto(std::string_view dati) {
  const std::string cartella = Cartella("progetto");
  const std::string file = cartella + "/Prova.QFS";
  Scrivi(file, dati);
  // As the open command: a fresh project read from the file, which replaces the open one only
  // when it is accepted.
  Progetto p = Base();
  NuovoProgetto(p);
  const std::string prima = TestoFileProgetto(p);
  const EsitoFile letto = LeggiFile(p, file);
  if (!letto.Ok) {
    if (letto.Messaggio.empty()) return "file rifiutato senza un messaggio";
    if (TestoFileProgetto(p) != prima) return "file rifiutato che ha cambiato il progetto";
    // A person reads the refusal: no raw bytes of the file, no line 0.
    for (const char c : letto.Messaggio)
      if (c != '\n' && static_cast<unsigned char>(c) < 0x20) return "messaggio di rifiuto con byte grezzi";
    // The message may quote a short text of the file, which is the file's own: only the
    // message's words are looked at for a line 0.
    std::string parole;
    bool citazione = false;
    for (const char c : letto.Messaggio) {
      if (c == '"') citazione = !citazione;
      else if (!citazione) parole += c;
    }
    for (size_t k = parole.find("riga 0"); k != std::string::npos; k = parole.find("riga 0", k + 1))
      if (k + 6 == parole.size() || !std::isdigit(static_cast<unsigned char>(parole[k + 6])))
        return "messaggio di rifiuto alla riga 0";
    return {};
  }
  // Lines left out are named for a person: no raw bytes of the file.
  for (const char c : letto.Avviso)
    if (c != '\n' && static_cast<unsigned char>(c) < 0x20) return "avviso con byte grezzi";
  // The image manager deletes the files the list names: only BMP pictures of the data folder,
  // named without a control character that would cut the path short.
  if (!p.NomiImmagini.empty()) {
    const auto controllo = [](const std::string& nome) {
      return std::any_of(nome.begin(), nome.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    };
    if (controllo(p.CartellaDati)) return "file accettato con un carattere di controllo nella cartella immagini";
    for (const std::string& nome : p.NomiImmagini)
      if (controllo(nome)) return "file accettato con un carattere di controllo nel nome di un'immagine";
    if (!CartellaDatiAmmessa(p.CartellaDati)) return "file accettato con una cartella immagini estranea";
    for (const std::string& nome : p.NomiImmagini)
      if (!NomeImmagineAmmesso(nome)) return "file accettato con un'immagine che non è un BMP della cartella dati";
  }
  if (auto e = LocalitaCoerente(p); !e.empty()) return e;
  for (const StatoOpera s : kStatiOpera)
    if (auto e = ForoNellaLastra(p, s); !e.empty()) return e;
  // A file holds only what the grid accepts.
  if (auto fuori = ControllaProgetto(p)) return "file accettato con un valore fuori dominio: " + *fuori;
  if (auto e = RiletturaIdentica(p, cartella); !e.empty()) return e;
  VistaPiano vista;
  EstensioneDisegno(p, vista);
  ZoomEstensione(vista);
  if (auto e = DisegnoFinito(p, cartella, "Prova.QFS"); !e.empty()) return e;
  return DopoApertura(p);
}

EsitoBersaglio BersaglioImpostazioni(std::string_view dati) {
  const std::string cartella = Cartella("impostazioni");
  Scrivi(cartella + "/KRT4.ini", dati);
  Progetto p = Base();
  p.CartellaUtente = cartella;
  const std::string prima = TestoImpostazioni(p);
  const EsitoFile letto = LeggiIni(p);
  if (!letto.Ok) {
    if (letto.Messaggio.empty()) return "impostazioni rifiutate senza un messaggio";
    if (TestoImpostazioni(p) != prima) return "impostazioni rifiutate che hanno cambiato il progetto";
    return {};
  }
  if (auto fuori = ControllaImpostazioni(p)) return "impostazioni accettate fuori dominio: " + *fuori;
  // Written back, the settings read the same.
  const std::string testo = TestoImpostazioni(p);
  if (!ScriviIni(p).Ok) return "impostazioni non salvate";
  Progetto q = Base();
  q.CartellaUtente = cartella;
  if (!LeggiIni(q).Ok) return "le impostazioni appena salvate non si rileggono";
  if (TestoImpostazioni(q) != testo) return "le impostazioni rilette sono diverse";
  // As at start-up: the post-operam state follows the design method read.
  DefaultPostOperam(p);
  return DopoApertura(p);
}

EsitoBersaglio BersaglioArchivio(std::string_view dati) {
  const std::string cartella = Cartella("archivio", "CLL5.csv");
  Scrivi(cartella + "/data/CLL5.csv", dati);
  Progetto p;
  NuovoProgetto(p);
  InizializzaMateriali(p);
  p.CartellaProgramma = cartella;
  LeggiArchivioLocalita(p);
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  if (auto e = LocalitaCoerente(p); !e.empty()) return e;
  // Every region and province the user can choose.
  const ArchivioLocalita& archivio = ArchivioDi(p);
  for (const VoceElenco& r : archivio.Regioni)
    for (const VoceElenco& pr : ListaProvince(archivio, r.Codice)) ListaComuni(archivio, pr.Codice);
  SelezionaLocalita(p);
  if (auto e = LocalitaCoerente(p); !e.empty()) return e;
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  return CarichiValidi(p);
}

EsitoBersaglio BersaglioAltitudini(std::string_view dati) {
  const std::string cartella = Cartella("altitudini", "CA2008.dat");
  Scrivi(cartella + "/data/CA2008.dat", dati);
  Progetto p = Base();
  p.CartellaProgramma = cartella;
  SelezionaLocalita(p);
  // The table's values are bound as a typed altitude is.
  if (ControllaValore(Campo::Altitudine, p.Altitudine, Limiti(Campo::Altitudine, p)))
    return "altitudine fuori dai limiti presa dalla tabella";
  CalcolaZonaNeve(p);
  if (auto e = LocalitaCoerente(p); !e.empty()) return e;
  CalcolaCarichi(p);
  return CarichiValidi(p);
}

EsitoBersaglio BersaglioValNum(std::string_view dati) {
  // The grid's and dialogs' reading of a whole typed text agrees with ValNum where both read.
  // (A carriage return or form feed counts as a blank for the former only.)
  const bool soloSpaziDiValNum = dati.find_first_of("\r\v\f") == std::string_view::npos;
  if (const std::optional<float> d = soloSpaziDiValNum ? NumeroDigitato(dati) : std::nullopt) {
    if (!std::isfinite(*d)) return "NumeroDigitato ha dato un valore non finito";
    if (ValNum(dati) != d) return "NumeroDigitato e ValNum leggono valori diversi";
  }
  const std::optional<float> v = ValNum(dati);
  if (!v) return {};
  if (!std::isfinite(*v)) return "ValNum ha dato un valore non finito";
  // What is accepted is written so that it reads back, with a decimal point or a comma.
  for (int decimali : {1, 2}) {
    const std::string testo = FormatoNum(*v, decimali);
    const std::optional<float> riletto = ValNum(testo);
    if (!riletto) return "\"" + testo + "\" non si rilegge";
    const double scarto = std::fabs(double{*riletto} - double{*v});
    if (scarto > 0.5 * std::pow(10.0, -decimali) + 1e-6 * std::fabs(double{*v}))
      return "\"" + testo + "\" si rilegge come " + std::to_string(*riletto);
    std::string virgola = testo;
    if (const size_t punto = virgola.find('.'); punto != std::string::npos) virgola[punto] = ',';
    if (ValNum(virgola) != riletto) return "\"" + virgola + "\" non vale \"" + testo + "\"";
  }
  return {};
}

EsitoBersaglio BersaglioGriglia(std::string_view dati) {
  Progetto p = Base();
  int modifiche = 0;
  size_t inizio = 0;
  while (inizio < dati.size() && modifiche < 32) {
    size_t fine = dati.find('\n', inizio);
    if (fine == std::string_view::npos) fine = dati.size();
    const std::string_view riga = dati.substr(inizio, fine - inizio);
    inizio = fine + 1;
    if (riga.empty()) continue;
    ++modifiche;
    const ModelloGriglia m = CostruisciGriglia(p);
    std::vector<const VoceGriglia*> voci;
    for (const CategoriaGriglia& c : m.Categorie)
      for (const VoceGriglia& v : c.Voci)
        if (v.Id != 0) voci.push_back(&v);
    if (voci.empty()) return "griglia senza voci";
    const VoceGriglia& voce = *voci[static_cast<unsigned char>(riga[0]) % voci.size()];
    const std::string testo(riga.substr(1));
    const std::string prima = TestoFileProgetto(p);
    const std::array<float, 4> carichiPrima = {p.G1, p.G2, p.Q, p.QNeve};
    const EsitoGriglia e = voce.Tipo == TipoVoce::Elenco
                               ? SceltaVoce(p, voce.Id, testo.empty() ? -1 : static_cast<signed char>(testo[0]))
                               : ModificaVoce(p, voce.Id, testo);
    if (!e.Accettata && (TestoFileProgetto(p) != prima ||
                         carichiPrima != std::array<float, 4>{p.G1, p.G2, p.Q, p.QNeve}))
      return "modifica rifiutata che ha cambiato il progetto (" + voce.Didascalia + " = " + testo + ")";
    if (!e.Accettata && voce.Tipo == TipoVoce::Testo && e.Messaggio.empty())
      return "modifica rifiutata senza un messaggio (" + voce.Didascalia + " = " + testo + ")";
    if (auto fuori = ControllaProgetto(p))
      return "la griglia ha lasciato un valore fuori dominio (" + voce.Didascalia + " = " + testo + "): " + *fuori;
    for (const StatoOpera s : kStatiOpera)
      if (auto f = ForoNellaLastra(p, s); !f.empty()) return f + " dopo " + voce.Didascalia + " = " + testo;
    if (auto f = LocalitaCoerente(p); !f.empty()) return f;
    if (auto f = CarichiValidi(p); !f.empty()) return f + " dopo " + voce.Didascalia + " = " + testo;
  }
  // What the grid accepted, the file holds.
  return RiletturaIdentica(p, Cartella("griglia"));
}

const std::vector<VoceBersaglio>& Bersagli() {
  static const std::vector<VoceBersaglio> tutti = {
      {"progetto", BersaglioProgetto},   {"impostazioni", BersaglioImpostazioni},
      {"archivio", BersaglioArchivio},   {"altitudini", BersaglioAltitudini},
      {"valnum", BersaglioValNum},       {"griglia", BersaglioGriglia},
  };
  return tutti;
}
