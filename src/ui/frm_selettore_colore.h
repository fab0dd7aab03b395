// The colour picker "Selettore colore": the 255 colour indices as a grid of coloured squares.
#pragma once

#include <cstdint>

#include <wx/colour.h>
#include <wx/dialog.h>

class wxPanel;
class wxStaticText;

// A palette colour packed as R + 256 G + 65536 B, as the toolkit wants it.
wxColour ColoreDaRgb(int32_t rgb);
// The edge every colour swatch is drawn with, so that white (index 7) and the pale greys stand
// out from a white ground.
wxColour BordoCampione();

class FrmSelettoreColore : public wxDialog {
 public:
  // indice: the index to start from (0: none, white is selected).
  FrmSelettoreColore(wxWindow* padre, int32_t indice);

  // The index to hand back: the selected one after "&Ok", the initial one after "Annulla"
  // or when the window is closed otherwise.
  int32_t Risultato() const { return risultato_; }
  int32_t IndiceCorrente() const { return indiceCorrente_; }
  wxPanel* Griglia() const { return Picture1; }
  // The index under the mouse, or the selected one.
  wxStaticText* IndiceSotto() const { return IndiceColore; }

  // What a click and a move of the mouse at (x, y) of the grid do.
  void Clic(int x, int y);
  void Passaggio(int x, int y);
  void Ok();
  void Annulla();

 private:
  void Seleziona(int32_t indice);
  void OnPaintGriglia();

  int32_t indiceIniziale_ = 7, indiceCorrente_ = 7, risultato_ = 7;
  int cellaPassaggio_ = -1;
  wxPanel* Picture1 = nullptr;
  wxPanel* PictSel[2] = {};
  wxStaticText* IndiceColore = nullptr;
  wxStaticText* Label1 = nullptr;
  wxStaticText* Label2[3] = {};
};
