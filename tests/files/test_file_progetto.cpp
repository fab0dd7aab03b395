// Tests of the project data file: layout, round trip, older versions, encodings and refused files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "interfaccia_finta.h"
#include "temporanei.h"
#include "model/armature_membri.h"
#include "model/cartelle.h"
#include "model/file_progetto.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

fs::path Cartella(const std::string& nome) {
  const fs::path d = fs::path(CALBRIX_ARTIFACTS) / "file_progetto" / nome;
  fs::create_directories(d);
  return d;
}

std::string Leggi(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Scrivi(const fs::path& f, const std::string& testo) {
  std::ofstream(f, std::ios::binary) << testo;
}

std::vector<std::string> Righe(const std::string& testo, const std::string& fine = "\r\n") {
  std::vector<std::string> r;
  size_t i = 0;
  while (i < testo.size()) {
    size_t j = testo.find(fine, i);
    if (j == std::string::npos) j = testo.size();
    r.push_back(testo.substr(i, j - i));
    i = j + fine.size();
  }
  return r;
}

std::string Unisci(const std::vector<std::string>& righe, const std::string& fine = "\r\n") {
  std::string t;
  for (const auto& r : righe) t += r + fine;
  return t;
}

// A new project that finds the real altitude table, so that reading selects the locality.
Progetto Nuovo() {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  return p;
}

// Independent formatting for the expected lines; the values used are exact in binary.
std::string I(int n) { return (n < 0 ? "" : " ") + std::to_string(n) + " "; }
std::string F(double x, int decimali) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", decimali, x);
  return b;
}

// A state record whose every stored field differs from the others and from the other state.
void RiempiStato(StatoSolaio& s, int foro, double d) {
  s.Foro = foro;
  s.DimXForo = 100.5 + d, s.DimYForo = 130.5 + d, s.DistXForo = 120.5 + d, s.DistYForo = 110.5 + d;
  s.CordX.Base = 30.5 + d, s.CordX.Altezza = 24.5 + d, s.CordY.Base = 20.5 + d;
  s.CordY.Altezza = 22.5 + d;
  s.IndClsCordoli = 5 + d, s.IndAcciaioCordoli = 2 + d / 10, s.LivConoscenzaCordoli = 1;
  s.CordX.DiamFerri = 14 + d, s.CordX.Copriferro = 2.5 + d, s.CordX.DiamStaffe = 6 + d;
  s.CordX.PassoStaffe = 12.5 + d;
  s.CordY.DiamFerri = 16 + d, s.CordY.Copriferro = 3.5 + d / 10, s.CordY.DiamStaffe = 10 + d;
  s.CordY.PassoStaffe = 20.5 + d;
  s.BaseTravSec = 11.5 + d, s.IntTravSec = 60.5 + d;
  s.CordX.NFerriSup = 3 + d, s.CordY.NFerriSup = 4 + d, s.CordX.NFerriInf = 5 + d;
  s.CordY.NFerriInf = 6 + d;
  s.CordX.CaricoG2 = 100.5 + d, s.CordY.CaricoG2 = 200.5 + d;
  ArmaturaTravetti& a = s.ArmTravSec;
  a.NSup = {1, 2, 4}, a.DiamSup = {2, 3, 0}, a.LungSup = {120.5f, 70.5f, 72.5f};
  a.NInf = {3, 0, 1}, a.DiamInf = {4, 1, 2}, a.LungInf = {130.5f, 71.5f, 73.5f + float(d)};
  a.Traliccio = 1, a.VincMaxIni = 4, a.VincMaxFin = 3, a.VincMinIni = 2, a.VincMinFin = 1;
  a.IndRete = 5;
}

Progetto Distinto() {
  Progetto p = Nuovo();
  p.LatoX = 600.5, p.LatoY = 450.5, p.BaseTravetti = 10.5, p.AltezzaTravetti = 26.5;
  p.InterasseTravetti = 55.5, p.SpessoreCappa = 5.5;
  p.IndCls = 7, p.IndAcciaio = 3, p.LivConoscenza = 1, p.ProfInnesto = 18.5;
  p.ClasseForo = Metodo::C, p.Tipologia = UsoSolaio::CoperturaFalda;
  p.CodComune = 1272, p.TrNeve = 100, p.CarL1 = 1, p.CarL3 = 2, p.CarL2 = 3;
  p.Altitudine = 239;  // Torino's altitude in the table, so that reading keeps it
  p.CarF3 = 1.5, p.CarF4 = 6.5, p.CarF1 = 110.5, p.CarF6 = 14.5, p.CarF8 = 1800.5;
  p.CarD1 = 18.25, p.CarD2 = 0.75, p.CarD3 = 0.5, p.CarD4 = 1.0, p.CarD5 = 3.5;
  // Entries of the load analysis's lists (the insulation list ends at 6, so 0 is its distinct value).
  p.CarI2 = 2, p.CarI5 = 5, p.CarI3 = 3, p.CarI4 = 4, p.CarI6 = 6, p.CarI7 = 0, p.CarI1 = 1;
  p.CatQ = 18;
  p.ArmTrav.NSup = {2, 1, 3}, p.ArmTrav.DiamSup = {1, 2, 3}, p.ArmTrav.LungSup = {450.5, 110.5, 115.5};
  p.ArmTrav.NInf = {4, 0, 2}, p.ArmTrav.DiamInf = {3, 4, 0}, p.ArmTrav.LungInf = {440.5, 100.5, 105.5};
  p.ArmTrav.Traliccio = 2, p.ArmTrav.VincMaxIni = 4, p.ArmTrav.VincMaxFin = 3;
  p.ArmTrav.VincMinIni = 1, p.ArmTrav.VincMinFin = 0, p.ArmTrav.IndRete = 6;
  RiempiStato(p.Stato[StatoOpera::Ante], 0, 0);
  RiempiStato(p.Stato[StatoOpera::Post], 1, 10);
  p.VerifRigAssiale = 0, p.VerifRigTangenziale = 1;
  p.GammaG1 = 1.25, p.GammaG2 = 1.75, p.GammaQ = 1.5;
  p.AngoloFalda = 22.5;
  p.CartellaDati = "\\Distinto_Data";
  p.NomiImmagini = {"S20260305101010.BMP", "S20260305111111.BMP"};
  return p;
}

