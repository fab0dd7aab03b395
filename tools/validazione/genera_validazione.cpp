// Writes the validation document to the path given (the shipped copy by default) and says how the cases went.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "documento_validazione.h"
#include "model/programma.h"

int main(int argc, char** argv) {
  const std::filesystem::path destinazione =
      argc > 1 ? std::filesystem::path(argv[1])
               : std::filesystem::path(CALBRIX_SOURCE_DIR) / kDocumentoValidazione;
  const std::vector<CasoValidazione> casi = CasiValidazione();
  const std::string testo = DocumentoValidazione(casi);
  // Written beside the target and renamed, so a failed write never leaves half a document.
  const std::filesystem::path temporaneo = destinazione.string() + "." + std::to_string(getpid()) + ".tmp";
  {
    std::ofstream f(temporaneo, std::ios::binary);
    f << testo;
    if (!f.flush()) {
      std::fprintf(stderr, "Impossibile scrivere %s\n", temporaneo.c_str());
      return 2;
    }
  }
  std::error_code errore;
  std::filesystem::rename(temporaneo, destinazione, errore);
  if (errore) {
    std::fprintf(stderr, "Impossibile scrivere %s: %s\n", destinazione.c_str(), errore.message().c_str());
    return 2;
  }
  const EsitoValidazione e = ContaEsiti(casi);
  std::printf("%zu casi, %d confronti, %d fuori tolleranza\n", casi.size(), e.Confronti, e.FuoriTolleranza);
  return e.FuoriTolleranza == 0 ? 0 : 1;
}
