// The joists' shear checks in the report take the steel of the face that the design moment at the
// checked section puts in tension, and the weaker face where that face is not known.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../comune/taglio_ntc.h"
#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/taglio.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/interrogazioni.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "progetto_trave.h"
#include "report/capitolo_trave.h"
#include "analysis/frame/risolvi_cmb.h"
#include "analysis/frame/risultati_modello.h"
#include "report/verifica_membrature.h"

using namespace prova_trave;

namespace {

// The cells of the joist shear row after the heading `titolo` in the beam chapter of `stato`: x,
// Ved, VRcd, ratio, verdict. v gets the joists' material set.
std::vector<std::string> RigaTaglio(Progetto& p, int stato, const std::string& titolo, MaterialiVerif& v) {
  std::vector<unsigned char> png;
  const std::string t = ScriviTrave(p, static_cast<StatoOpera>(stato), png);
  v = MaterialiVerifica(p, Famiglia::Solaio);
  const size_t i = t.find(titolo);
  if (i == std::string::npos) return {};
  const auto r = Tabella(t.substr(i), "Verifica a taglio NTC 2018 - 4.1.2.3.5.1:");
  return r.size() == 2 ? r[1] : std::vector<std::string>{};
}

// The model of the slab's joist (state 0, no opening), built and solved as the beam chapter does.
void JoistModel(Progetto& p, ModelloTelaio& m) {
  AzzeraModello(m);
  PreparaModello(m, p, StatoOpera::Ante);
  ASSERT_TRUE(CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Ante, TipoModello::Travetto).Valido);
  ASSERT_TRUE(RisolviCMB(m, p, StatoOpera::Ante, TipoModello::Travetto).Convergente);
}

}  // namespace

// Default project, C25/30 of the existing slab at knowledge level LC1 (fck = 24.9 / 1.35 =
// 18.444 N/mm2), joist T 62 / 12 / 24 / 4 with 2 bars of 12 mm at the bottom (d = 20.9 cm) and
// the mesh of 5 mm at 15 cm (0.8116 cm2 per joist, d = 22 cm) alone at the top between the end
// bars. The edge joist of method A carries the transverse beam at B and C: its segment B - C sags
// in both combinations, and the shear at C is checked on the bottom bars.
TEST(TaglioTravetti, EdgeJoistBetweenItsSupportsTakesTheBottomBars) {
  Progetto p = ProgettoMetodoCaricato(Metodo::A);
  MaterialiVerif v;
  const std::vector<std::string> r = RigaTaglio(p, 1, "\\fs22 Travetto tratto B - C", v);
  ASSERT_EQ(r.size(), 5u);
  ASSERT_NEAR(v.FckVerif, 24.9 / 1.35, 1e-4);
  const double A12 = AreaFerro(12), rete = AreaRete(2) * 0.62;  // cm2
  // Bottom: rho1 = 2.2619 / (12 20.9) = 0.0090189, k = 1.97823,
  // v = 0.12 k (100 rho1 18.444)^(1/3) = 0.60599 N/mm2 > vmin = 0.41823: VRd = 0.60599 120 209 N
  // = 1519.8 daN. The top (the former figure): rho1 = 0.8116 / (12 22) = 0.0030742, k = 1.95346,
  // v = 0.41801 > vmin = 0.41040: VRd = 0.41801 120 220 N = 1103.5 daN.
  const double inferiore = VRdNTC(120, 209, 2 * A12 * 100, v.FckVerif) / 10;
  const double superiore = VRdNTC(120, 220, rete * 100, v.FckVerif) / 10;
  EXPECT_NEAR(inferiore, 1519.82, 0.01);
  EXPECT_NEAR(superiore, 1103.54, 0.01);
  EXPECT_EQ(r[2], "1520");
  const double Ved = Numero(r[1]);
  EXPECT_EQ(r[3], FormatoNum(static_cast<float>(std::fabs(Ved) / inferiore), 3));
  EXPECT_EQ(r[4], "Ok");
}