// The layout of a version-3 file, item by item, written out from the file's table.
std::vector<std::string> RigheAttese(const Progetto& p) {
  std::vector<std::string> r = {"/Versione file/", I(3)};
  auto s1 = [&](double x) { r.push_back(F(x, 1)); };
  auto s2 = [&](double x) { r.push_back(F(x, 2)); };
  auto i = [&](int n) { r.push_back(I(n)); };
  for (double x : {p.LatoX, p.LatoY, p.BaseTravetti, p.AltezzaTravetti, p.InterasseTravetti,
                   p.SpessoreCappa})
    s1(x);                                                      // 3-8
  for (int n : {p.IndCls, p.IndAcciaio, p.LivConoscenza}) i(n);  // 9-11
  s1(p.ProfInnesto);                                            // 12
  i(static_cast<int>(p.ClasseForo)), i(static_cast<int>(p.Tipologia));  // 13-14
  for (int n : {p.CodComune, p.TrNeve, p.CarL1, p.CarL3, p.CarL2}) i(n);  // 15-19
  s1(p.Altitudine);                                                       // 20
  for (double x : {p.CarF3, p.CarF4, p.CarF1, p.CarF6, p.CarF8}) s1(x);    // 21-25
  s2(p.CarD1), s2(p.CarD2), s1(p.CarD3), s1(p.CarD4), s1(p.CarD5);        // 26-30
  for (int n : {p.CarI2, p.CarI5, p.CarI3, p.CarI4, p.CarI6, p.CarI7, p.CarI1, p.CatQ}) i(n);
  for (int k = 0; k < 3; ++k)                                             // 39-56
    i(p.ArmTrav.NSup[k]), i(p.ArmTrav.DiamSup[k]), s1(p.ArmTrav.LungSup[k]), i(p.ArmTrav.NInf[k]),
        i(p.ArmTrav.DiamInf[k]), s1(p.ArmTrav.LungInf[k]);
  for (int n : {p.ArmTrav.Traliccio, p.ArmTrav.VincMaxIni, p.ArmTrav.VincMaxFin,
                p.ArmTrav.VincMinIni, p.ArmTrav.VincMinFin, p.ArmTrav.IndRete})
    i(n);                                                                 // 57-62
  for (const StatoSolaio& s : p.Stato) {                                  // 63-114, 115-166
    i(s.Foro);
    for (double x : {s.DimXForo, s.DimYForo, s.DistXForo, s.DistYForo, s.CordX.Base,
                     s.CordX.Altezza, s.CordY.Base, s.CordY.Altezza})
      s1(x);
    i(s.IndClsCordoli), i(s.IndAcciaioCordoli), i(s.LivConoscenzaCordoli), i(s.CordX.DiamFerri);
    s1(s.CordX.Copriferro), i(s.CordX.DiamStaffe), s1(s.CordX.PassoStaffe);
    i(s.CordY.DiamFerri), s1(s.CordY.Copriferro), i(s.CordY.DiamStaffe), s1(s.CordY.PassoStaffe);
    s1(s.BaseTravSec), s1(s.IntTravSec);
    i(s.CordX.NFerriSup), i(s.CordY.NFerriSup), i(s.CordX.NFerriInf), i(s.CordY.NFerriInf);
    s1(s.CordX.CaricoG2), s1(s.CordY.CaricoG2);
    const ArmaturaTravetti& a = s.ArmTravSec;
    for (int k = 0; k < 3; ++k)
      i(a.NSup[k]), i(a.DiamSup[k]), s1(a.LungSup[k]), i(a.NInf[k]), i(a.DiamInf[k]),
          s1(a.LungInf[k]);
    for (int n : {a.Traliccio, a.VincMaxIni, a.VincMaxFin, a.VincMinIni, a.VincMinFin, a.IndRete})
      i(n);
  }
  i(p.VerifRigAssiale), i(p.VerifRigTangenziale);                 // 167-168
  s2(p.GammaG1), s2(p.GammaG2), s2(p.GammaQ);                     // 169-171
  s2(p.AngoloFalda);                                              // 172
  i(static_cast<int>(p.NomiImmagini.size()));                     // 173
  if (!p.NomiImmagini.empty()) {
    r.push_back(p.CartellaDati);
    for (const std::string& nome : p.NomiImmagini) r.push_back(nome);
  }
  return r;
}

