// The R12 sections of their own: the fixed HEADER and TABLES with the drawing layers.
#include <string_view>
#include <vector>

#include "dxf/emettitore_dxf.h"
#include "dxf/sezioni_dxf.h"
#include "model/file_testo.h"

namespace {

const std::vector<VoceHeader>& Header12() {
  static const std::vector<VoceHeader> v = {
      {"$ACADVER", "1", "AC1009"},
      {"$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0"},
      {"$EXTMIN", "10", "@EXTMIN_X", "20", "@EXTMIN_Y", "30", "0.0"},
      {"$EXTMAX", "10", "@EXTMAX_X", "20", "@EXTMAX_Y", "30", "0.0"},
      {"$LIMMIN", "10", "@LIMMIN_X", "20", "@LIMMIN_Y"},
      {"$LIMMAX", "10", "@LIMMAX_X", "20", "@LIMMAX_Y"},
      {"$ORTHOMODE", "70", "1"},
      {"$REGENMODE", "70", "1"},
      {"$FILLMODE", "70", "1"},
      {"$QTEXTMODE", "70", "0"},
      {"$MIRRTEXT", "70", "0"},
      {"$DRAGMODE", "70", "2"},
      {"$LTSCALE", "40", "@LTSCALE"},
      {"$OSMODE", "70", "135"},
      {"$ATTMODE", "70", "1"},
      {"$TEXTSIZE", "40", "2.5"},
      {"$TRACEWID", "40", "1.0"},
      {"$TEXTSTYLE", "7", "STANDARD"},
      {"$CLAYER", "8", "0"},
      {"$CELTYPE", "6", "BYLAYER"},
      {"$CECOLOR", "62", "256"},
      {"$DIMSCALE", "40", "1.0"},
      {"$DIMASZ", "40", "2.5"},
      {"$DIMEXO", "40", "0.625"},
      {"$DIMDLI", "40", "3.75"},
      {"$DIMRND", "40", "0.0"},
      {"$DIMDLE", "40", "0.0"},
      {"$DIMEXE", "40", "1.25"},
      {"$DIMTP", "40", "0.0"},
      {"$DIMTM", "40", "0.0"},
      {"$DIMTXT", "40", "2.5"},
      {"$DIMCEN", "40", "2.5"},
      {"$DIMTSZ", "40", "0.0"},
      {"$DIMTOL", "70", "0"},
      {"$DIMLIM", "70", "0"},
      {"$DIMTIH", "70", "0"},
      {"$DIMTOH", "70", "0"},
      {"$DIMSE1", "70", "0"},
      {"$DIMSE2", "70", "0"},
      {"$DIMTAD", "70", "1"},
      {"$DIMZIN", "70", "8"},
      {"$DIMBLK", "1", ""},
      {"$DIMASO", "70", "1"},
      {"$DIMSHO", "70", "1"},
      {"$DIMPOST", "1", ""},
      {"$DIMAPOST", "1", ""},
      {"$DIMALT", "70", "0"},
      {"$DIMALTD", "70", "3"},
      {"$DIMALTF", "40", "0.2"},
      {"$DIMLFAC", "40", "1.0"},
      {"$DIMTOFL", "70", "1"},
      {"$DIMTVP", "40", "0.0"},
      {"$DIMTIX", "70", "0"},
      {"$DIMSOXD", "70", "0"},
      {"$DIMSAH", "70", "0"},
      {"$DIMBLK1", "1", ""},
      {"$DIMBLK2", "1", ""},
      {"$DIMSTYLE", "2", "ISO-25"},
      {"$DIMCLRD", "70", "0"},
      {"$DIMCLRE", "70", "0"},
      {"$DIMCLRT", "70", "0"},
      {"$DIMTFAC", "40", "1.0"},
      {"$DIMGAP", "40", "0.625"},
      {"$LUNITS", "70", "2"},
      {"$LUPREC", "70", "4"},
      {"$SKETCHINC", "40", "1.0"},
      {"$FILLETRAD", "40", "0.0"},
      {"$AUNITS", "70", "0"},
      {"$AUPREC", "70", "0"},
      {"$MENU", "1", "."},
      {"$ELEVATION", "40", "0.0"},
      {"$PELEVATION", "40", "0.0"},
      {"$THICKNESS", "40", "0.0"},
      {"$LIMCHECK", "70", "0"},
      {"$BLIPMODE", "70", "0"},
      {"$CHAMFERA", "40", "0.0"},
      {"$CHAMFERB", "40", "0.0"},
      {"$SKPOLY", "70", "0"},
      {"$TDCREATE", "40", "2456345.7033636812"},
      {"$USRTIMER", "70", "1"},
      {"$ANGBASE", "50", "0.0"},
      {"$ANGDIR", "70", "0"},
      {"$PDMODE", "70", "0"},
      {"$PDSIZE", "40", "0.0"},
      {"$PLINEWID", "40", "0.0"},
      {"$COORDS", "70", "0"},
      {"$SPLFRAME", "70", "0"},
      {"$SPLINETYPE", "70", "6"},
      {"$SPLINESEGS", "70", "8"},
      {"$ATTDIA", "70", "0"},
      {"$ATTREQ", "70", "1"},
      {"$HANDLING", "70", "1"},
      {"$SURFTAB1", "70", "6"},
      {"$SURFTAB2", "70", "6"},
      {"$SURFTYPE", "70", "6"},
      {"$SURFU", "70", "6"},
      {"$SURFV", "70", "6"},
      {"$UCSNAME", "2", ""},
      {"$UCSORG", "10", "0.0", "20", "0.0", "30", "0.0"},
      {"$UCSXDIR", "10", "1.0", "20", "0.0", "30", "0.0"},
      {"$UCSYDIR", "10", "0.0", "20", "1.0", "30", "0.0"},
      {"$PUCSNAME", "2", ""},
      {"$PUCSORG", "10", "0.0", "20", "0.0", "30", "0.0"},
      {"$PUCSXDIR", "10", "1.0", "20", "0.0", "30", "0.0"},
      {"$PUCSYDIR", "10", "0.0", "20", "1.0", "30", "0.0"},
      {"$USERI1", "70", "0"},
      {"$USERI2", "70", "0"},
      {"$USERI3", "70", "0"},
      {"$USERI4", "70", "0"},
      {"$USERI5", "70", "0"},
      {"$USERR1", "40", "0.0"},
      {"$USERR2", "40", "0.0"},
      {"$USERR3", "40", "0.0"},
      {"$USERR4", "40", "0.0"},
      {"$USERR5", "40", "0.0"},
      {"$WORLDVIEW", "70", "1"},
      {"$SHADEDGE", "70", "3"},
      {"$SHADEDIF", "70", "70"},
      {"$TILEMODE", "70", "1"},
      {"$MAXACTVP", "70", "64"},
      {"$PLIMCHECK", "70", "0"},
      {"$PEXTMIN", "10", "0.0", "20", "0.0", "30", "0.0"},
      {"$PEXTMAX", "10", "0.0", "20", "0.0", "30", "0.0"},
      {"$PLIMMIN", "10", "0.0", "20", "0.0"},
      {"$PLIMMAX", "10", "@PLIMMAX_X", "20", "@PLIMMAX_Y"},
      // Where the sheet holds the drawing's origin and at what scale: readers that print
      // the sheet place the drawing by them.
      {"$PINSBASE", "10", "@PINSBASE_X", "20", "@PINSBASE_Y", "30", "0.0"},
      {"$PSVPSCALE", "40", "@PSVPSCALE"},
      {"$UNITMODE", "70", "0"},
      {"$VISRETAIN", "70", "1"},
      {"$PLINEGEN", "70", "0"},
      {"$PSLTSCALE", "70", "1"},
  };
  return v;
}

// A LAYER record; the two integers in the platform's print layout (" 0 ", " 7 ").
void VoceLayerDXF12(EmettitoreDxf& out, std::string_view nome, int indiceColore,
                    std::string_view nomeLinea) {
  out.Righe({"  0", "LAYER", "  2"});
  out.Testo(nome);
  out.Righe({" 70", TestoIntero(0), " 62", TestoIntero(indiceColore), "  6", nomeLinea});
}

}  // namespace

