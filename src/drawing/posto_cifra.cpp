// Where a dimension's figure stands along its line, clear of the lines of the drawing.
#include "drawing/posto_cifra.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "model/formato.h"

float SpostamentoCifra(float x1, float y1, float x2, float y2, const std::string& testo,
                       float altezza, float scosto, const RegistroDisegno& linee) {
  if (EstremiQuotaDaScambiare(x1, y1, x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const float L = Distanza(x1, y1, x2, y2);
  const float margine = 0.5f * altezza;
  const float w = LarghezzaTestoStimata(testo, altezza);
  // How far the figure may go either way and stay between the line's ends.
  const float corsa = L / 2 - w / 2 - margine;
  if (!(corsa > 0)) return 0;
  // The line's frame: u along it from its middle, v across it towards the text.
  float g, s, c;
  AngoloSinCos(x1, y1, x2, y2, g, s, c);
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L, vx = -s, vy = c;
  const float mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
  // The band the figure's box takes across the line; a line within a hair of the dimension
  // line runs along it, under the figure.
  const float vMin = scosto + 0.05f, vMax = scosto + altezza + margine;

  // The moves at which the box, margin included, would take in a piece of some line.
  std::vector<std::pair<float, float>> vietati;
  for (const Elemento& e : linee.Elementi) {
    if (e.Tipo != TipoElemento::Linea) continue;
    const float u1 = (e.X1 - mx) * ux + (e.Y1 - my) * uy, v1 = (e.X1 - mx) * vx + (e.Y1 - my) * vy;
    const float u2 = (e.X2 - mx) * ux + (e.Y2 - my) * uy, v2 = (e.X2 - mx) * vx + (e.Y2 - my) * vy;
    float da = 0, a = 1;  // the piece of the line inside the band
    if (std::fabs(v2 - v1) < 1e-6f) {
      if (v1 < vMin || v1 > vMax) continue;
    } else {
      float ta = (vMin - v1) / (v2 - v1), tb = (vMax - v1) / (v2 - v1);
      if (ta > tb) std::swap(ta, tb);
      da = std::max(da, ta);
      a = std::min(a, tb);
      if (da > a) continue;
    }
    const float ua = u1 + da * (u2 - u1), ub = u1 + a * (u2 - u1);
    vietati.emplace_back(std::min(ua, ub) - w / 2 - margine, std::max(ua, ub) + w / 2 + margine);
  }

  auto libero = [&](float t) {
    if (std::fabs(t) > corsa) return false;
    for (const auto& [da, a] : vietati)
      if (t > da && t < a) return false;
    return true;
  };
  // The middle if free, else the nearest edge of a forbidden stretch that is free.
  if (libero(0)) return 0;
  float migliore = 0;
  bool trovato = false;
  for (const auto& [da, a] : vietati)
    for (const float t : {da, a})
      if (libero(t) && (!trovato || std::fabs(t) < std::fabs(migliore))) {
        migliore = t;
        trovato = true;
      }
  return migliore;
}
