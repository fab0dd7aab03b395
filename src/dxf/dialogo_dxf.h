// The logic of the export dialog "File DXF": its fields, their reading, the lists of project files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/nomi_layer.h"

struct Progetto;

// What the dialog shows and edits; the project's values change only through LeggiFrmDXF.
struct CampiFrmDXF {
  std::string MmStampa, UnitaStampa;          // scale fields, as typed
  std::array<std::string, 12> NomiLayer;      // layer name fields
  std::array<int, 12> ColoriLayerDialogo{};   // colour indices being edited
  bool FormatoR12 = false;                    // "DXF compatibilità R12"
};

// The fields from the stored values: scales with three decimals ("1.000", "10.000").
CampiFrmDXF AggiornaFrm(const Progetto& p);

// The fields to the project. Layer names that readers refuse stop it: the message is returned
// and the project keeps every value. A scale field that is no number or not above zero gets the
// stored value back (three decimals) and keeps it, without a message.
std::optional<std::string> LeggiFrmDXF(CampiFrmDXF& campi, Progetto& p);

// The project files of a folder, ".QFS" in any case, sorted by name; none when it cannot be read.
std::vector<std::string> FileProgettoCartella(const std::string& cartella);

// Appends the selected names not already listed (exact comparison), in the order given.
void AggiungiFileDXF(std::vector<std::string>& lista, const std::vector<std::string>& selezionati);

// The print-scale help shown by "?".
extern const char* const kGuidaStampa;
