// The drawing target every plan routine draws through: nothing, the screen picture or a DXF file.
#pragma once

#include "drawing/uscita_dxf.h"

class Canvas;
class PostiCifre;
class RegistroDisegno;
struct Progetto;
struct VistaPiano;

// Target codes: -1 draws nothing, 0 the plan picture on the screen, any other value DXF (the
// export passes 1).
constexpr int DestNessuna = -1;
constexpr int DestSchermo = 0;
constexpr int DestDxf = 1;

// One drawing pass. The routines read the project's layer names and screen colours through it;
// the screen back end needs the canvas and the plan view, the DXF back end its entity sink and
// transform. A recorder, when given, receives every element in drawing units (cm, Y upwards)
// whatever the code, so that tests read the geometry of any target.
struct Destinazione {
  int Codice = DestNessuna;
  const Progetto* P = nullptr;        // layer names, screen colours
  Canvas* Schermo = nullptr;          // code 0: the picture, sized as the view's picture
  const VistaPiano* Vista = nullptr;  // code 0: window and scale
  UscitaDxf* Dxf = nullptr;           // other codes
  ParametriDxf Trasformazione;        // DXF transform and dialect; FattoreDXF for any code
  RegistroDisegno* Registro = nullptr;
  // The figures' places in the whole picture, drawn beforehand without output: each figure
  // stands clear of every line and text. None: every figure stands at its line's middle.
  PostiCifre* Cifre = nullptr;
};

// The usual targets.
Destinazione DestinazioneSchermo(const Progetto& p, Canvas& tela, const VistaPiano& vista);
Destinazione DestinazioneDxf(const Progetto& p, UscitaDxf& uscita, const ParametriDxf& t);
// A screen-coded pass that only records (no canvas), for tests and dry runs.
Destinazione DestinazioneRegistro(const Progetto& p, RegistroDisegno& registro,
                                  int codice = DestSchermo);
