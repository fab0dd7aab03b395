// The force diagrams of a state's main model, drawn from its calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/calcolo/calcolo_stato.h"
#include "analysis/frame/diagrammi.h"
#include "drawing/canvas_registra.h"
#include "model/stato.h"
#include "report/capitolo_trave.h"
#include "../frame/progetto_prova.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

using namespace prova;

namespace {

// Draws the diagrams of a calculated state on a canvas, as the report's picture is drawn.
void Disegna(Canvas& tela, const DatiDiagrammi& dati) {
  tela.Pulisci(QBColor(15));
  Diagrammi d(tela, dati);
  ScalaDiagrammi(d, 0, 1);
  DisegnaMomento(d, 0, 1);
  DisegnaTaglio(d, 0, 1);
}

}  // namespace

TEST(DiagrammiStato, BothCombinationsOfTheMainModel) {
  const Progetto p = ProgettoDiProva();
  const CalcoloStato c = CalcolaStato(p, StatoOpera::Post);
  ASSERT_TRUE(c.Principale.Risolto()) << c.Principale.Soluzione.Messaggio;
  ASSERT_EQ(c.Diagrammi.Combinazioni.size(), 2u);
  for (const auto& aste : c.Diagrammi.Combinazioni) EXPECT_EQ(aste.size(), 3u);  // method B: three segments
  CanvasRegistra tela(LarghezzaDiagrammi, AltezzaDiagrammi);
  Disegna(tela, c.Diagrammi);
  std::vector<std::string> testi;
  for (const auto& op : tela.DiTipo(TipoOperazione::Testo)) testi.push_back(op.Testo);
  EXPECT_NE(std::find(testi.begin(), testi.end(), "Momento flettente"), testi.end());
  EXPECT_NE(std::find(testi.begin(), testi.end(), "Taglio"), testi.end());
  // Two curves per diagram, each segment hatched down to the axis in light grey.
  EXPECT_FALSE(tela.DiTipo(TipoOperazione::Linea).empty());
  ASSERT_FALSE(tela.Operazioni.empty());
  EXPECT_EQ(tela.Operazioni.front().Tipo, TipoOperazione::Pulisci);
  for (const auto& op : tela.Operazioni) {
    EXPECT_TRUE(std::isfinite(op.X1) && std::isfinite(op.Y1));
    EXPECT_TRUE(std::isfinite(op.X2) && std::isfinite(op.Y2));
  }
#ifdef CALBRIX_HAVE_CAIRO
  const std::vector<unsigned char> png = DiagrammiPng(c.Diagrammi);
  ASSERT_GT(png.size(), 8u);
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::string errore;
  CanvasCairo figura(LarghezzaDiagrammi, AltezzaDiagrammi);
  Disegna(figura, c.Diagrammi);
  EXPECT_TRUE(figura.SalvaPng(std::string(CALBRIX_ARTIFACTS) + "/diagrammi_post_metodo_B.png", errore)) << errore;
  // The report's picture is this drawing.
  EXPECT_EQ(figura.Png(), png);
#endif
}

TEST(DiagrammiStato, NoneForAModelThatIsNotSolved) {
  Progetto p = ProgettoDiProva();
  // A joist without section has no stiffness: the solution cannot balance the loads.
  p.AltezzaTravetti = 0;
  p.SpessoreCappa = 0;
  const CalcoloStato c = CalcolaStato(p, StatoOpera::Ante);
  EXPECT_FALSE(c.Principale.Risolto());
  EXPECT_TRUE(c.Diagrammi.Combinazioni.empty());
  std::vector<unsigned char> png;
  ScriviTrave(p, c, png);
  EXPECT_TRUE(png.empty());
}

#ifdef CALBRIX_HAVE_CAIRO
// The ante-operam diagrams of the default project for people to look at: one joist over the
// slab, partial fixity 0.25 and 0.75 at both ends, so the two moment curves differ.
TEST(DiagrammiStato, RendersTheDefaultAnteOperamDiagramsToPng) {
  const Progetto p = ProgettoDiProva();
  const CalcoloStato c = CalcolaStato(p, StatoOpera::Ante);
  CanvasCairo png(LarghezzaDiagrammi, AltezzaDiagrammi, 2);
  Disegna(png, c.Diagrammi);
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::string errore;
  EXPECT_TRUE(png.SalvaPng(std::string(CALBRIX_ARTIFACTS) + "/diagrammi_ante.png", errore)) << errore;
}
#endif
