// The drawing target every plan routine draws through: nothing, the screen picture or a DXF file.
#pragma once

#include "drawing/uscita_dxf.h"

class Canvas;
class PostiCifre;
class RegistroDisegno;
struct Progetto;
struct VistaPiano;

// What a drawing pass draws to: nothing, the plan picture on the screen, or a DXF file.
enum class TipoDestinazione { Nessuna, Schermo, Dxf };

// One drawing pass. The routines read the project's layer names and screen colours through it;
// the screen back end needs the canvas and the plan view, the DXF back end its entity sink and
// transform. A recorder, when given, receives every element in drawing units (cm, Y upwards)
// whatever the target, so that tests read the geometry of any of them.
struct Destinazione {
  TipoDestinazione Tipo = TipoDestinazione::Nessuna;
  const Progetto* P = nullptr;        // layer names, screen colours
  Canvas* Schermo = nullptr;          // the screen: the picture, sized as the view's picture
  const VistaPiano* Vista = nullptr;  // the screen: window and scale
  UscitaDxf* Dxf = nullptr;           // DXF
  ParametriDxf Trasformazione;        // DXF transform and dialect; FattoreDXF for any target
  RegistroDisegno* Registro = nullptr;
  // The figures' places in the whole picture, drawn beforehand without output: each figure
  // stands clear of every line and text. None: every figure stands at its line's middle.
  PostiCifre* Cifre = nullptr;

  bool Disegna() const { return Tipo != TipoDestinazione::Nessuna; }
  bool SulloSchermo() const { return Tipo == TipoDestinazione::Schermo; }
  // A DXF file of the R2000 dialect, which writes dimensions as entities of their own.
  bool Dxf2000() const { return Tipo == TipoDestinazione::Dxf && Trasformazione.FormatoR12 == 0; }
};

// The usual targets.
Destinazione DestinazioneSchermo(const Progetto& p, Canvas& tela, const VistaPiano& vista);
Destinazione DestinazioneDxf(const Progetto& p, UscitaDxf& uscita, const ParametriDxf& t);
// A pass that only records (no canvas nor file), as the target would draw, for tests and dry
// runs.
Destinazione DestinazioneRegistro(const Progetto& p, RegistroDisegno& registro,
                                  TipoDestinazione tipo = TipoDestinazione::Schermo);
