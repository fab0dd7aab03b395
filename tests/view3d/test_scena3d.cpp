// The 3D scene of the default project, checked box by box against values worked out by hand.
#include <gtest/gtest.h>

#include <array>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "view3d/fotogramma3d.h"
#include "view3d/registra3d.h"
#include "view3d/scena3d.h"

namespace {

using T = Chiamata3D::Tipo;

// Default slab: LatoX 510, LatoY 430, B 12, H 24, I 62, topping 4 cm.
// nInterassi = round(510 - 12) \ 62 = 8, margine = (510 - 8 * 62) / 2 = 7: axes 7 + 62 i.
constexpr float kMargine = 7, kI = 62, kB = 12, kH = 24, kS = 4, kLatoX = 510, kLatoY = 430;
float Asse(int i) { return kMargine + i * kI; }

Progetto Predefinito(Metodo metodo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Elevazione3D = 22;
  return p;
}

Renderer3DRegistra Scena(Progetto& p) {
  Renderer3DRegistra r;
  DisegnaScena3D(p, r);
  return r;
}

struct Box {
  float x1, y1, z1, x2, y2, z2;
  int facce;
};

bool Uguale(const Chiamata3D& c, const Box& b) {
  auto v = [](float a, float e) { return std::abs(a - e) < 1e-3f; };
  return v(c.A.X, b.x1) && v(c.A.Y, b.y1) && v(c.A.Z, b.z1) && v(c.B.X, b.x2) && v(c.B.Y, b.y2) &&
         v(c.B.Z, b.z2) && c.Intero1 == b.facce;
}

void ContieneEsattamente(const std::vector<Chiamata3D>& scatole, const std::vector<Box>& attese) {
  ASSERT_EQ(scatole.size(), attese.size());
  for (const Box& b : attese) {
    const bool trovata =
        std::any_of(scatole.begin(), scatole.end(), [&](const Chiamata3D& c) { return Uguale(c, b); });
    EXPECT_TRUE(trovata) << "manca la scatola (" << b.x1 << "," << b.y1 << "," << b.z1 << ")-("
                         << b.x2 << "," << b.y2 << "," << b.z2 << ") facce " << b.facce;
  }
}

// True when the box covers some of the rectangle's inside in plan.
bool Invade(const Chiamata3D& c, float x1, float x2, float y1, float y2) {
  const float ax = std::min(c.A.X, c.B.X), bx = std::max(c.A.X, c.B.X);
  const float ay = std::min(c.A.Y, c.B.Y), by = std::max(c.A.Y, c.B.Y);
  return ax < x2 - 1e-3f && bx > x1 + 1e-3f && ay < y2 - 1e-3f && by > y1 + 1e-3f;
}

}  // namespace

TEST(Scena3D, SolaioSenzaForoNoveTravettiCappaEOttoCampiDiLaterizi) {
  Progetto p = Predefinito(Metodo::B);
  p.Stato3D = StatoOpera::Ante;  // the ante-operam state has no opening
  Renderer3DRegistra r = Scena(p);
  const float e = kH - kS;
  std::vector<Box> cls;
  for (int i = 0; i <= 8; ++i) cls.push_back({Asse(i) - kB / 2, 0, 0, Asse(i) + kB / 2, kLatoY, e, 2});
  cls.push_back({0, 0, e, kLatoX, kLatoY, kH, 1});
  ContieneEsattamente(r.Scatole(0), cls);
  EXPECT_FLOAT_EQ(Asse(8), 503);  // the row is centred: 7 cm at each side
  // Eight bays, nine webs each (five upright, four level).
  EXPECT_EQ(r.Scatole(1).size(), 8u * 9u);
  // The first block: upright webs every (I - B - 1) / 4 = 12.25 cm from the joist face at 13.
  const auto blocchi = r.Scatole(1);
  EXPECT_TRUE(Uguale(blocchi[0], {13, 0, 0, 14, kLatoY, e, 3}));
  EXPECT_TRUE(Uguale(blocchi[4], {13 + 4 * 12.25f, 0, 0, 14 + 4 * 12.25f, kLatoY, e, 3}));
  // Level webs centred on z = k (e - 0.5) / 3: the lowest half below the slab, the top at e.
  EXPECT_TRUE(Uguale(blocchi[5], {13, 0, -0.5f, 63, kLatoY, 0.5f, 3}));
  EXPECT_TRUE(Uguale(blocchi[8], {13, 0, e - 1, 63, kLatoY, e, 3}));
}

