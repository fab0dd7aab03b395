// The libFuzzer entry of one target, chosen when the program is built (BERSAGLIO), and a
// mutation that knows the program's files: one value a line (or a field between commas).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <algorithm>

#include "../bersagli.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* dati, size_t n, size_t massimo);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  const EsitoBersaglio esito = BERSAGLIO(std::string_view(reinterpret_cast<const char*>(dati), n));
  if (!esito.empty()) {
    std::fprintf(stderr, "promessa non mantenuta: %s\n", esito.c_str());
    std::abort();  // libFuzzer keeps the input as a crash
  }
  return 0;
}

namespace {

// One piece, picked at random, of s[da, a) cut at every `separatore`: its start and end.
std::pair<size_t, size_t> Tratto(const std::string& s, size_t da, size_t a, char separatore,
                                 std::minstd_rand& caso) {
  size_t pezzi = 1;
  for (size_t i = da; i < a; ++i) pezzi += s[i] == separatore;
  size_t k = caso() % pezzi, inizio = da;
  while (k-- > 0) inizio = s.find(separatore, inizio) + 1;
  return {inizio, std::min(a, s.find(separatore, inizio))};
}

}  // namespace

// Half the time the ordinary byte mutations; otherwise one value of the file (a line, or a
// field of a comma-separated line) becomes a number at an edge: zero, negatives, tiny, huge,
// the float limit, whole and angle limits, or a random figure. Byte mutations alone rarely
// write a whole number that the reader accepts.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* dati, size_t n, size_t massimo, unsigned int seme) {
  std::minstd_rand caso(seme);
  if (n == 0 || caso() % 2 == 0) return LLVMFuzzerMutate(dati, n, massimo);
  static const char* const kValori[] = {
      "0",     "-1",    "1",    "0.001", "0.04",   "0.15", "1e30",       "-1e30", "3.4028234e38",
      "1e-30", "90",    "89.9", "15",    "50",     "2",    "100000",     "-0.0",  "32767",
      "-32768", "2147483647", "5000", "0,5", "1e5", "9999999999", "NaN", "  7  "};
  const std::string testo(reinterpret_cast<const char*>(dati), n);
  // The line: [inizio, fine), without its CR.
  auto [inizio, fine] = Tratto(testo, 0, testo.size(), '\n', caso);
  if (fine > inizio && testo[fine - 1] == '\r') --fine;
  // A comma-separated line: one of its fields.
  if (testo.find(',', inizio) < fine) std::tie(inizio, fine) = Tratto(testo, inizio, fine, ',', caso);
  std::string valore;
  const unsigned scelta = caso() % (std::size(kValori) + 4);
  if (scelta < std::size(kValori))
    valore = kValori[scelta];
  else
    valore = std::to_string(static_cast<int>(caso() % 200001) - 100000) + "." + std::to_string(caso() % 100);
  const std::string nuovo = testo.substr(0, inizio) + valore + testo.substr(fine);
  if (nuovo.size() > massimo) return LLVMFuzzerMutate(dati, n, massimo);
  std::memcpy(dati, nuovo.data(), nuovo.size());
  return nuovo.size();
}