TEST(FileProgetto, ProgettoPredefinitoRiscrittoUgualeByte) {
  const fs::path f = fs::path(CALBRIX_ARTIFACTS) / "default.QFS";
  fs::create_directories(f.parent_path());
  Progetto p = Nuovo();
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
  const std::string primo = Leggi(f);
  const auto righe = Righe(primo);
  ASSERT_EQ(righe.size(), 173u);
  EXPECT_EQ(primo.size() - primo.find_last_not_of("\r\n") - 1, 2u);  // ends with CRLF
  EXPECT_EQ(std::count(primo.begin(), primo.end(), '\n'), 173);
  EXPECT_EQ(std::count(primo.begin(), primo.end(), '\r'), 173);
  EXPECT_EQ(righe[0], "/Versione file/");
  EXPECT_EQ(righe[1], " 3 ");
  EXPECT_EQ(righe[2], "510.0");    // LatoX
  EXPECT_EQ(righe[14], " 38008 ");  // CodComune
  EXPECT_EQ(righe[172], " 0 ");    // the image count, last line
  EXPECT_EQ(righe, RigheAttese(p));

  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_TRUE(Temporanei(f.parent_path()).empty());
  const fs::path g = f.parent_path() / "default-riscritto.QFS";
  ASSERT_TRUE(SalvaFile(q, g.string()).Ok);
  EXPECT_EQ(Leggi(g), primo);
}

TEST(FileProgetto, OgniCampoMemorizzatoAlSuoPostoEDiNuovoLetto) {
  const fs::path f = Cartella("distinto") / "Distinto.QFS";
  const Progetto p = Distinto();
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
  EXPECT_EQ(Righe(Leggi(f)), RigheAttese(p));

  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
  EXPECT_EQ(q.CartellaProgetto, f.parent_path().string());
  EXPECT_EQ(q.VersioneFile, 3);
  EXPECT_EQ(q.Stato[StatoOpera::Post].CordY.NFerriInf, 16);
  EXPECT_FLOAT_EQ(q.AngoloFalda, 22.5f);
  // The material records follow the indices read, not those the project held before.
  ASSERT_NE(CalcestruzzoCatalogo(7).Nome, Nuovo().ClsSolaio.Nome);
  EXPECT_EQ(q.ClsSolaio.Nome, CalcestruzzoCatalogo(7).Nome);
  EXPECT_EQ(q.AccSolaio.Nome, AcciaioCatalogo(3).Nome);
  EXPECT_EQ(q.ClsAnte.Nome, CalcestruzzoCatalogo(q.Stato[StatoOpera::Ante].IndClsCordoli).Nome);
  EXPECT_EQ(q.ClsPost.Nome, CalcestruzzoCatalogo(q.Stato[StatoOpera::Post].IndClsCordoli).Nome);
  EXPECT_EQ(q.AccPost.Nome, AcciaioCatalogo(q.Stato[StatoOpera::Post].IndAcciaioCordoli).Nome);
  // The locality is selected again: the altitude comes from the table, not from the file.
  EXPECT_DOUBLE_EQ(q.Altitudine, 239.0);
  // Not stored: the joist covers keep the constructor's values.
  EXPECT_FLOAT_EQ(q.ArmTrav.CoprSup, 2.0f);
  EXPECT_FLOAT_EQ(q.Stato[StatoOpera::Post].ArmTravSec.CoprInf, 2.5f);
}

TEST(FileProgetto, ValoriArrotondatiAiDecimaliScritti) {
  Progetto p = Nuovo();
  p.Stato[StatoOpera::Post].DimXForo = 100.04f;
  p.GammaG1 = 1.333f;
  p.AngoloFalda = 22.5f;
  p.Altitudine = 500;  // a site above the comune's seat (Ferrara, 9 m in the table) stays so
  const fs::path f = Cartella("arrotondati") / "Arrotondati.QFS";
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
  EXPECT_EQ(Righe(Leggi(f))[171], "22.50");
  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_FLOAT_EQ(q.Stato[StatoOpera::Post].DimXForo, 100.0f);
  EXPECT_FLOAT_EQ(q.GammaG1, 1.33f);
  EXPECT_DOUBLE_EQ(q.Altitudine, 500.0);
  // No images: the list is empty.
  EXPECT_TRUE(q.NomiImmagini.empty());
}

TEST(FileProgetto, Versioni1e2ConIValoriPredefiniti) {
  const Progetto p = Distinto();
  const std::vector<std::string> v3 = RigheAttese(p);
  // Version 2 lacks line 172 (the pitch); version 1 lacks lines 167-172.
  std::vector<std::string> v2 = v3, v1 = v3;
  v2[1] = I(2);
  v2.erase(v2.begin() + 171);
  v1[1] = I(1);
  v1.erase(v1.begin() + 166, v1.begin() + 172);
  const fs::path d = Cartella("versioni");
  Scrivi(d / "V2.QFS", Unisci(v2));
  Scrivi(d / "V1.QFS", Unisci(v1));

  Progetto q2 = Nuovo();
  q2.AngoloFalda = 30;
  ASSERT_TRUE(LeggiFile(q2, (d / "V2.QFS").string()).Ok);
  EXPECT_EQ(q2.VersioneFile, 2);
  EXPECT_EQ(q2.VerifRigAssiale, 0);
  EXPECT_FLOAT_EQ(q2.GammaG2, 1.75f);
  EXPECT_FLOAT_EQ(q2.AngoloFalda, 0.0f);
  EXPECT_EQ(q2.NumImmagini(), 2);

  Progetto q1 = Nuovo();
  q1.VerifRigAssiale = 0, q1.VerifRigTangenziale = 0, q1.GammaG1 = 2, q1.AngoloFalda = 30;
  ASSERT_TRUE(LeggiFile(q1, (d / "V1.QFS").string()).Ok);
  EXPECT_EQ(q1.VersioneFile, 1);
  EXPECT_EQ(q1.VerifRigAssiale, 1);
  EXPECT_EQ(q1.VerifRigTangenziale, 1);
  EXPECT_FLOAT_EQ(q1.GammaG1, 1.3f);
  EXPECT_FLOAT_EQ(q1.GammaG2, 1.5f);
  EXPECT_FLOAT_EQ(q1.GammaQ, 1.5f);
  EXPECT_FLOAT_EQ(q1.AngoloFalda, 0.0f);
  // The image count is the line right after the second state block.
  EXPECT_EQ(q1.NumImmagini(), 2);
  EXPECT_EQ(q1.NomiImmagini[1], "S20260305111111.BMP");
  EXPECT_EQ(q1.Stato[StatoOpera::Post].ArmTravSec.IndRete, 5);
}

