// The program's identity as the documents it writes state it: version and the shipped validation document.
#pragma once

// The program's name, as the title of the boxes that speak for the program as a whole.
inline constexpr const char* kNomeProgramma = "CALBRIX";

// The version the report names and the about box shows.
inline constexpr const char* kVersioneProgramma = "2024.01.0005";

// The validation document shipped with the program, by its path in the distribution. It is
// generated from the same table of cases the tests assert (./do validazione).
inline constexpr const char* kDocumentoValidazione = "doc/validazione.md";
