// The sheet of the plan drawing read back through the recorder, in drawing units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/disegno_solaio.h"
#include "foglio_prova.h"
#include "../comune/foro_prova.h"
#include "drawing/pianta_stato.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/testo_quota.h"
#include "drawing/vista_piano.h"
#include "model/geometria.h"
#include "model/stato.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

bool Dentro(float v, float a, float b) { return v >= a - 1e-3f && v <= b + 1e-3f; }

// Elements of the ante-operam plan's column (its slab from x 30 to 540, dimensions beside it).
std::vector<Elemento> Colonna(const std::vector<Elemento>& v, float xa, float xb) {
  std::vector<Elemento> r;
  for (const Elemento& e : v)
    if (Dentro(e.X1, xa, xb) && Dentro(e.X2, xa, xb)) r.push_back(e);
  return r;
}

}  // namespace

TEST(DisegnaSolaio, TitlesAndDataLinesOfTheDefaultSheet) {
  Progetto p = Predefinito();
  const RegistroDisegno r = Foglio(p);
  const float Lx = p.LatoX, Ly = p.LatoY;  // 510, 430
  struct Caso {
    std::string testo;
    float x, y;
    int codice;
  };
  const std::vector<Caso> casi = {
      {"Ante-operam", 30, Ly + 248, 2},
      {"Post-operam", Lx + 160, Ly + 248, 2},
      {"Travetti: b x h = 12 x 24,  i = 62 cm,  cappa: s = 4 cm", 30 + 0.5f * Lx, Ly + 252, 1},
      {"Calcestruzzo: " + p.ClsSolaio.Nome + ",  acciaio: " + p.AccSolaio.Nome, 30 + 0.5f * Lx,
       Ly + 240, 1},
      {"Armatura di ripartizione: rete elettrosaldata  Ø 5  15x15", 30 + 0.5f * Lx, Ly + 228, 1},
      {"Scala 1:25", 30, 180 + Ly + 50, 1},
      {"Sezione A-A", 30, 180 - 55, 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    const Elemento* e = r.TrovaTesto(c.testo);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->X1, c.x);
    EXPECT_FLOAT_EQ(e->Y1, c.y);
    EXPECT_EQ(e->CodiceTesto, c.codice);
    EXPECT_EQ(e->Layer, LayerTestoTitoli);
    EXPECT_EQ(e->HAlign, AllineaO::Inizio);
    EXPECT_EQ(e->VAlign, AllineaV::Basso);
  }
  // (30, 678), (670, 678) and (285, 682) as worked by hand.
  EXPECT_FLOAT_EQ(r.TrovaTesto("Ante-operam")->Y1, 678);
  EXPECT_FLOAT_EQ(r.TrovaTesto("Post-operam")->X1, 670);
  EXPECT_FLOAT_EQ(r.TrovaTesto("Travetti: b x h = 12 x 24,  i = 62 cm,  cappa: s = 4 cm")->X1,
                  285);
}

TEST(DisegnaSolaio, DataLinesDropTheToppingAndMeshWhenAbsent) {
  Progetto p = Predefinito();
  p.SpessoreCappa = 0;
  p.ArmTrav.IndRete = 0;
  p.BaseTravetti = 12.5f;
  const RegistroDisegno r = Foglio(p);
  EXPECT_NE(r.TrovaTesto("Travetti: b x h = 12.5 x 24,  i = 62 cm"), nullptr);
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo))
    EXPECT_EQ(e.Testo.find("Armatura di ripartizione"), std::string::npos);
}

