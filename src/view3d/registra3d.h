// A renderer that records what the scene sends, so that tests can check the model's geometry.
#pragma once

#include <string>
#include <vector>

#include "view3d/renderer3d.h"

// One recorded call; the fields its kind does not use stay at zero.
struct Chiamata3D {
  enum class Tipo { Inquadra, Pulisci, Camera, Luci, Ruota, Materiale, Scatola, Striscia, Linea };
  Tipo T = Tipo::Pulisci;
  int Intero1 = 0, Intero2 = 0;   // Inquadra: size; Materiale: preset; Scatola: facce; Linea: style
  float Valore = 0;               // Camera: eye height; Ruota: degrees; Materiale: alpha; widths
  Punto3D A, B;                   // Scatola: corners; Linea: ends (cm)
  std::vector<Punto3D> Punti;     // Striscia (cm)
  Colore3D Colore;                // Striscia, Linea
  int PresetCorrente = -1;        // the material preset in force when a box was sent
};

class Renderer3DRegistra : public Renderer3D {
 public:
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

  // The recorded calls of one kind, in order.
  std::vector<Chiamata3D> DiTipo(Chiamata3D::Tipo t) const;
  // The boxes sent while the given material preset was in force.
  std::vector<Chiamata3D> Scatole(int preset) const;

  std::vector<Chiamata3D> Chiamate;

 private:
  int preset_ = -1;
};