TEST(Scena3D, MetodoBQuattroCordoliEIlSolaioFermoAllaZonaDelForo) {
  Progetto p = Predefinito(Metodo::B);
  Renderer3DRegistra r = Scena(p);
  // Zone: opening 150 x 150 at (120, 130) widened by CordY.Base 25 on X and CordX.Base 35 on Y.
  const float zx1 = 120 - 25, zx2 = 120 + 150 + 25, zy1 = 130 - 35, zy2 = 130 + 150 + 35;
  EXPECT_FLOAT_EQ(zx1, 95);
  EXPECT_FLOAT_EQ(zy2, 315);
  // Equal depths: the trimmers along Y run through the corners, those along X stop at them.
  ContieneEsattamente(r.Scatole(3), {{zx1, zy1, 0, zx1 + 25, zy2, 24, 3},
                                     {zx2 - 25, zy1, 0, zx2, zy2, 24, 3},
                                     {zx1 + 25, zy1, 0, zx2 - 25, zy1 + 35, 24, 3},
                                     {zx1 + 25, zy2 - 35, 0, zx2 - 25, zy2, 24, 3}});
  // Joists 0, 1 end at 13 and 75 <= 95: before the zone; 5..8 start at 311.. >= 295: after it;
  // joists 2..4 (axes 131, 193, 255) stop at the zone on both sides.
  const float e = kH - kS;
  std::vector<Box> cls;
  for (int i : {0, 1, 5, 6, 7, 8}) cls.push_back({Asse(i) - 6, 0, 0, Asse(i) + 6, kLatoY, e, 2});
  for (int i : {2, 3, 4}) {
    cls.push_back({Asse(i) - 6, 0, 0, Asse(i) + 6, zy1, e, 2});
    cls.push_back({Asse(i) - 6, zy2, 0, Asse(i) + 6, kLatoY, e, 2});
  }
  // Topping around the zone: xPrima = 75, xDopo = 311.
  struct Piano {
    float x1, y1, x2, y2;
  };
  for (Piano b : std::vector<Piano>{{0, 0, 75, kLatoY}, {311, 0, kLatoX, kLatoY}, {zx1, 0, zx2, zy1},
                                    {zx1, zy2, zx2, kLatoY}, {75, 0, zx1, kLatoY}, {zx2, 0, 311, kLatoY}})
    cls.push_back({b.x1, b.y1, e, b.x2, b.y2, kH, 1});
  ContieneEsattamente(r.Scatole(0), cls);
  for (const Chiamata3D& c : r.Scatole(0)) EXPECT_FALSE(Invade(c, zx1, zx2, zy1, zy2));
  for (const Chiamata3D& c : r.Scatole(1)) EXPECT_FALSE(Invade(c, zx1, zx2, zy1, zy2));
  // Blocks: one whole bay before, three after, bays 1..4 cut to both sides of the zone (8), as
  // nine webs each; the cut bays beside the zone keep the upright webs starting within it:
  // 75 and 87.25 before it, 297.75 and 310 after it (x = 311 - 62 + 12 = 261), with 4 level webs.
  EXPECT_EQ(r.Scatole(1).size(), 12u * 9u + 2u * (2u + 4u));
  // No reinforcement while "Struttura c.a." is off.
  EXPECT_TRUE(r.DiTipo(T::Striscia).empty());
}

