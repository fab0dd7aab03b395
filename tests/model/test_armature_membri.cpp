// Member ends, stirrup rows, bar pieces and secondary joists, worked by hand on the default projects.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../comune/foro_prova.h"
#include "../comune/progetto_metodo.h"
#include "model/armature_membri.h"
#include "model/stato.h"

namespace {

// Default member: 20 x 24, cover 2.5, stirrups of 8 mm every 15 cm.
DatiCordolo SezioneProva(float passo) {
  DatiCordolo t;
  t.Base = 20;
  t.Altezza = 24;
  t.Copriferro = 2.5f;
  t.DiamStaffe = 8;
  t.PassoStaffe = passo;
  return t;
}

}  // namespace

TEST(StaffeMembro, CountPlacesAndLengthWorkedByHand) {
  struct Caso {
    float x1, x2, passo;
    int numero;
    float primo, ultimo;
  };
  const Caso casi[] = {
      {120, 270, 15, 150 / 15 + 1, 120, 270},           // a whole number of spacings: ends on the faces
      {0, 203.6f, 15, 13 + 1, 4.3f, 4.3f + 13 * 15},    // 203.6 = 13 x 15 + 8.6, centred
      {148, 238, 15, 90 / 15 + 1, 148, 238},
      {0, 430, 15, 28 + 1, 5, 5 + 28 * 15},             // 430 = 28 x 15 + 10
      {10, 20, 15, 1, 15, 15},                          // shorter than a spacing: one, in the middle
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.x1 << ".." << c.x2 << " / " << c.passo);
    const FilaStaffe f = StaffeMembro(SezioneProva(c.passo), c.x1, c.x2);
    EXPECT_TRUE(f.PassoValido);
    EXPECT_EQ(f.Numero, c.numero);
    EXPECT_NEAR(f.Primo, c.primo, 1e-3);
    EXPECT_NEAR(f.Posizione(f.Numero - 1), c.ultimo, 1e-3);
  }
  // Inner sides 20 - 5 = 15 and 24 - 5 = 19, two hooks of ten diameters (8 mm as 8 cm).
  EXPECT_FLOAT_EQ(StaffeMembro(SezioneProva(15), 0, 100).Lunghezza, 2 * (15 + 19 + 8));
  // Sides that are not whole cm are taken to whole cm as the bar schedule writes them:
  // 30 - 2 x 3.25 = 23.5 -> 24 (halves to even), 40 - 6.5 = 33.5 -> 34.
  DatiCordolo t = SezioneProva(15);
  t.Base = 30;
  t.Altezza = 40;
  t.Copriferro = 3.25f;
  EXPECT_FLOAT_EQ(StaffeMembro(t, 0, 100).Lunghezza, 2 * (24 + 34 + 8));
}

// The count and the places come from the same spacing: for any spacing the dialog allows, every
// stirrup lies inside the stirred length, consecutive stirrups are one spacing apart and there is
// no room left for one more. (A count from the rounded spacing put stirrups 2 cm beyond both
// ends of a 150 cm trimmer at a spacing of 15.4.)
TEST(StaffeMembro, EveryRowLiesInsideItsMember) {
  for (float L : {46.0f, 90.0f, 146.0f, 150.0f, 203.6f, 428.0f}) {
    for (int decimi = 30; decimi <= 400; ++decimi) {
      const float passo = static_cast<float>(decimi) / 10;
      const float x1 = 95.3f, x2 = x1 + L;
      const FilaStaffe f = StaffeMembro(SezioneProva(passo), x1, x2);
      ASSERT_GE(f.Numero, 1) << L << " / " << passo;
      const float primo = f.Posizione(0), ultimo = f.Posizione(f.Numero - 1);
      ASSERT_GE(primo, x1 - 1e-3f) << L << " / " << passo;
      ASSERT_LE(ultimo, x2 + 1e-3f) << L << " / " << passo;
      ASSERT_LT((x2 - x1) - (ultimo - primo), passo + 1e-3f) << L << " / " << passo;
      ASSERT_NEAR((primo - x1) - (x2 - ultimo), 0, 1e-3) << "centred: " << L << " / " << passo;
    }
  }
  const FilaStaffe f = StaffeMembro(SezioneProva(15.4f), 0, 150);
  EXPECT_EQ(f.Numero, 9 + 1);               // 9 x 15.4 = 138.6 <= 150 < 10 x 15.4
  EXPECT_NEAR(f.Primo, (150 - 138.6) / 2, 1e-3);
}

