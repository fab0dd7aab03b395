// A canvas painted by Cairo on an image in memory, written out as PNG.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/canvas.h"

// The picture keeps its layout in pixels of 96 dpi; `scala` (1, 2, 3...) multiplies the image's
// resolution only, so that a picture can be printed sharper with the same layout.
class CanvasCairo : public Canvas {
 public:
  CanvasCairo(int larghezza, int altezza, double scala = 1.0);
  ~CanvasCairo() override;
  CanvasCairo(const CanvasCairo&) = delete;
  CanvasCairo& operator=(const CanvasCairo&) = delete;

  int Larghezza() const override { return larghezza_; }
  int Altezza() const override { return altezza_; }
  double Scala() const { return scala_; }
  // Size of the image in device pixels.
  int LarghezzaImmagine() const;
  int AltezzaImmagine() const;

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

  // Colour of one device pixel as 0x00BBGGRR.
  int32_t Pixel(int x, int y) const;
  // The image's device pixels as packed RGB rows (3 bytes a pixel), for a window to show.
  void CopiaRGB(std::vector<unsigned char>& rgb) const;
  // The picture as a PNG file in memory; empty when it cannot be encoded.
  std::vector<unsigned char> Png() const;
  // Writes the PNG to a temporary name and renames it; on failure returns false with the
  // Italian message and leaves any earlier file in place.
  bool SalvaPng(const std::string& file, std::string& errore) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int larghezza_;
  int altezza_;
  double scala_;
};
