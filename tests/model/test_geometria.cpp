// Tests of the derived per-state geometry: zone limits and flags, opening rectangles, joist counts, bent bar.
#include <gtest/gtest.h>

#include "model/geometria.h"
#include "model/stato.h"

namespace {

constexpr StatoOpera kAnte = StatoOpera::Ante;
constexpr StatoOpera kPost = StatoOpera::Post;

// The default project: slab 510 x 430, joists 12 wide at 62, depth 24; post-operam method B,
// opening 150 x 150 at (120, 130), CordX 35 wide, CordY 25 wide, cover 2.5, LungMaxPiega 15.
Progetto Predefinito() {
  Progetto p;
  NuovoProgetto(p);
  return p;
}

TEST(GeometriaDelloStato, PostOperamPredefinito) {
  const Progetto p = Predefinito();
  const GeometriaStato g = GeometriaDelloStato(p, kPost);
  EXPECT_FLOAT_EQ(g.ZonaForoXIni, 120 - 25);         // DistX - CordY.Base
  EXPECT_FLOAT_EQ(g.ZonaForoXFin, 120 + 150 + 25);   // DistX + DimX + CordY.Base
  EXPECT_FLOAT_EQ(g.ZonaForoYIni, 130 - 35);         // DistY - CordX.Base
  EXPECT_FLOAT_EQ(g.ZonaForoYFin, 130 + 150 + 35);
  EXPECT_TRUE(g.SolaioPrimaX);
  EXPECT_TRUE(g.SolaioDopoX);
  EXPECT_TRUE(g.SolaioPrimaY);
  EXPECT_TRUE(g.SolaioDopoY);
}

TEST(GeometriaDelloStato, AnteOperamCalcolatoAncheSenzaForo) {
  const Progetto p = Predefinito();
  const GeometriaStato g = GeometriaDelloStato(p, kAnte);  // 100 x 130 at (120, 120), CordX 30, CordY 20
  EXPECT_FLOAT_EQ(g.ZonaForoXIni, 120 - 20);
  EXPECT_FLOAT_EQ(g.ZonaForoXFin, 120 + 100 + 20);
  EXPECT_FLOAT_EQ(g.ZonaForoYIni, 120 - 30);
  EXPECT_FLOAT_EQ(g.ZonaForoYFin, 120 + 130 + 30);
}

// Methods A and C leave out the member widths along X and along Y respectively.
TEST(GeometriaDelloStato, PerMetodo) {
  struct Caso {
    int metodo;
    float xIni, xFin, yIni, yFin;
  };
  const std::vector<Caso> casi = {
      // A: 90 x 150 at (150, 150), beams 20: zone widened along Y only
      {0, 150, 150 + 90, 150 - 20, 150 + 150 + 20},
      // C: 150 x 150 at (120, 130), beams 20: zone widened along X only
      {2, 120 - 20, 120 + 150 + 20, 130, 130 + 150},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.metodo);
    Progetto p = Predefinito();
    p.ClasseForo = static_cast<Metodo>(c.metodo);
    DefaultPostOperam(p);
    const GeometriaStato g = GeometriaDelloStato(p, kPost);
    EXPECT_FLOAT_EQ(g.ZonaForoXIni, c.xIni);
    EXPECT_FLOAT_EQ(g.ZonaForoXFin, c.xFin);
    EXPECT_FLOAT_EQ(g.ZonaForoYIni, c.yIni);
    EXPECT_FLOAT_EQ(g.ZonaForoYFin, c.yFin);
  }
}

