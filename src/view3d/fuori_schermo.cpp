// The snapshot's renderer around the off-screen frame; without EGL it says so.
#include "view3d/fuori_schermo.h"

#include "model/immagini_metodo.h"
#include "model/stato.h"

#ifndef CALBRIX_HAVE_EGL
std::optional<Immagine3D> RendiFuoriSchermo(const Progetto&, const Parametri3D&, int, int,
                                            std::string& motivo) {
  motivo = "Il programma è stato compilato senza la grafica fuori schermo (EGL).";
  return std::nullopt;
}
#endif

Fotografo3D FotografoFuoriSchermo(const Progetto& p, const Parametri3D& schermo) {
  return [&p, schermo](int larghezza, int altezza, std::string& motivo) {
    // Thin bars in the picture, and no marker of the grid row that happens to be selected: the
    // picture goes into the report. A copy takes that view; the screen's stays as it is.
    Progetto foto = p;
    foto.SpessoreFerri3D = 1.0f;
    foto.QuotaEvidenziata = -1;
    // Fitted to the picture as it will be drawn, without the marker.
    const Parametri3D v = AdattaVista3D(foto, schermo, larghezza, altezza);
    std::optional<Immagine3D> img = RendiFuoriSchermo(foto, v, larghezza, altezza, motivo);
    // The method and the state drawn, for the picture's name.
    if (img) img->Etichetta = EtichettaImmagine(foto);
    return img;
  };
}
