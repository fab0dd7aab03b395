// The group-code emitter of DXF text: one line at a time, CR LF ends, Windows-1252 at its edge.
#include "dxf/emettitore_dxf.h"

#include <charconv>
#include <cmath>

#include "model/codifica.h"
#include "model/formato.h"

namespace {

// Appends the free number text without a temporary string: this runs for every coordinate.
void AccodaNumero(std::string& s, float valore) {
  if (valore == 0 || !std::isfinite(valore)) {
    s += '0';  // no "-0"; a non-finite value never reaches a drawing, but must not break the file
    return;
  }
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, valore, std::chars_format::general, 7);
  s.append(buffer, r.ptr);
}

// The fixed text of FormatoNum(valore, decimali) appended in place: the shortest decimal digits
// of the float, rounded on those digits to the decimals asked for. Every number of a dimension
// goes through here.
void AccodaFisso(std::string& s, float valore, int decimali) {
  if (!std::isfinite(valore)) {
    s += FormatoNum(valore, decimali);
    return;
  }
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
  if (negativo && n > 0) s += '-';
  if (punto <= 0) {
    s += '0';
  } else {
    for (int i = 0; i < punto; ++i) s += cifra(i);
  }
  if (decimali > 0) {
    s += '.';
    for (int i = 0; i < decimali; ++i) s += cifra(punto + i);
  }
}

}  // namespace

void EmettitoreDxf::GruppoFisso(int codice, float valore, int decimali) {
  Codice(codice);
  AccodaFisso(testo_, valore, decimali);
  testo_ += "\r\n";
}

void EmettitoreDxf::Riga(std::string_view riga) {
  testo_ += riga;
  testo_ += "\r\n";
}

void EmettitoreDxf::Righe(std::initializer_list<std::string_view> righe) {
  for (const auto r : righe) Riga(r);
}

void EmettitoreDxf::Premetti(std::initializer_list<std::string_view> parti) {
  size_t n = 0;
  for (const auto p : parti) n += p.size();
  testo_.insert(0, n, '\0');
  char* d = testo_.data();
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
  char buffer[16];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, codice);
  const size_t cifre = static_cast<size_t>(r.ptr - buffer);
  if (cifre < 3) testo_.append(3 - cifre, ' ');
  testo_.append(buffer, r.ptr);
  testo_ += "\r\n";
}

void EmettitoreDxf::GruppoNumero(int codice, float valore) {
  Codice(codice);
  AccodaNumero(testo_, valore);
  testo_ += "\r\n";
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
