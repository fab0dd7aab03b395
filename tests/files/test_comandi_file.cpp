// Tests of the open and save-as commands and of the caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "interfaccia_finta.h"
#include "drawing/vista_piano.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

const std::string kCaption = "CALBRIX Ruruviduri vevide - Verifica solai con fori -  [ ";

fs::path Cartella(const std::string& nome) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "comandi_file" / nome;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

Progetto Nuovo() {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  return p;
}

// A project file with a 600 cm slab, lower-case extension included.
std::string FileProgetto(const fs::path& d, const std::string& nome) {
  Progetto p = Nuovo();
  p.LatoX = 600;
  const std::string f = (d / nome).string();
  EXPECT_TRUE(SalvaFile(p, f).Ok);
  return f;
}

TEST(ComandiFile, TitoloDellaFinestra) {
  Progetto p;
  EXPECT_EQ(TitoloFinestra(p), kCaption + "Anonimo ]");
  p.NomeFile = "/home/ing/Tetto.QFS";
  InterfacciaFinta ui;
  AggiornaTitolo(p, ui);
  EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + "Tetto.QFS ]"});
}

TEST(ComandiFile, ApreUnProgettoNuovoDalFile) {
  const fs::path d = Cartella("apri");
  for (const std::string nome : {"Solaio.QFS", "minuscolo.qfs"}) {
    SCOPED_TRACE(nome);
    const std::string f = FileProgetto(d, nome);
    Progetto p = Nuovo();
    p.NomeFile = "/vecchio/Vecchio.QFS";
    p.ArmTravCoprSup = 3;  // not stored: the constructor's value returns
    InterfacciaFinta ui;
    ui.scelte.push_back(f);
    VistaPiano vista;
    p.AdattaVistaPiano = [&](const Progetto& q) { EstensioneDisegno(q, vista); };
    int ricalcoli = 0;
    ASSERT_TRUE(ApriFile(p, ui, [&](Progetto& q) {
      ++ricalcoli;
      EXPECT_FLOAT_EQ(q.LatoX, 600.0f);  // the loads follow the project just read
    }));
    ASSERT_EQ(ui.dialoghi.size(), 1u);
    const DialogoFile& dlg = ui.dialoghi[0];
    EXPECT_FALSE(dlg.Salva);
    EXPECT_EQ(dlg.Titolo, "Apri");
    EXPECT_EQ(dlg.Descrizione, "File Dati (*.QFS)");
    EXPECT_EQ(dlg.NomeIniziale, "*.QFS");
    EXPECT_EQ(dlg.EstensionePredefinita, "QFS");
    EXPECT_TRUE(dlg.DeveEsistere);
    EXPECT_EQ(p.NomeFile, f);
    EXPECT_EQ(p.CartellaProgetto, d.string());
    EXPECT_FLOAT_EQ(p.LatoX, 600.0f);
    EXPECT_FLOAT_EQ(p.ArmTravCoprSup, 2.0f);
    EXPECT_EQ(ricalcoli, 1);
    // The plan's extents follow the new slab: 2 LatoX + 280.
    EXPECT_FLOAT_EQ(vista.EstXMax, 2 * 600.0f + 280);
    EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + nome + " ]"});
    EXPECT_TRUE(ui.messaggi.empty());
  }
}

TEST(ComandiFile, AnnullareORifiutareNonCambiaNulla) {
  const fs::path d = Cartella("rifiuto");
  // A file of a later version.
  const std::string futuro = FileProgetto(d, "Futuro.QFS");
  {
    std::ifstream in(futuro, std::ios::binary);
    std::string t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    t.replace(t.find("\r\n 3 \r\n"), 7, "\r\n 4 \r\n");
    std::ofstream(futuro, std::ios::binary) << t;
  }
  for (const std::optional<std::string>& scelta :
       {std::optional<std::string>{}, std::optional<std::string>{futuro}}) {
    SCOPED_TRACE(scelta ? "rifiutato" : "annullato");
    Progetto p = Nuovo();
    p.NomeFile = "/progetti/Mio.QFS";
    p.Stato[1].DimXForo = 99;
    const std::string prima = TestoFileProgetto(p);
    InterfacciaFinta ui;
    ui.scelte.push_back(scelta);
    bool ricalcolato = false;
    EXPECT_FALSE(ApriFile(p, ui, [&](Progetto&) { ricalcolato = true; }));
    EXPECT_EQ(TestoFileProgetto(p), prima);
    EXPECT_EQ(p.NomeFile, "/progetti/Mio.QFS");
    EXPECT_FALSE(ricalcolato);
    EXPECT_TRUE(ui.titoli.empty());
    if (scelta) {
      ASSERT_EQ(ui.messaggi.size(), 1u);
      EXPECT_EQ(ui.messaggi[0].testo.rfind("Versione del file non compatibile.\n", 0), 0u);
    } else {
      EXPECT_TRUE(ui.messaggi.empty());
    }
  }
}

TEST(ComandiFile, SalvaConNome) {
  const fs::path d = Cartella("salva");
  Progetto p = Nuovo();
  InterfacciaFinta ui;

  // Untitled: "Solaio001.QFS" is offered; cancelling writes nothing and stays untitled.
  EXPECT_FALSE(SalvaConNome(p, ui));
  ASSERT_EQ(ui.dialoghi.size(), 1u);
  EXPECT_TRUE(ui.dialoghi[0].Salva);
  EXPECT_EQ(ui.dialoghi[0].Titolo, "Salva");
  EXPECT_EQ(ui.dialoghi[0].NomeIniziale, "Solaio001.QFS");
  EXPECT_TRUE(ui.dialoghi[0].ConfermaSovrascrittura);
  EXPECT_EQ(p.NomeFile, "");
  EXPECT_TRUE(ui.titoli.empty());

  // A folder that does not exist: the failure is shown, the name and caption stay.
  ui.scelte.push_back((d / "manca" / "Solaio.QFS").string());
  EXPECT_FALSE(SalvaConNome(p, ui));
  EXPECT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(p.NomeFile, "");
  EXPECT_TRUE(ui.titoli.empty());

  // Confirmed: written, then the name, folder and caption follow.
  const std::string f = (d / "Solaio.QFS").string();
  ui.scelte.push_back(f);
  EXPECT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(fs::exists(f));
  EXPECT_EQ(p.NomeFile, f);
  EXPECT_EQ(p.CartellaProgetto, d.string());
  EXPECT_EQ(ui.titoli, std::vector<std::string>{kCaption + "Solaio.QFS ]"});

  // A titled project is offered its own name.
  ui.scelte.push_back(std::nullopt);
  SalvaConNome(p, ui);
  EXPECT_EQ(ui.dialoghi.back().NomeIniziale, f);
}

TEST(ComandiFile, NomeDallaRigaDiComando) {
  EXPECT_EQ(NomeProgettoRigaComando("/home/ing/solaio.qfs"), "/home/ing/solaio.qfs");
  EXPECT_EQ(NomeProgettoRigaComando("/A/B.QFS.OLD"), "/A/B.QFS");
  EXPECT_EQ(NomeProgettoRigaComando("/A/Note.TXT"), "");
  EXPECT_EQ(NomeProgettoRigaComando(""), "");
}

}  // namespace
