// Model builder: sections, concretes, segments, loads, point loads and restraint codes of each model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/soluzione.h"
#include "model/geometria.h"
#include "model/luci_membri.h"
#include "model/stato.h"
#include "progetto_prova.h"
#include "telaio_prova.h"

using namespace prova;

namespace {

std::vector<float> Lunghezze(const ModelloTelaio& m) {
  std::vector<float> l;
  for (const AstaTelaio& a : m.Aste) l.push_back(a.L);
  return l;
}

// Model `modello` of the post-operam state of design method `metodo`, its opening dimY long
// from Y = distY.
RisultatoModello ModelloForoLungoY(ModelloTelaio& m, Progetto& p, Metodo metodo, TipoModello modello, float distY,
                                   float dimY) {
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Post].DistYForo = distY;
  p.Stato[StatoOpera::Post].DimYForo = dimY;
  PreparaModello(m, p, StatoOpera::Post);
  return CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, modello);
}

// The post-operam state of design method `metodo`, its opening dimX wide from X = distX, with the
// derived geometry of that state.
Progetto ForoLungoX(Metodo metodo, float distX, float dimX) {
  Progetto p = ProgettoDiProva();
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Post].DistXForo = distX;
  p.Stato[StatoOpera::Post].DimXForo = dimX;
  return p;
}

}  // namespace

TEST(CostruisciModello, DefaultAnteOperamIsOneJoistOverTheSpan) {
  Progetto p = ProgettoDiProva();
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Ante);
  const RisultatoModello r = CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Ante, TipoModello::Travetto);
  ASSERT_TRUE(r.Valido) << r.Messaggio;
  ASSERT_EQ(m.NumAste(), 1);
  EXPECT_FLOAT_EQ(m.Aste[0].L, p.LatoY);  // 430 cm
  EXPECT_FLOAT_EQ(m.Nodi[1].X, 430);
  EXPECT_FLOAT_EQ(m.Nodi[1].Y, 0);
  EXPECT_FLOAT_EQ(m.LunghezzaModello, 430);
  EXPECT_FLOAT_EQ(m.QuotaMediaModello, 0);

  // Joist: T-section web 12, flange 62 (the spacing), depth 24, topping 4:
  // A = 4*62 + 20*12 = 488 cm2.
  const SezioneTelaio& sez = m.Sezioni[static_cast<size_t>(m.Aste[0].IndSez)];
  EXPECT_EQ(sez.Forma, 2);
  EXPECT_FLOAT_EQ(sez.Area, 4 * 62 + 20 * 12);
  EXPECT_EQ(m.Aste[0].IndMat, m.IndMatTelaio[1]);
  // Trimmers and slab of the same class share one material.
  EXPECT_EQ(m.IndMatTelaio[0], m.IndMatTelaio[1]);

  // A strip of one joist spacing (62 cm), with the sign reversed into the frame's convention.
  ASSERT_EQ(m.NumCasiCarico(), 3);
  const float i = p.InterasseTravetti;
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -G1 / 10000 * i);
  EXPECT_FLOAT_EQ(m.CasiCarico[1].Q2[0], -G2 / 10000 * i);
  EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[0], -Q / 10000 * i);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(m.CasiCarico[static_cast<size_t>(c)].Q1[0], 0);
  // No restraint is set by the builder.
  for (const NodoTelaio& n : m.Nodi) EXPECT_EQ(n.Vinc, (std::array<int, 3>{0, 0, 0}));
}

TEST(CostruisciModello, DefaultPostOperamMethodBHasThreeSegmentsAndTheBeamsReactions) {
  Progetto p = ProgettoDiProva();
  ASSERT_EQ(p.ClasseForo, Metodo::B);
  const StatoSolaio& d = p.Stato[StatoOpera::Post];
  // By hand from the default post-operam state of method B: opening 150 x 150 at (120, 130),
  // CordX 35 wide, CordY 25 wide, LatoY 430, LatoX 510.
  //   zone along Y starts at 130 - 35 = 95 (slab before), the opening ends at 280 < 430 (after);
  //   joists: (510 - 12) \ 62 = 8 spacings, margin (510 - 496)/2 = 7, zone along X 95..295:
  //   2 joists before (right edges 13, 75), 4 after (left edges 311..497), 9 - 2 - 4 = 3 cut.
  ASSERT_EQ(GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati, 3);
  const float ln = 95, lf = 430 - 130 - 150, bX = 35, bY = 25, i = 62, n = 3;

  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::CordoloY).Valido);
  ASSERT_EQ(m.NumAste(), 3);
  const std::vector<float> attese = {bX / 2 + ln, bX + d.DimYForo, lf - bX / 2};
  for (size_t e = 0; e < 3; ++e) EXPECT_FLOAT_EQ(Lunghezze(m)[e], attese[e]);
  EXPECT_FLOAT_EQ(m.LunghezzaModello, 430);

  // Sections: half the cut joists (T 18/93/24/4) outside, CordY (25 x 24) along the opening.
  const SezioneTelaio& meta = m.Sezioni[static_cast<size_t>(m.Aste[0].IndSez)];
  EXPECT_EQ(meta.Dimensioni, (std::array<float, 6>{n * 12 / 2, n * i / 2, 24, 4, 0, 0}));
  EXPECT_EQ(m.Aste[2].IndSez, m.Aste[0].IndSez);
  EXPECT_EQ(m.Aste[1].IndSez, m.IndSezTelaio[1]);
  EXPECT_FLOAT_EQ(m.Sezioni[static_cast<size_t>(m.Aste[1].IndSez)].Area, bY * 24);
  EXPECT_EQ(m.Aste[1].IndMat, m.IndMatTelaio[0]);

  // Slab strips of n*i/2 = 93 cm before and after.
  for (size_t e : {0u, 2u}) {
    EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[e], -G1 / 10000 * n * i / 2);
    EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[e], -Q / 10000 * n * i / 2);
  }
  // Along the opening the trimmer carries its own weight (25*24 cm2 * 2500 kg/m3 = 1.5 daN/cm),
  // the slab's G2 and live load over its width, and no CaricoG2 by default.
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[1], -(bY * 24 * 2500 / 1e6f));
  EXPECT_FLOAT_EQ(m.CasiCarico[1].Q2[1], -(G2 / 10000 * bY));
  EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[1], -(Q / 10000 * bY));

  // Half the weight of a CordX (35*24 cm2 * 2500 kg/m3 = 2.1 daN/cm) over the span it is built
  // on, between the axes of the trimmers along Y, 150 + 25 = 175 cm: 183.75 daN on the two nodes
  // bounding the stretch, in the g1 case only (no CaricoG2 by default).
  const float W = 35 * 24 * 2500 / 1e6f * (d.DimXForo + bY) * 0.5f;
  for (int nodo : {1, 2}) {
    EXPECT_FLOAT_EQ(m.CasiCarico[0].Nodali3[static_cast<size_t>(nodo)], -W);
    EXPECT_EQ(m.CasiCarico[1].Nodali3[static_cast<size_t>(nodo)], 0);
    EXPECT_EQ(m.CasiCarico[2].Nodali3[static_cast<size_t>(nodo)], 0);
  }
  EXPECT_EQ(m.CasiCarico[0].Nodali3[0], 0);
  EXPECT_EQ(m.CasiCarico[0].Nodali3[3], 0);
}

