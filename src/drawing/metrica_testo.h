// The widths of the font the plan and its DXF files name (Arial), and where a text's glyphs stand.
#pragma once

#include <string_view>

#include "drawing/stili_disegno.h"

// Arial's capitals and digits are this high, in em: a DXF text's height is the height of its
// capitals, so its em is the height divided by this.
constexpr double kMaiuscoleArial = 0.71578125;
// The descent readers leave under the baseline of a bottom-aligned DXF text, in capital heights.
constexpr double kDiscesaTesto = 0.19875 / kMaiuscoleArial;
// Ascent and descent of the face, em: their sum is the cell height of the platform's fonts.
constexpr double kAscesaArial = 1854.0 / 2048;
constexpr double kDiscesaArial = 434.0 / 2048;
// The mean width of lowercase letters and blanks weighed as in English text, em: what the
// platform takes for a font's average character width, which the plan's screen font sets.
constexpr double kMediaCarattereArial = 0.44159;

// How far the text runs along its baseline, in em: the sum of its characters' advance widths.
// UTF-8; the DXF control code "%%c" and the old code 157 are the diameter sign.
double LarghezzaEm(std::string_view utf8);
// The same for a text whose capitals are `altezza` high.
double LarghezzaArial(std::string_view utf8, double altezza);

// The box of a text's glyphs from its alignment point, along (u) and across (v) its baseline:
// u from U0 to U0 + Larghezza, the baseline at v = Base, the capitals up to Base + Altezza and,
// when the text has letters that reach below the baseline, down to Base - Discesa.
struct RiquadroTesto {
  double U0 = 0, Larghezza = 0;
  double Base = 0, Altezza = 0, Discesa = 0;
};

// A DXF TEXT of capital height `altezza` whose alignment point has the justifications of
// groups 72 (0 left, 1 centre, 2 right, 4 middle) and 73 (0 baseline, 1 bottom, 2 middle, 3
// top): where readers that align it draw it, and so where group 10, the start of its baseline,
// stands for those that place it by that point. A bottom-aligned text has its baseline the
// descent above the point.
RiquadroTesto RiquadroDxf(std::string_view utf8, double altezza, int hAlign, int vAlign);

// The plan's screen text of height `altezza`: a cell 0.9 of it high, characters at 0.38 of the
// cell's height on average (the platform's font description), its anchor on the cell's bottom,
// middle or top.
constexpr double kCellaSchermo = 0.9, kCarattereSchermo = 0.38;
RiquadroTesto RiquadroSchermo(std::string_view utf8, double altezza, AllineaO o, AllineaV v);
// Where the cell's top stands above the baseline of a box of RiquadroSchermo.
double CimaCella(const RiquadroTesto& r);
