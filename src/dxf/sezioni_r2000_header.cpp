// The R2000 HEADER (its variables, the dimension style's and the handle seed, written after every
// other section) and the number and framing helpers both dialects' headers and views use.
#include <string>
#include <string_view>
#include <vector>

#include "dxf/emettitore_dxf.h"
#include "dxf/entita_dxf.h"
#include "dxf/handle_dxf.h"
#include "dxf/sezioni_dxf.h"
#include "dxf/stili_quota.h"
#include "model/formato.h"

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
  ScriviVariabiliHeader(out, DialettoDxf{}, valori);
  out.Righe({"  0", "ENDSEC"});
}
