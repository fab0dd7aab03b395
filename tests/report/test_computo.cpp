// The bill of materials: bar and stirrup quantities, weights and concrete against hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../comune/foro_prova.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "report/computo.h"
#include "rtf_prova.h"

namespace {

// Steel weight of n bars of d mm, L cm long: 7850 kg/m3 x (pi d^2 / 400) cm2 x L cm x 1e-6 m3/cm3,
// printed to 0.1 kg (halves to even), times the member count.
float PesoAMano(int molt, int n, int d, float L) {
  const double kg = 7850e-6 * std::numbers::pi * d * d / 400.0 * L * n;
  return static_cast<float>(std::nearbyint(kg * 10) / 10 * molt);
}

std::string Riga(const std::string& dir, const std::string& pos, int molt, int n, int d, float L) {
  return "\\intbl  dir. " + dir + (pos.empty() ? "" : "\\cell  " + pos) +
         (molt == 2 ? "\\cell  2 x " : "\\cell  ") + std::to_string(n) + "\\cell  \\'d8 " + std::to_string(d) +
         "\\cell  " + FormatoNum(L, 1) + "\\cell  " + FormatoNum(PesoAMano(molt, n, d, L), 1) + "\\cell\\row ";
}

// A row of the secondary joists' table: `quali` of the rows, molt joists of n bars of d mm.
std::string RigaSec(const std::string& quali, const std::string& pos, int molt, int n, int d, float L) {
  return "\\intbl  " + quali + "\\cell  " + pos + "\\cell  " + std::to_string(molt) + " x " +
         std::to_string(n) + "\\cell  \\'d8 " + std::to_string(d) + "\\cell  " + FormatoNum(L, 1) + "\\cell  " +
         FormatoNum(PesoAMano(molt, n, d, L), 1) + "\\cell\\row ";
}

// The default secondary joists of method C, by hand: the beams along Y stand at 100..120 and
// 270..290 (opening 150 at X 120), so the joists span 150 between them and their bars run from
// 100 + 2.5 to 290 - 2.5 = 185, with a hook of 10 at each end: 205. Webs 12 wide, 24 - 4 deep at
// 62 from each slab side: 0, 62 and one against the opening at 118 below it (130); 430, 368,
// 306 and one at 280 above it (150). 7 joists, 1 top and 2 bottom bars of 10 mm each.
// Concrete: the webs 7 x 12 x 20 x 150 and the topping of the two strips (130 + 150) x 4 x 150.
constexpr float kLSec = 205;
constexpr double kVolumeSec = (7 * 12.0 * 20 * 150 + (130.0 + 150) * 4 * 150) * 1e-6;  // 0.42 m3
float PesoSecondari() { return PesoAMano(7, 1, 10, kLSec) + PesoAMano(7, 2, 10, kLSec); }

// The bill of p, checked for a well-formed RTF.
std::string ComputoControllato(Progetto& p) {
  std::string doc = Computo(p);
  ControllaStrutturaRtf(doc);
  return doc;
}

std::string Riepilogo(float peso, double volume) {
  return "Peso totale dell'acciaio = " + FormatoNum(peso, 1) + " kg\\par Volume calcestruzzo = " +
         FormatoNum(static_cast<float>(volume), 2) + " mc\\par Incidenza acciaio = " +
         FormatoNum(static_cast<float>(peso / volume), 2) + " kg/mc\\par }";
}

}  // namespace

