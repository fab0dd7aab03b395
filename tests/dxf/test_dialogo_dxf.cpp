// The export dialog's logic: scale fields, layer names, project file lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dxf/dialogo_dxf.h"
#include "dxf/esportazione_dxf.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

Progetto Nuovo() {
  Progetto p;
  NuovoProgetto(p);
  return p;
}

TEST(DialogoDxf, CampiDiScala) {
  Progetto p = Nuovo();
  CampiFrmDXF c = AggiornaFrm(p);
  EXPECT_EQ(c.MmStampa, "1.000");
  EXPECT_EQ(c.UnitaStampa, "10.000");
  EXPECT_EQ(c.NomiLayer[4], "QUOTE");
  EXPECT_EQ(c.ColoriLayerDialogo[0], 6);

  // A decimal comma counts as the point: 1 mm = 2.5 units gives the unit factor
  // UnitaStampa x 0.1 / MmStampa = 0.25.
  c.UnitaStampa = "2,5";
  c.FormatoR12 = true;
  c.ColoriLayerDialogo[1] = 21;
  ASSERT_FALSE(LeggiFrmDXF(c, p));
  EXPECT_FLOAT_EQ(p.UnitaStampa, 2.5f);
  EXPECT_FLOAT_EQ(p.FattoreDXF, 2.5f * 0.1f / 1.0f);
  EXPECT_EQ(p.FormatoR12, 1);
  EXPECT_EQ(p.ColoriLayer[1], 21);

  EXPECT_EQ(c.UnitaStampa, "2.500");

  // Each scale field through the input domain: no number, zero, negative or beyond its bounds
  // is refused with the field's name and bounds; nothing is stored, the typed text stays.
  struct Caso {
    int campo;
    const char* testo;
    const char* messaggio;
  };
  const Caso casi[] = {
      {0, "abc", "Millimetri di stampa: \"abc\" non è un numero. Valori ammessi da 0.1 a 1000 mm."},
      {0, "", "Millimetri di stampa: \"\" non è un numero."},
      {0, "0", "Millimetri di stampa: il valore 0 mm non è ammesso. Valori ammessi da 0.1 a 1000 mm."},
      {0, "-5", "Millimetri di stampa: il valore -5 mm non è ammesso."},
      {0, "1e38", "Millimetri di stampa: il valore 1.00E+38 mm non è ammesso."},
      {1, "abc", "Unità di disegno: \"abc\" non è un numero. Valori ammessi da 0.1 a 100000."},
      {1, "0", "Unità di disegno: il valore 0 non è ammesso. Valori ammessi da 0.1 a 100000."},
      {1, "-5", "Unità di disegno: il valore -5 non è ammesso."},
      {1, "1e38", "Unità di disegno: il valore 1.00E+38 non è ammesso. Valori ammessi da 0.1 a 100000."},
      {1, "1e39", "Unità di disegno: il valore 1e39 non è ammesso."},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(std::string(k.testo) + " in " + std::to_string(k.campo));
    const Progetto prima = p;
    CampiFrmDXF campi = AggiornaFrm(p);
    campi.NomiLayer[2] = "NUOVO";
    (k.campo == 0 ? campi.MmStampa : campi.UnitaStampa) = k.testo;
    const auto errore = LeggiFrmDXF(campi, p);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find(k.messaggio), std::string::npos) << *errore;
    EXPECT_EQ(campi.ScalaRifiutata, k.campo);
    EXPECT_EQ(k.campo == 0 ? campi.MmStampa : campi.UnitaStampa, k.testo);
    EXPECT_EQ(p.MmStampa, prima.MmStampa);
    EXPECT_EQ(p.UnitaStampa, prima.UnitaStampa);
    EXPECT_EQ(p.FattoreDXF, prima.FattoreDXF);
    EXPECT_EQ(p.NomiLayer, prima.NomiLayer);
  }
  // The bounds themselves are accepted: 1000 mm = 0.1 units and 0.1 mm = 100000 units.
  c = AggiornaFrm(p);
  c.MmStampa = "0,1";
  c.UnitaStampa = "100000";
  ASSERT_FALSE(LeggiFrmDXF(c, p));
  EXPECT_EQ(c.MmStampa, "0.100");
  EXPECT_FLOAT_EQ(p.FattoreDXF, 100000.0f);
}

