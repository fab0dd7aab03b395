// Reading numbers from the program's own text files: a decimal point always, no locale.
#include "model/numeri_file.h"

#include <charconv>
#include <cmath>

namespace {

// from_chars takes no leading "+": skip one, so "+5" reads as 5.
std::optional<double> Leggi(std::string_view s, bool intero) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || (s.front() == '-' && s.size() > 1 && s[1] == '+')) return std::nullopt;
  double v = 0;
  const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v,
                                              std::chars_format::general);
  if (errore != std::errc() || !std::isfinite(v)) return std::nullopt;
  if (intero && fine != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string_view SenzaSpazi(std::string_view s) {
  const auto spazio = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && spazio(s.front())) s.remove_prefix(1);
  while (!s.empty() && spazio(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> NumeroTesto(std::string_view s) { return Leggi(SenzaSpazi(s), true); }

std::optional<double> NumeroIniziale(std::string_view s) { return Leggi(SenzaSpazi(s), false); }