TEST(StaffeMembro, UnusableSpacingOrLengthGivesNoStirrups) {
  for (float passo : {0.0f, 0.3f, -15.0f, NAN, INFINITY}) {
    SCOPED_TRACE(passo);
    const FilaStaffe f = StaffeMembro(SezioneProva(passo), 0, 150);
    EXPECT_FALSE(f.PassoValido);
    EXPECT_EQ(f.Numero, 0);
  }
  // A member whose stirred length ends before it starts has no stirrups.
  EXPECT_EQ(StaffeMembro(SezioneProva(15), 100, 95).Numero, 0);
  EXPECT_EQ(StaffeMembro(SezioneProva(15), 100, 80).Numero, 0);
  // An absurd length is capped, not looped over for ever.
  EXPECT_LE(StaffeMembro(SezioneProva(0.5f), 0, 1e30f).Numero, 100001);
}

// Method B defaults: opening 150 x 150 at (120, 130), CordX 35 wide, CordY 25 wide, so the zone
// is 95..295 along X and 95..315 along Y; bends of 15 (24 - 5 = 19 over LungMaxPiega 15).
TEST(TrattiDelMembro, MethodBRingWorkedByHand) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const TrattiMembro x = TrattiDelMembro(p, StatoOpera::Post, Direzione::X), y = TrattiDelMembro(p, StatoOpera::Post, Direzione::Y);
  ASSERT_TRUE(x.Presente && y.Presente);
  EXPECT_FLOAT_EQ(x.Ferri1, 95);
  EXPECT_FLOAT_EQ(x.Ferri2, 295);
  EXPECT_FLOAT_EQ(x.Staffe1, 95 + 25);
  EXPECT_FLOAT_EQ(x.Staffe2, 295 - 25);
  EXPECT_FLOAT_EQ(y.Ferri1, 95);
  EXPECT_FLOAT_EQ(y.Ferri2, 315);
  EXPECT_FLOAT_EQ(y.Staffe1, 95 + 35);
  EXPECT_FLOAT_EQ(y.Staffe2, 315 - 35);
  // Bars: main piece between the covers plus two legs of 15.
  EXPECT_FLOAT_EQ(FerroDritto(p.Stato[StatoOpera::Post].CordX, 15, x.Ferri1, x.Ferri2).Lunghezza, (200 - 5) + 2 * 15);
  EXPECT_FLOAT_EQ(FerroDritto(p.Stato[StatoOpera::Post].CordY, 15, y.Ferri1, y.Ferri2).Lunghezza, (220 - 5) + 2 * 15);
  // Both directions: 150 cm clear between the crossing trimmers, 150 / 15 + 1 stirrups.
  EXPECT_EQ(StaffeMembro(p.Stato[StatoOpera::Post].CordX, x.Staffe1, x.Staffe2).Numero, 11);
  EXPECT_EQ(StaffeMembro(p.Stato[StatoOpera::Post].CordY, y.Staffe1, y.Staffe2).Numero, 11);

  // Against the left slab side (zone from X 0) the trimmer along X runs 20 cm into the support
  // and its stirrups start at the support's face.
  p.Stato[StatoOpera::Post].DistXForo = 20;
  const TrattiMembro b = TrattiDelMembro(p, StatoOpera::Post, Direzione::X);
  EXPECT_FLOAT_EQ(b.Ferri1, -20);
  EXPECT_FLOAT_EQ(b.Staffe1, 0);
}