TEST(CostruisciModello, MethodAWithoutSlabBeforeLoadsTheFarBeamOnNodeOne) {
  Progetto p = ProgettoDiProva();
  p.ClasseForo = Metodo::A;
  DefaultPostOperam(p);
  StatoSolaio& d = p.Stato[StatoOpera::Post];
  d.DistYForo = 10;  // the zone starts at 10 - 20 < 0: no slab before
  ASSERT_FALSE(GeometriaDelloStato(p, StatoOpera::Post).SolaioPrimaY);
  ASSERT_TRUE(GeometriaDelloStato(p, StatoOpera::Post).SolaioDopoY);
  const int n = GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati;
  ASSERT_GT(n, 0);
  const float bX = d.CordX.Base, i = p.InterasseTravetti;
  const float lf = p.LatoY - d.DistYForo - d.DimYForo;

  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::TravettoBordo).Valido);
  ASSERT_EQ(m.NumAste(), 2);
  EXPECT_FLOAT_EQ(m.Aste[0].L, bX + d.DimYForo);
  EXPECT_FLOAT_EQ(m.Aste[1].L, lf - bX / 2);
  // Half a strip along the opening, a whole strip after it.
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -G1 / 10000 * i / 2);
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[1], -G1 / 10000 * i);
  // The beam beyond the opening carries the cut joists over a quarter of Lf each side, plus
  // its own weight over half the span it is built on, between the joists at 131 and 255 (axes
  // 7 + 62 k beside the zone 150..240), and over the 11 cm built past the joist's axis:
  // 1.2 daN/cm * (124 / 2 + 11) = 87.6 daN; node 0 is the support.
  const float p1 = n * i * lf / 4;
  const float W = d.CordX.Base * d.CordX.Altezza * 2500 / 1e6f * ((255 - 131) * 0.5f + 11);
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Nodali3[1], -(p1 * G1 / 10000 + W));
  EXPECT_FLOAT_EQ(m.CasiCarico[1].Nodali3[1], -(p1 * G2 / 10000));
  EXPECT_FLOAT_EQ(m.CasiCarico[2].Nodali3[1], -(p1 * Q / 10000));
  EXPECT_EQ(m.CasiCarico[0].Nodali3[0], 0);
  EXPECT_EQ(m.CasiCarico[0].Nodali3[2], 0);
}

TEST(CostruisciModello, TransverseBeamAndSecondaryJoistCarryTheirStrips) {
  Progetto p = ProgettoDiProva();
  p.G1Sec = 250;
  p.G2Sec = 150;
  // The default method B has no secondary slab of its own: its governing load is given here.
  ComponentiCarichi carichi = ComponentiCarico(p);
  carichi.QCombSec = 180;
  const StatoSolaio& d = p.Stato[StatoOpera::Post];
  {
    ModelloTelaio m;
    PreparaModello(m, p, StatoOpera::Post);
    ASSERT_TRUE(CostruisciModello(m, p, carichi, StatoOpera::Post, TipoModello::TraveX).Valido);
    ASSERT_EQ(m.NumAste(), 1);
    // The default method B: the trimmers along X span between the axes of the trimmers along Y.
    EXPECT_FLOAT_EQ(m.Aste[0].L, d.DimXForo + d.CordY.Base);
    // Cut joists span the longer strip beside the opening: max(430 - 280, 130) = 150 cm.
    const float w = (150 + d.CordX.Base) / 2;
    // Plus the beam's own weight (b h, 2500 kg/m3, daN/cm) and its additional line load.
    const float S = d.CordX.Base * d.CordX.Altezza * 2500 / 1e6f;
    EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -(G1 / 10000 * w + S));
    EXPECT_FLOAT_EQ(m.CasiCarico[1].Q2[0], -(G2 / 10000 * w + d.CordX.CaricoG2 / 100));
    EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[0], -(Q / 10000 * w));  // floor: qG = Q
    EXPECT_EQ(m.Aste[0].IndSez, m.IndSezTelaio[0]);
  }
  {
    ModelloTelaio m;
    PreparaModello(m, p, StatoOpera::Post);
    ASSERT_TRUE(CostruisciModello(m, p, carichi, StatoOpera::Post, TipoModello::TravettoSecondario).Valido);
    ASSERT_EQ(m.NumAste(), 1);
    EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -250.0f / 10000 * d.IntTravSec);
    EXPECT_FLOAT_EQ(m.CasiCarico[1].Q2[0], -150.0f / 10000 * d.IntTravSec);
    EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[0], -180.0f / 10000 * d.IntTravSec);
    EXPECT_EQ(m.Aste[0].IndSez, m.IndSezTelaio[3]);
  }
}

