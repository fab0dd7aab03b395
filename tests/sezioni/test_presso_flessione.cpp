// N-M engine against hand calculations: stress block, pure compression and tension, steel-governed strip.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "analysis/sezioni/presso_flessione.h"

using namespace sezioni;

namespace {

constexpr double kPi = 3.14159265358979;
double AreaBarra(int dmm) { return kPi * dmm * dmm / 400.0; }  // cm2

// C25/30 with FC 1 and gamma_c 1.5, alpha_cc 1; B450C with gamma_s 1.15 (N/mm2).
LeggiMateriali Leggi() {
  LeggiMateriali m;
  m.fcd = 24.9 / 1.5;
  m.fyd = 450.0 / 1.15;
  return m;
}

SezionePoligonale Rettangolo(double b, double h) {
  SezionePoligonale s;
  s.vertici = {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}};
  return s;
}

// A bar row seen from the compressed edge, for the hand calculations.
struct Strato {
  double z;     // cm below the compressed edge
  double area;  // cm2
};

double Radice(const std::function<double(double)>& f, double a, double b) {
  for (int i = 0; i < 200; ++i) {
    const double m = 0.5 * (a + b);
    if ((f(a) < 0) == (f(m) < 0)) a = m; else b = m;
  }
  return 0.5 * (a + b);
}

// Hand value with the concrete at eps_cu on the edge (neutral axis depth x <= h): the
// parabola-rectangle block of a rectangle is 17/21 b x fcd acting 99/238 x below the edge; bars take
// min(Es eps, fyd) and, where compressed, give back the concrete they displace. Moment about
// mid-depth, kN m.
double MomentoStressBlock(double b, double h, const std::vector<Strato>& strati, double NkN,
                          const LeggiMateriali& m, double* xOut = nullptr) {
  auto forze = [&](double x, double* momento) {
    const double Cc = 17.0 / 21.0 * b * x * m.fcd * 0.1;  // kN
    double N = Cc, M = Cc * (h / 2 - 99.0 / 238.0 * x);
    for (const Strato& s : strati) {
      const double eps = 0.0035 * (x - s.z) / x;
      double sigma = std::max(-m.fyd, std::min(m.fyd, m.Es * eps));
      if (eps >= 0.002) sigma -= m.fcd;
      else if (eps > 0) sigma -= m.fcd * (1 - (1 - eps / 0.002) * (1 - eps / 0.002));
      N += sigma * s.area * 0.1;
      M += sigma * s.area * 0.1 * (h / 2 - s.z);
    }
    if (momento) *momento = M;
    return N;
  };
  const double x = Radice([&](double x) { return forze(x, nullptr) - NkN; }, 1e-6, h);
  if (xOut) *xOut = x;
  double M = 0;
  forze(x, &M);
  return M / 100.0;
}

}  // namespace

// 30 x 40, C25/30, B450C, bars of 16 mm with their centre 4.6 cm from the faces (d = 35.4 cm).
TEST(PressoFlessione, RettangoloControStressBlock) {
  const double As = 3 * AreaBarra(16);
  struct Caso {
    const char* nome;
    bool barreSopra;
    double N;  // kN
  };
  const std::vector<Caso> casi = {
      {"3 barre inferiori, N = 0", false, 0},
      {"3 + 3 barre, N = 0", true, 0},
      {"3 barre inferiori, N = 300 kN", false, 300},
      {"3 + 3 barre, N = 300 kN", true, 300},
  };
  const LeggiMateriali m = Leggi();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    SezionePoligonale s = Rettangolo(30, 40);
    std::vector<Strato> strati = {{35.4, As}};
    for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, -15.4, AreaBarra(16)});
    if (c.barreSopra) {
      for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, 15.4, AreaBarra(16)});
      strati.push_back({4.6, As});
    }
    const RisultatoNM r = MomentoResistente(s, m, c.N, 1, 0);
    ASSERT_EQ(r.esito, EsitoNM::Ok);
    double x = 0;
    const double atteso = MomentoStressBlock(30, 40, strati, c.N, m, &x);
    // The engine integrates the same law exactly; 0.1 % covers the bisection stop only.
    EXPECT_NEAR(r.MRx, atteso, 1e-3 * atteso);
    EXPECT_NEAR(r.profAsseNeutro, x, 1e-3 * x);
    EXPECT_NEAR(r.MRy, 0, 1e-9);
  }
}

