// A typed text quoted back in a message, short enough to wrap within a small window.
#pragma once

#include <string>

// The text as typed when it has at most `massimo` characters; else its first `massimo`
// characters (never a UTF-8 sequence cut in two) followed by "…". A long text without spaces
// cannot be wrapped and would push a message past its window's edge.
std::string CitaInBreve(const std::string& testo, size_t massimo = 24);
