// The input domain: reading typed numbers, the table's messages, and every value at its bounds
// surviving a save and an open unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <functional>
#include <string>
#include <vector>

#include "model/dominio.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "model/carichi/neve.h"
#include "model/file_progetto.h"
#include "model/impostazioni.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

Progetto Predefinito(Metodo metodo = Metodo::B, UsoSolaio tipologia = UsoSolaio::Solaio) {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.ClasseForo = metodo;
  p.Tipologia = tipologia;
  DefaultPostOperam(p);
  p.Stato[StatoOpera::Ante].Foro = 1;  // both openings are checked
  return p;
}

}  // namespace

TEST(NumeroDigitato, OnlyTextThatIsWhollyANumber) {
  struct Caso {
    const char* testo;
    bool numero;
    float valore;
  };
  const std::vector<Caso> casi = {
      {"12,5", true, 12.5f}, {"12.5", true, 12.5f}, {" -3 ", true, -3}, {"+5", true, 5},
      {".5", true, 0.5f},    {"5.", true, 5},       {"1e3", true, 1000}, {"2D2", true, 200},
      {"1,5E-1", true, 0.15f}, {"1 5", true, 15},  // blanks do not count, as always
      {"", false, 0},        {"   ", false, 0},    {"x", false, 0},     {"abc", false, 0},
      {"12abc", false, 0},   {"12 cm", false, 0},  {"1.234,5", false, 0},  // a thousands point
      {"1,2,3", false, 0},   {"1e", false, 0},     {"e5", false, 0},    {"-", false, 0},
      {".", false, 0},       {"&H10", false, 0},   {"inf", false, 0},   {"nan", false, 0},
      {"1e39", false, 0},    {"-3.5e38", false, 0},  // beyond a float
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string("\"") + c.testo + "\"");
    const auto v = NumeroDigitato(c.testo);
    ASSERT_EQ(v.has_value(), c.numero);
    if (c.numero) {
      EXPECT_FLOAT_EQ(*v, c.valore);
    }
  }
}

TEST(Dominio, MessagesNameTheFieldItsValueAndItsBounds) {
  const Progetto p = Predefinito();
  struct Caso {
    Campo campo;
    const char* testo;
    const char* messaggio;
  };
  const std::vector<Caso> casi = {
      {Campo::SpessoreCappa, "x",
       "Spessore cappa: \"x\" non è un numero. Valori ammessi da 0 a 23 cm (altezza travetti - 1 cm)."},
      {Campo::SpessoreCappa, "23.1",
       "Spessore cappa: il valore 23.1 cm non è ammesso. Valori ammessi da 0 a 23 cm (altezza travetti - 1 cm)."},
      {Campo::Altitudine, "abc", "Altitudine s.l.m.: \"abc\" non è un numero. Valori ammessi da -10 a 4000 m."},
      {Campo::GammaQ, "0,15", "Gamma Q: il valore 0.15 non è ammesso. Valori ammessi da 1 a 2."},
      {Campo::CoeffVariazione, "10", "Coefficiente di variazione neve: il valore 10 non è ammesso. Valori ammessi da 0 a 1."},
      {Campo::TrNeve, "2", "Periodo di ritorno neve: il valore 2 anni non è ammesso. Valori ammessi da 5 a 1000 anni."},
      {Campo::DiamFerriCordolo, "13",
       "Diam. ferri: il valore 13 mm non è ammesso. Valori ammessi: 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, "
       "28, 30 mm."},
      {Campo::DimXForo, "0.001",
       "Dimensione X del foro: il valore 0 cm non è ammesso. Valori ammessi da 20 a 490 cm (lato X - 20 cm)."},
      {Campo::LatoY, "4e20", "Lato Y: il valore 4.00E+20 cm non è ammesso. Valori ammessi da 50 a 2000 cm."},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    const Lettura l = LeggiCampo(c.campo, c.testo, Limiti(c.campo, p));
    EXPECT_FALSE(l.Valore.has_value());
    EXPECT_EQ(l.Messaggio, c.messaggio);
  }
  // Kept to the decimals the file writes: 100.04 is kept as 100.0, 1.333 as 1.33.
  EXPECT_EQ(*LeggiCampo(Campo::DimXForo, "100,04", Limiti(Campo::DimXForo, p)).Valore, 100.0f);
  EXPECT_EQ(*LeggiCampo(Campo::GammaG1, "1.333", Limiti(Campo::GammaG1, p)).Valore, 1.33f);
  EXPECT_EQ(*LeggiCampo(Campo::TrNeve, "50.5", Limiti(Campo::TrNeve, p)).Valore, 50.0f);  // halves to even
}