TEST(Scena3D, MetodoBStrutturaFerriEStaffeDentroICordoli) {
  Progetto p = Predefinito(Metodo::B);
  p.Mostra3DStruttura = 1;
  Renderer3DRegistra r = Scena(p);
  const auto strisce = r.DiTipo(T::Striscia);
  std::vector<Chiamata3D> ferri, staffe;
  for (const auto& s : strisce) (s.Punti.size() == 5 ? staffe : ferri).push_back(s);
  // Four trimmers of 3 top and 3 bottom bars; stirrups over 150 cm at 15 cm: 150 / 15 + 1 = 11.
  EXPECT_EQ(ferri.size(), 4u * 6u);
  EXPECT_EQ(staffe.size(), 4u * 11u);
  for (const auto& s : strisce) {
    EXPECT_FLOAT_EQ(s.Colore.B, 1);
    EXPECT_FLOAT_EQ(s.Valore, s.Punti.size() == 5 ? 2.0f : 3.0f);  // screen widths
  }
  // Near trimmer along Y (x 95..120), c = 2.5 + 1: bars at x = 95 + 1 + c + k W / 2 with
  // W = 25 - 2 (c + 1) = 16; along the trimmer between its covers, y = 95 + 2.5 to 315 - 2.5,
  // as the bill and the plan's bar schedule measure it; the top bar at z = 24 - c with legs of
  // min(24 - 5, 15) = 15 down to z = 5.5.
  std::vector<Chiamata3D> ferriY, staffeY;
  for (const auto& s : ferri)
    if (s.Punti[0].X == s.Punti[2].X) ferriY.push_back(s);
  for (const auto& s : staffe)
    if (s.Punti[0].Y == s.Punti[2].Y) staffeY.push_back(s);
  ASSERT_EQ(ferriY.size(), 2u * 6u);
  ASSERT_EQ(staffeY.size(), 2u * 11u);
  const auto& primo = ferriY[0];
  ASSERT_EQ(primo.Punti.size(), 4u);
  EXPECT_FLOAT_EQ(primo.Punti[0].X, 99.5f);
  EXPECT_FLOAT_EQ(primo.Punti[0].Y, 97.5f);
  EXPECT_FLOAT_EQ(primo.Punti[0].Z, 5.5f);
  EXPECT_FLOAT_EQ(primo.Punti[1].Z, 20.5f);
  EXPECT_FLOAT_EQ(primo.Punti[2].Y, 312.5f);
  EXPECT_FLOAT_EQ(ferriY[2].Punti[0].X, 99.5f + 16);
  // Its stirrups between the inner faces of the trimmers along X: y = 130, 145, ..., 280,
  // x from 95 + 2.5 to 120 - 2.5, z from 2.5 to 21.5.
  for (int k = 0; k < 11; ++k) {
    const auto& st = staffeY[k];
    EXPECT_FLOAT_EQ(st.Punti[0].Y, 130 + 15 * k);
    EXPECT_FLOAT_EQ(st.Punti[0].X, 97.5f);
    EXPECT_FLOAT_EQ(st.Punti[2].X, 117.5f);
    EXPECT_FLOAT_EQ(st.Punti[1].Z, 2.5f);
    EXPECT_FLOAT_EQ(st.Punti[0].Z, 21.5f);
  }
  // The concrete is translucent so the bars show through it.
  for (const auto& m : r.DiTipo(T::Materiale))
    EXPECT_FLOAT_EQ(m.Valore, m.Intero1 == 1 ? 1.0f : 0.4f);
}

