// The plan view's world window: drawing extents, fit-to-picture scale and the transforms.
#pragma once

struct Progetto;

// Extents of both plans side by side; then the 3D view's scale is reset through its hook.
void EstensioneDisegno(Progetto& p);
// Scale (pixels per unit) that fits the window into the plan picture; 1 for an empty window.
float CalcolaScala(const Progetto& p, float xmin, float ymin, float xmax, float ymax);
// Widens one axis of the window so that it has the picture's aspect.
void AdattaFinestra(Progetto& p);
// The window becomes the extents; draws nothing and leaves the previous window alone.
void ZoomEstensione(Progetto& p);

float XSchermo(const Progetto& p, float x);
float YSchermo(const Progetto& p, float y);
float XMondo(const Progetto& p, float px);
float YMondo(const Progetto& p, float py);
