// One rule for comparing positions on the slab: the opening against the sides, joists and members against the zone.
#pragma once

// Positions are typed and kept to 0.1 cm, but their sums in single precision are not: 860.7 +
// 1131.7 is 1992.3999 while the side 1992.4 is kept as 1992.40002. Two positions closer than
// this tolerance, well under the 0.1 cm a value is kept to, are the same place.
inline constexpr double TolleranzaPosizioni = 0.005;  // cm

// True when position `b` lies beyond position `a` by more than the tolerance: there is
// something of real extent between them (slab after an opening, a strip beside a member).
// Callers sum the positions in double before asking.
inline bool SpazioTra(double a, double b) { return b - a > TolleranzaPosizioni; }
