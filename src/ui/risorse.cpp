// Finds the bundled data folder: beside the executable, one level up, or the source tree.
#include "ui/risorse.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

std::string CartellaRisorse() {
  static const std::string trovata = [] {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> candidati;
    if (!ec) {
      candidati.push_back(exe.parent_path() / "data");
      candidati.push_back(exe.parent_path().parent_path() / "data");
    }
#ifdef CALBRIX_SOURCE_DIR
    candidati.push_back(fs::path(CALBRIX_SOURCE_DIR) / "data");
#endif
    for (const fs::path& c : candidati)
      if (fs::exists(c / "icone", ec)) return c.string();
    return std::string();
  }();
  return trovata;
}

std::string PercorsoRisorsa(const std::string& relativo) {
  return (fs::path(CartellaRisorse()) / relativo).string();
}