TEST(FileProgetto, ImmaginiBmpInMinuscoloAccettate) {
  Progetto p = Distinto();
  p.CartellaDati = "\\vecchio nome_data";  // a project renamed by hand keeps its old folder
  p.NomiImmagini = {"s20260305101010.bmp", "Vista da sud.Bmp"};
  const fs::path f = Cartella("minuscolo") / "Rinominato.QFS";
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_EQ(q.CartellaDati, p.CartellaDati);
  EXPECT_EQ(q.NomiImmagini, p.NomiImmagini);
}

TEST(FileProgetto, FineRigaSoloLFAccettata) {
  const Progetto p = Distinto();
  const fs::path f = Cartella("lf") / "Lf.QFS";
  Scrivi(f, Unisci(RigheAttese(p), "\n"));
  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
}

TEST(FileProgetto, NomiInWindows1252SuDisco) {
  Progetto p = Nuovo();
  p.CartellaDati = "\\Città_Data";
  p.NomiImmagini = {"Vista più bella.BMP"};
  const fs::path f = Cartella("cp1252") / "Città.QFS";
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
  const std::string disco = Leggi(f);
  EXPECT_NE(disco.find("\\Citt\xE0_Data\r\n"), std::string::npos);  // à is one byte, 0xE0
  EXPECT_NE(disco.find("Vista pi\xF9 bella.BMP\r\n"), std::string::npos);
  Progetto q = Nuovo();
  ASSERT_TRUE(LeggiFile(q, f.string()).Ok);
  EXPECT_EQ(q.CartellaDati, "\\Città_Data");
  EXPECT_EQ(q.NomiImmagini, std::vector<std::string>{"Vista più bella.BMP"});
}

