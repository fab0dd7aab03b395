// The beam chapter of each state and design method: the tables' figures against hand values of
// the model, and the verifications against the section checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/checks/flessione.h"
#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/taglio.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "progetto_trave.h"
#include "report/capitolo_trave.h"
#include "report/tabelle_verifiche.h"

using namespace prova_trave;

namespace {

using Righe = std::vector<std::vector<std::string>>;

// The chapter of a state, with its picture.
struct Capitolo {
  std::string rtf;
  std::vector<unsigned char> png;
};
Capitolo Scrivi(Progetto& p, int stato) {
  Capitolo c;
  c.rtf = ScriviTrave(p, static_cast<StatoOpera>(stato), c.png);
  return c;
}

// Combined SLU load (daN/cm) of a strip of width w (cm) under the project's area loads (daN/m2).
float CaricoStriscia(const Progetto& p, float w) {
  return (p.GammaG1 * p.G1 + p.GammaG2 * p.G2 + p.GammaQ * p.Q) / 10000 * w;
}

// The cells of one check row as the section-check routine writes it.
std::vector<std::string> Celle(const std::string& riga) { return Tabella("#" + riga + "\\pard", "#").at(0); }

// The row of a table whose first cell starts with `x`.
std::vector<std::string> Riga(const Righe& righe, const std::string& x) {
  for (const auto& r : righe)
    if (!r.empty() && r[0].rfind(x, 0) == 0) return r;
  return {};
}

// Rows of one segment in an internal-force table: start, zero-shear point (-1 when the shear
// does not vanish inside it), end.
struct RigheTratto {
  int inizio = 0, mezzo = -1, fine = 0;
};
std::vector<RigheTratto> Tratti(const Righe& righe) {
  std::vector<RigheTratto> tratti;
  auto nodo = [&](size_t r) { return righe[r][0].find("( nodo") != std::string::npos; };
  for (size_t r = 1; r + 1 < righe.size();) {
    RigheTratto k;
    k.inizio = static_cast<int>(r);
    if (!nodo(r + 1)) k.mezzo = static_cast<int>(++r);
    k.fine = static_cast<int>(++r);
    tratti.push_back(k);
    ++r;
  }
  return tratti;
}

// Text between two markers (the second searched after the first).
std::string Tratto(const std::string& t, const std::string& da, const std::string& a) {
  const size_t i = t.find(da);
  if (i == std::string::npos) return "";
  const size_t j = t.find(a, i + da.size());
  return t.substr(i, j == std::string::npos ? std::string::npos : j - i);
}

// What every chapter must hold: balanced braces, closed rows, 7-bit text, its own caption once.
void StrutturaCapitolo(const std::string& t, int stato) {
  EXPECT_TRUE(GraffeBilanciate(t));
  EXPECT_EQ(Conta(t, "\\row"), Conta(t, "\\cell\\row"));
  for (unsigned char c : t) ASSERT_LT(c, 128u);
  EXPECT_EQ(Conta(t, "Diagrammi delle sollecitazioni "), 1);
  EXPECT_EQ(Conta(t, stato == 0 ? "sollecitazioni ante-operam:" : "sollecitazioni post-operam:"), 1);
}

// The default project as a roof pitched at 30 degrees without snow: its loads split across
// (cos 30) and along (sin 30 = 0.5) the slope.
constexpr float kCos30 = 0.8660254f;
Progetto ProgettoFalda30() {
  Progetto p = ProgettoDefault();
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  return p;
}

}  // namespace

