// The slab characteristics chapter: pitch, joists, topping, reinforcement tables and the trimmer table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "model/formato.h"
#include "model/rtf.h"
#include "report/capitoli_generali.h"
#include "report/caratteristiche_solaio.h"
#include "rtf_prova.h"

namespace {
const std::string kFineStato = "\\fs20\\pard \\par ";
}  // namespace

TEST(CapitoloSolaio, AnteOperamProgettoNuovo) {
  Progetto p = ProgettoMetodo(Metodo::B);
  const std::string t = ScriviGeo(p, StatoOpera::Ante);
  ControllaStrutturaRtf(t);
  EXPECT_EQ(t.rfind(Titoli("9. CARATTERISTICHE DEL SOLAIO", 20) + "\\par Dimensione dei travetti: b x h = 12 x 24,  i = 62 cm\\par ", 0), 0u);
  EXPECT_EQ(Conta(t, "Solaio di copertura a falda"), 0);
  EXPECT_NE(t.find("Spessore cappa: s = 4 cm\\par "), std::string::npos);
  // Mesh 2: 5 mm at 15 x 15 cm, the diameter sign as 0xD8.
  EXPECT_NE(t.find("Armatura di ripartizione: rete elettrosaldata  \\'d8 5  15x15\\par "), std::string::npos);
  // Main joists: 2 continuous bottom bars of 12 mm, one top bar of 12 mm at each end, 120 cm.
  EXPECT_NE(t.find("\\intbl  Correnti\\cell   - - - -\\cell  2 \\'d8 12\\cell  No\\cell\\row "), std::string::npos);
  EXPECT_NE(t.find("\\intbl  Spezz. tratto iniziale\\cell  1 \\'d8 12   L = 120\\cell   - - - -\\cell   - - - -\\cell\\row "),
            std::string::npos);
  EXPECT_NE(t.find("\\intbl  Spezz. tratto finale\\cell  1 \\'d8 12   L = 120\\cell "), std::string::npos);
  EXPECT_NE(t.find("\\intbl  Minimo\\cell  Incastro parziale (0.25)\\cell  Incastro parziale (0.25)\\cell\\row "),
            std::string::npos);
  EXPECT_NE(t.find("\\intbl  Massimo\\cell  Incastro parziale (0.75)\\cell  Incastro parziale (0.75)\\cell\\row "),
            std::string::npos);
  EXPECT_NE(t.find("Vincoli alle estremit\\'e0 dei travetti:\\par "), std::string::npos);
  // No ante-operam opening: the heading and the paragraph end only.
  EXPECT_TRUE(t.ends_with(TestoNero("\\f0 ", 22, false, false) + Titoli("10. ANTE-OPERAM", 20) +
                          "\\par\\par " + kFineStato));
}

TEST(CapitoloSolaio, Falda) {
  struct Caso {
    float angolo;
    bool riga;
  };
  for (const Caso& c : std::vector<Caso>{{0, false}, {0.01f, false}, {-0.005f, false}, {30, true}, {12.5f, true}}) {
    SCOPED_TRACE(c.angolo);
    Progetto p = ProgettoMetodo(Metodo::B);
    p.Tipologia = UsoSolaio::CoperturaFalda;
    p.AngoloFalda = c.angolo;
    const std::string t = ScriviGeo(p, StatoOpera::Ante);
    ControllaStrutturaRtf(t);
    EXPECT_EQ(Conta(t, "Solaio di copertura a falda"), c.riga ? 1 : 0);
    if (!c.riga) continue;
    const double a = c.angolo * std::numbers::pi / 180;
    const std::string alfa = Simbolo("a");
    const std::string riga = "Solaio di copertura a falda con angolo di inclinazione di " +
                             FormatoNumInt(c.angolo, 1) + "\\'b0. [ sen(" + alfa + ") = " +
                             FormatoNumInt(static_cast<float>(std::sin(a)), 6) + ";  cos(" + alfa +
                             ") = " + FormatoNumInt(static_cast<float>(std::cos(a)), 6) + " ]\\par ";
    EXPECT_NE(t.find(riga), std::string::npos) << riga;
  }
  Progetto p = ProgettoMetodo(Metodo::B);
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  EXPECT_NE(ScriviGeo(p, StatoOpera::Ante).find("30\\'b0. [ sen({\\uc2\\u945\\f1 a}) = 0.500000;  cos({\\uc2\\u945\\f1 a}) = 0.866025 ]"),
            std::string::npos);
  // A floor or a flat roof has no pitch line, whatever pitch it keeps from before.
  for (const UsoSolaio tipologia : {UsoSolaio::Solaio, UsoSolaio::CoperturaPiana}) {
    p.Tipologia = tipologia;
    EXPECT_EQ(Conta(ScriviGeo(p, StatoOpera::Ante), "Solaio di copertura a falda"), 0);
  }
}

TEST(CapitoloSolaio, SenzaCappaNienteRete) {
  Progetto p = ProgettoMetodo(Metodo::B);
  p.SpessoreCappa = 0;
  p.ArmTrav.IndRete = 4;
  std::string t = ScriviGeo(p, StatoOpera::Ante);
  EXPECT_EQ(Conta(t, "Spessore cappa"), 0);
  EXPECT_EQ(Conta(t, "rete elettrosaldata"), 0);
  p.SpessoreCappa = 5;
  p.ArmTrav.IndRete = 0;
  t = ScriviGeo(p, StatoOpera::Ante);
  EXPECT_NE(t.find("Spessore cappa: s = 5 cm\\par "), std::string::npos);
  EXPECT_EQ(Conta(t, "rete elettrosaldata"), 0);
}

