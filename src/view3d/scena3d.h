// The 3D scene of the slab of the shown state: joists, topping, blocks, the members framing the
// opening with their reinforcement, and the highlighted dimension.
#pragma once

#include <cstddef>
#include <vector>

#include "model/codici.h"
#include "view3d/renderer3d.h"

struct Progetto;

// Draws the scene of Stato3D in model centimetres. Nothing at all for a joist spacing that
// rounds to no whole centimetre.
void DisegnaScena3D(const Progetto& p, Renderer3D& r);

// Everything one scene needs while it is drawn: the layout of the joists against the opening.
struct Scena3D {
  const Progetto& p;
  Renderer3D& r;
  StatoOpera s = StatoOpera::Post;  // state shown
  float B = 0, I = 0;       // cm, joist web and spacing
  float H = 0, Sc = 0;      // cm, total depth and topping
  int nInterassi = 0;       // joists 0..nInterassi
  float margine = 0;        // cm, axis of joist 0
  int nPrima = 0;           // joists wholly before the zone
  int iDopo = 0;            // joists iDopo+1.. wholly after it
  float xPrima = 0;         // cm, right face of the last joist before the zone
  float xDopo = 0;          // cm, left face of the first joist after it
  float alpha = 1;          // concrete opacity
  // The opening zone of the shown state (opening plus members, clamped to the slab), cm, and
  // whether slab remains before and after it along X and Y.
  float zxI = 0, zxF = 0, zyI = 0, zyF = 0;
  bool primaX = false, dopoX = false, primaY = false, dopoY = false;

  // The plan footprints of the members framing the opening (their concrete, into the supports
  // where they are embedded) and their depth: the slab is not drawn where a member stands.
  struct Impronta {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, h = 0;
  };
  std::vector<Impronta> impronte{};  // filled after the scene is set up

  float Asse(int i) const { return margine + static_cast<float>(i) * I; }
  void Box(float x1, float y1, float z1, float x2, float y2, float z2, int facce) const {
    r.Scatola({x1, y1, z1}, {x2, y2, z2}, facce);
  }
  // A box of the slab (joist, topping, block) less the members' footprints: two solids drawn in
  // the same place would show their coinciding faces as flickering hairlines.
  void BoxSolaio(float x1, float y1, float z1, float x2, float y2, float z2, int facce) const;
  void Laterizio(float x, float y1, float y2) const;
  void LaterizioTagliato(float x, float y1, float y2, float xMin, float xMax) const;

 private:
  struct Rettangolo {
    float xa = 0, ya = 0, xb = 0, yb = 0;
  };
  void BoxSenza(const Rettangolo& pezzo, const Rettangolo& intero, float z1, float z2, int facce,
                std::size_t da) const;
};

// The slab of a state with an opening: joists, edge and secondary joists and topping.
void Solaio3D(const Scena3D& sc);
// Its hollow blocks, opaque: drawn before any see-through concrete.
void Laterizi3D(const Scena3D& sc);
// Bars and stirrups of the members framing the opening; nothing while Mostra3DStruttura is off.
void Armature3D(const Scena3D& sc);
// The marker of the dimension QuotaEvidenziata names.
void Quote3D(const Scena3D& sc);