// Method C's beam along Y carries, on every stretch, its own weight and what stands on its own
// width (the slab's G2 and Q over BY = 20 cm) with its additional line load; beside the opening the
// secondary joists add half the strip between the beams, DimXForo / 2 = 75 cm of the secondary
// slab. By hand (daN/cm): S = 20 x 24 x 2500 / 1e6 = 1.2; own width G2 0.02 x 20 = 0.4, Q 0.02 x
// 20 = 0.4; pY = 3; strip G1Sec 0.025 x 75 = 1.875, G2Sec 0.015 x 75 = 1.125, QCombSec 0.018 x 75
// = 1.35.
TEST(CostruisciModello, MethodCBeamAlongYCarriesWhatStandsOnEachStretch) {
  Progetto p = ProgettoDiProva();
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Post].CordY.CaricoG2 = 300;  // daN/m
  p.G1Sec = 250;
  p.G2Sec = 150;
  p.QSec = 180;  // a floor: QCombSec = QSec
  const StatoSolaio& d = p.Stato[StatoOpera::Post];
  ASSERT_FLOAT_EQ(d.CordY.Base, 20);
  ASSERT_FLOAT_EQ(d.DimXForo, 150);
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::TraveY).Valido);
  ASSERT_EQ(m.NumAste(), 3);  // slab before (Ln = 130), the opening, slab after (Lf = 150)
  struct Tratto {
    float L, g1, g2, q;  // cm, daN/cm by hand
  };
  const Tratto attesi[] = {{130, 1.2f + 1.875f, 0.4f + 3 + 1.125f, 0.4f + 1.35f},
                           {150, 1.2f, 0.4f + 3, 0.4f},
                           {150, 1.2f + 1.875f, 0.4f + 3 + 1.125f, 0.4f + 1.35f}};
  for (size_t e = 0; e < 3; ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(m.Aste[e].L, attesi[e].L);
    EXPECT_NEAR(m.CasiCarico[0].Q2[e], -attesi[e].g1, 1e-5);
    EXPECT_NEAR(m.CasiCarico[1].Q2[e], -attesi[e].g2, 1e-5);
    EXPECT_NEAR(m.CasiCarico[2].Q2[e], -attesi[e].q, 1e-5);
    for (const CasoCarico& c : m.CasiCarico) EXPECT_EQ(c.Q1[e], 0);  // level: nothing along it
  }
  for (const CasoCarico& c : m.CasiCarico)
    for (float v : c.Nodali3) EXPECT_EQ(v, 0);

  // What the loads add up to reaches the supports: simply supported, each case's two reactions
  // together are the sum of load times length, 130 + 150 + 150 cm.
  VincoliEstremi(m, 0, 0);
  const float pesi[3][3] = {{attesi[0].g1, attesi[1].g1, attesi[2].g1},
                            {attesi[0].g2, attesi[1].g2, attesi[2].g2},
                            {attesi[0].q, attesi[1].q, attesi[2].q}};
  for (int caso = 0; caso < 3; ++caso) {
    SCOPED_TRACE(caso);
    ASSERT_TRUE(RisolviCondizione(m, p, StatoOpera::Post, caso, TipoModello::TraveX).Convergente());
    const std::vector<double> r = Reazioni(m);
    const double totale = 130.0 * pesi[caso][0] + 150.0 * pesi[caso][1] + 150.0 * pesi[caso][2];
    EXPECT_NEAR(std::fabs(r[2] + r[static_cast<size_t>(3 * (m.NumNodi() - 1) + 2)]), totale, 1e-3 * totale);
  }
}

TEST(CostruisciModello, PitchedRoofIsLaidAlongTheSlope) {
  Progetto p = ProgettoDiProva();
  p.LatoY = 500;
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  float c = 0, s = 0;
  SenCosFalda(p, c, s);
  // Gravity components of G1 on the slope.
  ComponentiCarichi carichi;
  carichi.G1Perp = G1 / 10000 * c;
  carichi.G1Par = G1 / 10000 * s;
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Ante);
  ASSERT_TRUE(CostruisciModello(m, p, carichi, StatoOpera::Ante, TipoModello::Travetto).Valido);
  ASSERT_EQ(m.NumNodi(), 2);
  EXPECT_NEAR(m.Nodi[1].X, 500 * std::sqrt(3.0) / 2, 1e-3);
  EXPECT_NEAR(m.Nodi[1].Y, 250, 1e-3);
  EXPECT_NEAR(m.Aste[0].L, 500, 1e-3);
  EXPECT_NEAR(m.QuotaMediaModello, 125, 1e-3);
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q1[0], -G1 / 10000 * s * 62);
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -G1 / 10000 * c * 62);

  // A transverse beam stays on the X axis whatever the pitch; a pitch of 0.005 degrees is flat.
  ModelloTelaio t;
  PreparaModello(t, p, StatoOpera::Post);
  ASSERT_TRUE(CostruisciModello(t, p, carichi, StatoOpera::Post, TipoModello::TraveX).Valido);
  EXPECT_EQ(t.Nodi[1].Y, 0);
  p.AngoloFalda = 0.005f;
  ModelloTelaio f;
  PreparaModello(f, p, StatoOpera::Ante);
  ASSERT_TRUE(CostruisciModello(f, p, carichi, StatoOpera::Ante, TipoModello::Travetto).Valido);
  EXPECT_EQ(f.Nodi[1].Y, 0);
  EXPECT_EQ(f.QuotaMediaModello, 0);
  // Any other slab is laid level whatever pitch it keeps from before its type was changed.
  p.AngoloFalda = 30;
  p.Tipologia = UsoSolaio::CoperturaPiana;
  ModelloTelaio g;
  PreparaModello(g, p, StatoOpera::Ante);
  ASSERT_TRUE(CostruisciModello(g, p, carichi, StatoOpera::Ante, TipoModello::Travetto).Valido);
  EXPECT_EQ(g.Nodi[1].Y, 0);
}

