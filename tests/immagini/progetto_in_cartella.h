// A new project titled <cartella>/Solaio1.QFS, its images folder "\Solaio1_Data" made empty: the
// starting point of the tests on a project's pictures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "../report_doc/progetto_carichi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"

inline void ProgettoInCartella(Progetto& p, const std::filesystem::path& cartella) {
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directories(cartella / "Solaio1_Data");
  NuovoProgetto(p);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.CartellaDati = "\\Solaio1_Data";
}

// A project with loads, saved as <cartella>/Solaio1.QFS without pictures and marked as saved.
inline Progetto ProgettoSalvato(const std::filesystem::path& cartella) {
  Progetto p = ProgettoConCarichi(Metodo::B, 0, 0);
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.DataOggi = "20261213";
  EXPECT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  SegnaSalvato(p);
  return p;
}
