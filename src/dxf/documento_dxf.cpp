// One DXF document built in memory: the entity sink of the drawing pass and the assembled file.
#include "dxf/documento_dxf.h"

#include "dxf/quota_dxf.h"
#include "dxf/stili_quota.h"

namespace {

// Room the entity buffer takes at once: the plans of some twenty default projects. What is not
// written is never touched, so the reserve costs address space, not memory; it spares the
// buffer the moves of growing step by step, each over pages new to the process.
constexpr size_t kRiservaEntita = size_t{4} << 20;
constexpr size_t kRiservaBlocchi = size_t{1} << 20;

}  // namespace

DocumentoDxf::DocumentoDxf(int formatoR12) : dialetto_{formatoR12 != 0} {
  entita_.Riserva(kRiservaEntita);
  blocchi_.Riserva(kRiservaBlocchi);
}

void DocumentoDxf::LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer,
                            TipoLinea tipo) {
  // A line of no length draws nothing a reader can show, or a dot where it shows one.
  if (x1 == x2 && y1 == y2) return;
  if (!scritte_.NuovaLinea(x1, y1, x2, y2, layer, tipo)) return;
  ScriviLinea(entita_, handle_, dialetto_, x1, y1, x2, y2, layer, tipo);
  estensione_.Punto(x1, y1);
  estensione_.Punto(x2, y2);
}

void DocumentoDxf::CerchioDXF(float x, float y, float r, const std::string& layer, TipoLinea tipo) {
  if (!scritte_.NuovoCerchio(x, y, r, layer, tipo)) return;
  ScriviCerchio(entita_, handle_, dialetto_, x, y, r, layer, tipo);
  estensione_.Cerchio(x, y, r);
}

void DocumentoDxf::TestoDXF(const std::string& layer, const std::string& testo, float x, float y,
                            float altezza, float angolo, int hAlign, int vAlign) {
  if (!scritte_.NuovoTesto(layer, testo, x, y, altezza, angolo, hAlign, vAlign)) return;
  ScriviTesto(entita_, handle_, dialetto_, layer, testo, x, y, altezza, angolo, hAlign, vAlign);
  estensione_.Testo(testo, x, y, altezza, angolo, hAlign, vAlign);
}

void DocumentoDxf::QuotaDXF2000(const QuotaDxf2000& quota, const ParametriDxf& trasformazione) {
  // R12 has no dimension entity: its dimensions reach this sink as lines and texts.
  if (dialetto_.R12) return;
  ScriviQuota2000(entita_, blocchi_, handle_, estensione_, quota, trasformazione);
}

std::string DocumentoDxf::Componi(const StratiDxf& strati, float fattoreDXF) {
  // Readers open on the stored view and print the limits: both frame what was drawn.
  const InquadraturaDxf inquadratura = Inquadratura(estensione_, fattoreDXF);
  // The entities, the bulk of the file, stay where they were written: the sections before
  // them are put in front in one move, those after them appended.
  EmettitoreDxf testa, tabelle, oggetti;
  if (dialetto_.R12) {
    IntestazioneDXF12(testa, inquadratura);
    TabelleDXF12(tabelle, strati, inquadratura);
    tabelle.Righe({"  0", "SECTION", "  2", "BLOCKS"});
  } else {
    // Every section after CLASSES draws handles; the HEADER, first in the file, is written
    // last so that its handle seed exceeds them all.
    ScriviTabelleDXF(tabelle, handle_, strati, fattoreDXF, inquadratura);
    ScriviTestaBlocchiDXF(tabelle, handle_);
    ScriviOggettiDXF(oggetti, handle_);
    const StileQuota& predefinito = StileQuotaDiNome(kStileQuotaPredefinito);
    ScriviHeaderDXF(testa, handle_, inquadratura,
                    VariabiliStile(predefinito, fattoreDXF,
                                   strati.ColoriLayer[static_cast<size_t>(predefinito.layerTesto)]));
    ScriviClassiDXF(testa);
  }
  constexpr std::string_view kFineBlocchi =
      "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  entita_.Premetti({testa.Contenuto(), tabelle.Contenuto(), blocchi_.Contenuto(), kFineBlocchi});
  entita_.Righe({"  0", "ENDSEC"});
  entita_.Accoda(oggetti);
  ScriviFineDXF(entita_);
  return entita_.Estrai();
}
