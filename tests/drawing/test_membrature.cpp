// The members and their reinforcement on the plan, read back through the recorder and checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "drawing/armature_disegno.h"
#include "drawing/disegno_solaio.h"
#include "foglio_prova.h"
#include "drawing/membrature.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/sezioni_ruotate.h"
#include "drawing/vista_piano.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "report/computo.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

bool Vicino(float a, float b) { return std::fabs(a - b) < 1e-3f; }

// Lines of a layer from (x1, y1) to (x2, y2), in either direction.
int ContaLinee(const RegistroDisegno& r, int layer, float x1, float y1, float x2, float y2) {
  int n = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, layer))
    n += (Vicino(e.X1, x1) && Vicino(e.Y1, y1) && Vicino(e.X2, x2) && Vicino(e.Y2, y2)) ||
         (Vicino(e.X1, x2) && Vicino(e.Y1, y2) && Vicino(e.X2, x1) && Vicino(e.Y2, y1));
  return n;
}

int ContaTesti(const RegistroDisegno& r, const std::string& testo) {
  int n = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo)) n += e.Testo == testo;
  return n;
}

// Vertical bar-layer lines from y1 to y2 with x in xa..xb: the stirrups of an untilted section.
std::vector<float> Staffe(const RegistroDisegno& r, float xa, float xb, float y1, float y2) {
  std::vector<float> x;
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerFerri))
    if (Vicino(e.X1, e.X2) && e.X1 >= xa - 1e-3f && e.X1 <= xb + 1e-3f && Vicino(e.Y1, y1) &&
        Vicino(e.Y2, y2))
      x.push_back(e.X1);
  return x;
}

const std::string kD = "\xC3\x98";

// Post-operam plan: slab corner at (LatoX + 160, 180) = (670, 180). With every member 24 deep,
// as deep as the joists, dH = 0: second section at yS2 = 0, third view at yS3 = -140 - 48 = -188.
constexpr float X0 = 670, Y0 = 180, YS2 = 0, YS3 = -188;

// Every bar label "n Ø d  L=x" and stirrup label "L =  x" drawn in the post-operam plan gives a
// length the bill of materials lists for that member.
void LunghezzeComeNelComputo(Progetto& p, const RegistroDisegno& r) {
  const std::string computo = Computo(p);
  const std::regex barra("^[0-9]+ \xC3\x98[0-9]+  L=([0-9.]+)$"), staffa("^L =  ([0-9.]+)$");
  int trovate = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo, LayerTestoTitoli)) {
    if (e.X1 < X0 - 100) continue;  // the post-operam plan only: the bill prices that state
    std::smatch m;
    if (!std::regex_match(e.Testo, m, barra) && !std::regex_match(e.Testo, m, staffa)) continue;
    const std::string riga = "\\cell  " + FormatoNum(std::stof(m[1].str()), 1) + "\\cell";
    EXPECT_NE(computo.find(riga), std::string::npos) << e.Testo;
    ++trovate;
  }
  EXPECT_GT(trovate, 0);
}

}  // namespace