// Each damaged file is refused with its reason and leaves the project as it was.
TEST(FileProgetto, FileRifiutatiLascianoIlProgetto) {
  const std::vector<std::string> base = RigheAttese(Distinto());
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> guasta;
    const char* motivo;  // a part of the message
  };
  auto riga = [](int n, const char* testo) {
    return [=](std::vector<std::string>& r) { r[n - 1] = testo; };
  };
  const std::vector<Caso> casi = {
      {"versione 4", riga(2, " 4 "), "Versione del file non compatibile."},
      {"troncato", [](auto& r) { r.resize(100); }, "incompleto (termina alla riga 100)"},
      // Files that are no project are named as such, never by a missing number at "riga 0"
      // nor with their raw bytes.
      {"vuoto", [](auto& r) { r.clear(); }, "non può essere letto: il file è vuoto."},
      {"immagine PNG", [](auto& r) { r = {"\x89PNG", std::string("\x1a\n\0\0\0\rIHDR\0\x01", 12)}; },
       "non è un file dati del programma (la riga 2 non contiene la versione del formato)."},
      {"testo di una riga", [](auto& r) { r = {"Appunti del cantiere"}; }, "non è un file dati del programma"},
      {"testo al posto di un numero", riga(3, "abc"), "riga 3 non c'è un numero valido"},
      {"numero oltre la scala dei Single", riga(4, "1e39"), "riga 4"},
      {"numero non finito", riga(5, "nan"), "riga 5"},
      {"intero oltre 16 bit", riga(9, " 40000 "), "riga 9"},
      {"lato X sotto 50", riga(3, "49.9"), "Lato X: il valore 49.9 cm non è ammesso. Valori ammessi da 50 a 3000 cm."},
      {"classe di calcestruzzo 23", riga(9, " 23 "), "Calcestruzzo: il valore 23 non è ammesso"},
      {"criterio di progetto 3", riga(13, " 3 "), "Metodo di intervento: il valore 3 non è ammesso"},
      {"spessore cappa oltre l'altezza", riga(8, "26.0"), "altezza travetti"},
      {"passo staffe 0 (post-operam X)", riga(114 + 16, "0.0"), "cordolo direzione X - Passo staffe: il valore 0 cm"},
      {"un solo ferro superiore (ante-operam X)", riga(62 + 23, " 1 "), "Stato ante-operam, cordolo direzione X - Num. ferri superiori: il valore 1 non"},
      {"foro oltre il lato", riga(114 + 2, "590.0"), "Dimensione X del foro: il valore 590 cm"},
      {"foro che esce dal lato", riga(114 + 2, "500.0"), "il foro esce dal lato X"},
      {"foro assente ma enorme", riga(62 + 2, "1e30"), "Stato ante-operam: dimensione X del foro: il valore 1.00E+30"},
      // The opening flag is 0 or 1: any other value would be an opening to the checks and the
      // drawings and none to the bill.
      {"foro 2 (post-operam)", riga(114 + 1, " 2 "), "Stato post-operam: foro: il valore 2 non è ammesso. Valori ammessi da 0 a 1."},
      {"foro -1 (ante-operam)", riga(62 + 1, "-1 "), "Stato ante-operam: foro: il valore -1 non è ammesso"},
      // A whole-number item with decimals is refused as written, never read rounded: 0.5 would
      // be no opening, 1.5 the flag 2.
      {"foro 0.5 (post-operam)", riga(114 + 1, " 0.5 "), "alla riga 115 il valore 0.5 non è ammesso: serve un numero intero."},
      {"foro 1.5 (post-operam)", riga(114 + 1, "1.5"), "alla riga 115 il valore 1.5 non è ammesso: serve un numero intero."},
      {"classe di calcestruzzo 3.25", riga(9, "3.25"), "alla riga 9 il valore 3.25 non è ammesso"},
      {"foro largo quanto il solaio", riga(114 + 2, "600.5"), "(lato X - 20 cm)"},
      {"foro di un centesimo di millimetro", riga(114 + 2, "0.001"), "Dimensione X del foro: il valore 0.001 cm"},
      {"vincolo 5", riga(58, " 5 "), "vincolo iniziale massimo: il valore 5 non"},
      {"periodo di ritorno 0", riga(16, " 0 "), "Periodo di ritorno neve: il valore 0 anni non è ammesso. Valori ammessi da 5 a 1000 anni."},
      {"periodo di ritorno 4", riga(16, " 4 "), "Periodo di ritorno neve: il valore 4 anni"},
      {"periodo di ritorno 1", riga(16, " 1 "), "Periodo di ritorno neve: il valore 1 anni"},
      // Load-analysis data the engine cannot use: the project would keep the loads of the
      // project open before it.
      {"alleggerimento fuori elenco", riga(37, " 9 "), "Tipo di alleggerimento: il valore 9"},
      {"categoria del carico variabile 19", riga(38, " 19 "), "Categoria del carico variabile: il valore 19"},
      {"esposizione al vento 3", riga(18, " 3 "), "Esposizione al vento: il valore 3"},
      {"intonaco negativo", riga(21, "-1.5"), "Spessore dell'intonaco: il valore -1.5 cm"},
      {"falda oltre la verticale", riga(172, "95.00"), "Angolo inclinazione falda: il valore 95 gradi"},
      {"falda verticale", riga(172, "90.00"), "Angolo inclinazione falda: il valore 90 gradi non è ammesso. Valori ammessi da 0 a 80 gradi."},
      // Values a real slab never has: refused by name and bounds, never printed as Inf or NaN.
      {"altitudine 1e30", riga(20, "1e30"), "Altitudine s.l.m.: il valore 1.00E+30 m non è ammesso. Valori ammessi da -10 a 4000 m."},
      {"lato Y 4e20", riga(4, "4e20"), "Lato Y: il valore 4.00E+20 cm"},
      {"lato X 1e30", riga(3, "1e30"), "Lato X: il valore 1.00E+30 cm"},
      {"copriferro di 50 cm", riga(114 + 14, "50.0"), "Copriferro: il valore 50 cm non è ammesso"},
      {"gamma Q 0.15", riga(171, "0.15"), "Gamma Q: il valore 0.15 non è ammesso. Valori ammessi da 1 a 2."},
      {"gamma G2 enorme", riga(170, "1e30"), "Gamma G2: il valore 1.00E+30"},
      {"gamma G1 sotto 1", riga(169, "0.99"), "Gamma G1: il valore 0.99"},
      {"coefficiente di variazione 10", riga(28, "10.0"), "Coefficiente di variazione neve: il valore 10 non è ammesso. Valori ammessi da 0 a 1."},
      {"diametro fuori catalogo", riga(114 + 13, " 13 "), "Diam. ferri: il valore 13 mm non è ammesso. Valori ammessi: 6, 8, 10"},
      {"21 immagini", riga(173, " 21 "), "numero di immagini (21)"},
      {"immagini negative", riga(173, "-1 "), "numero di immagini (-1)"},
      // The count names more pictures than the file lists: the list is cut short.
      {"più immagini contate che elencate", riga(173, " 3 "), "incompleto (termina alla riga 176)"},
  };
  const fs::path d = Cartella("rifiutati");
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> righe = base;
    c.guasta(righe);
    const fs::path f = d / "Guasto.QFS";
    Scrivi(f, Unisci(righe));
    Progetto p = Nuovo();
    p.CartellaProgetto = "/precedente";
    p.NomeFile = "/precedente/Buono.QFS";
    const std::string prima = TestoFileProgetto(p);
    InterfacciaFinta ui;
    const EsitoFile e = LeggiFile(p, f.string(), &ui);
    EXPECT_FALSE(e.Ok);
    EXPECT_NE(e.Messaggio.find(c.motivo), std::string::npos) << e.Messaggio;
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].testo, e.Messaggio + "\nIl progetto corrente non è stato modificato.");
    EXPECT_EQ(e.Messaggio.find("riga 0"), std::string::npos);
    for (const char ch : e.Messaggio) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20) << e.Messaggio;
    EXPECT_EQ(ui.messaggi[0].titolo, "Attenzione!");
    EXPECT_EQ(TestoFileProgetto(p), prima);
    EXPECT_EQ(p.CartellaProgetto, "/precedente");
    EXPECT_EQ(p.NomeFile, "/precedente/Buono.QFS");
  }
}

