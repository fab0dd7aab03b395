// What the 3D scene asks of a renderer: frame, camera, light, materials, boxes, strips and lines.
#pragma once

#include <array>

// A point of the model, cm (X across the joists, Y along them, Z up from their underside).
struct Punto3D {
  float X = 0, Y = 0, Z = 0;
};

// A colour with its opacity, each component 0..1.
struct Colore3D {
  float R = 0, G = 0, B = 0, A = 1;
};

// The scene draws through this interface in model centimetres; each back end maps them to view
// units itself (the screen and the snapshot through OpenGL, the tests by recording).
class Renderer3D {
 public:
  virtual ~Renderer3D() = default;
  // Viewport and projection for a picture of this size, pixels.
  virtual void Inquadra(int larghezza, int altezza) = 0;
  // Clears colour and depth; the modelview starts again from the identity.
  virtual void Pulisci() = 0;
  // The eye at (50, 50, occhioZ) looking at the origin.
  virtual void Camera(float occhioZ) = 0;
  // Light 0 in the camera's frame, before the model is turned.
  virtual void Luci() = 0;
  // Turns the model about the vertical axis, degrees.
  virtual void Ruota(float azimut) = 0;
  // One of the material presets, with its opacity.
  virtual void Materiale(int preset, float alpha) = 0;
  // An axis-aligned box between two corners; facce 1 adds the top, 2 the bottom, 3 both, plus
  // the kSenzaLato values of the sides it leaves out.
  virtual void Scatola(const Punto3D& a, const Punto3D& b, int facce) = 0;
  // An open strip of n points, solid, of the given width in pixels.
  virtual void Striscia(float larghezza, const Punto3D* punti, int n, const Colore3D& c) = 0;
  // One line segment with a stipple style (0 solid, 1..3 dashed; other values keep the last).
  virtual void Linea(float larghezza, const Punto3D& a, const Punto3D& b, const Colore3D& c,
                     int stile) = 0;
};

// The colours of a material preset: current colour, ambient and specular.
struct PresetMateriale {
  std::array<float, 3> Colore{}, Ambiente{}, Speculare{};
};
// Presets 0 slab concrete, 1 hollow blocks, 2 spare, 3 trimmers and beams; any other is black.
PresetMateriale Preset3D(int preset);

// One face of a box as a quad with its fixed normal.
struct FacciaScatola {
  Punto3D Normale;
  std::array<Punto3D, 4> Vertici;
};
// Sides a box leaves out, added to its facce: a piece of a box cut around another solid does
// not draw its cut sides, which lie inside the concrete.
constexpr int kSenzaLatoYMin = 4, kSenzaLatoYMax = 8, kSenzaLatoXMin = 16, kSenzaLatoXMax = 32;

// The faces of a box in drawing order: the four sides, then the top and bottom as facce asks.
// Returns how many of the six were written.
int FacceScatola(const Punto3D& a, const Punto3D& b, int facce, std::array<FacciaScatola, 6>& out);