TEST(Scena3D, MetodoATraviLungoXTravettoDiBordoEFerroInferiorePiegato) {
  Progetto p = Predefinito(Metodo::A);
  p.Mostra3DStruttura = 1;
  Renderer3DRegistra r = Scena(p);
  // Opening 90 x 150 at (150, 150), CordX.Base 20: zone X 150..240, Y 130..320.
  // Joists 0..2 end at 13, 75, 137 <= 150 (xPrima 137); 4..8 start at 249.. >= 240 (xDopo 249).
  // The beams pass 5 cm beyond the neighbouring joist: xa = 137 - 5 - 12, xb = 249 + 5 + 12.
  const float xa = 137 - 5 - 12, xb = 249 + 5 + 12;
  ContieneEsattamente(r.Scatole(3), {{xa, 130, 0, xb, 150, 24, 3}, {xa, 300, 0, xb, 320, 24, 3}});
  // A gap of 150 - 137 = 13 > B before the zone: an edge joist over the zone's Y range between
  // the beams, which pass through it; after it 249 - 240 = 9 <= B: none.
  const auto cls = r.Scatole(0);
  const bool bordo = std::any_of(cls.begin(), cls.end(), [](const Chiamata3D& c) {
    // Its cut ends, inside the beams, are not drawn.
    return Uguale(c, {150 - 12, 150, 0, 150, 300, 20, 2 | kSenzaLatoYMin | kSenzaLatoYMax});
  });
  EXPECT_TRUE(bordo);
  const bool bordoDopo = std::any_of(cls.begin(), cls.end(), [](const Chiamata3D& c) {
    return std::abs(c.A.X - 240) < 1e-3f && c.A.Z == 0;
  });
  EXPECT_FALSE(bordoDopo);
  // Bottom bar of the near beam: down a leg Lp = min(24 - 2 x 2.5, 15) = 15 at the cover 2.5
  // from the beam's end, along the top over the joist, 45 degrees down to the bottom and back:
  // 8 points with zb = 2.5 + 1, zt = 24 - 3.5 = 20.5, d = (zt - zb) + B = 29.
  const auto strisce = r.DiTipo(T::Striscia);
  const auto piegato = std::find_if(strisce.begin(), strisce.end(),
                                    [](const Chiamata3D& s) { return s.Punti.size() == 8; });
  ASSERT_NE(piegato, strisce.end());
  const auto& inf = *piegato;
  const float atteso[8][2] = {{xa + 2.5f, 20.5f - 15}, {xa + 2.5f, 20.5f}, {xa + 12, 20.5f},
                              {xa + 29, 3.5f},        {xb - 29, 3.5f},    {xb - 12, 20.5f},
                              {xb - 2.5f, 20.5f},     {xb - 2.5f, 20.5f - 15}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_FLOAT_EQ(inf.Punti[k].X, atteso[k][0]) << k;
    EXPECT_FLOAT_EQ(inf.Punti[k].Z, atteso[k][1]) << k;
  }
  // Stirrups from xa + B + H - 8 = 148 to xb - B - H + 8 = 238: 90 / 15 + 1 = 7 per beam.
  int staffe = 0;
  for (const auto& s : strisce)
    if (s.Punti.size() == 5) {
      ++staffe;
      EXPECT_GE(s.Punti[0].X, 148 - 1e-3f);
      EXPECT_LE(s.Punti[0].X, 238 + 1e-3f);
    }
  EXPECT_EQ(staffe, 2 * 7);
}

TEST(Scena3D, MetodoCTraviLungoYETravettiSecondari) {
  Progetto p = Predefinito(Metodo::C);
  p.Mostra3DStruttura = 1;
  Renderer3DRegistra r = Scena(p);
  // Opening 150 x 150 at (120, 130), CordY.Base 20: zone X 100..290, Y 130..280. The beams'
  // concrete runs the embedment of 20 into both supports, with their bars.
  ContieneEsattamente(r.Scatole(3), {{100, -20, 0, 120, kLatoY + 20, 24, 3},
                                     {270, -20, 0, 290, kLatoY + 20, 24, 3}});
  // Secondary joists between the beams' inner faces (120..270), 12 wide every 62 from each edge:
  // below the zone at 0 and 62 (the next would end at 136 > 130), then one flush with the zone
  // as 130 - 74 = 56 > 12; above it at 418, 356, 294 and one at 280 as 294 - 280 = 14 > 12.
  const float e = kH - kS;
  const std::vector<Box> secondari = {{120, 0, 0, 270, 12, e, 2},     {120, 62, 0, 270, 74, e, 2},
                                      {120, 130, 0, 270, 118, e, 2},  {120, 418, 0, 270, 430, e, 2},
                                      {120, 356, 0, 270, 368, e, 2},  {120, 294, 0, 270, 306, e, 2},
                                      {120, 280, 0, 270, 292, e, 2}};
  const auto cls = r.Scatole(0);
  for (const Box& b : secondari)
    EXPECT_TRUE(std::any_of(cls.begin(), cls.end(), [&](const Chiamata3D& c) { return Uguale(c, b); }))
        << b.y1;
  // No main joist crosses the beams' span (joists 2..4 are replaced).
  for (const Chiamata3D& c : cls)
    if (c.B.Z == e && c.A.Z == 0) {
      EXPECT_FALSE(c.A.X > 100 && c.B.X < 290 && c.B.Y - c.A.Y > 100);
    }
  // Stirrups over 0..430, as the bill counts them: floor(430 / 15) = 28 spacings, margin
  // (430 - 420) / 2 = 5: 29 a beam.
  int staffe = 0;
  for (const auto& s : r.DiTipo(T::Striscia))
    if (s.Punti.size() == 5) ++staffe;
  EXPECT_EQ(staffe, 2 * 29);
}