TEST(GeometriaDelloStato, ZonaTagliataAiBordiDelSolaio) {
  Progetto p = Predefinito();
  StatoSolaio& d = p.Stato[kPost];
  d.CordY.Base = 20;
  d.DistXForo = 10;                       // the trimmer would start at -10
  d.DimXForo = p.LatoX - 10 - 10;         // the opening ends 10 cm before LatoX
  GeometriaStato g = GeometriaDelloStato(p, kPost);
  EXPECT_FLOAT_EQ(g.ZonaForoXIni, 0);
  EXPECT_FALSE(g.SolaioPrimaX);
  EXPECT_FLOAT_EQ(g.ZonaForoXFin, p.LatoX);
  EXPECT_TRUE(g.SolaioDopoX);    // the opening, not the zone, decides after it

  d.DistYForo = 0;
  d.DimYForo = p.LatoY;
  g = GeometriaDelloStato(p, kPost);
  EXPECT_FALSE(g.SolaioPrimaY);
  EXPECT_FALSE(g.SolaioDopoY);
}

TEST(GeometriaForo, RettangoliNelPianoDelChiamante) {
  Progetto p = Predefinito();
  const float x0 = 600, y0 = 40;  // cm, slab origin in the caller's plan
  const RettangoliForo r = GeometriaForo(p, kPost, x0, y0);
  EXPECT_FLOAT_EQ(r.x1, 95 + x0);
  EXPECT_FLOAT_EQ(r.x2, 295 + x0);
  EXPECT_FLOAT_EQ(r.y1, 95 + y0);
  EXPECT_FLOAT_EQ(r.y2, 315 + y0);
  // The opening itself: 150 x 150 at (120, 130).
  EXPECT_FLOAT_EQ(r.xf1, 120 + x0);
  EXPECT_FLOAT_EQ(r.xf2, 120 + 150 + x0);
  EXPECT_FLOAT_EQ(r.yf1, 130 + y0);
  EXPECT_FLOAT_EQ(r.yf2, 130 + 150 + y0);
}

TEST(GeometriaForo, ForoDalBordoDelSolaio) {
  Progetto p = Predefinito();
  p.Stato[kPost].DistXForo = 10;
  p.Stato[kPost].CordY.Base = 20;
  const RettangoliForo r = GeometriaForo(p, kPost, 0, 0);
  EXPECT_FLOAT_EQ(r.x1, 0);
  EXPECT_FLOAT_EQ(r.xf1, r.x1);  // no trimmer where no slab remains
  EXPECT_FLOAT_EQ(r.xf2, 10 + 150);
}

TEST(GeometriaForo, MetodoANonTogliePareteLungoX) {
  Progetto p = Predefinito();
  p.ClasseForo = Metodo::A;
  DefaultPostOperam(p);  // 90 x 150 at (150, 150), beams 20
  const RettangoliForo r = GeometriaForo(p, kPost, 0, 0);
  EXPECT_FLOAT_EQ(r.xf1, 150);
  EXPECT_FLOAT_EQ(r.xf2, 150 + 90);
  EXPECT_FLOAT_EQ(r.yf1, 150);
  EXPECT_FLOAT_EQ(r.yf2, 150 + 150);
}

// Default slab: n = (510 - 12) \ 62 = 498 \ 62 = 8; margine = (510 - 8*62)/2 = 7;
// axes 7 + 62 i. Zone 95..295: right edges 13, 75 <= 95 -> 2 before (last at 75); left edges
// 497, 435, 373, 311 >= 295 -> 4 after (first at 311); 9 - 2 - 4 = 3 cut.
TEST(ContaTravetti, PostOperamPredefinito) {
  Progetto p = Predefinito();
  const GeometriaStato g = GeometriaDelloStato(p, kPost);
  const PosizioniTravetti& t = g.Travetti;
  EXPECT_EQ(t.n, 8);
  EXPECT_FLOAT_EQ(t.margine, 7);
  EXPECT_FLOAT_EQ(t.xPrima, 7 + 62 + 6);
  EXPECT_FLOAT_EQ(t.xDopo, 7 + 5 * 62 - 6);
  const ConteggioTravetti& c = g.NumTravetti;
  EXPECT_EQ(c.Totale, 9);
  EXPECT_EQ(c.Prima, 2);
  EXPECT_EQ(c.Dopo, 4);
  EXPECT_EQ(c.Tagliati, 3);
}

