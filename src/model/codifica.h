// Text encodings at the edge of the program's own files: UTF-8 in memory, Windows-1252 on disk.
#pragma once

#include <string>
#include <string_view>

// UTF-8 text as Windows-1252 bytes; a character the code page lacks becomes "?". Bytes that do
// not form valid UTF-8 are kept as they are.
std::string Cp1252DaUtf8(std::string_view testo);

// Windows-1252 bytes as UTF-8 text. The five bytes the code page leaves undefined map to the
// control characters of the same number, so that they survive a round trip.
std::string Utf8DaCp1252(std::string_view testo);

// UTF-8 text in capitals: ASCII letters and the accented Latin letters (à -> À, ì -> Ì).
std::string MaiuscoloUtf8(std::string_view testo);
