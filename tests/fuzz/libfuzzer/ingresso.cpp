// The libFuzzer entry of one target, chosen when the program is built (BERSAGLIO).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../bersagli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  const EsitoBersaglio esito = BERSAGLIO(std::string_view(reinterpret_cast<const char*>(dati), n));
  if (!esito.empty()) {
    std::fprintf(stderr, "promessa non mantenuta: %s\n", esito.c_str());
    std::abort();  // libFuzzer keeps the input as a crash
  }
  return 0;
}
