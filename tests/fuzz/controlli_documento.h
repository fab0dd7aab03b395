// Checks on the documents and the project that every fuzz target shares.
#pragma once

#include <string>

struct Progetto;

// Empty when the document shows no figure that is not a number ("NaN", "Inf", "nan", "inf" as
// words of their own); else the text around the first one.
std::string FigureNonFinite(const std::string& rtf, const char* documento);

// Empty when the bill of materials shows no negative figure (every figure in it is a count, a
// length, an area, a volume or a weight); else the text around the first one.
std::string FigureNegative(const std::string& rtf);

// Empty when the loads the checks use are finite and not negative.
std::string CarichiValidi(const Progetto& p);

// Empty when the project's text, saved and read back into a fresh project, reads without a
// refusal and gives the same text: what the program accepted, it can store.
std::string RiletturaIdentica(const Progetto& p, const std::string& cartella);