// Method A defaults: opening 90 x 150 at (150, 150); joists 12 wide at 7 + 62 i. The beams run
// from 137 - 17 = 120 to 249 + 17 = 266; cover 2.5, bends of 15, joist depth 24.
TEST(MembratureMetodoA, BeamBarsAndStirrupsWorkedByHand) {
  Progetto p = Predefinito(Metodo::A);
  const RegistroDisegno r = Foglio(p);
  // Top bar: 146 - 5 + 2 x 15. Bottom bar bent up over the joists: legs 15, top pieces 9.5 taken
  // to 10, bends 17 x sqrt 2 = 24.04 taken to 24, bottom run 146 - 2 x 29 = 88.
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=171"), 1);
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=186"), 1);
  std::vector<std::string> pezzi;
  for (const Elemento& e : r.DiTipo(TipoElemento::Testo, LayerTestoFerri))
    if (e.Y1 < YS2 - 24 - 60 + 1 && e.Y1 > YS2 - 24 - 60 - 25 && e.X1 > X0) pezzi.push_back(e.Testo);
  EXPECT_EQ(pezzi, (std::vector<std::string>{"15", "10", "24", "88", "24", "10", "15"}));
  // In place, the bent bar's bottom run 1 cm inside the cover: from 120 + 29 to 266 - 29.
  EXPECT_EQ(ContaLinee(r, LayerFerri, X0 + 149, YS2 - 20.5f, X0 + 237, YS2 - 20.5f), 1);

  // Stirrups from 120 + 12 + 24 - 8 = 148 to 266 - 12 - 24 + 8 = 238: 90 / 15 + 1 = 7, one
  // every 15 from the first, from 2.5 above the soffit to 2.5 under the top.
  const std::vector<float> st = Staffe(r, X0 + 148, X0 + 238, YS2 - 24 + 2.5f, YS2 - 2.5f);
  ASSERT_EQ(st.size(), 7u);
  for (size_t k = 0; k < st.size(); ++k) EXPECT_FLOAT_EQ(st[k], X0 + 148 + 15 * k);
  // The ante-operam state has no opening: the post-operam plan alone shows members.
  EXPECT_EQ(ContaTesti(r, "St. " + kD + " 8/15"), 1);
  EXPECT_EQ(ContaTesti(r, "L =  " + std::to_string(2 * (15 + 19 + 8))), 1);
  LunghezzeComeNelComputo(p, r);
}

// A method A beam 40 deep on joists of 24 stands on their soffit and rises 16 over the slab:
// the sections move down by those 16 (second section at -16). Its bent bottom bar climbs from
// 1 cm over the bottom cover to 1 cm under the beam's own top: a rise of 40 - 7 = 33, a
// diagonal of 33 sqrt 2 = 46.7 taken to 47, a bottom run of 146 - 2 (12 + 33) = 56; with the
// legs of 15 and the top pieces of 10 the bar is 15 + 10 + 47 + 56 + 47 + 10 + 15 = 200 long.
TEST(MembratureMetodoA, DeepBeamBentBarFollowsItsOwnDepth) {
  Progetto p = Predefinito(Metodo::A);
  p.Stato[StatoOpera::Post].CordX.Altezza = 40;
  const RegistroDisegno r = Foglio(p);
  const float ys2 = -16;
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=200"), 1);
  // In place: the top runs at ys2 - 24 + 40 - 3.5, over the joists (120 + 2.5 to 120 + 12 and
  // 266 - 12 to 266 - 2.5), at the top bars' height; the bottom run from 120 + 45 to 266 - 45.
  const float yt = ys2 + 12.5f, yb = ys2 - 20.5f;
  EXPECT_EQ(ContaLinee(r, LayerFerri, X0 + 122.5f, yt, X0 + 132, yt), 1);
  EXPECT_EQ(ContaLinee(r, LayerFerri, X0 + 254, yt, X0 + 263.5f, yt), 1);
  EXPECT_EQ(ContaLinee(r, LayerFerri, X0 + 165, yb, X0 + 221, yb), 1);
  EXPECT_EQ(ContaLinee(r, LayerFerri, X0 + 122.5f, yt, X0 + 263.5f, yt), 1);  // the top bar
  // The bill lists the same bar.
  EXPECT_NE(Computo(p).find("\\cell  200.0\\cell"), std::string::npos);
}

// The beam rests on the first whole joist right of the opening; the joists beyond it show in
// the second section. With the opening moved to 310..400 only joists 7 and 8 stand right of it
// (left edges 435 and 497): joist 8 is drawn, where it was left out before.
TEST(MembratureMetodoA, OuterJoistDrawnWhenTwoStandBesideTheOpening) {
  Progetto p = Predefinito(Metodo::A);
  p.Stato[StatoOpera::Post].DistXForo = 310;
  const RegistroDisegno r = Foglio(p);
  for (float x : {497.0f, 509.0f})
    EXPECT_EQ(ContaLinee(r, LayerBordo, X0 + x, YS2 - 4, X0 + x, YS2 - 24), 1) << x;
  // Its topping underside to the slab side, then from joist 8 to the beam's end 435 + 17.
  EXPECT_EQ(ContaLinee(r, LayerBordo, X0 + 509, YS2 - 4, X0 + 510, YS2 - 4), 1);
  EXPECT_EQ(ContaLinee(r, LayerBordo, X0 + 497, YS2 - 4, X0 + 452, YS2 - 4), 1);
}