TEST(CapitoloSolaio, FamiglieDiTravetti) {
  Progetto p = ProgettoMetodo(Metodo::C);
  // Only the continuous row; lattice 2+2 and full fixity at both ends.
  ArmaturaTravetti& a = p.Stato[StatoOpera::Post].ArmTravSec;
  a.NSup = {2, 0, 0};
  a.NInf = {3, 0, 0};
  a.DiamSup = {0, 0, 0};
  a.DiamInf = {3, 0, 0};
  a.Traliccio = 2;
  a.VincMinIni = 0;
  a.VincMinFin = 4;
  std::string t = TbTr(p, Famiglia::Post);
  ControllaStrutturaRtf(t);
  EXPECT_NE(t.find("\\intbl  Correnti\\cell  2 \\'d8 8\\cell  3 \\'d8 14\\cell  2+2 \\'d8 5\\cell\\row "), std::string::npos);
  EXPECT_EQ(Conta(t, "Spezz."), 0);
  EXPECT_NE(t.find("\\intbl  Minimo\\cell  Appoggio\\cell  Incastro\\cell\\row "), std::string::npos);
  // No bars at all: the header row alone, then the restraints.
  a.NSup = {0, 0, 0};
  a.NInf = {0, 0, 0};
  t = TbTr(p, Famiglia::Post);
  ControllaStrutturaRtf(t);
  EXPECT_NE(t.find("Traliccio\\cell\\row \\fs20\\pard \\par Vincoli"), std::string::npos);
  // A selector above 2 is the main joists.
  EXPECT_EQ(TbTr(p, static_cast<Famiglia>(3)), TbTr(p, Famiglia::Solaio));
}

TEST(CapitoloSolaio, TabellaCordoliPerMetodo) {
  struct Caso {
    int metodo;
    bool dirX, dirY, secondari;
  };
  for (const Caso& c : std::vector<Caso>{{0, true, false, false}, {1, true, true, false}, {2, false, true, true}}) {
    SCOPED_TRACE(c.metodo);
    Progetto p = ProgettoMetodo(static_cast<Metodo>(c.metodo));
    const std::string t = ScriviGeo(p, StatoOpera::Post);
    ControllaStrutturaRtf(t);
    const StatoSolaio& s = p.Stato[StatoOpera::Post];
    EXPECT_EQ(t.rfind(TestoNero("\\f0 ", 22, false, false) + Titoli("11. POST-OPERAM", 20) + "\\par\\par ", 0), 0u);
    EXPECT_NE(t.find("Cerchiatura in c.a. del foro ( Lx = " + FormatoNumInt(s.DimXForo, 1) + ", Ly = " +
                     FormatoNumInt(s.DimYForo, 1) + " cm )\\par "),
              std::string::npos);
    EXPECT_NE(t.find("\\fs16\\intbl\\nowidctlpar  Cordoli\\cell  B [cm]\\cell  H [cm]\\cell  Arm. sup.\\cell  Arm. inf."
                     "\\cell  Staffe\\cell  Copriferro\\cell\\row "),
              std::string::npos);
    EXPECT_EQ(Conta(t, "\\intbl  dir. X"), c.dirX ? 1 : 0);
    EXPECT_EQ(Conta(t, "\\intbl  dir. Y"), c.dirY ? 1 : 0);
    EXPECT_EQ(Conta(t, "Travetti secondari ( b x h = 12 x 24,  i = 62 cm )\\par "), c.secondari ? 1 : 0);
    EXPECT_TRUE(t.ends_with(kFineStato));
  }
  // A trimmer 30 x 24, 2 + 2 bars of 12 mm, stirrups of 8 mm every 20 cm, cover 3 cm.
  Progetto p = ProgettoMetodo(Metodo::A);
  DatiCordolo& x = p.Stato[StatoOpera::Post].CordX;
  x.Base = 30;
  x.Altezza = 24;
  x.NFerriSup = x.NFerriInf = 2;
  x.DiamFerri = 12;
  x.DiamStaffe = 8;
  x.PassoStaffe = 20;
  x.Copriferro = 3;
  EXPECT_NE(ScriviGeo(p, StatoOpera::Post).find("\\intbl  dir. X\\cell  30.0\\cell  24.0\\cell   2 \\'d8 12\\cell   2 \\'d8 12"
                                 "\\cell  \\'d8 8 / 20\\cell  3.0\\cell\\row "),
            std::string::npos);
}

TEST(CapitoloSolaio, MetodoCAnteOperamConForo) {
  Progetto p = ProgettoMetodo(Metodo::C);
  p.Stato[StatoOpera::Ante].Foro = 1;
  p.Stato[StatoOpera::Ante].BaseTravSec = 10;
  p.Stato[StatoOpera::Ante].IntTravSec = 50;
  const std::string t = ScriviGeo(p, StatoOpera::Ante);
  ControllaStrutturaRtf(t);
  const size_t titolo = t.find("10. ANTE-OPERAM");
  const size_t secondari = t.find("Travetti secondari ( b x h = 10 x 24,  i = 50 cm )\\par ");
  ASSERT_NE(secondari, std::string::npos);
  EXPECT_LT(titolo, secondari);
  // The ante-operam secondary joists (one continuous bottom bar, minimum restraint 0.75).
  EXPECT_NE(t.find("Incastro parziale (0.75)", secondari), std::string::npos);
  EXPECT_EQ(ScriviGeo(p, static_cast<StatoOpera>(2)), "");
}