TEST(DisegnaSolaio, AnteOperamPlanJoistsAndDimensions) {
  Progetto p = Predefinito();
  ASSERT_EQ(p.Stato[StatoOpera::Ante].Foro, 0);
  const RegistroDisegno r = Foglio(p);
  const float x0 = 30, y0 = 180, Lx = 510, Ly = 430, h = 24, s = 4;

  // n = round(510 - 12) \ 62 = 8, m = (510 - 8 * 62) / 2 = 7: faces at 30 + 7 - 6 + 62 k and
  // 12 further, from 31/43 to 527/539, the whole length of the slab.
  std::vector<float> facce;
  for (const Elemento& e : Colonna(r.DiTipo(TipoElemento::Linea, LayerTravetti), 0, 600))
    if (e.Tratto == TipoLinea::Tratteggiata && e.Y1 == y0 && e.Y2 == y0 + Ly && e.X1 == e.X2)
      facce.push_back(e.X1);
  ASSERT_EQ(facce.size(), 18u);
  std::sort(facce.begin(), facce.end());
  for (int k = 0; k <= 8; ++k) {
    EXPECT_FLOAT_EQ(facce[2 * k], x0 + 1 + 62.0f * k);
    EXPECT_FLOAT_EQ(facce[2 * k + 1], x0 + 13 + 62.0f * k);
  }
  EXPECT_FLOAT_EQ(facce.front(), 31);
  EXPECT_FLOAT_EQ(facce.back(), 539);

  // Six dimensions: width and length of the slab, width of section A-A, topping, rest of the
  // joist and total depth; section A-A's top face at y0 - 70.
  const float yS1 = y0 - 70;
  struct Q {
    float x1, y1, x2, y2;
    std::string testo;
  };
  const std::vector<Q> attese = {
      {x0, y0 + Ly + 30, x0 + Lx, y0 + Ly + 30, "510"},
      {x0 - 30, y0, x0 - 30, y0 + Ly, "430"},
      {x0, y0 - 90 - h, x0 + Lx, y0 - 90 - h, "510"},
      {x0 - 30, yS1, x0 - 30, yS1 - s, "4"},
      {x0 - 30, yS1 - s, x0 - 30, yS1 - h, "20"},
      {x0 + Lx + 30, yS1, x0 + Lx + 30, yS1 - h, "24"},
  };
  const std::vector<Elemento> quote = Colonna(r.DiTipo(TipoElemento::Quota), -100, 600);
  ASSERT_EQ(quote.size(), attese.size());
  for (size_t k = 0; k < attese.size(); ++k) {
    SCOPED_TRACE(attese[k].testo);
    EXPECT_FLOAT_EQ(quote[k].X1, attese[k].x1);
    EXPECT_FLOAT_EQ(quote[k].Y1, attese[k].y1);
    EXPECT_FLOAT_EQ(quote[k].X2, attese[k].x2);
    EXPECT_FLOAT_EQ(quote[k].Y2, attese[k].y2);
    EXPECT_EQ(quote[k].Testo, attese[k].testo);
  }
  // Each dimension measures the edge nearest its line, so that the extension lines a reader
  // draws stay short: the plan's top edge for the top side, the section's soffit just above
  // the section's width, the plan's left edge for the left side.
  EXPECT_FLOAT_EQ(quote[0].YM1, y0 + Ly);
  EXPECT_FLOAT_EQ(quote[0].YM2, y0 + Ly);
  EXPECT_FLOAT_EQ(quote[1].XM1, x0);
  EXPECT_FLOAT_EQ(quote[2].YM1, yS1 - h);
  EXPECT_FLOAT_EQ(quote[2].YM2, yS1 - h);
  EXPECT_FLOAT_EQ(quote[2].XM2, x0 + Lx);

  // The cut of section A-A at mid-length of the slab, from x0 - 10 to x0 + Lx + 10.
  bool taglio = false;
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerSezioni))
    if (e.Tratto == TipoLinea::Tratteggiata2 && e.X1 == x0 - 10 && e.X2 == x0 + Lx + 10 &&
        e.Y1 == y0 + Ly / 2)
      taglio = true;
  EXPECT_TRUE(taglio);
}

