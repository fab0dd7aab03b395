// What each fuzz target does with one input and the promises it checks; shared by the libFuzzer
// programs and by the GoogleTest replay of the kept inputs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The outcome of one input: empty when every promise held, else what went wrong.
using EsitoBersaglio = std::string;
using FunzioneBersaglio = EsitoBersaglio (*)(std::string_view dati);

// A project file read as the open command reads it, then the load computation, the report and
// the bill of materials the user can ask for next, and a save that must read back the same.
EsitoBersaglio BersaglioProgetto(std::string_view dati);
// The settings file read at start-up, then a report under the criteria and factors it holds.
EsitoBersaglio BersaglioImpostazioni(std::string_view dati);
// The locality archive read at start-up, its choice lists and the loads of the default site.
EsitoBersaglio BersaglioArchivio(std::string_view dati);
// The altitude table behind the shipped archive, and the snow load of the altitude it gives.
EsitoBersaglio BersaglioAltitudini(std::string_view dati);
// Typed number text.
EsitoBersaglio BersaglioValNum(std::string_view dati);
// A sequence of grid edits, one a line: the first byte picks the item, the rest is typed.
EsitoBersaglio BersaglioGriglia(std::string_view dati);

struct VoceBersaglio {
  const char* Nome;  // also the folder of its corpus under tests/fuzz/corpus/
  FunzioneBersaglio Funzione;
};
const std::vector<VoceBersaglio>& Bersagli();
