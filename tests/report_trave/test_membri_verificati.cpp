// The report checks exactly the members an opening builds, in every position and design method,
// and the trimmer of an opening over the whole length in Y is worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "../comune/foro_prova.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/stato.h"
#include "progetto_trave.h"
#include "report/capitoli_generali.h"
#include "report/capitolo_trave.h"
#include "report/caratteristiche_solaio.h"
#include "report/rigidezze.h"

using namespace prova_trave;

namespace {

// What the report checks or counts of the new members of the post-operam state.
struct Letti {
  bool X = false, Y = false, Secondari = false;  // the beam chapter checks them
  bool Bordo = false;                            // method A: it checks a joist beside the opening
  bool Niente = false;                           // it says there is nothing to check, and no figures
  bool GeoX = false, GeoY = false;               // the geometry chapter lists their section
  bool CaricoX = false, CaricoY = false;         // the actions chapter gives their line load
  std::vector<int> Rigidezze;                    // counts of the stiffness rows of new members
};

bool Contiene(const std::string& t, const char* cosa) { return t.find(cosa) != std::string::npos; }

Letti LeggiRelazione(Progetto& p) {
  Letti l;
  std::vector<unsigned char> png;
  const std::string trave = ScriviTrave(p, StatoOpera::Post, png);
  EXPECT_TRUE(GraffeBilanciate(trave));
  EXPECT_FALSE(Contiene(trave, "Impossibile costruire"));
  l.X = Contiene(trave, "Verifica della trave trasversale") || Contiene(trave, "Cordolo trasversale in direzione X") ||
        Contiene(trave, "Verifica dei cordoli in direzione X");
  l.Y = Contiene(trave, "Cordolo tratto");
  l.Secondari = Contiene(trave, "Verifica dei travetti secondari");
  l.Bordo = Contiene(trave, "Verifica del travetto posto sul bordo del foro");
  l.Niente = Contiene(trave, "non vi sono elementi da verificare") && !Contiene(trave, "Modello di calcolo") &&
             png.empty();
  const std::string geo = ScriviGeo(p, StatoOpera::Post);
  l.GeoX = Contiene(geo, "\\intbl  dir. X");
  l.GeoY = Contiene(geo, "\\intbl  dir. Y");
  const std::string azioni = ScriviCarichi(p, 1);
  l.CaricoX = Contiene(azioni, "alla trave trasversale") || Contiene(azioni, "al cordolo dir. X");
  l.CaricoY = Contiene(azioni, "alla trave Y") || Contiene(azioni, "al cordolo dir. Y");
  const std::string rig = ScriviRigidezzeAs(p);
  const std::regex riga(R"(\\intbl  (Cordoli|Travi dir\. Y)\\cell +(\d+))");
  for (auto it = std::sregex_iterator(rig.begin(), rig.end(), riga); it != std::sregex_iterator(); ++it)
    l.Rigidezze.push_back(std::stoi((*it)[2]));
  return l;
}

}  // namespace

TEST(MembriVerificati, LaRelazioneVerificaIMembriCostruiti) {
  std::vector<PosizioneForo> posizioni = PosizioniDiProva();
  posizioni.push_back({"intero solaio", 0, 0, 510, 430});
  for (int metodo : {0, 1, 2})
    for (const PosizioneForo& k : posizioni) {
      SCOPED_TRACE(testing::Message() << "metodo " << metodo << ", " << k.nome);
      Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(metodo));
      PosizionaForo(p, k);
      // A line load on every member, so that the actions chapter names each one built.
      p.Stato[StatoOpera::Post].CordX.CaricoG2 = p.Stato[StatoOpera::Post].CordY.CaricoG2 = 50;

      const Letti l = LeggiRelazione(p);
      const std::vector<Membro> membri = MembriForo(p, StatoOpera::Post);
      const int nX = ContaMembri(membri, Direzione::X), nY = ContaMembri(membri, Direzione::Y);
      EXPECT_EQ(l.X, nX > 0);
      EXPECT_EQ(l.Y, nY > 0);
      EXPECT_EQ(l.GeoX, nX > 0);
      EXPECT_EQ(l.GeoY, nY > 0);
      EXPECT_EQ(l.CaricoX, nX > 0);
      EXPECT_EQ(l.CaricoY, nY > 0);
      const TravettiSecondari sec = PosizioniTravSec(p, StatoOpera::Post);
      EXPECT_EQ(l.Secondari, metodo == 2 && (!sec.Sotto.empty() || !sec.Sopra.empty()));
      // Over the whole length in X every joist is cut: none stands beside the opening and the
      // beams rest on the slab's sides.
      EXPECT_EQ(l.Bordo, metodo == 0 && k.dimX < p.LatoX);
      // The stiffness rows of new members: along Y then along X for the ring, the one
      // direction of methods A and C, each with the count of members built.
      std::vector<int> attese;
      if (metodo != 0 && nY > 0) attese.push_back(nY);
      if (metodo != 2 && nX > 0) attese.push_back(nX);
      EXPECT_EQ(l.Rigidezze, attese);
      if (k.dimX == p.LatoX && k.dimY == p.LatoY) {
        EXPECT_TRUE(l.Niente);
      }
    }
}