TEST(Computo, FormuleElementari) {
  EXPECT_FLOAT_EQ(CompuTr(95, 295, 3, 15), 224);  // 200 - 2 x 3 + 2 x 15
  Progetto p = ProgettoMetodo(Metodo::B);
  DatiCordolo& y = p.Stato[StatoOpera::Post].CordY;
  y.Base = 30;
  y.Altezza = 40;
  y.Copriferro = 3;
  y.DiamStaffe = 8;
  y.PassoStaffe = 15;
  const StaffeComputo s = CompuSt(p, 0, 300, Direzione::Y);
  EXPECT_EQ(s.Numero, 300 / 15 + 1);
  // Perimeter inside the covers plus two hooks of ten diameters: 2 x (0.8 x 10 + 34 + 24).
  EXPECT_FLOAT_EQ(s.Lunghezza, 2 * (8 + (40 - 2 * 3) + (30 - 2 * 3)));
  EXPECT_FLOAT_EQ(s.Copriferro, 3);
  // The count comes from the spacing itself, as the drawing places them: 20 x 14.6 = 292 fits
  // in 299.6, 21 spacings would not.
  y.PassoStaffe = 14.6f;
  EXPECT_EQ(CompuSt(p, 0.2f, 299.8f, Direzione::Y).Numero, 21);
  // 150 cm at 15.4: 9 spacings (138.6) fit, 10 (154) would put stirrups beyond the ends.
  y.PassoStaffe = 15.4f;
  EXPECT_EQ(CompuSt(p, 0, 150, Direzione::Y).Numero, 9 + 1);

  EXPECT_FLOAT_EQ(PesoBarre(1, 3, 16, 300), 14.2f);  // 14.205 kg
  EXPECT_FLOAT_EQ(PesoBarre(1, 3, 16, 300), PesoAMano(1, 3, 16, 300));
  EXPECT_FLOAT_EQ(PesoBarre(2, 3, 16, 300), 28.4f);
  EXPECT_FLOAT_EQ(PesoBarre(1, 21, 8, 132), 10.9f);  // 10.94 kg

}

// One writer for every row: bars with their position, stirrups without, one member or more.
TEST(Computo, RigaRtfDiOgniTabella) {
  const struct {
    RigaComputo riga;
    const char* rtf;
  } casi[] = {
      {{"dir. X", "sup.", 2, 3, 16, 300, 28.4f},
       "\\intbl  dir. X\\cell  sup.\\cell  2 x 3\\cell  \xC3\x98 16\\cell  300.0\\cell  28.4\\cell\\row "},
      {{"dir. Y", "", 1, 11, 8, 94, 4.1f},
       "\\intbl  dir. Y\\cell  11\\cell  \xC3\x98 8\\cell  94.0\\cell  4.1\\cell\\row "},
      {{"di inizio", "inf.", 7, 1, 8, 70, 1.9f},
       "\\intbl  di inizio\\cell  inf.\\cell  7 x 1\\cell  \xC3\x98 8\\cell  70.0\\cell  1.9\\cell\\row "},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(RigaComputoRtf(c.riga), c.rtf);
  }
}

// The figures before they are written, method B (the ring of MetodoBProgettoNuovo): four bar
// rows and two stirrup rows of two members each, their weights by hand, the total their sum in
// the order listed, and the concrete of the four trimmers.
TEST(Computo, DatiMetodoB) {
  const DatiComputo d = DatiDelComputo(ProgettoMetodo(Metodo::B));
  ASSERT_EQ(d.Esito, EsitoComputo::Computato);
  const float LX = 225, LY = 245, stX = 114, stY = 94;  // cm, as MetodoBProgettoNuovo works them
  const int n = 11;
  const struct {
    const char* voce;
    const char* pos;
    int numero, diametro;
    float L;
  } attese[] = {{"dir. X", "sup.", 3, 12, LX}, {"dir. X", "inf.", 3, 12, LX},
                {"dir. Y", "sup.", 3, 12, LY}, {"dir. Y", "inf.", 3, 12, LY},
                {"dir. X", "", n, 8, stX},     {"dir. Y", "", n, 8, stY}};
  std::vector<RigaComputo> righe = d.Longitudinali;
  righe.insert(righe.end(), d.Staffe.begin(), d.Staffe.end());
  ASSERT_EQ(righe.size(), std::size(attese));
  ASSERT_EQ(d.Longitudinali.size(), 4u);
  float somma = 0;
  for (size_t i = 0; i < righe.size(); ++i) {
    SCOPED_TRACE(i);
    const RigaComputo& r = righe[i];
    EXPECT_EQ(r.Voce, attese[i].voce);
    EXPECT_EQ(r.Posizione, attese[i].pos);
    EXPECT_EQ(r.Membri, 2);
    EXPECT_EQ(r.Numero, attese[i].numero);
    EXPECT_EQ(r.Diametro, attese[i].diametro);
    EXPECT_FLOAT_EQ(r.Lunghezza, attese[i].L);
    EXPECT_FLOAT_EQ(r.Peso, PesoAMano(2, attese[i].numero, attese[i].diametro, attese[i].L));
    somma += r.Peso;
  }
  EXPECT_TRUE(d.Secondari.empty());
  EXPECT_FALSE(d.Travetti);
  EXPECT_FALSE(d.PassoNonValido);
  EXPECT_FLOAT_EQ(d.PesoFerri, somma);
  // Trimmers along Y over the whole zone 220 long, those along X 150 between them, m3.
  const double volume = (2 * 220.0 * 25 * 24 + 2 * 150.0 * 35 * 24) * 1e-6;
  EXPECT_NEAR(d.Volume, volume, volume * 1e-12);
  ASSERT_TRUE(d.Incidenza());
  EXPECT_FLOAT_EQ(*d.Incidenza(), static_cast<float>(somma / volume));
}