void IntestazioneDXF12(EmettitoreDxf& out, const InquadraturaDxf& q) {
  out.Righe({"0", "SECTION", "2", "HEADER"});
  ScriviVociHeader(out, Header12(), "9", ValoriInquadratura(q));  // codes bare in R12
  out.Righe({"0", "ENDSEC"});
}

void TabelleDXF12(EmettitoreDxf& out, const StratiDxf& strati, const InquadraturaDxf& q) {
  out.Righe({"  0", "SECTION", "  2", "TABLES"});
  out.Righe({"  0", "TABLE", "  2", "VPORT", " 70", "     1", "  0", "VPORT", "  2", "*ACTIVE"});
  ScriviVistaAttiva(out, q);
  out.Righe({"  0", "ENDTAB"});
  out.Righe({"  0", "TABLE", "  2", "LTYPE", " 70", "  5"});
  out.Righe({"  0", "LTYPE", "  2", "CONTINUOUS", " 70", "64", "  3", "Solid Line", " 72", "65",
             " 73", "0", " 40", "0.0"});
  out.Righe({"  0", "LTYPE", "2", "DOT", "70", "64", "3",
             "...............................................", "72", "65", "73", "2", "40",
             "0.75", "49", "0.0", "49", "-0.75"});
  out.Righe({"  0", "LTYPE", "2", "DASHDOT", "70", "64", "3",
             "__ . __ . __ . __ . __ . __ . __ . __ . __ . __", "72", "65", "73", "4", "40", "1.0",
             "49", "0.5", "49", "-0.25", "49", "0.0", "49", "-0.25"});
  out.Righe({"  0", "LTYPE", "2", "DASHED2", "70", "64", "3",
             "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", "72", "65", "73", "2", "40",
             "17.5", "49", "10.0", "49", "-7.5"});
  out.Righe({"0", "LTYPE", "2", "DASHED", "70", "64", "3",
             "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", "72", "65", "73", "2", "40", "40",
             "49", "25", "49", "-15"});
  out.Righe({"  0", "ENDTAB"});
  // The count of its records, as every other table gives it: layer 0, Defpoints and the drawing's.
  const auto voci = static_cast<long long>(strati.NomiLayer.size()) + 2;
  out.Righe({"  0", "TABLE", "  2", "LAYER", " 70", TestoIntero(voci)});
  VoceLayerDXF12(out, "0", 7, "Continuous");
  VoceLayerDXF12(out, "Defpoints", 7, "Continuous");
  for (size_t i = 0; i < strati.NomiLayer.size(); ++i)
    VoceLayerDXF12(out, strati.NomiLayer[i], strati.ColoriLayer[i], i == 0 ? "DASHED2" : "Continuous");
  out.Righe({"  0", "ENDTAB"});
  out.Righe({"  0", "TABLE", "  2", "STYLE", " 70", "  2"});
  out.Righe({"0", "STYLE", "  2", "STANDARD", " 70", "     0", " 40", "0.0", "41", "1.0", " 50",
             "0.0", " 71", "     0", " 42", "2.5", "  3", "arial.ttf", "  4", ""});
  out.Righe({"  0", "STYLE", "  2", "ANNOTATIVA", " 70", "     0", " 40", "0.0", " 41", "1.0",
             " 50", "0.0", " 71", "     0", " 42", "2.5", "  3", "Txt", "  4", ""});
  out.Righe({"  0", "ENDTAB", "  0", "ENDSEC"});
}
