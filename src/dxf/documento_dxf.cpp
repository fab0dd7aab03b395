// One DXF document built in memory: the entity sink of the drawing pass and the assembled file.
#include "dxf/documento_dxf.h"

#include "dxf/quota_dxf.h"

void DocumentoDxf::LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer,
                            int tipoLinea) {
  ScriviLinea(entita_, handle_, dialetto_, x1, y1, x2, y2, layer, tipoLinea);
  estensione_.Punto(x1, y1);
  estensione_.Punto(x2, y2);
}

void DocumentoDxf::CerchioDXF(float x, float y, float r, const std::string& layer, int tipoLinea) {
  ScriviCerchio(entita_, handle_, dialetto_, x, y, r, layer, tipoLinea);
  estensione_.Cerchio(x, y, r);
}

void DocumentoDxf::TestoDXF(const std::string& layer, const std::string& testo, float x, float y,
                            float altezza, float angolo, int hAlign, int vAlign) {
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
  EmettitoreDxf documento;
  if (dialetto_.R12) {
    IntestazioneDXF12(documento, inquadratura);
    TabelleDXF12(documento, strati);
    BlocchiDXF12(documento, blocchi_);
    ScriviEntitaDXF(documento, entita_);
    ScriviFineDXF(documento);
    return documento.Contenuto();
  }
  // Every section after CLASSES draws handles; the HEADER, first in the file, is written last
  // so that its handle seed exceeds them all.
  EmettitoreDxf coda;
  ScriviTabelleDXF(coda, handle_, strati, fattoreDXF, inquadratura);
  ScriviBlocchiDXF(coda, handle_, blocchi_);
  ScriviEntitaDXF(coda, entita_);
  ScriviOggettiDXF(coda, handle_);
  ScriviFineDXF(coda);
  ScriviHeaderDXF(documento, handle_, inquadratura);
  ScriviClassiDXF(documento);
  documento.Accoda(coda);
  return documento.Contenuto();
}