// Method C's secondary joists as data: 3 below and 4 above the opening, 150 cm between the beams,
// strips of 130 + 150 cm, and the webs and topping of kVolumeSec.
TEST(Computo, DatiTravettiSecondari) {
  const DatiComputo d = DatiDelComputo(ProgettoMetodo(Metodo::C));
  ASSERT_TRUE(d.Travetti);
  const TravettiComputo& t = *d.Travetti;
  EXPECT_EQ(t.Sotto, 3);
  EXPECT_EQ(t.Sopra, 4);
  EXPECT_DOUBLE_EQ(t.Luce, 150);
  EXPECT_DOUBLE_EQ(t.Fasce, 130 + 150);
  EXPECT_NEAR(t.Anime, 7 * 12.0 * 20 * 150 * 1e-6, 1e-12);
  EXPECT_NEAR(t.Soletta, 280.0 * 4 * 150 * 1e-6, 1e-12);
  EXPECT_FALSE(t.Tralicci);
  ASSERT_EQ(d.Secondari.size(), 2u);
  EXPECT_FLOAT_EQ(d.Secondari[0].Peso + d.Secondari[1].Peso, PesoSecondari());
  EXPECT_NEAR(d.Volume, 2 * 470.0 * 20 * 24 * 1e-6 + kVolumeSec, 1e-12);
}

// Nothing priced, and why: the reason is data, the document only words it.
TEST(Computo, DatiSenzaCorpo) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.Stato[StatoOpera::Ante].Foro = 1;
  EXPECT_EQ(DatiDelComputo(p).Esito, EsitoComputo::ForoAnte);
  p = ProgettoMetodo(Metodo::B);
  p.Stato[StatoOpera::Post].Foro = 0;
  EXPECT_EQ(DatiDelComputo(p).Esito, EsitoComputo::SenzaForo);
  p = ProgettoMetodo(Metodo::B);
  p.ClasseForo = static_cast<Metodo>(3);
  EXPECT_EQ(DatiDelComputo(p).Esito, EsitoComputo::MetodoIgnoto);
  p = ProgettoMetodo(Metodo::B);
  p.InterasseTravetti = 0;
  const DatiComputo d = DatiDelComputo(p);
  EXPECT_EQ(d.Esito, EsitoComputo::SenzaInterasse);
  EXPECT_TRUE(d.Longitudinali.empty() && d.Staffe.empty() && d.Secondari.empty());
  EXPECT_EQ(d.PesoFerri, 0);
  EXPECT_FALSE(d.Incidenza());
}

