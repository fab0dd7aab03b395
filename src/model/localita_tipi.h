// Records of the locality archive: a comune row, an item of the region/province/comune lists, the archive itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The locality archive: its rows in file order and the region list they give. It is read once
// when the program starts and never changes afterwards, so every copy of a project shares the
// one catalogue instead of carrying its rows.
struct ArchivioLocalita {
  std::vector<RecLocalita> Righe;
  std::vector<VoceElenco> Regioni;  // ListaRegioni(Righe)
};
