// The rule a DXF layer name obeys, shared by the export dialog, the settings file and the export.
#pragma once

#include <array>
#include <optional>
#include <string>

// The longest layer name DXF readers keep, in characters.
constexpr size_t kLunghezzaMaxLayer = 255;

// Why a layer name would be refused by DXF readers (empty, longer than kLunghezzaMaxLayer
// characters, a character of < > / \ " : ; ? * | = `, a control character or NUL, a letter
// Windows-1252 lacks, the same name as another layer in any case, or the names "0" and
// "Defpoints" that the document declares itself), or nothing when all 12 are sound.
std::optional<std::string> ControllaNomiLayer(const std::array<std::string, 12>& nomi);