// Default project, method B: a ring of trimmers around the opening 150 x 150 at (120, 130); CordX
// 35 x 24 and CordY 25 x 24, cover 2.5, 3 + 3 bars of 12 mm, stirrups of 8 mm every 15 cm, bends
// of 15 cm (24 - 2 x 2.5 = 19 is more than LungMaxPiega 15).
TEST(Computo, MetodoBProgettoNuovo) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const std::string doc = ComputoControllato(p);
  EXPECT_EQ(doc.rfind(IntestazioneRTF(), 0), 0u);
  EXPECT_NE(doc.find("COMPUTO DEI MATERIALI"), std::string::npos);

  // The zone runs X 95..295 (150 + 2 x 25) and Y 95..315 (150 + 2 x 35); slab on all sides, so
  // two members each way.
  const float c = 2.5f, u = 15;
  const float LX = (295 - 95) - 2 * c + 2 * u;  // 225
  const float LY = (315 - 95) - 2 * c + 2 * u;  // 245
  EXPECT_NE(doc.find(Riga("X", "sup.", 2, 3, 12, LX)), std::string::npos);
  EXPECT_NE(doc.find(Riga("X", "inf.", 2, 3, 12, LX)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "sup.", 2, 3, 12, LY)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "inf.", 2, 3, 12, LY)), std::string::npos);
  // Stirrups over the clear spans of 150 cm: 150 / 15 + 1 = 11 each.
  const int n = 150 / 15 + 1;
  const float stX = 2 * (8 + (24 - 2 * c) + (35 - 2 * c));  // 114
  const float stY = 2 * (8 + (24 - 2 * c) + (25 - 2 * c));  // 94
  EXPECT_NE(doc.find(Riga("X", "", 2, n, 8, stX)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "", 2, n, 8, stY)), std::string::npos);

  const float peso = 2 * PesoAMano(2, 3, 12, LX) + 2 * PesoAMano(2, 3, 12, LY) + PesoAMano(2, n, 8, stX) +
                     PesoAMano(2, n, 8, stY);
  // Concrete: the two trimmers along Y over the whole zone (corners included), the two along X
  // between them, m3.
  const double volume = (2 * 220.0 * 25 * 24 + 2 * 150.0 * 35 * 24) * 1e-6;
  EXPECT_TRUE(doc.ends_with(Riepilogo(peso, volume))) << doc.substr(doc.size() - 200);
}

TEST(Computo, MetodoA) {
  // Opening 90 x 150 at (150, 150), beams along X 20 x 24. Joists (axes 7 + 62 i, 12 wide):
  // the last whole one before X 150 ends at 137, the first after X 240 starts at 249.
  Progetto p = ProgettoMetodo(Metodo::A);
  const std::string doc = ComputoControllato(p);
  const float xPrev = 137 - 12 - 5, xNext = 249 + 12 + 5;  // 120, 266
  const float c = 2.5f, u = 15;
  const float LS = (xNext - xPrev) - 2 * c + 2 * u;  // 171
  // Bottom bar bent up over the joists: legs 15, top pieces 9.5 (taken to 10), 45-degree bends of
  // 17 x sqrt(2) = 24.04 (24), bottom run from 120 + 29 to 266 - 29.
  const float d = 17 + 12;
  const float LI = 15 + 10 + 24 + ((xNext - d) - (xPrev + d)) + 24 + 10 + 15;  // 186
  EXPECT_FLOAT_EQ(CompuTrAinf(p, StatoOpera::Post, xPrev, xNext), LI);
  EXPECT_NE(doc.find(Riga("X", "sup.", 2, 3, 12, LS)), std::string::npos);
  EXPECT_NE(doc.find(Riga("X", "inf.", 2, 3, 12, LI)), std::string::npos);
  EXPECT_EQ(Conta(doc, "dir. Y"), 0);
  // Stirrups from 120 + 12 + 24 - 8 = 148 to 266 - 12 - 24 + 8 = 238.
  const int n = (238 - 148) / 15 + 1;
  const float st = 2 * (8 + (24 - 2 * c) + (20 - 2 * c));
  EXPECT_NE(doc.find(Riga("X", "", 2, n, 8, st)), std::string::npos);
  const float peso = PesoAMano(2, 3, 12, LS) + PesoAMano(2, 3, 12, LI) + PesoAMano(2, n, 8, st);
  const double volume = 2 * double{xNext - xPrev} * 20 * 24 * 1e-6;
  EXPECT_TRUE(doc.ends_with(Riepilogo(peso, volume))) << doc.substr(doc.size() - 200);
}