// Method B defaults: trimmers 35 (along X) and 25 (along Y) wide around 150 x 150 at (120, 130):
// zone 95..295 along X and 95..315 along Y, clear lengths 150 in both directions.
TEST(MembratureMetodoB, RingBarsAndStirrupsWorkedByHand) {
  Progetto p = Predefinito(Metodo::B);
  const RegistroDisegno r = Foglio(p);
  // Along X: 200 - 5 + 2 x 15; along Y: 220 - 5 + 2 x 15. Top and bottom bars alike.
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=225"), 2);
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=245"), 2);
  // Stirrups of 8 mm every 15 around 35 - 5 = 30 by 19 (along X) and 20 by 19 (along Y).
  EXPECT_EQ(ContaTesti(r, "L =  " + std::to_string(2 * (30 + 19 + 8))), 1);
  EXPECT_EQ(ContaTesti(r, "L =  " + std::to_string(2 * (20 + 19 + 8))), 1);
  // Stirrups along X between the trimmers along Y, 120..270: 150 / 15 + 1 = 11, on both faces.
  const std::vector<float> sx = Staffe(r, X0 + 120, X0 + 270, YS2 - 21.5f, YS2 - 2.5f);
  ASSERT_EQ(sx.size(), 11u);
  EXPECT_FLOAT_EQ(sx.front(), X0 + 120);
  EXPECT_FLOAT_EQ(sx.back(), X0 + 270);
  // Along Y, in the third view (level on a floor): 130..280, the same 11 that the bill counts.
  const std::vector<float> sy = Staffe(r, X0 + 130, X0 + 280, YS3 + 2.5f, YS3 + 21.5f);
  ASSERT_EQ(sy.size(), 11u);
  EXPECT_FLOAT_EQ(sy.front(), X0 + 130);
  EXPECT_NE(Computo(p).find("\\intbl  dir. Y\\cell  2 x 11"), std::string::npos);
  EXPECT_EQ(ContaTesti(r, "St. " + kD + " 8/15"), 2);  // along X and along Y
  LunghezzeComeNelComputo(p, r);
}

// On a pitched roof the third view turns by the pitch about its origin, (LatoY - 30) sin below
// the view row; on a floor the same stored pitch leaves it level.
TEST(MembratureMetodoB, ThirdViewTiltedByTheRoofPitchOnly) {
  for (const UsoSolaio tipologia : {UsoSolaio::Solaio, UsoSolaio::CoperturaFalda}) {
    SCOPED_TRACE(NomeUso(tipologia));
    Progetto p = Predefinito(Metodo::B);
    p.Tipologia = tipologia;
    p.AngoloFalda = 30;
    const RegistroDisegno r = Foglio(p);
    float c = 1, s = 0;
    if (CoperturaAFalda(tipologia)) SenCosFalda(p, c, s);
    const float ox = X0, oy = YS3 - (430 - 30) * s;
    // The first stirrup along Y at u = 130, from v = 2.5 to v = 21.5.
    auto X = [&](float u, float v) { return ox + c * u - s * v; };
    auto Y = [&](float u, float v) { return oy + s * u + c * v; };
    EXPECT_EQ(ContaLinee(r, LayerFerri, X(130, 2.5f), Y(130, 2.5f), X(130, 21.5f), Y(130, 21.5f)), 1);
    // The trimmer's soffit from the slab side to the far side: u 0 to 430.
    EXPECT_EQ(ContaLinee(r, LayerBordo, X(0, 0), Y(0, 0), X(430, 0), Y(430, 0)), 1);
    // The Y bar label reads along the member.
    bool lungo = false;
    for (const Elemento& e : r.DiTipo(TipoElemento::Testo))
      lungo |= e.Testo == "3 " + kD + "12  L=245" && e.X1 > X0 && std::fabs(e.Angolo - (CoperturaAFalda(tipologia) ? 30 : 0)) < 0.01f;
    EXPECT_TRUE(lungo);
  }
}

