// Tests of the program and user folders and of the file-system questions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/cartelle.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

TEST(Cartelle, TitoloECartellaDiUnPercorso) {
  EXPECT_EQ(TitoloFile("C:\\Progetti\\Tetto.QFS"), "Tetto.QFS");
  EXPECT_EQ(TitoloFile("/home/ing/Progetti/Tetto.QFS"), "Tetto.QFS");
  EXPECT_EQ(TitoloFile("Tetto.QFS"), "Tetto.QFS");
  EXPECT_EQ(TitoloFile(""), "Anonimo");

  EXPECT_EQ(CartellaDiFile("C:\\Progetti\\Solaio1.QFS"), "C:\\Progetti");
  EXPECT_EQ(CartellaDiFile("/home/ing/Solaio1.QFS"), "/home/ing");
  EXPECT_EQ(CartellaDiFile("/Solaio1.QFS"), "/");
  // No folder, or only a leading backslash: the sibling product does not exist here, so the
  // current folder.
  EXPECT_EQ(CartellaDisegniRecenti(), "");
  EXPECT_EQ(CartellaDiFile("Solaio1.QFS"), fs::current_path().string());
  EXPECT_EQ(CartellaDiFile("\\Solaio1.QFS"), fs::current_path().string());
}

TEST(Cartelle, FileECartelleEsistenti) {
  const fs::path dir = fs::path(CALBRIX_ARTIFACTS) / "cartelle";
  fs::create_directories(dir / "Solaio1_Data");
  std::ofstream(dir / "Solaio1.QFS") << "x";

  EXPECT_TRUE(EsisteFile((dir / "Solaio1.QFS").string()));
  EXPECT_FALSE(EsisteFile((dir / "Manca.QFS").string()));
  EXPECT_FALSE(EsisteFile((dir / "Solaio1_Data").string()));  // a folder is not a file
  EXPECT_FALSE(EsisteFile(""));
  EXPECT_TRUE(EsisteCartella((dir / "Solaio1_Data").string()));
  EXPECT_TRUE(EsisteCartella((dir / "Solaio1.QFS").string()));  // any existing item counts
  EXPECT_FALSE(EsisteCartella((dir / "Manca").string()));
  EXPECT_FALSE(EsisteCartella(""));
  // A companion folder kept as "\Solaio1_Data" is found through the system's separator.
  EXPECT_TRUE(EsisteCartella(dir.string() + "\\Solaio1_Data"));
  EXPECT_EQ(PercorsoSistema("/a/b\\Solaio1_Data\\S1.BMP"), "/a/b/Solaio1_Data/S1.BMP");
}

TEST(Cartelle, ProgrammaEUtente) {
  const char* home = std::getenv("HOME");
  const std::string casa = home ? home : "";
  Progetto p;
  setenv("HOME", "/home/ingegnere/", 1);
  ImpostaCartelle(p);
  // The test executable lives in the build folder, the parent of the artifacts folder.
  EXPECT_EQ(fs::path(p.CartellaProgramma), fs::path(CALBRIX_ARTIFACTS).parent_path());
  EXPECT_EQ(p.CartellaUtente, "/home/ingegnere");
  unsetenv("HOME");
  ImpostaCartelle(p);
  EXPECT_EQ(p.CartellaUtente, p.CartellaProgramma);
  if (home) setenv("HOME", casa.c_str(), 1);
  EXPECT_FALSE(InIDE());
}

}  // namespace