// The count line says how many picture lines follow it; the project lists what was read, and
// writes that many back. Lines past the count belong to no picture.
TEST(FileProgetto, IlNumeroDiImmaginiDelFileDiceQuanteRigheLeggere) {
  const std::vector<std::string> base = RigheAttese(Distinto());
  const std::string primo = "S20260305101010.BMP", secondo = "S20260305111111.BMP";
  struct Caso {
    const char* conteggio;
    std::vector<std::string> lette;
  };
  const Caso casi[] = {{" 2 ", {primo, secondo}}, {" 1 ", {primo}}, {" 0 ", {}}};
  const fs::path d = Cartella("conteggio_immagini");
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.conteggio);
    std::vector<std::string> righe = base;
    righe[172] = c.conteggio;
    Scrivi(d / "Conteggio.QFS", Unisci(righe));
    Progetto p = Nuovo();
    const EsitoFile e = LeggiFile(p, (d / "Conteggio.QFS").string());
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(p.NomiImmagini, c.lette);
    EXPECT_EQ(p.NumImmagini(), static_cast<int>(c.lette.size()));
    // Written back, the count is the list's own and the names follow it.
    const std::vector<std::string> scritte = Righe(TestoFileProgetto(p));
    ASSERT_EQ(scritte.size(), 173 + (c.lette.empty() ? 0 : 1 + c.lette.size()));
    EXPECT_EQ(scritte[172], c.conteggio);
    EXPECT_EQ(std::vector<std::string>(scritte.begin() + 173 + (c.lette.empty() ? 0 : 1), scritte.end()), c.lette);
  }
}

// A picture line that is not a plain .bmp name of the data folder (the image manager deletes
// the files these lines name) leaves that picture out and the project opens: its structural
// data stays within reach. The warning names the line; no file on disk is touched.
TEST(FileProgetto, UnaRigaDImmagineNonAmmessaLasciaFuoriSoloQuellaImmagine) {
  const std::vector<std::string> base = RigheAttese(Distinto());
  const std::string primo = "S20260305101010.BMP", secondo = "S20260305111111.BMP";
  struct Caso {
    const char* nome;
    int riga;
    std::string testo;
    std::vector<std::string> restano;
    const char* avviso;  // a part of the warning
  };
  const std::string tutte = "le 2 immagini elencate sono state tolte dall'elenco.";
  const std::vector<Caso> casi = {
      {"cartella con ..", 174, "\\..\\..\\etc", {}, "alla riga 174 la cartella delle immagini (\"\\..\\..\\etc\") non è ammessa"},
      {"cartella del progetto stesso", 174, "\\.", {}, "alla riga 174 la cartella delle immagini"},
      {"cartella risalita", 174, "\\..", {}, "alla riga 174 la cartella delle immagini"},
      {"cartella senza nome", 174, "\\", {}, "alla riga 174 la cartella delle immagini"},
      {"cartella che non è dati", 174, "\\Documenti", {}, "alla riga 174 la cartella delle immagini"},
      // The path stops at a NUL: "\Guasto.QFS" NUL "_Data" would have named the project file.
      {"cartella con NUL", 174, std::string("\\Guasto.QFS\0_Data", 17), {}, "alla riga 174 la cartella delle immagini non è ammessa"},
      {"cartella con NUL scritto come escape", 174, "\\Guasto.QFS\\x00_Data", {}, "alla riga 174 la cartella delle immagini"},
      {"cartella con tabulazione", 174, "\\Guasto\t_Data", {}, "alla riga 174 la cartella delle immagini"},
      {"immagine con ..", 176, "../../segreto.BMP", {primo}, "alla riga 176 il nome dell'immagine (\"../../segreto.BMP\") non è ammesso"},
      {"immagine ..", 176, "..", {primo}, "alla riga 176 il nome dell'immagine"},
      {"immagine con percorso", 175, "/etc/passwd", {secondo}, "alla riga 175 il nome dell'immagine"},
      {"immagine in una sottocartella", 175, "sotto\\S1.BMP", {secondo}, "alla riga 175 il nome dell'immagine"},
      {"immagine che è un altro progetto", 175, "Altro.QFS", {secondo}, "alla riga 175 il nome dell'immagine"},
      {"immagine che è il progetto stesso", 176, "Guasto.QFS", {primo}, "alla riga 176 il nome dell'immagine"},
      {"immagine senza nome", 175, ".bmp", {secondo}, "alla riga 175 il nome dell'immagine (\".bmp\")"},
      {"immagine con NUL", 175, std::string("Contratto.docx\0.bmp", 19), {secondo}, "alla riga 175 il nome dell'immagine non è ammesso"},
      {"immagine con un carattere di controllo", 176, "S1\x1b.BMP", {primo}, "alla riga 176 il nome dell'immagine"},
      {"immagine con un controllo C1", 176, "S1\\xC2\\x85.BMP", {primo}, "alla riga 176 il nome dell'immagine"},
  };
  const fs::path d = Cartella("immagini_tolte");
  Scrivi(d / "Contratto.docx", "contratto");
  fs::create_directories(d / "Distinto_Data");
  for (const std::string& n : {primo, secondo}) Scrivi(d / "Distinto_Data" / n, "BM");
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> righe = base;
    righe[c.riga - 1] = c.testo;
    const fs::path f = d / "Guasto.QFS";
    Scrivi(f, Unisci(righe));
    const std::string file = Leggi(f);
    Progetto p = Nuovo();
    InterfacciaFinta ui;
    const EsitoFile e = LeggiFile(p, f.string(), &ui);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_FLOAT_EQ(p.LatoX, 600.5f);  // the structural data is there
    EXPECT_EQ(p.NomiImmagini, c.restano);
    if (c.restano.empty()) {
      EXPECT_NE(e.Avviso.find(tutte), std::string::npos) << e.Avviso;
    } else {
      EXPECT_NE(e.Avviso.find("l'immagine è stata tolta dall'elenco."), std::string::npos);
    }
    EXPECT_EQ(e.Avviso.rfind("Il file Guasto.QFS è stato aperto, ma non tutte le immagini della "
                             "relazione sono state lette:\n", 0), 0u) << e.Avviso;
    EXPECT_NE(e.Avviso.find(c.avviso), std::string::npos) << e.Avviso;
    EXPECT_NE(e.Avviso.find("\nI file delle immagini non sono stati toccati."), std::string::npos);
    for (const char ch : e.Avviso) EXPECT_TRUE(ch == '\n' || static_cast<unsigned char>(ch) >= 0x20);
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].testo, e.Avviso);
    EXPECT_EQ(ui.messaggi[0].titolo, "Attenzione!");
    // Nothing on disk was touched by the reading.
    EXPECT_EQ(Leggi(f), file);
    EXPECT_EQ(Leggi(d / "Contratto.docx"), "contratto");
    for (const std::string& n : {primo, secondo}) EXPECT_TRUE(fs::exists(d / "Distinto_Data" / n));
  }
}