TEST(Scena3D, QuoteEvidenziate) {
  Progetto p = Predefinito(Metodo::B);
  struct Caso {
    int codice;
    Punto3D a, b;  // the dimension line
  };
  // x(1) = 69; hole markers at ym = 130 + 150 / 2 = 205, xm = 120 + 75 = 195, z = H + 0.5.
  const Caso casi[] = {
      {0, {0, kLatoY + 20, kH}, {kLatoX, kLatoY + 20, kH}},
      {1, {-20, 0, kH}, {-20, kLatoY, kH}},
      {2, {69 - 6, 0, -10}, {69 + 6, 0, -10}},
      {3, {69, -20, 0}, {69, -20, kH}},
      {4, {69, 0, -10}, {131, 0, -10}},
      {5, {-15, 0, kH}, {-15, 0, kH - kS}},
      {6, {120, 205, 24.5f}, {270, 205, 24.5f}},
      {7, {195, 130, 24.5f}, {195, 280, 24.5f}},
      {8, {0, 205, 24.5f}, {120, 205, 24.5f}},
      {9, {195, 0, 24.5f}, {195, 130, 24.5f}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.codice);
    p.QuotaEvidenziata = c.codice;
    const auto linee = Scena(p).DiTipo(T::Linea);
    ASSERT_EQ(linee.size(), 3u);
    EXPECT_FLOAT_EQ(linee[0].A.X, c.a.X);
    EXPECT_FLOAT_EQ(linee[0].A.Y, c.a.Y);
    EXPECT_FLOAT_EQ(linee[0].A.Z, c.a.Z);
    EXPECT_FLOAT_EQ(linee[0].B.X, c.b.X);
    EXPECT_FLOAT_EQ(linee[0].B.Y, c.b.Y);
    EXPECT_FLOAT_EQ(linee[0].B.Z, c.b.Z);
    for (const auto& l : linee) {
      EXPECT_FLOAT_EQ(l.Valore, 2);
      EXPECT_FLOAT_EQ(l.Colore.R + l.Colore.G + l.Colore.B, 0);
    }
  }
  // The ticks of "Lato X" cross the line at its ends, 10 cm either side of it.
  p.QuotaEvidenziata = 0;
  const auto linee = Scena(p).DiTipo(T::Linea);
  EXPECT_FLOAT_EQ(linee[1].A.Y, kLatoY + 30);
  EXPECT_FLOAT_EQ(linee[2].B.X, kLatoX);
  // Hole markers need an opening; -1 and unknown codes draw nothing.
  p.Stato3D = StatoOpera::Ante;
  for (int codice : {6, 7, 8, 9, -1, 10}) {
    p.QuotaEvidenziata = codice;
    EXPECT_TRUE(Scena(p).DiTipo(T::Linea).empty()) << codice;
  }
}

TEST(Scena3D, SenzaLateriziNessunBlocco) {
  for (int metodo : {0, 1, 2}) {
    Progetto p = Predefinito(static_cast<Metodo>(metodo));
    p.Mostra3DLaterizi = 0;
    EXPECT_TRUE(Scena(p).Scatole(1).empty()) << metodo;
  }
}

TEST(Scena3D, DivisoriProtetti) {
  // A spacing that rounds to no whole cm (never accepted by the grid, but possible in a damaged
  // file) draws an empty frame instead of dividing by zero.
  for (float interasse : {0.0f, 0.4f, -5.0f}) {
    Progetto p = Predefinito(Metodo::B);
    p.InterasseTravetti = interasse;
    p.QuotaEvidenziata = 0;
    const Renderer3DRegistra r = Scena(p);
    EXPECT_TRUE(r.Chiamate.empty()) << interasse;
  }
  // One bar in a row stands in the middle of the spread width; a stirrup spacing of 0 draws
  // no stirrups; neither divides by zero.
  Progetto p = Predefinito(Metodo::B);
  p.Mostra3DStruttura = 1;
  p.Stato[StatoOpera::Post].CordY.NFerriSup = 1;
  p.Stato[StatoOpera::Post].CordY.PassoStaffe = 0;
  const auto strisce = Scena(p).DiTipo(T::Striscia);
  int staffe = 0;
  for (const auto& s : strisce) {
    if (s.Punti.size() == 5) ++staffe;
    for (const auto& q : s.Punti) EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
  }
  EXPECT_EQ(staffe, 2 * 11);  // only the trimmers along X keep theirs
  const auto lungoY = std::find_if(strisce.begin(), strisce.end(), [](const Chiamata3D& s) {
    return s.Punti.size() == 4 && s.Punti[0].X == s.Punti[2].X;
  });
  ASSERT_NE(lungoY, strisce.end());
  EXPECT_FLOAT_EQ(lungoY->Punti[0].X, 99.5f + 8);  // 95 + 1 + 3.5 + W / 2
}

