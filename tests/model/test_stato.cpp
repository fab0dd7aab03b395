// Defaults of a new project, of the post-operam state per design method, and the colour sets.
#include <gtest/gtest.h>

#include "model/dominio.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

Progetto NuovoDefault() {
  Progetto p;
  NuovoProgetto(p);
  return p;
}

}  // namespace

// A new project is one the program accepts as it stands: every value inside its field's domain,
// each opening inside the slab and clear of its sides, in every design method.
TEST(NuovoProgetto, DefaultsAreAValidProject) {
  for (int metodo : {0, 1, 2}) {
    SCOPED_TRACE(metodo);
    Progetto p = NuovoDefault();
    p.ClasseForo = static_cast<Metodo>(metodo);
    DefaultPostOperam(p);
    EXPECT_EQ(ControllaProgetto(p), std::nullopt);
    for (const StatoSolaio& s : p.Stato) {
      EXPECT_GT(s.DistXForo, 0);
      EXPECT_GT(s.DistYForo, 0);
      EXPECT_LT(s.DistXForo + s.DimXForo, p.LatoX);
      EXPECT_LT(s.DistYForo + s.DimYForo, p.LatoY);
    }
    // Only the post-operam state has an opening: the bill prices a new opening in a whole slab.
    EXPECT_EQ(p.Stato[StatoOpera::Ante].Foro, 0);
    EXPECT_NE(p.Stato[StatoOpera::Post].Foro, 0);
  }
}

// The figures the worked examples of the other tests start from: slab 510 x 430 with joists 12
// wide at 62, method B with the opening 150 x 150 at (120, 130) and trimmers 35 along X, 25 along Y.
TEST(NuovoProgetto, TheWorkedExamplesSlab) {
  const Progetto p = NuovoDefault();
  EXPECT_FLOAT_EQ(p.LatoX, 510);
  EXPECT_FLOAT_EQ(p.LatoY, 430);
  EXPECT_FLOAT_EQ(p.BaseTravetti, 12);
  EXPECT_FLOAT_EQ(p.InterasseTravetti, 62);
  EXPECT_EQ(p.ClasseForo, Metodo::B);
  const StatoSolaio& post = p.Stato[StatoOpera::Post];
  EXPECT_FLOAT_EQ(post.DimXForo, 150);
  EXPECT_FLOAT_EQ(post.DimYForo, 150);
  EXPECT_FLOAT_EQ(post.DistXForo, 120);
  EXPECT_FLOAT_EQ(post.DistYForo, 130);
  EXPECT_FLOAT_EQ(post.CordX.Base, 35);
  EXPECT_FLOAT_EQ(post.CordY.Base, 25);
}

TEST(NuovoProgetto, MaterialSlotsAreLoaded) {
  const Progetto p = NuovoDefault();
  EXPECT_EQ(p.ClsSolaio.Nome, "C25/30");
  EXPECT_EQ(p.ClsPost.Nome, "C25/30");
  EXPECT_EQ(p.AccSolaio.Nome, "B450C");
  EXPECT_FLOAT_EQ(p.AccAnte.Fyk, 4500);
}

// Resetting the post-operam state resets its concrete and steel: their records follow at once,
// so no check uses the class the state had before.
TEST(DefaultPostOperam, MaterialRecordsFollowTheStatesIndices) {
  Progetto p = NuovoDefault();
  p.Stato[StatoOpera::Post].IndClsCordoli = 13;
  p.Stato[StatoOpera::Post].IndAcciaioCordoli = 1;
  CaricaMateriali(p);
  ASSERT_EQ(p.ClsPost.Nome, "LC30/33 D1,4");
  DefaultPostOperam(p);
  EXPECT_EQ(p.Stato[StatoOpera::Post].IndClsCordoli, 4);
  EXPECT_EQ(p.ClsPost.Nome, "C25/30");
  EXPECT_EQ(p.AccPost.Nome, "B450C");
}