TEST(Dominio, EveryDefaultProjectLiesInsideIt) {
  for (int metodo = 0; metodo < 3; ++metodo)
    for (int uso = 0; uso < kNumeroUsi; ++uso) {
      SCOPED_TRACE(std::to_string(metodo) + "/" + std::to_string(uso));
      const Progetto p = Predefinito(static_cast<Metodo>(metodo), static_cast<UsoSolaio>(uso));
      EXPECT_EQ(ControllaProgetto(p), std::nullopt);
      EXPECT_EQ(ControllaImpostazioni(p), std::nullopt);
    }
}

TEST(Dominio, ACoverLeavesRoomForStirrupAndBar) {
  // 24 x 30 with Ø8 stirrups and Ø16 bars: the cover may reach 24/2 - (8 + 16)/10 = 9.6 cm;
  // then the effective depth 30 - 9.6 - 0.8 - 0.8 = 18.8 cm is still positive. A 50 cm cover
  // in a 24 cm member, once printed as stirrups of -266 cm, is refused.
  DatiCordolo c{24, 30, 16, 0, 8, 15, 2, 2, 0};
  const Progetto p = Predefinito();
  const Intervallo lim = Limiti(Campo::CopriferroCordolo, p, Famiglia::Post, &c);
  EXPECT_FLOAT_EQ(static_cast<float>(lim.Massimo), 24.0f / 2 - (8.0f + 16.0f) / 10);
  EXPECT_EQ(ControllaValore(Campo::CopriferroCordolo, 9.6f, lim), std::nullopt);
  EXPECT_NE(ControllaValore(Campo::CopriferroCordolo, 9.7f, lim), std::nullopt);
  EXPECT_NE(ControllaValore(Campo::CopriferroCordolo, 50, lim), std::nullopt);
}