// Method A defaults: opening 90 x 150 at (150, 150); joists 12 wide at 7 + 62 i. The last whole
// joist before X 150 ends at 137, the first after X 240 starts at 249.
TEST(TrattiDelMembro, MethodABeamsAndTheirBentBarWorkedByHand) {
  Progetto p = ProgettoMetodo(Metodo::A);
  const TraviMetodoA a = EstremiTraviA(p, StatoOpera::Post);
  EXPECT_FLOAT_EQ(a.pL, 137);
  EXPECT_FLOAT_EQ(a.pR, 249);
  EXPECT_FLOAT_EQ(a.Inizio, 137 - 12 - 5);
  EXPECT_FLOAT_EQ(a.Fine, 249 + 12 + 5);
  const TrattiMembro m = TrattiDelMembro(p, StatoOpera::Post, Direzione::X);
  EXPECT_TRUE(m.Presente);
  EXPECT_FALSE(TrattiDelMembro(p, StatoOpera::Post, Direzione::Y).Presente);
  EXPECT_FLOAT_EQ(m.Ferri1, 120);
  EXPECT_FLOAT_EQ(m.Ferri2, 266);
  EXPECT_FLOAT_EQ(m.Staffe1, 120 + 12 + 24 - 8);
  EXPECT_FLOAT_EQ(m.Staffe2, 266 - 12 - 24 + 8);
  EXPECT_EQ(StaffeMembro(p.Stato[StatoOpera::Post].CordX, m.Staffe1, m.Staffe2).Numero, 90 / 15 + 1);

  // Bent bottom bar: legs 15; top pieces 12 - 2.5 = 9.5 -> 10 (halves to even); 45-degree
  // bends of (24 - 2 x 3.5) x sqrt 2 = 24.04 -> 24; bottom run 146 - 2 x (12 + 17) = 88.
  const PezziFerro f = FerroPiegatoA(p, StatoOpera::Post, m.Ferri1, m.Ferri2);
  ASSERT_EQ(f.Numero, 7);
  const float attesi[] = {15, 10, 24, 88, 24, 10, 15};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(f.Pezzo[i], attesi[i]) << i;
  EXPECT_FLOAT_EQ(f.Lunghezza, 186);
  // Top bar: 146 - 5 + 2 x 15.
  EXPECT_FLOAT_EQ(FerroDritto(p.Stato[StatoOpera::Post].CordX, 15, m.Ferri1, m.Ferri2).Lunghezza, 171);
}

TEST(TrattiDelMembro, MethodCBeamsSpanTheSlabEmbeddedAtBothEnds) {
  Progetto p = ProgettoMetodo(Metodo::C);
  const TrattiMembro m = TrattiDelMembro(p, StatoOpera::Post, Direzione::Y);
  EXPECT_TRUE(m.Presente);
  EXPECT_FALSE(TrattiDelMembro(p, StatoOpera::Post, Direzione::X).Presente);
  EXPECT_FLOAT_EQ(m.Ferri1, -20);
  EXPECT_FLOAT_EQ(m.Ferri2, 430 + 20);
  EXPECT_FLOAT_EQ(FerroDritto(p.Stato[StatoOpera::Post].CordY, 15, m.Ferri1, m.Ferri2).Lunghezza, 470 - 5 + 30);
  const FilaStaffe f = StaffeMembro(p.Stato[StatoOpera::Post].CordY, m.Staffe1, m.Staffe2);
  EXPECT_EQ(f.Numero, 430 / 15 + 1);
  EXPECT_FLOAT_EQ(f.Primo, (430 - 28 * 15) / 2.0f);
}

