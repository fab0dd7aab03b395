// A new project titled <cartella>/Solaio1.QFS, its images folder "\Solaio1_Data" made empty: the
// starting point of the tests on a project's pictures.
#pragma once

#include <filesystem>

#include "model/stato.h"

inline void ProgettoInCartella(Progetto& p, const std::filesystem::path& cartella) {
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directories(cartella / "Solaio1_Data");
  NuovoProgetto(p);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.CartellaDati = "\\Solaio1_Data";
}