// Every field a project file holds, set at each end of its bounds where it stands (with the
// values it depends on set so that the end is reachable), is written, read back and compared:
// the value and the whole file come back unchanged.
TEST(Dominio, EveryStoredValueAtItsBoundsSurvivesSaveAndOpen) {
  struct Voce {
    Campo campo;
    std::function<float&(Progetto&)> dove;
    std::function<void(Progetto&)> prepara;  // what makes the bound reachable
  };
  auto niente = [](Progetto&) {};
  // An opening of 20 at the corner with members of 20 leaves, on the smallest slab of 50, a
  // strip of 30 that holds a member: the opening as the grid keeps it, which the file reads
  // back unchanged.
  auto foroPiccolo = [](Progetto& p) {
    for (StatoSolaio& s : p.Stato) {
      s.DistXForo = s.DistYForo = 0, s.DimXForo = s.DimYForo = 20;
      s.CordX.Base = s.CordY.Base = 20;
    }
  };
  auto grande = [foroPiccolo](Progetto& p) {
    foroPiccolo(p);
    p.LatoX = 3000, p.LatoY = 2000;
  };
  auto cordoloPiccolo = [](Progetto& p) { p.Stato[StatoOpera::Post].CordX.Copriferro = 0.5f; };
  const std::vector<Voce> voci = {
      {Campo::LatoX, [](Progetto& p) -> float& { return p.LatoX; }, foroPiccolo},
      // The shortest side still holds the pieces of bar of the joists that span it.
      {Campo::LatoY, [](Progetto& p) -> float& { return p.LatoY; },
       [foroPiccolo](Progetto& p) { foroPiccolo(p); p.ArmTrav.LungSup[1] = p.ArmTrav.LungSup[2] = 50; }},
      {Campo::BaseTravetti, [](Progetto& p) -> float& { return p.BaseTravetti; }, niente},
      {Campo::AltezzaTravetti, [](Progetto& p) -> float& { return p.AltezzaTravetti; },
       [](Progetto& p) { p.ArmTrav.CoprSup = p.ArmTrav.CoprInf = 0; for (auto& s : p.Stato) s.ArmTravSec.CoprSup = s.ArmTravSec.CoprInf = 0; }},
      {Campo::InterasseTravetti, [](Progetto& p) -> float& { return p.InterasseTravetti; }, niente},
      {Campo::SpessoreCappa, [](Progetto& p) -> float& { return p.SpessoreCappa; }, niente},
      {Campo::ProfInnesto, [](Progetto& p) -> float& { return p.ProfInnesto; }, niente},
      {Campo::AngoloFalda, [](Progetto& p) -> float& { return p.AngoloFalda; }, niente},
      {Campo::DimXForo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].DimXForo; }, grande},
      {Campo::DimYForo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].DimYForo; }, grande},
      {Campo::DistXForo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Ante].DistXForo; }, grande},
      {Campo::DistYForo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Ante].DistYForo; }, grande},
      {Campo::BaseTravSec, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].BaseTravSec; },
       [](Progetto& p) { p.Stato[StatoOpera::Post].IntTravSec = 200; }},
      {Campo::IntTravSec, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].IntTravSec; }, niente},
      {Campo::BaseCordolo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].CordX.Base; }, cordoloPiccolo},
      {Campo::AltezzaCordolo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Ante].CordY.Altezza; },
       [](Progetto& p) { p.Stato[StatoOpera::Ante].CordY.Copriferro = 0; }},
      {Campo::PassoStaffe, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].CordY.PassoStaffe; }, niente},
      {Campo::CaricoG2Cordolo, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].CordY.CaricoG2; }, niente},
      {Campo::LungSpezzone, [](Progetto& p) -> float& { return p.ArmTrav.LungInf[2]; }, niente},
      {Campo::LungSpezzone, [](Progetto& p) -> float& { return p.Stato[StatoOpera::Post].ArmTravSec.LungSup[1]; }, niente},
      {Campo::GammaG1, [](Progetto& p) -> float& { return p.GammaG1; }, niente},
      {Campo::GammaG2, [](Progetto& p) -> float& { return p.GammaG2; }, niente},
      {Campo::GammaQ, [](Progetto& p) -> float& { return p.GammaQ; }, niente},
      {Campo::PesoPavimento, [](Progetto& p) -> float& { return p.CarF1; }, niente},
      {Campo::SpessoreIntonaco, [](Progetto& p) -> float& { return p.CarF3; }, niente},
      {Campo::SpessoreMassetto, [](Progetto& p) -> float& { return p.CarF4; }, niente},
      {Campo::SpessoreIsolante, [](Progetto& p) -> float& { return p.CarF6; }, niente},
      {Campo::PesoMassetto, [](Progetto& p) -> float& { return p.CarF8; }, niente},
  };
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "dominio";
  fs::create_directories(cartella);
  const std::string nome = (cartella / "Limiti.QFS").string();
  for (const Voce& v : voci) {
    for (bool massimo : {false, true}) {
      SCOPED_TRACE(std::string(Definizione(v.campo).Nome) + (massimo ? " massimo" : " minimo"));
      Progetto p = Predefinito();
      v.prepara(p);
      const Intervallo lim = Limiti(v.campo, p);
      v.dove(p) = Quantizza(v.campo, massimo ? lim.Massimo : lim.Minimo);
      ASSERT_EQ(ControllaProgetto(p), std::nullopt);
      ASSERT_TRUE(SalvaFile(p, nome).Ok);
      Progetto q = Predefinito();
      const EsitoFile e = LeggiFile(q, nome);
      ASSERT_TRUE(e.Ok) << e.Messaggio;
      EXPECT_EQ(v.dove(q), v.dove(p));  // bit for bit
      EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
    }
  }

  // Integer, double and catalogue fields, at their ends.
  struct Intero {
    Campo campo;
    std::function<void(Progetto&, double)> metti;
    std::function<double(const Progetto&)> leggi;
  };
  const std::vector<Intero> interi = {
      {Campo::TrNeve, [](Progetto& p, double x) { p.TrNeve = static_cast<int32_t>(x); },
       [](const Progetto& p) { return double(p.TrNeve); }},
      {Campo::NFerriSup, [](Progetto& p, double x) { p.Stato[StatoOpera::Post].CordX.NFerriSup = static_cast<int>(x); },
       [](const Progetto& p) { return double(p.Stato[StatoOpera::Post].CordX.NFerriSup); }},
      {Campo::NFerriInf, [](Progetto& p, double x) { p.Stato[StatoOpera::Ante].CordY.NFerriInf = static_cast<int>(x); },
       [](const Progetto& p) { return double(p.Stato[StatoOpera::Ante].CordY.NFerriInf); }},
      {Campo::DiamFerriCordolo, [](Progetto& p, double x) { p.Stato[StatoOpera::Post].CordY.DiamFerri = static_cast<int>(x); p.Stato[StatoOpera::Post].CordY.Copriferro = 0; },
       [](const Progetto& p) { return double(p.Stato[StatoOpera::Post].CordY.DiamFerri); }},
      {Campo::DiamStaffeCordolo, [](Progetto& p, double x) { p.Stato[StatoOpera::Post].CordX.DiamStaffe = static_cast<int>(x); p.Stato[StatoOpera::Post].CordX.Copriferro = 0; },
       [](const Progetto& p) { return double(p.Stato[StatoOpera::Post].CordX.DiamStaffe); }},
      {Campo::PesoIntonaco, [](Progetto& p, double x) { p.CarD1 = Quantizza(Campo::PesoIntonaco, x); },
       [](const Progetto& p) { return p.CarD1; }},
      {Campo::AltriPermanenti, [](Progetto& p, double x) { p.CarD2 = Quantizza(Campo::AltriPermanenti, x); },
       [](const Progetto& p) { return p.CarD2; }},
      {Campo::CoeffVariazione, [](Progetto& p, double x) { p.CarD3 = Quantizza(Campo::CoeffVariazione, x); },
       [](const Progetto& p) { return p.CarD3; }},
      {Campo::CoeffTermico, [](Progetto& p, double x) { p.CarD4 = Quantizza(Campo::CoeffTermico, x); },
       [](const Progetto& p) { return p.CarD4; }},
      {Campo::QskLocale, [](Progetto& p, double x) { p.CarD5 = Quantizza(Campo::QskLocale, x); },
       [](const Progetto& p) { return p.CarD5; }},
  };
  for (const Intero& v : interi) {
    for (bool massimo : {false, true}) {
      SCOPED_TRACE(std::string(Definizione(v.campo).Nome) + (massimo ? " massimo" : " minimo"));
      Progetto p = Predefinito();
      const Intervallo lim = Limiti(v.campo, p);
      v.metti(p, massimo ? lim.Massimo : lim.Minimo);
      ASSERT_EQ(ControllaProgetto(p), std::nullopt);
      ASSERT_TRUE(SalvaFile(p, nome).Ok);
      Progetto q = Predefinito();
      const EsitoFile e = LeggiFile(q, nome);
      ASSERT_TRUE(e.Ok) << e.Messaggio;
      EXPECT_EQ(v.leggi(q), v.leggi(p));
      EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
    }
  }
}