TEST(CostruisciModello, SegmentsOfNoLengthRefuseTheModelAndLeaveTheStoreAsItWas) {
  Progetto p = ProgettoDiProva();
  // The opening ends 10 cm before the slab edge while CordX is 35 wide: the slab after the
  // trimmer would be 10 - 17.5 cm long.
  p.Stato[StatoOpera::Post].DistYForo = p.LatoY - p.Stato[StatoOpera::Post].DimYForo - 10;
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  const int sezioni = m.NumSezioni();
  const RisultatoModello r = CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::CordoloY);
  EXPECT_FALSE(r.Valido);
  EXPECT_NE(r.Messaggio.find("dopo il foro ha lunghezza nulla o negativa (-7.50 cm)"),
            std::string::npos)
      << r.Messaggio;
  EXPECT_EQ(m.NumAste(), 0);
  EXPECT_EQ(m.NumNodi(), 0);
  EXPECT_EQ(m.NumCasiCarico(), 0);
  EXPECT_EQ(m.NumSezioni(), sezioni);

  // An unknown model or state is refused.
  EXPECT_FALSE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, static_cast<TipoModello>(4)).Valido);
  EXPECT_FALSE(CostruisciModello(m, p, ComponentiCarico(p), static_cast<StatoOpera>(2), TipoModello::Travetto).Valido);
  EXPECT_EQ(m.NumAste(), 0);
}

TEST(CostruisciModello, SectionsWithoutToppingAreRectangles) {
  Progetto p = ProgettoDiProva();
  p.SpessoreCappa = 0;
  p.Stato[StatoOpera::Post].Foro = 0;  // no joist cut: the half of the cut joists is taken as one joist
  ModelloTelaio m;
  CreaSezioni(m, p, StatoOpera::Post);
  const SezioneTelaio& trav = m.Sezioni[static_cast<size_t>(m.IndSezTelaio[2])];
  EXPECT_EQ(trav.Forma, 1);
  EXPECT_FLOAT_EQ(trav.Area, 12 * 24);
  const SezioneTelaio& meta = m.Sezioni[static_cast<size_t>(m.IndSezTelaio[4])];
  EXPECT_EQ(meta.Forma, 1);
  EXPECT_FLOAT_EQ(meta.Dimensioni[0], 6);
  // Same shape and size: one section (secondary joists 12 wide like the main ones).
  EXPECT_EQ(m.IndSezTelaio[3], m.IndSezTelaio[2]);
}

TEST(CostruisciModello, MaterialsComeFromTheCatalogue) {
  Progetto p = ProgettoDiProva();
  p.Stato[StatoOpera::Post].IndClsCordoli = 8;
  ModelloTelaio m;
  CreaMateriali(m, p, StatoOpera::Post);
  ASSERT_EQ(m.NumMateriali(), 2);
  EXPECT_EQ(m.Materiali[static_cast<size_t>(m.IndMatTelaio[0])].Ecm, CalcestruzzoCatalogo(8).Ecm);
  EXPECT_EQ(m.Materiali[static_cast<size_t>(m.IndMatTelaio[1])].Ecm, CalcestruzzoCatalogo(p.IndCls).Ecm);
}

TEST(CostruisciModello, HelperValues) {
  Progetto p;
  p.LatoY = 600;
  p.Stato[StatoOpera::Ante].DistYForo = 300;
  p.Stato[StatoOpera::Ante].DimYForo = 100;
  EXPECT_FLOAT_EQ(LuceTravettiTagliati(p, StatoOpera::Ante), 300);
  p.Stato[StatoOpera::Ante].DistYForo = 150;
  EXPECT_FLOAT_EQ(LuceTravettiTagliati(p, StatoOpera::Ante), 350);

  struct Caso {
    const char* nome;
    float Q, QNeve, psi0Q, psi0Neve, atteso;  // daN/m2 in, daN/cm2 out
  };
  const std::vector<Caso> casi = {
      {"floor", 200, 0, 0.7f, 0.5f, 200.0f / 10000},
      {"snow governs", 50, 120, 0, 0.5f, 120.0f / 10000},
      {"live load governs", 200, 120, 0, 0.5f, (200 + 0.5f * 120) / 10000},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    p.Q = c.Q;
    p.QNeve = c.QNeve;
    p.Psi0Q = c.psi0Q;
    p.Psi0Neve = c.psi0Neve;
    EXPECT_FLOAT_EQ(CaricoVariabileGoverno(p), c.atteso);
  }

  ModelloTelaio m;
  const int mat = TrovaMateriale(m, 300000, 130000, 2500, "C25/30");
  const int sez = TrovaSezione(m, 1, {20, 40, 0, 0, 0, 0});
  EXPECT_FLOAT_EQ(PesoProprioSezione(m, mat, sez), 20 * 40 * 2500 / 1e6f);  // daN/cm
}

TEST(SenCosFalda, SnapsSmallPitchesAndKeepsTheSign) {
  struct Caso {
    float angolo, c, s;
  };
  const std::vector<Caso> casi = {{0, 1, 0},
                                  {0.0057f, 1, 0},
                                  {0.01f, 1, 0.000174533f},
                                  {30, 0.866025f, 0.5f},
                                  {-30, 0.866025f, -0.5f}};
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.angolo);
    Progetto p;
    p.Tipologia = UsoSolaio::CoperturaFalda;
    p.AngoloFalda = k.angolo;
    float c = -9, s = -9;
    SenCosFalda(p, c, s);
    EXPECT_NEAR(c, k.c, 1e-6);
    EXPECT_NEAR(s, k.s, 1e-6);
    // A floor or a flat roof keeps the pitch typed before its type changed, and lies level.
    for (const UsoSolaio tipologia : {UsoSolaio::Solaio, UsoSolaio::CoperturaPiana}) {
      p.Tipologia = tipologia;
      SenCosFalda(p, c, s);
      EXPECT_EQ(c, 1);
      EXPECT_EQ(s, 0);
    }
  }
}