// Method C defaults: secondary joists 12 wide at 62, zone 130..280 along Y in a span of 430.
TEST(PosizioniTravSec, StripsBelowAndAboveTheOpeningWorkedByHand) {
  Progetto p = ProgettoMetodo(Metodo::C);
  TravettiSecondari t = PosizioniTravSec(p, StatoOpera::Post);
  // Below: at 0 and 62 (tops 12 and 74; the next would end at 136 > 130); 130 - 74 = 56 > 12
  // adds one against the opening from 118.
  EXPECT_EQ(t.Sotto, (std::vector<float>{0, 62}));
  ASSERT_TRUE(t.ExtraSotto);
  EXPECT_FLOAT_EQ(*t.ExtraSotto, 130 - 12);
  // Above, from 430 down: upper faces 430, 368, 306 (the next would start at 232 < 280);
  // 294 - 280 = 14 > 12 adds one from 280 to 292.
  EXPECT_EQ(t.Sopra, (std::vector<float>{430, 368, 306}));
  ASSERT_TRUE(t.ExtraSopra);
  EXPECT_FLOAT_EQ(*t.ExtraSopra, 280 + 12);

  // A strip narrower than one joist holds none, and no extra one.
  p.Stato[StatoOpera::Post].DistYForo = 10;
  t = PosizioniTravSec(p, StatoOpera::Post);
  EXPECT_TRUE(t.Sotto.empty());
  EXPECT_FALSE(t.ExtraSotto);

  // Without a positive spacing each strip keeps its first joist instead of a stack of them.
  p.Stato[StatoOpera::Post].DistYForo = 130;
  p.Stato[StatoOpera::Post].IntTravSec = 0;
  t = PosizioniTravSec(p, StatoOpera::Post);
  EXPECT_EQ(t.Sotto, (std::vector<float>{0}));
  EXPECT_EQ(t.Sopra, (std::vector<float>{430}));
}

TEST(FerriTravettiPrincipali, RowsRunThreeCmShortOfTheEmbedment) {
  Progetto p;
  NuovoProgetto(p);
  // Defaults: top start and end pieces of 120, continuous bottom bars; span 430, embedment 20.
  const FerriTravetto f = FerriTravettiPrincipali(p);
  EXPECT_FALSE(f.Sup[0].Presente);
  EXPECT_TRUE(f.Sup[1].Presente);
  EXPECT_FLOAT_EQ(f.Sup[1].Da, -20 + 3);
  EXPECT_FLOAT_EQ(f.Sup[1].A, 120);
  EXPECT_FLOAT_EQ(f.Sup[2].Da, 430 + 20 - 3);
  EXPECT_FLOAT_EQ(f.Sup[2].A, 430 - 120);
  EXPECT_TRUE(f.Inf[0].Presente);
  EXPECT_FLOAT_EQ(f.Inf[0].Da, -17);
  EXPECT_FLOAT_EQ(f.Inf[0].A, 447);
  EXPECT_FALSE(f.Inf[1].Presente);
}