TEST(ContaTravetti, StatoSenzaForo) {
  const Progetto p = Predefinito();
  const GeometriaStato g = GeometriaDelloStato(p, kAnte);
  EXPECT_EQ(g.Travetti.n, 8);
  const ConteggioTravetti& c = g.NumTravetti;
  EXPECT_EQ(c.Totale, 9);
  EXPECT_EQ(c.Prima, 0);
  EXPECT_EQ(c.Dopo, 0);
  EXPECT_EQ(c.Tagliati, 0);
}

// The joists that fit at the spacing typed: n = floor((LatoX - b) / i) spacings, margine =
// (LatoX - n i) / 2 >= b / 2, so the outer joists stand inside the slab.
//   1609.5 / 40.5 / 10: 1599.5 / 40.5 = 39.49 -> 39 spacings, 40 joists, margine (1609.5 - 1579.5)/2 = 15
//   300 / 48.5 / 12:     288 / 48.5 = 5.94   -> 5 spacings, 6 joists, margine (300 - 242.5)/2 = 28.75
//   508 / 62 / 12:       496 / 62 = 8        -> 9 joists flush with the sides, margine 6 = b / 2
//   510 / 62 / 12 (the default): 498 / 62 = 8.03 -> 9 joists, margine 7, as ever
// With an opening from 0.1 cm (method A, 1609.5 / 40.5 / 10) the first joist, 10..20, lies past
// the zone's start: no joist in the strip of 0.1 cm before it.
TEST(ContaTravetti, OnlyJoistsThatFitInsideTheSlab) {
  struct Caso {
    float latoX, base, interasse;  // cm
    int n;
    float margine;  // cm
  };
  const Caso casi[] = {{1609.5f, 10, 40.5f, 39, 15}, {300, 12, 48.5f, 5, 28.75f}, {508, 12, 62, 8, 6},
                       {510, 12, 62, 8, 7}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.latoX);
    Progetto p = Predefinito();
    p.ClasseForo = Metodo::A;
    p.LatoX = c.latoX;
    p.BaseTravetti = c.base;
    p.InterasseTravetti = c.interasse;
    const PosizioniTravetti t = ContaTravetti(p, kAnte);
    EXPECT_EQ(t.n, c.n);
    EXPECT_FLOAT_EQ(t.margine, c.margine);
    EXPECT_GE(t.margine - c.base / 2, 0);
    EXPECT_LE(t.margine + static_cast<float>(t.n) * c.interasse + c.base / 2, c.latoX);
  }

  Progetto p = Predefinito();
  p.ClasseForo = Metodo::A;
  p.LatoX = 1609.5f;
  p.BaseTravetti = 10;
  p.InterasseTravetti = 40.5f;
  StatoSolaio& s = p.Stato[kPost];
  s.DistXForo = 0.1f;
  s.DimXForo = 150;
  const GeometriaStato g = GeometriaDelloStato(p, kPost);
  EXPECT_TRUE(g.SolaioPrimaX);
  EXPECT_EQ(g.NumTravetti.Totale, 40);
  EXPECT_EQ(g.NumTravetti.Prima, 0);
  EXPECT_FLOAT_EQ(g.Travetti.xPrima, 0);
  // Cut: the axes 15, 55.5, 96 and 136.5 (edges up to 141.5) in the zone 0.1..150.1; after it
  // the joists from 172..182 on, 36.
  EXPECT_EQ(g.NumTravetti.Tagliati, 4);
  EXPECT_EQ(g.NumTravetti.Dopo, 36);
}

