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

// The byte a character is kept as in the program's files: the code page's own or, for the
// control characters of the five undefined bytes, that byte, so that they survive a round trip;
// false when the file cannot hold it.
bool ByteNelFile(char32_t c, char& byte) {
  if (const auto b = ByteCp1252(c)) {
    byte = static_cast<char>(*b);
    return true;
  }
  if (c >= 0x80 && c <= 0x9F && !CarattereCp1252(static_cast<unsigned char>(c))) {
    byte = static_cast<char>(c);
    return true;
  }
  return false;
}

}  // namespace

std::optional<char32_t> CarattereCp1252(unsigned char byte) {
  if (byte < 0x80 || byte > 0x9F) return byte;
  if (const char32_t c = kAlti[byte - 0x80]) return c;
  return std::nullopt;
}

std::optional<unsigned char> ByteCp1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (size_t k = 0; k < kAlti.size(); ++k)
    if (kAlti[k] == c && c != 0) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

size_t DecodificaUtf8(std::string_view s, size_t i, char32_t& c) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    c = b;
    return 1;
  }
  size_t n = 0;  // continuation bytes a valid lead byte announces
  if (b >= 0xC2 && b <= 0xDF) n = 1;
  else if (b >= 0xE0 && b <= 0xEF) n = 2;
  else if (b >= 0xF0 && b <= 0xF4) n = 3;
  else return 0;
  if (i + n >= s.size()) return 0;
  char32_t v = b & (0x3F >> n);
  for (size_t k = 1; k <= n; ++k) {
    const auto seg = static_cast<unsigned char>(s[i + k]);
    if ((seg & 0xC0) != 0x80) return 0;
    v = (v << 6) | (seg & 0x3F);
  }
  // Overlong forms, surrogates and values beyond Unicode are not characters.
  constexpr char32_t kMinimo[] = {0, 0x80, 0x800, 0x10000};
  if (v < kMinimo[n] || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) return 0;
  c = v;
  return n + 1;
}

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

std::string Cp1252DaUtf8(std::string_view testo) {
  std::string out;
  out.reserve(testo.size());
  for (size_t i = 0; i < testo.size();) {
    const auto b = static_cast<unsigned char>(testo[i]);
    char32_t c = 0;
    const size_t n = b < 0x80 ? 0 : DecodificaUtf8(testo, i, c);
    if (b < 0x80 || n == 0) {
      out.push_back(testo[i]);
      ++i;
      continue;
    }
    i += n;
    char byte = '?';
    ByteNelFile(c, byte);
    out.push_back(byte);
  }
  return out;
}

std::string NomeInRiga(std::string_view nome) {
  std::string out;
  const auto escape = [&](std::string_view byte) {
    for (const char ch : byte) {
      out += "\\x";
      AggiungiEsadecimale(out, static_cast<unsigned char>(ch), true);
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
    const size_t n = DecodificaUtf8(nome, i, c);
    if (n == 0) {
      escape(nome.substr(i, 1));
      ++i;
      continue;
    }
    // Kept in UTF-8 in memory, turned into its code-page byte by the file's writer.
    if (ByteNelFile(c, byte)) out.append(nome.substr(i, n));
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
    AggiungiUtf8(out, CarattereCp1252(b).value_or(b));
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
    const size_t n = DecodificaUtf8(testo, i, c);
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