// Method C defaults: beams along Y 20 wide at the opening 150 x 150 at (120, 130), secondary
// joists 12 at 62; main joists with top pieces of 1 Ø 12 and 2 Ø 12 continuous bottom bars;
// secondary joists with 1 Ø 10 on top and 2 Ø 10 below.
TEST(MembratureMetodoC, SectionJoistsAndLabelsWorkedByHand) {
  Progetto p = Predefinito(Metodo::C);
  const RegistroDisegno r = Foglio(p);
  // The second section along Y: 0..130, 130..280, 280..430.
  std::vector<std::string> quote;
  for (const Elemento& e : r.DiTipo(TipoElemento::Quota))
    if (Vicino(e.Y1, YS2 - 24 - 20) && e.X1 >= X0 - 1e-3f) quote.push_back(e.Testo);
  EXPECT_EQ(quote, (std::vector<std::string>{"130", "150", "150"}));
  EXPECT_EQ(ContaTesti(r, " 1 " + kD + " 12 sup."), 2 * 2);  // start and end pieces, each plan
  EXPECT_EQ(ContaTesti(r, " 2 " + kD + " 12 inf."), 2);
  EXPECT_EQ(ContaTesti(r, " 1 " + kD + " 10 sup."), 1);
  EXPECT_EQ(ContaTesti(r, " 2 " + kD + " 10 inf."), 1);
  // Secondary joists in plan between the beams' inner faces 120 and 270: faces at 0, 12, 62,
  // 74 and the extra one at 118 below the opening; 418, 430, 356, 368, 294, 306 and 292 above.
  for (float y : {0.0f, 12.0f, 62.0f, 74.0f, 118.0f, 292.0f, 294.0f, 306.0f, 356.0f, 368.0f, 418.0f, 430.0f})
    EXPECT_EQ(ContaLinee(r, LayerTravetti, X0 + 120, Y0 + y, X0 + 270, Y0 + y), 1) << y;
  // Beam bars over the span and both embedments: 470 - 5 + 30; stirrups 430 / 15 -> 29.
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=495"), 2);
  EXPECT_EQ(Staffe(r, X0 + 20, X0 + 450, YS3 + 2.5f, YS3 + 21.5f).size(), 29u);
  LunghezzeComeNelComputo(p, r);
}

// A detail with 3 bars over a stirrup 24 wide (b = 30, cv = 3) places them 11 apart at
// xo + 4, 15 and 26; one bar stands in the middle; none draws no symbol and no label.
TEST(DettaglioSezione, BarsSpreadBetweenTheStirrupCorners) {
  Progetto p = Predefinito(Metodo::B);
  DatiCordolo& y = p.Stato[StatoOpera::Post].CordY;
  y.Base = 30;
  y.Altezza = 40;
  y.Copriferro = 3;
  struct Caso {
    int n;
    std::vector<float> x;
  };
  for (const Caso& k : {Caso{3, {104, 115, 126}}, Caso{1, {115}}, Caso{0, {}}}) {
    SCOPED_TRACE(k.n);
    y.NFerriSup = y.NFerriInf = k.n;
    RegistroDisegno r;
    DettaglioSezione(p, StatoOpera::Post, Direzione::Y, 100, 50, 1, DestinazioneRegistro(p, r));
    std::vector<float> sopra, sotto;
    for (const Elemento& e : r.DiTipo(TipoElemento::Cerchio, LayerFerri)) {
      EXPECT_FLOAT_EQ(e.Raggio, 12 / 20.0f);
      (Vicino(e.Y1, 50 + 40 - 4) ? sopra : sotto).push_back(e.X1);
    }
    EXPECT_EQ(sopra, k.x);
    EXPECT_EQ(sotto, k.x);
    EXPECT_EQ(ContaTesti(r, std::to_string(k.n) + " " + kD + "12"), k.n > 0 ? 2 : 0);
    // The stirrup outline inside the cover.
    EXPECT_EQ(ContaLinee(r, LayerFerri, 103, 53, 127, 53), 1);
  }
}