TEST(CodiciVincolo, VariantsOfEachModel) {
  Progetto p;
  p.ArmTrav.VincMaxIni = 3;
  p.ArmTrav.VincMaxFin = 2;
  p.ArmTrav.VincMinIni = 1;
  p.ArmTrav.VincMinFin = 0;
  p.Stato[StatoOpera::Post].ArmTravSec.VincMaxIni = 4;
  p.Stato[StatoOpera::Post].ArmTravSec.VincMaxFin = 4;
  p.Stato[StatoOpera::Post].ArmTravSec.VincMinIni = 2;
  p.Stato[StatoOpera::Post].ArmTravSec.VincMinFin = 1;
  struct Caso {
    TipoModello modello;
    int variante, ini, fin;
  };
  const std::vector<Caso> casi = {{TipoModello::Travetto, 1, 3, 2},           {TipoModello::CordoloY, 0, 1, 0},
                                  {TipoModello::TraveY, 1, 3, 2},             {TipoModello::TraveX, 1, 1, 1},
                                  {TipoModello::TraveX, 0, 0, 0},             {TipoModello::TravettoSecondario, 1, 4, 4},
                                  {TipoModello::TravettoSecondario, 0, 2, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "modello " << static_cast<int>(c.modello) << " variante " << c.variante);
    int a = -1, b = -1;
    CodiciVincolo(p, StatoOpera::Post, c.modello, c.variante, a, b);
    EXPECT_EQ(a, c.ini);
    EXPECT_EQ(b, c.fin);
  }

  ModelloTelaio m;
  const int mat = TrovaMateriale(m, 300000, 0, 2500, "C");
  const int sez = TrovaSezione(m, 1, {20, 40, 0, 0, 0, 0});
  AggiungiAsta(m, 0, 0, 100, 0, mat, sez);
  AggiungiAsta(m, 100, 0, 200, 0, mat, sez);
  VincoliEstremi(m, 4, 2);
  EXPECT_EQ(m.Nodi[0].Vinc, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(m.Nodi[1].Vinc, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(m.Nodi[2].Vinc, (std::array<int, 3>{0, 1, 0}));
}

TEST(CostruisciModello, OpeningAtASideOfTheSlabKeepsTheModelAsLongAsTheSlab) {
  // Without a trimmer on the side where the opening zone reaches the slab's edge, the stretch
  // along the opening runs to the support: the joists still span LatoY, not LatoY + bX/2.
  struct Caso {
    const char* nome;
    int metodo;
    TipoModello modello;
    float distY, dimY;
  };
  const std::vector<Caso> casi = {
      {"B, opening from the edge Y = 0", 1, TipoModello::CordoloY, 0, 300},
      {"B, zone cut by the edge Y = 0", 1, TipoModello::CordoloY, 5, 300},
      {"B, opening to the far edge", 1, TipoModello::CordoloY, 130, 300},
      {"A, opening from the edge Y = 0", 0, TipoModello::TravettoBordo, 0, 300},
      {"A, opening to the far edge", 0, TipoModello::TravettoBordo, 130, 300},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoDiProva();
    ModelloTelaio m;
    ASSERT_TRUE(ModelloForoLungoY(m, p, static_cast<Metodo>(c.metodo), c.modello, c.distY, c.dimY).Valido);
    EXPECT_NEAR(m.LunghezzaModello, p.LatoY, 1e-3);
    float somma = 0;
    for (const AstaTelaio& a : m.Aste) somma += a.L;
    EXPECT_NEAR(somma, p.LatoY, 1e-3);
  }
}

TEST(CostruisciModello, TrimmerAxisOnTheSupportTypedWithDecimalsIsRefusedNotCrashed) {
  // The far trimmer's axis lies on the slab edge (DistYForo = LatoY - DimYForo - bX/2), typed
  // with one decimal: the slab after it has no length, but the sums in single precision leave
  // a few hundred-thousandths of a cm, or a segment that the nodes' 1e-5 tolerance then drops.
  struct Caso {
    float latoY, dimY, bX;
  };
  const std::vector<Caso> casi = {{400, 122.2f, 20}, {400, 100, 22.4f}, {400.7f, 100, 20.6f},
                                  {400.7f, 111.1f, 20.6f}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.latoY << " " << c.dimY << " " << c.bX);
    Progetto p = ProgettoDiProva();
    p.LatoY = c.latoY;
    p.Stato[StatoOpera::Post].DimYForo = c.dimY;
    p.Stato[StatoOpera::Post].CordX.Base = c.bX;
    p.Stato[StatoOpera::Post].DistYForo = std::nearbyint((c.latoY - c.dimY - c.bX / 2) * 10) / 10;
    ASSERT_TRUE(GeometriaDelloStato(p, StatoOpera::Post).SolaioDopoY);
    ModelloTelaio m;
    PreparaModello(m, p, StatoOpera::Post);
    RisultatoModello r;
    ASSERT_NO_THROW(r = CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::CordoloY));
    EXPECT_FALSE(r.Valido);
    EXPECT_NE(r.Messaggio.find("il tratto dopo il foro ha lunghezza"), std::string::npos)
        << r.Messaggio;
    EXPECT_EQ(m.NumAste(), 0);
    EXPECT_EQ(m.NumCasiCarico(), 0);
  }
}

