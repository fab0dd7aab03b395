// Every input kept in the fuzz corpora, and every input that once broke a promise, run through
// its target as a plain test: the promises hold without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bersagli.h"

namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Fuzz, OgniInputConservatoMantieneLePromesse) {
  for (const VoceBersaglio& b : Bersagli()) {
    const fs::path cartella = fs::path(CALBRIX_SOURCE_DIR) / "tests/fuzz/corpus" / b.Nome;
    ASSERT_TRUE(fs::is_directory(cartella)) << cartella;
    int file = 0;
    for (const auto& voce : fs::directory_iterator(cartella)) {
      SCOPED_TRACE(voce.path().string());
      EXPECT_EQ(b.Funzione(Leggi(voce.path())), "");
      ++file;
    }
    EXPECT_GT(file, 0) << "nessun seme per " << b.Nome;
  }
}