TEST(NuovoProgetto, ResetsWhatItOwnsAndKeepsTheRest) {
  Progetto p;
  p.LatoY = 999;
  p.ClasseForo = Metodo::C;
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  p.SfondoChiaro = 1;
  p.ContributoTravetti = 1;
  p.NomeFile = "/tmp/a.QFS";
  p.NomiImmagini = {"a.bmp", "b.bmp", "c.bmp"};
  p.CartellaDati = "\\a_Data";
  NuovoProgetto(p);

  // The continuous rows follow the new span, whatever it was before.
  EXPECT_FLOAT_EQ(p.ArmTrav.LungSup[0], 430);
  EXPECT_FLOAT_EQ(p.ArmTrav.LungInf[0], 430);
  // Method B defaults even though C was active.
  EXPECT_EQ(p.ClasseForo, Metodo::B);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, 35);
  // A pitched roof stays a pitched roof.
  EXPECT_EQ(p.Tipologia, UsoSolaio::CoperturaFalda);
  EXPECT_FLOAT_EQ(p.AngoloFalda, 30);
  EXPECT_EQ(p.SfondoChiaro, 1);
  EXPECT_EQ(p.ContributoTravetti, 1);
  EXPECT_EQ(p.NomeFile, "/tmp/a.QFS");
  // The image list is emptied.
  EXPECT_TRUE(p.NomiImmagini.empty());
  EXPECT_TRUE(p.CartellaDati.empty());
}

TEST(DefaultPostOperam, ByDesignMethod) {
  struct Caso {
    int classe;
    float dimX, dimY, distX, distY, baseX, baseY;
  };
  const Caso casi[] = {
      {0, 90, 150, 150, 150, 20, 20},   // A: beams along X
      {1, 150, 150, 120, 130, 35, 25},  // B: trimmers
      {2, 150, 150, 120, 130, 20, 20},  // C: beams along Y
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.classe);
    Progetto p = NuovoDefault();
    p.ClasseForo = static_cast<Metodo>(c.classe);
    DefaultPostOperam(p);
    const StatoSolaio& s = p.Stato[StatoOpera::Post];
    EXPECT_NE(s.Foro, 0);
    EXPECT_FLOAT_EQ(s.DimXForo, c.dimX);
    EXPECT_FLOAT_EQ(s.DimYForo, c.dimY);
    EXPECT_FLOAT_EQ(s.DistXForo, c.distX);
    EXPECT_FLOAT_EQ(s.DistYForo, c.distY);
    EXPECT_FLOAT_EQ(s.CordX.Base, c.baseX);
    EXPECT_FLOAT_EQ(s.CordY.Base, c.baseY);
    EXPECT_FLOAT_EQ(s.BaseTravSec, 12);
    EXPECT_FLOAT_EQ(s.IntTravSec, 62);
  }
}

TEST(DefaultPostOperam, UnknownMethodLeavesTheStateAlone) {
  Progetto p = NuovoDefault();
  p.Stato[StatoOpera::Post].DimXForo = 77;
  p.ClasseForo = static_cast<Metodo>(5);
  DefaultPostOperam(p);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DimXForo, 77);
}

TEST(ImpostaColori, DarkAndLightSets) {
  Progetto p = NuovoDefault();
  p.SfondoChiaro = 1;
  ImpostaColori(p);
  for (int i = 6; i <= 9; ++i) EXPECT_EQ(p.RGBLayer[i], RGBColore(0, 0, 255)) << i;
  EXPECT_EQ(p.RGBLayer[3], RGBColore(128, 128, 128));
  EXPECT_EQ(p.RGBLayer[10], RGBColore(128, 128, 128));
  EXPECT_EQ(p.RGBLayer[1], RGBColore(0, 0, 0));

  p.SfondoChiaro = 0;
  ImpostaColori(p);
  for (int i = 6; i <= 9; ++i) EXPECT_EQ(p.RGBLayer[i], RGBColore(255, 255, 0)) << i;
  EXPECT_EQ(p.RGBLayer[3], RGBColore(192, 192, 192));
  EXPECT_EQ(p.RGBLayer[0], p.RGBLayer[11]);
  EXPECT_EQ(p.RGBLayer[4], RGBColore(0, 255, 255));
}
