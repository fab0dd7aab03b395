// Text encodings at the edge of the program's own files: UTF-8 in memory, Windows-1252 on disk.
#include "model/codifica.h"

#include <array>
#include <cstdint>

namespace {

// Unicode characters of the Windows-1252 bytes 0x80..0x9F; 0 where the code page has none.
constexpr std::array<char32_t, 32> kAlti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 character at s[i]; returns its length, 0 when the bytes are not valid UTF-8.
size_t Decodifica(std::string_view s, size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(s[i]);
  size_t n = 0;
  if (b >= 0xC2 && b <= 0xDF) n = 1;
  else if (b >= 0xE0 && b <= 0xEF) n = 2;
  else if (b >= 0xF0 && b <= 0xF4) n = 3;
  else return 0;
  if (i + n >= s.size()) return 0;
  c = b & (0x3F >> n);
  for (size_t k = 1; k <= n; ++k) {
    const auto seg = static_cast<unsigned char>(s[i + k]);
    if ((seg & 0xC0) != 0x80) return 0;
    c = (c << 6) | (seg & 0x3F);
  }
  constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMinimo[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  return n + 1;
}

// The Windows-1252 byte of a character beyond ASCII; false when the code page lacks it.
bool ByteCp1252(char32_t c, char& byte) {
  if (c <= 0xFF && !(c >= 0x80 && c <= 0x9F && kAlti[c - 0x80] != 0)) {
    byte = static_cast<char>(c);
    return true;
  }
  for (size_t k = 0; k < kAlti.size(); ++k)
    if (kAlti[k] == c) {
      byte = static_cast<char>(0x80 + k);
      return true;
    }
  return false;
}

int ValoreEsadecimale(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string Cp1252DaUtf8(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    const auto b = static_cast<unsigned char>(testo[i]);
    char32_t c = 0;
    const size_t n = b < 0x80 ? 0 : Decodifica(testo, i, c);
    if (b < 0x80 || n == 0) {
      out.push_back(testo[i]);
      ++i;
      continue;
    }
    i += n;
    char byte = '?';
    ByteCp1252(c, byte);
    out.push_back(byte);
  }
  return out;
}

std::string NomeInRiga(std::string_view nome) {
  static constexpr char kCifre[] = "0123456789ABCDEF";
  std::string out;
  const auto escape = [&](std::string_view byte) {
    for (const char ch : byte) {
      const auto b = static_cast<unsigned char>(ch);
      out += "\\x";
      out += kCifre[b >> 4];
      out += kCifre[b & 0xF];
    }
  };
  for (size_t i = 0; i < nome.size();) {
    const auto b = static_cast<unsigned char>(nome[i]);
    if (b < 0x80) {
      // A control character would split or end the line: escaped too (no name may hold one).
      if (nome[i] == '\\' || b < 0x20 || b == 0x7F) escape(nome.substr(i, 1));
      else out.push_back(nome[i]);
      ++i;
      continue;
    }
    char32_t c = 0;
    char byte = 0;
    const size_t n = Decodifica(nome, i, c);
    if (n == 0) {
      escape(nome.substr(i, 1));
      ++i;
      continue;
    }
    // Kept in UTF-8 in memory, turned into its code-page byte by the file's writer.
    if (ByteCp1252(c, byte)) out.append(nome.substr(i, n));
    else escape(nome.substr(i, n));
    i += n;
  }
  return out;
}

std::string NomeDaRiga(std::string_view riga) {
  std::string out;
  out.reserve(riga.size());
  for (size_t i = 0; i < riga.size(); ++i) {
    if (riga[i] == '\\' && i + 3 < riga.size() && riga[i + 1] == 'x') {
      const int alto = ValoreEsadecimale(riga[i + 2]), basso = ValoreEsadecimale(riga[i + 3]);
      if (alto >= 0 && basso >= 0) {
        out.push_back(static_cast<char>(alto * 16 + basso));
        i += 3;
        continue;
      }
    }
    out.push_back(riga[i]);
  }
  return out;
}

std::string Utf8DaCp1252(std::string_view testo) {
  std::string out;
  out.reserve(testo.size() + testo.size() / 8);
  for (char ch : testo) {
    const auto b = static_cast<unsigned char>(ch);
    char32_t c = b;
    if (b >= 0x80 && b <= 0x9F && kAlti[b - 0x80] != 0) c = kAlti[b - 0x80];
    AggiungiUtf8(out, c);
  }
  return out;
}

std::string MaiuscoloUtf8(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    const auto b = static_cast<unsigned char>(testo[i]);
    if (b < 0x80) {
      out.push_back(b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : testo[i]);
      ++i;
      continue;
    }
    char32_t c = 0;
    const size_t n = Decodifica(testo, i, c);
    if (n == 0) {
      out.push_back(testo[i]);
      ++i;
      continue;
    }
    // Latin-1 small letters à..þ (not ÷) sit 0x20 above their capitals; ÿ and the
    // Windows-1252 extras š, œ, ž have capitals elsewhere.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) c -= 0x20;
    else if (c == 0xFF) c = 0x178;
    else if (c == 0x161) c = 0x160;
    else if (c == 0x153) c = 0x152;
    else if (c == 0x17E) c = 0x17D;
    AggiungiUtf8(out, c);
    i += n;
  }
  return out;
}