TEST(DisegnaSolaio, OpeningZoneOfMethodB) {
  Progetto p = Predefinito(Metodo::B);
  const StatoSolaio& d = p.Stato[StatoOpera::Post];
  ASSERT_NE(d.Foro, 0);
  const float x0 = p.LatoX + 160, y0 = 180;
  const RettangoliForo g = GeometriaForo(p, StatoOpera::Post, x0, y0);
  const RegistroDisegno r = Foglio(p);
  const PiantaStato ps = PreparaPiantaStato(p, StatoOpera::Post, x0, y0);

  // The section rows go down by the deepest member below the joists.
  const float dH = std::max(std::max(d.CordX.Altezza, d.CordY.Altezza) - p.AltezzaTravetti, 0.0f);
  EXPECT_FLOAT_EQ(ps.yS1, y0 - 70 - dH);
  EXPECT_FLOAT_EQ(ps.yS2, y0 - 180 - dH);

  // The hole along X: from the slab's side to the hole, the hole, the rest.
  const float yq = g.yf1 + 20;
  std::vector<std::string> lungo;
  for (const Elemento& e : r.DiTipo(TipoElemento::Quota))
    if (e.Y1 == yq && e.Y2 == yq) lungo.push_back(e.Testo);
  std::vector<std::string> attese = {TestoQuota(g.xf1 - x0), TestoQuota(g.xf2 - g.xf1),
                                     TestoQuota(x0 + p.LatoX - g.xf2)};
  if (!ps.PrimaX) attese.insert(attese.begin(), TestoQuota(g.xf1 - x0 + p.ProfInnesto));
  if (!ps.DopoX) attese.push_back(TestoQuota(x0 + p.LatoX + p.ProfInnesto - g.xf2));
  EXPECT_EQ(lungo, attese);

  // Labels and titles of method B; no second cut mark.
  EXPECT_NE(r.TrovaTesto("Cordolo Y"), nullptr);
  EXPECT_NE(r.TrovaTesto("Cordolo X"), nullptr);
  EXPECT_NE(r.TrovaTesto("Cordolo dir. X"), nullptr);
  EXPECT_NE(r.TrovaTesto("Cordolo dir. Y"), nullptr);
  EXPECT_NE(r.TrovaTesto("Sezione B-B"), nullptr);
  EXPECT_EQ(r.TrovaTesto("C"), nullptr);
  // Its title sits at y0 - 140 - h whatever the extra depth.
  EXPECT_FLOAT_EQ(r.TrovaTesto("Cordolo dir. X")->Y1, y0 - 140 - p.AltezzaTravetti);
  // The cut line of section B-B crosses 10 above the middle of the zone.
  EXPECT_FLOAT_EQ(ps.yCut, (g.y1 + g.y2) / 2 + 10);
}

// An opening against the slab's side along X: the plan's chain measures what is built beyond
// that side. Method B's trimmers along X run into the support, and the chain starts at their
// embedded end; method C leaves only bars there, and the chain starts at the slab's side. Each
// chain adds up to what it spans.
TEST(DisegnaSolaio, ChainBesideAnOpeningAtTheSlabSide) {
  for (const int metodo : {1, 2}) {
    SCOPED_TRACE(metodo);
    Progetto p = Predefinito(static_cast<Metodo>(metodo));
    PosizionaForo(p, PosizioniDiProva()[1]);  // against the left side
    const float x0 = p.LatoX + 160, y0 = 180;
    const RettangoliForo g = GeometriaForo(p, StatoOpera::Post, x0, y0);
    const RegistroDisegno r = Foglio(p);
    const float yq = g.yf1 + 20;
    float inizio = 1e9f, fine = -1e9f, somma = 0;
    for (const Elemento& e : r.DiTipo(TipoElemento::Quota)) {
      if (e.Y1 != yq || e.Y2 != yq || !Dentro(e.X1, x0 - 100, x0 + p.LatoX + 100)) continue;
      inizio = std::min({inizio, e.X1, e.X2});
      fine = std::max({fine, e.X1, e.X2});
      somma += std::fabs(e.X2 - e.X1);
    }
    EXPECT_FLOAT_EQ(inizio, metodo == 1 ? x0 - p.ProfInnesto : x0);
    EXPECT_NEAR(somma, fine - inizio, 1e-3f);
  }
}

