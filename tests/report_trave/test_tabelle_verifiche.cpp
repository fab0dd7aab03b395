// The report's tables of the section checks, written from the checks' records: titles, columns,
// figures and verdicts; one table of each kind written into build/artifacts/verifiche.rtf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../checks/progetto_prova.h"
#include "analysis/checks/sezione_verif.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "report/tabelle_verifiche.h"

namespace {

// Every row closes as many cells as its definition declares, braces balance, and there are rows.
void ControllaStruttura(const std::string& rtf) { EXPECT_GT(ControllaStrutturaRtf(rtf), 0); }

}  // namespace

TEST(TabelleSezione, CordoloRettangolare) {
  Progetto p = ProgettoProva();
  p.Stato[StatoOpera::Ante].CordY = Cordolo30x40();
  // Each area 6.0318582 (not whole: one decimal); two legs of 0.5026548.
  const std::string t = TabSezRett(SezioneRett(p, StatoOpera::Ante, Direzione::Y));
  EXPECT_NE(t.find("\\intbl  30\\cell  40\\cell  6.0\\cell  6.0\\cell  1.0 / 15\\cell\\row "), std::string::npos);
  ControllaStruttura(t);
  EXPECT_EQ(TabSezRett(SezioneRett(p, static_cast<StatoOpera>(2), Direzione::Y)), "");
}

TEST(TabelleSezione, Travetto) {
  Progetto p = ProgettoProva();
  // Default main joist, topping 4: T table with B sup 62, B inf 12, H tot 24, H sup 4.
  std::string t = TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 0));
  EXPECT_EQ(t.rfind("\\fs20 Travetto sezione T:\\par ", 0), 0u);
  EXPECT_NE(t.find("\\intbl  62\\cell  12\\cell  24\\cell  4\\cell  "), std::string::npos);
  EXPECT_NE(t.find("\\cell  2  ;  2.5\\cell\\row "), std::string::npos);
  EXPECT_EQ(Conta(t, "\\cellx"), 9);
  ControllaStruttura(t);
  // At the start the top row of 120 cm counts (mesh 0.81 + 1.13); at mid-span only the mesh.
  EXPECT_NE(t.find("Af sup ini"), std::string::npos);
  EXPECT_NE(t.find("\\cell  1.9\\cell  2.3\\cell  0.8\\cell  2.3\\cell"), std::string::npos);
  t = TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 1));
  EXPECT_NE(t.find("\\cell  0.8\\cell  2.3\\cell  1.9\\cell  2.3\\cell"), std::string::npos);
  // Topping of 3 cm: the rectangular table with seven columns.
  p.SpessoreCappa = 3;
  t = TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 0));
  EXPECT_EQ(t.rfind("\\fs20 Travetto sezione rettangolare:\\par ", 0), 0u);
  EXPECT_EQ(Conta(t, "\\cellx"), 7);
  ControllaStruttura(t);
}

TEST(TabellaFlessione, TitoliColonneEVerdetti) {
  RigaFlessione ok{200, 150000, 1234, {300000, 0.5f, true}};
  RigaFlessione nv{0, -90000, 0, {-81818, 1.1f, false}};
  RigaFlessione fuori{100, 100000, 250000, {0, 99999, false}};
  VerificaFlessione v{false, {nv, ok}};
  std::string t = TabFlessione(v);
  EXPECT_EQ(t.rfind("\\fs20 Verifica a flessione:\\par ", 0), 0u);
  EXPECT_EQ(Conta(t, "\\intbl  "), 2);
  EXPECT_EQ(Conta(t, "\\cellx"), 5);
  EXPECT_TRUE(t.ends_with("\\fs20\\pard\\par "));
  EXPECT_LT(t.find("-90000"), t.find("150000"));  // the rows in the record's order
  EXPECT_NE(t.find("\\intbl  200\\cell  150000\\cell  300000\\cell  0.500\\cell  Ok\\cell\\row "), std::string::npos);
  EXPECT_NE(t.find("\\cell  -81818\\cell  \\cf1 1.100\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "), std::string::npos);
  EXPECT_EQ(t.find("1234"), std::string::npos);
  ControllaStruttura(IntestazioneRTF() + t + ChiusuraRTF());
  // On a pitched slab: the N-M title and the axial-force column.
  v = {true, {ok, fuori}};
  t = TabFlessione(v);
  EXPECT_NE(t.find("Verifica N-M (presso-flessione o tenso-flessione):"), std::string::npos);
  EXPECT_EQ(Conta(t, "\\cellx"), 6);
  EXPECT_NE(t.find("\\cell  1234\\cell"), std::string::npos);
  // An axial force out of the section's range: Mu 0 and a red N.V.
  EXPECT_NE(t.find("\\cell  0\\cell  \\cf1 99999.000\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "), std::string::npos);
  // No governing section: the table's header alone.
  EXPECT_EQ(Conta(TabFlessione({false, {}}), "\\intbl  "), 0);
}