TEST(Computo, MetodoC) {
  // Beams along Y 20 x 24 over the span 430 embedded 20 cm at each end.
  Progetto p = ProgettoMetodo(Metodo::C);
  const std::string doc = ComputoControllato(p);
  const float c = 2.5f, u = 15;
  const float LY = (430 + 2 * 20) - 2 * c + 2 * u;  // 495
  EXPECT_NE(doc.find(Riga("Y", "sup.", 2, 3, 12, LY)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "inf.", 2, 3, 12, LY)), std::string::npos);
  const int n = (429 - 1) / 15 + 1;  // 29
  const float st = 2 * (8 + (24 - 2 * c) + (20 - 2 * c));
  EXPECT_NE(doc.find(Riga("Y", "", 2, n, 8, st)), std::string::npos);
  EXPECT_NE(doc.find(RigaSec("continue", "sup.", 7, 1, 10, kLSec)), std::string::npos) << doc;
  EXPECT_NE(doc.find(RigaSec("continue", "inf.", 7, 2, 10, kLSec)), std::string::npos);
  EXPECT_FLOAT_EQ(PesoSecondari(), 9.1f + 17.5f);  // 0.617 kg/m x 2.05 m = 1.26 kg a bar
  const float peso = 2 * PesoAMano(2, 3, 12, LY) + PesoAMano(2, n, 8, st) + PesoSecondari();
  const double volume = 2 * 470.0 * 20 * 24 * 1e-6 + kVolumeSec;
  EXPECT_TRUE(doc.ends_with(Riepilogo(peso, volume))) << doc.substr(doc.size() - 200);
}

// Every row of the secondary joists' reinforcement is priced as the plan draws it: the start
// and end pieces run their length from their end, hooked there only. The bars of a joist whose
// strip reaches a slab side where no beam stands run ProfInnesto (20) into the support, as every
// other member's bars do there, whatever the width of the beam on the other side.
TEST(Computo, MetodoCTravettiSecondariRigaPerRiga) {
  Progetto p = ProgettoMetodo(Metodo::C);
  ArmaturaTravetti& a = p.Stato[StatoOpera::Post].ArmTravSec;
  a.NSup = {1, 2, 2};
  a.DiamSup = {1, 2, 2};  // 10, 12, 12 mm
  a.LungSup = {120, 70, 80};
  a.NInf = {2, 1, 0};
  a.DiamInf = {1, 0, 1};  // 10, 8 mm
  a.LungInf = {120, 60, 70};
  std::string doc = ComputoControllato(p);
  EXPECT_NE(doc.find(RigaSec("continue", "sup.", 7, 1, 10, kLSec)), std::string::npos) << doc;
  EXPECT_NE(doc.find(RigaSec("di inizio", "sup.", 7, 2, 12, 70 + 10)), std::string::npos);
  EXPECT_NE(doc.find(RigaSec("di fine", "sup.", 7, 2, 12, 80 + 10)), std::string::npos);
  EXPECT_NE(doc.find(RigaSec("continue", "inf.", 7, 2, 10, kLSec)), std::string::npos);
  EXPECT_NE(doc.find(RigaSec("di inizio", "inf.", 7, 1, 8, 60 + 10)), std::string::npos);
  EXPECT_EQ(Conta(doc, "\\intbl  di fine\\cell  inf."), 0);

  // The opening against the side X = 0 with beams 30 wide: the joists span 0..150, their bars
  // -20 + 2.5 .. 180 - 2.5 = 195 + 2 x 10.
  p = ProgettoMetodo(Metodo::C);
  p.Stato[StatoOpera::Post].DistXForo = 0;
  p.Stato[StatoOpera::Post].CordY.Base = 30;
  doc = Computo(p);
  EXPECT_NE(doc.find(RigaSec("continue", "sup.", 7, 1, 10, 215)), std::string::npos) << doc;
  EXPECT_NE(doc.find(CodificaRTF("7 travetti secondari (3 prima e 4 dopo il foro) lunghi 150.0 cm")),
            std::string::npos);
}

