// The group-code emitter of DXF text: one line at a time, CR LF ends, Windows-1252 at its edge.
#include "dxf/emettitore_dxf.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>

#include "model/codifica.h"
#include "model/formato.h"

namespace {

// The two digits of 0 to 99.
constexpr char kCoppie[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Powers of ten exactly representable as doubles.
constexpr double kPotenze[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// The text of "%.7g" for a float from 0.001 to below 10^7, or 0 characters outside. The float
// times the power of ten that brings it to seven whole digits (at most 10^9) is exact in a
// double (24 bits of the float, at most 21 of 5^9): rounding it to the nearest integer, ties to
// even, is the rounding of the exact decimal value that the library's conversion does.
size_t NumeroSette(float valore, char* d) {
  double v = valore;
  const bool negativo = v < 0;
  if (negativo) v = -v;
  if (!(v >= 1e-3 && v < 1e7)) return 0;
  int e = 6;  // the decimal exponent of the first digit
  double prodotto = v;
  while ((prodotto = v * kPotenze[6 - e]) < 1e6) --e;
  // To the nearest integer, ties to even: adding 2^52 leaves no fraction bits to a double
  // below it, and the addition rounds as the conversion does.
  constexpr double k252 = 4503599627370496.0;
  double intero = (prodotto + k252) - k252;
  if (intero >= 1e7) {  // rounds up to the next power of ten
    if (++e > 6) return 0;
    intero = 1e6;
  }
  // Seven digits, the last six in pairs; one more byte so that whole words can be copied.
  char cifre[8] = {};
  const auto n = static_cast<uint32_t>(intero);
  const uint32_t resto = n % 1000000;
  cifre[0] = static_cast<char>('0' + n / 1000000);
  std::memcpy(cifre + 1, kCoppie + 2 * (resto / 10000), 2);
  std::memcpy(cifre + 3, kCoppie + 2 * (resto / 100 % 100), 2);
  std::memcpy(cifre + 5, kCoppie + 2 * (resto % 100), 2);
  int ultime = 7;  // without the trailing zeros
  while (cifre[ultime - 1] == '0') --ultime;
  char* p = d;
  if (negativo) *p++ = '-';
  if (e >= 0) {
    std::memcpy(p, cifre, 8);  // d has room: only e + 1 of them count
    p += e + 1;
    if (ultime > e + 1) {
      *p++ = '.';
      std::memcpy(p, cifre + e + 1, 8 - static_cast<size_t>(e) - 1);
      p += ultime - e - 1;
    }
  } else {
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > e; --i) *p++ = '0';
    std::memcpy(p, cifre, 8);
    p += ultime;
  }
  return static_cast<size_t>(p - d);
}

// Appends the free number text without a temporary string: this runs for every coordinate.
void AccodaNumero(std::string& s, float valore) {
  if (valore == 0 || !std::isfinite(valore)) {
    s += '0';  // no "-0"; a non-finite value never reaches a drawing, but must not break the file
    return;
  }
  char buffer[32];
  if (const size_t n = NumeroSette(valore, buffer)) {
    s.append(buffer, n);
    return;
  }
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 7);
  s.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

// The fixed text of FormatoNum(valore, decimali) written in place: the shortest decimal digits
// of the float, rounded on those digits to the decimals asked for. Every number of a dimension
// goes through here. d holds at least 64 characters; the value is finite, below 10^15 in
// magnitude, and decimali at most 12.
size_t Fisso(float valore, int decimali, char* d) {
  if (decimali < 0) decimali = 0;
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::scientific);
  const char* p = buffer;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  char cifre[40];
  int n = 0;
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p != '.') cifre[n++] = *p;
  int esponente = 0;
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+'), r.ptr, esponente);
  int punto = esponente + 1;  // digits before the decimal point
  while (n > 0 && cifre[n - 1] == '0') --n;
  if (n == 0) punto = 0;
  // Round to punto + decimali digits, halves away from zero.
  const int tenute = punto + decimali;
  if (tenute < n) {
    if (tenute < 0) {
      n = 0;
    } else {
      const bool suPiu = cifre[tenute] >= '5';
      n = tenute;
      if (suPiu) {
        int i = n - 1;
        while (i >= 0 && cifre[i] == '9') cifre[i--] = '0';
        if (i >= 0) {
          ++cifre[i];
        } else {
          for (int k = n; k > 0; --k) cifre[k] = cifre[k - 1];
          cifre[0] = '1';
          ++n;
          ++punto;
        }
      }
      while (n > 0 && cifre[n - 1] == '0') --n;
    }
    if (n == 0) punto = 0;
  }
  auto cifra = [&](int i) { return i >= 0 && i < n ? cifre[i] : '0'; };
  char* s = d;
  if (negativo && n > 0) *s++ = '-';
  if (punto <= 0) {
    *s++ = '0';
  } else {
    for (int i = 0; i < punto; ++i) *s++ = cifra(i);
  }
  if (decimali > 0) {
    *s++ = '.';
    for (int i = 0; i < decimali; ++i) *s++ = cifra(punto + i);
  }
  return static_cast<size_t>(s - d);
}