TEST(DisegnaSolaio, SecondCutOfMethodsAAndC) {
  for (int metodo : {0, 2}) {
    SCOPED_TRACE(metodo);
    Progetto p = Predefinito(static_cast<Metodo>(metodo));
    const float x0 = p.LatoX + 160, y0 = 180;
    const RettangoliForo g = GeometriaForo(p, StatoOpera::Post, x0, y0);
    const RegistroDisegno r = Foglio(p);
    // The post-operam second cut is "C", at hx1 - 28 below and above the plan.
    std::vector<const Elemento*> lettere;
    for (const Elemento& e : r.Elementi)
      if (e.Tipo == TipoElemento::Testo && e.Testo == "C") lettere.push_back(&e);
    ASSERT_EQ(lettere.size(), 2u);
    EXPECT_FLOAT_EQ(lettere[0]->X1, g.xf1 - 28);
    EXPECT_FLOAT_EQ(lettere[0]->Y1, y0 - 24);
    EXPECT_FLOAT_EQ(lettere[1]->Y1, y0 + p.LatoY + 2);
    EXPECT_NE(r.TrovaTesto(metodo == 0 ? "Trave X" : "Trave Y"), nullptr);
    EXPECT_NE(r.TrovaTesto("Sezione C-C"), nullptr);
  }
}

// Cut joists are never lost: with no whole joist right of the zone every joist after the
// last whole one on the left is a cut one, as the joist count of the checks says.
TEST(DisegnaSolaio, CutJoistsReachTheSlabSideWhenNoWholeJoistStandsRight) {
  Progetto p = Predefinito(Metodo::A);
  StatoSolaio& d = p.Stato[StatoOpera::Post];
  d.DistXForo = 300;
  d.DimXForo = p.LatoX - 300;  // the opening reaches the right side
  const PiantaStato ps = PreparaPiantaStato(p, StatoOpera::Post, 0, 0);
  const ConteggioTravetti c = GeometriaDelloStato(p, StatoOpera::Post).NumTravetti;
  ASSERT_EQ(c.Dopo, 0);
  ASSERT_GT(c.Tagliati, 0);
  EXPECT_EQ(ps.kL, c.Prima);
  EXPECT_EQ(ps.kR, ps.n);
  EXPECT_EQ(ps.kR - ps.kL + 1, c.Tagliati);
  EXPECT_FLOAT_EQ(ps.pR, p.LatoX);
  // Whole joists drawn in plan: only those left of the zone.
  RegistroDisegno r;
  DisegnaStato(p, 0, 0, StatoOpera::Post, DestinazioneRegistro(p, r));
  int facce = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerTravetti))
    if (e.Tratto == TipoLinea::Tratteggiata && e.Y1 == 0 && e.Y2 == p.LatoY && e.X1 == e.X2) ++facce;
  EXPECT_EQ(facce, 2 * c.Prima);
}

TEST(DisegnaSolaio, TargetMinusOneDrawsNothing) {
  Progetto p = Predefinito();
  RegistroDisegno r;
  DisegnaSolaio(p, DestinazioneRegistro(p, r, TipoDestinazione::Nessuna));
  EXPECT_TRUE(r.Elementi.empty());
}

// Joist counts have no 16-bit limit: a slab of 400 m with joists every cm.
TEST(DisegnaSolaio, JoistCountBeyondSixteenBits) {
  Progetto p = Predefinito();
  p.LatoX = 40000;
  p.InterasseTravetti = 1;
  p.BaseTravetti = 0.5f;
  const PiantaStato ps = PreparaPiantaStato(p, StatoOpera::Ante, 0, 0);
  EXPECT_EQ(ps.n, 39999);  // (40000 - 0.5) / 1 = 39999.5: 39999 spacings fit
  RegistroDisegno r;
  DisegnaStato(p, 0, 0, StatoOpera::Ante, DestinazioneRegistro(p, r));
  int facce = 0;
  for (const Elemento& e : r.Elementi)
    if (e.Tipo == TipoElemento::Linea && e.Layer == LayerTravetti && e.Tratto == TipoLinea::Tratteggiata &&
        e.X1 == e.X2 && e.Y2 > e.Y1)
      ++facce;
  EXPECT_EQ(facce, 2 * (ps.n + 1));
  EXPECT_EQ(QuotaFerro(0, 0, 40000.4f, 0, LatoTesto::Sopra, LayerFerri, LayerTestoFerri,
                       DestinazioneRegistro(p, r, TipoDestinazione::Nessuna)),
            40000);
}