TEST(TabellaTaglio, SenzaStaffe) {
  struct Caso {
    const char* nome;
    float Ved, rapporto;
    std::string atteso;
  };
  const std::vector<Caso> casi = {
      {"rapporto 1: Ok", 1500, 1, "\\cell  1.000\\cell  Ok\\cell\\row "},
      {"taglio negativo per modulo", -750, 0.5f, "\\cell  0.500\\cell  Ok\\cell\\row "},
      {"oltre: N.V. in rosso", 1800, 1.2f, "\\cell  \\cf1 1.200\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The verdict is the check's own, decided with the ratio.
    const std::string t =
        TabTaglioSenzaStaffe({215, c.Ved, 1500, c.rapporto, RapportoVerificato(c.rapporto)});
    EXPECT_EQ(t.rfind("\\fs20 Verifica a taglio NTC 2018 - 4.1.2.3.5.1:\\par ", 0), 0u);
    EXPECT_NE(t.find("\\intbl  215\\cell  " + FormatoNumV(c.Ved, 0) + "\\cell  1500\\cell  "), std::string::npos);
    EXPECT_NE(t.find(c.atteso), std::string::npos);
    EXPECT_EQ(Conta(t, "\\cell"), 5 + 2 * 5);  // 5 edges, 5 cells in each row
  }
}

TEST(TabellaTaglio, ConStaffeEPassoNonValido) {
  Progetto p = ProgettoProva();
  p.Stato[StatoOpera::Ante].CordY = Cordolo30x40();
  p.Stato[StatoOpera::Ante].CordY.PassoStaffe = 5;
  std::string t = TabTaglioConStaffe(TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 10000, 120));
  EXPECT_EQ(t.rfind("\\fs20 Verifica a taglio NTC 2018 - 4.1.2.3.5.2:\\par ", 0), 0u);
  // The printed cot theta is the one used, 1.471; both resistances are printed.
  EXPECT_NE(t.find("\\intbl  120\\cell  1.47\\cell  10000\\cell  "), std::string::npos);
  EXPECT_EQ(Conta(t, "- - -"), 0);
  EXPECT_EQ(Conta(t, "\\cellx"), 7);

  p.Stato[StatoOpera::Ante].CordY.PassoStaffe = 0;
  t = TabTaglioConStaffe(TaglioConStaffe(p, StatoOpera::Ante, Direzione::Y, 10000, 120));
  EXPECT_NE(t.find("\\cf1 N.V.\\cf0 "), std::string::npos);
  EXPECT_EQ(Conta(t, "- - -"), 2);
  EXPECT_NE(t.find("Passo delle staffe non valido!"), std::string::npos);
}

TEST(TabellaTorsione, TabelleEVerdetti) {
  Progetto p = ProgettoTorsione();
  // Steel sum 1500/4721 + 40000/113293 = 0.671, concrete 0.232: both Ok.
  std::string t = TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 1500, 40000));
  EXPECT_NE(t.find("  Ok (acciaio)\\par "), std::string::npos);
  EXPECT_NE(t.find("  Ok (cls)\\par "), std::string::npos);
  // The angle printed is the one used (1), with alpha_c 1; the row closes its last cell.
  EXPECT_NE(t.find("\\intbl  35\\cell  24\\cell  840\\cell  432.0\\cell  86.0\\cell  8.00\\cell  1\\cell  1\\cell\\row "),
            std::string::npos);
  // Section, group header, results, and the longitudinal bars' table.
  EXPECT_EQ(Conta(t, "\\cellx"), 8 + 4 + 8 + 7);

  // Steel 3000/4721 + 90000/113293 = 1.43: N.V. in red, bold, 4 decimals; concrete 0.504 Ok.
  t = TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 3000, 90000));
  EXPECT_NE(t.find("N.V. (acciaio)"), std::string::npos);
  EXPECT_NE(t.find("\\plain\\f3\\fs16\\cf1\\b "), std::string::npos);
  EXPECT_NE(t.find("  Ok (cls)"), std::string::npos);

  // Concrete 12000/22223 + 150000/243821 = 1.155: N.V. (cls) as well.
  t = TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 12000, 150000));
  EXPECT_NE(t.find("N.V. (cls)"), std::string::npos);

  // A section without a hollow core: every sum N.V. and the reason in red.
  p.Stato[StatoOpera::Post].CordX.Altezza = 7;
  const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, 1000, 1000);
  t = TbTorsione(r);
  EXPECT_NE(t.find("N.V. (cls)"), std::string::npos);
  EXPECT_NE(t.find(r.esito.messaggio), std::string::npos);
}

