// The plan sheet exported to DXF: default project in methods A, B and C and three side by side,
// both dialects, read back by an independent reader (ezdxf audit).
#include <gtest/gtest.h>

#include <filesystem>

#include "../comune/prova_dxf.h"
#include "../files/interfaccia_finta.h"
#include "dxf/esportazione_dxf.h"
#include "model/codifica.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

// How many times a text stands in the document.
int Conta(const std::string& testo, const std::string& cosa) {
  int n = 0;
  for (size_t k = testo.find(cosa); k != std::string::npos; k = testo.find(cosa, k + cosa.size())) ++n;
  return n;
}

class PiantaDxf : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CartellaConMetodi("pianta_dxf", cartella_)); }
  // The document of the listed projects in one dialect, under build/artifacts.
  std::string Esporta(const std::vector<std::string>& elenco, int r12, const std::string& nome,
                      float fattoreDXF = 1) {
    Progetto aperto;
    NuovoProgetto(aperto);
    aperto.CartellaProgramma = CALBRIX_SOURCE_DIR;
    aperto.FormatoR12 = r12;
    aperto.FattoreDXF = fattoreDXF;
    InterfacciaFinta ui;
    const auto doc = DocumentoProgettiDxf(aperto, cartella_.string(), elenco, ui, DisegnaPiantaDxf);
    EXPECT_TRUE(doc.has_value());
    EXPECT_TRUE(ui.messaggi.empty());
    return ScriviArtefattoDxf(nome, doc.value_or(""));
  }
  fs::path cartella_;
};

// Every method's members and reinforcement reach the file: the labels of the bar shapes carry
// the lengths the bill lists for the default project (A: top 171, bent bottom 186; B: trimmers
// along X 225 and along Y 245; C: beams along Y 495), the diameter sign as its control code.
TEST_F(PiantaDxf, AuditDiOgniMetodoEDeiProgettiAffiancati) {
  ScriviMetodo(cartella_ / "MetodoBFalda30.QFS", Metodo::B, 30);
  const std::string a171 = "3 %%c12  L=171", a186 = "3 %%c12  L=186";
  const std::string b225 = "3 %%c12  L=225", b245 = "3 %%c12  L=245";
  const std::string c495 = "3 %%c12  L=495";
  struct Caso {
    std::vector<std::string> elenco;
    const char* nome;
    std::vector<std::string> etichette;  // each once per bar shape: top and bottom
  };
  const Caso casi[] = {{{"MetodoA.QFS"}, "pianta_A", {a171, a186}},
                       {{"MetodoB.QFS"}, "pianta_B", {b225, b245}},
                       {{"MetodoC.QFS"}, "pianta_C", {c495}},
                       {{"MetodoBFalda30.QFS"}, "pianta_B_falda30", {b225, b245}},
                       {{"MetodoA.QFS", "MetodoB.QFS", "MetodoC.QFS"}, "piante_ABC", {a171, a186, b225, b245, c495}}};
  for (const Caso& c : casi)
    for (const int r12 : {0, 1}) {
      const std::string nome = std::string(c.nome) + (r12 ? "_r12.dxf" : "_r2000.dxf");
      SCOPED_TRACE(nome);
      const std::string percorso = Esporta(c.elenco, r12, nome);
      bool ok = false;
      const std::string esito = AuditEzdxf(percorso, ok);
      EXPECT_TRUE(ok) << esito;
      std::string testo;
      ASSERT_TRUE(LeggiFileIntero(percorso, testo).Ok);
      for (const std::string& etichetta : c.etichette) EXPECT_GE(Conta(testo, etichetta), 1) << etichetta;
    }
  // 1 mm = 2.5 units: every size a quarter of the default, still a sound document.
  for (const auto& [elenco, nome] : {std::pair{"MetodoC.QFS", "pianta_C_r2000_2,5.dxf"},
                                     std::pair{"MetodoB.QFS", "pianta_B_r2000_2,5.dxf"},
                                     std::pair{"MetodoB.QFS", "pianta_B_r12_2,5.dxf"}}) {
    bool ok = false;
    const bool r12 = std::string(nome).find("r12") != std::string::npos;
    const std::string esito = AuditEzdxf(Esporta({elenco}, r12, nome, 0.25f), ok);
    EXPECT_TRUE(ok) << nome << "\n" << esito;
  }
}

