// Helpers of the report tests: RTF structure, plain text of a fragment, occurrence counts.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../comune/prova_rtf.h"
#include "model/stato.h"

// Default project with the post-operam state of the given design method.
inline Progetto ProgettoMetodo(int classeForo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = classeForo;
  DefaultPostOperam(p);
  return p;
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

