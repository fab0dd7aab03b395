// Locality archive: comuni with province and region, the cascade of choice lists, altitudes, snow zone.
#include "model/localita.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "model/cartelle.h"
#include "model/codifica.h"
#include "model/dominio.h"
#include "model/file_testo.h"
#include "model/formato.h"
#include "model/interfaccia.h"
#include "model/numeri_file.h"
#include "model/stato.h"

namespace {

constexpr int kItemPerRiga = 11;

// The items of a comma-separated file: commas and line ends both separate items, a text item
// may stand in double quotes, blank lines carry nothing.
std::vector<std::string> ItemFile(const std::string& testo) {
  std::vector<std::string> item;
  size_t i = 0;
  const size_t n = testo.size();
  while (i < n) {
    // One line.
    size_t fineRiga = testo.find_first_of("\r\n", i);
    if (fineRiga == std::string::npos) fineRiga = n;
    const std::string_view riga(testo.data() + i, fineRiga - i);
    if (!SenzaSpazi(riga).empty()) {
      size_t k = 0;
      while (true) {
        while (k < riga.size() && (riga[k] == ' ' || riga[k] == '\t')) ++k;
        std::string valore;
        if (k < riga.size() && riga[k] == '"') {
          const size_t chiusa = riga.find('"', k + 1);
          const size_t fine = chiusa == std::string_view::npos ? riga.size() : chiusa;
          valore = std::string(riga.substr(k + 1, fine - k - 1));
          k = riga.find(',', fine);
        } else {
          const size_t virgola = riga.find(',', k);
          valore = std::string(SenzaSpazi(riga.substr(k, virgola == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : virgola - k)));
          k = virgola;
        }
        item.push_back(std::move(valore));
        if (k == std::string_view::npos) break;
        ++k;  // past the comma
      }
    }
    i = fineRiga;
    while (i < n && (testo[i] == '\r' || testo[i] == '\n')) ++i;
  }
  return item;
}

bool LeggiTesto(const std::string& percorso, std::string& testo) {
  return LeggiFileIntero(percorso, testo).Ok;
}

// A code item: the number its text begins with, rounded to a whole number; 0 without one.
int32_t Codice(const std::string& s) {
  const auto v = NumeroIniziale(s);
  if (!v || std::fabs(*v) > 2147483647.0) return 0;
  return static_cast<int32_t>(std::nearbyint(*v));
}

bool Numero(const std::string& s, float& out) {
  const auto v = NumeroTesto(s);
  if (!v || std::fabs(*v) > 3.4028234663852886e38) return false;
  out = static_cast<float>(*v);
  return true;
}

const RecLocalita* RigaSelezionata(const Progetto& p) {
  const std::vector<RecLocalita>& righe = ArchivioDi(p).Righe;
  if (p.IndLocalita < 0 || p.IndLocalita >= static_cast<int>(righe.size())) return nullptr;
  return &righe[static_cast<size_t>(p.IndLocalita)];
}

// The place of the first item with that code; -1 when none has it.
int Posizione(const std::vector<VoceElenco>& elenco, int32_t codice) {
  const auto it = std::find_if(elenco.begin(), elenco.end(),
                               [&](const VoceElenco& v) { return v.Codice == codice; });
  return it == elenco.end() ? -1 : static_cast<int>(it - elenco.begin());
}

// The item an index selects in a list; nothing for an index outside it.
const VoceElenco* Scelta(const std::vector<VoceElenco>& elenco, int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= elenco.size()) return nullptr;
  return &elenco[static_cast<size_t>(indice)];
}

bool Presente(const std::vector<VoceElenco>& elenco, int32_t codice) {
  return Posizione(elenco, codice) >= 0;
}

}  // namespace

std::string FileArchivioLocalita(const Progetto& p) {
  return p.CartellaProgramma + "/data/CLL5.csv";
}

std::string FileAltitudini(const Progetto& p) { return p.CartellaProgramma + "/data/CA2008.dat"; }

