// The HEADER variables of both dialects in one table, and the writer that spells them for each.
#include <optional>
#include <string_view>
#include <vector>

#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/sezioni_dxf.h"

namespace {

// Which dialects write a variable.
enum class Dialetti { Entrambi, SoloR12, SoloR2000 };
constexpr Dialetti kEntrambi = Dialetti::Entrambi;
constexpr Dialetti kSoloR12 = Dialetti::SoloR12;
constexpr Dialetti kSoloR2000 = Dialetti::SoloR2000;

// One header variable: its name, its code and value lines in pairs as R2000 spells them (R12
// writes every line without its leading spaces), the dialects that write it and, where R12's
// value differs, that value (the variable has then one pair). A value line "@" + name is known
// only when the file is written.
struct VariabileHeader {
  std::string_view nome;
  std::vector<std::string_view> righe;
  Dialetti dialetti = kEntrambi;
  std::optional<std::string_view> valoreR12 = std::nullopt;
};

// In the order each dialect writes them. The sheet's base and scale stand at different places
// in the two dialects, hence a row in each place for the one dialect that writes it there.
const std::vector<VariabileHeader>& VariabiliHeader() {
  static const std::vector<VariabileHeader> v = {
      {"$ACADVER", {"  1", "AC1015"}, kEntrambi, "AC1009"},
      {"$ACADMAINTVER", {" 70", "    20"}, kSoloR2000},
      {"$DWGCODEPAGE", {"  3", "ANSI_1252"}, kSoloR2000},
      {"$INSBASE", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
      {"$EXTMIN", {" 10", "@EXTMIN_X", " 20", "@EXTMIN_Y", " 30", "0.0"}},
      {"$EXTMAX", {" 10", "@EXTMAX_X", " 20", "@EXTMAX_Y", " 30", "0.0"}},
      {"$LIMMIN", {" 10", "@LIMMIN_X", " 20", "@LIMMIN_Y"}},
      {"$LIMMAX", {" 10", "@LIMMAX_X", " 20", "@LIMMAX_Y"}},
      {"$ORTHOMODE", {" 70", "     1"}},
      {"$REGENMODE", {" 70", "     1"}},
      {"$FILLMODE", {" 70", "     1"}},
      {"$QTEXTMODE", {" 70", "     0"}},
      {"$MIRRTEXT", {" 70", "     0"}},
      {"$DRAGMODE", {" 70", "2"}, kSoloR12},
      {"$LTSCALE", {" 40", "@LTSCALE"}},
      {"$OSMODE", {" 70", "135"}, kSoloR12},
      {"$ATTMODE", {" 70", "     1"}},
      {"$TEXTSIZE", {" 40", "2.5"}},
      {"$TRACEWID", {" 40", "1.0"}},
      {"$TEXTSTYLE", {"7", "STANDARD"}},
      {"$CLAYER", {"  8", "QUOTE"}, kEntrambi, "0"},
      {"$CELTYPE", {"  6", "ByLayer"}, kEntrambi, "BYLAYER"},
      {"$CECOLOR", {" 62", "256"}},
      {"$CELTSCALE", {" 40", "1.0"}, kSoloR2000},
      {"$DISPSILH", {" 70", "     0"}, kSoloR2000},
      {"$DIMSCALE", {" 40", "1.0"}},
      {"$DIMASZ", {" 40", "@DIMASZ"}, kEntrambi, "2.5"},
      {"$DIMEXO", {" 40", "@DIMEXO"}, kEntrambi, "0.625"},
      {"$DIMDLI", {" 40", "0.38"}, kEntrambi, "3.75"},
      {"$DIMRND", {" 40", "0.0"}},
      {"$DIMDLE", {" 40", "0.0"}},
      {"$DIMEXE", {" 40", "@DIMEXE"}, kEntrambi, "1.25"},
      {"$DIMTP", {" 40", "0.0"}},
      {"$DIMTM", {" 40", "0.0"}},
      {"$DIMTXT", {" 40", "@DIMTXT"}, kEntrambi, "2.5"},
      {"$DIMCEN", {" 40", "0.09"}, kEntrambi, "2.5"},
      {"$DIMTSZ", {" 40", "@DIMTSZ"}, kEntrambi, "0.0"},
      {"$DIMTOL", {" 70", "     0"}},
      {"$DIMLIM", {" 70", "     0"}},
      {"$DIMTIH", {" 70", "@DIMTIH"}, kEntrambi, "0"},
      {"$DIMTOH", {" 70", "@DIMTOH"}, kEntrambi, "0"},
      {"$DIMSE1", {" 70", "@DIMSE1"}, kEntrambi, "0"},
      {"$DIMSE2", {" 70", "@DIMSE2"}, kEntrambi, "0"},
      {"$DIMTAD", {" 70", "@DIMTAD"}, kEntrambi, "1"},
      {"$DIMZIN", {" 70", "@DIMZIN"}, kEntrambi, "8"},
      {"$DIMBLK", {"  1", "@DIMBLK"}, kEntrambi, ""},
      {"$DIMASO", {" 70", "     1"}},
      {"$DIMSHO", {" 70", "     1"}},
      {"$DIMPOST", {"  1", ""}},
      {"$DIMAPOST", {"  1", ""}},
      {"$DIMALT", {" 70", "     0"}},
      {"$DIMALTD", {" 70", "  2"}, kEntrambi, "3"},
      {"$DIMALTF", {" 40", "25.4"}, kEntrambi, "0.2"},
      {"$DIMLFAC", {" 40", "@DIMLFAC"}, kEntrambi, "1.0"},
      {"$DIMTOFL", {" 70", "@DIMTOFL"}, kEntrambi, "1"},
      {"$DIMTVP", {" 40", "0.0"}},
      {"$DIMTIX", {" 70", "@DIMTIX"}, kEntrambi, "0"},
      {"$DIMSOXD", {" 70", "     0"}},
      {"$DIMSAH", {" 70", "     0"}},
      {"$DIMBLK1", {"  1", ""}},
      {"$DIMBLK2", {"  1", ""}},
      {"$DIMSTYLE", {"  2", "SC50"}, kEntrambi, "ISO-25"},
      {"$DIMCLRD", {" 70", "     0"}},
      {"$DIMCLRE", {" 70", "     0"}},
      {"$DIMCLRT", {" 70", "@DIMCLRT"}, kEntrambi, "0"},
      {"$DIMTFAC", {" 40", "1.0"}},
      {"$DIMGAP", {" 40", "@DIMGAP"}, kEntrambi, "0.625"},
      {"$DIMJUST", {" 70", "     0"}, kSoloR2000},
      {"$DIMSD1", {" 70", "@DIMSD1"}, kSoloR2000},
      {"$DIMSD2", {" 70", "@DIMSD2"}, kSoloR2000},
      {"$DIMTOLJ", {" 70", "     1"}, kSoloR2000},
      {"$DIMTZIN", {" 70", "@DIMTZIN"}, kSoloR2000},
      {"$DIMALTZ", {" 70", "     0"}, kSoloR2000},
      {"$DIMALTTZ", {" 70", "     0"}, kSoloR2000},
      {"$DIMUPT", {" 70", "     0"}, kSoloR2000},
      {"$DIMDEC", {" 70", "@DIMDEC"}, kSoloR2000},
      {"$DIMTDEC", {" 70", "@DIMTDEC"}, kSoloR2000},
      {"$DIMALTU", {" 70", "     2"}, kSoloR2000},
      {"$DIMALTTD", {" 70", "     2"}, kSoloR2000},
      {"$DIMTXSTY", {"7", "STANDARD"}, kSoloR2000},
      {"$DIMAUNIT", {" 70", "     0"}, kSoloR2000},
      {"$DIMADEC", {" 70", "     0"}, kSoloR2000},
      {"$DIMALTRND", {" 40", "0.0"}, kSoloR2000},
      {"$DIMAZIN", {" 70", "     0"}, kSoloR2000},
      {"$DIMDSEP", {" 70", "    46"}, kSoloR2000},
      {"$DIMATFIT", {" 70", "@DIMATFIT"}, kSoloR2000},
      {"$DIMFRAC", {" 70", "     0"}, kSoloR2000},
      {"$DIMLDRBLK", {"  1", "None"}, kSoloR2000},
      {"$DIMLUNIT", {" 70", "     2"}, kSoloR2000},
      {"$DIMLWD", {" 70", "    -2"}, kSoloR2000},
      {"$DIMLWE", {" 70", "    -2"}, kSoloR2000},
      {"$DIMTMOVE", {" 70", "     0"}, kSoloR2000},
      {"$LUNITS", {" 70", "     2"}},
      {"$LUPREC", {" 70", "     4"}},
      {"$SKETCHINC", {" 40", "1.0"}},
      {"$FILLETRAD", {" 40", "0.0"}},
      {"$AUNITS", {" 70", "     0"}},
      {"$AUPREC", {" 70", "     0"}},
      {"$MENU", {"  1", "."}},
      {"$ELEVATION", {" 40", "0.0"}},
      {"$PELEVATION", {" 40", "0.0"}},
      {"$THICKNESS", {" 40", "0.0"}},
      {"$LIMCHECK", {" 70", "     0"}},
      {"$BLIPMODE", {" 70", "0"}, kSoloR12},
      {"$CHAMFERA", {" 40", "0.0"}},
      {"$CHAMFERB", {" 40", "0.0"}},
      {"$CHAMFERC", {" 40", "0.0"}, kSoloR2000},
      {"$CHAMFERD", {" 40", "0.0"}, kSoloR2000},
      {"$SKPOLY", {" 70", "     0"}},
      {"$TDCREATE", {" 40", "2456345.703363681"}, kEntrambi, "2456345.7033636812"},
      {"$TDUCREATE", {" 40", "2456345.661697014"}, kSoloR2000},
      {"$TDUPDATE", {" 40", "2457790.468364074"}, kSoloR2000},
      {"$TDUUPDATE", {" 40", "2457790.426697408"}, kSoloR2000},
      {"$TDINDWG", {" 40", "0.0162000810"}, kSoloR2000},
      {"$TDUSRTIMER", {" 40", "2457788.601178449"}, kSoloR2000},
      {"$USRTIMER", {" 70", "     1"}},
      {"$ANGBASE", {"50", "0.0"}},
      {"$ANGDIR", {" 70", "     0"}},
      {"$PDMODE", {" 70", "     0"}},
      {"$PDSIZE", {" 40", "0.0"}},
      {"$PLINEWID", {" 40", "0.0"}},
      {"$COORDS", {" 70", "0"}, kSoloR12},
      {"$SPLFRAME", {" 70", "     0"}},
      {"$SPLINETYPE", {" 70", "     6"}},
      {"$SPLINESEGS", {" 70", "     8"}},
      {"$HANDSEED", {"  5", "@HANDSEED"}, kSoloR2000},
      {"$ATTDIA", {" 70", "0"}, kSoloR12},
      {"$ATTREQ", {" 70", "1"}, kSoloR12},
      {"$HANDLING", {" 70", "1"}, kSoloR12},
      {"$SURFTAB1", {" 70", "     6"}},
      {"$SURFTAB2", {" 70", "     6"}},
      {"$SURFTYPE", {" 70", "     6"}},
      {"$SURFU", {" 70", "     6"}},
      {"$SURFV", {" 70", "     6"}},
      {"$UCSBASE", {"  2", ""}, kSoloR2000},
      {"$UCSNAME", {"  2", ""}},
      {"$UCSORG", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
      {"$UCSXDIR", {" 10", "1.0", " 20", "0.0", " 30", "0.0"}},
      {"$UCSYDIR", {" 10", "0.0", " 20", "1.0", " 30", "0.0"}},
      {"$UCSORTHOREF", {"  2", ""}, kSoloR2000},
      {"$UCSORTHOVIEW", {" 70", "     0"}, kSoloR2000},
      {"$UCSORGTOP", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$UCSORGBOTTOM", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$UCSORGLEFT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$UCSORGRIGHT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$UCSORGFRONT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$UCSORGBACK", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSBASE", {"  2", ""}, kSoloR2000},
      {"$PUCSNAME", {"  2", ""}},
      {"$PUCSORG", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
      {"$PUCSXDIR", {" 10", "1.0", " 20", "0.0", " 30", "0.0"}},
      {"$PUCSYDIR", {" 10", "0.0", " 20", "1.0", " 30", "0.0"}},
      {"$PUCSORTHOREF", {"  2", ""}, kSoloR2000},
      {"$PUCSORTHOVIEW", {" 70", "     0"}, kSoloR2000},
      {"$PUCSORGTOP", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSORGBOTTOM", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSORGLEFT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSORGRIGHT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSORGFRONT", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$PUCSORGBACK", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}, kSoloR2000},
      {"$USERI1", {" 70", "     0"}},
      {"$USERI2", {" 70", "     0"}},
      {"$USERI3", {" 70", "     0"}},
      {"$USERI4", {" 70", "     0"}},
      {"$USERI5", {" 70", "     0"}},
      {"$USERR1", {" 40", "0.0"}},
      {"$USERR2", {" 40", "0.0"}},
      {"$USERR3", {" 40", "0.0"}},
      {"$USERR4", {" 40", "0.0"}},
      {"$USERR5", {" 40", "0.0"}},
      {"$WORLDVIEW", {" 70", "     1"}},
      {"$SHADEDGE", {" 70", "     3"}},
      {"$SHADEDIF", {" 70", "    70"}},
      {"$TILEMODE", {" 70", "     1"}},
      {"$MAXACTVP", {" 70", "    64"}},
      {"$PINSBASE", {" 10", "@PINSBASE_X", " 20", "@PINSBASE_Y", " 30", "0.0"}, kSoloR2000},
      {"$PLIMCHECK", {" 70", "     0"}},
      {"$PEXTMIN", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
      {"$PEXTMAX", {" 10", "0.0", " 20", "0.0", " 30", "0.0"}},
      {"$PLIMMIN", {" 10", "0.0", " 20", "0.0"}},
      {"$PLIMMAX", {" 10", "@PLIMMAX_X", " 20", "@PLIMMAX_Y"}},
      // Where the sheet holds the drawing's origin and at what scale: readers that print
      // the sheet place the drawing by them. R12 has them beside the sheet's limits.
      {"$PINSBASE", {" 10", "@PINSBASE_X", " 20", "@PINSBASE_Y", " 30", "0.0"}, kSoloR12},
      {"$PSVPSCALE", {" 40", "@PSVPSCALE"}, kSoloR12},
      {"$UNITMODE", {" 70", "     0"}},
      {"$VISRETAIN", {" 70", "     1"}},
      {"$PLINEGEN", {" 70", "     0"}},
      {"$PSLTSCALE", {" 70", "     1"}},
      {"$TREEDEPTH", {" 70", "  3020"}, kSoloR2000},
      {"$CMLSTYLE", {"  2", "STANDARD"}, kSoloR2000},
      {"$CMLJUST", {" 70", "     0"}, kSoloR2000},
      {"$CMLSCALE", {" 40", "1.0"}, kSoloR2000},
      {"$PROXYGRAPHICS", {" 70", "     1"}, kSoloR2000},
      {"$MEASUREMENT", {" 70", "     0"}, kSoloR2000},
      {"$CELWEIGHT", {"370", "    -1"}, kSoloR2000},
      {"$ENDCAPS", {"280", "     0"}, kSoloR2000},
      {"$JOINSTYLE", {"280", "     0"}, kSoloR2000},
      {"$LWDISPLAY", {"290", "     0"}, kSoloR2000},
      {"$INSUNITS", {" 70", "     0"}, kSoloR2000},
      {"$HYPERLINKBASE", {"  1", ""}, kSoloR2000},
      {"$STYLESHEET", {"  1", ""}, kSoloR2000},
      {"$XEDIT", {"290", "     1"}, kSoloR2000},
      {"$CEPSNTYPE", {"380", "     0"}, kSoloR2000},
      {"$PSTYLEMODE", {"290", "     1"}, kSoloR2000},
      {"$FINGERPRINTGUID", {"  2", "{62FF5D6E-9127-43A8-B05D-8F3A3F57DF89}"}, kSoloR2000},
      {"$VERSIONGUID", {"  2", "{50CCDE9C-BAF8-4722-A3D6-CF2A985BF43E}"}, kSoloR2000},
      {"$EXTNAMES", {"290", "     1"}, kSoloR2000},
      {"$PSVPSCALE", {" 40", "@PSVPSCALE"}, kSoloR2000},
      {"$OLESTARTUP", {"290", "     0"}, kSoloR2000},
  };
  return v;
}

// A line as R12 spells it: codes and integers bare.
std::string_view SenzaSpazi(std::string_view riga) {
  const size_t primo = riga.find_first_not_of(' ');
  return primo == std::string_view::npos ? riga.substr(riga.size()) : riga.substr(primo);
}

}  // namespace

void ScriviVariabiliHeader(EmettitoreDxf& out, DialettoDxf dialetto,
                           const std::vector<ValoreHeader>& valori) {
  const Dialetti escluso = dialetto.R12 ? kSoloR2000 : kSoloR12;
  auto scrivi = [&](std::string_view riga) { out.Riga(dialetto.R12 ? SenzaSpazi(riga) : riga); };
  for (const VariabileHeader& var : VariabiliHeader()) {
    if (var.dialetti == escluso) continue;
    scrivi("  9");
    scrivi(var.nome);
    for (size_t i = 0; i < var.righe.size(); ++i) {
      std::string_view riga = var.righe[i];
      if (dialetto.R12 && var.valoreR12 && i == 1) riga = *var.valoreR12;
      if (riga.empty() || riga[0] != '@') {
        scrivi(riga);
        continue;
      }
      const std::string_view nome = riga.substr(1);
      for (const ValoreHeader& v : valori)
        if (v.nome == nome) out.Riga(v.testo);
    }
  }
}
