// The plain text of an RTF document, for tests and fuzz targets that look at what a reader sees.
#pragma once

#include <cctype>
#include <string>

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