// The section views are level unless the slab is a pitched roof; the state is not written.
TEST(PendenzaSezioni, OnlyAPitchedRoofTiltsTheSections) {
  Progetto p = Predefinito();
  p.AngoloFalda = 30;
  for (const UsoSolaio tipologia : {UsoSolaio::Solaio, UsoSolaio::CoperturaPiana}) {
    p.Tipologia = tipologia;
    float c = 0, s = 0;
    PendenzaSezioni(p, c, s);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_FLOAT_EQ(s, 0);
  }
  EXPECT_FLOAT_EQ(p.AngoloFalda, 30);
  p.Tipologia = UsoSolaio::CoperturaFalda;
  float c = 0, s = 0;
  PendenzaSezioni(p, c, s);
  EXPECT_NEAR(c, std::cos(30 * 3.14159265358979 / 180), 1e-6);
  EXPECT_NEAR(s, 0.5, 1e-6);
}

#ifdef CALBRIX_HAVE_CAIRO
// The whole sheet of the default project in each method, as the screen draws it.
TEST(DisegnaSolaio, SheetPicturesOfTheThreeMethods) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  for (int metodo : {0, 1, 2}) {
    Progetto p = Predefinito(static_cast<Metodo>(metodo));
    p.SfondoChiaro = 1;
    ImpostaColori(p);
    VistaPiano v = VistaFoglio(p);
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(p, DestinazioneSchermo(p, tela, v));
    // The slab's lower side runs through (30, 180) onwards: not the background there.
    const int px = static_cast<int>(XSchermo(v, 30)), py = static_cast<int>(YSchermo(v, 180));
    EXPECT_NE(tela.Pixel(px + 20, py), QBColor(15)) << metodo;
    std::string errore;
    const std::string nome = std::string(CALBRIX_ARTIFACTS) + "/pianta-" +
                             static_cast<char>('A' + metodo) + ".png";
    EXPECT_TRUE(tela.SalvaPng(nome, errore)) << errore;
  }
}
#endif

// The same sheet through a DXF target: entities in DXF units on named layers, the mesh line
// with the DXF diameter code, the dimensions as R2000 records.
TEST(DisegnaSolaio, DxfTargetWritesTheSameSheet) {
  Progetto p = Predefinito();
  UscitaDxfRegistra uscita;
  ParametriDxf t;
  t.OffsetXDXF = 1000;
  RegistroDisegno r;
  Destinazione d = DestinazioneDxf(p, uscita, t);
  d.Registro = &r;
  DisegnaSolaio(p, d);
  const EntitaDxf* titolo = nullptr;
  const EntitaDxf* rete = nullptr;
  int quote = 0;
  for (const EntitaDxf& e : uscita.Entita) {
    if (e.Tipo == EntitaDxf::Testo && e.Contenuto == "Ante-operam") titolo = &e;
    if (e.Tipo == EntitaDxf::Testo && e.Contenuto.find("rete elettrosaldata") != std::string::npos)
      rete = &e;
    quote += e.Tipo == EntitaDxf::Quota;
  }
  ASSERT_NE(titolo, nullptr);
  EXPECT_FLOAT_EQ(titolo->X1, (1000 + 30) * 4);
  EXPECT_FLOAT_EQ(titolo->Y1, (p.LatoY + 248) * 4);
  EXPECT_FLOAT_EQ(titolo->Altezza, 42);
  EXPECT_EQ(titolo->Layer, "TESTO_TITOLI");
  ASSERT_NE(rete, nullptr);
  EXPECT_EQ(rete->Contenuto, "Armatura di ripartizione: rete elettrosaldata  %%c 5  15x15");
  EXPECT_EQ(quote, static_cast<int>(r.DiTipo(TipoElemento::Quota).size()));
  EXPECT_GT(quote, 6);
}
