// The R2000 HEADER: fixed drawing variables and the handle seed, written after every other section.
#include <string>
#include <string_view>
#include <vector>

#include "dxf/emettitore_dxf.h"
#include "dxf/handle_dxf.h"
#include "dxf/sezioni_dxf.h"
#include "dxf/stili_quota.h"
#include "model/formato.h"

namespace {

const std::vector<VoceHeader>& Header2000() {
  static const std::vector<VoceHeader> v = {
      {"$ACADVER", "  1", "AC1015"},
      {"$ACADMAINTVER", " 70", "    20"},
      {"$DWGCODEPAGE", "  3", "ANSI_1252"},
      {"$INSBASE", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$EXTMIN", " 10", "@EXTMIN_X", " 20", "@EXTMIN_Y", " 30", "0.0"},
      {"$EXTMAX", " 10", "@EXTMAX_X", " 20", "@EXTMAX_Y", " 30", "0.0"},
      {"$LIMMIN", " 10", "@LIMMIN_X", " 20", "@LIMMIN_Y"},
      {"$LIMMAX", " 10", "@LIMMAX_X", " 20", "@LIMMAX_Y"},
      {"$ORTHOMODE", " 70", "     1"},
      {"$REGENMODE", " 70", "     1"},
      {"$FILLMODE", " 70", "     1"},
      {"$QTEXTMODE", " 70", "     0"},
      {"$MIRRTEXT", " 70", "     0"},
      {"$LTSCALE", " 40", "@LTSCALE"},
      {"$ATTMODE", " 70", "     1"},
      {"$TEXTSIZE", " 40", "2.5"},
      {"$TRACEWID", " 40", "1.0"},
      {"$TEXTSTYLE", "7", "STANDARD"},
      {"$CLAYER", "  8", "QUOTE"},
      {"$CELTYPE", "  6", "ByLayer"},
      {"$CECOLOR", " 62", "256"},
      {"$CELTSCALE", " 40", "1.0"},
      {"$DISPSILH", " 70", "     0"},
      {"$DIMSCALE", " 40", "1.0"},
      {"$DIMASZ", " 40", "@DIMASZ"},
      {"$DIMEXO", " 40", "@DIMEXO"},
      {"$DIMDLI", " 40", "0.38"},
      {"$DIMRND", " 40", "0.0"},
      {"$DIMDLE", " 40", "0.0"},
      {"$DIMEXE", " 40", "@DIMEXE"},
      {"$DIMTP", " 40", "0.0"},
      {"$DIMTM", " 40", "0.0"},
      {"$DIMTXT", " 40", "@DIMTXT"},
      {"$DIMCEN", " 40", "0.09"},
      {"$DIMTSZ", " 40", "@DIMTSZ"},
      {"$DIMTOL", " 70", "     0"},
      {"$DIMLIM", " 70", "     0"},
      {"$DIMTIH", " 70", "@DIMTIH"},
      {"$DIMTOH", " 70", "@DIMTOH"},
      {"$DIMSE1", " 70", "@DIMSE1"},
      {"$DIMSE2", " 70", "@DIMSE2"},
      {"$DIMTAD", " 70", "@DIMTAD"},
      {"$DIMZIN", " 70", "@DIMZIN"},
      {"$DIMBLK", "  1", "@DIMBLK"},
      {"$DIMASO", " 70", "     1"},
      {"$DIMSHO", " 70", "     1"},
      {"$DIMPOST", "  1", ""},
      {"$DIMAPOST", "  1", ""},
      {"$DIMALT", " 70", "     0"},
      {"$DIMALTD", " 70", "  2"},
      {"$DIMALTF", " 40", "25.4"},
      {"$DIMLFAC", " 40", "@DIMLFAC"},
      {"$DIMTOFL", " 70", "@DIMTOFL"},
      {"$DIMTVP", " 40", "0.0"},
      {"$DIMTIX", " 70", "@DIMTIX"},
      {"$DIMSOXD", " 70", "     0"},
      {"$DIMSAH", " 70", "     0"},
      {"$DIMBLK1", "  1", ""},
      {"$DIMBLK2", "  1", ""},
      {"$DIMSTYLE", "  2", "SC50"},
      {"$DIMCLRD", " 70", "     0"},
      {"$DIMCLRE", " 70", "     0"},
      {"$DIMCLRT", " 70", "@DIMCLRT"},
      {"$DIMTFAC", " 40", "1.0"},
      {"$DIMGAP", " 40", "@DIMGAP"},
      {"$DIMJUST", " 70", "     0"},
      {"$DIMSD1", " 70", "@DIMSD1"},
      {"$DIMSD2", " 70", "@DIMSD2"},
      {"$DIMTOLJ", " 70", "     1"},
      {"$DIMTZIN", " 70", "@DIMTZIN"},
      {"$DIMALTZ", " 70", "     0"},
      {"$DIMALTTZ", " 70", "     0"},
      {"$DIMUPT", " 70", "     0"},
      {"$DIMDEC", " 70", "@DIMDEC"},
      {"$DIMTDEC", " 70", "@DIMTDEC"},
      {"$DIMALTU", " 70", "     2"},
      {"$DIMALTTD", " 70", "     2"},
      {"$DIMTXSTY", "7", "STANDARD"},
      {"$DIMAUNIT", " 70", "     0"},
      {"$DIMADEC", " 70", "     0"},
      {"$DIMALTRND", " 40", "0.0"},
      {"$DIMAZIN", " 70", "     0"},
      {"$DIMDSEP", " 70", "    46"},
      {"$DIMATFIT", " 70", "@DIMATFIT"},
      {"$DIMFRAC", " 70", "     0"},
      {"$DIMLDRBLK", "  1", "None"},
      {"$DIMLUNIT", " 70", "     2"},
      {"$DIMLWD", " 70", "    -2"},
      {"$DIMLWE", " 70", "    -2"},
      {"$DIMTMOVE", " 70", "     0"},
      {"$LUNITS", " 70", "     2"},
      {"$LUPREC", " 70", "     4"},
      {"$SKETCHINC", " 40", "1.0"},
      {"$FILLETRAD", " 40", "0.0"},
      {"$AUNITS", " 70", "     0"},
      {"$AUPREC", " 70", "     0"},
      {"$MENU", "  1", "."},
      {"$ELEVATION", " 40", "0.0"},
      {"$PELEVATION", " 40", "0.0"},
      {"$THICKNESS", " 40", "0.0"},
      {"$LIMCHECK", " 70", "     0"},
      {"$CHAMFERA", " 40", "0.0"},
      {"$CHAMFERB", " 40", "0.0"},
      {"$CHAMFERC", " 40", "0.0"},
      {"$CHAMFERD", " 40", "0.0"},
      {"$SKPOLY", " 70", "     0"},
      {"$TDCREATE", " 40", "2456345.703363681"},
      {"$TDUCREATE", " 40", "2456345.661697014"},
      {"$TDUPDATE", " 40", "2457790.468364074"},
      {"$TDUUPDATE", " 40", "2457790.426697408"},
      {"$TDINDWG", " 40", "0.0162000810"},
      {"$TDUSRTIMER", " 40", "2457788.601178449"},
      {"$USRTIMER", " 70", "     1"},
      {"$ANGBASE", "50", "0.0"},
      {"$ANGDIR", " 70", "     0"},
      {"$PDMODE", " 70", "     0"},
      {"$PDSIZE", " 40", "0.0"},
      {"$PLINEWID", " 40", "0.0"},
      {"$SPLFRAME", " 70", "     0"},
      {"$SPLINETYPE", " 70", "     6"},
      {"$SPLINESEGS", " 70", "     8"},
      {"$HANDSEED", "  5", "@HANDSEED"},
      {"$SURFTAB1", " 70", "     6"},
      {"$SURFTAB2", " 70", "     6"},
      {"$SURFTYPE", " 70", "     6"},
      {"$SURFU", " 70", "     6"},
      {"$SURFV", " 70", "     6"},
      {"$UCSBASE", "  2", ""},
      {"$UCSNAME", "  2", ""},
      {"$UCSORG", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSXDIR", " 10", "1.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSYDIR", " 10", "0.0", " 20", "1.0", " 30", "0.0"},
      {"$UCSORTHOREF", "  2", ""},
      {"$UCSORTHOVIEW", " 70", "     0"},
      {"$UCSORGTOP", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSORGBOTTOM", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSORGLEFT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSORGRIGHT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSORGFRONT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$UCSORGBACK", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSBASE", "  2", ""},
      {"$PUCSNAME", "  2", ""},
      {"$PUCSORG", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSXDIR", " 10", "1.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSYDIR", " 10", "0.0", " 20", "1.0", " 30", "0.0"},
      {"$PUCSORTHOREF", "  2", ""},
      {"$PUCSORTHOVIEW", " 70", "     0"},
      {"$PUCSORGTOP", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSORGBOTTOM", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSORGLEFT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSORGRIGHT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSORGFRONT", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PUCSORGBACK", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$USERI1", " 70", "     0"},
      {"$USERI2", " 70", "     0"},
      {"$USERI3", " 70", "     0"},
      {"$USERI4", " 70", "     0"},
      {"$USERI5", " 70", "     0"},
      {"$USERR1", " 40", "0.0"},
      {"$USERR2", " 40", "0.0"},
      {"$USERR3", " 40", "0.0"},
      {"$USERR4", " 40", "0.0"},
      {"$USERR5", " 40", "0.0"},
      {"$WORLDVIEW", " 70", "     1"},
      {"$SHADEDGE", " 70", "     3"},
      {"$SHADEDIF", " 70", "    70"},
      {"$TILEMODE", " 70", "     1"},
      {"$MAXACTVP", " 70", "    64"},
      {"$PINSBASE", " 10", "@PINSBASE_X", " 20", "@PINSBASE_Y", " 30", "0.0"},
      {"$PLIMCHECK", " 70", "     0"},
      {"$PEXTMIN", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PEXTMAX", " 10", "0.0", " 20", "0.0", " 30", "0.0"},
      {"$PLIMMIN", " 10", "0.0", " 20", "0.0"},
      {"$PLIMMAX", " 10", "@PLIMMAX_X", " 20", "@PLIMMAX_Y"},
      {"$UNITMODE", " 70", "     0"},
      {"$VISRETAIN", " 70", "     1"},
      {"$PLINEGEN", " 70", "     0"},
      {"$PSLTSCALE", " 70", "     1"},
      {"$TREEDEPTH", " 70", "  3020"},
      {"$CMLSTYLE", "  2", "STANDARD"},
      {"$CMLJUST", " 70", "     0"},
      {"$CMLSCALE", " 40", "1.0"},
      {"$PROXYGRAPHICS", " 70", "     1"},
      {"$MEASUREMENT", " 70", "     0"},
      {"$CELWEIGHT", "370", "    -1"},
      {"$ENDCAPS", "280", "     0"},
      {"$JOINSTYLE", "280", "     0"},
      {"$LWDISPLAY", "290", "     0"},
      {"$INSUNITS", " 70", "     0"},
      {"$HYPERLINKBASE", "  1", ""},
      {"$STYLESHEET", "  1", ""},
      {"$XEDIT", "290", "     1"},
      {"$CEPSNTYPE", "380", "     0"},
      {"$PSTYLEMODE", "290", "     1"},
      {"$FINGERPRINTGUID", "  2", "{62FF5D6E-9127-43A8-B05D-8F3A3F57DF89}"},
      {"$VERSIONGUID", "  2", "{50CCDE9C-BAF8-4722-A3D6-CF2A985BF43E}"},
      {"$EXTNAMES", "290", "     1"},
      {"$PSVPSCALE", " 40", "@PSVPSCALE"},
      {"$OLESTARTUP", "290", "     0"},
  };
  return v;
}

}  // namespace

void ScriviVociHeader(EmettitoreDxf& out, const std::vector<VoceHeader>& voci,
                      std::string_view codiceNome, const std::vector<ValoreHeader>& valori) {
  for (const auto& voce : voci) {
    out.Riga(codiceNome);
    for (const auto riga : voce) {
      if (riga.empty() || riga[0] != '@') {
        out.Riga(riga);
        continue;
      }
      const std::string_view nome = riga.substr(1);
      for (const ValoreHeader& v : valori)
        if (v.nome == nome) out.Riga(v.testo);
    }
  }
}

std::string NumeroHeader(double valore) {
  std::string s = FormatoNumD(valore, 4);
  const size_t punto = s.find('.');
  if (punto == std::string::npos) return s + ".0";
  while (s.size() > punto + 2 && s.back() == '0') s.pop_back();
  return s == "-0.0" ? "0.0" : s;
}

std::vector<ValoreHeader> ValoriInquadratura(const InquadraturaDxf& q) {
  return {{"EXTMIN_X", NumeroHeader(q.EstMinX)}, {"EXTMIN_Y", NumeroHeader(q.EstMinY)},
          {"EXTMAX_X", NumeroHeader(q.EstMaxX)}, {"EXTMAX_Y", NumeroHeader(q.EstMaxY)},
          {"LIMMIN_X", NumeroHeader(q.LimMinX)}, {"LIMMIN_Y", NumeroHeader(q.LimMinY)},
          {"LIMMAX_X", NumeroHeader(q.LimMaxX)}, {"LIMMAX_Y", NumeroHeader(q.LimMaxY)},
          {"PLIMMAX_X", NumeroHeader(q.FoglioX)},  {"PLIMMAX_Y", NumeroHeader(q.FoglioY)},
          {"PINSBASE_X", NumeroHeader(q.BaseFoglioX)}, {"PINSBASE_Y", NumeroHeader(q.BaseFoglioY)},
          {"PSVPSCALE", NumeroHeader(q.ScalaFoglio)}, {"LTSCALE", NumeroHeader(q.ScalaTipiLinea)}};
}

void ScriviVistaAttiva(EmettitoreDxf& out, const InquadraturaDxf& q) {
  out.Righe({" 70", "     0", " 10", "0.0", " 20", "0.0", " 11", "1.0", " 21", "1.0", " 12",
             NumeroHeader(q.CentroX), " 22", NumeroHeader(q.CentroY), " 13", "0.0", " 23", "0.0",
             " 14", "0.5", " 24", "0.5", " 15", "0.5", " 25", "0.5", " 16", "0.0", " 26", "0.0",
             " 36", "1.0", " 17", "0.0", " 27", "0.0", " 37", "0.0", " 40", NumeroHeader(q.Altezza),
             " 41", "1.491463414634146", " 42", "50.0", " 43", "0.0", " 44", "0.0", " 50", "0.0",
             " 51", "0.0", " 71", "    16", " 72", "   100", " 73", "     1", " 74", "     3",
             " 75", "     0", " 76", "     0", " 77", "     0", " 78", "     0"});
}

void ScriviHeaderDXF(EmettitoreDxf& out, StatoHandle& handle, const InquadraturaDxf& q,
                     const std::vector<VariabileQuota>& quote) {
  std::vector<ValoreHeader> valori = ValoriInquadratura(q);
  // The dimension variables are those of the default style, at the export's unit factor.
  for (const VariabileQuota& v : quote)
    valori.push_back({v.nome.substr(1), v.tipo == VariabileQuota::Tipo::Blocco ? v.blocco : v.testo});
  // The header is the last consumer of handles: its seed exceeds every handle of the document.
  valori.push_back({"HANDSEED", handle.NuovoHandle()});
  out.Righe({"  0", "SECTION", "  2", "HEADER"});
  ScriviVociHeader(out, Header2000(), "  9", valori);
  out.Righe({"  0", "ENDSEC"});
}