TEST(CostruisciModello, DefaultPostOperamMethodAHasThreeSegmentsAndBothBeamsReactions) {
  // By hand from the default method-A state: opening 90 x 150 at (150, 150), beams along X
  // 20 x 24. Zone along Y 130..320: Ln = 130, Lf = 430 - 150 - 150 = 130. Joists at 7 + 62 j:
  // right edges 13, 75, 137 before X 150, left edges 249..497 (five) after X 240, so one cut
  // joist (n = 1). Segments 10 + 130, 20 + 150, 130 - 10.
  Progetto p = ProgettoDiProva();
  p.ClasseForo = Metodo::A;
  DefaultPostOperam(p);
  ASSERT_EQ(GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati, 1);
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::TravettoBordo).Valido);
  ASSERT_EQ(m.NumAste(), 3);
  const std::vector<float> attese = {140, 170, 120};
  for (size_t e = 0; e < 3; ++e) EXPECT_FLOAT_EQ(Lunghezze(m)[e], attese[e]);
  for (const AstaTelaio& a : m.Aste) {
    EXPECT_EQ(a.IndSez, m.IndSezTelaio[2]);  // the joist throughout, in the slab's concrete
    EXPECT_EQ(a.IndMat, m.IndMatTelaio[1]);
  }
  // A whole strip of 62 cm outside, half of it along the opening.
  EXPECT_FLOAT_EQ(m.CasiCarico[0].Q2[0], -G1 / 10000 * 62);
  EXPECT_FLOAT_EQ(m.CasiCarico[1].Q2[1], -G2 / 10000 * 31);
  EXPECT_FLOAT_EQ(m.CasiCarico[2].Q2[2], -Q / 10000 * 62);
  // Each beam carries the cut joist over a quarter of its span, n i L / 4 = 62 * 130 / 4 =
  // 2015 cm2 of slab, and its own weight over the length built on the edge joist's side: half
  // the span between the whole joists at 131 and 255, 62, and the 11 cm the beam is built past
  // that joist's axis (it ends at 137 - 12 - 5 = 120), 73 cm in all: 20 * 24 cm2 * 2500 kg/m3 =
  // 1.2 daN/cm, * 73 = 87.6 daN (not 54 on the opening's 90), in the g1 case only.
  for (int nodo : {1, 2}) {
    SCOPED_TRACE(nodo);
    EXPECT_FLOAT_EQ(m.CasiCarico[0].Nodali3[static_cast<size_t>(nodo)], -(2015 * G1 / 10000 + 87.6f));
    EXPECT_FLOAT_EQ(m.CasiCarico[1].Nodali3[static_cast<size_t>(nodo)], -(2015 * G2 / 10000));
    EXPECT_FLOAT_EQ(m.CasiCarico[2].Nodali3[static_cast<size_t>(nodo)], -(2015 * Q / 10000));
  }
  EXPECT_EQ(m.CasiCarico[0].Nodali3[0], 0);
  EXPECT_EQ(m.CasiCarico[0].Nodali3[3], 0);
}

TEST(CostruisciModello, AMillimetreOfSlabAfterTheTrimmerIsKeptAFiftiethIsNot) {
  // Default method B: CordX 35 wide, opening 150 long; the slab after the far trimmer's axis
  // is LatoY - DistYForo - 150 - 17.5.
  struct Caso {
    float distY, dopo;  // cm
    bool valido;
  };
  const std::vector<Caso> casi = {{262.4f, 0.1f, true}, {262.48f, 0.02f, false}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.distY);
    Progetto p = ProgettoDiProva();
    p.Stato[StatoOpera::Post].DistYForo = c.distY;
    ModelloTelaio m;
    PreparaModello(m, p, StatoOpera::Post);
    const RisultatoModello r = CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::CordoloY);
    EXPECT_EQ(r.Valido, c.valido) << r.Messaggio;
    if (c.valido) {
      ASSERT_EQ(m.NumAste(), 3);
      EXPECT_NEAR(m.Aste[2].L, c.dopo, 1e-4);
    } else {
      EXPECT_NE(r.Messaggio.find("dopo il foro ha lunghezza quasi nulla (0.02 cm)"),
                std::string::npos)
          << r.Messaggio;
    }
  }
}

