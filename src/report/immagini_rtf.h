// Pictures of the report: 24-bit BMP snapshots decoded, PNG encoding and the RTF picture group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/frame/diagrammi.h"  // the diagrams' box, LarghezzaDiagrammiTwip
#include "model/rtf.h"                  // LarghezzaTestoTwip

// Goal sizes of the report's pictures, twips: the boxes the pictures were laid out for.
constexpr int LarghezzaLogo = 9570, AltezzaLogo = 2430;
// The snapshots were laid out for a box of 10560 x 6315, wider than the text between the
// margins: they are fitted to the text's width.
constexpr int LarghezzaImmagineUtente = LarghezzaTestoTwip, AltezzaImmagineUtente = 6315;
constexpr int LarghezzaPianta = 8655, AltezzaPianta = 3795;

// A raster picture, rows from the top, three bytes a pixel (red, green, blue).
struct ImmagineRgb {
  int Larghezza = 0;  // pixels
  int Altezza = 0;    // pixels
  std::vector<unsigned char> Rgb;
};

// The decoded picture, or Ok false with the Italian reason.
struct EsitoBmp {
  bool Ok = false;
  std::string Messaggio;
  ImmagineRgb Immagine;
};

// Decodes an uncompressed 24-bit BMP (rows bottom-up, or top-down with a negative height,
// each padded to 4 bytes). Any other kind, and a file shorter than its header says, is refused.
EsitoBmp LeggiBmp24(const std::vector<unsigned char>& dati);

// The picture as PNG; empty when it cannot be encoded (no Cairo, empty picture).
std::vector<unsigned char> PngDaRgb(const ImmagineRgb& immagine);

// Width and height in pixels that a PNG file declares; false when the bytes are not a PNG.
bool DimensioniPng(const std::vector<unsigned char>& png, int& larghezza, int& altezza);

// The RTF picture group {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN <hex>}, the goal size in
// twips, scaled down in proportion where it is wider than the page's text; empty when the bytes
// are not a PNG.
std::string GruppoPng(const std::vector<unsigned char>& png, int larghezzaTwip, int altezzaTwip);

// The largest size within the box (twips) with the picture's proportions; the box itself for a
// picture without size.
void AdattaAlRiquadro(int larghezzaPx, int altezzaPx, int riquadroL, int riquadroH, int& l,
                      int& h);