// The closed form of the singly reinforced case: x = As fyd / (0.8095 b fcd), Mu = As fyd (d - 0.416 x).
TEST(PressoFlessione, SempliceArmaturaFormulaChiusa) {
  const LeggiMateriali m = Leggi();
  SezionePoligonale s = Rettangolo(30, 40);
  for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, -15.4, AreaBarra(16)});
  const double T = 3 * AreaBarra(16) * m.fyd * 0.1;  // kN
  const double x = T / (0.8095 * 30 * m.fcd * 0.1);  // cm
  const double Mu = T * (35.4 - 0.416 * x) / 100;    // kN m, about 77.8
  const RisultatoNM r = MomentoResistente(s, m, 0, 1, 0);
  ASSERT_EQ(r.esito, EsitoNM::Ok);
  EXPECT_NEAR(r.MRx, Mu, 0.005 * Mu);
  EXPECT_NEAR(r.MRx, 77.8, 0.5);
  // A hogging moment on the mirrored section gives the same magnitude with the action's sign.
  for (Barra& b : s.barre) b.y = -b.y;
  const RisultatoNM neg = MomentoResistente(s, m, 0, -1, 0);
  ASSERT_EQ(neg.esito, EsitoNM::Ok);
  EXPECT_NEAR(neg.MRx, -r.MRx, 1e-6 * Mu);
}

// Axial limits: N = fcd (Ac - As) + As min(fyd, Es eps_c2) and N = -As fyd; beyond them, status out of range.
TEST(PressoFlessione, LimitiAssialiEFuoriDominio) {
  const LeggiMateriali m = Leggi();
  SezionePoligonale s = Rettangolo(30, 40);
  for (double y : {-15.4, 15.4})
    for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, y, AreaBarra(16)});
  const double As = 6 * AreaBarra(16);
  const double NMax = (m.fcd * (30 * 40 - As) + As * std::min(m.fyd, m.Es * 0.002)) * 0.1;
  const double NMin = -As * m.fyd * 0.1;
  const RisultatoNM r0 = MomentoResistente(s, m, 0, 1, 0);
  EXPECT_NEAR(r0.NRdMax, NMax, 1e-9 * NMax);
  EXPECT_NEAR(r0.NRdMin, NMin, 1e-9 * -NMin);

  struct Caso {
    const char* nome;
    double N;
    EsitoNM esito;
  };
  const std::vector<Caso> casi = {
      {"oltre lo schiacciamento", NMax * 1.001, EsitoNM::FuoriDominio},
      {"oltre la trazione", NMin * 1.001, EsitoNM::FuoriDominio},
      {"appena dentro in compressione", NMax * 0.999, EsitoNM::Ok},
      {"appena dentro in trazione", NMin * 0.999, EsitoNM::Ok},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const RisultatoNM r = MomentoResistente(s, m, c.N, 1, 0);
    EXPECT_EQ(r.esito, c.esito);
    if (c.esito == EsitoNM::FuoriDominio) {
      EXPECT_EQ(r.MRx, 0);
      EXPECT_FALSE(r.messaggio.empty());
    } else {
      EXPECT_GT(r.MRx, 0);
    }
  }
}

