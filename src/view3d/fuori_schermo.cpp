// The snapshot's renderer around the off-screen frame; without EGL it says so.
#include "view3d/fuori_schermo.h"

#include "model/stato.h"

#ifndef CALBRIX_HAVE_EGL
std::optional<Immagine3D> RendiFuoriSchermo(const Progetto&, const Parametri3D&, int, int,
                                            std::string& motivo) {
  motivo = "Il programma è stato compilato senza la grafica fuori schermo (EGL).";
  return std::nullopt;
}
#endif

Fotografo3D FotografoFuoriSchermo(Progetto& p, const Parametri3D& schermo) {
  return [&p, schermo](int larghezza, int altezza, std::string& motivo) {
    // Thin bars in the picture, and no marker of the grid row that happens to be selected: the
    // picture goes into the report. The screen's bars and marker come back whatever happens.
    struct Ripristina {
      Progetto& p;
      float spessore;
      int quota;
      ~Ripristina() {
        p.SpessoreFerri3D = spessore;
        p.QuotaEvidenziata = quota;
      }
    } ripristina{p, p.SpessoreFerri3D, p.QuotaEvidenziata};
    p.SpessoreFerri3D = 1.0f;
    p.QuotaEvidenziata = -1;
    // Fitted to the picture as it will be drawn, without the marker.
    const Parametri3D v = AdattaVista3D(p, schermo, larghezza, altezza);
    return RendiFuoriSchermo(p, v, larghezza, altezza, motivo);
  };
}
