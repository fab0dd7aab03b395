// A recorder of drawing elements in drawing units, and a DXF entity sink that records.
#include "drawing/registro_disegno.h"

#include <algorithm>
#include <cmath>

#include "drawing/metrica_testo.h"
#include "model/formato.h"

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

void LimitiDisegno::Includi(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (Vuoto) {
    XMin = XMax = x;
    YMin = YMax = y;
    Vuoto = false;
    return;
  }
  XMin = std::min(XMin, x);
  XMax = std::max(XMax, x);
  YMin = std::min(YMin, y);
  YMax = std::max(YMax, y);
}

namespace {

// The four corners of a text's box, from its anchor, alignment and reading angle: the capitals
// on their baseline with room under it, as a DXF reader sets the text.
void IncludiTesto(LimitiDisegno& l, const Elemento& e) {
  const RiquadroTesto r = RiquadroDxf(e.Testo, e.Altezza, Gruppo72(e.HAlign), Gruppo73(e.VAlign));
  const float a = GradiRad(e.Angolo);
  const float c = std::cos(a), s = std::sin(a);
  const float u0 = static_cast<float>(r.U0), w = static_cast<float>(r.Larghezza);
  const float v0 = static_cast<float>(r.Base - kDiscesaTesto * r.Altezza), v1 = static_cast<float>(r.Base + r.Altezza);
  for (const float u : {u0, u0 + w})
    for (const float v : {v0, v1}) l.Includi(e.X1 + c * u - s * v, e.Y1 + s * u + c * v);
}

}  // namespace

LimitiDisegno RegistroDisegno::Limiti() const {
  LimitiDisegno l;
  for (const Elemento& e : Elementi) {
    switch (e.Tipo) {
      case TipoElemento::Linea:
        l.Includi(e.X1, e.Y1);
        l.Includi(e.X2, e.Y2);
        break;
      case TipoElemento::Cerchio:
        l.Includi(e.X1 - e.Raggio, e.Y1 - e.Raggio);
        l.Includi(e.X1 + e.Raggio, e.Y1 + e.Raggio);
        break;
      case TipoElemento::Testo:
        IncludiTesto(l, e);
        break;
      case TipoElemento::Quota:
        l.Includi(e.X1, e.Y1);
        l.Includi(e.X2, e.Y2);
        l.Includi(e.XM1, e.YM1);
        l.Includi(e.XM2, e.YM2);
        break;
    }
  }
  return l;
}

void UscitaDxfRegistra::LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer,
                                 TipoLinea tipo) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Linea;
  e.X1 = x1, e.Y1 = y1, e.X2 = x2, e.Y2 = y2;
  e.Layer = layer;
  e.Tratto = tipo;
  Entita.push_back(e);
}

void UscitaDxfRegistra::CerchioDXF(float x, float y, float r, const std::string& layer, TipoLinea tipo) {
  EntitaDxf e;
  e.Tipo = EntitaDxf::Cerchio;
  e.X1 = x, e.Y1 = y, e.R = r;
  e.Layer = layer;
  e.Tratto = tipo;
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
