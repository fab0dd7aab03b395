// The members across the opening along X are checked on the span they are built on: the report's
// tables against closed forms worked by hand on that span, and the verdict of a member that fails
// on it though it would pass on the opening's size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/formato.h"
#include "progetto_trave.h"
#include "report/capitolo_trave.h"
#include "report/relazione.h"

using namespace prova_trave;

namespace {

using Righe = std::vector<std::vector<std::string>>;

// The second model's part of the post-operam chapter: from its title on.
std::string SecondoModello(Progetto& p) {
  std::vector<unsigned char> png;
  const std::string t = ScriviTrave(p, StatoOpera::Post, png);
  const char* titolo = p.ClasseForo == Metodo::A   ? "Verifica della trave trasversale"
                       : p.ClasseForo == Metodo::B ? "Verifica dei cordoli in direzione X"
                                           : "Verifica dei travetti secondari in direzione X";
  const size_t i = t.find(titolo);
  return i == std::string::npos ? "" : t.substr(i);
}

// SLU load (daN/cm) of the members along X of methods A and B, by hand: G1, G2 and Q on half the
// longer cut span plus the member's width, its own weight b h 2500 kg/m3 and its line load
// (daN/m). Of a secondary joist: the secondary slab's loads on its spacing (a floor: Q = QSec).
float CaricoMembroX(const Progetto& p) {
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  if (p.ClasseForo == Metodo::C)
    return (p.GammaG1 * p.G1Sec + p.GammaG2 * p.G2Sec + p.GammaQ * p.QSec) / 10000 * s.IntTravSec;
  const float luce = std::max(p.LatoY - s.DistYForo - s.DimYForo, s.DistYForo);
  const float w = (luce + s.CordX.Base) / 2;
  const float S = s.CordX.Base * s.CordX.Altezza * 2500 / 1e6f;
  return (p.GammaG1 * p.G1 + p.GammaG2 * p.G2 + p.GammaQ * p.Q) / 10000 * w + p.GammaG1 * S +
         p.GammaG2 * s.CordX.CaricoG2 / 100;
}

Progetto Caso(int metodo, float distX, float dimX) {
  Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(metodo));
  p.G1Sec = 260;
  p.G2Sec = 320;
  p.QSec = 200;
  p.Stato[StatoOpera::Post].DistXForo = distX;
  p.Stato[StatoOpera::Post].DimXForo = dimX;
  return p;
}

// The row of the bending table with the sagging (or hogging) moment.
std::vector<std::string> RigaDiFlessione(const Righe& righe, bool positivo) {
  for (size_t r = 1; r < righe.size(); ++r)
    if (righe[r].size() >= 5 && (Numero(righe[r][1]) > 0) == positivo) return righe[r];
  return {};
}

// The first model's part of the post-operam chapter: what carries the members along X.
std::string PrimoModello(Progetto& p) {
  std::vector<unsigned char> png;
  const std::string t = ScriviTrave(p, StatoOpera::Post, png);
  const std::string secondo = SecondoModello(p);
  return secondo.empty() ? t : t.substr(0, t.size() - secondo.size());
}

// The bending moment the first solution table prints at node `nodo` ("( nodo B )").
double MomentoAlNodo(const std::string& t, const std::string& nodo) {
  for (const std::vector<std::string>& r : Tabella(t, "Sollecitazioni SLU con vincoli:"))
    if (r.size() >= 3 && r[0].find("( nodo " + nodo + " )") != std::string::npos) return Numero(r[2]);
  ADD_FAILURE() << "nodo " << nodo;
  return 0;
}

}  // namespace

