// An opening typed in the grid to the slab's far side is at that side: positions are kept to
// 0.1 cm, their single-precision sums are not, and every comparison of them uses one tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "griglia_prova.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "model/armature_membri.h"
#include "model/geometria.h"
#include "report/rigidezze_calcolo.h"

namespace {

double Serie(std::initializer_list<double> K) {
  double s = 0;
  for (double k : K) s += 1 / k;
  return 1 / s;
}

double Percento(double Ka, double Kp) { return (Kp - Ka) / Ka * 100; }

// A typed row: grid item and text.
struct Digitato {
  int Id;
  const char* Testo;
};

// One opening typed to a side, with the slab as typed worked by hand (method B, the default
// project: topping s = 4 and no joist contribution, so every part is topping or trimmer; one
// concrete, E; trimmers along X 35 x 24, along Y 25 x 24; the limit 15 %). K in units of E.
struct Caso {
  const char* Nome;
  std::vector<Digitato> Righe;
  bool AsseX;                // the opening reaches the far side along X (else along Y)
  int MembriX, MembriY;      // members built along X and along Y
  double KaY, KpY, KaX, KpX;  // / E
};

}  // namespace

TEST(ForoAlLato, DigitatoFinoAlLatoOpposto) {
  using namespace idgriglia;
  const double s = 4, h = 24;
  const std::vector<Caso> casi = {
      // Lato Y 1992.4, opening Y 860.7 + 1131.7 = 1992.4 (in single precision 1992.3999 under the
      // side's 1992.40002). Zone X 95..295 (trimmers 25), zone Y 825.7..1992.4: no slab after it.
      //   Y: Ka = 510 s / 1992.4; Keq = series(200 s / 860.7, 2 x 25 x 24 / 1131.7);
      //      Kp = Keq + (95 + 215) s / 1992.4: +9.16 % Ok
      //   X: Ka = 1992.4 s / 510; the trimmer after the opening would stand in the wall: one along X;
      //      Keq = series(1166.7 s / 120, 35 x 24 / 150, 1166.7 s / 240); Kp = Keq + 825.7 s / 510
      {"lato Y 1992.4, foro da 860.7 per 1131.7",
       {{LatoY, "1992.4"}, {DistYForo, "860.7"}, {DimYForo, "1131.7"}},
       false, 1, 2,
       510 * s / 1992.4, Serie({200 * s / 860.7, 2 * 25 * h / 1131.7}) + (95 + 215) * s / 1992.4,
       1992.4 * s / 510, Serie({1166.7 * s / 120, 35 * h / 150, 1166.7 * s / 240}) + 825.7 * s / 510},
      // Its twin along X: Lato X 1992.4, zone X 835.7..1992.4, zone Y 95..315.
      //   Y: Ka = 1992.4 s / 430; Keq = series(1156.7 s / 130, 25 x 24 / 150, 1156.7 s / 150);
      //      Kp = Keq + 835.7 s / 430
      //   X: Ka = 430 s / 1992.4; Keq = series(220 s / 860.7, 2 x 35 x 24 / 1131.7);
      //      Kp = Keq + (95 + 115) s / 1992.4
      {"lato X 1992.4, foro da 860.7 per 1131.7",
       {{LatoX, "1992.4"}, {DistXForo, "860.7"}, {DimXForo, "1131.7"}},
       true, 2, 1,
       1992.4 * s / 430, Serie({1156.7 * s / 130, 25 * h / 150, 1156.7 * s / 150}) + 835.7 * s / 430,
       430 * s / 1992.4, Serie({220 * s / 860.7, 2 * 35 * h / 1131.7}) + (95 + 115) * s / 1992.4},
      // Lato Y 430.3, opening Y 130.1 + 300.2 = 430.3 (in single precision 430.30002 over the
      // side's 430.29999: it was refused as leaving the slab). Zone Y 95.1..430.3.
      //   Y: Ka = 510 s / 430.3; Keq = series(200 s / 130.1, 2 x 25 x 24 / 300.2);
      //      Kp = Keq + (95 + 215) s / 430.3
      //   X: Ka = 430.3 s / 510; Keq = series(335.2 s / 120, 35 x 24 / 150, 335.2 s / 240);
      //      Kp = Keq + 95.1 s / 510
      {"lato Y 430.3, foro da 130.1 per 300.2",
       {{LatoY, "430.3"}, {DistYForo, "130.1"}, {DimYForo, "300.2"}},
       false, 1, 2,
       510 * s / 430.3, Serie({200 * s / 130.1, 2 * 25 * h / 300.2}) + (95 + 215) * s / 430.3,
       430.3 * s / 510, Serie({335.2 * s / 120, 35 * h / 150, 335.2 * s / 240}) + 95.1 * s / 510},
      // Its twin along X: zone X 105.1..430.3, zone Y 95..315.
      //   Y: Ka = 430.3 s / 430; Keq = series(325.2 s / 130, 25 x 24 / 150, 325.2 s / 150);
      //      Kp = Keq + 105.1 s / 430
      //   X: Ka = 430 s / 430.3; Keq = series(220 s / 130.1, 2 x 35 x 24 / 300.2);
      //      Kp = Keq + (95 + 115) s / 430.3
      {"lato X 430.3, foro da 130.1 per 300.2",
       {{LatoX, "430.3"}, {DistXForo, "130.1"}, {DimXForo, "300.2"}},
       true, 2, 1,
       430.3 * s / 430, Serie({325.2 * s / 130, 25 * h / 150, 325.2 * s / 150}) + 105.1 * s / 430,
       430 * s / 430.3, Serie({220 * s / 130.1, 2 * 35 * h / 300.2}) + (95 + 115) * s / 430.3},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Nome);
    Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::Solaio);
    ASSERT_EQ(p.ContributoTravetti, 0);
    ASSERT_EQ(p.ClsSolaio.Ecm, p.ClsPost.Ecm);
    for (const Digitato& r : c.Righe) {
      const EsitoGriglia e = ModificaVoce(p, r.Id, r.Testo);
      ASSERT_TRUE(e.Accettata) << r.Testo << ": " << e.Messaggio;
      // Typed to the side, the opening is kept as typed: nothing to adapt.
      EXPECT_TRUE(e.Adattamento.empty()) << e.Adattamento;
    }
    // At the side: no slab after the opening, the zone ends on the side itself.
    const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
    EXPECT_EQ(c.AsseX ? g.SolaioDopoX : g.SolaioDopoY, false);
    EXPECT_EQ(c.AsseX ? g.SolaioDopoY : g.SolaioDopoX, true);
    EXPECT_EQ(c.AsseX ? g.ZonaForoXFin : g.ZonaForoYFin, c.AsseX ? p.LatoX : p.LatoY);
    EXPECT_EQ(c.AsseX ? g.DopoForoX : g.DopoForoY, 0.0f);
    if (c.AsseX) {
      EXPECT_EQ(g.NumTravetti.Dopo, 0);
    }

    const std::vector<Membro> membri = MembriForo(p, StatoOpera::Post);
    EXPECT_EQ(ContaMembri(membri, Direzione::X), c.MembriX);
    EXPECT_EQ(ContaMembri(membri, Direzione::Y), c.MembriY);

    const double E = p.ClsSolaio.Ecm;
    for (const bool tangenziale : {false, true}) {
      SCOPED_TRACE(tangenziale ? "tangenziale" : "assiale");
      const RigidezzeSolaio r = CalcolaRigidezze(p, tangenziale);
      // No part of length or width 0, none without stiffness.
      for (const DirezioneRigidezza* d : {&r.Y, &r.X}) {
        std::vector<const ParteRigidezza*> parti;
        for (const ParteRigidezza& q : d->Affiancate) parti.push_back(&q);
        for (const SerieRigidezza& z : d->Serie)
          for (const ParteRigidezza& q : z.Parti) parti.push_back(&q);
        for (const ParteRigidezza* q : parti) {
          if (q->Sezione == SezioneParte::ZonaForata) continue;
          SCOPED_TRACE(q->Descrizione);
          EXPECT_GT(q->L, 0.05f);
          EXPECT_GT(q->Sezione == SezioneParte::T ? q->Ali : q->B, 0.05f);
          EXPECT_GT(q->K, 0);
        }
      }
      // The change is one ratio, the same in both chapters: the axial sums against the hand's.
      if (!tangenziale) {
        EXPECT_NEAR(r.Y.Ka, c.KaY * E, 2e-6 * c.KaY * E);
        EXPECT_NEAR(r.Y.Kp, c.KpY * E, 2e-6 * c.KpY * E);
        EXPECT_NEAR(r.X.Ka, c.KaX * E, 2e-6 * c.KaX * E);
        EXPECT_NEAR(r.X.Kp, c.KpX * E, 2e-6 * c.KpX * E);
      }
      const double PY = Percento(c.KaY, c.KpY), PX = Percento(c.KaX, c.KpX);
      EXPECT_NEAR(r.Y.Variazione, PY, 1e-3);
      EXPECT_NEAR(r.X.Variazione, PX, 1e-3);
      EXPECT_EQ(r.Y.Ok, std::fabs(PY) <= 15) << PY;
      EXPECT_EQ(r.X.Ok, std::fabs(PX) <= 15) << PX;
    }
  }
}
