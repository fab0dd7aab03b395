// The plan view's world window: drawing extents, fit-to-picture scale and the transforms.
#include "drawing/vista_piano.h"

#include <algorithm>
#include <cmath>

#include "model/stato.h"

void EstensioneDisegno(Progetto& p) {
  // Room around the two slabs for titles, sections and details.
  p.EstXMin = -80;
  p.EstYMin = -280;
  p.EstXMax = 2 * p.LatoX + 280;
  p.EstYMax = p.LatoY + 320;
  if (p.ResetScala3D) p.ResetScala3D();
}

float CalcolaScala(const Progetto& p, float xmin, float ymin, float xmax, float ymax) {
  const float dx = xmax - xmin;
  const float dy = ymax - ymin;
  if (dx == 0 || dy == 0 || p.LarghezzaPianta <= 0 || p.AltezzaPianta <= 0) return 1.0f;
  return std::min(p.LarghezzaPianta / dx, p.AltezzaPianta / dy);
}

void AdattaFinestra(Progetto& p) {
  if (std::fabs(p.EstYMax - p.EstYMin) < 0.00001f || p.AltezzaPianta <= 0 ||
      p.ScalaVista == 0)
    return;
  const float rE = (p.EstXMax - p.EstXMin) / (p.EstYMax - p.EstYMin);
  const float rP = static_cast<float>(p.LarghezzaPianta) / p.AltezzaPianta;
  if (rE > rP) {
    p.Vista.YMin = (p.EstYMin + p.EstYMax) / 2 - p.AltezzaPianta / p.ScalaVista / 2;
    p.Vista.YMax = p.Vista.YMin + p.AltezzaPianta / p.ScalaVista;
  } else {
    p.Vista.XMin = (p.EstXMin + p.EstXMax) / 2 - p.LarghezzaPianta / p.ScalaVista / 2;
    p.Vista.XMax = p.Vista.XMin + p.LarghezzaPianta / p.ScalaVista;
  }
}

void ZoomEstensione(Progetto& p) {
  p.Vista.XMin = p.EstXMin;
  p.Vista.YMin = p.EstYMin;
  p.Vista.XMax = p.EstXMax;
  p.Vista.YMax = p.EstYMax;
  p.ScalaVista = CalcolaScala(p, p.Vista.XMin, p.Vista.YMin, p.Vista.XMax, p.Vista.YMax);
  AdattaFinestra(p);
}

// Picture Y grows downwards, drawing Y upwards.
float XSchermo(const Progetto& p, float x) { return (x - p.Vista.XMin) * p.ScalaVista; }
float YSchermo(const Progetto& p, float y) {
  return p.AltezzaPianta - (y - p.Vista.YMin) * p.ScalaVista;
}
float XMondo(const Progetto& p, float px) { return p.Vista.XMin + px / p.ScalaVista; }
float YMondo(const Progetto& p, float py) {
  return p.Vista.YMin + (p.AltezzaPianta - py) / p.ScalaVista;
}
