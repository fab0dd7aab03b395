// Text encodings at the edge of the program's own files: UTF-8 in memory, Windows-1252 on disk;
// the one table of the code page, the one UTF-8 coder and the one set of hex digits, which the
// RTF writer and reader use as well.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The Unicode character of a Windows-1252 byte; nothing for the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> CarattereCp1252(unsigned char byte);

// The Windows-1252 byte of a character; nothing when the code page lacks it.
std::optional<unsigned char> ByteCp1252(char32_t c);

// One UTF-8 character at s[i]: its length in bytes (1 for ASCII), 0 when the bytes there are not
// valid UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a surrogate).
size_t DecodificaUtf8(std::string_view s, size_t i, char32_t& c);

// A character appended to `out` as UTF-8.
void AggiungiUtf8(std::string& out, char32_t c);

// The value of a hex digit, either case; -1 for any other character.
constexpr int ValoreEsadecimale(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The two hex digits of a byte appended to `out`, the high one first: lower case as RTF writes
// them, upper case as the project file's escapes are written.
inline void AggiungiEsadecimale(std::string& out, unsigned char byte, bool maiuscole = false) {
  const char* cifre = maiuscole ? "0123456789ABCDEF" : "0123456789abcdef";
  out.push_back(cifre[byte >> 4]);
  out.push_back(cifre[byte & 0xF]);
}

// UTF-8 text as Windows-1252 bytes; a character the code page lacks becomes "?". Bytes that do
// not form valid UTF-8 are kept as they are.
std::string Cp1252DaUtf8(std::string_view testo);

// Windows-1252 bytes as UTF-8 text. The five bytes the code page leaves undefined map to the
// control characters of the same number, so that they survive a round trip.
std::string Utf8DaCp1252(std::string_view testo);

// A name (a folder's or a picture's, as a file system allows it: any bytes) as a line of a
// Windows-1252 file: each character the code page lacks, each byte that is not UTF-8, each
// control character and the backslash are written as "\xHH", one escape a byte, so that the
// name reads back whole. A name the code page holds is written as it is, as earlier files were.
std::string NomeInRiga(std::string_view nome);

// The inverse: every "\xHH" becomes its byte. Lines of earlier files read as they are: their
// names hold no backslash (a file title never does).
std::string NomeDaRiga(std::string_view riga);

// UTF-8 text in capitals: ASCII letters and the accented Latin letters (à -> À, ì -> Ì), the
// same whatever the C locale. The program's one upper-casing: every case-blind comparison uses it.
std::string MaiuscoloUtf8(std::string_view testo);