// A span of 530 gives a lattice of 26 teeth of 20 cm, 5 cm in from each end.
TEST(DisegnaArmTravetti, LatticeGirderCentredOnTheSpan) {
  Progetto p = Predefinito(Metodo::B);
  p.ArmTrav.Traliccio = 1;
  RegistroDisegno r;
  DisegnaArmTravetti(p, StatoOpera::Post, 100, 0, 530, DestinazioneRegistro(p, r));
  EXPECT_EQ(ContaLinee(r, LayerFerri, 135, -5, 135, 535), 1);  // chord at x + 35
  EXPECT_EQ(ContaLinee(r, LayerFerri, 125, 5, 125, 525), 1);    // second chord
  EXPECT_EQ(ContaLinee(r, LayerFerri, 135, 5, 125, 15), 1);     // first tooth
  EXPECT_EQ(ContaLinee(r, LayerFerri, 125, 515, 135, 525), 1);  // last tooth
  int denti = 0;
  for (const Elemento& e : r.DiTipo(TipoElemento::Linea, LayerFerri))
    denti += Vicino(std::fabs(e.X2 - e.X1), 10) && Vicino(std::fabs(e.Y2 - e.Y1), 10);
  EXPECT_EQ(denti, 2 * 26);
  EXPECT_EQ(ContaTesti(r, "traliccio " + kD + " 5"), 1);
}

#ifdef CALBRIX_HAVE_CAIRO
// Pictures for people to look at, and nothing more is checked than that they are written (what
// they show is checked through the recorder above and in the members table): the whole sheet
// with the sections tilted by a roof pitch of 30 and 60 degrees, zoomed views of one section of
// each method, a method A beam 40 deep on joists of 24, and method B and C openings over the
// whole length in X, which have no member along Y and so no third view.
TEST(Membrature, PicturesOnlyWrittenForPeopleToLookAt) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  struct Caso {
    int metodo;
    UsoSolaio tipologia;
    const char* nome;
    float falda;                   // degrees
    float xmin, ymin, xmax, ymax;  // the window shown, drawing units; none: the whole sheet
    float altezza = 24;            // cm, the members' depth
    bool interaLuceX = false;      // the opening spans the slab along X
  };
  const Caso casi[] = {
      // The tilted view reaches (LatoY - 30) sin 30 = 200 below its row, and its bar shapes
      // lower: the whole view takes it in.
      {1, UsoSolaio::CoperturaFalda, "pianta-B-falda30", 30, 0, 0, 0, 0},
      {2, UsoSolaio::CoperturaFalda, "pianta-C-falda60", 60, 0, 0, 0, 0},
      {0, UsoSolaio::Solaio, "pianta-A-sezione", 30, X0 - 40, YS2 - 130, X0 + 560, YS2 + 30},
      {1, UsoSolaio::Solaio, "pianta-B-sezione", 30, X0 - 40, YS3 - 130, X0 + 560, YS3 + 50},
      {2, UsoSolaio::Solaio, "pianta-C-sezione", 30, X0 - 40, YS3 - 130, X0 + 660, YS2 + 40},
      // Sections lowered by the excess depth 16: the second at -16, the third view at -236.
      {0, UsoSolaio::Solaio, "pianta-A-trave-40", 0, X0 - 40, -16 - 150, X0 + 560, -16 + 40, 40},
      {1, UsoSolaio::Solaio, "pianta-B-intera-luce-X", 0, 0, 0, 0, 0, 24, true},
      {2, UsoSolaio::Solaio, "pianta-C-intera-luce-X", 0, 0, 0, 0, 0, 24, true},
  };
  for (const Caso& k : casi) {
    Progetto p = Predefinito(static_cast<Metodo>(k.metodo));
    for (DatiCordolo* t : {&p.Stato[StatoOpera::Post].CordX, &p.Stato[StatoOpera::Post].CordY}) t->Altezza = k.altezza;
    if (k.interaLuceX) {
      p.Stato[StatoOpera::Post].DistXForo = 0;
      p.Stato[StatoOpera::Post].DimXForo = p.LatoX;
    }
    p.Tipologia = k.tipologia;
    p.AngoloFalda = k.falda;
    p.SfondoChiaro = 1;
    ImpostaColori(p);
    VistaPiano v = VistaFoglio(p);
    if (k.xmax > k.xmin) {
      v.EstXMin = k.xmin;
      v.EstYMin = k.ymin;
      v.EstXMax = k.xmax;
      v.EstYMax = k.ymax;
      ZoomEstensione(v);
    }
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(p, DestinazioneSchermo(p, tela, v));
    std::string errore;
    EXPECT_TRUE(tela.SalvaPng(std::string(CALBRIX_ARTIFACTS) + "/" + k.nome + ".png", errore)) << errore;
  }
}
#endif

