// A load value the user typed over the one of the load analysis, and the session's memory of
// those a saved file did not keep.
#pragma once

#include <map>
#include <string>
#include <vector>

// A load value of the grid that differs from the one the load analysis gives for the project's
// data, both written as the grid shows them.
struct CaricoDigitato {
  std::string Nome;       // the grid's caption: "Variabile Q"
  std::string Digitato;   // "350.0"
  std::string Calcolato;  // "200.0"
  bool operator==(const CaricoDigitato&) const = default;
};

// Typed loads that files written in this session do not keep, by file name: opening such a file
// again can name what it lost. Kept while the program runs, never written.
using CarichiNonSalvati = std::map<std::string, std::vector<CaricoDigitato>>;
