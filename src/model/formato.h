// Number text with a decimal point whatever the locale, number reading, angles and small plane geometry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Fixed decimals, halves away from zero (2.25 -> "2.3", -0.25 -> "-0.3"), point as separator,
// no grouping. A count of decimals of zero or less gives an integer.
std::string FormatoNum(float x, int decimali);

// As FormatoNum, but a value whole within 1e-6 is written without decimals ("3", not "3.00").
std::string FormatoNumInt(float x, int decimali);

// FormatoNum for a Double.
std::string FormatoNumD(double x, int decimali);

// As FormatoNum for any numeric type; beyond 999999999 in magnitude it writes "1.23E+09".
std::string FormatoNumV(double x, int decimali);
std::string FormatoNumV(float x, int decimali);
std::string FormatoNumV(int64_t x, int decimali);
inline std::string FormatoNumV(int x, int decimali) { return FormatoNumV(int64_t{x}, decimali); }

// A figure printed beside its verdict against a limit: its magnitude above the limit (a failed
// check) never reads as the limit or less, within it (a passed check) never reads above it. The
// figure is rounded as usual; only where that rounding would cross the limit it is written as the
// nearest figure of those decimals on its own side (a ratio of 1.0004 reads 1.001, not 1.000).
std::string FormatoVerdetto(float x, int decimali, float limite);         // as FormatoNum
std::string FormatoVerdettoInt(float x, int decimali, float limite);      // as FormatoNumInt
std::string FormatoVerdettoV(double x, int decimali, double limite);      // as FormatoNumV
// A check ratio (demand over capacity) beside "Ok" or "N.V.": the limit is 1.
inline std::string FormatoRapporto(float r, int decimali) { return FormatoVerdetto(r, decimali, 1.0f); }
inline std::string FormatoRapporto(double r, int decimali) { return FormatoVerdettoV(r, decimali, 1.0); }

// The digits of n right-justified in 6 characters (DXF integer fields). A value that needs
// more than 6 characters is written whole rather than cut.
std::string Allinea6(int n);

// Replaces the first comma with a point; only the first one.
std::string VirgolaPunto(std::string_view s);

// Reads the number at the start of typed or stored text: a decimal comma is accepted, blanks,
// tabs and line feeds are ignored anywhere, an exponent may use E or D, "&H"/"&O" introduce a
// hexadecimal/octal integer, and text that does not begin with a number reads as 0.
// Returns no value when the number is not finite or lies beyond the range of a float
// ("1e39", "inf", "nan"), so the caller can refuse it instead of storing a wrong figure.
std::optional<float> ValNum(std::string_view s);

// The largest magnitude a number text may have and still round to a finite float. The float
// limit written with a float's digits (as FormatoNum writes it, "340282350000000000000000000000
// 000000000.0") lies a little above the limit itself and must read back as the limit.
double MassimoFloat();

float GradiRad(float gradi);  // degrees -> radians
float RadGradi(float radianti); // radians -> degrees

template <class T>
void Scambia(T& a, T& b) {
  std::swap(a, b);
}

// Distance between two points (same unit as the coordinates).
float Distanza(float x1, float y1, float x2, float y2);

// The segment parallel to (x1, y1)-(x2, y2) at distance d on its left (d < 0: on its right),
// written into (x1o, y1o)-(x2o, y2o).
void Parallela(float x1, float y1, float x2, float y2, float& x1o, float& y1o, float& x2o,
               float& y2o, float d);
