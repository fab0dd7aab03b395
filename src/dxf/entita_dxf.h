// The plain entity records LINE, CIRCLE and TEXT in both dialects (R2000 with handles, R12 without).
#pragma once

#include <optional>
#include <string_view>

#include "drawing/stili_disegno.h"

class EmettitoreDxf;
struct StatoHandle;

// The dialect of one export, decided once and read at every field that differs.
struct DialettoDxf {
  bool R12 = false;
};

// The fields an R2000 entity opens with: type, handle, its owner (the model space or the
// block record of the block holding it), the entity marker and the layer.
void TestaEntita2000(EmettitoreDxf& out, std::string_view tipo, std::string_view handle,
                     std::string_view proprietario, std::string_view layer);

// What sets one LINE record apart from another. The entities' lines write their numbers in
// free format and Z as "0"; the lines of blocks carry eight decimals, Z "0.0", and a colour or
// a line weight where they take the inserting entity's.
struct FormaLinea {
  std::string_view proprietario;  // R2000: the model space or the block record holding it
  TipoLinea tipo = TipoLinea::DelLayer;
  int decimali = -1;              // -1: free number format
  std::string_view z = "0";
  std::optional<int> colore;      // group 62
  std::optional<int> spessore;    // group 370
};
// The one LINE writer of both dialects (R12: no handle, owner nor class markers).
void ScriviLinea(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto,
                 const FormaLinea& forma, float x1, float y1, float x2, float y2,
                 std::string_view layer);
// A line of the entities, owned by the model space.
void ScriviLinea(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto, float x1, float y1, float x2,
                 float y2, std::string_view layer, TipoLinea tipo);
// A line inside a block, its numbers with eight decimals.
FormaLinea LineaDiBlocco(std::string_view proprietario);
void ScriviCerchio(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto, float x, float y, float r,
                   std::string_view layer, TipoLinea tipo);
// A text value with the diameter sign as the control code "%%c", which every reader draws in
// both dialects; a raw 0xD8 reads as another sign where the reader takes another code page.
void TestoConSegni(EmettitoreDxf& out, std::string_view utf8);
// hAlign to group 72, vAlign to group 73, (x, y) the alignment point (group 11); group 10 is the
// start of the baseline that the alignment gives. Ø goes out as "%%c" ("%%c" passes through).
void ScriviTesto(EmettitoreDxf& out, StatoHandle& handle, DialettoDxf dialetto,
                 std::string_view layer, std::string_view testo, float x, float y, float altezza,
                 float angolo, int hAlign, int vAlign);
