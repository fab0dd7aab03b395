// A canvas that records every drawing call, so that tests can check a picture's geometry.
#include "drawing/canvas_registra.h"

void CanvasRegistra::Pulisci(int32_t colore) {
  Operazione op;
  op.Tipo = TipoOperazione::Pulisci;
  op.X2 = larghezza_;
  op.Y2 = altezza_;
  op.Colore = colore;
  Operazioni.push_back(op);
}

static Operazione Segmento(TipoOperazione tipo, double x1, double y1, double x2, double y2,
                           int32_t colore, double spessore, StileLinea stile) {
  Operazione op;
  op.Tipo = tipo;
  op.X1 = x1;
  op.Y1 = y1;
  op.X2 = x2;
  op.Y2 = y2;
  op.Colore = colore;
  op.Spessore = spessore;
  op.Stile = stile;
  return op;
}

void CanvasRegistra::Linea(double x1, double y1, double x2, double y2, int32_t colore,
                           double spessore, StileLinea stile) {
  Operazioni.push_back(Segmento(TipoOperazione::Linea, x1, y1, x2, y2, colore, spessore, stile));
}

void CanvasRegistra::Riquadro(double x1, double y1, double x2, double y2, int32_t colore,
                              double spessore, StileLinea stile) {
  Operazioni.push_back(
      Segmento(TipoOperazione::Riquadro, x1, y1, x2, y2, colore, spessore, stile));
}

void CanvasRegistra::RiquadroPieno(double x1, double y1, double x2, double y2, int32_t colore) {
  Operazioni.push_back(Segmento(TipoOperazione::RiquadroPieno, x1, y1, x2, y2, colore, 0,
                                StileLinea::Continua));
}

void CanvasRegistra::Cerchio(double x, double y, double raggio, int32_t colore, double spessore,
                             StileLinea stile) {
  Operazione op = Segmento(TipoOperazione::Cerchio, x, y, x, y, colore, spessore, stile);
  op.Raggio = raggio;
  Operazioni.push_back(op);
}

void CanvasRegistra::Testo(double x, double y, const FontTesto& font, int32_t colore,
                           const std::string& testo) {
  Operazione op;
  op.Tipo = TipoOperazione::Testo;
  op.X1 = x;
  op.Y1 = y;
  op.Colore = colore;
  op.Font = font;
  op.Testo = testo;
  Operazioni.push_back(op);
}

std::vector<Operazione> CanvasRegistra::DiTipo(TipoOperazione tipo) const {
  std::vector<Operazione> scelte;
  for (const auto& op : Operazioni)
    if (op.Tipo == tipo) scelte.push_back(op);
  return scelte;
}
