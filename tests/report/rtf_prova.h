// Helpers of the report tests: RTF structure, plain text of a fragment, occurrence counts.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "model/stato.h"

// Default project with the post-operam state of the given design method.
inline Progetto ProgettoMetodo(int classeForo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = classeForo;
  DefaultPostOperam(p);
  return p;
}

inline int Conta(const std::string& testo, const std::string& cosa) {
  int n = 0;
  for (size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + cosa.size())) ++n;
  return n;
}

// Braces balance, every row closes as many cells as its definition declares (the last one
// included), and the text is 7-bit: non-ASCII goes as escapes.
inline void ControllaStruttura(const std::string& rtf) {
  int profondita = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 0x80u) << "byte non ASCII in " << i;
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++profondita;
    if (rtf[i] == '}') --profondita;
    ASSERT_GE(profondita, 0);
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
}

// The text a reader shows, roughly: control words dropped (\par, \cell and \row become a line
// break or a blank), escapes \'xx kept as they stand, groups flattened.
inline std::string TestoSemplice(const std::string& rtf) {
  std::string out;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{' || c == '}') continue;
    if (c != '\\') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < rtf.size() && !std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      out.push_back(rtf[i]);
      out.push_back(rtf[++i]);
      continue;
    }
    size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const std::string parola = rtf.substr(i + 1, j - i - 1);
    while (j < rtf.size() && (std::isdigit(static_cast<unsigned char>(rtf[j])) || rtf[j] == '-')) ++j;
    if (j < rtf.size() && rtf[j] == ' ') ++j;
    if (parola == "par" || parola == "row") out += "\n";
    if (parola == "cell" || parola == "tab") out += " ";
    i = j - 1;
  }
  return out;
}

// Writes a document under build/artifacts/ for a person to open.
inline void ScriviArtefatto(const std::string& nome, const std::string& rtf) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream f(std::string(CALBRIX_ARTIFACTS) + "/" + nome, std::ios::binary);
  f << rtf;
  f.close();
  EXPECT_TRUE(f.good());
}
