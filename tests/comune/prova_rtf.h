// Helpers shared by the tests of RTF documents: structure check, occurrence count, artifacts.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

// Occurrences of a text.
inline int Conta(const std::string& testo, const std::string& cosa) {
  int n = 0;
  for (size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + cosa.size())) ++n;
  return n;
}

// Braces balance, the text is 7-bit (non-ASCII goes as escapes) and every row closes as many
// cells as its definition declares, the last one included. Returns the number of rows.
inline int ControllaStrutturaRtf(const std::string& rtf) {
  int profondita = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    EXPECT_LT(static_cast<unsigned char>(rtf[i]), 0x80u) << "byte non ASCII in " << i;
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++profondita;
    if (rtf[i] == '}') --profondita;
    EXPECT_GE(profondita, 0) << "graffa chiusa in " << i;
    if (profondita < 0) return 0;
  }
  EXPECT_EQ(profondita, 0);
  const std::regex parola(R"(\\(trowd|cellx\d+|cell|row)(?![a-z]))");
  int colonne = 0, celle = 0, righe = 0;
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), parola); it != std::sregex_iterator(); ++it) {
    const std::string w = (*it)[1];
    if (w == "trowd") {
      colonne = 0;
    } else if (w.rfind("cellx", 0) == 0) {
      ++colonne;
    } else if (w == "cell") {
      ++celle;
    } else {
      EXPECT_EQ(celle, colonne) << "riga " << righe;
      celle = 0;
      ++righe;
    }
  }
  return righe;
}

// Writes a document under build/artifacts/ for a person to open.
inline void ScriviArtefatto(const std::string& nome, const std::string& testo) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream f(std::string(CALBRIX_ARTIFACTS) + "/" + nome, std::ios::binary);
  f << testo;
  f.close();
  EXPECT_TRUE(f.good()) << nome;
}