// The slab (joists, topping, blocks) is not drawn inside the members' concrete, where the
// members run into their supports included: two solids in one place show their coinciding faces
// as hairlines that flicker with the view, at one end of a beam and not at the other. Every
// method, the opening in the middle and against each side of the slab.
TEST(Scena3D, NienteSolaioDentroLeMembrature) {
  struct Caso {
    const char* nome;
    int metodo;
    float distX, distY;  // < 0: the default position
  };
  const Caso casi[] = {{"A", 0, -1, -1},        {"A al lato X", 0, 420, -1}, {"A da X = 0", 0, 0, -1},
                       {"B", 1, -1, -1},        {"B al lato Y", 1, -1, 0},   {"C", 2, -1, -1},
                       {"C da X = 0", 2, 0, -1}};
  auto dentro = [](const Chiamata3D& a, const Chiamata3D& m) {
    const float e = 1e-3f;
    auto sovrapposti = [e](float a1, float a2, float b1, float b2) {
      return std::min(a1, a2) < std::max(b1, b2) - e && std::min(b1, b2) < std::max(a1, a2) - e;
    };
    return sovrapposti(a.A.X, a.B.X, m.A.X, m.B.X) && sovrapposti(a.A.Y, a.B.Y, m.A.Y, m.B.Y) &&
           sovrapposti(a.A.Z, a.B.Z, m.A.Z, m.B.Z);
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = Predefinito(static_cast<Metodo>(c.metodo));
    if (c.distX >= 0) p.Stato[StatoOpera::Post].DistXForo = c.distX;
    if (c.distY >= 0) p.Stato[StatoOpera::Post].DistYForo = c.distY;
    p.Mostra3DLaterizi = 1;
    const Renderer3DRegistra r = Scena(p);
    const auto membri = r.Scatole(3);
    ASSERT_FALSE(membri.empty());
    std::vector<Chiamata3D> solaio = r.Scatole(0);
    const auto blocchi = r.Scatole(1);
    solaio.insert(solaio.end(), blocchi.begin(), blocchi.end());
    ASSERT_GT(solaio.size(), 10u);
    for (const Chiamata3D& m : membri)
      for (const Chiamata3D& b : solaio)
        EXPECT_FALSE(dentro(b, m)) << "(" << b.A.X << ", " << b.A.Y << ", " << b.A.Z << ")-(" << b.B.X << ", "
                                   << b.B.Y << ", " << b.B.Z << ") nel membro (" << m.A.X << ", " << m.A.Y
                                   << ")-(" << m.B.X << ", " << m.B.Y << ")";
  }
}

// A box leaves out the sides it is told to, and only those.
TEST(Scena3D, LatiTralasciatiDiUnaScatola) {
  std::array<FacciaScatola, 6> f;
  EXPECT_EQ(FacceScatola({0, 0, 0}, {1, 2, 3}, 3, f), 6);
  const int n = FacceScatola({0, 0, 0}, {1, 2, 3}, 1 | kSenzaLatoXMin | kSenzaLatoYMax, f);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(f[0].Normale.Y, -1);  // the near side along Y
  EXPECT_FLOAT_EQ(f[1].Normale.X, 1);   // the far side along X
  EXPECT_FLOAT_EQ(f[2].Normale.Z, 1);   // the top
}

