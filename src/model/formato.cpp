// Number text with a decimal point whatever the locale, number reading, angles and small plane geometry.
#include "model/formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/codifica.h"

namespace {

// A finite number as decimal digits: value = 0.cifre x 10^punto, so `punto` digits stand
// before the decimal point. Rounding works on these digits, never on binary fractions,
// so a value that reads 2.25 rounds as 2.25 does.
struct Decimale {
  bool negativo = false;
  std::string cifre;  // no leading zeros; empty for zero
  int punto = 0;
};

// Reads the digits and exponent of a text written by std::to_chars in scientific form.
Decimale DaScientifico(const char* inizio, const char* fine) {
  Decimale d;
  const char* p = inizio;
  if (p < fine && *p == '-') {
    d.negativo = true;
    ++p;
  }
  for (; p < fine && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.cifre.push_back(*p);
  int esponente = 0;
  if (p < fine) std::from_chars(p + 1 + (p[1] == '+'), fine, esponente);
  d.punto = esponente + 1;
  while (!d.cifre.empty() && d.cifre.back() == '0') d.cifre.pop_back();
  size_t zeri = d.cifre.find_first_not_of('0');
  if (zeri == std::string::npos) {
    d.cifre.clear();
    d.punto = 0;
  } else if (zeri > 0) {
    d.cifre.erase(0, zeri);
    d.punto -= static_cast<int>(zeri);
  }
  return d;
}

// A float as the shortest decimal that reads back to the same float: what the engineer typed.
Decimale DaFloat(float x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  return DaScientifico(buf, r.ptr);
}

// A double to 15 significant digits, which drops the noise of the last binary digits
// (0.1 + 0.2 reads 0.3) as the double's own text conversion does.
Decimale DaDouble(double x) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  return DaScientifico(buf, r.ptr);
}

Decimale DaIntero(int64_t x) {
  Decimale d;
  d.negativo = x < 0;
  // The magnitude of INT64_MIN does not fit in int64_t: go through the unsigned type.
  uint64_t m = d.negativo ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
  if (m != 0) {
    d.cifre = std::to_string(m);
    d.punto = static_cast<int>(d.cifre.size());
    while (d.cifre.back() == '0') d.cifre.pop_back();
  }
  return d;
}

// Keeps the first `tenute` digits; the first dropped digit of 5 or more rounds the magnitude
// up, i.e. halves go away from zero.
void Arrotonda(Decimale& d, int tenute) {
  if (tenute >= static_cast<int>(d.cifre.size())) return;
  if (tenute < 0) {
    d.cifre.clear();
    return;
  }
  bool suPiu = d.cifre[tenute] >= '5';
  d.cifre.resize(tenute);
  if (suPiu) {
    int i = tenute - 1;
    while (i >= 0 && d.cifre[i] == '9') d.cifre[i--] = '0';
    if (i >= 0) {
      ++d.cifre[i];
    } else {
      d.cifre.insert(d.cifre.begin(), '1');
      ++d.punto;
    }
  }
  while (!d.cifre.empty() && d.cifre.back() == '0') d.cifre.pop_back();
  if (d.cifre.empty()) d.punto = 0;
}

char Cifra(const Decimale& d, int posizione) {  // 0 = first digit after 0.
  return posizione >= 0 && posizione < static_cast<int>(d.cifre.size()) ? d.cifre[posizione] : '0';
}

// Text of the mask "0" or "0.000...": at least one integer digit, exactly `decimali` decimals.
std::string ScriviFisso(Decimale d, int decimali) {
  if (decimali < 0) decimali = 0;
  Arrotonda(d, d.punto + decimali);
  std::string s;
  // A value that rounds to zero carries no sign: "-0.0" would read as a negative figure.
  if (d.negativo && !d.cifre.empty()) s.push_back('-');
  if (d.punto <= 0) {
    s.push_back('0');
  } else {
    for (int i = 0; i < d.punto; ++i) s.push_back(Cifra(d, i));
  }
  if (decimali > 0) {
    s.push_back('.');
    for (int i = 0; i < decimali; ++i) s.push_back(Cifra(d, d.punto + i));
  }
  return s;
}

// Text of the mask "0.00E+00".
std::string ScriviScientifico(Decimale d) {
  Arrotonda(d, 3);
  std::string s;
  if (d.negativo) s.push_back('-');
  s.push_back(Cifra(d, 0));
  s.push_back('.');
  s.push_back(Cifra(d, 1));
  s.push_back(Cifra(d, 2));
  int esponente = d.cifre.empty() ? 0 : d.punto - 1;
  s += esponente < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(esponente));
  if (e.size() < 2) e.insert(0, 1, '0');
  return s + e;
}

