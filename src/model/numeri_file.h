// Reading numbers from the program's own text files: a decimal point always, no locale.
#pragma once

#include <optional>
#include <string_view>

// Blanks and tabs removed from both ends.
std::string_view SenzaSpazi(std::string_view s);

// The number a whole item holds, blanks around it ignored ("  3 ", "-1.30", "2.5E+3").
// Nothing when the item is empty, holds anything else, or is not finite.
std::optional<double> NumeroTesto(std::string_view s);

// The number the text begins with, blanks before it ignored ("038008" -> 38008, "12 kg" -> 12);
// nothing when it begins with no number.
std::optional<double> NumeroIniziale(std::string_view s);
