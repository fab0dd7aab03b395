// Where the program finds its bundled pictures: next to the executable or in the source tree.
#pragma once

#include <string>

// The data folder holding icone/ and presentazione.png; empty when none is found.
std::string CartellaRisorse();
// Full path of a file under the data folder (may not exist).
std::string PercorsoRisorsa(const std::string& relativo);
