// The plan view: drawing extents, world window, transforms, zoom tools and the mouse state machine.
#include "drawing/vista_piano.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/destinazione.h"
#include "drawing/disegno_solaio.h"
#include "drawing/registro_disegno.h"
#include "model/stato.h"

namespace {

// Picture pixels to whole pixels, halves to even as the platform rounds.
int32_t Pixel(float x) { return static_cast<int32_t>(std::nearbyint(x)); }

bool FinestraVuota(const FinestraVista& f) {
  return !(f.XMax - f.XMin > 0) || !(f.YMax - f.YMin > 0);
}

// A tool or a middle press remembers the mode to return to; from a transient mode (a corner
// already set, a pan under way) the stable mode it came from is kept, so that the return never
// lands in the middle of a pan or on a stale corner.
void RicordaModo(VistaPiano& v) {
  if (v.ModoMouse != MousePrimoAngolo && v.ModoMouse != MousePanInCorso)
    v.ModoMousePrec = v.ModoMouse;
}

void CancellaBanda(VistaPiano& v, AzioneMouse& a) {
  if (v.RettFocus.left != 0 || v.RettFocus.top != 0 || v.RettFocus.right != 0 ||
      v.RettFocus.bottom != 0)
    a.AggiornaBanda = true;
  v.RettFocus = RettangoloFocus{};
}

// The second corner of the zoom window at (x, y): a rectangle more than 10 pixels each way
// becomes the window and the tool ends; a smaller one leaves the tool waiting for another
// second corner.
void SecondoAngolo(VistaPiano& v, float x, float y, AzioneMouse& a) {
  RettangoloZoom& r = v.RettZoom;
  CancellaBanda(v, a);
  r.X1 = Pixel(x);
  r.Y1 = Pixel(y);
  if (r.X0 > r.X1) std::swap(r.X0, r.X1);
  if (r.Y0 > r.Y1) std::swap(r.Y0, r.Y1);
  if (r.Y1 - r.Y0 <= 10 || r.X1 - r.X0 <= 10) return;
  v.ModoMouse = v.ModoMousePrec;
  AdattaRettZoom(v);
  v.VistaPrec = v.Vista;
  FinestraVista nuova;
  nuova.XMax = XMondo(v, static_cast<float>(r.X1));
  nuova.YMax = YMondo(v, static_cast<float>(r.Y0));
  nuova.XMin = XMondo(v, static_cast<float>(r.X0));
  nuova.YMin = YMondo(v, static_cast<float>(r.Y1));
  v.Vista = nuova;
  v.ScalaVista = CalcolaScala(v, v.Vista);
  a.Ridisegna = true;
}

}  // namespace

bool PiantaVisibile(const VistaPiano& v) { return v.LarghezzaPianta > 0 && v.AltezzaPianta > 0; }

void EstensioneDisegno(const Progetto& p, VistaPiano& v) {
  // Room around the two slabs for titles, sections and details.
  v.EstXMin = -80;
  v.EstYMin = -280;
  v.EstXMax = 2 * p.LatoX + 280;
  v.EstYMax = p.LatoY + 320;
  // That room holds a flat slab's sheet, but sections tilted by a roof pitch hang far below
  // their row: the extents take in whatever the sheet actually draws. Drawing only refreshes
  // the derived geometry that every paint refreshes too, so it runs on the project itself.
  RegistroDisegno registro;
  DisegnaSolaio(p, DestinazioneRegistro(p, registro));
  // A side the drawing overruns gets a margin, so that nothing touches the picture's edge.
  const LimitiDisegno l = registro.Limiti();
  constexpr float margine = 20;  // cm
  if (!l.Vuoto) {
    if (l.XMin < v.EstXMin) v.EstXMin = l.XMin - margine;
    if (l.YMin < v.EstYMin) v.EstYMin = l.YMin - margine;
    if (l.XMax > v.EstXMax) v.EstXMax = l.XMax + margine;
    if (l.YMax > v.EstYMax) v.EstYMax = l.YMax + margine;
  }
}

float CalcolaScala(const VistaPiano& v, float xmin, float ymin, float xmax, float ymax) {
  const float dx = xmax - xmin;
  const float dy = ymax - ymin;
  if (dx == 0 || dy == 0 || !PiantaVisibile(v)) return 1.0f;
  return std::min(v.LarghezzaPianta / dx, v.AltezzaPianta / dy);
}

float CalcolaScala(const VistaPiano& v, const FinestraVista& f) {
  return CalcolaScala(v, f.XMin, f.YMin, f.XMax, f.YMax);
}

void AdattaFinestra(VistaPiano& v) {
  if (std::fabs(v.EstYMax - v.EstYMin) < 0.00001f || !PiantaVisibile(v) || v.ScalaVista == 0)
    return;
  const float rE = (v.EstXMax - v.EstXMin) / (v.EstYMax - v.EstYMin);
  const float rP = static_cast<float>(v.LarghezzaPianta) / v.AltezzaPianta;
  if (rE > rP) {
    v.Vista.YMin = (v.EstYMin + v.EstYMax) / 2 - v.AltezzaPianta / v.ScalaVista / 2;
    v.Vista.YMax = v.Vista.YMin + v.AltezzaPianta / v.ScalaVista;
  } else {
    v.Vista.XMin = (v.EstXMin + v.EstXMax) / 2 - v.LarghezzaPianta / v.ScalaVista / 2;
    v.Vista.XMax = v.Vista.XMin + v.LarghezzaPianta / v.ScalaVista;
  }
}

