// The R12 sections of their own: the HEADER and TABLES with the drawing layers.
#include <string_view>

#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/sezioni_dxf.h"
#include "model/file_testo.h"

namespace {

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
  ScriviVariabiliHeader(out, DialettoDxf{true}, ValoriInquadratura(q));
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