// A piece of joist bar is no longer than its joist: the main joists span side Y, the secondary
// joists of method C span between the axes of the beams along Y (opening + one beam's base, with
// beams of equal base). The grid, the file reader and the whole-project check say so alike.
TEST(Dominio, JoistBarPiecesNoLongerThanTheirJoist) {
  Progetto p = Predefinito();
  ASSERT_FLOAT_EQ(p.LatoY, 430);
  const Intervallo principali = Limiti(Campo::LungSpezzone, p, Famiglia::Solaio);
  EXPECT_EQ(principali.Massimo, 430);
  EXPECT_EQ(principali.Nota, "lunghezza dei travetti");
  ASSERT_EQ(p.ArmTrav.NSup[1], 1);  // the default start piece on top carries a bar

  struct Caso {
    std::function<void(Progetto&)> metti;
    const char* messaggio;  // empty: accepted
  };
  const Caso casi[] = {
      {[](Progetto& q) { q.ArmTrav.LungSup[1] = 1000; },
       "Travetti - Lunghezza degli spezzoni superiori, tratto iniziale: il valore 1000 cm non è ammesso. "
       "Valori ammessi da 0 a 430 cm (lunghezza dei travetti)."},
      {[](Progetto& q) { q.ArmTrav.NInf[2] = 2; q.ArmTrav.LungInf[2] = 430.1f; },
       "Travetti - Lunghezza degli spezzoni inferiori, tratto finale: il valore 430.1 cm non è ammesso."},
      {[](Progetto& q) { q.ArmTrav.LungSup[2] = 430; }, ""},
      // A piece without bars is no bar: only the table's bounds hold it.
      {[](Progetto& q) { q.ArmTrav.NSup[1] = 0; q.ArmTrav.LungSup[1] = 1000; }, ""},
      {[](Progetto& q) { q.ArmTrav.NSup[1] = 0; q.ArmTrav.LungSup[1] = 2000.1f; },
       "Travetti - Lunghezza degli spezzoni superiori, tratto iniziale: il valore 2000.1 cm non è ammesso. "
       "Valori ammessi da 0 a 2000 cm."},
  };
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "dominio";
  fs::create_directories(cartella);
  const std::string nome = (cartella / "Spezzoni.QFS").string();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.messaggio);
    Progetto q = Predefinito();
    c.metti(q);
    const auto fuori = ControllaProgetto(q);
    ASSERT_TRUE(SalvaFile(q, nome).Ok);
    Progetto letto = Predefinito();
    letto.LatoX = 777;
    const EsitoFile e = LeggiFile(letto, nome);
    if (!*c.messaggio) {
      EXPECT_EQ(fuori, std::nullopt);
      EXPECT_TRUE(e.Ok) << e.Messaggio;
      continue;
    }
    ASSERT_TRUE(fuori);
    EXPECT_NE(fuori->find(c.messaggio), std::string::npos) << *fuori;
    // The reader refuses the file with the same words and keeps the project it had.
    EXPECT_FALSE(e.Ok);
    EXPECT_NE(e.Messaggio.find(c.messaggio), std::string::npos) << e.Messaggio;
    EXPECT_EQ(letto.LatoX, 777);
  }

  // A side Y shorter than a piece (120 cm) is refused in the grid, naming the side typed, the
  // sides the piece allows and the piece that limits them; not the sides from 150.1 to 179.9
  // either, where one of the openings (the ante-operam one at 120, the post-operam one at 130),
  // cut at the side, would start less than 50 cm before it.
  Progetto g = Predefinito();
  const EsitoGriglia e = ModificaVoce(g, idgriglia::LatoY, "100");
  EXPECT_FALSE(e.Accettata);
  EXPECT_EQ(e.Messaggio,
            "Lato Y: il valore 100 cm non è ammesso. Valori ammessi da 120 a 150 e da 180 a 2000 cm (limite dato "
            "da Travetti - Lunghezza degli spezzoni superiori, tratto iniziale; il foro e le sue membrature "
            "devono restare nel solaio).");
  EXPECT_EQ(g.LatoY, 430);

  // Method C: the secondary joists of the post-operam state rest on the beams along Y.
  Progetto c = Predefinito(Metodo::C);
  const StatoSolaio& s = c.Stato[StatoOpera::Post];
  const Intervallo secondari = Limiti(Campo::LungSpezzone, c, Famiglia::Post);
  EXPECT_FLOAT_EQ(secondari.Massimo, s.DimXForo + s.CordY.Base);
  EXPECT_EQ(secondari.Nota, "lunghezza dei travetti secondari");
  c.Stato[StatoOpera::Post].ArmTravSec.NSup[2] = 1;
  c.Stato[StatoOpera::Post].ArmTravSec.LungSup[2] = static_cast<float>(secondari.Massimo) + 1;
  const auto fuori = ControllaProgetto(c);
  ASSERT_TRUE(fuori);
  EXPECT_NE(fuori->find("Stato post-operam, travetti secondari - Lunghezza degli spezzoni superiori, tratto "
                        "finale"),
            std::string::npos)
      << *fuori;
  // A state without secondary joists bounds nothing beyond the table.
  EXPECT_EQ(Limiti(Campo::LungSpezzone, Predefinito(Metodo::B), Famiglia::Post).Massimo, 2000);
}