// Each span by hand on the default slab (joist axes at 7 + 62 k cm; method A has no trimmer
// along X, B trimmers along Y 25 cm wide, C beams along Y 20 cm wide). A span with both ends
// partially fixed by c under q: end moments -c qL^2/12, midspan qL^2/8 - c qL^2/12, end shears
// qL/2. The beams and trimmers along X are simply supported in variant 0 and fixed by 0.25 in
// variant 1; the default secondary joists by 0.5 and fully.
TEST(LuciMembri, TabelleEVerificheSullaLuceCostruita) {
  struct Atteso {
    const char* nome;
    int metodo;
    float distX, dimX;
    float L;  // cm, by hand
  };
  const std::vector<Atteso> casi = {
      // Whole joists at 131 and 255 beside the opening 150..240.
      {"A predefinito", 0, 150, 90, 124},
      // The opening 136..189 cuts the joists at 131 and 193: the beam rests on 69 and 255.
      {"A su due travetti tagliati", 0, 136, 53, 186},
      // From the support line to the joist at 131, the first whole one after 0..100.
      {"A al lato sinistro", 0, 0, 100, 131},
      // Between the trimmers along Y at 95..120 and 270..295.
      {"B predefinito", 1, 120, 150, 175},
      // From the support line to the trimmer along Y at 150..175.
      {"B al lato sinistro", 1, 0, 150, 162.5f},
      // Between the beams along Y at 100..120 and 270..290.
      {"C predefinito", 2, 120, 150, 170},
      {"C al lato sinistro", 2, 0, 150, 160},
  };
  for (const Atteso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = Caso(k.metodo, k.distX, k.dimX);
    const std::string t = SecondoModello(p);
    ASSERT_FALSE(t.empty());
    const float L = k.L, q = CaricoMembroX(p), M8 = q * L * L / 8, M12 = q * L * L / 12;
    const float cMin = k.metodo == 2 ? 0.5f : 0, cMax = k.metodo == 2 ? 1 : 0.25f;

    const Righe modello = Tabella(t, "Modello di calcolo e carichi distribuiti:");
    ASSERT_EQ(modello.size(), 2u);
    EXPECT_NEAR(Numero(modello[1][1]), L, 0.05);
    for (int v = 0; v < 2; ++v) {
      const float c = v == 0 ? cMin : cMax;
      const Righe righe = Tabella(t, "Sollecitazioni SLU con vincoli:", v);
      ASSERT_EQ(righe.size(), 4u) << v;
      EXPECT_NEAR(Numero(righe[1][0]), 0, 0.05);
      EXPECT_NEAR(Numero(righe[2][0]), L / 2, 0.05);
      EXPECT_NEAR(Numero(righe[3][0]), L, 0.05);
      EXPECT_NEAR(Numero(righe[1][2]), -c * M12, 1) << v;
      EXPECT_NEAR(Numero(righe[2][2]), M8 - c * M12, 1) << v;
      EXPECT_NEAR(Numero(righe[3][2]), -c * M12, 1) << v;
      EXPECT_NEAR(Numero(righe[1][1]), -q * L / 2, 1) << v;
    }
    // The checks take the sagging moment of the least fixity and the hogging of the most.
    const Righe flessione = Tabella(t, "Verifica a flessione:");
    const std::vector<std::string> pos = RigaDiFlessione(flessione, true), neg = RigaDiFlessione(flessione, false);
    ASSERT_FALSE(pos.empty());
    ASSERT_FALSE(neg.empty());
    EXPECT_NEAR(Numero(pos[0]), L / 2, 0.05);
    EXPECT_NEAR(Numero(pos[1]), M8 - cMin * M12, 1);
    EXPECT_NEAR(Numero(neg[1]), -cMax * M12, 1);
    const Righe taglio = Tabella(t, "Verifica a taglio NTC 2018");
    ASSERT_EQ(taglio.size(), 2u);
    EXPECT_NEAR(std::fabs(Numero(taglio[1][k.metodo == 2 ? 1 : 2])), q * L / 2, 1);
  }
}

// A member that passes on the opening's size but fails on the span it is built on is printed
// "N.V.": a method A beam with a wall on it over an opening that cuts two joists (186 cm against
// 53), and the method B trimmers along X under the same kind of load, which had no bending check
// at all beside trimmers along Y.
TEST(LuciMembri, MembroCheNonRegge) {
  struct Atteso {
    const char* nome;
    int metodo;
    float distX, dimX, caricoG2;  // cm, cm, daN/m
    float L;                      // cm, by hand
  };
  const std::vector<Atteso> casi = {{"A", 0, 136, 53, 3500, 186}, {"B", 1, 120, 150, 4000, 175}};
  for (const Atteso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = Caso(k.metodo, k.distX, k.dimX);
    p.Stato[StatoOpera::Post].CordX.CaricoG2 = k.caricoG2;
    const std::string t = SecondoModello(p);
    const std::vector<std::string> pos = RigaDiFlessione(Tabella(t, "Verifica a flessione:"), true);
    ASSERT_EQ(pos.size(), 5u);
    const float q = CaricoMembroX(p), Med = q * k.L * k.L / 8;
    const double Mu = Numero(pos[2]);
    EXPECT_NEAR(Numero(pos[1]), Med, 1);
    EXPECT_GT(Med, Mu);
    if (k.metodo == 0) {  // the opening's size would pass
      EXPECT_LT(q * k.dimX * k.dimX / 8, Mu);
    }
    EXPECT_EQ(pos[3], FormatoNum(static_cast<float>(Med / Mu), 3));
    EXPECT_EQ(pos[4], "N.V.");
    // The whole report, for a person to see the verdict on its page.
    ScriviArtefatto(std::string("relazione-luce-costruita-") + k.nome + ".rtf", Relazione(p).Rtf);
  }
}

