// The input grid built from the project: categories, items in order, captions, values, lists,
// buttons and the highlight codes of a selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "griglia_prova.h"
#include "model/formato.h"
#include "input/griglia_modello.h"
#include "model/localita.h"

namespace {

std::vector<std::string> Didascalie(const CategoriaGriglia& c) {
  std::vector<std::string> v;
  for (const VoceGriglia& x : c.Voci) v.push_back(x.Didascalia);
  return v;
}

std::vector<int> Id(const CategoriaGriglia& c) {
  std::vector<int> v;
  for (const VoceGriglia& x : c.Voci) v.push_back(x.Id);
  return v;
}

const std::vector<std::string> kSolaioA = {
    "Lato X", "Lato Y", "Base travetti", "Altezza travetti", "Interasse travetti",
    "Armatura travetti", "Spessore cappa", "Calcestruzzo", "Acciaio", "Livello di conoscenza"};
const std::vector<std::string> kSolaioBC = {
    "Lato X", "Lato Y", "Base travetti", "Altezza travetti", "Interasse travetti",
    "Armatura travetti", "Spessore cappa", "Profondità innesto travi", "Calcestruzzo", "Acciaio",
    "Livello di conoscenza"};
const std::vector<std::string> kForo = {"Dimensione X del foro", "Distanza X del foro",
                                        "Dimensione Y del foro", "Distanza Y del foro"};
const std::vector<std::string> kCarichiSolaio = {
    "Tipologia", "Calcolo carichi", "Permanente strutturale G1", "Permanente non strutt. G2",
    "Variabile Q", "Psi 0", "Psi 1", "Psi 2"};
const std::vector<std::string> kNeve = {"Neve", "Psi 0 neve", "Psi 1 neve", "Psi 2 neve"};
const std::vector<std::string> kLocalita = {"Aiuto per località", "Regione", "Provincia", "Comune"};
const std::vector<std::string> kSito = {"Altitudine  s.l.m. (m)", "Periodo ritor. neve Tr (anni)"};

std::vector<std::string> Unisci(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Every design method, slab use and opening: the four categories hold exactly the items the
// project calls for, in order and with their captions.
TEST(ModelloGriglia, ItemsByMethodUseAndOpening) {
  const std::vector<std::vector<std::string>> postOperam = {
      Unisci(kForo, {"Travi dir. X", "Calcestruzzo", "Acciaio"}),
      Unisci(kForo, {"Cordoli cerchiatura dir. X", "Cordoli cerchiatura dir. Y", "Calcestruzzo",
                     "Acciaio"}),
      Unisci(kForo, {"Travi dir. Y", "Base travetti secondari", "Interasse travetti secondari",
                     "Armatura travetti secondari", "Calcestruzzo", "Acciaio"})};
  const std::vector<std::vector<std::string>> carichi = {
      kCarichiSolaio,
      Unisci({"Tipologia", "Angolo inclinazione falda"},
             Unisci(std::vector<std::string>(kCarichiSolaio.begin() + 1, kCarichiSolaio.end()), kNeve)),
      Unisci(kCarichiSolaio, kNeve)};
  for (int metodo = 0; metodo < 3; ++metodo)
    for (int uso = 0; uso < kNumeroUsi; ++uso)
      for (int foro : {0, 1}) {
        SCOPED_TRACE("metodo " + std::to_string(metodo) + " uso " + std::to_string(uso) +
                     " foro " + std::to_string(foro));
        Progetto p = ProgettoGriglia(static_cast<Metodo>(metodo), static_cast<UsoSolaio>(uso));
        p.Stato[StatoOpera::Post].Foro = foro;
        const ModelloGriglia m = CostruisciGriglia(p);
        EXPECT_EQ(m.Categorie[0].Didascalia, "Dati solaio    [ dimensioni in cm ]");
        EXPECT_EQ(m.Categorie[1].Didascalia, "Stato post-operam");
        EXPECT_EQ(m.Categorie[2].Didascalia, "Carichi   [ daN/mq ]");
        EXPECT_EQ(m.Categorie[3].Didascalia, "Localizzazione dell'intervento");
        EXPECT_EQ(Didascalie(m.Categorie[0]), metodo == 0 ? kSolaioA : kSolaioBC);
        // Without an opening the category is there and empty.
        EXPECT_EQ(Didascalie(m.Categorie[1]),
                  foro ? postOperam[metodo] : std::vector<std::string>{});
        EXPECT_EQ(Didascalie(m.Categorie[2]), carichi[uso]);
        EXPECT_EQ(Didascalie(m.Categorie[3]), uso == 0 ? kLocalita : Unisci(kLocalita, kSito));
      }
}

TEST(ModelloGriglia, IdentifiersAndButtons) {
  const Progetto p = ProgettoGriglia(Metodo::C, UsoSolaio::CoperturaFalda);
  const ModelloGriglia m = CostruisciGriglia(p);
  EXPECT_EQ(Id(m.Categorie[0]), (std::vector<int>{1, 2, 4, 5, 6, 10, 7, 8, 3, 9, 70}));
  EXPECT_EQ(Id(m.Categorie[1]), (std::vector<int>{31, 33, 32, 34, 37, 39, 40, 41, 38, 42}));
  EXPECT_EQ(Id(m.Categorie[2]), (std::vector<int>{50, 160, 51, 52, 53, 54, 56, 57, 58, 55, 156, 157, 158}));
  EXPECT_EQ(Id(m.Categorie[3]), (std::vector<int>{60, 61, 62, 63, 64, 65}));

  struct Caso {
    std::string Didascalia;
    int IdPulsante;
    std::string Testo;
  };
  const std::vector<Caso> casi = {
      {"Armatura travetti", 2, " Imposta armatura "},
      {"Travi dir. Y", 37, "Cambia"},
      {"Armatura travetti secondari", 1, " Imposta armatura "},
      {"Calcolo carichi", 5, " Analisi dei carichi "},
      {"Aiuto per località", 6, " Ricerca comune "},
      {"Lato X", 0, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.Didascalia);
    const VoceGriglia* v = m.TrovaDidascalia(c.Didascalia);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->IdPulsante, c.IdPulsante);
    EXPECT_EQ(v->TestoPulsante, c.Testo);
  }
  // Method B: both trimmer rows carry a "Cambia" button of their own.
  const ModelloGriglia b = CostruisciGriglia(ProgettoGriglia(Metodo::B, UsoSolaio::Solaio));
  EXPECT_EQ(b.TrovaDidascalia("Cordoli cerchiatura dir. X")->IdPulsante, 36);
  EXPECT_EQ(b.TrovaDidascalia("Cordoli cerchiatura dir. Y")->IdPulsante, 37);
}

TEST(ModelloGriglia, ValuesAreFormattedNumbersAndListPositions) {
  Progetto p = ProgettoGriglia(Metodo::B, UsoSolaio::CoperturaFalda);
  p.LatoX = 512.25f;
  p.Psi0Q = 0.7f;
  p.Altitudine = 123.45;
  p.TrNeve = 50;
  p.Stato[StatoOpera::Post].CordX.Base = 35;
  p.Stato[StatoOpera::Post].CordX.Altezza = 24.5f;
  p.IndCls = 7;
  p.LivConoscenza = 2;
  const ModelloGriglia m = CostruisciGriglia(p);
  EXPECT_EQ(m.Trova(1)->Valore, "512.3");  // halves away from zero, point whatever the locale
  EXPECT_EQ(m.Trova(56)->Valore, "0.70");
  EXPECT_EQ(m.Trova(64)->Valore, "123.5");
  EXPECT_EQ(m.Trova(65)->Valore, "50");
  EXPECT_EQ(m.TrovaDidascalia("Cordoli cerchiatura dir. X")->Valore, "35.0 x 24.5");
  EXPECT_EQ(m.Trova(51)->Valore, "");
  EXPECT_EQ(m.Trova(3)->Scelte.size(), 23u);
  EXPECT_EQ(m.Trova(3)->Indice, 7);
  EXPECT_EQ(m.Trova(9)->Scelte.size(), 5u);
  EXPECT_EQ(m.Trova(70)->Scelte,
            (std::vector<std::string>{"LC3 - Accurata", "LC2 - Adeguata", "LC1 - Limitata"}));
  EXPECT_EQ(m.Trova(70)->Indice, 2);
  EXPECT_EQ(m.Trova(50)->Scelte, (std::vector<std::string>{"Solaio in c.a.", "Copertura a falda in c.a.",
                                                           "Copertura piana in c.a."}));
  const ElenchiLocalita elenchi = Elenchi(p);
  EXPECT_EQ(m.Trova(61)->Scelte.size(), elenchi.Regioni.size());
  EXPECT_EQ(m.Trova(62)->Scelte.size(), elenchi.Province.size());
  EXPECT_EQ(m.Trova(63)->Scelte.size(), elenchi.Comuni.size());
  EXPECT_EQ(m.Trova(63)->Scelte[static_cast<size_t>(p.IndComune)], elenchi.Comuni[static_cast<size_t>(p.IndComune)].Nome);

  // A list that selects nothing (no comune of that code) shows the site as unknown, its only
  // choice, rather than its first name.
  p.IndProvincia = -1;
  EXPECT_EQ(CostruisciGriglia(p).Trova(63)->Scelte,
            std::vector<std::string>{"Sconosciuto (codice " + CodiceIstat(p.CodComune) + ")"});
}

TEST(ModelloGriglia, HighlightCodes) {
  struct Caso {
    int Id, Stato3D, Codice;
  };
  const std::vector<Caso> casi = {
      {1, 0, 0}, {1, 1, 0}, {2, 0, 1}, {4, 1, 2}, {5, 1, 3}, {6, 0, 4}, {7, 1, 5},
      {31, 1, 6}, {32, 1, 7}, {33, 1, 8}, {34, 1, 9},
      // The opening's dimensions only while the 3D view shows the post-operam state.
      {31, 0, -1}, {32, 0, -1}, {34, 0, -1},
      {0, 1, -1}, {3, 1, -1}, {8, 1, -1}, {52, 1, -1}, {160, 1, -1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.Id) + " stato3D " + std::to_string(c.Stato3D));
    EXPECT_EQ(CodiceEvidenziazione(c.Id, static_cast<StatoOpera>(c.Stato3D)), c.Codice);
  }
}