// Slab without opening (the default ante-operam state): one joist A - B over LatoY, partially
// fixed at both ends with 0.25 (minimum) and 0.75 (maximum). A partial fixity c puts c times the
// clamped end moment on a simply supported span: end moments -c qL^2/12, midspan qL^2/8 - c qL^2/12,
// end shears qL/2.
TEST(ScriviTrave, JoistOfTheSlabWithoutOpening) {
  Progetto p = ProgettoDefault();
  const Capitolo c = Scrivi(p, 0);
  const std::string& t = c.rtf;
  StrutturaCapitolo(t, 0);
  EXPECT_NE(t.find("\\fs20\\b Verifica del travetto del solaio\\b0\\par\\par "), std::string::npos);
  EXPECT_EQ(t.find("Carichi nodali"), std::string::npos);
  EXPECT_EQ(t.find("post-operam"), std::string::npos);
#ifdef CALBRIX_HAVE_CAIRO
  EXPECT_GT(c.png.size(), 100u);
#endif

  const float L = p.LatoY, i = p.InterasseTravetti;
  const auto modello = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(modello.size(), 2u);
  EXPECT_EQ(modello[1][0], "A - B");
  EXPECT_EQ(Numero(modello[1][1]), L);
  // The builder's signs: a load downwards is negative. G1 260 daN/m2 on a 62 cm strip.
  EXPECT_EQ(modello[1][4], FormatoNum(-p.G1 / 10000 * i, 2));
  EXPECT_EQ(modello[1][5], FormatoNum(-p.G2 / 10000 * i, 2));
  EXPECT_EQ(modello[1][6], FormatoNum(-p.Q / 10000 * i, 2));

  const float q = CaricoStriscia(p, i);
  struct Variante {
    const char* vincoli;
    float c;
  };
  const std::vector<Variante> varianti = {{" Incastro parziale (0.25) -  Incastro parziale (0.25)", 0.25f},
                                          {" Incastro parziale (0.75) -  Incastro parziale (0.75)", 0.75f}};
  for (int v = 0; v < 2; ++v) {
    SCOPED_TRACE(varianti[v].vincoli);
    const float k = varianti[v].c;
    EXPECT_NE(t.find(std::string("Sollecitazioni SLU con vincoli:\\par ") + varianti[v].vincoli), std::string::npos);
    const Righe righe = Tabella(t, "Sollecitazioni SLU con vincoli:", v);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1][0], "0.0  ( nodo A )");
    EXPECT_EQ(righe[2][0], "215.0");
    EXPECT_EQ(righe[3][0], "430.0  ( nodo B )");
    // Tolerance 1 daN (cm): the table prints whole numbers.
    EXPECT_NEAR(Numero(righe[1][1]), -q * L / 2, 1);
    EXPECT_NEAR(Numero(righe[3][1]), q * L / 2, 1);
    EXPECT_EQ(righe[2][1], "0");
    EXPECT_NEAR(Numero(righe[1][2]), -k * q * L * L / 12, 1);
    EXPECT_NEAR(Numero(righe[2][2]), q * L * L / 8 - k * q * L * L / 12, 1);
    EXPECT_NEAR(Numero(righe[3][2]), -k * q * L * L / 12, 1);
  }
  EXPECT_EQ(Conta(t, "Sollecitazioni SLU con vincoli:"), 2);

  // Verification of the joist: the largest sagging moment (0.25 fixity) at midspan, the largest
  // hogging one (0.75 fixity) at an end, each against the joist's resisting moment there.
  const std::string verifica = Tratto(t, "Travetto tratto A - B", "\\par \\par");
  ASSERT_FALSE(verifica.empty());
  const Righe flessione = Tabella(verifica, "Verifica a flessione:");
  ASSERT_EQ(flessione.size(), 3u);
  const auto pos = Riga(flessione, "215");
  ASSERT_FALSE(pos.empty());
  const float mPos = q * L * L / 8 - 0.25f * q * L * L / 12, mNeg = -0.75f * q * L * L / 12;
  EXPECT_NEAR(Numero(pos[1]), mPos, 1);
  const auto neg = flessione[1] == pos ? flessione[2] : flessione[1];
  EXPECT_NEAR(Numero(neg[1]), mNeg, 1);
  const auto attesaPos = Celle(RigaFlessioneRtf(FlessioneInX(p, Famiglia::Solaio, nullptr, mPos, 0, 215), false));
  EXPECT_EQ(pos[2], attesaPos[2]);  // Mu
  EXPECT_NEAR(Numero(pos[3]), mPos / Numero(attesaPos[2]), 0.0011);
  const auto attesaNeg = Celle(
      RigaFlessioneRtf(FlessioneInX(p, Famiglia::Solaio, nullptr, mNeg, 0, static_cast<float>(Numero(neg[0]))), false));
  EXPECT_EQ(neg[2], attesaNeg[2]);

  // Shear: qL/2 at an end against the joist's resistance without stirrups there, where both
  // combinations hog: the top steel is in tension.
  const Righe taglio = Tabella(verifica, "Verifica a taglio NTC 2018 - 4.1.2.3.5.1:");
  ASSERT_EQ(taglio.size(), 2u);
  EXPECT_NEAR(std::fabs(Numero(taglio[1][1])), q * L / 2, 1);
  const float x = static_cast<float>(Numero(taglio[1][0]));
  EXPECT_EQ(taglio[1][2], FormatoNumV(VRdTravetto(p, Famiglia::Solaio, x, mNeg), 0));
}

