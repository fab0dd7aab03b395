// The styles the drawing primitives take: line types, text alignment and the side of a bar's length.
#pragma once

// A line's type: the layer's own (solid on the screen), dashed ("DASHED"), continuous
// ("Continuous") or dashed with the second pattern ("DASHED2"); the screen draws both dashed
// types dotted.
enum class TipoLinea { DelLayer, Tratteggiata, Continua, Tratteggiata2 };

// Where a text's anchor lies along its reading direction: at its start, middle or end.
enum class AllineaO { Inizio, Centro, Fine };
// Across it: on the text's bottom, in its middle or on its top.
enum class AllineaV { Basso, Mezzo, Alto };

// Where a bar's length stands: under the bar or over it.
enum class LatoTesto { Sotto, Sopra };

// A DXF TEXT's justification codes: group 72 (0 left, 1 centre, 2 right) and group 73 (1 bottom,
// 2 middle, 3 top).
constexpr int Gruppo72(AllineaO a) { return static_cast<int>(a); }
constexpr int Gruppo73(AllineaV a) { return static_cast<int>(a) + 1; }
