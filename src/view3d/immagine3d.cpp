// The 24-bit BMP of a snapshot: file header, info header, padded bottom-up rows in BGR order.
#include "view3d/immagine3d.h"

#include "model/file_testo.h"

namespace {

void Scrivi16(std::vector<uint8_t>& b, size_t pos, uint16_t v) {
  b[pos] = v & 0xFF;
  b[pos + 1] = v >> 8;
}

void Scrivi32(std::vector<uint8_t>& b, size_t pos, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[pos + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

std::vector<uint8_t> DatiBMP(const Immagine3D& img) {
  const size_t w = static_cast<size_t>(img.Larghezza), h = static_cast<size_t>(img.Altezza);
  const size_t riga = (3 * w + 3) / 4 * 4;  // bytes per stored row, a multiple of four
  const size_t pixel = riga * h;
  std::vector<uint8_t> b(54 + pixel, 0);
  b[0] = 'B';
  b[1] = 'M';
  Scrivi32(b, 2, static_cast<uint32_t>(54 + pixel));
  Scrivi32(b, 10, 54);
  Scrivi32(b, 14, 40);
  Scrivi32(b, 18, static_cast<uint32_t>(w));
  Scrivi32(b, 22, static_cast<uint32_t>(h));  // positive: rows stored bottom-up
  Scrivi16(b, 26, 1);
  Scrivi16(b, 28, 24);
  Scrivi32(b, 34, static_cast<uint32_t>(pixel));
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* sorgente = img.RGB.data() + y * 3 * w;
    uint8_t* dest = b.data() + 54 + y * riga;
    for (size_t x = 0; x < w; ++x) {
      dest[3 * x] = sorgente[3 * x + 2];
      dest[3 * x + 1] = sorgente[3 * x + 1];
      dest[3 * x + 2] = sorgente[3 * x];
    }
  }
  return b;
}

bool SalvaBMP3D(const std::string& nome, const Immagine3D& img, bool nuovo, std::string* motivo,
                unsigned condivisione, FileNuovoInSospeso* inSospeso) {
  if (img.Larghezza <= 0 || img.Altezza <= 0 ||
      img.RGB.size() != static_cast<size_t>(img.Larghezza) * img.Altezza * 3) {
    if (motivo) *motivo = "L'immagine della vista 3D è vuota: impossibile scrivere il file\n" + nome;
    return false;
  }
  const std::vector<uint8_t> dati = DatiBMP(img);
  const std::string testo(dati.begin(), dati.end());
  const EsitoFile e = nuovo && inSospeso ? inSospeso->Scrivi(nome, testo, condivisione)
                      : nuovo            ? ScriviFileNuovo(nome, testo, condivisione)
                                         : ScriviFileSicuro(nome, testo);
  if (!e.Ok && motivo) *motivo = e.Messaggio;
  return e.Ok;
}

bool BMPIntero(std::string_view inizio, uint64_t dimensione) {
  if (inizio.size() < 6 || inizio.substr(0, 2) != "BM") return false;
  uint32_t scritta = 0;
  for (int i = 0; i < 4; ++i) scritta |= static_cast<uint32_t>(static_cast<uint8_t>(inizio[2 + i])) << (8 * i);
  return scritta == dimensione;
}