// Non-finite values have no decimal text; they show as such rather than as a figure.
std::string NonFinito(double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

constexpr double LimiteFisso = 999999999.0;

}  // namespace

std::string FormatoNum(float x, int decimali) {
  if (!std::isfinite(x)) return NonFinito(x);
  return ScriviFisso(DaFloat(x), decimali);
}

std::string FormatoNumInt(float x, int decimali) {
  if (!std::isfinite(x)) return NonFinito(x);
  double v = x;
  if (std::fabs(v - std::nearbyint(v)) < 0.000001) decimali = 0;
  return ScriviFisso(DaFloat(x), decimali);
}

std::string FormatoNumD(double x, int decimali) {
  if (!std::isfinite(x)) return NonFinito(x);
  return ScriviFisso(DaDouble(x), decimali);
}

std::string FormatoNumV(double x, int decimali) {
  if (!std::isfinite(x)) return NonFinito(x);
  if (std::fabs(x) > LimiteFisso) return ScriviScientifico(DaDouble(x));
  return ScriviFisso(DaDouble(x), decimali);
}

std::string FormatoNumV(float x, int decimali) {
  if (!std::isfinite(x)) return NonFinito(x);
  if (std::fabs(double{x}) > LimiteFisso) return ScriviScientifico(DaFloat(x));
  return ScriviFisso(DaFloat(x), decimali);
}

std::string FormatoNumV(int64_t x, int decimali) {
  Decimale d = DaIntero(x);
  if (x > static_cast<int64_t>(LimiteFisso) || x < -static_cast<int64_t>(LimiteFisso))
    return ScriviScientifico(d);
  return ScriviFisso(d, decimali);
}

namespace {

// Rewrites `x` as the nearest figure of `decimali` decimals on its side of the limit when the
// text `scrivi` gives for it has crossed the limit by rounding.
template <class Scrivi>
std::string DalLatoDelVerdetto(double x, int decimali, double limite, Scrivi scrivi) {
  const std::string testo = scrivi(x);
  if (!std::isfinite(x) || !std::isfinite(limite)) return testo;
  const std::optional<float> letto = ValNum(testo);
  if (!letto) return testo;
  const double scritto = std::fabs(double{*letto}), vero = std::fabs(x);
  const double passo = std::pow(10.0, -std::max(decimali, 0));
  const double sotto = std::floor(limite / passo + 1e-9) * passo;  // last figure within the limit
  if (vero > limite && !(scritto > limite)) return scrivi(std::copysign(sotto + passo, x));
  if (!(vero > limite) && scritto > limite) return scrivi(std::copysign(sotto, x));
  return testo;
}

}  // namespace

std::string FormatoVerdetto(float x, int decimali, float limite) {
  return DalLatoDelVerdetto(x, decimali, limite,
                            [&](double v) { return FormatoNum(static_cast<float>(v), decimali); });
}

std::string FormatoVerdettoInt(float x, int decimali, float limite) {
  return DalLatoDelVerdetto(x, decimali, limite,
                            [&](double v) { return FormatoNumInt(static_cast<float>(v), decimali); });
}

std::string FormatoVerdettoV(double x, int decimali, double limite) {
  return DalLatoDelVerdetto(x, decimali, limite, [&](double v) { return FormatoNumV(v, decimali); });
}

std::string Allinea6(int n) {
  std::string s = std::to_string(n);
  if (s.size() < 6) s.insert(0, 6 - s.size(), ' ');
  return s;
}

std::string VirgolaPunto(std::string_view s) {
  std::string r(s);
  size_t i = r.find(',');
  if (i != std::string::npos) r[i] = '.';
  return r;
}

namespace {

bool CominciaCon(std::string_view s, size_t i, std::string_view parola) {
  if (s.size() - i < parola.size()) return false;
  for (size_t k = 0; k < parola.size(); ++k) {
    char c = s[i + k];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != parola[k]) return false;
  }
  return true;
}

std::optional<float> InCampoFloat(double v) {
  if (!std::isfinite(v) || std::fabs(v) > MassimoFloat()) return std::nullopt;
  return static_cast<float>(v);
}

