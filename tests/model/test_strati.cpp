// The layers call downwards only: the model reaches no layer above it, and the drawing takes its
// geometry from the model, not from the analysis, the report, the input grid or the windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The project headers a source tree includes, as "file: include" lines, that do not start with
// one of the allowed folders.
std::vector<std::string> InclusioniFuori(const std::string& cartella,
                                         const std::vector<std::string>& ammesse) {
  std::vector<std::string> fuori;
  const std::regex inclusione(R"(^\s*#\s*include\s+\"([^\"]+)\")");
  const fs::path radice = fs::path(CALBRIX_SOURCE_DIR) / "src" / cartella;
  for (const auto& voce : fs::recursive_directory_iterator(radice)) {
    if (!voce.is_regular_file()) continue;
    const std::string est = voce.path().extension().string();
    if (est != ".cpp" && est != ".h") continue;
    std::ifstream in(voce.path());
    std::string riga;
    while (std::getline(in, riga)) {
      std::smatch m;
      if (!std::regex_search(riga, m, inclusione)) continue;
      const std::string nome = m[1];
      bool ok = false;
      for (const std::string& a : ammesse) ok |= nome.rfind(a, 0) == 0;
      if (!ok) fuori.push_back(voce.path().lexically_relative(radice).string() + ": " + nome);
    }
  }
  return fuori;
}

}  // namespace

TEST(Strati, IlModelloNonIncludeNullaDegliStratiSuperiori) {
  EXPECT_EQ(InclusioniFuori("model", {"model/"}), std::vector<std::string>{});
}

TEST(Strati, IlDisegnoNonRaggiungeAnalisiRelazioneNeInput) {
  EXPECT_EQ(InclusioniFuori("drawing", {"model/", "drawing/", "dxf/"}), std::vector<std::string>{});
}