// The slab's joist, partially fixed at both ends: both combinations hog at the supports, where the
// shear is checked on the top steel, the mesh and one bar of 12 mm (As = 1.9426 cm2 at d = 21.651
// cm): rho1 = 0.0074769, k = 1.96112, v = 0.12 k (100 rho1 18.444)^(1/3) = 0.56435 N/mm2 above
// vmin = 0.41282, VRd = 0.56435 120 216.51 N = 1466.2 daN. Simply supported, the moment there is
// nil and the weaker face is taken: the same top face, not the bottom bars (1519.8 daN).
TEST(TaglioTravetti, SlabJoistHogsAtTheSupportsOrTakesTheWeakerFace) {
  struct Caso {
    const char* nome;
    int vincolo;  // restraint code of both ends in both variants, -1 the defaults (0.25 / 0.75)
  };
  for (const Caso& c : std::vector<Caso>{{"incastri parziali", -1}, {"appoggi", 0}}) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoDefault();
    if (c.vincolo >= 0)
      p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = c.vincolo;
    MaterialiVerif v;
    const std::vector<std::string> r = RigaTaglio(p, 0, "\\fs22 Travetto tratto A - B", v);
    ASSERT_EQ(r.size(), 5u);
    const double As = AreaRete(2) * 0.62 + AreaFerro(12);
    const double d = 24 - (AreaRete(2) * 0.62 * 2 + AreaFerro(12) * 2.6) / As;
    EXPECT_NEAR(d, 21.6507, 1e-4);
    EXPECT_NEAR(VRdNTC(120, d * 10, As * 100, v.FckVerif) / 10, 1466.23, 0.01);
    EXPECT_EQ(r[2], "1466");
  }
}

// The moment that picks the face: the governing combination's where both bend the section the
// same way; 0 where it is a residue of a simple support or the combinations disagree in sign.
TEST(TaglioTravetti, MomentAtTheShearSectionAgreedByBothCombinations) {
  Progetto p = ProgettoDefault();
  ModelloTelaio m;
  JoistModel(p, m);
  const float L = p.LatoY;
  const float q = (p.GammaG1 * p.G1 + p.GammaG2 * p.G2 + p.GammaQ * p.Q) / 10000 * p.InterasseTravetti;
  // Ends fixed with 0.25 (first combination) and 0.75: -0.25 qL^2/12 and -0.75 qL^2/12 under
  // equal shears qL/2, so the first combination's; midspan qL^2/8 - c qL^2/12, positive in both.
  EXPECT_NEAR(MomentoSezioneTaglio(m, 0, 0), -0.25f * q * L * L / 12, 1);
  EXPECT_GT(MomentoSezioneTaglio(m, 0, L / 2), 0);
  EXPECT_LT(MomentoSezioneTaglio(m, 0, L), 0);

  // A second combination that bends the other way (loads and displacements reversed).
  CombinazioneCarico& k = m.Combinazioni.at(1);
  for (float& x : k.Q1) x = -x;
  for (float& x : k.Q2) x = -x;
  for (double& x : k.SpostComb) x = -x;
  for (double& x : k.ForzeComb) x = -x;
  EXPECT_EQ(MomentoSezioneTaglio(m, 0, 0), 0);
  EXPECT_EQ(MomentoSezioneTaglio(m, 0, L / 2), 0);

  // Simple supports: the end moments are solution residues.
  Progetto s = ProgettoDefault();
  s.ArmTrav.VincMaxIni = s.ArmTrav.VincMaxFin = s.ArmTrav.VincMinIni = s.ArmTrav.VincMinFin = 0;
  ModelloTelaio n;
  JoistModel(s, n);
  EXPECT_EQ(MomentoSezioneTaglio(n, 0, 0), 0);
  EXPECT_EQ(MomentoSezioneTaglio(n, 0, L), 0);
  EXPECT_GT(MomentoSezioneTaglio(n, 0, L / 2), 0);
}
