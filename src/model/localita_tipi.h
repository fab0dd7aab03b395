// Records of the locality archive: a comune row and an item of the region/province/comune lists.
#pragma once

#include <cstdint>
#include <string>

// One row of the locality archive.
struct RecLocalita {
  std::string Comune;
  std::string Provincia;  // in capitals
  std::string Regione;
  float NumCol6 = 0;      // kept from the archive, read by nothing
  float NumCol5 = 0;
  float NumCol4 = 0;
  int32_t CodiceComune = 0;
  int32_t CodiceProvincia = 0;
  int32_t CodiceRegione = 0;
};

// One item of a choice list: the text shown and the code it stands for.
struct VoceElenco {
  std::string Nome;
  int32_t Codice = 0;
};
