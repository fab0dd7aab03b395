// The recording renderer of the 3D scene.
#include "view3d/registra3d.h"

using T = Chiamata3D::Tipo;

void Renderer3DRegistra::Inquadra(int larghezza, int altezza) {
  Chiamata3D c;
  c.T = T::Inquadra;
  c.Intero1 = larghezza;
  c.Intero2 = altezza;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Pulisci() { Chiamate.push_back({}); }

void Renderer3DRegistra::Camera(float occhioZ) {
  Chiamata3D c;
  c.T = T::Camera;
  c.Valore = occhioZ;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Luci() {
  Chiamata3D c;
  c.T = T::Luci;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Ruota(float azimut) {
  Chiamata3D c;
  c.T = T::Ruota;
  c.Valore = azimut;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Materiale(int preset, float alpha) {
  Chiamata3D c;
  c.T = T::Materiale;
  c.Intero1 = preset;
  c.Valore = alpha;
  preset_ = preset;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Scatola(const Punto3D& a, const Punto3D& b, int facce) {
  Chiamata3D c;
  c.T = T::Scatola;
  c.A = a;
  c.B = b;
  c.Intero1 = facce;
  c.PresetCorrente = preset_;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Striscia(float larghezza, const Punto3D* punti, int n, const Colore3D& col) {
  Chiamata3D c;
  c.T = T::Striscia;
  c.Valore = larghezza;
  if (n > 0) c.Punti.assign(punti, punti + n);
  c.Colore = col;
  Chiamate.push_back(c);
}

void Renderer3DRegistra::Linea(float larghezza, const Punto3D& a, const Punto3D& b,
                               const Colore3D& col, int stile) {
  Chiamata3D c;
  c.T = T::Linea;
  c.Valore = larghezza;
  c.A = a;
  c.B = b;
  c.Colore = col;
  c.Intero1 = stile;
  Chiamate.push_back(c);
}

std::vector<Chiamata3D> Renderer3DRegistra::DiTipo(Chiamata3D::Tipo t) const {
  std::vector<Chiamata3D> r;
  for (const Chiamata3D& c : Chiamate)
    if (c.T == t) r.push_back(c);
  return r;
}

std::vector<Chiamata3D> Renderer3DRegistra::Scatole(int preset) const {
  std::vector<Chiamata3D> r;
  for (const Chiamata3D& c : Chiamate)
    if (c.T == T::Scatola && c.PresetCorrente == preset) r.push_back(c);
  return r;
}