// Method B, opening 150 wide over the whole length in Y: no trimmer along X is built, so the two
// trimmers along Y span the slab from support to support carrying their own weight, the slab's
// G2 and Q on their width and their own G2 line load, with nothing resting on them. Simply
// supported at both ends (the main joists' restraints set so): M = q L^2 / 8 at midspan,
// V = q L / 2 at the supports, L = LatoY = 430 cm.
TEST(MembriVerificati, CordoloYSullIntreraLuceCalcolatoAMano) {
  Progetto p = ProgettoMetodoCaricato(Metodo::B);
  p.ArmTrav.VincMaxIni = p.ArmTrav.VincMaxFin = p.ArmTrav.VincMinIni = p.ArmTrav.VincMinFin = 0;
  PosizionaForo(p, 120, 0, 150, p.LatoY);
  std::vector<unsigned char> png;
  const std::string t = ScriviTrave(p, StatoOpera::Post, png);
  ASSERT_TRUE(GraffeBilanciate(t));

  const DatiCordolo& y = p.Stato[StatoOpera::Post].CordY;
  const float L = p.LatoY;
  const float peso = y.Base * y.Altezza * 2500 / 1e6f;  // daN/cm
  const float q = p.GammaG1 * peso + p.GammaG2 * (p.G2 / 10000 * y.Base + y.CaricoG2 / 100) +
                  p.GammaQ * p.Q / 10000 * y.Base;

  const auto modello = Tabella(t, "Modello di calcolo e carichi distribuiti:");
  ASSERT_EQ(modello.size(), 2u);
  EXPECT_EQ(modello[1][0], "A - B");
  EXPECT_NEAR(Numero(modello[1][1]), L, 0.05);
  EXPECT_EQ(modello[1][4], FormatoNum(-peso, 2));
  EXPECT_EQ(t.find("Carichi nodali trasmessi"), std::string::npos);

  const auto sol = Tabella(t, "Sollecitazioni SLU con vincoli:");
  EXPECT_EQ(Conta(t, "Sollecitazioni SLU con vincoli:"), 1);
  ASSERT_EQ(sol.size(), 4u);
  EXPECT_EQ(sol[1][0], "0.0  ( nodo A )");
  EXPECT_EQ(sol[2][0], "215.0");
  EXPECT_EQ(sol[3][0], "430.0  ( nodo B )");
  EXPECT_EQ(sol[1][2], "0");
  EXPECT_NEAR(Numero(sol[2][2]), q * L * L / 8, 1);
  EXPECT_NEAR(Numero(sol[1][1]), -q * L / 2, 1);
  EXPECT_NEAR(Numero(sol[3][1]), q * L / 2, 1);

  // The trimmer's checks at those figures; no trimmer along X, no torsion.
  const size_t cordolo = t.find("\\fs22 Cordolo tratto A - B");
  ASSERT_NE(cordolo, std::string::npos);
  const auto flessione = Tabella(t.substr(cordolo), "Verifica a flessione:");
  ASSERT_EQ(flessione.size(), 2u);
  EXPECT_EQ(flessione[1][0], "215");
  EXPECT_NEAR(Numero(flessione[1][1]), q * L * L / 8, 1);
  const auto taglio = Tabella(t.substr(cordolo), "Verifica a taglio NTC 2018 - 4.1.2.3.5.2:");
  ASSERT_EQ(taglio.size(), 2u);
  EXPECT_NEAR(std::fabs(Numero(taglio[1][2])), q * L / 2, 1);
  EXPECT_EQ(t.find("Cordolo trasversale"), std::string::npos);
  EXPECT_EQ(t.find("Ted ="), std::string::npos);
  EXPECT_NE(TestoSemplice(t).find("non vi sono cordoli in direzione X"), std::string::npos);

  // Along X nothing bridges the opening: the zone has no stiffness and the slab, cut in two,
  // none left in X (Ka = LatoY s E / LatoX, Kp = 0, -100 %).
  const std::string rig = ScriviRigidezzeAs(p);
  EXPECT_NE(rig.find("Keq = 0 daN/cm"), std::string::npos);
  EXPECT_NE(rig.find("Kp = 0 daN/cm"), std::string::npos);
  EXPECT_NE(rig.find("-100"), std::string::npos);
}