TEST(DialogoDxf, NomiDiLayerRifiutati) {
  const Progetto originale = Nuovo();
  struct Caso {
    int layer;
    std::string nome;
    const char* motivo;
  };
  const Caso casi[] = {{0, "", "vuoto"},          {3, "   ", "vuoto"},
                       {2, "A<B", "carattere"},    {2, "A/B", "carattere"},
                       {2, "A\\B", "carattere"},   {2, "A\"B", "carattere"},
                       {2, "A:B", "carattere"},    {2, "A;B", "carattere"},
                       {2, "A?B", "carattere"},    {2, "A*B", "carattere"},
                       {2, "A|B", "carattere"},    {2, "A=B", "carattere"},
                       {2, "A`B", "carattere"},    {2, "A>B", "carattere"},
                       {5, "quote", "uguale a quello del layer 5"},
                       {7, "Defpoints", "riservato"}, {7, "0", "riservato"},
                       {8, "Łódź", "non può scrivere"}, {1, "A\tB", "carattere"},
                       {1, std::string("A\0B", 3), "carattere"}, {1, "A\x7F", "carattere"},
                       {7, "DEFPOINTS", "riservato"},
                       {4, std::string(5000, 'Q'), "troppo lungo (5000 caratteri)"},
                       {4, std::string(256, 'Q'), "troppo lungo (256 caratteri)"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome.substr(0, 40));
    Progetto p = originale;
    CampiFrmDXF campi = AggiornaFrm(p);
    campi.NomiLayer[c.layer] = c.nome;
    campi.MmStampa = "2";
    const auto errore = LeggiFrmDXF(campi, p);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("Il nome del layer " + std::to_string(c.layer + 1)), std::string::npos) << *errore;
    EXPECT_NE(errore->find(c.motivo), std::string::npos) << *errore;
    // Nothing of the dialog is stored.
    EXPECT_EQ(p.NomiLayer, originale.NomiLayer);
    EXPECT_EQ(p.MmStampa, originale.MmStampa);
  }
  // Readers compare names in any case, accented letters too.
  {
    Progetto p = originale;
    CampiFrmDXF campi = AggiornaFrm(p);
    campi.NomiLayer[8] = "Armatura è";
    campi.NomiLayer[9] = "ARMATURA È";
    const auto errore = LeggiFrmDXF(campi, p);
    ASSERT_TRUE(errore);
    EXPECT_NE(errore->find("uguale a quello del layer 9"), std::string::npos) << *errore;
  }
  // Names with blanks, accents and dashes are sound.
  Progetto p = originale;
  CampiFrmDXF campi = AggiornaFrm(p);
  campi.NomiLayer[9] = "Testo computi-metrici è";
  // The limit counts characters: 255 accented letters are 510 bytes and still a sound name.
  std::string lungo;
  for (int i = 0; i < 255; ++i) lungo += "à";
  campi.NomiLayer[10] = lungo;
  EXPECT_FALSE(LeggiFrmDXF(campi, p));
  EXPECT_EQ(p.NomiLayer[9], "Testo computi-metrici è");
  EXPECT_EQ(p.NomiLayer[10], lungo);
}

TEST(DialogoDxf, FileDellaCartellaEdElenco) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "dialogo_dxf";
  fs::remove_all(d);
  fs::create_directories(d / "Sotto.QFS");  // a folder is no project
  for (const char* nome : {"b.qfs", "A.QFS", "c.Qfs", "note.txt", "QFS"}) std::ofstream(d / nome) << "x";
  const auto file = FileProgettoCartella(d.string());
  EXPECT_EQ(file, (std::vector<std::string>{"A.QFS", "b.qfs", "c.Qfs"}));
  EXPECT_TRUE(FileProgettoCartella((d / "manca").string()).empty());

  std::vector<std::string> lista = {"b.qfs"};
  AggiungiFileDXF(lista, {"A.QFS", "b.qfs", "c.Qfs", "A.QFS"});
  EXPECT_EQ(lista, (std::vector<std::string>{"b.qfs", "A.QFS", "c.Qfs"}));
}

}  // namespace

