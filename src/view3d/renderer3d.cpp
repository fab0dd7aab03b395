// Material presets and the faces of a box, shared by every renderer.
#include "view3d/renderer3d.h"

PresetMateriale Preset3D(int preset) {
  switch (preset) {
    case 0: return {{0.33f, 0.33f, 0.33f}, {0.5f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.4f}};
    case 1: return {{0.3f, 0.2f, 0.1f}, {0.4f, 0.3f, 0.2f}, {0.45f, 0.35f, 0.25f}};
    case 2: return {{0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f}, {0.15f, 0.25f, 0.45f}};
    case 3: return {{0.28f, 0.28f, 0.28f}, {0.5f, 0.5f, 0.5f}, {0.4f, 0.4f, 0.4f}};
    default: return {};
  }
}

int FacceScatola(const Punto3D& a, const Punto3D& b, int facce, std::array<FacciaScatola, 6>& out) {
  const float x1 = a.X, y1 = a.Y, z1 = a.Z, x2 = b.X, y2 = b.Y, z2 = b.Z;
  int n = 0;
  auto faccia = [&](Punto3D normale, Punto3D v0, Punto3D v1, Punto3D v2, Punto3D v3) {
    out[n++] = {normale, {v0, v1, v2, v3}};
  };
  // The normals are fixed per face: outwards when each first corner coordinate is the smaller.
  if (!(facce & kSenzaLatoYMin)) faccia({0, -1, 0}, {x1, y1, z1}, {x2, y1, z1}, {x2, y1, z2}, {x1, y1, z2});
  if (!(facce & kSenzaLatoYMax)) faccia({0, 1, 0}, {x1, y2, z1}, {x2, y2, z1}, {x2, y2, z2}, {x1, y2, z2});
  if (!(facce & kSenzaLatoXMin)) faccia({-1, 0, 0}, {x1, y1, z1}, {x1, y2, z1}, {x1, y2, z2}, {x1, y1, z2});
  if (!(facce & kSenzaLatoXMax)) faccia({1, 0, 0}, {x2, y1, z1}, {x2, y2, z1}, {x2, y2, z2}, {x2, y1, z2});
  const int pianta = facce & 3;
  if (pianta == 1 || pianta == 3)
    faccia({0, 0, 1}, {x1, y1, z2}, {x1, y2, z2}, {x2, y2, z2}, {x2, y1, z2});
  if (pianta == 2 || pianta == 3)
    faccia({0, 0, -1}, {x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}, {x2, y1, z1});
  return n;
}
