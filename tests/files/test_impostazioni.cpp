// Tests of the settings file: layout, round trip, version 1, damaged files and the start-up order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "interfaccia_finta.h"
#include "model/file_testo.h"
#include "model/impostazioni.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

// A new project whose user folder is a folder of this test's own, emptied when asked.
Progetto Nuovo(const std::string& cartella, bool svuota = false) {
  Progetto p;
  NuovoProgetto(p);
  ImpostaColori(p);
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "impostazioni" / cartella;
  fs::create_directories(d);
  if (svuota) fs::remove(d / "KRT4.ini");
  p.CartellaUtente = d.string();
  return p;
}

std::string Leggi(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Scrivi(const std::string& f, const std::vector<std::string>& righe) {
  std::ofstream out(f, std::ios::binary);
  for (const auto& r : righe) out << r << "\r\n";
}

// Settings that differ from every default.
void Personalizza(Progetto& p) {
  p.NomiLayer[3] = "MIO LAYER, tratteggio";  // blanks and commas stay: read as a whole line
  p.ColoriLayer[3] = 250;
  p.ValoreIni1 = 2.5f, p.ValoreIni2 = 30;
  p.ColoreQuote = RGBColore(1, 2, 3), p.ColoreBordo = RGBColore(4, 5, 6);
  p.ColoreFerri = RGBColore(7, 8, 9), p.ColoreTesti = RGBColore(10, 11, 12);
  p.ColoreSezioni = RGBColore(13, 14, 15);
  p.SfondoChiaro = 1, p.ClasseForo = Metodo::C;
  p.LimiteVarRigidezza = 12.5f, p.LungMaxPiega = 18;
  p.GammaG1 = 1.4f, p.GammaG2 = 1.35f, p.GammaQ = 1.05f;
  p.VerifRigAssiale = 0, p.VerifRigTangenziale = 0, p.ContributoTravetti = 1;
  p.ApplicaFCModuli = 1;
}

TEST(Impostazioni, ScritteELetteDiNuovo) {
  Progetto p = Nuovo("andata", true);
  const std::string predefinito = TestoImpostazioni(p);
  const auto righe = RigheTesto(predefinito);
  ASSERT_EQ(righe.size(), 43u);
  EXPECT_EQ(righe[0], "V 3");
  EXPECT_EQ(righe[1], " 6 ");           // layer 0: colour index, then name
  EXPECT_EQ(righe[2], "ACCIAIO_SEZ");
  EXPECT_EQ(righe[25], "1.00000");      // ValoreIni1, five decimals
  EXPECT_EQ(righe[34], "15.00000");     // LimiteVarRigidezza 15
  EXPECT_EQ(righe[35], "15.00");        // LungMaxPiega 15
  EXPECT_EQ(righe[36], "1.30");         // GammaG1

  Personalizza(p);
  ASSERT_TRUE(ScriviIni(p).Ok);
  const std::string disco = Leggi(FileImpostazioni(p));
  EXPECT_EQ(std::count(disco.begin(), disco.end(), '\n'), 43);
  EXPECT_EQ(std::count(disco.begin(), disco.end(), '\r'), 43);

  Progetto q = Nuovo("andata");
  InterfacciaFinta ui;
  ASSERT_TRUE(LeggiIni(q, &ui).Ok);
  EXPECT_EQ(TestoImpostazioni(q), TestoImpostazioni(p));
  EXPECT_EQ(q.NomiLayer[3], "MIO LAYER, tratteggio");
  EXPECT_EQ(q.ColoreSezioni, RGBColore(13, 14, 15));
  EXPECT_FLOAT_EQ(q.GammaG2, 1.35f);
  EXPECT_EQ(q.ApplicaFCModuli, 1);
  // A light background makes the plan picture white.
  ASSERT_EQ(ui.sfondi.size(), 1u);
  EXPECT_EQ(ui.sfondi[0], RGBColore(255, 255, 255));
  EXPECT_TRUE(ui.messaggi.empty());
}

TEST(Impostazioni, Versione1LettaFinoAllaRiga36) {
  Progetto scritto = Nuovo("v1", true);
  Personalizza(scritto);
  auto righe = RigheTesto(TestoImpostazioni(scritto));
  righe[0] = "V 1";
  righe.resize(36);
  Scrivi(FileImpostazioni(scritto), righe);

  Progetto q = Nuovo("v1");
  InterfacciaFinta ui;
  ASSERT_TRUE(LeggiIni(q, &ui).Ok);
  EXPECT_EQ(q.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(q.LungMaxPiega, 18.0f);
  // Lines 37-43 are not read: the factors and options keep the values they had.
  EXPECT_FLOAT_EQ(q.GammaG1, 1.3f);
  EXPECT_EQ(q.VerifRigAssiale, 1);
  EXPECT_EQ(q.ApplicaFCModuli, 0);
}

TEST(Impostazioni, FileDanneggiatoSegnalatoEValoriIntatti) {
  Progetto scritto = Nuovo("danneggiato", true);
  Personalizza(scritto);
  const auto buone = RigheTesto(TestoImpostazioni(scritto));
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> guasta;
    const char* motivo;
  };
  const std::vector<Caso> casi = {
      {"troncato", [](auto& r) { r.resize(20); }, "incompleto (termina alla riga 20)"},
      {"versione illeggibile", [](auto& r) { r[0] = "Vx"; }, "riga 1"},
      {"colore non numerico", [](auto& r) { r[27] = "rosso"; }, "riga 28"},
      {"fattore oltre la scala", [](auto& r) { r[36] = "1e40"; }, "riga 37"},
      {"criterio 7", [](auto& r) { r[33] = " 7 "; }, "criterio di progetto (7)"},
      {"colore ACI 300", [](auto& r) { r[1] = " 300 "; }, "ACCIAIO_SEZ (300)"},
      // The partial factors in the settings file obey the same domain as the criteria dialog:
      // 0.15 (typed for 1.5) would let a member that fails pass, a huge one prints NaN forces.
      {"gamma Q 0.15", [](auto& r) { r[38] = "0.15"; }, "Gamma Q: il valore 0.15 non è ammesso. Valori ammessi da 1 a 2."},
      {"gamma G2 enorme", [](auto& r) { r[37] = "1e30"; }, "Gamma G2: il valore 1.00E+30"},
      {"limite di rigidezza negativo", [](auto& r) { r[34] = "-5.00000"; }, "Limite della variazione di rigidezza: il valore -5 %"},
      {"piega oltre 2 m", [](auto& r) { r[35] = "250.00"; }, "Lunghezza massima piega dei ferri: il valore 250 cm"},
      // A later version may put other items in these lines; an unknown one is not guessed at.
      {"versione 9", [](auto& r) { r[0] = "V 9"; }, "la versione 9 non è tra 1 e 3"},
      {"versione 0", [](auto& r) { r[0] = "V 0"; }, "la versione 0 non è tra 1 e 3"},
      {"sfondo 5", [](auto& r) { r[32] = " 5 "; }, "lo sfondo (5)"},
      // Layer names: the export dialog's rule, so that no file can carry a name it refuses.
      {"layer vuoto", [](auto& r) { r[4] = ""; }, "il nome del layer 2 è vuoto"},
      {"layer doppio", [](auto& r) { r[6] = "bordo"; }, "il nome del layer 3 (\"bordo\") è uguale a quello del layer 2"},
      {"layer con NUL", [](auto& r) { r[6] = std::string("SEZ\0IONI", 8); }, "layer 3 (\"SEZ"},
      {"layer con controllo", [](auto& r) { r[6] = "SEZ\x01"; }, "carattere non ammesso"},
      {"layer con <", [](auto& r) { r[6] = "A<B"; }, "carattere non ammesso"},
      {"layer 0", [](auto& r) { r[8] = "0"; }, "il nome del layer 4 (\"0\") è riservato"},
      {"layer DEFPOINTS", [](auto& r) { r[8] = "DEFPOINTS"; }, "il nome del layer 4 (\"DEFPOINTS\") è riservato"},
      {"layer di 5000 caratteri", [](auto& r) { r[24] = std::string(5000, 'L'); }, "il nome del layer 12 è troppo lungo (5000 caratteri)"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    auto righe = buone;
    c.guasta(righe);
    Progetto q = Nuovo("danneggiato");
    Scrivi(FileImpostazioni(q), righe);
    const std::string prima = TestoImpostazioni(q);
    InterfacciaFinta ui;
    const EsitoFile e = LeggiIni(q, &ui);
    EXPECT_FALSE(e.Ok);
    EXPECT_NE(e.Messaggio.find(c.motivo), std::string::npos) << e.Messaggio;
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].titolo, "Attenzione!");
    EXPECT_EQ(TestoImpostazioni(q), prima);
    // Start-up goes on with the constructor's dark background.
    ASSERT_EQ(ui.sfondi.size(), 1u);
    EXPECT_EQ(ui.sfondi[0], RGBColore(0, 0, 0));
  }
}

