// A canvas that records every drawing call, so that tests can check a picture's geometry.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"

enum class TipoOperazione { Pulisci, Linea, Riquadro, RiquadroPieno, Cerchio, Testo };

// One recorded call, with the arguments it was given.
struct Operazione {
  TipoOperazione Tipo = TipoOperazione::Linea;
  double X1 = 0, Y1 = 0;  // pixels: first corner, line start, circle centre, text anchor
  double X2 = 0, Y2 = 0;  // pixels: opposite corner, line end
  double Raggio = 0;      // pixels, circles only
  int32_t Colore = 0;
  double Spessore = 0;    // pixels
  StileLinea Stile = StileLinea::Continua;
  FontTesto Font;         // text only
  std::string Testo;      // text only
};

class CanvasRegistra : public Canvas {
 public:
  CanvasRegistra(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}

  int Larghezza() const override { return larghezza_; }
  int Altezza() const override { return altezza_; }

  void Pulisci(int32_t colore) override;
  void Linea(double x1, double y1, double x2, double y2, int32_t colore, double spessore,
             StileLinea stile) override;
  void Riquadro(double x1, double y1, double x2, double y2, int32_t colore, double spessore,
                StileLinea stile) override;
  void RiquadroPieno(double x1, double y1, double x2, double y2, int32_t colore) override;
  void Cerchio(double x, double y, double raggio, int32_t colore, double spessore,
               StileLinea stile) override;
  void Testo(double x, double y, const FontTesto& font, int32_t colore,
             const std::string& testo) override;

  // The recorded calls of one kind, in drawing order.
  std::vector<Operazione> DiTipo(TipoOperazione tipo) const;

  std::vector<Operazione> Operazioni;

 private:
  int larghezza_;
  int altezza_;
};
