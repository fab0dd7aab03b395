// The 3D view's scale and centring, its transforms from centimetres to view units, and the
// changes the mouse makes to them.
#pragma once

#include <array>

struct Progetto;

// Scale and offsets of one 3D picture. The projection spans 282 view units across the picture's
// width; these map model centimetres to view units and centre the slab on the origin.
struct Parametri3D {
  float Zoom3D = 1;                      // view units per cm
  float Zoom3DBase = 1;                  // view units per cm, as fitted
  std::array<float, 3> Offset3D{};       // view units, X Y Z
  int Larghezza = 0, Altezza = 0;        // pixels of the picture fitted last; 0 before a fit
};

// Fits the scale to the slab and to a picture of larghezza x altezza pixels, and centres the
// slab. A picture or a slab without size keeps the previous scale.
void ScalaVista3D(const Progetto& p, Parametri3D& v, int larghezza, int altezza);
// The same fit for a changed slab while the user looks at the view: the wheel's zoom is kept as
// a share of the fit (no zoom, the plain fit), and the rotation is the project's.
void RiadattaVista3D(const Progetto& p, Parametri3D& v, int larghezza, int altezza);
// The offsets that put the slab's centre on the origin at the current Zoom3D.
void CentraVista3D(const Progetto& p, Parametri3D& v);

// Model cm to view units.
float XVista3D(const Parametri3D& v, float x);
float YVista3D(const Parametri3D& v, float y);
float ZVista3D(const Parametri3D& v, float z);

// One wheel step on the 3D view: delta < 0 (towards the user) zooms out, else in, each
// within half and twice the fitted scale; then the slab is centred again.
void Rotella3D(const Progetto& p, Parametri3D& v, int delta);

// Where a left-button drag on the 3D picture last was, pixels.
struct Trascinamento3D {
  int GiraX = 0, GiraY = 0;
};
// The press that starts a drag.
void PremiGira3D(Trascinamento3D& t, float x, float y);
// One move of the drag: a mostly horizontal move turns the azimuth by one step, otherwise the
// eye rises (moving down) or sinks (moving up) by 2.
void Gira3D(Progetto& p, Trascinamento3D& t, float x, float y);
// One step of that turn in a direction (-1, 0, +1 along the picture's right and down): the
// azimuth when versoX is not 0, else the eye's height.
void GiraPasso3D(Progetto& p, int versoX, int versoY);

// Wheel rotation as the toolkit reports it, turned into whole steps of 120 units each; a
// remainder waits for the next event of the same sign.
class AccumuloRotella {
 public:
  // Adds a rotation and returns the steps it completes: positive away from the user.
  int Aggiungi(int rotazione, int unitaPasso = 120);

 private:
  int resto_ = 0;
};

// The scale at which the model, as the scene draws it and seen at the project's azimuth and
// elevation, fills a picture of larghezza x altezza pixels but for a thin margin; 0 when
// nothing is drawn.
float ZoomRiempimento(const Progetto& p, int larghezza, int altezza);

// The parameters of another picture of the same view (the snapshot's). Where the user has not
// zoomed the screen's view, fitted so that the model fills the picture; where the wheel has
// zoomed it, the picture shows what the screen shows: the same part of the model, centred the
// same, whole, with more of it on the sides the picture's proportions add.
Parametri3D AdattaVista3D(const Progetto& p, const Parametri3D& schermo, int larghezza, int altezza);