TEST_F(PiantaDxf, QuoteDelSolaioEDiametro) {
  // The slab's sides read 510 and 430 cm in R2000 dimensions, which carry their text.
  std::string testo;
  ASSERT_TRUE(LeggiFileIntero(Esporta({"MetodoB.QFS"}, 0, "pianta_B_quote.dxf"), testo).Ok);
  const auto r = RigheDxf(testo);
  int lati510 = 0, lati430 = 0;
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    if (r[i] != "  1") continue;
    lati510 += r[i + 1] == "510";
    lati430 += r[i + 1] == "430";
  }
  EXPECT_GT(lati510, 0);
  EXPECT_GT(lati430, 0);
  // No UTF-8 left in the file, and the diameter sign, where drawn, is the control code.
  EXPECT_EQ(testo.find("\xC3\x98"), std::string::npos);
  EXPECT_EQ(testo.find('\xD8'), std::string::npos);
}

TEST_F(PiantaDxf, EstensioniEVistaComprendonoLePianteAffiancate) {
  // Three plans side by side reach far to the right and, with their sections, below zero: the
  // header's extents hold every point the ENTITIES section names, and no more than a text's
  // size beyond them; the limits and the stored view hold the extents.
  for (const int r12 : {0, 1}) {
    SCOPED_TRACE(r12);
    std::string testo;
    ASSERT_TRUE(LeggiFileIntero(Esporta({"MetodoA.QFS", "MetodoB.QFS", "MetodoC.QFS"}, r12,
                                        r12 ? "piante_ABC_estensioni_r12.dxf" : "piante_ABC_estensioni_r2000.dxf"),
                                testo).Ok);
    const auto r = RigheDxf(testo);
    double xMin = 1e30, yMin = 1e30, xMax = -1e30, yMax = -1e30;
    const size_t inizio = static_cast<size_t>(TrovaRiga(r, "ENTITIES"));
    for (size_t i = inizio + 1; i + 1 < r.size() && r[i + 1] != "ENDSEC"; i += 2) {
      const int codice = std::stoi(r[i]);
      if (codice == 10 || codice == 11 || codice == 13 || codice == 14) {
        xMin = std::min(xMin, std::stod(r[i + 1]));
        xMax = std::max(xMax, std::stod(r[i + 1]));
      } else if (codice == 20 || codice == 21 || codice == 23 || codice == 24) {
        yMin = std::min(yMin, std::stod(r[i + 1]));
        yMax = std::max(yMax, std::stod(r[i + 1]));
      }
    }
    const double eMinX = VariabileHeader(r, "$EXTMIN", 10), eMinY = VariabileHeader(r, "$EXTMIN", 20);
    const double eMaxX = VariabileHeader(r, "$EXTMAX", 10), eMaxY = VariabileHeader(r, "$EXTMAX", 20);
    EXPECT_GT(xMax, 3 * 4 * (2 * 510 + 360) - 4 * 400);  // the third plan is in the file
    EXPECT_LT(yMin, 0);
    const double testoMax = 200;  // no text of the sheet is wider than this, in DXF units
    EXPECT_LE(eMinX, xMin);
    EXPECT_GE(eMinX, xMin - testoMax);
    EXPECT_LE(eMinY, yMin);
    EXPECT_GE(eMinY, yMin - testoMax);
    EXPECT_GE(eMaxX, xMax);
    EXPECT_LE(eMaxX, xMax + testoMax);
    EXPECT_GE(eMaxY, yMax);
    EXPECT_LE(eMaxY, yMax + testoMax);
    EXPECT_LT(VariabileHeader(r, "$LIMMIN", 10), eMinX);
    EXPECT_GT(VariabileHeader(r, "$LIMMAX", 20), eMaxY);
    // The active view, so that readers open on the drawing (R12 spells its name in capitals).
    const long vport = TrovaRiga(r, r12 ? "*ACTIVE" : "*Active");
    ASSERT_GT(vport, 0);
    const double cx = std::stod(r[TrovaRiga(r, " 12", vport) + 1]);
    const double cy = std::stod(r[TrovaRiga(r, " 22", vport) + 1]);
    const double h = std::stod(r[TrovaRiga(r, " 40", vport) + 1]);
    const double w = h * std::stod(r[TrovaRiga(r, " 41", vport) + 1]);
    EXPECT_LT(cx - w / 2, eMinX);
    EXPECT_GT(cx + w / 2, eMaxX);
    EXPECT_LT(cy - h / 2, eMinY);
    EXPECT_GT(cy + h / 2, eMaxY);
  }
}

}  // namespace