// Simple supports in both variants: one table, the midspan moment qL^2/8 and no end moments.
TEST(ScriviTrave, SimplySupportedJoistGivesOneTable) {
  Progetto p = ProgettoDefault();
  p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 0;
  const Capitolo c = Scrivi(p, 0);
  StrutturaCapitolo(c.rtf, 0);
  EXPECT_EQ(Conta(c.rtf, "Sollecitazioni SLU con vincoli:"), 1);
  EXPECT_NE(c.rtf.find(" Appoggio -  Appoggio"), std::string::npos);
  const float L = p.LatoY, q = CaricoStriscia(p, p.InterasseTravetti);
  const Righe righe = Tabella(c.rtf, "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(righe.size(), 4u);
  EXPECT_EQ(righe[1][2], "0");
  EXPECT_NEAR(Numero(righe[2][2]), q * L * L / 8, 1);
  EXPECT_EQ(righe[3][2], "0");
  // Without a hogging moment the section table shows the start and the middle of the joist.
  EXPECT_NE(c.rtf.find(" Af sup ini"), std::string::npos);
  // Residues of the solution at the supports are no hogging moment: the sagging row alone.
  EXPECT_EQ(Tabella(c.rtf, "Verifica a flessione:").size(), 2u);
}

// Method B (the default post-operam state): half the cut joists A - B and C - D with the trimmer
// along Y B - C; the trimmers along X hand half their own weight on their built span to B and C.
TEST(ScriviTrave, MethodBHalfCutJoistsAndTrimmer) {
  Progetto p = ProgettoDefault();
  const Capitolo c = Scrivi(p, 1);
  const std::string& t = c.rtf;
  StrutturaCapitolo(t, 1);
  EXPECT_NE(t.find("Verifica della struttura composta da met\\'e0 dei travetti tagliati e dal cordolo in "
                   "direzione Y\\par\\par "),
            std::string::npos);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const float bX = s.CordX.Base, bY = s.CordY.Base, i = p.InterasseTravetti;
  const float Ln = s.DistYForo - bX, Lf = p.LatoY - s.DistYForo - s.DimYForo;
  const float lunghezze[3] = {bX / 2 + Ln, bX + s.DimYForo, Lf - bX / 2};

  const auto modello = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(modello.size(), 4u);
  for (int e = 0; e < 3; ++e) EXPECT_NEAR(Numero(modello[e + 1][1]), lunghezze[e], 0.05) << e;
  const int n = GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati;
  ASSERT_EQ(n, 3);
  // Joist segments: the slab strip of n i / 2; the trimmer: own weight, g2 and q on its width.
  EXPECT_EQ(modello[1][4], FormatoNum(-p.G1 / 10000 * n * i / 2, 2));
  const float pesoY = bY * s.CordY.Altezza * 2500 / 1e6f;
  EXPECT_EQ(modello[2][4], FormatoNum(-pesoY, 2));
  EXPECT_EQ(modello[2][5], FormatoNum(-p.G2 / 10000 * bY, 2));
  EXPECT_EQ(modello[2][6], FormatoNum(-p.Q / 10000 * bY, 2));

  const Righe nodali = Tabella(t, "Carichi nodali trasmessi da elementi trasversali (Fz):");
  ASSERT_EQ(nodali.size(), 3u);
  // Half a trimmer along X (35 x 24 at 2500 kg/m3, 2.1 daN/cm) over its span between the axes of
  // the trimmers along Y, 150 + 25 = 175 cm: 183.75 daN.
  const float W = s.CordX.Base * s.CordX.Altezza * 2500 / 1e6f * (s.DimXForo + bY) / 2;
  const std::vector<std::string> rigaB = {"B", FormatoNum(-W, 2), "0.00", "0.00"};
  const std::vector<std::string> rigaC = {"C", FormatoNum(-W, 2), "0.00", "0.00"};
  EXPECT_EQ(nodali[1], rigaB);
  EXPECT_EQ(nodali[2], rigaC);

  // Each table: the supports carry the whole combined load; the shear jumps at B and C by the
  // beams' factored weight; each span's peak moment is M(start) + V(start)^2 / (2 q).
  // Combined loads by hand: the joists' strip, the trimmer's own weight, G2 and Q on its width.
  const float qSeg[3] = {CaricoStriscia(p, n * i / 2),
                         p.GammaG1 * pesoY + p.GammaG2 * p.G2 / 10000 * bY + p.GammaQ * p.Q / 10000 * bY,
                         CaricoStriscia(p, n * i / 2)};
  float totale = 2 * p.GammaG1 * W;
  for (int e = 0; e < 3; ++e) totale += qSeg[e] * lunghezze[e];
  float tedAtteso = 0, vedGiunzione = 0;
  for (int v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    const Righe righe = Tabella(t, "Sollecitazioni SLU con vincoli:", v);
    const std::vector<RigheTratto> tratti = Tratti(righe);
    ASSERT_EQ(tratti.size(), 3u);
    const auto V = [&](int r) { return Numero(righe[static_cast<size_t>(r)][1]); };
    const auto M = [&](int r) { return Numero(righe[static_cast<size_t>(r)][2]); };
    EXPECT_NEAR(-V(tratti[0].inizio) + V(tratti[2].fine), totale, 2);
    EXPECT_NEAR(V(tratti[1].inizio) - V(tratti[0].fine), p.GammaG1 * W, 2);
    EXPECT_NEAR(V(tratti[2].inizio) - V(tratti[1].fine), p.GammaG1 * W, 2);
    for (int e = 0; e < 3; ++e) {
      const RigheTratto& k = tratti[static_cast<size_t>(e)];
      if (e < 2) {  // continuity
        EXPECT_NEAR(M(k.fine), M(tratti[static_cast<size_t>(e + 1)].inizio), 1);
      }
      if (k.mezzo < 0) continue;
      const double m0 = M(k.inizio), v0 = V(k.inizio);
      // The printed start values carry up to half a unit each: tolerance from dM = |V0| dV / q.
      EXPECT_NEAR(M(k.mezzo), m0 + v0 * v0 / (2 * qSeg[e]), 1 + std::fabs(v0) / qSeg[e]) << e;
    }
    for (const double m : {M(tratti[0].fine), M(tratti[1].fine)})
      if (std::fabs(m) > std::fabs(tedAtteso)) tedAtteso = static_cast<float>(m);
    for (const double vv : {V(tratti[0].fine), V(tratti[2].inizio)})
      vedGiunzione = std::max(vedGiunzione, static_cast<float>(std::fabs(vv)));
  }
  // Shear and torsion act together at the transverse trimmer's ends: Ved is its end shear there, as
  // its own model gives it. That model carries the cut joists' strip w = (max(150, 130) + 35) / 2 =
  // 92.5 cm with its own weight (2.1 daN/cm) on the span between the trimmers along Y, L = 175 cm,
  // with equal restraints at both ends: V = qd L / 2, well above the force the joists hand it at
  // the junction.
  const float w = (150.0f + bX) / 2, Lx = s.DimXForo + bY;
  const float pesoX = s.CordX.Base * s.CordX.Altezza * 2500 / 1e6f;
  const float qdX = p.GammaG1 * (p.G1 / 10000 * w + pesoX) + p.GammaG2 * p.G2 / 10000 * w + p.GammaQ * p.Q / 10000 * w;
  const float vedAtteso = qdX * Lx / 2;
  ASSERT_GT(vedAtteso, vedGiunzione + 100);

  // Paragraphs in order: joist A - B with the equivalent section of n/2 joists, trimmer B - C,
  // joist C - D, the transverse trimmer in shear and torsion.
  const size_t a = t.find("\\fs22 Travetto tratto A - B\\fs20\\par Per questo tratto del modello di calcolo viene "
                          "considerata una sezione equivalente a 1.5 travetti.");
  const size_t b = t.find("\\fs22 Cordolo tratto B - C\\fs20\\par\\par ");
  const size_t cd = t.find("\\fs22 Travetto tratto C - D\\fs20\\par Valgono le stesse ipotesi del tratto A - B.");
  const size_t x = t.find("Cordolo trasversale in direzione X");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(cd, std::string::npos);
  ASSERT_NE(x, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, cd);
  EXPECT_LT(cd, x);

  // The joist's demands are the segment's divided by n/2 = 1.5.
  const Righe tabA = Tabella(t.substr(a, b - a), "Verifica a flessione:");
  const Righe sol0 = Tabella(t, "Sollecitazioni SLU con vincoli:", 0);
  const Righe sol1 = Tabella(t, "Sollecitazioni SLU con vincoli:", 1);
  const double mA = std::min(Numero(sol0[1][2]), Numero(sol1[1][2]));  // hogging at A
  EXPECT_NEAR(Numero(Riga(tabA, "0")[1]), mA / 1.5, 1);

  // Torsion: the larger end moment of the trimmer's segment. The text names a magnitude and prints
  // one, though the end moment in the sign F1 / -F4 = -M is negative here.
  ASSERT_GT(tedAtteso, 0);
  EXPECT_NE(t.find("Ted = max[ | M(B) |, | M(C) | ] = "), std::string::npos);
  const std::string riga = Tratto(t, "Ted = max[ | M(B) |, | M(C) | ] = ", " daN cm");
  EXPECT_NEAR(std::stod(riga.substr(std::string("Ted = max[ | M(B) |, | M(C) | ] = ").size())), tedAtteso, 1);
  const std::string rigaV = Tratto(t, "Taglio sollecitante: Ved = ", " daN (all");
  EXPECT_NEAR(std::stod(rigaV.substr(std::string("Taglio sollecitante: Ved = ").size())), vedAtteso, 1);
  // The same shear the trimmer's own table prints at its ends, just after.
  const Righe solX = Tabella(t.substr(t.find("Verifica dei cordoli in direzione X")), "Sollecitazioni SLU con vincoli:");
  ASSERT_GE(solX.size(), 3u);
  EXPECT_NEAR(std::fabs(Numero(solX[1][1])), vedAtteso, 1);
  EXPECT_NE(t.find("Ved/VRcd + Ted/TRcd = "), std::string::npos);
}

// Slab before the opening only, both ends clamped: the trimmer's far end C rests on the slab's
// edge and takes a larger moment than the junction B, but only B twists the transverse trimmer.
// Ted is printed with the sign the force table gives M(B).
TEST(ScriviTrave, MethodBTorsionFromTheJunctionOnly) {
  Progetto p = ProgettoDefault();
  p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 4;
  p.Stato[StatoOpera::Post].DimYForo = 60;
  p.Stato[StatoOpera::Post].DistYForo = p.LatoY - 60;
  const Capitolo c = Scrivi(p, 1);
  StrutturaCapitolo(c.rtf, 1);
  ASSERT_FALSE(GeometriaDelloStato(p, StatoOpera::Post).SolaioDopoY);
  const Righe righe = Tabella(c.rtf, "Sollecitazioni SLU con vincoli:");
  const std::vector<RigheTratto> tratti = Tratti(righe);
  ASSERT_EQ(tratti.size(), 2u);
  const double mB = Numero(righe[static_cast<size_t>(tratti[0].fine)][2]);
  const double mC = Numero(righe[static_cast<size_t>(tratti[1].fine)][2]);
  ASSERT_GT(std::fabs(mC), std::fabs(mB));
  const std::string testa = "Momento torcente sollecitante: Ted = M(B) = ";
  const std::string riga = Tratto(c.rtf, testa, " daN cm");
  ASSERT_FALSE(riga.empty());
  ASSERT_GT(std::fabs(mB), 1000);
  EXPECT_NEAR(std::stod(riga.substr(testa.size())), mB, 1);
  EXPECT_EQ(c.rtf.find("max[ | M(B) |"), std::string::npos);
}

// No slab before the opening: the trimmer is segment A - B and the joist after it states the
// equivalent section itself, since no joist paragraph precedes it.
TEST(ScriviTrave, MethodBWithoutSlabBeforeTheOpening) {
  Progetto p = ProgettoDefault();
  p.Stato[StatoOpera::Post].DistYForo = 0;
  const Capitolo c = Scrivi(p, 1);
  StrutturaCapitolo(c.rtf, 1);
  ASSERT_FALSE(GeometriaDelloStato(p, StatoOpera::Post).SolaioPrimaY);
  const size_t cordolo = c.rtf.find("\\fs22 Cordolo tratto A - B");
  const size_t travetto = c.rtf.find("\\fs22 Travetto tratto B - C\\fs20\\par Per questo tratto del modello di calcolo");
  ASSERT_NE(cordolo, std::string::npos);
  ASSERT_NE(travetto, std::string::npos);
  EXPECT_LT(cordolo, travetto);
  EXPECT_EQ(c.rtf.find("Valgono le stesse ipotesi"), std::string::npos);
  EXPECT_EQ(c.rtf.find("Travetto tratto A - B"), std::string::npos);
  EXPECT_NE(c.rtf.find("Ted = M(B) = "), std::string::npos);
}

// Method A: the joist on the edge of the opening, then the transverse beam, simply supported
// (variant 0) and fixed with 0.25 (variant 1), carrying the cut joists' strip on the span it is
// built on: the opening 150..240 cuts the joist at 193 and leaves whole those at 131 and 255
// (axes 7 + 62 k), on which the beam rests: L = 124 cm, not the opening's 90.
TEST(ScriviTrave, MethodAEdgeJoistAndTransverseBeam) {
  Progetto p = ProgettoMetodoCaricato(Metodo::A);
  const Capitolo c = Scrivi(p, 1);
  const std::string& t = c.rtf;
  StrutturaCapitolo(t, 1);
  EXPECT_NE(t.find("Verifica del travetto posto sul bordo del foro\\par\\par "), std::string::npos);
  const size_t trave = t.find("\\fs20\\b Verifica della trave trasversale\\b0\\par\\par ");
  ASSERT_NE(trave, std::string::npos);
  EXPECT_LT(t.find("\\fs22 Travetto tratto A - B"), trave);
  EXPECT_EQ(Conta(t.substr(0, trave), "\\fs22 Travetto tratto "), 3);
  const Righe nodali = Tabella(t, "Carichi nodali trasmessi da elementi trasversali (Fz):");
  EXPECT_EQ(nodali.size(), 3u);  // rows B and C: slab on both sides

  const std::string seconda = t.substr(trave);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  ASSERT_EQ(s.DistXForo, 150);
  ASSERT_EQ(s.DimXForo, 90);
  const float L = 255 - 131;
  const float luce = std::max(p.LatoY - s.DistYForo - s.DimYForo, s.DistYForo);
  const float w = (luce + s.CordX.Base) / 2;
  // The beam carries G1, G2 and the governing variable load on half the cut span plus its width,
  // its own weight (b h at 2500 kg/m3) and its additional line load (daN/m).
  const float S = s.CordX.Base * s.CordX.Altezza * 2500 / 1e6f;
  const float q = CaricoStriscia(p, w) + p.GammaG1 * S + p.GammaG2 * s.CordX.CaricoG2 / 100;
  const Righe modello = Tabella(seconda, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(modello.size(), 2u);
  EXPECT_NEAR(Numero(modello[1][1]), L, 0.05);
  EXPECT_EQ(modello[1][4], FormatoNum(-(p.G1 / 10000 * w + S), 2));

  const Righe appoggiata = Tabella(seconda, "Sollecitazioni SLU con vincoli:", 0);
  EXPECT_NE(seconda.find(" Appoggio -  Appoggio"), std::string::npos);
  ASSERT_EQ(appoggiata.size(), 4u);
  EXPECT_EQ(appoggiata[1][2], "0");
  EXPECT_NEAR(Numero(appoggiata[2][2]), q * L * L / 8, 1);
  EXPECT_NEAR(Numero(appoggiata[1][1]), -q * L / 2, 1);
  const Righe fissa = Tabella(seconda, "Sollecitazioni SLU con vincoli:", 1);
  ASSERT_EQ(fissa.size(), 4u);
  EXPECT_NEAR(Numero(fissa[1][2]), -0.25f * q * L * L / 12, 1);
  EXPECT_NEAR(Numero(fissa[2][2]), q * L * L / 8 - 0.25f * q * L * L / 12, 1);

  // The beam's checks: qL^2/8 at midspan and qL/2 at the ends, with its own bars and stirrups.
  const Righe flessione = Tabella(seconda, "Verifica a flessione:");
  ASSERT_GE(flessione.size(), 2u);
  const auto pos = Riga(flessione, FormatoNumInt(L / 2, 1));
  ASSERT_FALSE(pos.empty());
  EXPECT_NEAR(Numero(pos[1]), q * L * L / 8, 1);
  const SezioneArmata barre = SezioneCordolo(s.CordX);
  ASSERT_TRUE(barre.esito.ok);
  EXPECT_EQ(pos[2],
            Celle(RigaFlessioneRtf(FlessioneInX(p, Famiglia::Post, &barre.sezione, q * L * L / 8, 0, L / 2), false))[2]);
  const Righe taglio = Tabella(seconda, "Verifica a taglio NTC 2018 - 4.1.2.3.5.2:");
  ASSERT_EQ(taglio.size(), 2u);
  EXPECT_NEAR(std::fabs(Numero(taglio[1][2])), q * L / 2, 1);
  const RisultatoTaglio r = ResTaglioStaffe(p, StatoOpera::Post, Direzione::X, static_cast<float>(Numero(taglio[1][2])), 0);
  EXPECT_EQ(taglio[1][3], FormatoNumV(r.VRcd, 0));
  EXPECT_EQ(taglio[1][4], FormatoNumV(r.VRsd, 0));
}

// Method C: the beam along Y in three segments, then one secondary joist between the axes of the
// beams along Y it rests on, DimXForo + CordY.Base, fixed with 0.5 (minimum) and fully (maximum).
TEST(ScriviTrave, MethodCBeamAlongYAndSecondaryJoist) {
  Progetto p = ProgettoMetodoCaricato(Metodo::C);
  p.G1Sec = 260;
  p.G2Sec = 320;
  p.QSec = 200;
  const Capitolo c = Scrivi(p, 1);
  const std::string& t = c.rtf;
  StrutturaCapitolo(t, 1);
  EXPECT_NE(t.find("Verifica della trave in direzione Y\\par\\par "), std::string::npos);
  for (const char* tratto : {"\\fs22 Cordolo tratto A - B", "\\fs22 Cordolo tratto B - C", "\\fs22 Cordolo tratto C - D"})
    EXPECT_NE(t.find(tratto), std::string::npos) << tratto;
  const Righe nodali = Tabella(t, "Carichi nodali trasmessi da elementi trasversali (Fz):");
  ASSERT_EQ(nodali.size(), 3u);
  EXPECT_EQ(nodali[1][1], "0.00");  // the secondary joists load the beam along its segments

  const size_t i = t.find("\\fs20\\b Verifica dei travetti secondari in direzione X\\b0\\par\\par ");
  ASSERT_NE(i, std::string::npos);
  const std::string seconda = t.substr(i);
  const float L = p.Stato[StatoOpera::Post].DimXForo + p.Stato[StatoOpera::Post].CordY.Base, q = CaricoStriscia(p, p.Stato[StatoOpera::Post].IntTravSec);
  ASSERT_EQ(L, 170);
  EXPECT_NEAR(Numero(Tabella(seconda, "Modello di calcolo e carichi distribuiti:")[1][1]), L, 0.05);
  struct Variante {
    const char* vincoli;
    float c;
  };
  const std::vector<Variante> varianti = {{" Incastro parziale (0.5) -  Incastro parziale (0.5)", 0.5f},
                                          {" Incastro -  Incastro", 1}};
  for (int v = 0; v < 2; ++v) {
    SCOPED_TRACE(varianti[v].vincoli);
    EXPECT_NE(seconda.find(varianti[v].vincoli), std::string::npos);
    const Righe righe = Tabella(seconda, "Sollecitazioni SLU con vincoli:", v);
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_NEAR(Numero(righe[1][2]), -varianti[v].c * q * L * L / 12, 1);
    EXPECT_NEAR(Numero(righe[2][2]), q * L * L / 8 - varianti[v].c * q * L * L / 12, 1);
  }
  // Full fixity governs the hogging, 0.5 the sagging.
  const Righe flessione = Tabella(seconda, "Verifica a flessione:");
  ASSERT_EQ(flessione.size(), 3u);
  const auto pos = Riga(flessione, FormatoNumInt(L / 2, 1));
  ASSERT_FALSE(pos.empty());
  EXPECT_NEAR(Numero(pos[1]), q * L * L / 8 - 0.5f * q * L * L / 12, 1);
  const auto neg = flessione[1] == pos ? flessione[2] : flessione[1];
  EXPECT_NEAR(Numero(neg[1]), -q * L * L / 12, 1);
}

// A pitched roof: the model table gives the projections, the internal-force tables the axial
// force, and the checks take abscissae along the member as the tables print them.
TEST(ScriviTrave, PitchedRoofUsesTheSlopeTableAndDevelopedAbscissae) {
  Progetto p = ProgettoFalda30();
  const Capitolo c = Scrivi(p, 1);
  const std::string& t = c.rtf;
  StrutturaCapitolo(t, 1);
  const Righe geo = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(geo.size(), 4u);
  EXPECT_EQ(geo[0][2], "dL oriz.[cm]");
  EXPECT_NEAR(Numero(geo[3][2]), Numero(geo[3][1]) * kCos30, 0.051);
  const Righe sol = Tabella(t, "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(sol[0].size(), 4u);
  EXPECT_EQ(sol[0][3], "N (+compr.) [daN]");

  // The joist C - D: its check rows stand at abscissae that the internal-force table lists
  // (along the member), not at their horizontal projections.
  const std::string cd = Tratto(t, "Travetto tratto C - D", "Cordolo trasversale");
  const Righe flessione = Tabella(cd, "Verifica N-M");
  ASSERT_GE(flessione.size(), 2u);
  const Righe sol0 = Tabella(t, "Sollecitazioni SLU con vincoli:", 0);
  for (size_t r = 1; r < flessione.size(); ++r) {
    const double x = Numero(flessione[r][0]);
    bool trovata = false;
    for (size_t k = 1; k < sol0.size(); ++k) trovata = trovata || std::fabs(Numero(sol0[k][0]) - x) < 0.051;
    EXPECT_TRUE(trovata) << x;
    EXPECT_GT(x, Numero(sol0[6][0]) - 0.051);  // beyond node C along the member
  }
}

// A pitched joist held along its axis at both ends: the load along the slope, p L in all, is
// shared half and half, compressing the lower end A (+p L / 2) and pulling the upper end B
// (-p L / 2). The N-M check takes each moment with the axial force of its own section, with the
// sign of the tables (compression positive), and its resisting moment is the one at that force.
TEST(ScriviTrave, PitchedJoistChecksEachMomentWithItsOwnAxialForce) {
  Progetto p = ProgettoFalda30();
  const Capitolo c = Scrivi(p, 0);
  StrutturaCapitolo(c.rtf, 0);
  const float L = p.LatoY, i = p.InterasseTravetti;
  const float pAssiale = (p.GammaG1 * p.G1 + p.GammaG2 * p.G2 + p.GammaQ * p.Q) * 0.5f / 10000 * i;  // daN/cm
  const Righe sol = Tabella(c.rtf, "Sollecitazioni SLU con vincoli:");
  ASSERT_EQ(sol.size(), 4u);
  EXPECT_NEAR(Numero(sol[1][3]), pAssiale * L / 2, 1);
  EXPECT_NEAR(Numero(sol[3][3]), -pAssiale * L / 2, 1);

  const Righe nm = Tabella(c.rtf, "Verifica N-M");
  ASSERT_EQ(nm.size(), 3u);
  // Sagging at midspan, where the axial force vanishes; the largest hogging (0.75 fixity) at the
  // ends ties, and the end B (x = L) is the one reported, in tension.
  const auto mezzo = Riga(nm, FormatoNumInt(L / 2, 1));
  const auto fine = Riga(nm, FormatoNumInt(L, 1));
  ASSERT_FALSE(mezzo.empty());
  ASSERT_FALSE(fine.empty());
  EXPECT_EQ(mezzo[2], "0");
  EXPECT_NEAR(Numero(fine[2]), -pAssiale * L / 2, 1);
  for (const auto& r : {mezzo, fine}) {
    SCOPED_TRACE(r[0]);
    const auto attesa = Celle(RigaFlessioneRtf(FlessioneInX(p, Famiglia::Solaio, nullptr, static_cast<float>(Numero(r[1])),
                                                            static_cast<float>(Numero(r[2])),
                                                            static_cast<float>(Numero(r[0]))),
                                               true));
    // Mu at that axial force; the printed Ned is rounded to 1 daN, which moves Mu by a few daN cm
    // where a wrong sign of N would move it by percents.
    EXPECT_NEAR(Numero(r[3]), Numero(attesa[3]), 5e-4 * std::fabs(Numero(attesa[3])));
  }
  // The tension at B lowers the resisting moment below the one without axial force.
  const auto senzaN =
      Celle(RigaFlessioneRtf(FlessioneInX(p, Famiglia::Solaio, nullptr, static_cast<float>(Numero(fine[1])), 0, L), true));
  EXPECT_LT(std::fabs(Numero(fine[3])), std::fabs(Numero(senzaN[3])));
}

// A model the builder refuses: the reason in the text, no figures and no picture.
TEST(ScriviTrave, RefusedModelIsSaidInTheText) {
  Progetto p = ProgettoMetodoCaricato(Metodo::A);
  // The opening ends 5 cm from the far edge: less than half the transverse beam's width.
  p.Stato[StatoOpera::Post].DistYForo = p.LatoY - p.Stato[StatoOpera::Post].DimYForo - 5;
  const Capitolo c = Scrivi(p, 1);
  EXPECT_TRUE(GraffeBilanciate(c.rtf));
  EXPECT_NE(c.rtf.find("Impossibile costruire il modello di calcolo"), std::string::npos);
  EXPECT_NE(c.rtf.find("Le sollecitazioni e le verifiche di questo modello non sono riportate."), std::string::npos);
  EXPECT_EQ(c.rtf.find("Sollecitazioni SLU"), std::string::npos);
  EXPECT_EQ(c.rtf.find("Verifica a flessione"), std::string::npos);
  EXPECT_TRUE(c.png.empty());

  // A design method the program does not know: said, nothing computed.
  Progetto q = ProgettoDefault();
  q.ClasseForo = static_cast<Metodo>(3);
  const Capitolo d = Scrivi(q, 1);
  EXPECT_TRUE(GraffeBilanciate(d.rtf));
  EXPECT_NE(TestoSemplice(d.rtf).find("Metodo di progetto del foro non riconosciuto"), std::string::npos);
  EXPECT_EQ(d.rtf.find("Modello di calcolo"), std::string::npos);
  EXPECT_TRUE(d.png.empty());
}

// A solution that does not converge (here a load that is not a number) gives a clear line in
// place of the internal forces, the checks and the diagrams.
TEST(ScriviTrave, NonConvergenceIsSaidInTheText) {
  Progetto p = ProgettoDefault();
  p.G1 = std::nanf("");
  const Capitolo c = Scrivi(p, 0);
  StrutturaCapitolo(c.rtf, 0);
  EXPECT_NE(c.rtf.find("La soluzione del modello di calcolo non converge"), std::string::npos);
  EXPECT_NE(c.rtf.find("\\cf1"), std::string::npos);  // in red
  EXPECT_EQ(c.rtf.find("Sollecitazioni SLU"), std::string::npos);
  EXPECT_EQ(c.rtf.find("Travetto tratto"), std::string::npos);
  EXPECT_TRUE(c.png.empty());
}

// Method B edge cases: an opening over the whole length in Y builds no trimmer along X, so none is
// checked and nothing rests on the trimmer along Y; an opening that cuts no joist still divides by
// the half joist the model gives it.
TEST(ScriviTrave, MethodBTrimmerEdgeToEdgeAndNoCutJoist) {
  {
    Progetto p = ProgettoDefault();
    p.Stato[StatoOpera::Post].DistYForo = p.Stato[StatoOpera::Post].CordX.Base;
    p.Stato[StatoOpera::Post].DimYForo = p.LatoY - p.Stato[StatoOpera::Post].CordX.Base;  // up to the far edge
    const Capitolo c = Scrivi(p, 1);
    StrutturaCapitolo(c.rtf, 1);
    ASSERT_FALSE(GeometriaDelloStato(p, StatoOpera::Post).SolaioPrimaY);
    ASSERT_FALSE(GeometriaDelloStato(p, StatoOpera::Post).SolaioDopoY);
    EXPECT_NE(c.rtf.find("\\fs22 Cordolo tratto A - B"), std::string::npos);
    EXPECT_NE(c.rtf.find("non vi sono cordoli in direzione X"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Cordolo trasversale in direzione X"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Momento torcente sollecitante"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Carichi nodali trasmessi"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Travetto tratto"), std::string::npos);
  }
  {
    // Between two joists: DistX 90, DimX 20 and trimmers along Y 15 wide make the zone 75..125,
    // and the joists 63..75 and 125..137 stand whole on its limits. The model is the trimmer along
    // Y alone, 35 + 150 = 185 cm between the trimmers along X, under its own weight (0.9 daN/cm),
    // G2 and Q on its 15 cm: qd = 1.3 x 0.9 + 1.5 x 0.032 x 15 + 1.5 x 0.02 x 15 with the default
    // factors, and each end's shear qd L / 2 (equal restraints at both ends). No joist section is
    // checked and no demand divided.
    Progetto p = ProgettoDefault();
    p.Stato[StatoOpera::Post].DimXForo = 20;
    p.Stato[StatoOpera::Post].DistXForo = 90;
    p.Stato[StatoOpera::Post].CordY.Base = 15;
    ASSERT_EQ(GeometriaDelloStato(p, StatoOpera::Post).NumTravetti.Tagliati, 0);
    const Capitolo c = Scrivi(p, 1);
    StrutturaCapitolo(c.rtf, 1);
    EXPECT_NE(c.rtf.find("Il foro non taglia alcun travetto: il modello di calcolo \\'e8 il solo cordolo in "
                         "direzione Y"),
              std::string::npos);
    EXPECT_NE(c.rtf.find("Verifica del cordolo in direzione Y\\par"), std::string::npos);
    EXPECT_EQ(c.rtf.find("travetti tagliati e dal cordolo"), std::string::npos);
    EXPECT_EQ(c.rtf.find("sezione equivalente"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Travetto tratto"), std::string::npos);
    EXPECT_EQ(c.rtf.find("Carichi nodali trasmessi"), std::string::npos);
    const auto modello = Tabella(c.rtf, "Modello di calcolo e carichi distribuiti:");
    ASSERT_EQ(modello.size(), 2u);
    EXPECT_NEAR(Numero(modello[1][1]), 185, 0.05);
    const float qd = p.GammaG1 * 15 * 24 * 2500 / 1e6f + p.GammaG2 * p.G2 / 10000 * 15 + p.GammaQ * p.Q / 10000 * 15;
    for (int v = 0; v < 2; ++v) {
      const Righe sol = Tabella(c.rtf, "Sollecitazioni SLU con vincoli:", v);
      ASSERT_GE(sol.size(), 3u);
      EXPECT_NEAR(std::fabs(Numero(sol[1][1])), qd * 185 / 2, 1) << v;
    }
    const size_t cordolo = c.rtf.find("\\fs22 Cordolo tratto A - B");
    ASSERT_NE(cordolo, std::string::npos);
    // The transverse trimmer takes no torsion: no cut joist frames into it.
    EXPECT_NE(c.rtf.find("Nessun travetto tagliato si innesta nel cordolo: Ted = 0 daN cm"), std::string::npos);
  }
}