// The members along X rest on the edge joist (method A) or on the trimmer along Y (method B)
// only where the opening builds them: below it, above it, or nowhere when the opening runs the
// whole length in Y. Method B by hand: half a trimmer along X, 35 x 24 at 2500 kg/m3 over half
// its span between the trimmers along Y, (150 + 25) / 2 cm, in the g1 case; method A: the beam's
// n i L / 4 of slab plus its weight over half its span between the joists 131 and 255 and the
// stretch built past the joist's axis.
TEST(CostruisciModello, PointLoadsOnlyWhereAMemberAlongXIsBuilt) {
  struct Caso {
    const char* nome;
    int metodo;
    TipoModello modello;
    float distY, dimY;
    std::vector<int> nodiCaricati;
  };
  const std::vector<Caso> casi = {
      {"B, inside", 1, TipoModello::CordoloY, 130, 150, {1, 2}},
      {"B, from the edge Y = 0", 1, TipoModello::CordoloY, 0, 150, {1}},
      {"B, to the far edge", 1, TipoModello::CordoloY, 280, 150, {1}},
      {"B, whole length in Y", 1, TipoModello::CordoloY, 0, 430, {}},
      {"A, inside", 0, TipoModello::TravettoBordo, 150, 150, {1, 2}},
      {"A, whole length in Y", 0, TipoModello::TravettoBordo, 0, 430, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoDiProva();
    ModelloTelaio m;
    ASSERT_TRUE(ModelloForoLungoY(m, p, static_cast<Metodo>(c.metodo), c.modello, c.distY, c.dimY).Valido);
    const StatoSolaio& s = p.Stato[StatoOpera::Post];
    const float peso = s.CordX.Base * s.CordX.Altezza * 2500 / 1e6f;
    for (int nodo = 0; nodo < m.NumNodi(); ++nodo) {
      SCOPED_TRACE(nodo);
      const bool caricato =
          std::find(c.nodiCaricati.begin(), c.nodiCaricati.end(), nodo) != c.nodiCaricati.end();
      const float g1 = m.CasiCarico[0].Nodali3[static_cast<size_t>(nodo)];
      if (!caricato) {
        for (const CasoCarico& caso : m.CasiCarico) EXPECT_EQ(caso.Nodali3[static_cast<size_t>(nodo)], 0);
      } else if (c.metodo == 1) {
        EXPECT_FLOAT_EQ(g1, -peso * (s.DimXForo + s.CordY.Base) / 2);
      } else {
        // 62 cm spacing, one cut joist, spans 130 below (150 - 20) and 130 above; the beam's
        // weight over half its span and the 11 cm built past the joist's axis.
        EXPECT_FLOAT_EQ(g1, -(62.0f * 130 / 4 * G1 / 10000 + peso * ((255 - 131) / 2 + 11)));
      }
    }
    if (c.nodiCaricati.empty()) {
      // Nothing rests on it: one segment from support to support, as long as the slab.
      ASSERT_EQ(m.NumAste(), 1);
      EXPECT_FLOAT_EQ(m.Aste[0].L, p.LatoY);
    }
  }
}

// The members across the opening along X span between the bearings they are built on, worked by
// hand on the default slab: joists 12 cm wide at 62 cm, axes at 7 + 62 k (7, 69, 131, 193, 255,
// ...); method A has no trimmer along X, so its zone is the opening; the trimmers along Y are 25
// cm wide in method B, the beams along Y 20 cm in method C.
TEST(CostruisciModello, MembersAlongXSpanBetweenTheirBearingsAsBuilt) {
  struct Caso {
    const char* nome;
    int metodo;
    float distX, dimX;
    float inizio, fine;  // cm, the bearing lines by hand
    bool sostegno1, sostegno2;
  };
  const std::vector<Caso> casi = {
      // Zone 150..240: joist 131 (edge 137) and 255 (edge 249) stand whole beside it.
      {"A predefinito", 0, 150, 90, 131, 255, false, false},
      // Zone 150..210, the opening of 60: the same joists, 124 against 60.
      {"A foro di 60", 0, 150, 60, 131, 255, false, false},
      // Zone 136..189 cuts joists 131 and 193: the beam rests on 69 and 255.
      {"A su due travetti tagliati", 0, 136, 53, 69, 255, false, false},
      // Zone 0..100: at the slab's side the beam runs into the support; joist 131 (edge 125).
      {"A al lato sinistro", 0, 0, 100, 0, 131, true, false},
      // Zone 5..95: slab remains before it, but no whole joist (joist 7 reaches 13).
      {"A senza travetto integro prima", 0, 5, 90, 0, 131, true, false},
      {"A su tutta la luce in X", 0, 0, 510, 0, 510, true, true},
      // Trimmers along Y at 95..120 and 270..295: axes 107.5 and 282.5, DimX + BY = 175.
      {"B predefinito", 1, 120, 150, 107.5f, 282.5f, false, false},
      // From the support line to the one trimmer along Y, 150..175.
      {"B al lato sinistro", 1, 0, 150, 0, 162.5f, true, false},
      {"B al lato destro", 1, 360, 150, 347.5f, 510, false, true},
      {"B su tutta la luce in X", 1, 0, 510, 0, 510, true, true},
      // Beams along Y at 100..120 and 270..290: axes 110 and 280, DimX + BY = 170.
      {"C predefinito", 2, 120, 150, 110, 280, false, false},
      {"C al lato sinistro", 2, 0, 150, 0, 160, true, false},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = ForoLungoX(static_cast<Metodo>(k.metodo), k.distX, k.dimX);
    const LuceTrasversale l = LuceMembriX(p, StatoOpera::Post);
    ASSERT_TRUE(l.Presente);
    EXPECT_FLOAT_EQ(l.Inizio, k.inizio);
    EXPECT_FLOAT_EQ(l.Fine, k.fine);
    EXPECT_EQ(l.Sostegno1, k.sostegno1);
    EXPECT_EQ(l.Sostegno2, k.sostegno2);
    // The model of those members is laid on that span, level, in one element.
    ModelloTelaio m;
    PreparaModello(m, p, StatoOpera::Post);
    ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, k.metodo == 2 ? TipoModello::TravettoSecondario : TipoModello::TraveX).Valido);
    ASSERT_EQ(m.NumAste(), 1);
    EXPECT_FLOAT_EQ(m.Aste[0].L, k.fine - k.inizio);
    EXPECT_FLOAT_EQ(m.LunghezzaModello, k.fine - k.inizio);
  }
  // Nothing crosses the opening of a state without one, nor method C's opening over the whole
  // length in Y, which leaves no secondary joist.
  Progetto p = ProgettoDiProva();
  EXPECT_FALSE(LuceMembriX(p, StatoOpera::Ante).Presente);
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Post].DistYForo = 0;
  p.Stato[StatoOpera::Post].DimYForo = p.LatoY;
  EXPECT_FALSE(LuceMembriX(p, StatoOpera::Post).Presente);
}

