// A picture of the 3D view read back from the renderer, and its 24-bit BMP file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FileNuovoInSospeso;

// Rows from the bottom of the picture up, each Larghezza pixels of red, green, blue, packed.
struct Immagine3D {
  int Larghezza = 0;  // pixels
  int Altezza = 0;    // pixels
  std::vector<uint8_t> RGB;
  // What the picture shows, as its file's name carries it (EtichettaImmagine: "_B_POST"); empty
  // when the renderer does not say. Never written into the picture itself.
  std::string Etichetta;
};

// The bytes of an uncompressed 24-bit BMP of the picture, stored bottom-up. The header gives
// the picture's true width and each row is padded to four bytes, so no column that was never
// drawn is added.
std::vector<uint8_t> DatiBMP(const Immagine3D& img);

// Writes the BMP with the program's safe writer: a temporary file of its own (never a file or
// link already there), removed on failure. nuovo: nome must be new, and nothing of that name is
// replaced or written through (ScriviFileNuovo); otherwise the file replaces nome
// (ScriviFileSicuro). True when the whole file was written; otherwise motivo (when given) says
// why. A picture without pixels writes nothing. condivisione: the group's and others' read and
// write bits a new file gets beyond the umask (see ScriviFileNuovo). With inSospeso (and
// nuovo) the bytes are written but the name is left for the caller to give
// (FileNuovoInSospeso::DaiNome).
bool SalvaBMP3D(const std::string& nome, const Immagine3D& img, bool nuovo = false,
                std::string* motivo = nullptr, unsigned condivisione = 0,
                FileNuovoInSospeso* inSospeso = nullptr);

// True when the first bytes of a file of that size are a BMP file header giving that size: a
// picture written whole.
bool BMPIntero(std::string_view inizio, uint64_t dimensione);