TEST(Scena3D, FotogrammaCameraLuceERotazionePrimaDellaScena) {
  Progetto p = Predefinito(Metodo::B);
  Renderer3DRegistra r;
  DisegnaFotogramma3D(p, r, 704, 421);
  ASSERT_GE(r.Chiamate.size(), 6u);
  EXPECT_EQ(r.Chiamate[0].T, T::Inquadra);
  EXPECT_EQ(r.Chiamate[1].T, T::Pulisci);
  EXPECT_EQ(r.Chiamate[2].T, T::Camera);
  EXPECT_FLOAT_EQ(r.Chiamate[2].Valore, 44);  // eye at z = 2 x Elevazione3D
  EXPECT_EQ(r.Chiamate[3].T, T::Luci);
  EXPECT_EQ(r.Chiamate[4].T, T::Ruota);
  EXPECT_FLOAT_EQ(r.Chiamate[4].Valore, 120);
}

TEST(Scena3D, ForoAiBordiETravettiSecondariFitti) {
  const float e = kH - kS;
  auto travetti = [&](const Renderer3DRegistra& r) {
    std::vector<Chiamata3D> t;
    for (const Chiamata3D& c : r.Scatole(0))
      if ((c.Intero1 & 3) == 2) t.push_back(c);
    return t;
  };
  {
    SCOPED_TRACE("metodo A, zona fino a LatoX");
    Progetto p = Predefinito(Metodo::A);
    p.Stato[StatoOpera::Post].DistXForo = 420;  // 420 + 90 = LatoX
    const Renderer3DRegistra r = Scena(p);
    // Joists 0..6 end at 13..385 <= 420; a gap of 420 - 385 = 35 > B gets the edge joist
    // before the zone, between the beams (Y 150..300); joists 7 and 8 stop at the zone (Y
    // 130..320) and nothing is drawn after it, no edge joist either. The beams, embedded back
    // to 385 - 5 - 12 = 368, pass through joist 6 (373..385), drawn in three pieces.
    bool bordo = false;
    for (const Chiamata3D& c : travetti(r)) {
      if (c.A.X >= 420) {
        EXPECT_TRUE(c.B.Y <= 130 || c.A.Y >= 320) << c.A.X;
      }
      EXPECT_LE(c.B.X, 509 + 1e-3f);
      if (Uguale(c, {408, 150, 0, 420, 300, e, 2 | kSenzaLatoYMin | kSenzaLatoYMax})) bordo = true;
    }
    EXPECT_TRUE(bordo);
    EXPECT_EQ(travetti(r).size(), 6u + 3u + 1u + 2u * 2u);
  }
  {
    SCOPED_TRACE("metodo B, zona da X = 0");
    Progetto p = Predefinito(Metodo::B);
    p.Stato[StatoOpera::Post].DistXForo = 25;  // less CordY.Base 25: the zone starts at 0
    const Renderer3DRegistra r = Scena(p);
    // Joist 0 (1..13) reaches into the zone: two pieces, no full-length joist before it, and no
    // topping strip or block before the zone.
    for (const Chiamata3D& c : r.Scatole(0)) EXPECT_FALSE(c.A.X < 1e-3f && c.B.X < 1 + 1e-3f && c.A.Z == e);
    const auto cls = r.Scatole(0);
    EXPECT_TRUE(std::any_of(cls.begin(), cls.end(),
                            [&](const Chiamata3D& c) { return Uguale(c, {1, 0, 0, 13, 95, e, 2}); }));
    for (const Chiamata3D& c : travetti(r)) EXPECT_FALSE(c.A.X < 13 && c.B.Y - c.A.Y > kLatoY - 1);
  }
  {
    SCOPED_TRACE("metodo C, travetti secondari ogni cm");
    Progetto p = Predefinito(Metodo::C);
    p.Stato[StatoOpera::Post].IntTravSec = 1;
    p.Stato[StatoOpera::Post].BaseTravSec = 0.5f;
    const Renderer3DRegistra r = Scena(p);
    // Below the zone (Y 0..130) 130 would fit, above it (280..430) 150: 101 on each side from
    // the edge, then one flush with the zone, as the gaps 130 - 100.5 and 329.5 - 280 exceed
    // the joist's width.
    int sotto = 0, sopra = 0;
    for (const Chiamata3D& c : travetti(r))
      if (c.A.X == 120 && c.B.X == 270) (std::max(c.A.Y, c.B.Y) <= 130 ? sotto : sopra)++;
    EXPECT_EQ(sotto, 101 + 1);
    EXPECT_EQ(sopra, 101 + 1);
  }
  {
    SCOPED_TRACE("metodo C, foro dal bordo Y = 0");
    Progetto p = Predefinito(Metodo::C);
    p.Stato[StatoOpera::Post].DistYForo = 0;
    const Renderer3DRegistra r = Scena(p);
    int sotto = 0;
    for (const Chiamata3D& c : travetti(r))
      if (c.A.X == 120 && c.B.X == 270 && std::min(c.A.Y, c.B.Y) < 150) ++sotto;
    EXPECT_EQ(sotto, 0);
  }
}

