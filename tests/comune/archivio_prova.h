// A locality archive made in a test from a few rows, shared by the project as the program shares the real one.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/localita.h"
#include "model/stato.h"

// One archive row: comune, province and region with their codes.
inline RecLocalita RigaArchivio(std::string comune, int32_t codComune, std::string provincia,
                                int32_t codProvincia, std::string regione, int32_t codRegione) {
  RecLocalita r;
  r.Comune = std::move(comune);
  r.Provincia = std::move(provincia);
  r.Regione = std::move(regione);
  r.CodiceComune = codComune;
  r.CodiceProvincia = codProvincia;
  r.CodiceRegione = codRegione;
  return r;
}

// The project on an archive of these rows, the comune `codice` selected in the lists; the
// altitude stays the project's own, as for a project read from a file.
inline void SuArchivio(Progetto& p, std::vector<RecLocalita> righe, int32_t codice) {
  p.Archivio = std::make_shared<const ArchivioLocalita>(ArchivioDaRighe(std::move(righe)));
  p.CodComune = codice;
  SelezionaLocalitaDelProgetto(p);
}
