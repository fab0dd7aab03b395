// The logic of the export dialog "File DXF": its fields, their reading, the lists of project files.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/nomi_layer.h"

struct Progetto;
struct UltimoDisegnoDXF;  // dxf/esportazione_dxf.h

// What the dialog shows and edits; the project's values change only through LeggiFrmDXF.
struct CampiFrmDXF {
  std::string MmStampa, UnitaStampa;          // scale fields, as typed
  std::array<std::string, 12> NomiLayer;      // layer name fields
  std::array<int, 12> ColoriLayerDialogo{};   // colour indices being edited
  bool FormatoR12 = false;                    // "DXF compatibilità R12"
  int ScalaRifiutata = -1;  // after LeggiFrmDXF: the scale field refused (0 "mm =", 1 "unità")
};

// The fields from the stored values: scales with three decimals ("1.000", "10.000").
CampiFrmDXF AggiornaFrm(const Progetto& p);

// The fields to the project. A scale field outside its domain (no number, zero, negative,
// beyond its bounds) or a layer name that readers refuse stops it: the message, which names the
// field and its bounds, is returned, the project keeps every value and the fields keep what was
// typed. An accepted scale is written back as it is kept (three decimals).
std::optional<std::string> LeggiFrmDXF(CampiFrmDXF& campi, Progetto& p);

// The project files of a folder, ".QFS" in any case, sorted by name; none when it cannot be read.
std::vector<std::string> FileProgettoCartella(const std::string& cartella);

// Appends the selected names not already listed (exact comparison), in the order given.
void AggiungiFileDXF(std::vector<std::string>& lista, const std::vector<std::string>& selezionati);

// The list of the last DXF written, taken back from the files of the folder the dialog opens
// on: for each name it kept (without extension, as UltimoDisegnoDXF holds them) the folder's file
// of that name, in the same order. Empty unless every one is there: a list written from another
// folder is not this folder's.
std::vector<std::string> ElencoDXFRipreso(const std::vector<std::string>& elenco,
                                          const std::vector<std::string>& fileCartella);

// What the dialog opens on.
struct AperturaFrmDXF {
  std::string Cartella;              // the folder shown (CartellaInizialeDialogo: the project's)
  std::vector<std::string> File;     // its project files
  std::vector<std::string> Elenco;   // the export list
  int Aperto = -1;                   // the open project's file in Elenco, -1 none
  int ApertoNeiFile = -1;            // the same in File
  std::string Avviso;                // AvvisoProgettoApertoDXF
};

// The dialog starts from the project that is open: its folder, its file listed for the drawing
// and selected. The list of the last DXF written comes back only beside it (read from this
// folder, and holding the open project's file, or with an untitled project open); otherwise the
// list is the open project's file alone.
AperturaFrmDXF AperturaDXF(const Progetto& p, const UltimoDisegnoDXF& ultimo);

// What the dialog says of the open project: when it holds changes its file does not, that the
// drawing shows it as the screen does (a titled project) or that it must be saved to be drawn
// (an untitled one); empty otherwise.
std::string AvvisoProgettoApertoDXF(const Progetto& p);

// The print-scale help shown by "?".
extern const char* const kGuidaStampa;
