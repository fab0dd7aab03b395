// Tests of the program and user folders and of the file-system questions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "interfaccia_finta.h"
#include "model/cartelle.h"
#include "model/cliente_carichi.h"
#include "model/comandi_file.h"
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

// Where every file and folder dialog opens: the project's folder, the last one used, home; the
// first that exists, and never the working folder, which is made a folder of its own here so
// that an answer falling back to it cannot pass unseen.
TEST(Cartelle, DoveSiApronoIDialoghi) {
  const fs::path base = fs::path(CALBRIX_ARTIFACTS) / "cartella_iniziale";
  fs::remove_all(base);
  for (const char* c : {"progetto", "recente", "casa", "lavoro"}) fs::create_directories(base / c);
  const std::string progetto = (base / "progetto").string(), recente = (base / "recente").string(),
                    casa = (base / "casa").string(), manca = (base / "manca").string();
  const fs::path prima = fs::current_path();
  fs::current_path(base / "lavoro");

  struct Caso {
    const char* nome;
    std::string NomeFile, Recente, Attesa;
  };
  const Caso casi[] = {
      {"progetto con titolo", progetto + "/Solaio.QFS", recente, progetto},
      {"progetto senza titolo", "", recente, recente},
      {"titolo Anonimo", "Anonimo", recente, recente},
      {"nome senza cartella", "Solaio.QFS", recente, recente},
      {"cartella del progetto sparita", manca + "/Solaio.QFS", recente, recente},
      {"nessuna cartella recente", "", "", casa},
      {"cartella recente sparita", "", manca, casa},
      {"separatore finale", "", recente + "/", recente},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p;
    p.NomeFile = c.NomeFile;
    p.CartellaRecente = c.Recente;
    p.CartellaUtente = casa;
    EXPECT_EQ(CartellaInizialeDialogo(p), c.Attesa);
  }
  fs::current_path(prima);
}

// Each file dialog of the commands opens there, and the folder of a file chosen becomes the
// last folder used; a cancelled dialog leaves it as it was.
TEST(Cartelle, IDialoghiDeiComandiPartonoDallaCartellaERicordanoLaScelta) {
  const fs::path base = fs::path(CALBRIX_ARTIFACTS) / "cartella_dialoghi";
  fs::remove_all(base);
  fs::create_directories(base / "casa");
  fs::create_directories(base / "altrove");
  Progetto p;
  NuovoProgetto(p);
  CalcolaCarichi(p);  // as the program holds it: a project saved with no typed loads
  p.CartellaUtente = (base / "casa").string();
  InterfacciaFinta ui;

  EXPECT_FALSE(ApriFile(p, ui));  // cancelled
  ASSERT_EQ(ui.dialoghi.size(), 1u);
  EXPECT_EQ(ui.dialoghi[0].Cartella, p.CartellaUtente);
  EXPECT_EQ(p.CartellaRecente, "");

  const std::string f = (base / "altrove" / "Solaio.QFS").string();
  ui.scelte.push_back(f);
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_EQ(ui.dialoghi[1].Cartella, p.CartellaUtente);
  EXPECT_EQ(p.CartellaRecente, (base / "altrove").string());

  // The project now has a folder: it comes first, also after a new project is made.
  ui.scelte.push_back(f);
  ASSERT_TRUE(ApriFile(p, ui));
  EXPECT_EQ(ui.dialoghi[2].Cartella, (base / "altrove").string());
  NuovoProgetto(p);
  p.NomeFile.clear();
  EXPECT_EQ(CartellaInizialeDialogo(p), (base / "altrove").string());
}

}  // namespace