// An opening over the whole length in X leaves no beam along Y: the secondary joists span the
// slab from support to support and are all the bill has to price, never 0.0 kg.
TEST(Computo, MetodoCForoSuTuttaLaLunghezzaX) {
  Progetto p = ProgettoMetodo(Metodo::C);
  PosizionaForo(p, 0, 130, 510, 150);
  const std::string doc = ComputoControllato(p);
  EXPECT_EQ(Conta(doc, "\\intbl  dir. "), 0);
  const float L = (510 + 2 * 20) - 2 * 2.5f + 2 * 10;  // 565
  EXPECT_NE(doc.find(RigaSec("continue", "sup.", 7, 1, 10, L)), std::string::npos) << doc;
  EXPECT_NE(doc.find(RigaSec("continue", "inf.", 7, 2, 10, L)), std::string::npos);
  const float peso = PesoAMano(7, 1, 10, L) + PesoAMano(7, 2, 10, L);
  const double volume = (7 * 12.0 * 20 * 510 + (130.0 + 150) * 4 * 510) * 1e-6;
  EXPECT_TRUE(doc.ends_with(Riepilogo(peso, volume))) << doc.substr(doc.size() - 200);
}

// Where the opening reaches a side of the slab only one member stands there: its bars and its
// concrete are counted once, and the incidence is their ratio.
TEST(Computo, UnSoloMembroAlBordo) {
  struct Caso {
    const char* nome;
    int metodo;
    float distX, distY;
  };
  for (const Caso& k : std::vector<Caso>{{"C al bordo X = 0", 2, 0, 130}, {"A al bordo Y = 0", 0, 150, 0}}) {
    SCOPED_TRACE(k.nome);
    Progetto p = ProgettoMetodo(static_cast<Metodo>(k.metodo));
    p.Stato[StatoOpera::Post].DistXForo = k.distX;
    p.Stato[StatoOpera::Post].DistYForo = k.distY;
    const std::string doc = ComputoControllato(p);
    EXPECT_EQ(Conta(doc, "2 x"), 0);
    if (k.metodo == 2) {
      const float LY = 470 - 5 + 30;
      const int n = 29;
      const float st = 2 * (8 + 19 + 15);
      // The secondary joists span 0..150 and their bars -17.5..167.5: as in the default project.
      const float peso = 2 * PesoAMano(1, 3, 12, LY) + PesoAMano(1, n, 8, st) + PesoSecondari();
      EXPECT_TRUE(doc.ends_with(Riepilogo(peso, 470.0 * 20 * 24 * 1e-6 + kVolumeSec)))
          << doc.substr(doc.size() - 200);
    } else {
      // The beam along X at Y = 0 is gone; the other one spans 120..266 as before.
      const double volume = 1 * (266.0 - 120) * 20 * 24 * 1e-6;
      EXPECT_NE(doc.find("Volume calcestruzzo = " + FormatoNum(static_cast<float>(volume), 2) + " mc"),
                std::string::npos);
    }
  }
  // Method A whose opening (90 wide) starts at X = 0: the bars start in the support, at
  // -ProfInnesto, and end 5 cm past the first whole joist after X 90 (axis 131, left edge 125).
  Progetto p = ProgettoMetodo(Metodo::A);
  p.Stato[StatoOpera::Post].DistXForo = 0;
  const std::string doc = Computo(p);
  const float x2 = 125 + 12 + 5;
  const float LS = (x2 - (-20)) - 5 + 30;
  EXPECT_NE(doc.find(Riga("X", "sup.", 2, 3, 12, LS)), std::string::npos);
  // The concrete runs where the bars run, into the support too.
  const double volume = 2 * double{x2 - (-20)} * 20 * 24 * 1e-6;
  EXPECT_NE(doc.find("Volume calcestruzzo = " + FormatoNum(static_cast<float>(volume), 2) + " mc"),
            std::string::npos);
}