// The 3D view lays the stirrups the plan and the bill of materials count: the same number and
// the same places along each member, for every method and for an opening against a slab side.
TEST(Scena3D, StaffeComeNelComputo) {
  for (int metodo : {0, 1, 2})
    for (float distX : {120.0f, 0.0f}) {
      SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", foro a x = " << distX);
      Progetto p = Predefinito(static_cast<Metodo>(metodo));
      p.Stato[StatoOpera::Post].DistXForo = distX;
      p.Mostra3DStruttura = 1;
      Renderer3DRegistra r = Scena(p);
      std::vector<float> lungoX, lungoY;  // stirrup abscissas along each member's axis
      for (const auto& s : r.DiTipo(T::Striscia)) {
        if (s.Punti.size() != 5) continue;
        // A stirrup lies square to its member: its along-axis coordinate is the same at all points.
        if (s.Punti[0].X == s.Punti[2].X) lungoX.push_back(s.Punti[0].X);
        else lungoY.push_back(s.Punti[0].Y);
      }
      size_t attesiX = 0, attesiY = 0;
      const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
      for (int dir : {0, 1}) {
        const TrattiMembro t = TrattiDelMembro(p, StatoOpera::Post, static_cast<Direzione>(dir));
        if (!t.Presente) continue;
        const DatiCordolo& m = dir == 0 ? p.Stato[StatoOpera::Post].CordX : p.Stato[StatoOpera::Post].CordY;
        const FilaStaffe f = StaffeMembro(m, t.Staffe1, t.Staffe2);
        std::vector<float>& visti = dir == 0 ? lungoX : lungoY;
        for (int k = 0; k < f.Numero; ++k)
          EXPECT_TRUE(std::any_of(visti.begin(), visti.end(),
                                  [&](float x) { return std::fabs(x - f.Posizione(k)) < 1e-3f; }))
              << "dir " << dir << " stirrup " << k << " at " << f.Posizione(k);
        // Two members in each direction where slab remains on both sides of the opening.
        (dir == 0 ? attesiX : attesiY) +=
            static_cast<size_t>(f.Numero) * (dir == 0 ? g.SolaioPrimaY + g.SolaioDopoY : g.SolaioPrimaX + g.SolaioDopoX);
      }
      EXPECT_EQ(lungoX.size(), attesiX);
      EXPECT_EQ(lungoY.size(), attesiY);
    }
}

// With "Struttura c.a." the concrete is see-through: whatever is opaque (bars, stirrups, hollow
// blocks) comes before the first see-through box, with or without an opening, so that the
// renderer can draw the see-through last without hiding what lies behind it.
TEST(Scena3D, OpacoPrimaDelTrasparente) {
  for (int foro : {0, 1}) {
    SCOPED_TRACE(foro);
    Progetto p = Predefinito(Metodo::B);
    p.Mostra3DStruttura = 1;
    p.Mostra3DLaterizi = 1;
    p.Stato[StatoOpera::Post].Foro = foro;
    const Renderer3DRegistra r = Scena(p);
    float alpha = 1;
    bool trasparente = false;
    int opachi = 0;
    for (const Chiamata3D& c : r.Chiamate) {
      if (c.T == T::Materiale) alpha = c.Valore;
      if (c.T == T::Scatola && alpha < 1) trasparente = true;
      if ((c.T == T::Scatola && alpha >= 1) || c.T == T::Striscia) {
        EXPECT_FALSE(trasparente) << "opaque after see-through";
        ++opachi;
      }
    }
    EXPECT_TRUE(trasparente);
    EXPECT_GT(opachi, 0);
  }
}
