// The frame of the 3D view, the same for the screen, the snapshot and the tests.
#include "view3d/fotogramma3d.h"

#include "model/stato.h"
#include "view3d/renderer3d.h"
#include "view3d/scena3d.h"

void DisegnaFotogramma3D(const Progetto& p, Renderer3D& r, int larghezza, int altezza) {
  r.Inquadra(larghezza, altezza);
  r.Pulisci();
  r.Camera(2.0f * static_cast<float>(p.Elevazione3D));
  // The light is fixed in the camera's frame: the model turns under it.
  r.Luci();
  r.Ruota(static_cast<float>(p.Azimut3D));
  DisegnaScena3D(p, r);
}
