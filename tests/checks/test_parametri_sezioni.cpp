// Design strengths of the selected material set and the section builders.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "model/materiali.h"
#include "progetto_prova.h"

TEST(MaterialiVerifica, ResistenzeDiProgetto) {
  Progetto p = ProgettoProva();
  // Slab, C25/30 (Fck 249 kg/cm2) and B450C (Fyk 4500), FC 1.
  MaterialiVerif m = MaterialiVerifica(p, Famiglia::Solaio);
  ASSERT_TRUE(m.Valido);
  EXPECT_NEAR(m.FckVerif, 24.9, 1e-5);
  EXPECT_NEAR(m.FykVerif, 450, 1e-4);
  EXPECT_NEAR(FcdVerif(m), 249 / 1.5, 1e-4);   // 166.0 daN/cm2
  EXPECT_NEAR(FydVerif(m), 4500 / 1.15, 1e-3);  // 3913.04 daN/cm2

  // LC1: the strengths are divided by FC 1.35.
  p.LivConoscenza = 2;
  m = MaterialiVerifica(p, Famiglia::Solaio);
  EXPECT_NEAR(m.FckVerif, 24.9 / 1.35, 1e-5);  // 18.444
  EXPECT_NEAR(m.FykVerif, 450 / 1.35, 1e-4);

  // alpha_cc of the set: new members 0.85, existing ones 1.0; the N-M engine gets the same.
  m = MaterialiVerifica(p, Famiglia::Post);
  EXPECT_DOUBLE_EQ(m.CoeffAlfaCC, 0.85);
  EXPECT_NEAR(LeggiVerif(m).fcd, 0.85 * 24.9 / 1.5, 1e-5);
  EXPECT_NEAR(FcdVerif(m), 0.85 * 249 / 1.5, 1e-4);  // daN/cm2
  m = MaterialiVerifica(p, Famiglia::Ante);
  EXPECT_DOUBLE_EQ(m.CoeffAlfaCC, 1.0);
  EXPECT_NEAR(LeggiVerif(m).fcd, 24.9 / 1.5, 1e-5);
  EXPECT_NEAR(LeggiVerif(m).epsUd, 0.9 * 0.075, 1e-12);  // class C, eps_uk 7.5 %
  EXPECT_EQ(FamigliaDelloStato(StatoOpera::Ante), Famiglia::Ante);
  EXPECT_EQ(FamigliaDelloStato(StatoOpera::Post), Famiglia::Post);
}

TEST(MaterialiVerifica, FamigliaOLivelloFuoriTabellaAzzeraLeResistenze) {
  Progetto p = ProgettoProva();
  MaterialiVerif m = MaterialiVerifica(p, static_cast<Famiglia>(7));
  EXPECT_FALSE(m.Valido);
  EXPECT_EQ(m.FckVerif, 0);
  p.Stato[StatoOpera::Post].LivConoscenzaCordoli = 5;
  m = MaterialiVerifica(p, Famiglia::Post);
  EXPECT_FALSE(m.Valido);
  EXPECT_EQ(m.FykVerif, 0);
  EXPECT_EQ(FydVerif(m), 0);
  // The other families keep their own strengths: nothing carries over from one check to the next.
  EXPECT_NEAR(MaterialiVerifica(p, Famiglia::Ante).FykVerif, 450, 1e-4);
}

TEST(DisponiBarre, PosizioniDelleBarre) {
  const double area = 3.14159265359 * 16 * 16 / 400;
  // c' = 0.8 + 3 + 0.8 = 4.6; spacing (30 - 9.2) / 2 = 10.4.
  SezioneArmata r = DisponiBarre(30, 40, 3, 3, 3, 16, 8);
  ASSERT_TRUE(r.esito.ok);
  const sezioni::SezionePoligonale* s = &r.sezione;
  ASSERT_EQ(s->barre.size(), 6u);
  ASSERT_EQ(s->vertici.size(), 4u);
  const double xs[] = {-10.4, 0, 10.4};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(s->barre[i].x, xs[i], 1e-5);
    EXPECT_NEAR(s->barre[i].y, 15.4, 1e-5);
    EXPECT_NEAR(s->barre[3 + i].x, xs[i], 1e-5);
    EXPECT_NEAR(s->barre[3 + i].y, -15.4, 1e-5);
    EXPECT_NEAR(s->barre[i].area, area, 1e-6);
  }
  r = DisponiBarre(30, 40, 3, 2, 4, 16, 8);
  ASSERT_TRUE(r.esito.ok);
  const double inf[] = {-10.4, -10.4 + 20.8 / 3, 10.4 - 20.8 / 3, 10.4};
  EXPECT_NEAR(s->barre[1].x, 10.4, 1e-5);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(s->barre[2 + j].x, inf[j], 1e-5);
}

TEST(DisponiBarre, RifiutiLascianoLaSezioneVuota) {
  struct Caso {
    const char* nome;
    int sup, inf;
    float copriferro;
  };
  const std::vector<Caso> casi = {
      {"una barra sopra", 1, 3, 3},
      {"nessuna barra sotto", 3, 0, 3},
      {"42 barre", 21, 21, 3},
      {"copriferro maggiore della sezione", 3, 3, 14},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const SezioneArmata r = DisponiBarre(30, 40, c.copriferro, c.sup, c.inf, 16, 8);
    EXPECT_FALSE(r.esito.ok);
    EXPECT_FALSE(r.esito.messaggio.empty());
    EXPECT_TRUE(r.sezione.vertici.empty());
    EXPECT_TRUE(r.sezione.barre.empty());
  }
  EXPECT_TRUE(DisponiBarre(30, 40, 3, 20, 21, 12, 8).esito.ok);  // 41 fit
}

