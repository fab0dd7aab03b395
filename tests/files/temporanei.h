// The safe writer's temporary files found in a folder, for tests that check none stays behind.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/file_testo.h"

inline std::vector<std::string> Temporanei(const std::filesystem::path& d) {
  std::vector<std::string> v;
  for (const auto& f : std::filesystem::directory_iterator(d))
    if (f.path().filename().string().find(kMarcaTemporaneo) != std::string::npos)
      v.push_back(f.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}
