// The 3D view rendered without a display, for snapshots and tests.
#pragma once

#include <optional>
#include <string>

#include "view3d/immagine3d.h"
#include "view3d/istantanea3d.h"
#include "view3d/vista3d.h"

struct Progetto;

#ifdef CALBRIX_HAVE_EGL
// An off-screen surface of a given size with the shared EGL context current on it, for as
// long as it lives; the context is released when it goes.
class SuperficieFuoriSchermo {
 public:
  SuperficieFuoriSchermo(int larghezza, int altezza);
  ~SuperficieFuoriSchermo();
  SuperficieFuoriSchermo(const SuperficieFuoriSchermo&) = delete;
  SuperficieFuoriSchermo& operator=(const SuperficieFuoriSchermo&) = delete;

  // False, with the reason, when no context or framebuffer could be made.
  bool Pronta() const { return pronta_; }
  const std::string& Motivo() const { return motivo_; }
  // Draws one whole frame and waits for it.
  void Fotogramma(const Progetto& p, const Parametri3D& v);
  // The frame's pixels from the bottom row up; nothing, with the reason, on an OpenGL error.
  std::optional<Immagine3D> Leggi(std::string& motivo);

 private:
  int larghezza_, altezza_;
  bool pronta_ = false;
  bool corrente_ = false;
  std::string motivo_;
  unsigned fbo_ = 0, colore_ = 0, profondita_ = 0;
};
#endif

// One frame of p's 3D view with the view v into an off-screen surface of larghezza x altezza
// pixels (EGL without a surface, a framebuffer object), read back. Nothing, with the reason in
// motivo, when no context can be made or the frame cannot be read.
std::optional<Immagine3D> RendiFuoriSchermo(const Progetto& p, const Parametri3D& v, int larghezza,
                                            int altezza, std::string& motivo);

// The snapshot's renderer: the screen's view fitted to the snapshot's size, drawn from a copy of
// the project with bars one pixel wide and no dimension marker; p itself is only read.
Fotografo3D FotografoFuoriSchermo(const Progetto& p, const Parametri3D& schermo);