TEST(SezioneTravetto, AncoraggioDelleFile) {
  Progetto p = ProgettoProva();
  // Start row of 150 cm with 12 mm bars: anchored up to 150 - 48 = 102 cm.
  p.ArmTrav.NSup = {0, 2, 0};
  p.ArmTrav.DiamSup = {2, 2, 2};
  p.ArmTrav.LungSup = {430, 150, 120};
  p.ArmTrav.NInf = {0, 0, 1};
  p.ArmTrav.DiamInf = {2, 2, 2};
  p.ArmTrav.LungInf = {430, 120, 100};  // end row: from 430 - 100 + 48 = 378 cm
  p.ArmTrav.IndRete = 0;
  float sup = 0, inf = 0;
  ArmatureTravetto(p, Famiglia::Solaio, 102, sup, inf);
  EXPECT_NEAR(sup, 2 * AreaFerro(12), 1e-6);
  ArmatureTravetto(p, Famiglia::Solaio, 102.5f, sup, inf);
  EXPECT_EQ(sup, 0);
  ArmatureTravetto(p, Famiglia::Solaio, 377.5f, sup, inf);
  EXPECT_EQ(inf, 0);
  ArmatureTravetto(p, Famiglia::Solaio, 378, sup, inf);
  EXPECT_NEAR(inf, AreaFerro(12), 1e-6);
}

// The secondary joists of method C span between the axes of the beams along Y, DimXForo + the
// beams' width (150 + 20 = 170 cm by default), the span their model is solved on: an end row is
// anchored from that span's end, and the family keeps the opening's size where no secondary joist
// is built.
TEST(SezioneTravetto, SecondariSullaLuceTraLeTravi) {
  Progetto p = ProgettoProva();
  p.ClasseForo = Metodo::C;
  DefaultPostOperam(p);
  ArmaturaTravetti& a = p.Stato[StatoOpera::Post].ArmTravSec;
  a.NSup = {0, 0, 0};
  a.NInf = {0, 0, 1};
  a.DiamInf = {2, 2, 2};
  a.LungInf = {120, 70, 70};  // end row of 12 mm: from 170 - 70 + 48 = 148 cm
  p.ArmTrav.IndRete = 0;
  FamigliaTravetti f;
  ASSERT_TRUE(DatiFamiglia(p, Famiglia::Post, f));
  EXPECT_FLOAT_EQ(f.L, 170);
  float sup = 0, inf = 0;
  ArmatureTravetto(p, Famiglia::Post, 147.5f, sup, inf);
  EXPECT_EQ(inf, 0);
  ArmatureTravetto(p, Famiglia::Post, 148, sup, inf);
  EXPECT_NEAR(inf, AreaFerro(12), 1e-6);

  p.ClasseForo = Metodo::B;
  ASSERT_TRUE(DatiFamiglia(p, Famiglia::Post, f));
  EXPECT_FLOAT_EQ(f.L, p.Stato[StatoOpera::Post].DimXForo);
}

TEST(SezioneTravetto, CappaReteETralicci) {
  Progetto p = ProgettoProva();
  p.ArmTrav.IndRete = 2;  // 5 mm at 15 cm
  // Topping of 3 cm: a rectangle and no mesh.
  p.SpessoreCappa = 3;
  sezioni::SezionePoligonale s = SezioneTravettoIn(p, Famiglia::Solaio, 215);
  EXPECT_EQ(s.vertici.size(), 4u);
  for (const sezioni::Barra& b : s.barre) EXPECT_LT(b.y, 0);
  // Topping of 4 cm: T section, the mesh 2 cm below the top face.
  p.SpessoreCappa = 4;
  s = SezioneTravettoIn(p, Famiglia::Solaio, 215);
  ASSERT_EQ(s.vertici.size(), 8u);
  ASSERT_FALSE(s.barre.empty());
  EXPECT_NEAR(s.barre[0].y, 12 - 2, 1e-6);
  EXPECT_NEAR(s.barre[0].area, AreaRete(2) * 62 / 100, 1e-6);  // 0.81158
  // The secondary joists carry the mesh of their own spacing.
  p.Stato[StatoOpera::Post].IntTravSec = 50;
  s = SezioneTravettoIn(p, Famiglia::Post, 10);
  EXPECT_NEAR(s.barre[0].area, AreaRete(2) * 50 / 100, 1e-6);
  EXPECT_NEAR(s.vertici[1].x - s.vertici[0].x, 50, 1e-6);

  // One lattice girder: two 5 mm chords, in the section and in the bottom steel.
  p.ArmTrav.Traliccio = 1;
  p.ArmTrav.NSup = {2, 1, 1};
  p.ArmTrav.NInf = {2, 1, 1};
  p.ArmTrav.LungSup = {430, 430, 430};
  p.ArmTrav.LungInf = {430, 430, 430};
  s = SezioneTravettoIn(p, Famiglia::Solaio, 215);
  EXPECT_EQ(s.barre.size(), 8u);  // mesh, lattice, 3 top rows, 3 bottom rows
  EXPECT_NEAR(s.barre[1].area, 2 * 3.14159265359 * 25 / 400, 1e-6);  // 0.3926991
  float sup = 0, inf = 0;
  ArmatureTravetto(p, Famiglia::Solaio, 215, sup, inf);
  EXPECT_NEAR(inf, 4 * AreaFerro(12) + 2 * AreaFerro(5), 1e-5);
  EXPECT_NEAR(sup, 4 * AreaFerro(12) + AreaRete(2) * 0.62f, 1e-5);
}
