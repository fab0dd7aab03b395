// The 3D view rendered without a display, for snapshots and tests.
#pragma once

#include <optional>
#include <string>

#include "view3d/immagine3d.h"
#include "view3d/istantanea3d.h"
#include "view3d/vista3d.h"

struct Progetto;

// One frame of p's 3D view with the view v into an off-screen surface of larghezza x altezza
// pixels (EGL without a surface, a framebuffer object), read back. Nothing, with the reason in
// motivo, when no context can be made or the frame cannot be read.
std::optional<Immagine3D> RendiFuoriSchermo(Progetto& p, const Parametri3D& v, int larghezza,
                                            int altezza, std::string& motivo);

// The snapshot's renderer: the screen's view fitted to the snapshot's size, bars drawn one
// pixel wide while it renders.
Fotografo3D FotografoFuoriSchermo(Progetto& p, const Parametri3D& schermo);
