// Locality archive: comuni with province and region, the cascade of choice lists, altitudes, snow zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/localita_tipi.h"

struct Progetto;
struct Interfaccia;

// Snow zones of NTC 2018 3.4.2, by province; the values are the codes kept in CodZonaNeve.
enum ZonaNeve : int {
  ZonaNeveIgnota = 0,
  ZonaNeveIAlpina = 1,
  ZonaNeveIMediterranea = 2,
  ZonaNeveII = 3,
  ZonaNeveIII = 4,
};

// Paths of the two data files under the program folder.
std::string FileArchivioLocalita(const Progetto& p);  // <program>/data/CLL5.csv
std::string FileAltitudini(const Progetto& p);        // <program>/data/CA2008.dat

// Reads the archive of the program folder and gives it to p (p.Archivio): every copy made of p
// afterwards shares it. A missing archive is reported through ui and leaves p the rows it had (an
// archive of no rows when it had none); a damaged one keeps its complete rows and is reported.
// False on either.
bool LeggiArchivioLocalita(Progetto& p, Interfaccia* ui = nullptr);

// The archive of these rows, with their region list.
ArchivioLocalita ArchivioDaRighe(std::vector<RecLocalita> righe);

// The archive the project reads: the one it was given, or one of no rows and no lists before
// any has been read.
const ArchivioLocalita& ArchivioDi(const Progetto& p);

// The region list: ("PIEMONTE", 1) always first in place, then every region of the rows,
// sorted by code.
std::vector<VoceElenco> ListaRegioni(const std::vector<RecLocalita>& righe);

// The provinces of one region, in the order of their first row in the archive.
std::vector<VoceElenco> ListaProvince(const ArchivioLocalita& a, int32_t codRegione);

// The comuni of one province, in archive order.
std::vector<VoceElenco> ListaComuni(const ArchivioLocalita& a, int32_t codProvincia);

// The three choice lists as the project's selection shows them, made from the archive when
// asked: every region, the provinces of the region IndRegione selects, the comuni of the
// province IndProvincia selects; a list under an index that selects nothing is empty.
struct ElenchiLocalita {
  std::vector<VoceElenco> Regioni, Province, Comuni;
};
ElenchiLocalita Elenchi(const Progetto& p);

// The altitude table's value for a comune (read afresh), or, without one, why in Italian: the
// table cannot be read, is damaged before the comune's pair, lacks the code, or holds a value
// outside the altitude's bounds.
struct AltitudineArchivio {
  std::optional<double> Valore;
  std::string Motivo;
};
AltitudineArchivio CercaAltitudine(const Progetto& p, int32_t codice);

// IndLocalita = the first archive row of that comune (unchanged if none); Altitudine = the
// altitude table's value. Without one the altitude is unknown: Altitudine is 0 and
// AltitudineIgnota says why. True when the table gave the altitude.
bool LeggiAltitudine(Progetto& p, int32_t codice);

// The warning for a comune just chosen whose altitude is unknown; empty when it is known.
std::string AvvisoAltitudineIgnota(const Progetto& p, const std::string& comune);

// The warning on opening a project whose comune has no usable altitude in the table: the
// altitude saved in the project stands. Empty when the table gives one.
std::string AvvisoAltitudineDelProgetto(const Progetto& p);

// Makes the indices (IndLocalita and the comune's place in the three lists) and Altitudine agree
// with CodComune. A code the archive lacks (a project written with another archive, or read
// before the archive was loaded) selects nothing: IndLocalita and the three list indices are -1,
// so that the province and comune lists are empty and no list names a comune the project did
// not name.
void SelezionaLocalita(Progetto& p);

// True when the lists select the comune of CodComune: only then are its name, province and
// region shown or printed; otherwise the site is unknown and is named by its code.
bool ComuneSelezionato(const Progetto& p);

// A comune code as the six-digit ISTAT code ("038008").
std::string CodiceIstat(int32_t codice);
// The same for a project read from a file: the site altitude the designer saved (typed for a
// building above or below the comune's seat) is part of the project and is kept, so that its
// snow load comes back as it was saved.
void SelezionaLocalitaDelProgetto(Progetto& p);

// CodZonaNeve = the snow zone of the selected comune's province.
void CalcolaZonaNeve(Progetto& p);

// The snow zone of an ISTAT province code; ZonaNeveIgnota for a code that names no province.
ZonaNeve ZonaNevePerProvincia(int32_t codProvincia);