bool LeggiArchivioLocalita(Progetto& p, Interfaccia* ui) {
  const std::string percorso = FileArchivioLocalita(p);
  std::string testo;
  if (!EsisteFile(percorso, ui) || !LeggiTesto(percorso, testo)) {
    if (!p.Archivio) p.Archivio = std::make_shared<const ArchivioLocalita>(ArchivioDaRighe({}));
    if (ui)
      ui->Messaggio("Archivio località non trovato!\nImpossibile continuare.", "Attenzione!",
                    IconaMessaggio::Esclamazione);
    return false;
  }
  const std::vector<std::string> item = ItemFile(testo);
  std::vector<RecLocalita> righe;
  righe.reserve(item.size() / kItemPerRiga);
  bool integro = item.size() % kItemPerRiga == 0;
  for (size_t r = 0; r + kItemPerRiga <= item.size(); r += kItemPerRiga) {
    const std::string* v = &item[r];
    RecLocalita l;
    l.Comune = v[0];
    // Items 2 and 3 (province abbreviation, geographical area) are not used.
    if (!Numero(v[3], l.NumCol4) || !Numero(v[4], l.NumCol5) || !Numero(v[5], l.NumCol6)) {
      integro = false;
      break;
    }
    l.CodiceComune = Codice(v[6]);
    l.CodiceProvincia = Codice(v[7]);
    l.CodiceRegione = Codice(v[8]);
    l.Provincia = MaiuscoloUtf8(v[9]);
    l.Regione = v[10];
    righe.push_back(std::move(l));
  }
  const size_t lette = righe.size();
  p.Archivio = std::make_shared<const ArchivioLocalita>(ArchivioDaRighe(std::move(righe)));
  if (!integro) {
    if (ui)
      ui->Messaggio("Archivio località danneggiato: sono state lette " + std::to_string(lette) +
                        " località.",
                    "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  return true;
}

ArchivioLocalita ArchivioDaRighe(std::vector<RecLocalita> righe) {
  ArchivioLocalita a;
  a.Regioni = ListaRegioni(righe);
  a.Righe = std::move(righe);
  return a;
}

const ArchivioLocalita& ArchivioDi(const Progetto& p) {
  static const ArchivioLocalita kNessuno;
  return p.Archivio ? *p.Archivio : kNessuno;
}

std::vector<VoceElenco> ListaRegioni(const std::vector<RecLocalita>& righe) {
  std::vector<VoceElenco> regioni(1, VoceElenco{"PIEMONTE", 1});
  for (const RecLocalita& l : righe)
    if (!Presente(regioni, l.CodiceRegione)) regioni.push_back({l.Regione, l.CodiceRegione});
  // Codes are unique here, so any sort by code gives the same list.
  std::stable_sort(regioni.begin(), regioni.end(),
                   [](const VoceElenco& a, const VoceElenco& b) { return a.Codice < b.Codice; });
  return regioni;
}

std::vector<VoceElenco> ListaProvince(const ArchivioLocalita& a, int32_t codRegione) {
  std::vector<VoceElenco> province;
  for (const RecLocalita& l : a.Righe)
    if (l.CodiceRegione == codRegione && !Presente(province, l.CodiceProvincia))
      province.push_back({l.Provincia, l.CodiceProvincia});
  return province;
}

std::vector<VoceElenco> ListaComuni(const ArchivioLocalita& a, int32_t codProvincia) {
  std::vector<VoceElenco> comuni;
  for (const RecLocalita& l : a.Righe)
    if (l.CodiceProvincia == codProvincia) comuni.push_back({l.Comune, l.CodiceComune});
  return comuni;
}

ElenchiLocalita Elenchi(const Progetto& p) {
  const ArchivioLocalita& a = ArchivioDi(p);
  ElenchiLocalita e;
  e.Regioni = a.Regioni;
  if (const VoceElenco* regione = Scelta(e.Regioni, p.IndRegione))
    e.Province = ListaProvince(a, regione->Codice);
  if (const VoceElenco* provincia = Scelta(e.Province, p.IndProvincia))
    e.Comuni = ListaComuni(a, provincia->Codice);
  return e;
}

AltitudineArchivio CercaAltitudine(const Progetto& p, int32_t codice) {
  AltitudineArchivio a;
  std::string testo;
  if (!LeggiTesto(FileAltitudini(p), testo)) {
    a.Motivo = "l'archivio delle altitudini non si può leggere";
    return a;
  }
  const std::vector<std::string> item = ItemFile(testo);
  for (size_t k = 0; k + 1 < item.size(); k += 2) {
    const auto cod = NumeroTesto(item[k]);
    const auto alt = NumeroTesto(item[k + 1]);
    if (!cod || !alt) {  // a damaged pair ends the table
      a.Motivo = "l'archivio delle altitudini è danneggiato prima della riga del comune";
      return a;
    }
    if (*cod == codice) {
      // A damaged value is no altitude: the table's values are bound as a typed one is, so an
      // altitude of 1e30 never reaches the snow load.
      if (auto fuori = ControllaValore(Campo::Altitudine, *alt, Limiti(Campo::Altitudine, p))) {
        if (!fuori->empty() && fuori->back() == '.') fuori->pop_back();
        a.Motivo =
            "la riga del comune nell'archivio delle altitudini non è utilizzabile (" + *fuori + ")";
        return a;
      }
      a.Valore = *alt;
      return a;
    }
  }
  a.Motivo = "il comune non è presente nell'archivio delle altitudini";
  return a;
}

bool LeggiAltitudine(Progetto& p, int32_t codice) {
  const std::vector<RecLocalita>& righe = ArchivioDi(p).Righe;
  const auto riga = std::find_if(righe.begin(), righe.end(),
                                 [&](const RecLocalita& l) { return l.CodiceComune == codice; });
  if (riga != righe.end()) p.IndLocalita = static_cast<int>(riga - righe.begin());
  const AltitudineArchivio a = CercaAltitudine(p, codice);
  p.Altitudine = a.Valore.value_or(0.0);
  p.AltitudineIgnota = a.Motivo;
  return a.Valore.has_value();
}

std::string AvvisoAltitudineIgnota(const Progetto& p, const std::string& comune) {
  if (p.AltitudineIgnota.empty()) return {};
  return "Altitudine del comune " + comune + " (codice ISTAT " + CodiceIstat(p.CodComune) +
         ") non nota: " + p.AltitudineIgnota +
         ".\nFinché non si scrive l'altitudine s.l.m. del sito nella griglia dei dati, il carico "
         "da neve è calcolato con 0 m s.l.m.";
}

std::string AvvisoAltitudineDelProgetto(const Progetto& p) {
  const AltitudineArchivio a = CercaAltitudine(p, p.CodComune);
  if (a.Valore) return {};
  return "L'altitudine del comune del progetto (codice ISTAT " + CodiceIstat(p.CodComune) +
         ") non si ricava dall'archivio: " + a.Motivo +
         ".\nResta l'altitudine salvata nel progetto, " + FormatoNumD(p.Altitudine, 1) +
         " m s.l.m.: verificarla nella griglia dei dati.";
}

void SelezionaLocalitaDelProgetto(Progetto& p) {
  const double altitudine = p.Altitudine;
  SelezionaLocalita(p);
  p.Altitudine = altitudine;
  p.AltitudineIgnota.clear();
}

void SelezionaLocalita(Progetto& p) {
  LeggiAltitudine(p, p.CodComune);
  const RecLocalita* r = RigaSelezionata(p);
  if (!r || r->CodiceComune != p.CodComune) {
    // No row of this comune (LeggiAltitudine kept the previous one): the previous project's
    // region, province and comune must not stand beside this project's code and altitude.
    p.IndLocalita = -1;
    p.IndRegione = p.IndProvincia = p.IndComune = -1;
    return;
  }
  const ArchivioLocalita& a = ArchivioDi(p);
  p.IndRegione = Posizione(a.Regioni, r->CodiceRegione);
  p.IndProvincia = Posizione(ListaProvince(a, r->CodiceRegione), r->CodiceProvincia);
  p.IndComune = Posizione(ListaComuni(a, r->CodiceProvincia), r->CodiceComune);
}

bool ComuneSelezionato(const Progetto& p) {
  const ElenchiLocalita elenchi = Elenchi(p);
  const VoceElenco* comune = Scelta(elenchi.Comuni, p.IndComune);
  return comune && comune->Codice == p.CodComune;
}

std::string CodiceIstat(int32_t codice) {
  char testo[16];
  std::snprintf(testo, sizeof testo, "%06d", static_cast<int>(codice));
  return testo;
}

void CalcolaZonaNeve(Progetto& p) {
  const RecLocalita* r = RigaSelezionata(p);
  p.CodZonaNeve = r ? ZonaNevePerProvincia(r->CodiceProvincia) : ZonaNeveIgnota;
}

ZonaNeve ZonaNevePerProvincia(int32_t codProvincia) {
  // NTC 2018 3.4.2 lists the provinces by name; these are their ISTAT codes. Sardinia's
  // provinces of every reform (104-107, 111) all lie in zone III.
  static constexpr int32_t kAlpina[] = {1,  2,  4,  7,  13, 14, 16, 17, 21,
                                        22, 24, 25, 30, 93, 96, 97, 103};
  static constexpr int32_t kMediterranea[] = {3,  5,  6,  12, 15, 18, 19, 26, 33, 34,
                                              35, 36, 37, 39, 40, 41, 42, 98, 99, 108};
  static constexpr int32_t kII[] = {8,  9,  10, 11, 20, 23, 27, 28, 29, 31, 32, 38,
                                    43, 44, 45, 46, 47, 48, 51, 54, 57, 60, 62, 64,
                                    66, 67, 68, 69, 70, 71, 72, 94, 100, 109, 110};
  static constexpr int32_t kIII[] = {49, 50, 52, 53, 55, 56, 58, 59, 61, 63, 65, 73, 74,
                                     75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87,
                                     88, 89, 90, 91, 92, 95, 101, 102, 104, 105, 106, 107, 111};
  const auto in = [&](const auto& elenco) {
    return std::find(std::begin(elenco), std::end(elenco), codProvincia) != std::end(elenco);
  };
  if (in(kAlpina)) return ZonaNeveIAlpina;
  if (in(kMediterranea)) return ZonaNeveIMediterranea;
  if (in(kII)) return ZonaNeveII;
  if (in(kIII)) return ZonaNeveIII;
  return ZonaNeveIgnota;
}