// "&H1F" / "&O17": an unsigned integer in base 16 or 8.
std::optional<float> LeggiBase(std::string_view t, size_t i, int base) {
  double v = 0;
  for (; i < t.size(); ++i) {
    const int cifra = ValoreEsadecimale(t[i]);
    if (cifra < 0 || cifra >= base) break;
    v = v * base + cifra;
  }
  return InCampoFloat(v);
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<float> ValNum(std::string_view s) {
  // Blanks, tabs and line feeds do not count anywhere in the text.
  std::string t;
  for (char c : VirgolaPunto(s))
    if (c != ' ' && c != '\t' && c != '\n') t.push_back(c);

  size_t i = 0;
  if (t.size() >= 2 && t[0] == '&') {
    if (t[1] == 'H' || t[1] == 'h') return LeggiBase(t, 2, 16);
    if (t[1] == 'O' || t[1] == 'o') return LeggiBase(t, 2, 8);
  }

  std::string numero;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') numero.push_back('-');
    ++i;
  }
  // Spelled-out infinities and NaN are not numbers a slab can have: refuse them outright
  // instead of reading them as 0.
  if (CominciaCon(t, i, "inf") || CominciaCon(t, i, "nan")) return std::nullopt;

  size_t primaCifra = numero.size();
  int cifreIntere = 0;
  bool punto = false;
  bool qualcheCifra = false;
  for (; i < t.size(); ++i) {
    if (Cifra(t[i])) {
      qualcheCifra = true;
      if (!punto) ++cifreIntere;
    } else if (t[i] == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
    numero.push_back(t[i]);
  }
  if (!qualcheCifra) return 0.0f;

  long long esponente = 0;
  if (i + 1 < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    size_t j = i + 1;
    bool negativo = false;
    if (t[j] == '+' || t[j] == '-') negativo = t[j++] == '-';
    if (j < t.size() && Cifra(t[j])) {
      for (; j < t.size() && Cifra(t[j]); ++j)
        if (esponente < 1000000) esponente = esponente * 10 + (t[j] - '0');
      if (negativo) esponente = -esponente;
    }
  }

  // Order of magnitude of the first significant digit, to tell an overflow (refused) from an
  // underflow (reads as 0) when the conversion reports the value out of range.
  long long ordine = cifreIntere;
  size_t k = primaCifra;
  while (k < numero.size() && (numero[k] == '0' || numero[k] == '.')) {
    if (numero[k] == '0') --ordine;
    ++k;
  }
  if (k == numero.size()) return 0.0f;
  ordine += esponente;

  numero += "e" + std::to_string(esponente);
  double v = 0;
  auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    if (ordine < 0) return 0.0f;
    return std::nullopt;
  }
  if (r.ec != std::errc()) return 0.0f;
  return InCampoFloat(v);
}

float GradiRad(float gradi) { return static_cast<float>(gradi * 0.0174532925199433); }

float RadGradi(float radianti) { return static_cast<float>(radianti * 57.2957795130823); }

float Distanza(float x1, float y1, float x2, float y2) {
  float dx = x1 - x2;
  float dy = y1 - y2;
  return static_cast<float>(std::sqrt(double{dx} * dx + double{dy} * dy));
}

void Parallela(float x1, float y1, float x2, float y2, float& x1o, float& y1o, float& x2o,
               float& y2o, float d) {
  const float tolleranza = 0.0001f;
  if (std::fabs(y2 - y1) < tolleranza) {  // horizontal, or a single point
    x1o = x1;
    x2o = x2;
    float verso = x1 < x2 ? d : -d;
    y1o = y1 + verso;
    y2o = y2 + verso;
    return;
  }
  if (std::fabs(x2 - x1) < tolleranza) {  // vertical
    y1o = y1;
    y2o = y2;
    float verso = y1 <= y2 ? -d : d;
    x1o = x1 + verso;
    x2o = x2 + verso;
    return;
  }
  auto segno = [](float v) { return static_cast<float>((v > 0) - (v < 0)); };
  float a = std::atan((x2 - x1) / (y2 - y1));
  float s = segno(x2 - x1) * segno(a);
  // The left-hand normal of the segment, scaled by d.
  float ox = -std::cos(a) * d * s;
  float oy = std::sin(a) * d * s;
  x1o = x1 + ox;
  x2o = x2 + ox;
  y1o = y1 + oy;
  y2o = y2 + oy;
}

double MassimoFloat() {
  // Halfway between the float limit and the next power of two rounds (to even) to infinity.
  static const double massimo = std::nextafter(std::ldexp(1.0, 128) - std::ldexp(1.0, 103), 0.0);
  return massimo;
}
