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