// Openings that reach a slab side: the members run into the support there, and every bar and
// stirrup the plan labels still has the length the bill lists.
TEST(Membrature, OpeningsAtTheSlabSidesDrawWhatTheBillCounts) {
  struct Caso {
    int metodo;
    float distX, distY;  // -1 keeps the default
    bool finoAlBordo;    // the opening reaches the far sides instead
  };
  const Caso casi[] = {{0, 0, -1, false}, {0, -1, 0, false}, {0, -1, -1, true},
                       {1, 0, 0, false},  {1, -1, -1, true}, {2, 0, 0, false},
                       {2, -1, -1, true}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(testing::Message() << "metodo " << k.metodo << " " << k.distX << " " << k.distY
                                    << (k.finoAlBordo ? " fino al bordo" : ""));
    Progetto p = Predefinito(static_cast<Metodo>(k.metodo));
    StatoSolaio& s = p.Stato[StatoOpera::Post];
    if (k.distX >= 0) s.DistXForo = k.distX;
    if (k.distY >= 0) s.DistYForo = k.distY;
    if (k.finoAlBordo) {
      s.DistXForo = p.LatoX - s.DimXForo;
      s.DistYForo = p.LatoY - s.DimYForo;
    }
    const RegistroDisegno r = Foglio(p);
    LunghezzeComeNelComputo(p, r);
  }
  // Method B against the left side (zone 0..175): the trimmer along X starts 20 cm inside the
  // support, so its bars run from -20 to 175, 195 - 5 + 2 x 15 long, and its stirrups start at
  // the slab side.
  Progetto p = Predefinito(Metodo::B);
  p.Stato[StatoOpera::Post].DistXForo = 0;
  const RegistroDisegno r = Foglio(p);
  EXPECT_EQ(ContaTesti(r, "3 " + kD + "12  L=" + std::to_string(20 + 150 + 25 - 5 + 30)), 2);
  const std::vector<float> st = Staffe(r, X0, X0 + 150, YS2 - 21.5f, YS2 - 2.5f);
  ASSERT_FALSE(st.empty());
  EXPECT_FLOAT_EQ(st.front(), X0);
}

// Method A at a slab side: the beam's elevation dimensions the beam that is built, from its end
// in the support, and the section across the opening cuts only the beams that exist.
TEST(Membrature, MethodABeamsAtTheSlabSidesAreDimensionedAsBuilt) {
  auto quote = [](const RegistroDisegno& r, float y) {
    std::vector<std::pair<float, float>> q;
    for (const Elemento& e : r.DiTipo(TipoElemento::Quota))
      if (Vicino(e.Y1, y)) q.emplace_back(std::min(e.XM1, e.XM2) - X0, std::max(e.XM1, e.XM2) - X0);
    std::sort(q.begin(), q.end());
    return q;
  };
  using Q = std::vector<std::pair<float, float>>;
  // Against the left side (opening 90 x 150 from X 0): the first whole joist after it starts at
  // 125, so the beam runs from -20 in the support to 125 + 12 + 5 = 142, 162 long; the slab
  // beyond it to 510.
  Progetto p = Predefinito(Metodo::A);
  p.Stato[StatoOpera::Post].DistXForo = 0;
  EXPECT_EQ(quote(Foglio(p), YS2 - 24 - 20), (Q{{-20, 142}, {142, 510}}));

  // Against the lower side (opening 0..150, the upper beam 150..170): one beam in the section
  // and a chain 150 + 20 + 260 = 430 with no zero-length piece.
  p = Predefinito(Metodo::A);
  p.Stato[StatoOpera::Post].DistYForo = 0;
  EXPECT_EQ(quote(Foglio(p), YS3 - 20), (Q{{0, 150}, {150, 170}, {170, 430}}));
}