// A file whose opening the grid would have adapted: it is read with the grid's own rules and
// the user is told each value that changed. Default slab 510 x 430; method C beams along Y and
// method A beams along X are 20 wide, so a strip under 20 cm beside the opening takes no member.
TEST(FileProgetto, ForoAdattatoComeNellaGriglia) {
  struct Caso {
    const char* nome;
    int metodo;
    float distX, dimX, distY, dimY;           // as the file holds them, cm
    float attDistX, attDimX, attDistY, attDimY;  // after reading, worked by hand
    std::vector<std::string> righe;            // the lines listed
    // The members built along the adapted opening's X (method C) or Y (method A) sides:
    // faces across their axis, cm.
    std::vector<std::pair<float, float>> membri;
  };
  const std::vector<Caso> casi = {
      // 10 cm before the opening, under a beam's width: the strip goes to the opening, the
      // beam stands only after it, at 410..430.
      {"metodo C, striscia di 10 a sinistra", 2, 10, 400, 130, 150, 0, 410, 130, 150,
       {"Dimensione X del foro (post-operam): da 400 a 410 cm",
        "Distanza X del foro (post-operam): da 10 a 0 cm"},
       {{410, 430}}},
      // 10 cm left after it: the opening reaches the right side, the beam stands at 80..100.
      {"metodo C, striscia di 10 a destra", 2, 100, 400, 130, 150, 100, 410, 130, 150,
       {"Dimensione X del foro (post-operam): da 400 a 410 cm"},
       {{80, 100}}},
      // Method A along Y: 15 cm below the opening; the upper beam at 165..185.
      {"metodo A, striscia di 15 in basso", 0, 150, 90, 15, 150, 150, 90, 0, 165,
       {"Dimensione Y del foro (post-operam): da 150 a 165 cm",
        "Distanza Y del foro (post-operam): da 15 a 0 cm"},
       {{165, 185}}},
      // An opening the grid leaves as it is: read without a word.
      {"metodo C, nulla da adattare", 2, 120, 150, 130, 150, 120, 150, 130, 150, {}, {{100, 120}, {270, 290}}},
  };
  const fs::path d = Cartella("adattati");
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.nome);
    Progetto scritto = Nuovo();
    scritto.ClasseForo = static_cast<Metodo>(k.metodo);
    DefaultPostOperam(scritto);
    StatoSolaio& w = scritto.Stato[StatoOpera::Post];
    w.DistXForo = k.distX, w.DimXForo = k.dimX, w.DistYForo = k.distY, w.DimYForo = k.dimY;
    const std::string f = (d / "Adattato.QFS").string();
    ASSERT_TRUE(SalvaFile(scritto, f).Ok);

    Progetto p = Nuovo();
    InterfacciaFinta ui;
    const EsitoFile e = LeggiFile(p, f, &ui);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    const StatoSolaio& s = p.Stato[StatoOpera::Post];
    EXPECT_FLOAT_EQ(s.DistXForo, k.attDistX);
    EXPECT_FLOAT_EQ(s.DimXForo, k.attDimX);
    EXPECT_FLOAT_EQ(s.DistYForo, k.attDistY);
    EXPECT_FLOAT_EQ(s.DimYForo, k.attDimY);
    std::vector<std::pair<float, float>> membri;
    for (const Membro& m : MembriForo(p, StatoOpera::Post)) membri.emplace_back(m.Faccia1, m.Faccia2);
    EXPECT_EQ(membri, k.membri);
    if (k.righe.empty()) {
      EXPECT_TRUE(e.Avviso.empty());
      EXPECT_TRUE(ui.messaggi.empty());
      continue;
    }
    std::string atteso = "Il file Adattato.QFS è stato letto con un adattamento.\n"
                         "Il foro è stato adattato per restare nel solaio:";
    for (const std::string& r : k.righe) atteso += "\n" + r;
    EXPECT_EQ(e.Avviso, atteso);
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].testo, atteso + "\nSalvare il progetto per conservare i valori adattati.");
    EXPECT_EQ(ui.messaggi[0].titolo, "Attenzione!");
    // Saved, the adapted project reads back as it is, without a word.
    ASSERT_TRUE(SalvaFile(p, f).Ok);
    Progetto q = Nuovo();
    InterfacciaFinta ui2;
    ASSERT_TRUE(LeggiFile(q, f, &ui2).Ok);
    EXPECT_TRUE(ui2.messaggi.empty());
    EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
  }
}

