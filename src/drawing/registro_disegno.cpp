// A recorder of drawing elements in drawing units, and a DXF entity sink that records.
#include "drawing/registro_disegno.h"

std::vector<Elemento> RegistroDisegno::DiTipo(TipoElemento t) const {
  std::vector<Elemento> r;
  for (const Elemento& e : Elementi)
    if (e.Tipo == t) r.push_back(e);
  return r;
}

std::vector<Elemento> RegistroDisegno::DiTipo(TipoElemento t, int layer) const {
  std::vector<Elemento> r;
  for (const Elemento& e : Elementi)
    if (e.Tipo == t && e.Layer == layer) r.push_back(e);
  return r;
}

const Elemento* RegistroDisegno::TrovaTesto(const std::string& testo) const {
  for (const Elemento& e : Elementi)
    if (e.Tipo == TipoElemento::Testo && e.Testo == testo) return &e;
  return nullptr;
}

void UscitaDxfRegistra::LineaDXF(float x1, float y1, float x2, float y2,
                                 const std::string& layer, int tipoLinea) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Linea;
  e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
  e.Layer = layer;
  e.TipoLinea = tipoLinea;
  Entita.push_back(e);
}

void UscitaDxfRegistra::CerchioDXF(float x, float y, float r, const std::string& layer,
                                   int tipoLinea) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Cerchio;
  e.X1 = x, e.Y1 = y, e.R = r;
  e.Layer = layer;
  e.TipoLinea = tipoLinea;
  Entita.push_back(e);
}

void UscitaDxfRegistra::TestoDXF(const std::string& layer, const std::string& testo, float x,
                                 float y, float altezza, float angolo, int hAlign, int vAlign) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Testo;
  e.X1 = x, e.Y1 = y, e.Altezza = altezza, e.Angolo = angolo;
  e.Layer = layer;
  e.Contenuto = testo;
  e.HAlign = hAlign;
  e.VAlign = vAlign;
  Entita.push_back(e);
}

void UscitaDxfRegistra::QuotaDXF2000(const QuotaDxf2000& quota, const ParametriDxf&) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Quota;
  e.Layer = quota.layerQuota;
  e.DatiQuota = quota;
  Entita.push_back(e);
}