// A joist whose edge lies exactly on the zone limit is whole; an opening across the slab cuts all.
TEST(ContaTravetti, BordoSulLimiteEForoPassante) {
  Progetto p = Predefinito();
  // Zone from 162 - 25 = 137, exactly the right edge of joist 2 (131 + 6): it still counts as
  // before, 3 in all; up to 162 + 150 + 25 = 337: left edges 497, 435, 373 after, 3 cut.
  p.Stato[kPost].DistXForo = 162;
  const GeometriaStato g = GeometriaDelloStato(p, kPost);
  EXPECT_FLOAT_EQ(g.ZonaForoXIni, 137);
  EXPECT_EQ(g.NumTravetti.Prima, 3);
  EXPECT_FLOAT_EQ(g.Travetti.xPrima, 137);
  EXPECT_EQ(g.NumTravetti.Dopo, 3);
  EXPECT_FLOAT_EQ(g.Travetti.xDopo, 373);
  EXPECT_EQ(g.NumTravetti.Tagliati, 3);

  p.Stato[kPost].DistXForo = 0;
  p.Stato[kPost].DimXForo = p.LatoX;  // opening across the slab: every joist cut
  const GeometriaStato tutto = GeometriaDelloStato(p, kPost);
  EXPECT_EQ(tutto.NumTravetti.Tagliati, 9);
  EXPECT_FLOAT_EQ(tutto.Travetti.xPrima, 0);
  EXPECT_FLOAT_EQ(tutto.Travetti.xDopo, p.LatoX);
}