// The longitudinal bars' row, B450C, FC 1, cot 1: TRld = 2 Ak (sum Al / uk) fyd / cot.
TEST(TabellaTorsione, ArmaturaLongitudinale) {
  {
    SCOPED_TRACE("cordolo trasversale di default");
    // t 7.8, Ak 440.64 cm2, uk 86.8 cm, sum Al 6.7858 cm2: TRld 269595 daN cm, 114774.4 / TRld = 0.426.
    const Progetto p = ProgettoProva();
    const std::string t = TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 590, 114774.4));
    EXPECT_NE(t.find("\\fs20 Verifica armatura longitudinale a torsione:\\par "), std::string::npos);
    EXPECT_NE(t.find("\\intbl  6.79\\cell  86.8\\cell  440.6\\cell  1\\cell  269595"
                     "\\cell  0.426\\cell  Ok\\cell\\row "),
              std::string::npos);
  }
  {
    SCOPED_TRACE("poca armatura longitudinale");
    // 2 + 2 bars of 8 mm: t 7.4, Ak 458.16 cm2, uk 88.4 cm, sum Al 2.0106 cm2, TRld 81553 daN cm.
    Progetto p = ProgettoTorsione();
    DatiCordolo& c = p.Stato[StatoOpera::Post].CordX;
    c.DiamFerri = 8;
    c.NFerriSup = c.NFerriInf = 2;
    const std::string t = TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 500, 85000));
    EXPECT_NE(t.find("  Ok (acciaio)"), std::string::npos);
    EXPECT_NE(t.find("  Ok (cls)"), std::string::npos);
    EXPECT_NE(t.find("\\intbl  2.01\\cell  88.4\\cell  458.2\\cell  1\\cell  81553"
                     "\\cell  \\cf1 1.042\\cf0 \\cell  \\cf1 N.V.\\cf0 \\cell\\row "),
              std::string::npos);
  }
}

// One table of each kind in one document, for LibreOffice to open.
TEST(TabelleRTF, DocumentoDiProva) {
  Progetto p = ProgettoProva();
  p.Stato[StatoOpera::Post].CordX = Cordolo30x40();
  p.Stato[StatoOpera::Post].CordX.Altezza = 24;
  p.Stato[StatoOpera::Post].CordX.Base = 35;
  p.Stato[StatoOpera::Post].CordY = Cordolo30x40();
  std::string corpo = TabSezRett(SezioneRett(p, StatoOpera::Post, Direzione::Y));
  const SezioneArmata s = SezioneCordolo(p.Stato[StatoOpera::Post].CordY);
  ASSERT_TRUE(s.esito.ok);
  corpo += TabFlessione(Flessione(p, Famiglia::Post, &s.sezione, 600000, 0, -900000, 0, 200, 0));
  corpo += TabTaglioConStaffe(TaglioConStaffe(p, StatoOpera::Post, Direzione::Y, 25000, 0));
  corpo += TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 0));
  corpo += TabFlessione(Flessione(p, Famiglia::Solaio, nullptr, 150000, 0, -90000, 0, 215, 0));
  corpo += TabTaglioSenzaStaffe(TaglioTravetto(p, Famiglia::Solaio, 2500, 0, -90000.0f));
  p.AngoloFalda = 20;
  corpo += TabFlessione(Flessione(p, Famiglia::Solaio, nullptr, 150000, 500, -90000, 300, 215, 0));
  corpo += TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 3000, 90000));
  // A trimmer whose stirrups and concrete pass but whose longitudinal bars do not.
  p.Stato[StatoOpera::Post].CordX.Copriferro = 2.5;
  p.Stato[StatoOpera::Post].CordX.DiamFerri = 8;
  p.Stato[StatoOpera::Post].CordX.NFerriSup = p.Stato[StatoOpera::Post].CordX.NFerriInf = 2;
  corpo += TbTorsione(VerifTaglioTorsione(p, StatoOpera::Post, 500, 85000));
  const std::string doc = IntestazioneRTF() + corpo + ChiusuraRTF();
  ControllaStruttura(doc);
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream f(std::string(CALBRIX_ARTIFACTS) + "/verifiche.rtf", std::ios::binary);
  f << doc;
  f.close();
  EXPECT_TRUE(f.good());
}