// The member that carries the members along X (the edge joist of method A, the trimmer along Y of
// method B) takes their end reactions on the span they are built on: half their own weight in g1
// and half their line load in g2, over L = 124 (A) and 175 (B); the edge joist also the weight of
// the beam built past its axis, 6 + 5 = 11 cm. By hand, default slab, G1 260, G2 320, Q 200 daN/m2
// (units daN, cm):
// - A: beam 20 x 24 at 2500 kg/m3, 1.2 daN/cm * (124 / 2 + 11) = 87.6; one cut joist on 62 cm over
//   a quarter of its 130 cm span, 2015 cm2 of slab: g1 52.39 + 87.6 = 139.99, g2 64.48, q 40.30;
// - B: trimmer 35 x 24, 2.1 daN/cm * 175 / 2 = 183.75, in g1 only;
// - a wall of 1000 daN/m adds 10 * 124 / 2 = 620 (A) or 10 * 175 / 2 = 875 (B) in g2.
// Simply supported on L = 430 with two point loads P at a and b, the moment grows at a by
// P a (2L - a - b) / L and at b by P (L - b)(a + b) / L; with the SLU factor 1.5 of g2. The nodes:
// A at 20/2 + 130 = 140 and 140 + 20 + 150 = 310; B at 35/2 + 95 = 112.5 and 297.5.
TEST(LuciMembri, ChiSostieneIMembriXNePrendeLeReazioni) {
  struct Atteso {
    const char* nome;
    int metodo;
    const char *g1, *g2, *q;      // the nodal loads' table without line load, by hand
    float WG2, a, b;              // daN per 1000 daN/m; cm
  };
  const std::vector<Atteso> casi = {{"A", 0, "-139.99", "-64.48", "-40.30", 620, 140, 310},
                                    {"B", 1, "-183.75", "0.00", "0.00", 875, 112.5f, 297.5f}};
  for (const Atteso& k : casi) {
    SCOPED_TRACE(k.nome);
    double mB[2], mC[2];
    for (int muro = 0; muro < 2; ++muro) {
      Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(k.metodo));
      p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 0;
      p.Stato[StatoOpera::Post].CordX.CaricoG2 = muro * 1000.0f;
      const std::string t = PrimoModello(p);
      const Righe nodali = Tabella(t, "Carichi nodali trasmessi da elementi trasversali (Fz):");
      ASSERT_EQ(nodali.size(), 3u);
      const float g2 = std::stof(k.g2) - muro * k.WG2;
      for (const char* nodo : {"B", "C"}) {
        const std::vector<std::string> atteso = {nodo, k.g1, FormatoNum(g2, 2), k.q};
        EXPECT_EQ(nodali[nodo[0] == 'B' ? 1u : 2u], atteso);
      }
      mB[muro] = MomentoAlNodo(t, "B");
      mC[muro] = MomentoAlNodo(t, "C");
    }
    const double P = 1.5 * k.WG2, L = 430;
    EXPECT_NEAR(mB[1] - mB[0], P * k.a * (2 * L - k.a - k.b) / L, 2);
    EXPECT_NEAR(mC[1] - mC[0], P * (L - k.b) * (k.a + k.b) / L, 2);
  }
}

// A wall on the member along X that left the member carrying it "Ok" while its load stopped at
// the member along X: on the default slab, with its own restraints, the edge joist under a wall of
// 1500 daN/m on the beam (method A) and the trimmer along Y under 1000 daN/m on the trimmers along
// X (method B) fail. By hand, simply supported, the wall alone bends the carrier at the first
// node (x = a) by 1.5 P a (2L - a - b) / L: A 1.5 * 930 * 140 * 410 / 430 = 186,216 daN cm, B
// 1.5 * 875 * 112.5 * 450 / 430 = 154,525 daN cm, each above the joist's resistance printed there.
TEST(LuciMembri, IlMuroSulMembroXArrivaAChiLoSostiene) {
  struct Atteso {
    const char* nome;
    int metodo;
    float caricoG2;     // daN/m
    float a;            // cm, the first node
    double incremento;  // daN cm, by hand as above
  };
  const std::vector<Atteso> casi = {{"A", 0, 1500, 140, 186216}, {"B", 1, 1000, 112.5f, 154525}};
  for (const Atteso& k : casi) {
    SCOPED_TRACE(k.nome);
    for (float carico : {0.0f, k.caricoG2}) {
      Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(k.metodo));
      p.Stato[StatoOpera::Post].CordX.CaricoG2 = carico;
      const std::string t = PrimoModello(p);
      // Every bending row of the carrier's segments: its verdict, and the resistance at x = a.
      int nv = 0, righe = 0;
      double muNodo = 0;
      for (size_t i = t.find("Verifica a flessione:"); i != std::string::npos;
           i = t.find("Verifica a flessione:", i + 1)) {
        const Righe tab = Tabella(t.substr(i), "Verifica a flessione:");
        for (size_t r = 1; r < tab.size(); ++r) {
          ASSERT_EQ(tab[r].size(), 5u);
          ++righe;
          if (tab[r][4] == "N.V.") ++nv;
          if (std::fabs(Numero(tab[r][0]) - k.a) < 0.05) muNodo = Numero(tab[r][2]);
        }
      }
      ASSERT_GT(righe, 0);
      if (carico == 0) {
        EXPECT_EQ(nv, 0);
      } else {
        EXPECT_GT(nv, 0);
        ASSERT_GT(muNodo, 0);
        EXPECT_GT(k.incremento, muNodo);
      }
    }
    Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(k.metodo));
    p.Stato[StatoOpera::Post].CordX.CaricoG2 = k.caricoG2;
    ScriviArtefatto(std::string("relazione-muro-su-membro-x-") + k.nome + ".rtf", Relazione(p).Rtf);
  }
}
