// The default project of a design method and its whole sheet read back through the recorder.
#pragma once

#include "drawing/disegno_solaio.h"
#include "drawing/registro_disegno.h"
#include "drawing/vista_piano.h"
#include "model/stato.h"

// The default project with the default post-operam state of design method metodo.
inline Progetto Predefinito(Metodo metodo = Metodo::B) {
  Progetto p;
  NuovoProgetto(p);
  if (metodo != p.ClasseForo) {
    p.ClasseForo = metodo;
    DefaultPostOperam(p);
  }
  return p;
}

// The whole sheet in drawing units.
inline RegistroDisegno Foglio(Progetto& p) {
  RegistroDisegno r;
  DisegnaSolaio(p, DestinazioneRegistro(p, r));
  return r;
}

// A plan picture of 1600 x 1000 pixels showing the whole sheet.
inline VistaPiano VistaFoglio(Progetto& p) {
  VistaPiano v;
  v.LarghezzaPianta = 1600;
  v.AltezzaPianta = 1000;
  EstensioneDisegno(p, v);
  ZoomEstensione(v);
  return v;
}