// Method B with the opening in the corner at X = 0, Y = 0: no trimmer stands on those sides, so
// one trimmer along Y (right) and one along X (upper) run into the supports by ProfInnesto 20.
// The bars and the concrete both run there.
TEST(Computo, MetodoBAlloSpigolo) {
  Progetto p = ProgettoMetodo(Metodo::B);
  PosizionaForo(p, 0, 0, 150, 150);
  const std::string doc = ComputoControllato(p);
  EXPECT_EQ(Conta(doc, "2 x"), 0);
  const float P = 20, c = 2.5f, u = 15;
  const float xFin = 150 + 25, yFin = 150 + 35;  // opening plus the trimmer beyond it
  const float bY = 25;                           // width of the trimmer along Y
  const float LX = (xFin - (-P)) - 2 * c + 2 * u;
  const float LY = (yFin - (-P)) - 2 * c + 2 * u;
  EXPECT_NE(doc.find(Riga("X", "sup.", 1, 3, 12, LX)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "inf.", 1, 3, 12, LY)), std::string::npos);
  // Stirrups from the support face to the crossing trimmer: X 0..150, Y 0..150.
  const int nX = 150 / 15 + 1, nY = 150 / 15 + 1;
  const float stX = 2 * (8 + (24 - 2 * c) + (35 - 2 * c));
  const float stY = 2 * (8 + (24 - 2 * c) + (25 - 2 * c));
  EXPECT_NE(doc.find(Riga("X", "", 1, nX, 8, stX)), std::string::npos);
  EXPECT_NE(doc.find(Riga("Y", "", 1, nY, 8, stY)), std::string::npos);
  const float peso = 2 * PesoAMano(1, 3, 12, LX) + 2 * PesoAMano(1, 3, 12, LY) + PesoAMano(1, nX, 8, stX) +
                     PesoAMano(1, nY, 8, stY);
  // The trimmer along Y from -P to yFin, corner included; the one along X from -P to the
  // trimmer along Y.
  const double volume = ((yFin + P) * 25.0 * 24 + (xFin + P - bY) * 35.0 * 24) * 1e-6;
  EXPECT_TRUE(doc.ends_with(Riepilogo(peso, volume))) << doc.substr(doc.size() - 200);
}

TEST(Computo, SenzaCorpo) {
  struct Caso {
    const char* nome;
    int foroAnte, foroPost, metodo;
    const char* perche;
  };
  // Nothing priced, and the bill says why: an opening the slab had before is not new work.
  for (const Caso& k : std::vector<Caso>{
           {"foro gia' presente", 1, 1, 1, "Il solaio ante-operam ha già un foro: il computo riguarda soltanto"},
           {"foro gia' presente, metodo C", 1, 1, 2, "Il solaio ante-operam ha già un foro"},
           {"nessun foro nuovo", 0, 0, 1, "Lo stato post-operam non prevede alcun foro"},
           {"metodo ignoto", 0, 1, 5, "Metodo di progetto del foro non riconosciuto"}}) {
    SCOPED_TRACE(k.nome);
    Progetto p = ProgettoMetodo(Metodo::B);
    p.Stato[StatoOpera::Ante].Foro = k.foroAnte;
    p.Stato[StatoOpera::Post].Foro = k.foroPost;
    p.ClasseForo = static_cast<Metodo>(k.metodo);
    const std::string doc = ComputoControllato(p);
    EXPECT_EQ(Conta(doc, "Armature longitudinali"), 0);
    EXPECT_EQ(Conta(doc, "Travetti secondari"), 0);
    EXPECT_EQ(Conta(doc, CodificaRTF(k.perche)), 1) << doc;
    // No volume to divide by: the incidence is not a number to print.
    EXPECT_TRUE(doc.ends_with("Peso totale dell'acciaio = 0.0 kg\\par Volume calcestruzzo = 0.00 mc\\par "
                              "Incidenza acciaio = -\\par }"));
    EXPECT_EQ(Conta(doc, "nan"), 0);
    EXPECT_EQ(Conta(doc, "inf"), 0);
  }
  Progetto p = ProgettoMetodo(Metodo::B);
  p.InterasseTravetti = 0;
  EXPECT_EQ(Computo(p), "");
}