// Method C, 10 cm before a 490 cm opening on a 510 cm slab: the grid's rules give the strip to
// the opening, which then reaches the right side too, 510 wide, beyond the 490 (lato X - 20)
// the data allow. The grid refuses such an edit; the file is refused the same way, saying what
// the opening would have become, and the open project stays as it was.
TEST(FileProgetto, ForoCheLAdattamentoPorterebbeFuoriDaiLimiti) {
  Progetto scritto = Nuovo();
  scritto.ClasseForo = Metodo::C;
  DefaultPostOperam(scritto);
  scritto.Stato[StatoOpera::Post].DistXForo = 10;
  scritto.Stato[StatoOpera::Post].DimXForo = 490;
  const std::string f = (Cartella("adattati") / "Largo.QFS").string();
  ASSERT_TRUE(SalvaFile(scritto, f).Ok);
  Progetto p = Nuovo();
  const std::string prima = TestoFileProgetto(p);
  InterfacciaFinta ui;
  const EsitoFile e = LeggiFile(p, f, &ui);
  EXPECT_FALSE(e.Ok);
  for (const char* parte : {"Il file Largo.QFS non può essere letto: il foro non rispetta le regole dei dati.",
                            "Dimensione X del foro (post-operam): da 490 a 510 cm",
                            "Distanza X del foro (post-operam): da 10 a 0 cm", "(lato X - 20 cm)"})
    EXPECT_NE(e.Messaggio.find(parte), std::string::npos) << parte << "\n" << e.Messaggio;
  EXPECT_EQ(TestoFileProgetto(p), prima);
  ASSERT_EQ(ui.messaggi.size(), 1u);
}

// An opening adapted and a picture left out in one file: each is told in its own message, the
// adaptation first, and the notice holds both.
TEST(FileProgetto, AdattamentoEImmagineTolta) {
  Progetto scritto = Nuovo();
  scritto.ClasseForo = Metodo::C;
  DefaultPostOperam(scritto);
  scritto.Stato[StatoOpera::Post].DistXForo = 10, scritto.Stato[StatoOpera::Post].DimXForo = 400;
  scritto.CartellaDati = "\\Adattato_Data";
  scritto.NomiImmagini = {"S1.BMP", "../S2.BMP"};
  const std::string f = (Cartella("adattato_e_immagine") / "Adattato.QFS").string();
  ASSERT_TRUE(SalvaFile(scritto, f).Ok);
  Progetto p = Nuovo();
  InterfacciaFinta ui;
  const EsitoFile e = LeggiFile(p, f, &ui);
  ASSERT_TRUE(e.Ok) << e.Messaggio;
  EXPECT_EQ(p.NumImmagini(), 1);
  ASSERT_EQ(ui.messaggi.size(), 2u);
  EXPECT_EQ(ui.messaggi[0].testo.rfind("Il file Adattato.QFS è stato letto con un adattamento.", 0), 0u);
  EXPECT_EQ(ui.messaggi[1].testo.rfind("Il file Adattato.QFS è stato aperto, ma non tutte le immagini", 0), 0u);
  EXPECT_NE(ui.messaggi[1].testo.find("(\"../S2.BMP\")"), std::string::npos);
  EXPECT_EQ(e.Avviso, ui.messaggi[0].testo.substr(0, ui.messaggi[0].testo.rfind("\nSalvare")) + "\n" +
                          ui.messaggi[1].testo);
}

TEST(FileProgetto, FileMancanteOCartellaInesistente) {
  Progetto p = Nuovo();
  InterfacciaFinta ui;
  EXPECT_FALSE(LeggiFile(p, "/nessuna/cartella/Manca.QFS", &ui).Ok);
  const EsitoFile e = SalvaFile(p, "/nessuna/cartella/Nuovo.QFS", &ui);
  EXPECT_FALSE(e.Ok);
  EXPECT_NE(e.Messaggio.find("Una delle cartelle del percorso non esiste"), std::string::npos);
  EXPECT_EQ(ui.messaggi.size(), 2u);
}

TEST(FileProgetto, SalvataggioNonLasciaFileAMeta) {
  // A target that cannot be replaced (a folder of that name) keeps what it was, and the
  // temporary file is removed.
  const fs::path d = Cartella("sicuro");
  const fs::path f = d / "Occupato.QFS";
  fs::create_directories(f / "dentro");
  Progetto p = Nuovo();
  EXPECT_FALSE(SalvaFile(p, f.string()).Ok);
  EXPECT_TRUE(fs::is_directory(f / "dentro"));
  EXPECT_TRUE(Temporanei(d).empty());
}

TEST(FileProgetto, CartellaDatiDalTitolo) {
  const fs::path d = Cartella("dati");
  fs::remove_all(d / "Solaio001_Data");
  Progetto p = Nuovo();
  p.CartellaProgetto = d.string();
  ASSERT_TRUE(CreaCartellaDati(p, (d / "Solaio001.QFS").string()));
  EXPECT_EQ(p.CartellaDati, "\\Solaio001_Data");
  EXPECT_TRUE(fs::is_directory(d / "Solaio001_Data"));
  ASSERT_TRUE(CreaCartellaDati(p, "C:\\Progetti\\Solaio1.QFS"));  // already there: nothing to do
  EXPECT_EQ(p.CartellaDati, "\\Solaio1_Data");
}

}  // namespace