void ZoomEstensione(VistaPiano& v) {
  if (!PiantaVisibile(v)) return;
  v.Vista.XMin = v.EstXMin;
  v.Vista.YMin = v.EstYMin;
  v.Vista.XMax = v.EstXMax;
  v.Vista.YMax = v.EstYMax;
  v.ScalaVista = CalcolaScala(v, v.Vista);
  AdattaFinestra(v);
}

// Picture Y grows downwards, drawing Y upwards.
float XSchermo(const VistaPiano& v, float x) { return (x - v.Vista.XMin) * v.ScalaVista; }
float YSchermo(const VistaPiano& v, float y) {
  return v.AltezzaPianta - (y - v.Vista.YMin) * v.ScalaVista;
}
float XMondo(const VistaPiano& v, float px) {
  return v.ScalaVista != 0 ? v.Vista.XMin + px / v.ScalaVista : v.Vista.XMin;
}
float YMondo(const VistaPiano& v, float py) {
  return v.ScalaVista != 0 ? v.Vista.YMin + (v.AltezzaPianta - py) / v.ScalaVista
                           : v.Vista.YMin;
}

void ZoomTutto(VistaPiano& v) {
  if (!PiantaVisibile(v)) return;
  v.VistaPrec = v.Vista;
  ZoomEstensione(v);
}

void ZoomMeno(VistaPiano& v) {
  if (!PiantaVisibile(v) || FinestraVuota(v.Vista)) return;
  v.VistaPrec = v.Vista;
  const float ex = 0.05f * (v.Vista.XMax - v.Vista.XMin);
  const float ey = 0.05f * (v.Vista.YMax - v.Vista.YMin);
  v.Vista.XMin -= ex;
  v.Vista.XMax += ex;
  v.Vista.YMin -= ey;
  v.Vista.YMax += ey;
  v.ScalaVista = CalcolaScala(v, v.Vista);
}

void ZoomPiu(VistaPiano& v) {
  // At the smallest window nothing changes, and the previous view stays the one before it.
  if (!PiantaVisibile(v) || FinestraVuota(v.Vista) || !(v.Vista.XMax - v.Vista.XMin > 0.3f)) return;
  v.VistaPrec = v.Vista;
  const float ex = 0.05f * (v.Vista.XMax - v.Vista.XMin);
  const float ey = 0.05f * (v.Vista.YMax - v.Vista.YMin);
  v.Vista.XMin += ex;
  v.Vista.XMax -= ex;
  v.Vista.YMin += ey;
  v.Vista.YMax -= ey;
  v.ScalaVista = CalcolaScala(v, v.Vista);
}

void ZoomPrecedente(VistaPiano& v) {
  // Before any zoom there is no previous window: the view stays.
  if (!PiantaVisibile(v) || FinestraVuota(v.VistaPrec)) return;
  std::swap(v.Vista, v.VistaPrec);
  v.ScalaVista = CalcolaScala(v, v.Vista);
}

void ZoomFinestra(VistaPiano& v) {
  RicordaModo(v);
  v.ModoMouse = MouseZoom;
  v.RettZoom = RettangoloZoom{-1, 0, 0, 0};
  v.RettFocus = RettangoloFocus{};
}

void Panoramica(VistaPiano& v) {
  RicordaModo(v);
  v.ModoMouse = MousePan;
  v.RettFocus = RettangoloFocus{};  // a band left from a zoom window goes with it
}

bool SpostaVista(VistaPiano& v, int versoX, int versoY) {
  if (!PiantaVisibile(v) || FinestraVuota(v.Vista) || (versoX == 0 && versoY == 0)) return false;
  constexpr float kQuota = 0.1f;
  const float dx = kQuota * (v.Vista.XMax - v.Vista.XMin) * static_cast<float>((versoX > 0) - (versoX < 0));
  const float dy = kQuota * (v.Vista.YMax - v.Vista.YMin) * static_cast<float>((versoY > 0) - (versoY < 0));
  v.Vista.XMin += dx;
  v.Vista.XMax += dx;
  v.Vista.YMin += dy;
  v.Vista.YMax += dy;
  return true;
}