TEST(Computo, PassoStaffeNonValido) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.Stato[StatoOpera::Post].CordY.PassoStaffe = 0.3f;
  const std::string doc = ComputoControllato(p);
  EXPECT_EQ(Conta(doc, "\\intbl  dir. Y\\cell  "), 2);  // its bars, no stirrups
  EXPECT_EQ(Conta(doc, "\\intbl  dir. X\\cell  2 x 11"), 1);
  EXPECT_NE(doc.find("\\cf1 Passo delle staffe non valido!\\cf0 "), std::string::npos);
}

TEST(Computo, DocumentoMetodoB) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const std::string doc = Computo(p);
  EXPECT_EQ(Computo(p), doc);  // byte for byte
  EXPECT_NE(doc.find("\\'d8 12"), std::string::npos);
  ScriviArtefatto("computo-B.rtf", doc);
}

// Members that an opening at the slab's sides leaves, priced by hand (sections 35 x 24 along X,
// 25 x 24 along Y, 3 + 3 bars of 12 mm, legs of 15, stirrups of 8 mm every 15 cm, embedment 20).
TEST(Computo, MembriAiBordiDelSolaio) {
  struct Caso {
    const char* nome;
    const char* artefatto;
    float distX, distY, dimX, dimY;
    std::vector<std::string> righe, assenti;
    double volume;  // m3
  };
  const std::vector<Caso> casi = {
      // No slab on either Y side: no trimmer along X; the two along Y run 20 into both
      // supports: 470 - 5 + 30 = 495; 430 / 15 -> 29 stirrups of 2 x (20 + 19 + 8) = 94.
      {"intera luce in Y", "intera-luce-Y", 120, 0, 150, 430,
       {Riga("Y", "sup.", 2, 3, 12, 495), Riga("Y", "inf.", 2, 3, 12, 495), Riga("Y", "", 2, 29, 8, 94)},
       {"dir. X"},
       2 * 470.0 * 25 * 24 * 1e-6},
      // Lower left corner: the trimmer along X from -20 to the right trimmer's outer face 175
      // (195 - 5 + 30 = 220), the one along Y from -20 to 185 (205 - 5 + 30 = 230); 150 clear
      // for the stirrups of each; the corner block belongs to the trimmer along Y.
      {"angolo in basso a sinistra", "angolo", 0, 0, 150, 150,
       {Riga("X", "sup.", 1, 3, 12, 220), Riga("Y", "sup.", 1, 3, 12, 230), Riga("X", "", 1, 11, 8, 114),
        Riga("Y", "", 1, 11, 8, 94)},
       {"2 x"},
       (170.0 * 35 * 24 + 205.0 * 25 * 24) * 1e-6},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto p = ProgettoMetodo(Metodo::B);
    PosizionaForo(p, k.distX, k.distY, k.dimX, k.dimY);
    const std::string doc = ComputoControllato(p);
    ScriviArtefatto(std::string("computo-B-") + k.artefatto + ".rtf", doc);
    for (const std::string& r : k.righe) EXPECT_EQ(Conta(doc, r), 1) << r;
    for (const std::string& a : k.assenti) EXPECT_EQ(Conta(doc, a), 0) << a;
    EXPECT_EQ(Conta(doc, "Volume calcestruzzo = " + FormatoNum(static_cast<float>(k.volume), 2) + " mc"), 1);
  }
}