// Which members the opening's edges leave, and where each one's concrete, bars and stirrups
// lie, worked by hand on the default sections (CordX 35 x 24, CordY 25 x 24, embedment 20).
TEST(MembriForo, MembersAtTheSlabSidesWorkedByHand) {
  struct Atteso {
    int dir;
    float f1, f2, cls1, cls2, ferri1, ferri2, st1, st2;
  };
  struct Caso {
    const char* nome;
    int metodo;
    float distX, distY, dimX, dimY;
    std::vector<Atteso> membri;
  };
  const std::vector<Caso> casi = {
      // Zone X 95..295; no slab on either Y side: two trimmers along Y into both supports,
      // none along X.
      {"B, whole length in Y", 1, 120, 0, 150, 430,
       {{1, 95, 120, -20, 450, -20, 450, 0, 430}, {1, 270, 295, -20, 450, -20, 450, 0, 430}}},
      // Zone 0..175 by 0..185: the upper trimmer along X runs into the left support and stops
      // at the right trimmer's face, which runs through the corner and into the lower support.
      {"B, lower left corner", 1, 0, 0, 150, 150,
       {{0, 150, 185, -20, 150, -20, 175, 0, 150}, {1, 150, 175, -20, 185, -20, 185, 0, 150}}},
      // Method A defaults (90 x 150 at 150, 150), against the lower side: the upper beam only, 20 wide.
      {"A, lower side", 0, 150, 0, 90, 150, {{0, 150, 170, 120, 266, 120, 266, 148, 238}}},
      {"A, whole length in Y", 0, 150, 0, 90, 430, {}},
      {"C, whole length in X", 2, 0, 130, 510, 150, {}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = ProgettoMetodo(static_cast<Metodo>(k.metodo));
    PosizionaForo(p, k.distX, k.distY, k.dimX, k.dimY);
    const std::vector<Membro> m = MembriForo(p, StatoOpera::Post);
    ASSERT_EQ(m.size(), k.membri.size());
    for (size_t i = 0; i < m.size(); ++i) {
      const Atteso& a = k.membri[i];
      EXPECT_EQ(static_cast<int>(m[i].Dir), a.dir) << i;
      EXPECT_FLOAT_EQ(m[i].Faccia1, a.f1) << i;
      EXPECT_FLOAT_EQ(m[i].Faccia2, a.f2) << i;
      EXPECT_FLOAT_EQ(m[i].Cls1, a.cls1) << i;
      EXPECT_FLOAT_EQ(m[i].Cls2, a.cls2) << i;
      EXPECT_FLOAT_EQ(m[i].Ferri1, a.ferri1) << i;
      EXPECT_FLOAT_EQ(m[i].Ferri2, a.ferri2) << i;
      EXPECT_FLOAT_EQ(m[i].Staffe1, a.st1) << i;
      EXPECT_FLOAT_EQ(m[i].Staffe2, a.st2) << i;
    }
  }
}

// At the ring's corners the deeper member runs through and the other stops at its face.
TEST(MembriForo, DeeperTrimmerOwnsTheCorners) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.Stato[StatoOpera::Post].CordX.Altezza = 30;  // zone 95..295 by 95..315
  const std::vector<Membro> m = MembriForo(p, StatoOpera::Post);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_FLOAT_EQ(m[0].Cls1, 95);
  EXPECT_FLOAT_EQ(m[0].Cls2, 295);
  EXPECT_FLOAT_EQ(m[2].Cls1, 95 + 35);
  EXPECT_FLOAT_EQ(m[2].Cls2, 315 - 35);
  // The bars still reach the crossing member's outer face.
  EXPECT_FLOAT_EQ(m[2].Ferri1, 95);
  EXPECT_FLOAT_EQ(m[2].Ferri2, 315);
}

// What the methods' table says each method builds is what the default opening of that method
// gets, counted by hand: A two beams along X on the joists, B a ring of four trimmers, C two
// beams along Y with secondary joists between them; a code no method has builds nothing. The
// members are counted on the geometry; the secondary joists exist only where the table says so.
TEST(OpereMetodo, TheTableSaysWhatTheOpeningGets) {
  struct Caso {
    Metodo metodo;
    int lungoX, lungoY;
    bool cerchiatura, suiTravetti, secondari;
  };
  const Caso casi[] = {
      {Metodo::A, 2, 0, false, true, false},
      {Metodo::B, 2, 2, true, false, false},
      {Metodo::C, 0, 2, false, false, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(LetteraMetodo(c.metodo));
    const Progetto p = ProgettoMetodo(c.metodo);
    const std::vector<Membro> m = MembriForo(p, StatoOpera::Post);
    EXPECT_EQ(ContaMembri(m, Direzione::X), c.lungoX);
    EXPECT_EQ(ContaMembri(m, Direzione::Y), c.lungoY);

    const OpereMetodo o = Opere(c.metodo);
    EXPECT_EQ(o.MembriX, c.lungoX > 0);
    EXPECT_EQ(o.MembriY, c.lungoY > 0);
    EXPECT_EQ(o.Cerchiatura, c.cerchiatura);
    EXPECT_EQ(o.TraviSuiTravetti, c.suiTravetti);
    EXPECT_EQ(o.TravettiSecondari, c.secondari);
  }
  const OpereMetodo ignoto = Opere(static_cast<Metodo>(kNumeroMetodi));
  EXPECT_FALSE(MetodoNoto(static_cast<Metodo>(kNumeroMetodi)));
  EXPECT_FALSE(ignoto.MembriX || ignoto.MembriY || ignoto.Cerchiatura || ignoto.TraviSuiTravetti ||
               ignoto.TravettiSecondari);
}
