// The OpenGL 1.1 immediate-mode renderer of the 3D scene, shared by the screen and the snapshot.
#pragma once

#include "view3d/renderer3d.h"
#include "view3d/vista3d.h"

// The fixed pipeline state every frame relies on; once per new context, with it current.
void ImpostaStatoGL();

// The dotted frame along the edges of a picture of larghezza x altezza pixels that says the
// view has the keyboard's focus; the scene's state is left as it was.
void CorniceFuocoGL(int larghezza, int altezza);

// Draws into the current context, mapping model centimetres to view units with the view's
// scale and offsets.
class RendererGL : public Renderer3D {
 public:
  explicit RendererGL(const Parametri3D& vista) : v_(vista) {}
  void Inquadra(int larghezza, int altezza) override;
  void Pulisci() override;
  void Camera(float occhioZ) override;
  void Luci() override;
  void Ruota(float azimut) override;
  void Materiale(int preset, float alpha) override;
  void Scatola(const Punto3D& a, const Punto3D& b, int facce) override;
  void Striscia(float larghezza, const Punto3D* punti, int n, const Colore3D& c) override;
  void Linea(float larghezza, const Punto3D& a, const Punto3D& b, const Colore3D& c,
             int stile) override;

 private:
  void Vertice(const Punto3D& p) const;
  const Parametri3D& v_;
};
