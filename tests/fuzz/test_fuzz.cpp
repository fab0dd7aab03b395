// Every input kept in the fuzz corpora, and every input that once broke a promise, run through
// its target as a plain test: the promises hold without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bersagli.h"
#include "controlli_documento.h"

namespace fs = std::filesystem;

namespace {

std::string Leggi(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(Fuzz, OgniInputConservatoMantieneLePromesse) {
  for (const VoceBersaglio& b : Bersagli()) {
    const fs::path cartella = fs::path(CALBRIX_SOURCE_DIR) / "tests/fuzz/corpus" / b.Nome;
    ASSERT_TRUE(fs::is_directory(cartella)) << cartella;
    int file = 0;
    for (const auto& voce : fs::directory_iterator(cartella)) {
      SCOPED_TRACE(voce.path().string());
      EXPECT_EQ(b.Funzione(Leggi(voce.path())), "");
      ++file;
    }
    EXPECT_GT(file, 0) << "nessun seme per " << b.Nome;
  }
}

// Inputs that once broke a promise, each with what it did; kept in the corpus as well.
TEST(Fuzz, InputCheUnaVoltaFallivano) {
  struct Caso {
    FunzioneBersaglio bersaglio;
    const char* file;  // under tests/fuzz/corpus
    const char* difetto;
  };
  const std::vector<Caso> casi = {
      {BersaglioProgetto, "progetto/copriferro_50_cm_in_cordolo_24.QFS",
       "a 50 cm cover in a 24 cm trimmer was read; the bill listed stirrups of -296 cm and a "
       "negative steel weight"},
      {BersaglioProgetto, "progetto/lato_x_1e30.QFS",
       "a 1e30 cm slab side was read; a report picture's dimension text overflowed an integer "
       "conversion"},
      {BersaglioProgetto, "progetto/immagini_che_sono_altri_file.QFS",
       "an images folder \"\\.\" listing another project and the file itself was read; the "
       "image manager then deleted both"},
      {BersaglioProgetto, "progetto/immagine_png.QFS",
       "a picture opened as a project was refused with its raw bytes in the message"},
      {BersaglioProgetto, "progetto/testo_riga_0_citato.QFS",
       "a value \"120.0riga 0\" was quoted in the refusal, and the check took the file's own text "
       "for a message naming line 0"},
      {BersaglioProgetto, "progetto/cartella_con_nul.QFS",
       "an images folder \"\\Prova.QFS\" NUL \"_Data\" was accepted; its path stopped at the NUL "
       "and removing an image deleted the project file"},
      {BersaglioProgetto, "progetto/immagine_con_nul.QFS",
       "an image \"Contratto.docx\" NUL \".bmp\" was accepted; removing it deleted the document"},
      {BersaglioAltitudini, "altitudini/altitudine_1e30.dat",
       "an altitude of 1e30 in the table was taken and the snow load became infinite"},
      {BersaglioGriglia, "griglia/lato_x_massimo_float",
       "the grid accepted 3.4028234e38 for Lato X, written as a 39-digit number the reader refused"},
      {BersaglioGriglia, "griglia/testo_in_una_riga_con_pulsante",
       "text typed into the row of the site search button was refused without a word"},
      {BersaglioValNum, "valnum/limite_del_float",
       "3.4028234e38 was read as the float limit, whose text as FormatoNum writes it was refused"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.difetto);
    EXPECT_EQ(c.bersaglio(Leggi(fs::path(CALBRIX_SOURCE_DIR) / "tests/fuzz/corpus" / c.file)), "");
  }
}

// The document checks see a figure a reader would see, and only that.
TEST(Fuzz, ControlliDeiDocumenti) {
  const std::vector<std::pair<std::string, bool>> nonFiniti = {
      {"{\\b Qneve = Inf}", true},   {"G2 = NaN\\par", true},  {"M = -inf", true},
      {"nan daN", true},              {"Spezz. inf\\cell", false}, {"Armatura inf.", false},
      {"Infissi, Nanna", false}};
  for (const auto& [rtf, atteso] : nonFiniti) EXPECT_EQ(!FigureNonFinite(rtf, "prova").empty(), atteso) << rtf;
  const std::vector<std::pair<std::string, bool>> negativi = {
      {"Peso\\tab -16.4", true},  {"L. [cm]\\cell -296.0\\cell", true}, {"x\\b -5", true},
      {"C25/30 e 2-3 barre", false}, {"post-operam", false}, {"\\li-120 Peso 16.4", false}};
  for (const auto& [rtf, atteso] : negativi) EXPECT_EQ(!FigureNegative(rtf).empty(), atteso) << rtf;
}