// What a member along X carries of itself, its own weight (g1) and its additional line load
// (g2), reaches the member it rests on as the end reaction of its own model: the point load on
// the edge joist (method A) or on the trimmer along Y (method B) is that reaction, w L / 2 on the
// span the member is built on, not on the opening's size. Worked by hand with no slab load, so
// that nothing but those two parts is on either model (units: daN/cm, cm, daN):
// - method A, beam 20 x 24 at 2500 kg/m3: S = 1.2 daN/cm; between the whole joists 131 and 255,
//   L = 124: S L / 2 = 74.4 daN; at the slab's left side, from the support to joist 131: 78.6;
// - method B, trimmer 35 x 24: S = 2.1 daN/cm; between the trimmers' axes 107.5 and 282.5,
//   L = 175: 183.75 daN; from the support to the one trimmer along Y, L = 162.5: 170.625;
// - a wall of 1000 daN/m on the member, 10 daN/cm: 620 daN over 124 cm, 875 over 175.
// Besides the end reaction the edge joist of method A takes the weight of the beam built past its
// axis, 6 + 5 = 11 cm: 1.2 x 11 = 13.2 daN more in g1 (the wall stands on the joist itself there).
TEST(CostruisciModello, TheCarrierTakesTheEndReactionOfTheMemberAlongX) {
  struct Caso {
    const char* nome;
    int metodo;
    float distX, dimX, caricoG2;  // cm, cm, daN/m
    float L, W, WG2;              // cm, daN, daN by hand
    float sbalzo = 0;             // daN, weight built past the carrier's axis
  };
  const std::vector<Caso> casi = {
      {"A predefinito", 0, 150, 90, 0, 124, 74.4f, 0, 13.2f},
      {"A con muro", 0, 150, 90, 1000, 124, 74.4f, 620, 13.2f},
      {"A al lato sinistro", 0, 0, 100, 1000, 131, 78.6f, 655, 13.2f},
      {"B predefinito", 1, 120, 150, 0, 175, 183.75f, 0},
      {"B con muro", 1, 120, 150, 1000, 175, 183.75f, 875},
      {"B al lato sinistro", 1, 0, 150, 1000, 162.5f, 170.625f, 812.5f},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = ForoLungoX(static_cast<Metodo>(k.metodo), k.distX, k.dimX);
    p.Stato[StatoOpera::Post].CordX.CaricoG2 = k.caricoG2;
    p.G1 = p.G2 = p.Q = 0;

    // The member along X, simply supported on its span: each end takes w L / 2.
    ModelloTelaio m1;
    PreparaModello(m1, p, StatoOpera::Post);
    ASSERT_TRUE(CostruisciModello(m1, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::TraveX).Valido);
    ASSERT_FLOAT_EQ(m1.LunghezzaModello, k.L);
    VincoliEstremi(m1, 0, 0);
    double reazione[2] = {0, 0};  // g1, g2 at the start; the end is checked equal
    for (int caso = 0; caso < 2; ++caso) {
      ASSERT_TRUE(RisolviCondizione(m1, p, StatoOpera::Post, caso, TipoModello::TraveX).Convergente());
      const std::vector<double> r = Reazioni(m1);
      EXPECT_NEAR(std::fabs(r[2]), std::fabs(r[5]), 1e-3);
      reazione[caso] = std::fabs(r[2]);
    }
    EXPECT_NEAR(reazione[0], k.W, 1e-3);
    EXPECT_NEAR(reazione[1], k.WG2, 1e-3);

    // The carrier: the same figures, on each node where a member along X meets it.
    ModelloTelaio m2;
    PreparaModello(m2, p, StatoOpera::Post);
    ASSERT_TRUE(CostruisciModello(m2, p, ComponentiCarico(p), StatoOpera::Post, k.metodo == 0 ? TipoModello::TravettoBordo : TipoModello::CordoloY).Valido);
    ASSERT_EQ(m2.NumAste(), 3);
    for (int nodo : {1, 2}) {
      SCOPED_TRACE(nodo);
      EXPECT_NEAR(m2.CasiCarico[0].Nodali3[static_cast<size_t>(nodo)], -(reazione[0] + k.sbalzo), 1e-3);
      EXPECT_NEAR(m2.CasiCarico[1].Nodali3[static_cast<size_t>(nodo)], -reazione[1], 1e-3);
      EXPECT_EQ(m2.CasiCarico[2].Nodali3[static_cast<size_t>(nodo)], 0);
    }
  }
}

// Method B with an opening between two joists: DistX 90, DimX 20 and trimmers along Y 15 wide give
// the zone 75..125, and the joists 63..75 and 125..137 stand whole on its limits, so no joist is
// cut. The model is the trimmer along Y alone, between the axes of the trimmers along X (35 + 150
// = 185 cm), in the trimmers' concrete and section, under its own weight (15 x 24 x 2500 / 1e6 =
// 0.9 daN/cm) and the G2 and Q on its 15 cm; nothing rests on it between its bearings.
TEST(CostruisciModello, MethodBWithNoJoistCutIsTheTrimmerAlone) {
  // An opening 20 wide at distX between trimmers along Y 15 wide, and its model 3.
  auto modello = [](Progetto& p, ModelloTelaio& m, float distX) {
    p = ForoLungoX(Metodo::B, distX, 20);
    p.Stato[StatoOpera::Post].CordY.Base = 15;
    PreparaModello(m, p, StatoOpera::Post);
    return CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::CordoloY).Valido;
  };
  Progetto p;
  ModelloTelaio m;
  ASSERT_TRUE(modello(p, m, 90));
  ASSERT_EQ(GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati, 0);
  EXPECT_FALSE(TravettiTagliati(p, StatoOpera::Post));
  ASSERT_EQ(m.NumAste(), 1);
  EXPECT_FLOAT_EQ(m.Aste[0].L, 185);
  EXPECT_EQ(m.Aste[0].IndSez, m.IndSezTelaio[1]);
  EXPECT_EQ(m.Aste[0].IndMat, m.IndMatTelaio[0]);
  EXPECT_NEAR(m.CasiCarico[0].Q2[0], -0.9f, 1e-6);
  EXPECT_NEAR(m.CasiCarico[1].Q2[0], -G2 / 10000 * 15, 1e-6);
  EXPECT_NEAR(m.CasiCarico[2].Q2[0], -Q / 10000 * 15, 1e-6);
  for (const CasoCarico& c : m.CasiCarico)
    for (float v : c.Nodali3) EXPECT_EQ(v, 0);
  // One cut joist brings the joists back: DistX 80 moves the zone to 65..115 over joist 63..75.
  Progetto q;
  ModelloTelaio mq;
  ASSERT_TRUE(modello(q, mq, 80));
  ASSERT_EQ(GeometriaDelloStato(q, StatoOpera::Post).NumTravetti.Tagliati, 1);
  EXPECT_EQ(mq.NumAste(), 3);
}
