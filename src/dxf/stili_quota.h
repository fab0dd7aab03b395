// The dimension styles of the R2000 document and the dimension variables each of them sets. The
// style table, the header's defaults and the overrides a dimension carries are all written from
// these values, so a reader that takes any one of them draws the same dimension.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Extension-line offset from the measured point and extension beyond the dimension line, tick
// size, text height and gap, in DXF units for a unit factor of 1: each follows the factor.
constexpr float kDimExo = 60, kDimExe = 16, kDimTsz = 15, kDimTxt = 20, kDimGap = 5;

// One variable: its header name, its group code in the style record (also the code an override
// names), and its value as the style record writes it.
struct VariabileQuota {
  enum class Tipo { Reale, Intero, Blocco };
  std::string_view nome;  // "$DIMTXT"
  int codice = 0;         // 140
  Tipo tipo = Tipo::Reale;
  std::string testo;      // "20.00000000", "     1", or the block record's handle
  std::string blocco;     // the block's name, for Blocco ("_FRECCIACALBRIX")
};

// The six styles the document declares; the plan's dimensions use "SC25", the bar lengths
// "Ferri25". The header describes the default one, "SC50".
struct StileQuota {
  std::string_view nome;
  float fattoreLineare;  // of the scale, before division by the unit factor
  int testoSopra, decimali;
  int sopprimiLinee;     // the dimension line, and the ticks with it
  bool frecce;           // ticks at the ends ("_FRECCIACALBRIX"), else none ("_None")
  int layerTesto;        // drawing layer of the text, whose colour the text takes
};
const std::vector<StileQuota>& StiliQuota();
// The style of that name; the default one for a name the document does not declare.
const StileQuota& StileQuotaDiNome(std::string_view nome);
constexpr std::string_view kStileQuotaPredefinito = "SC50";

// The variables of a style at unit factor f, its text in the colour index coloreTesto, in the
// order the style record writes them.
std::vector<VariabileQuota> VariabiliStile(const StileQuota& stile, float f, int coloreTesto);

// The overrides of one dimension: the variables of its own style that differ from the default
// style's, and its text colour always (the default's text may stand on another layer). Written
// as the entity's extended data "ACAD" "DSTYLE". Formed once for each style, factor and colour;
// the reference holds until the next call.
const std::vector<VariabileQuota>& VariazioniStile(const StileQuota& stile, float f,
                                                   int coloreTesto);
