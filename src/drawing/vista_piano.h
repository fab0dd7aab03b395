// The plan view: drawing extents, world window, transforms, zoom tools and the mouse state machine.
#pragma once

#include <cstdint>

struct Progetto;

// A world window of the plan, fields in the order the program has always kept them.
struct FinestraVista {
  float YMin = 0, YMax = 0, XMin = 0, XMax = 0;  // drawing units (cm)
};

// The zoom rectangle, or the pan reference point (X0, Y0), in picture pixels.
struct RettangoloZoom {
  int32_t X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
};

// The rubber band as last shown, in picture pixels, left <= right and top <= bottom.
struct RettangoloFocus {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// Mouse modes of the plan picture.
enum ModoMousePianta : int {
  MouseNessuno = 0,     // no tool
  MouseZoom = 2,        // zoom window armed
  MousePrimoAngolo = 3, // first corner set, rubber band follows the mouse
  MousePan = 4,         // pan armed
  MousePanInCorso = 5,  // panning
};

// The state of the plan view; the main window owns one, tests as many as they like.
struct VistaPiano {
  float EstXMin = 0, EstYMin = 0, EstXMax = 0, EstYMax = 0;  // drawing extents
  FinestraVista Vista;      // the world window shown
  FinestraVista VistaPrec;  // the window of "Vista precedente"
  float ScalaVista = 1;     // picture pixels per drawing unit
  int LarghezzaPianta = 640;  // pixels of the plan picture
  int AltezzaPianta = 400;
  RettangoloZoom RettZoom;
  RettangoloFocus RettFocus;
  int ModoMouse = MouseNessuno;
  int ModoMousePrec = MouseNessuno;  // always a stable mode (0, 2 or 4)
  float MouseGiuX = 0, MouseGiuY = 0;  // pixels, last press on the plan
  float MouseXDis = 0, MouseYDis = 0;  // drawing units under the cursor at its last move
};

// True when the picture has an area: a picture of zero width or height keeps its window.
bool PiantaVisibile(const VistaPiano& v);

// Extents of both plans side by side, widened to hold everything the sheet draws (sections
// tilted by a roof pitch reach below the usual room).
// The sheet is drawn on the project itself: drawing refreshes only its derived geometry.
void EstensioneDisegno(const Progetto& p, VistaPiano& v);
// Scale (pixels per unit) that fits the window into the plan picture; 1 for an empty window.
float CalcolaScala(const VistaPiano& v, float xmin, float ymin, float xmax, float ymax);
float CalcolaScala(const VistaPiano& v, const FinestraVista& f);
// Widens one axis of the window so that it has the picture's aspect.
void AdattaFinestra(VistaPiano& v);
// The window becomes the extents; leaves the previous window alone.
void ZoomEstensione(VistaPiano& v);

float XSchermo(const VistaPiano& v, float x);
float YSchermo(const VistaPiano& v, float y);
float XMondo(const VistaPiano& v, float px);
float YMondo(const VistaPiano& v, float py);

// Toolbar tools. The first four change the window (the caller redraws); the last two arm a
// mouse mode.
void ZoomTutto(VistaPiano& v);
void ZoomPiu(VistaPiano& v);
void ZoomMeno(VistaPiano& v);
void ZoomPrecedente(VistaPiano& v);
void ZoomFinestra(VistaPiano& v);
void Panoramica(VistaPiano& v);
// A pan by a tenth of the window towards (versoX, versoY), each -1, 0 or +1 along the picture's
// right and up: what lies that way comes into view. Like a pan with the mouse, it leaves the
// previous window alone. Returns true when the window moved.
bool SpostaVista(VistaPiano& v, int versoX, int versoY);
// One wheel notch about the drawing point under the cursor (MouseXDis, MouseYDis); delta < 0
// zooms out. Returns true when the window changed and the plan must be redrawn.
bool ZoomRotella(VistaPiano& v, int delta);

// Fits RettZoom to the picture's aspect.
void AdattaRettZoom(VistaPiano& v);

// The mouse pointer the plan picture should show.
enum class PuntatorePianta { Invariato, Croce, Mano };

// What the window has to do after a mouse event on the plan.
struct AzioneMouse {
  bool Ridisegna = false;     // draw the plan again (the window changed)
  bool AggiornaBanda = false; // the rubber band (RettFocus) changed or went away
  bool Cattura = false;       // capture the mouse: a pan starts
  bool Rilascia = false;      // release the mouse: the pan ended
  PuntatorePianta Puntatore = PuntatorePianta::Invariato;
};

// Mouse events of the plan picture: pulsante 1 left, 2 right, 4 middle (as a bit mask on a
// move); x, y picture pixels. The press records MouseGiuX/Y itself.
AzioneMouse DisMouseDown(VistaPiano& v, int pulsante, float x, float y);
AzioneMouse DisMouseMove(VistaPiano& v, int pulsante, float x, float y);
AzioneMouse DisMouseUp(VistaPiano& v, int pulsante, float x, float y);
// The pan lost its mouse capture: it ends as a release would.
AzioneMouse DisCatturaPersa(VistaPiano& v);