// What the grid accepts at a bound, the file gives back: typed, saved, opened, the same.
TEST(Dominio, GridValuesAtTheirBoundsReadBack) {
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "dominio";
  fs::create_directories(cartella);
  const std::string nome = (cartella / "Griglia.QFS").string();
  struct Caso {
    int id;
    const char* testo;
    int metodo;  // an opening reaches the side less 20 cm only with no member beyond it
  };
  // 3000 and 2000 for the sides, an opening from 20 to the side less 20 (409,96 is kept as
  // 410.0), a pitch of 79.995 kept as 80.00.
  const std::vector<Caso> casi = {{1, "3000", 1}, {2, "2000", 1}, {31, "20", 1},      {31, "490", 0},
                                  {32, "409,96", 2}, {33, "0", 1}, {34, "380", 1},    {160, "79,995", 1},
                                  {7, "23", 1},      {4, "40", 1}, {6, "200", 1},     {64, "-10", 1},
                                  {65, "1000", 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.testo);
    Progetto p = Predefinito(static_cast<Metodo>(c.metodo), UsoSolaio::CoperturaFalda);
    p.Stato[StatoOpera::Post].DistXForo = p.Stato[StatoOpera::Post].DistYForo = 0;
    p.Stato[StatoOpera::Post].DimXForo = p.Stato[StatoOpera::Post].DimYForo = 20;
    const EsitoGriglia e = ModificaVoce(p, c.id, c.testo);
    ASSERT_TRUE(e.Accettata) << e.Messaggio;
    ASSERT_TRUE(SalvaFile(p, nome).Ok);
    Progetto q = Predefinito();
    const EsitoFile l = LeggiFile(q, nome);
    ASSERT_TRUE(l.Ok) << l.Messaggio;
    EXPECT_EQ(TestoFileProgetto(q), TestoFileProgetto(p));
  }
}