// The group-code lines of codes 0 to 999, right-aligned in three characters with their line end.
struct TavolaCodici {
  char righe[1000][5];
  constexpr TavolaCodici() : righe{} {
    for (int c = 0; c < 1000; ++c) {
      righe[c][0] = c < 100 ? ' ' : static_cast<char>('0' + c / 100);
      righe[c][1] = c < 10 ? ' ' : static_cast<char>('0' + c / 10 % 10);
      righe[c][2] = static_cast<char>('0' + c % 10);
      righe[c][3] = '\r';
      righe[c][4] = '\n';
    }
  }
};
constexpr TavolaCodici kCodici;

}  // namespace

void EmettitoreDxf::Cresci(size_t n) {
  // By steps of 64 KiB, within the room reserved: the string fills each step with zeros, so
  // a large step would clear far more than is written.
  testo_.resize(std::max(usati_ + n, testo_.size() + (size_t{1} << 16)));
}

void EmettitoreDxf::GruppoFisso(int codice, float valore, int decimali) {
  Codice(codice);
  if (!std::isfinite(valore) || !(std::fabs(valore) < 1e15f) || decimali > 12) {
    Riga(FormatoNum(valore, decimali));
    return;
  }
  char buffer[72];
  size_t n = Fisso(valore, decimali, buffer);
  buffer[n++] = '\r', buffer[n++] = '\n';
  std::memcpy(Spazio(n), buffer, n);
}

void EmettitoreDxf::Premetti(std::initializer_list<std::string_view> parti) {
  size_t n = 0;
  for (const auto p : parti) n += p.size();
  Spazio(n);
  char* d = testo_.data();
  std::memmove(d + n, d, usati_ - n);
  for (const auto p : parti) {
    p.copy(d, p.size());
    d += p.size();
  }
}

void EmettitoreDxf::Testo(std::string_view utf8) {
  bool semplice = true;  // printable ASCII only: the common case goes out as it is
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    semplice = semplice && u >= 0x20 && u < 0x80;
  }
  if (semplice) {
    Riga(utf8);
    return;
  }
  // A line end inside a value would start a new group and shift every pair after it.
  std::string testo = Cp1252DaUtf8(utf8);
  for (char& c : testo)
    if (c == '\r' || c == '\n') c = ' ';
  Riga(testo);
}

void EmettitoreDxf::Codice(int codice) {
  if (codice >= 0 && codice < 1000) {
    std::memcpy(Spazio(5), kCodici.righe[codice], 5);
    return;
  }
  CodiceNudo(codice);
}

void EmettitoreDxf::CodiceNudo(int codice) {
  char buffer[16];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, codice);
  Riga(std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)));
}

void EmettitoreDxf::GruppiNudi(std::initializer_list<std::pair<int, std::string_view>> gruppi) {
  for (const auto& [codice, valore] : gruppi) {
    CodiceNudo(codice);
    Riga(valore);
  }
}

void EmettitoreDxf::GruppoNumero(int codice, float valore) {
  Codice(codice);
  char buffer[40];
  size_t n = 0;
  if (valore == 0 || !std::isfinite(valore)) {
    buffer[n++] = '0';  // no "-0"; a non-finite value never reaches a drawing, but must not break the file
  } else if (const size_t k = NumeroSette(valore, buffer)) {
    n = k;
  } else {
    const auto r = std::to_chars(buffer, buffer + 32, valore, std::chars_format::general, 7);
    n = static_cast<size_t>(r.ptr - buffer);
  }
  buffer[n++] = '\r', buffer[n++] = '\n';
  std::memcpy(Spazio(n), buffer, n);
}

void EmettitoreDxf::GruppoIntero(int codice, int valore) {
  Codice(codice);
  Riga(Allinea6(valore));
}

std::string NumeroLibero(float valore) {
  std::string s;
  AccodaNumero(s, valore);
  return s;
}
