// Where each dimension's figure stands: clear of every line and every other text of the drawing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drawing/metrica_testo.h"

class RegistroDisegno;
struct Elemento;

// The reading direction of a dimension line: angle in degrees, sine and cosine.
struct VersoQuota {
  float Gradi = 0, Seno = 0, Coseno = 1;
};

// How a target draws a dimension's figure, in drawing units.
struct FormaCifra {
  float Altezza = 0;   // the figure's capital height; half of it is the margin kept all round
  float Tacca = 0;     // how far the ticks at the ends reach off the dimension line
  float SulLinea = 0;  // how far the anchor of a figure standing on its line lies off it
  float Punto = 0;     // the radius of the dot at each end of a dimension drawn as one entity
  // Whether a figure may hang under its line: not where readers rebuild the dimension, which
  // set such a figure apart from its line with a stroke of their own.
  bool Sotto = true;
  // The box of a figure's glyphs from its anchor: centred along the line, standing on it.
  std::function<RiquadroTesto(const std::string& testo)> Riquadro;
};

// Where a figure stands, in the frame of its dimension line (ends ordered from the left one,
// or the lower one of a vertical line): from the line's middle, Lungo along it and Scosto
// across it towards the figure's top. A figure with no room by its line stands off it, joined
// to it by a leader from (XR1, YR1) on the line to (XR2, YR2) half a height short of it.
struct PostoCifra {
  float Lungo = 0, Scosto = 0;
  bool Richiamo = false;
  float XR1 = 0, YR1 = 0, XR2 = 0, YR2 = 0;
};

// Where the figure stands with nothing else in the way: on the line at its middle when it fits
// between the ticks with half a height to spare at each side, else lifted over them, clear of
// them by half a height.
PostoCifra PostoPredefinito(float lunghezza, const std::string& testo, const FormaCifra& forma);
// The anchor's offset of a figure lifted over its ticks.
float ScostoSollevato(const std::string& testo, const FormaCifra& forma);

// The figures of one drawing, placed one after the other. Each stands clear, by half its
// height, of every line and text of the drawing and of every figure and leader placed before
// it; a line along its own dimension line is what it stands on. The first free place of: on
// its line between the ticks (or under it), lifted over the ticks (or as far under them),
// beyond the end of its chain of dimensions (when it is the chain's last one), then off the
// line on a leader. Each taken nearest the line's middle.
class PostiCifre {
 public:
  // A rectangle of the drawing: from (X, Y) along (C, S) from U0 to U1 and across from V0 to V1.
  struct Rettangolo {
    float X = 0, Y = 0, C = 1, S = 0;
    float U0 = 0, U1 = 0, V0 = 0, V1 = 0;
  };
  struct Segmento {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  };
  using RettangoloDiTesto = std::function<Rettangolo(const Elemento& testo)>;

  // The drawing as drawn beforehand at the target's text sizes, its figures at their lines'
  // middles; rettangolo gives where the target draws a text of it. quoteEntita: the target
  // writes each dimension as one entity, whose line and ticks the record does not hold.
  PostiCifre(const RegistroDisegno& bozza, FormaCifra forma, const RettangoloDiTesto& rettangolo,
             bool quoteEntita);
  // Places the figure of the dimension line (x1, y1)-(x2, y2), read along verso when given,
  // and keeps it, with its leader.
  PostoCifra Colloca(float x1, float y1, float x2, float y2, const std::string& testo,
                     const VersoQuota* verso = nullptr);

 private:
  FormaCifra forma_;
  std::vector<Segmento> linee_;
  std::vector<Rettangolo> testi_;
  std::vector<Segmento> quote_;  // dimension lines: the chains
};

// The rectangle of a text's box r whose anchor stands at (x, y), turned by angolo degrees.
PostiCifre::Rettangolo RettangoloDi(float x, float y, float angolo, const RiquadroTesto& r);
