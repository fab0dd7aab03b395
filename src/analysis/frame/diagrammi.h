// Bending-moment and shear diagrams of the two combinations of a frame model, drawn on a canvas.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drawing/canvas.h"

// The report's diagram pictures are 6975 x 5000 twips.
constexpr int LarghezzaDiagrammiTwip = 6975;
constexpr int AltezzaDiagrammiTwip = 5000;
constexpr int LarghezzaDiagrammi = LarghezzaDiagrammiTwip / TwipPerPixel;  // pixels, 465
constexpr int AltezzaDiagrammi = AltezzaDiagrammiTwip / TwipPerPixel;      // pixels, 333

// One element of a loaded combination, as the diagrams read it.
struct AstaDiagramma {
  int NodoI = 0, NodoJ = 0;
  float XI = 0, YI = 0, XJ = 0, YJ = 0;  // cm, end node coordinates
  float L = 0;                           // cm
  float Q2 = 0;                          // daN/cm, transverse load of the combination
  // Local end forces 1..6 (index 0 unused): M_I (daN cm), V_I, N_I (daN), M_J, V_J, N_J.
  std::array<float, 7> F{};
};

// What the diagrams need of a solved model: its geometry and the elements of each combination.
struct DatiDiagrammi {
  float LunghezzaModello = 0;   // cm, developed length along the axis
  float QuotaMediaModello = 0;  // cm, half the rise of a sloped model
  float LMaxAsta = 0;           // cm, longest element
  float AngoloFalda = 0;        // degrees
  std::vector<std::vector<AstaDiagramma>> Combinazioni;  // [combination][element]
};

// The picture being drawn, in twips (X right, Y down), with the three scales and the placement
// that keeps each diagram inside its half of the picture. Its size in twips is given, or else
// taken from the canvas.
struct Diagrammi {
  Diagrammi(Canvas& tela, const DatiDiagrammi& dati, float larghezzaTwip = 0,
            float altezzaTwip = 0);
  Canvas& Tela;
  const DatiDiagrammi& Dati;
  float Larghezza;                // twips
  float Altezza;                  // twips
  float ScalaAsseDiagrammi = 1;   // twips per cm of model length
  float ScalaMomento = 1;         // twips per daN cm
  float ScalaTaglio = 1;          // twips per daN
  float CentroX = 0, CentroY = 0; // cm, middle of the model's nodes
  float ScostamentoX = 0;         // twips, shift that brings both diagrams inside the picture
  float ScostamentoMomento = 0;   // twips, downward shift of the moment diagram
  float ScostamentoTaglio = 0;    // twips, downward shift of the shear diagram
};

// Cell of the text of a diagram picture, in pixels: the height of the font and, since capitals
// run wider than the font's average character, twice its average width per character.
struct RiquadroPx {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
RiquadroPx CellaTesto(double x, double y, const FontTesto& font, const std::string& testo);

// Segments of an element's curve: the longest element gets 27, none fewer than 4.
int NumSegmenti(const DatiDiagrammi& dati, float L);
float XDiagramma(const Diagrammi& d, float x);
float YAsseMomento(const Diagrammi& d, float y);
float YAsseTaglio(const Diagrammi& d, float y);

// Scales from the extremes of both combinations and the picture's size: the model fills
// 1 / 1.3 of the width (or of half the height, for a steep one) and the largest ordinate stands
// 0.2 / 1.3 of the height off its axis; when a diagram with its node letters does not then fit
// its half of the picture below the caption, geometry and ordinates shrink together until it
// does, and the diagram moves the least that brings it inside.
void ScalaDiagrammi(Diagrammi& d, int cmb1, int cmb2);
// The moment diagram in the lower half, then its frame (axis, nodes, letters, title).
void DisegnaMomento(Diagrammi& d, int cmb1, int cmb2);
// The shear diagram in the upper half, then its frame.
void DisegnaTaglio(Diagrammi& d, int cmb1, int cmb2);