// A bound a whole number of cm from another kept value admits the value it names: in single
// precision 50.1 - 20 is 30.0999985 and 16.3 - 1 is 15.2999992, under the typed 30.1 and 15.3,
// which the message itself gave as the largest value allowed.
TEST(Dominio, ABoundFromAnotherValueAdmitsTheValueItNames) {
  struct Caso {
    Campo campo;
    std::function<void(Progetto&)> imposta;
    double limite;  // the bound the message names
    const char* testo;
    const char* nota;
  };
  const std::vector<Caso> casi = {
      {Campo::DimXForo, [](Progetto& p) { p.LatoX = 50.1f; }, 30.1, "30.1", "lato X - 20 cm"},
      {Campo::DimYForo, [](Progetto& p) { p.LatoY = 50.1f; }, 30.1, "30.1", "lato Y - 20 cm"},
      {Campo::DistXForo, [](Progetto& p) { p.LatoX = 50.1f; }, 0.1, "0.1", "lato X - 50 cm"},
      {Campo::DistYForo, [](Progetto& p) { p.LatoY = 50.1f; }, 0.1, "0.1", "lato Y - 50 cm"},
      {Campo::SpessoreCappa, [](Progetto& p) { p.AltezzaTravetti = 16.3f; }, 15.3, "15.3", "altezza travetti - 1 cm"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nota);
    Progetto p = Predefinito();
    c.imposta(p);
    const Intervallo lim = Limiti(c.campo, p);
    EXPECT_EQ(lim.Nota, c.nota);
    EXPECT_FALSE(ControllaValore(c.campo, Quantizza(c.campo, c.limite), lim));
    const auto oltre = ControllaValore(c.campo, Quantizza(c.campo, c.limite + 0.1), lim);
    ASSERT_TRUE(oltre);
    EXPECT_NE(oltre->find(" a " + std::string(c.testo) + " cm (" + c.nota + ")"), std::string::npos) << *oltre;
  }
}