bool ZoomRotella(VistaPiano& v, int delta) {
  if (!PiantaVisibile(v) || FinestraVuota(v.Vista)) return false;
  v.VistaPrec = v.Vista;
  FinestraVista& w = v.Vista;
  const float ex = 0.1f * (w.XMax - w.XMin);
  const float ey = 0.1f * (w.YMax - w.YMin);
  const float fx = (v.MouseXDis - w.XMin) / (w.XMax - w.XMin);
  const float fy = (v.MouseYDis - w.YMin) / (w.YMax - w.YMin);
  if (delta < 0) {
    w.XMin -= fx * ex;
    w.XMax += (1 - fx) * ex;
    w.YMin -= fy * ey;
    w.YMax += (1 - fy) * ey;
  } else if (w.XMax - w.XMin > 5.0f) {
    w.XMin += fx * ex;
    w.XMax -= (1 - fx) * ex;
    w.YMin += fy * ey;
    w.YMax -= (1 - fy) * ey;
  } else {
    return false;
  }
  v.ScalaVista = CalcolaScala(v, w);
  return true;
}

void AdattaRettZoom(VistaPiano& v) {
  RettangoloZoom& r = v.RettZoom;
  const float larga = static_cast<float>(std::abs(r.X1 - r.X0));
  const float alta = static_cast<float>(std::abs(r.Y1 - r.Y0));
  if (larga == 0 || alta == 0 || !PiantaVisibile(v)) return;
  const float rR = larga / alta;
  const float rP = static_cast<float>(v.LarghezzaPianta) / v.AltezzaPianta;
  if (rR > rP) {
    const float h = larga / rP;
    r.Y1 = Pixel((r.Y0 + r.Y1 + h) / 2);
    r.Y0 = Pixel(r.Y1 - h);
  } else if (rR < rP) {
    const float w = rP * alta;
    r.X0 = Pixel((r.X0 + r.X1 - w) / 2);
    r.X1 = Pixel(r.X0 + w);
  }
}

AzioneMouse DisMouseDown(VistaPiano& v, int pulsante, float x, float y) {
  AzioneMouse a;
  if (!PiantaVisibile(v)) return a;
  v.MouseGiuX = x;
  v.MouseGiuY = y;
  if (pulsante == 4) {  // a middle drag pans from any mode
    if (v.ModoMouse == MousePrimoAngolo) CancellaBanda(v, a);
    RicordaModo(v);
    v.ModoMouse = MousePan;
  }
  RettangoloZoom& r = v.RettZoom;
  switch (v.ModoMouse) {
    case MousePan:
      a.Puntatore = PuntatorePianta::Mano;
      a.Cattura = true;
      r.X0 = Pixel(v.MouseGiuX);
      r.Y0 = Pixel(v.MouseGiuY);
      v.ModoMouse = MousePanInCorso;
      break;
    case MouseZoom:
      r.X0 = Pixel(v.MouseGiuX);
      r.Y0 = Pixel(v.MouseGiuY);
      r.X1 = r.Y1 = 0;
      CancellaBanda(v, a);
      v.ModoMouse = MousePrimoAngolo;
      break;
    case MousePrimoAngolo:
      if (pulsante == 1) SecondoAngolo(v, x, y, a);
      break;
    default:
      break;
  }
  return a;
}

AzioneMouse DisMouseMove(VistaPiano& v, int pulsante, float x, float y) {
  AzioneMouse a;
  if (!PiantaVisibile(v)) return a;
  RettangoloZoom& r = v.RettZoom;
  if (v.ModoMouse == MousePanInCorso) {
    if ((pulsante != 1 && pulsante != 4) || v.ScalaVista == 0) return a;
    const int32_t x1 = Pixel(x), y1 = Pixel(y);
    if (x1 == r.X0 && y1 == r.Y0) return a;
    const float dx = (r.X0 - x1) / v.ScalaVista;
    const float dy = (y1 - r.Y0) / v.ScalaVista;
    v.Vista.XMin += dx;
    v.Vista.XMax += dx;
    v.Vista.YMin += dy;
    v.Vista.YMax += dy;
    r.X0 = x1;
    r.Y0 = y1;
    a.Ridisegna = true;
  } else if (v.ModoMouse == MousePrimoAngolo && r.X0 >= 0) {
    r.X1 = Pixel(x);
    r.Y1 = Pixel(y);
    v.RettFocus = RettangoloFocus{std::min(r.X0, r.X1), std::min(r.Y0, r.Y1),
                                  std::max(r.X0, r.X1), std::max(r.Y0, r.Y1)};
    a.AggiornaBanda = true;
  }
  return a;
}

AzioneMouse DisMouseUp(VistaPiano& v, int pulsante, float x, float y) {
  AzioneMouse a;
  // The zoom window drawn by dragging: the release is the second corner. A release where the
  // press was (a click) keeps the band for a second click.
  if (v.ModoMouse == MousePrimoAngolo && pulsante == 1 && PiantaVisibile(v)) {
    const RettangoloZoom& r = v.RettZoom;
    if (std::abs(Pixel(x) - r.X0) > 10 && std::abs(Pixel(y) - r.Y0) > 10) SecondoAngolo(v, x, y, a);
    return a;
  }
  if (v.ModoMouse != MousePanInCorso) return a;
  v.ModoMouse = v.ModoMousePrec;
  a.Puntatore = PuntatorePianta::Croce;
  a.Rilascia = true;
  a.Ridisegna = PiantaVisibile(v);
  return a;
}

AzioneMouse DisCatturaPersa(VistaPiano& v) { return DisMouseUp(v, 0, 0, 0); }