TEST(Impostazioni, ApplicateDopoIlCostruttore) {
  // Settings saved with method C, other factors and a light background.
  Progetto salvato = Nuovo("avvio", true);
  Personalizza(salvato);
  ASSERT_TRUE(ScriviIni(salvato).Ok);

  // Start-up: constructor, settings, colours.
  Progetto p = Nuovo("avvio");
  ApplicaImpostazioni(p);
  ImpostaColori(p);
  EXPECT_EQ(p.ClasseForo, Metodo::C);
  EXPECT_FLOAT_EQ(p.GammaG1, 1.4f);
  EXPECT_FLOAT_EQ(p.LimiteVarRigidezza, 12.5f);
  EXPECT_EQ(p.NomiLayer[3], "MIO LAYER, tratteggio");
  EXPECT_EQ(p.ContributoTravetti, 1);
  // The post-operam state carries method C's defaults: 20 cm beams along Y, secondary joists.
  Progetto metodoC;
  NuovoProgetto(metodoC);
  metodoC.ClasseForo = Metodo::C;
  DefaultPostOperam(metodoC);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordY.Base, metodoC.Stato[StatoOpera::Post].CordY.Base);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].CordX.Base, metodoC.Stato[StatoOpera::Post].CordX.Base);
  EXPECT_FLOAT_EQ(p.Stato[StatoOpera::Post].DistYForo, metodoC.Stato[StatoOpera::Post].DistYForo);
  // The base colours come from the colour set of the light background, not from the file.
  EXPECT_EQ(p.ColoreFerri, RGBColore(0, 128, 0));
  EXPECT_EQ(p.ColoreQuote, RGBColore(0, 0, 128));

  // Without a settings file the constructor's values stay.
  Progetto senza = Nuovo("senza", true);
  ApplicaImpostazioni(senza);
  EXPECT_EQ(senza.ClasseForo, Metodo::B);
  EXPECT_FLOAT_EQ(senza.GammaG1, 1.3f);
}

}  // namespace