// Divisors that would fail: no crash, no joists, counts never negative.
TEST(ContaTravetti, InterassiEDimensioniDegeneri) {
  struct Caso {
    const char* nome;
    float latoX, baseTravetti, interasse;  // cm
    int n, totale;
  };
  const std::vector<Caso> casi = {
      {"interasse nullo", 510, 12, 0, -1, 0},
      {"interasse negativo", 510, 12, -62, -1, 0},
      {"interasse che arrotonda a 0", 510, 12, 0.4f, -1, 0},
      {"interasse 0.5 arrotonda a 0 (pari)", 510, 12, 0.5f, -1, 0},
      // 0.6 cm is laid as typed: 498 / 0.6 = 830 spacings
      {"interasse minimo", 510, 12, 0.6f, 830, 831},
      // round(10 - 140) = -130, -130 \ 62 = -2 would be a count of -1
      {"solaio piu' stretto di un travetto", 10, 140, 62, -1, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = Predefinito();
    p.LatoX = c.latoX;
    p.BaseTravetti = c.baseTravetti;
    p.InterasseTravetti = c.interasse;
    const GeometriaStato g = GeometriaDelloStato(p, kPost);
    EXPECT_EQ(g.Travetti.n, c.n);
    const ConteggioTravetti& k = g.NumTravetti;
    EXPECT_EQ(k.Totale, c.totale);
    EXPECT_GE(k.Prima, 0);
    EXPECT_GE(k.Dopo, 0);
    EXPECT_GE(k.Tagliati, 0);
    EXPECT_EQ(k.Prima + k.Dopo + k.Tagliati, k.Totale);
  }
}

TEST(Geometria, StatoFuoriIntervalloVuoto) {
  const Progetto p = Predefinito();
  for (int s : {-1, 2}) {
    SCOPED_TRACE(s);
    const GeometriaStato g = GeometriaDelloStato(p, static_cast<StatoOpera>(s));
    EXPECT_EQ(g.NumTravetti.Totale, 0);
    EXPECT_FALSE(g.SolaioPrimaX || g.SolaioDopoX || g.SolaioPrimaY || g.SolaioDopoY);
    EXPECT_EQ(ContaTravetti(p, static_cast<StatoOpera>(s)).n, -1);
    EXPECT_EQ(CoordTrAinf(p, static_cast<StatoOpera>(s), 0, 100).n, -1);
    EXPECT_EQ(LunghezzaPiega(p, static_cast<StatoOpera>(s), Direzione::X), 0);
    const RettangoliForo r = GeometriaForo(p, static_cast<StatoOpera>(s), 0, 0);
    EXPECT_EQ(r.x2, 0);
  }
}

TEST(LunghezzaPiega, MinoreTraAltezzaUtileELimite) {
  Progetto p = Predefinito();  // Altezza 24, Copriferro 2.5: 24 - 2*2.5 = 19
  p.LungMaxPiega = 15;
  EXPECT_FLOAT_EQ(LunghezzaPiega(p, kPost, Direzione::X), 15);
  p.LungMaxPiega = 30;
  EXPECT_FLOAT_EQ(LunghezzaPiega(p, kPost, Direzione::X), 19);
  p.Stato[kPost].CordY.Altezza = 30;  // along Y reads CordY: 30 - 5 = 25
  EXPECT_FLOAT_EQ(LunghezzaPiega(p, kPost, Direzione::Y), 25);
  EXPECT_FLOAT_EQ(LunghezzaPiega(p, kPost, static_cast<Direzione>(7)), 25);
  EXPECT_FLOAT_EQ(LunghezzaPiega(p, kPost, Direzione::X), 19);
}

// Default post-operam CordX from x1 = 95 to x2 = 295: c = 2.5, A = 24, P = min(19, 15) = 15,
// xa = 97.5, xb = 292.5, yb = -24 + 2.5 + 1 = -20.5, yt = -2.5 - 1 = -3.5,
// d = yt - yb + 12 = 29.
TEST(CoordTrAinf, PiegatoAiDueLati) {
  Progetto p = Predefinito();
  const FerroPiegato f = CoordTrAinf(p, kPost, 95, 295);
  ASSERT_EQ(f.n, 7);
  const float xs[8] = {97.5f, 97.5f, 95 + 12, 95 + 29, 295 - 29, 295 - 12, 292.5f, 292.5f};
  const float ys[8] = {-3.5f - 15, -3.5f, -3.5f, -20.5f, -20.5f, -3.5f, -3.5f, -3.5f - 15};
  for (int i = 0; i <= 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(f.X[i], xs[i]);
    EXPECT_FLOAT_EQ(f.Y[i], ys[i]);
    // Symmetric about the trimmer's middle (195).
    EXPECT_FLOAT_EQ(f.X[i] - 195, 195 - f.X[7 - i]);
    EXPECT_FLOAT_EQ(f.Y[i], f.Y[7 - i]);
  }
  // The bends are at 45 degrees.
  EXPECT_FLOAT_EQ(f.X[3] - f.X[2], f.Y[2] - f.Y[3]);
}

TEST(CoordTrAinf, LatiSenzaSolaio) {
  struct Caso {
    const char* nome;
    float distX, dimX;  // cm
    int n;
  };
  const std::vector<Caso> casi = {
      {"nessun lato", 0, 510, 3},
      {"solo dopo", 0, 300, 5},
      {"solo prima", 200, 310, 5},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = Predefinito();
    p.Stato[kPost].DistXForo = c.distX;
    p.Stato[kPost].DimXForo = c.dimX;
    const FerroPiegato f = CoordTrAinf(p, kPost, 0, 510);
    ASSERT_EQ(f.n, c.n);
    const float yb = -24 + 2.5f + 1, yt = -2.5f - 1;
    if (c.distX == 0) {  // the bar starts with an upward leg of 15 from the bottom run
      EXPECT_FLOAT_EQ(f.X[0], 2.5f);
      EXPECT_FLOAT_EQ(f.Y[0], yb + 15);
      EXPECT_FLOAT_EQ(f.Y[1], yb);
    } else {
      EXPECT_FLOAT_EQ(f.Y[0], yt - 15);
    }
    if (c.distX + c.dimX >= 510) {  // ends with an upward leg at cover from x2
      EXPECT_FLOAT_EQ(f.X[f.n], 510 - 2.5f);
      EXPECT_FLOAT_EQ(f.Y[f.n - 1], yb);
      EXPECT_FLOAT_EQ(f.Y[f.n], yb + 15);
    } else {
      EXPECT_FLOAT_EQ(f.X[f.n - 3], 510 - 29);
      EXPECT_FLOAT_EQ(f.Y[f.n], yt - 15);
    }
  }
}

}  // namespace