namespace {

// The list of the last DXF written comes back when the dialog opens on the folder it came from,
// in its own order and with each file's own spelling; from any other folder it does not.
TEST(DialogoDxf, ElencoDellUltimoDxfRipreso) {
  const std::vector<std::string> cartella = {"A.QFS", "Piano terra.qfs", "Tetto.QFS"};
  struct Caso {
    const char* Nome;
    std::vector<std::string> Elenco, Atteso;
  };
  const std::vector<Caso> casi = {
      {"nessun DXF scritto", {}, {}},
      {"nello stesso ordine", {"Tetto.", "A."}, {"Tetto.QFS", "A.QFS"}},
      {"estensione minuscola", {"Piano terra."}, {"Piano terra.qfs"}},
      {"un file che manca", {"A.", "B."}, {}},
      {"un nome vuoto", {""}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    EXPECT_EQ(ElencoDXFRipreso(c.Elenco, cartella), c.Atteso);
  }
}

}  // namespace

namespace {

// The dialog starts from the project that is open: its folder, its file in the list and selected.
// The last drawing's list comes back only beside it (from this folder and holding it); with an
// untitled project open, whatever the folder's last list was.
TEST(DialogoDxf, LaperturaParteDalProgettoAperto) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "dialogo_dxf_apertura";
  const fs::path altra = fs::path(CALBRIX_ARTIFACTS) / "dialogo_dxf_apertura_altra";
  for (const fs::path& c : {d, altra}) {
    fs::remove_all(c);
    fs::create_directories(c);
    for (const char* nome : {"B.QFS", "C.QFS"}) std::ofstream(c / nome) << "x";
  }
  struct Caso {
    const char* Nome;
    std::string NomeFile;
    std::vector<std::string> UltimoElenco;  // the last drawing's list ...
    fs::path CartellaUltimo;                // ... and its folder
    std::vector<std::string> Elenco;
    int Aperto, ApertoNeiFile;
  };
  const std::string c = (d / "C.QFS").string();
  const std::vector<Caso> casi = {
      {"C aperto dopo un disegno di B", c, {"B."}, d, {"C.QFS"}, 0, 1},
      {"C aperto dopo un disegno di B e C", c, {"B.", "C."}, d, {"B.QFS", "C.QFS"}, 1, 1},
      {"C aperto, l'elenco di un'altra cartella", c, {"B.", "C."}, altra, {"C.QFS"}, 0, 1},
      {"C aperto, nessun disegno", c, {}, {}, {"C.QFS"}, 0, 1},
      {"anonimo dopo un disegno di B", "", {"B."}, d, {"B.QFS"}, -1, -1},
      {"anonimo, nessun disegno", "", {}, {}, {}, -1, -1},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.Nome);
    Progetto p = Nuovo();
    p.NomeFile = k.NomeFile;
    p.CartellaRecente = d.string();  // where an untitled project's dialogs open
    const UltimoDisegnoDXF ultimo{.Elenco = k.UltimoElenco, .Cartella = k.CartellaUltimo.string()};
    SegnaSalvato(p);
    const AperturaFrmDXF a = AperturaDXF(p, ultimo);
    EXPECT_EQ(a.Cartella, d.string());
    EXPECT_EQ(a.File, (std::vector<std::string>{"B.QFS", "C.QFS"}));
    EXPECT_EQ(a.Elenco, k.Elenco);
    EXPECT_EQ(a.Aperto, k.Aperto);
    EXPECT_EQ(a.ApertoNeiFile, k.ApertoNeiFile);
    EXPECT_EQ(a.Avviso, "");
  }
  // Changes its file does not hold: the drawing shows the project as the screen does, and the
  // dialog says so.
  Progetto p = Nuovo();
  p.NomeFile = c;
  SegnaSalvato(p);
  p.LatoX = 530;
  EXPECT_EQ(AperturaDXF(p, {}).Avviso,
            "Il progetto aperto ha modifiche che il file C.QFS non contiene ancora: il file DXF lo "
            "disegna come è ora sullo schermo.");
  p.NomeFile.clear();
  EXPECT_NE(AperturaDXF(p, {}).Avviso.find("non è salvato in un file"), std::string::npos);
}

}  // namespace
