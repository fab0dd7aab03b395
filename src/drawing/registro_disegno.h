// A recorder of drawing elements in drawing units, and a DXF entity sink that records.
#pragma once

#include <string>
#include <vector>

#include "drawing/stili_disegno.h"
#include "drawing/uscita_dxf.h"

enum class TipoElemento { Linea, Cerchio, Testo, Quota };

// One element as the primitive received it, in drawing units (cm, Y upwards).
struct Elemento {
  TipoElemento Tipo = TipoElemento::Linea;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;      // line ends, circle centre, text anchor,
                                             // dimension line ends
  float XM1 = 0, YM1 = 0, XM2 = 0, YM2 = 0;  // dimension: measured points
  float Raggio = 0;                          // circle
  int Layer = 0;
  TipoLinea Tratto = TipoLinea::DelLayer;    // line, circle
  std::string Testo;                         // text, or the dimension's figure
  int CodiceTesto = 0;                       // text size code 0..3
  AllineaO HAlign = AllineaO::Inizio;
  AllineaV VAlign = AllineaV::Basso;
  float Angolo = 0;                          // degrees
  float Altezza = 0;                         // text height for the target
  bool Cifra = false;                        // text: a dimension's figure
};

// A rectangle in drawing units; empty until a point is taken in.
struct LimitiDisegno {
  bool Vuoto = true;
  float XMin = 0, YMin = 0, XMax = 0, YMax = 0;  // cm
  void Includi(float x, float y);
};

class RegistroDisegno {
 public:
  void Aggiungi(Elemento e) { Elementi.push_back(std::move(e)); }
  std::vector<Elemento> DiTipo(TipoElemento t) const;
  std::vector<Elemento> DiTipo(TipoElemento t, int layer) const;
  // The first text element with exactly this content, or nullptr.
  const Elemento* TrovaTesto(const std::string& testo) const;
  // The rectangle that holds every element: line ends, whole circles, dimension lines and
  // measured points, and each text's box from Arial's widths, its height and alignment.
  LimitiDisegno Limiti() const;

  std::vector<Elemento> Elementi;
};

// One entity as a DXF document would receive it (DXF units).
struct EntitaDxf {
  enum TipoEntita { Linea, Cerchio, Testo, Quota };
  TipoEntita Tipo = Linea;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, R = 0, Altezza = 0, Angolo = 0;
  std::string Layer, Contenuto;  // Contenuto: the text of a text entity
  TipoLinea Tratto = TipoLinea::DelLayer;
  int HAlign = 0, VAlign = 0;  // groups 72 and 73
  QuotaDxf2000 DatiQuota;
};

// Stands in for a DXF document where one is not needed (tests, dry runs).
class UscitaDxfRegistra : public UscitaDxf {
 public:
  void LineaDXF(float x1, float y1, float x2, float y2, const std::string& layer, TipoLinea tipo) override;
  void CerchioDXF(float x, float y, float r, const std::string& layer, TipoLinea tipo) override;
  void TestoDXF(const std::string& layer, const std::string& testo, float x, float y,
                float altezza, float angolo, int hAlign, int vAlign) override;
  void QuotaDXF2000(const QuotaDxf2000& quota, const ParametriDxf& trasformazione) override;

  std::vector<EntitaDxf> Entita;
};