// The criteria and factors the settings file holds, at their bounds, come back unchanged.
TEST(Dominio, SettingsAtTheirBoundsReadBack) {
  const fs::path cartella = fs::path(CALBRIX_ARTIFACTS) / "dominio";
  fs::create_directories(cartella);
  for (bool massimo : {false, true}) {
    SCOPED_TRACE(massimo);
    Progetto p = Predefinito();
    p.CartellaUtente = cartella.string();
    auto estremo = [&](Campo c) { return Quantizza(c, massimo ? Definizione(c).Massimo : Definizione(c).Minimo); };
    p.GammaG1 = estremo(Campo::GammaG1);
    p.GammaG2 = estremo(Campo::GammaG2);
    p.GammaQ = estremo(Campo::GammaQ);
    p.LimiteVarRigidezza = estremo(Campo::LimiteVarRigidezza);
    p.LungMaxPiega = estremo(Campo::LungMaxPiega);
    ASSERT_TRUE(ScriviIni(p).Ok);
    Progetto q = Predefinito();
    q.CartellaUtente = p.CartellaUtente;
    const EsitoFile e = LeggiIni(q);
    ASSERT_TRUE(e.Ok) << e.Messaggio;
    EXPECT_EQ(TestoImpostazioni(q), TestoImpostazioni(p));
    EXPECT_EQ(q.GammaQ, p.GammaQ);
    EXPECT_EQ(q.LungMaxPiega, p.LungMaxPiega);
  }
}

// The return-period factor of the snow load (Gumbel law of the annual maxima, referred to 50
// years) stays positive over the whole domain of V and Tr; outside it (V = 10, Tr = 2) it once
// made the snow load negative.
TEST(Dominio, TheSnowLoadIsNeverNegativeInsideIt) {
  const double k = std::sqrt(6.0) / std::numbers::pi;
  auto variata = [](double p) { return 0.57722 + std::log(-std::log(1.0 - p)); };
  auto atteso = [&](double tr, double v) {
    return (1.0 - v * k * variata(1.0 / tr)) / (1.0 - v * k * variata(1.0 / 50.0));
  };
  const DefinizioneCampo& dv = Definizione(Campo::CoeffVariazione);
  const DefinizioneCampo& dt = Definizione(Campo::TrNeve);
  for (double v = dv.Minimo; v <= dv.Massimo + 1e-9; v += 0.1)
    for (int tr : {static_cast<int>(dt.Minimo), 6, 10, 49, 51, 100, 500, static_cast<int>(dt.Massimo)}) {
      SCOPED_TRACE(std::to_string(v) + " " + std::to_string(tr));
      const double f = carichi::CoeffRitorno(tr, v);
      EXPECT_NEAR(f, atteso(tr, v), 1e-12);
      EXPECT_GT(f, 0.0);
    }
  // The worst corner, V = 1 and Tr = 5: (1 + 0.7797 x 0.9227) / (1 + 0.7797 x 3.3247) = 0.4786.
  EXPECT_NEAR(carichi::CoeffRitorno(5, 1.0), 0.4786, 1e-4);
  // Outside the domain the formula no longer holds.
  EXPECT_LT(carichi::CoeffRitorno(2, 10.0), 0.0);
}