// Axial force high enough that the neutral axis falls below the section (x > h): the strain plane
// turns about the point 3/7 h below the top, where the strain is eps_c2. With u = (z - zC) / (x - zC)
// the concrete strain is eps_c2 (1 - u) below zC, so the parabola part of the block integrates to
// (x - zC) [U - U^3/3] and its moment about the top to (x - zC) [zC (U - U^3/3) + (x - zC)(U^2/2 - U^4/4)],
// U = (h - zC) / (x - zC); above zC the block is fcd b zC acting at zC / 2.
TEST(PressoFlessione, SezioneTuttaCompressa) {
  const LeggiMateriali m = Leggi();
  const double b = 30, h = 40, A = 3 * AreaBarra(16);
  const std::vector<Strato> strati = {{4.6, A}, {35.4, A}};
  const double zC = 3.0 / 7.0 * h;
  auto forze = [&](double x, double* momento) {  // kN; moment about mid-depth, kN cm
    const double U = (h - zC) / (x - zC);
    const double area = zC + (x - zC) * (U - U * U * U / 3);
    const double primo = zC * zC / 2 + (x - zC) * (zC * (U - U * U * U / 3) +
                                                    (x - zC) * (U * U / 2 - U * U * U * U / 4));
    const double Cc = b * m.fcd * area * 0.1;
    double N = Cc, M = Cc * h / 2 - b * m.fcd * primo * 0.1;
    for (const Strato& s : strati) {
      const double eps = m.epsC2 * (x - s.z) / (x - zC);
      const double sc = eps >= m.epsC2 ? m.fcd : m.fcd * (1 - (1 - eps / m.epsC2) * (1 - eps / m.epsC2));
      const double f = (std::min(m.fyd, m.Es * eps) - sc) * s.area * 0.1;
      N += f;
      M += f * (h / 2 - s.z);
    }
    if (momento) *momento = M;
    return N;
  };
  SezionePoligonale s = Rettangolo(b, h);
  for (double y : {-15.4, 15.4})
    for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, y, AreaBarra(16)});
  for (double xAtteso : {42.0, 60.0, 150.0}) {
    SCOPED_TRACE(xAtteso);
    const double N = forze(xAtteso, nullptr);
    double M = 0;
    forze(xAtteso, &M);
    const RisultatoNM r = MomentoResistente(s, m, N, 1, 0);
    ASSERT_EQ(r.esito, EsitoNM::Ok);
    EXPECT_NEAR(r.profAsseNeutro, xAtteso, 1e-3 * xAtteso);
    EXPECT_NEAR(r.MRx, M / 100, 1e-3 * M / 100);
  }
}

// Default joist T section, 62/12, h 24, topping 4: 2 bars of 12 mm with cover 2.5 (d = 20.9).
TEST(PressoFlessione, TravettoSezioneT) {
  const LeggiMateriali m = Leggi();
  const double yf = 12 - 4;
  SezionePoligonale s;
  s.vertici = {{-31, 12}, {31, 12}, {31, yf}, {6, yf}, {6, -12}, {-6, -12}, {-6, yf}, {-31, yf}};
  const double As = 2 * AreaBarra(12);
  const double T = As * m.fyd * 0.1;  // kN

  // Sagging: the block stays in the flange, so the 62 cm rectangle formula holds.
  s.barre = {{0, -12 + 0.6 + 2.5, As}};
  const double xPos = T / (17.0 / 21.0 * 62 * m.fcd * 0.1);
  ASSERT_LT(xPos, 4.0);
  const RisultatoNM pos = MomentoResistente(s, m, 0, 1, 0);
  ASSERT_EQ(pos.esito, EsitoNM::Ok);
  EXPECT_NEAR(pos.profAsseNeutro, xPos, 1e-3 * xPos);
  EXPECT_LT(pos.profAsseNeutro, 4.0);
  const double MPos = T * (20.9 - 99.0 / 238.0 * xPos) / 100;
  EXPECT_NEAR(pos.MRx, MPos, 1e-3 * MPos);

  // Hogging with the bars at the top (cover 2): the 12 cm web is compressed, d = 24 - 2.6 = 21.4.
  s.barre = {{0, 12 - 0.6 - 2.0, As}};
  const double xNeg = T / (17.0 / 21.0 * 12 * m.fcd * 0.1);
  ASSERT_LT(xNeg, 20.0);
  const RisultatoNM neg = MomentoResistente(s, m, 0, -1, 0);
  ASSERT_EQ(neg.esito, EsitoNM::Ok);
  EXPECT_NEAR(neg.profAsseNeutro, xNeg, 1e-3 * xNeg);
  const double MNeg = T * (21.4 - 99.0 / 238.0 * xNeg) / 100;
  EXPECT_NEAR(neg.MRx, -MNeg, 1e-3 * MNeg);
}

