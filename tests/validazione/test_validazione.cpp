// The validation cases: every program figure within its tolerance, and the shipped document written from
// them.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "casi_gruppi.h"
#include "casi_validazione.h"
#include "documento_validazione.h"
#include "model/programma.h"
#include "model/stato.h"
#include "report/computo.h"

namespace {

const std::vector<CasoValidazione>& Casi() {
  static const std::vector<CasoValidazione> casi = CasiValidazione();
  return casi;
}

std::string NomeTest(const testing::TestParamInfo<size_t>& i) {
  std::string nome = std::to_string(i.param) + "_";
  for (char c : Casi()[i.param].Titolo) nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return nome;
}

std::string Leggi(const std::filesystem::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

class Validazione : public testing::TestWithParam<size_t> {};

TEST_P(Validazione, ProgrammaEntroLaTolleranza) {
  const CasoValidazione& c = Casi()[GetParam()];
  ASSERT_FALSE(c.Confronti.empty());
  for (const ConfrontoValidazione& f : c.Confronti) {
    SCOPED_TRACE(f.Grandezza + " = " + f.Formula);
    ASSERT_TRUE(std::isfinite(f.Programma)) << "the program's figure was not found";
    ASSERT_TRUE(std::isfinite(f.Riferimento));
    // A tolerance wider than a hundredth of the figure would let a wrong formula through.
    EXPECT_LE(f.Tolleranza, 0.01 * std::fabs(f.Riferimento) + 0.5);
    EXPECT_NEAR(f.Programma, f.Riferimento, f.Tolleranza);
  }
}

INSTANTIATE_TEST_SUITE_P(Casi, Validazione, testing::Range<size_t>(0, Casi().size()), NomeTest);

// Every subsystem the report relies on is covered, and no case can hide behind another's title.
TEST(DocumentoValidazione, CopreOgniSottosistema) {
  std::set<std::string> gruppi, titoli;
  for (const CasoValidazione& c : Casi()) {
    gruppi.insert(c.Gruppo);
    EXPECT_TRUE(titoli.insert(c.Titolo).second) << c.Titolo;
    EXPECT_FALSE(c.Dati.empty()) << c.Titolo;
    EXPECT_FALSE(c.NotaTolleranza.empty()) << c.Titolo;
  }
  EXPECT_EQ(gruppi, (std::set<std::string>{"Telaio piano", "Sezioni", "Carichi e neve",
                                           "Rigidezza del solaio", "Computo dei materiali"}));
}

// A figure out of tolerance or missing from the program's output shows in the document as such,
// and the summary counts it: the document never reports a failure as a success.
TEST(DocumentoValidazione, FiguraFuoriTolleranzaDichiarata) {
  std::vector<CasoValidazione> casi = {Casi().front()};
  casi[0].Confronti.resize(2);
  casi[0].Confronti[0].Programma = casi[0].Confronti[0].Riferimento * 1.01;
  casi[0].Confronti[1].Programma = std::nan("");
  const EsitoValidazione e = ContaEsiti(casi);
  EXPECT_EQ(e.Confronti, 2);
  EXPECT_EQ(e.FuoriTolleranza, 2);
  const std::string d = DocumentoValidazione(casi);
  EXPECT_NE(d.find("2 confronti, 2 fuori tolleranza."), std::string::npos);
  EXPECT_NE(d.find("| non letto |"), std::string::npos);
  EXPECT_EQ(d.find("| Ok |"), std::string::npos);
}

// The shipped document is the one the cases write today: a change of a figure, a case or the
// version without `./do validazione` fails here.
TEST(DocumentoValidazione, CopiaDistribuitaAggiornata) {
  const std::filesystem::path copia = std::filesystem::path(CALBRIX_SOURCE_DIR) / kDocumentoValidazione;
  ASSERT_TRUE(std::filesystem::is_regular_file(copia)) << copia;
  const std::string atteso = DocumentoValidazione(Casi());
  const std::filesystem::path artefatto = std::filesystem::path(CALBRIX_ARTIFACTS) / "validazione.md";
  std::filesystem::create_directories(artefatto.parent_path());
  std::ofstream(artefatto, std::ios::binary) << atteso;
  EXPECT_EQ(Leggi(copia), atteso) << "rigenerare il documento con ./do validazione (nuovo testo in "
                                  << artefatto << ")";
  EXPECT_NE(atteso.find(std::string("Versione del programma: ") + kVersioneProgramma), std::string::npos);
  EXPECT_NE(atteso.find("tutti entro la tolleranza."), std::string::npos);
}

// The bill's steel weight is compared at the printed precision against a reference rounded row by
// row as the bill rounds: with bars heavy enough, a steel density half a percent off (7810 or 7890
// kg/m3 in place of 7850) gives a reference the printed figure is out of tolerance with, so such a
// density could not pass. The default ring's rows are light: there the rounding hides it.
TEST(DocumentoValidazione, PesoDellAcciaioDistingueLaDensita) {
  Progetto p = ProgettoComputoMetodoB(4, 20);
  const double stampato = NumeroDopo(Computo(p), "Peso totale dell'acciaio = ");
  const std::vector<RigaAcciaio> righe = RigheAcciaioMetodoB(p);
  EXPECT_NEAR(stampato, PesoAcciaioComputo(righe, 7850), 0.05);
  for (double densita : {7810.0, 7890.0, 7800.0, 7900.0})
    EXPECT_GT(std::fabs(stampato - PesoAcciaioComputo(righe, densita)), 0.05) << densita;
}