// A lightly reinforced strip 100 x 20 with one 8 mm bar at d = 17: the steel reaches eps_ud before
// the concrete reaches eps_cu. With top strain e <= eps_c2 (c = eps_c2) and x = e d / (e + eps_ud) the
// block is b x fcd (e/c - e^2/(3c^2)); its resultant lies x/e * int(sigma eps)/int(sigma) above the
// neutral axis.
TEST(PressoFlessione, RegioneAcciaioAlLimite) {
  const LeggiMateriali m = Leggi();
  SezionePoligonale s = Rettangolo(100, 20);
  const double As = AreaBarra(8), d = 17;
  s.barre = {{0, 10 - d, As}};
  const double c = m.epsC2, eud = m.epsUd, T = As * m.fyd * 0.1;
  auto blocco = [&](double e) {  // kN, compressive resultant
    const double x = e * d / (e + eud);
    return 100 * x * m.fcd * 0.1 * (e / c - e * e / (3 * c * c));
  };
  const double e = Radice([&](double e) { return blocco(e) - T; }, 1e-7, c);
  const double x = e * d / (e + eud);
  // Centroid of the block from the neutral axis: x/e * int(sigma eps) / int(sigma), in strain terms.
  const double num = 2 * e * e * e / (3 * c) - e * e * e * e / (4 * c * c);
  const double den = e * e / c - e * e * e / (3 * c * c);
  const double zNeutro = x / e * num / den;
  const double Mu = T * (d - x + zNeutro) / 100;  // kN m, lever arm from the bar to the resultant
  const RisultatoNM r = MomentoResistente(s, m, 0, 1, 0);
  ASSERT_EQ(r.esito, EsitoNM::Ok);
  EXPECT_NEAR(r.profAsseNeutro, x, 1e-3 * x);
  EXPECT_NEAR(r.MRx, Mu, 1e-3 * Mu);
}

// Turning the section by a quarter turn and the moment with it gives the same resistance about the
// other axis: catches sign slips in the turned axes.
TEST(PressoFlessione, RotazioneDegliAssi) {
  const LeggiMateriali m = Leggi();
  SezionePoligonale s;
  s.vertici = {{-31, 12}, {31, 12}, {31, 8}, {6, 8}, {6, -12}, {-6, -12}, {-6, 8}, {-31, 8}};
  s.barre = {{0, -8.9, 2.26}, {3, 9.4, 1.0}};
  SezionePoligonale ruotata = s;  // (x, y) -> (y, -x): the top goes to +x
  for (Punto& p : ruotata.vertici) p = {p.y, -p.x};
  for (Barra& b : ruotata.barre) b = {b.y, -b.x, b.area};
  for (double N : {0.0, 150.0, -50.0}) {
    SCOPED_TRACE(N);
    const RisultatoNM a = MomentoResistente(s, m, N, 1, 0);
    const RisultatoNM b = MomentoResistente(ruotata, m, N, 0, 1);
    ASSERT_EQ(a.esito, EsitoNM::Ok);
    ASSERT_EQ(b.esito, EsitoNM::Ok);
    EXPECT_NEAR(b.MRy, a.MRx, 1e-6 * std::abs(a.MRx));
    // The off-centre bar gives a moment about the other axis; it turns with the section.
    EXPECT_NEAR(b.MRx, -a.MRy, 1e-6 * std::abs(a.MRx));
  }
}

TEST(PressoFlessione, DatiNonValidi) {
  LeggiMateriali m = Leggi();
  SezionePoligonale vuota;
  EXPECT_EQ(MomentoResistente(vuota, m, 0, 1, 0).esito, EsitoNM::DatiNonValidi);
  SezionePoligonale s = Rettangolo(30, 40);
  m.fcd = 0;  // a concrete without strength would make every section "verified" at Mu 0
  EXPECT_EQ(MomentoResistente(s, m, 0, 1, 0).esito, EsitoNM::DatiNonValidi);
  m = Leggi();
  EXPECT_EQ(MomentoResistente(s, m, std::nan(""), 1, 0).esito, EsitoNM::DatiNonValidi);
}
