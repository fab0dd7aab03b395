// Every bound a refusal names is a value the field takes: typed, it is accepted. The bounds are
// those of the field as the project stands (the opening kept inside the slab with its members,
// pieces of bar within their joists, covers within their section), on the field's own decimals.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "griglia_prova.h"
#include "input/controlli_armatura.h"
#include "input/controlli_sezione.h"
#include "input/griglia_modifica.h"
#include "model/controlla_foro.h"
#include "model/dominio.h"
#include "model/formato.h"
#include "model/stato.h"

namespace {

using namespace idgriglia;

// The bounds a refusal names, as written, in order: "Valori ammessi da 20 a 485 cm" gives 20 485;
// "da 120 a 165 e da 180 a 2000 cm" gives the ends of both runs.
std::vector<std::string> LimitiDelMessaggio(const std::string& m) {
  std::vector<std::string> n;
  const size_t inizio = m.find("Valori ammessi");
  if (inizio == std::string::npos) return n;
  const std::string resto = m.substr(inizio, m.find_first_of("(\n", inizio) - inizio);
  const std::regex tratto("da (-?[0-9]+(?:\\.[0-9]+)?) a (-?[0-9]+(?:\\.[0-9]+)?)");
  for (auto i = std::sregex_iterator(resto.begin(), resto.end(), tratto); i != std::sregex_iterator(); ++i) {
    n.push_back((*i)[1]);
    n.push_back((*i)[2]);
  }
  return n;
}

std::string Unite(const std::vector<std::string>& v) {
  std::string t;
  for (const std::string& x : v) t += (t.empty() ? "" : " ") + x;
  return t;
}

// The bounds the grid names for the item, from the refusals of a value far below and far above
// any bound; both refusals name the same bounds.
std::vector<std::string> NominatiDallaGriglia(const Progetto& p, int id) {
  Progetto sotto = p, sopra = p;
  const EsitoGriglia a = ModificaVoce(sotto, id, "-99999");
  const EsitoGriglia b = ModificaVoce(sopra, id, "99999");
  EXPECT_FALSE(a.Accettata);
  EXPECT_FALSE(b.Accettata);
  const std::vector<std::string> n = LimitiDelMessaggio(a.Messaggio);
  EXPECT_FALSE(n.empty()) << a.Messaggio;
  EXPECT_EQ(LimitiDelMessaggio(b.Messaggio), n) << b.Messaggio;
  return n;
}

// Typed into a copy of the project, the value is accepted.
void Accettato(const Progetto& p, int id, const std::string& testo) {
  Progetto q = p;
  const EsitoGriglia e = ModificaVoce(q, id, testo);
  EXPECT_TRUE(e.Accettata) << testo << ": " << e.Messaggio;
}

}  // namespace

// One row a field whose bounds depend on other values, with the bounds worked by hand (default
// slab 510 x 430, joists 12 x 24 at 62, topping 4; method B opening 150 x 150 at (120, 130),
// trimmers 35 along X and 25 along Y; method C beams 20 wide).
TEST(LimitiNominati, GridBoundsDependingOnOtherValuesAreAccepted) {
  struct Caso {
    const char* nome;
    Metodo metodo;
    std::function<void(Progetto&)> prepara;
    int id;
    const char* limiti;  // the ends of each run of values taken
  };
  const std::vector<Caso> casi = {
      // From the side, the opening leaves a trimmer's width after it: 510 - 25 and 430 - 35, not
      // the side less 20 (a narrower strip would be given to the opening, then wider than allowed).
      {"dimensione X dal lato", Metodo::B, [](Progetto& p) { p.Stato[StatoOpera::Post].DistXForo = 0; }, DimXForo, "20 485"},
      {"dimensione Y dal lato", Metodo::B, [](Progetto& p) { p.Stato[StatoOpera::Post].DistYForo = 0; }, DimYForo, "20 395"},
      {"dimensione X in un solaio di 50.1", Metodo::B,
       [](Progetto& p) {
         p.LatoX = 50.1f;
         p.Stato[StatoOpera::Post].DistXForo = 0;
         p.Stato[StatoOpera::Post].DimXForo = 20;
       },
       DimXForo, "20 25.1"},
      {"distanza X", Metodo::B, nullptr, DistXForo, "0 460"},
      {"distanza Y", Metodo::B, nullptr, DistYForo, "0 380"},
      {"dimensione X, metodo A", Metodo::A, nullptr, DimXForo, "20 490"},
      {"distanza Y, metodo C", Metodo::C, nullptr, DistYForo, "0 380"},
      // Pieces of 100 cm with bars in the secondary joists, which span the opening and one beam.
      {"dimensione X sotto gli spezzoni, metodo C", Metodo::C,
       [](Progetto& p) {
         p.Stato[StatoOpera::Post].ArmTravSec.NSup[1] = 1;
         p.Stato[StatoOpera::Post].ArmTravSec.LungSup[1] = 100;
       },
       DimXForo, "80 490"},
      // Method A cuts an opening at the new side: it stays 20 wide and 50 from the side at 170.
      {"lato X sotto il foro, metodo A", Metodo::A,
       [](Progetto& p) {
         p.Stato[StatoOpera::Post].DistXForo = 120;
         p.Stato[StatoOpera::Post].DimXForo = 180;
       },
       LatoX, "170 3000"},
      // The main joists' top start piece is 120 cm long. Between 165 and 180 the opening at 130,
      // cut at the new side (130 + 35 for the trimmer beyond it would pass it), would start less
      // than 50 cm from that side.
      {"lato Y sotto gli spezzoni", Metodo::B, nullptr, LatoY, "120 165 180 2000"},
      {"base travetti", Metodo::B, [](Progetto& p) { p.InterasseTravetti = 30; }, BaseTravetti, "4 29"},
      // A bottom cover of 6 leaves room for a Ø16 bar: depth 2 (6 + 1.6) = 15.2.
      {"altezza travetti sotto il copriferro", Metodo::B, [](Progetto& p) { p.ArmTrav.CoprInf = 6; },
       AltezzaTravetti, "15.2 100"},
      {"interasse travetti", Metodo::B, nullptr, InterasseTravetti, "13 200"},
      {"spessore cappa", Metodo::B, nullptr, SpessoreCappa, "0 23"},
      {"spessore cappa di travetti alti 16.3", Metodo::B, [](Progetto& p) { p.AltezzaTravetti = 16.3f; },
       SpessoreCappa, "0 15.3"},
      {"base travetti secondari", Metodo::C, [](Progetto& p) { p.Stato[StatoOpera::Post].IntTravSec = 30; }, BaseTravSec, "4 29"},
      {"interasse travetti secondari", Metodo::C, nullptr, IntTravSec, "13 200"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoGriglia(c.metodo);
    if (c.prepara) c.prepara(p);
    ASSERT_EQ(ControllaProgetto(p), std::nullopt);
    const std::vector<std::string> n = NominatiDallaGriglia(p, c.id);
    EXPECT_EQ(Unite(n), c.limiti);
    for (const std::string& v : n) Accettato(p, c.id, v);
  }
}

// Openings of every method on narrow and wide slabs, from the side and inside, with members of
// several widths: the bounds each opening figure and the side name are accepted, and so are the
// values between them, run by run where the values taken are several runs.
TEST(LimitiNominati, OpeningBoundsAreAcceptedOverManyGeometries) {
  int provati = 0;
  for (const Metodo metodo : {Metodo::A, Metodo::B, Metodo::C})
    for (const float lato : {50.1f, 97.3f, 510.0f})
      for (const float w : {5.0f, 25.0f, 40.5f})
        for (const float dist : {0.0f, 10.0f, 30.3f}) {
          Progetto p;
          NuovoProgetto(p);
          p.ClasseForo = metodo;
          DefaultPostOperam(p);
          p.LatoX = lato;
          StatoSolaio& s = p.Stato[StatoOpera::Post];
          s.CordY.Base = w;
          s.DistXForo = dist;
          s.DimXForo = 20;
          AdattaForoX(p, StatoOpera::Post);
          if (ControllaProgetto(p)) continue;  // no opening of this method fits this slab
          for (const int id : {DimXForo, DistXForo, LatoX}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(metodo)) + " lato " + std::to_string(lato) + " w " +
                         std::to_string(w) + " dist " + std::to_string(dist) + " voce " + std::to_string(id));
            const std::vector<std::string> n = NominatiDallaGriglia(p, id);
            for (size_t i = 0; i + 1 < n.size(); i += 2) {
              const double da = std::stod(n[i]), a = std::stod(n[i + 1]);
              for (int k = 0; k <= 4; ++k)
                Accettato(p, id, FormatoNum(static_cast<float>(da + (a - da) * k / 4), 1));
            }
            ++provati;
          }
        }
  EXPECT_GT(provati, 100);
}

// The dialogs name bounds of their fields on the field's decimals, and take them.
TEST(LimitiNominati, DialogBoundsAreAccepted) {
  // A member 25.5 wide with Ø8 stirrups and Ø16 bars: cover up to 25.5 / 2 - (0.8 + 1.6) = 10.35,
  // on the field's tenths 10.3.
  TestiSezione t = {"25.5", "40", "16", "8", "15", "99", "2", "2", "0"};
  const EsitoSezione sezione = ControllaSezione(t);
  ASSERT_FALSE(sezione.Valido);
  const std::vector<std::string> copriferro = LimitiDelMessaggio(sezione.Messaggio);
  ASSERT_EQ(Unite(copriferro), "0 10.3") << sezione.Messaggio;
  t[5] = copriferro[1];
  EXPECT_TRUE(ControllaSezione(t).Valido);

  // The reinforcement dialog: the joists' covers (24.5 deep: 24.5 / 2 - 1.6 = 10.65, on tenths
  // 10.6) and the secondary joists' pieces of method C, no longer than the span between the beam
  // axes (opening + one beam: 150.3 + 20 = 170.3; 20 + 10 = 30).
  struct Caso {
    const char* nome;
    std::function<void(Progetto&)> prepara;
    Famiglia fam;
    bool pezzo;  // the end piece with bars, else the bottom cover
    const char* a;
  };
  const Caso casi[] = {
      {"copriferro di travetti alti 24.5", [](Progetto& p) { p.AltezzaTravetti = 24.5f; }, Famiglia::Solaio, false, "10.6"},
      {"spezzone di un foro di 150.3", [](Progetto& p) { p.Stato[StatoOpera::Post].DimXForo = 150.3f; }, Famiglia::Post, true,
       "170.3"},
      {"spezzone di un foro di 20 con travi di 10",
       [](Progetto& p) {
         p.Stato[StatoOpera::Post].DimXForo = 20;
         p.Stato[StatoOpera::Post].CordY.Base = 10;
       },
       Famiglia::Post, true, "30"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoGriglia(Metodo::C);
    c.prepara(p);
    ::ArmaturaTravetti a = ArmaturaDaProgetto(p, c.fam);
    a.NSup[2] = 1;
    TestiArmatura testi = TestiDaArmatura(a);
    std::string& campo = c.pezzo ? testi.LungSup[1] : testi.CoprInf;
    const auto conferma = [&]() {
      ::ArmaturaTravetti copia = a;
      return ControllaArmatura(p, c.fam, a.Traliccio, testi, copia, [](const std::string&) { return true; });
    };
    campo = "9999";
    const EsitoArmatura rifiuto = conferma();
    ASSERT_FALSE(rifiuto.Valido);
    const std::vector<std::string> n = LimitiDelMessaggio(rifiuto.Messaggio);
    ASSERT_EQ(Unite(n), std::string("0 ") + c.a) << rifiuto.Messaggio;
    campo = n[1];
    EXPECT_TRUE(conferma().Valido) << conferma().Messaggio;
  }

  // A member too wide for the slab (side Y 100, an opening 20 wide 40 from the side): the bases
  // the refusal names fit beside the opening.
  Progetto p = ProgettoGriglia(Metodo::B);
  p.LatoY = 100;
  p.ArmTrav.LungSup[1] = p.ArmTrav.LungSup[2] = 40;
  p.Stato[StatoOpera::Post].DistYForo = 40, p.Stato[StatoOpera::Post].DimYForo = 20;
  ASSERT_EQ(ControllaProgetto(p), std::nullopt);
  DatiCordolo x = p.Stato[StatoOpera::Post].CordX;
  x.Base = 100;
  const EsitoApplicaSezione largo = ApplicaSezione(p, idpulsante::CordoliX, x);
  ASSERT_FALSE(largo.Ok);
  const std::vector<std::string> basi = LimitiDelMessaggio(largo.Messaggio);
  EXPECT_EQ(Unite(basi), "9 40") << largo.Messaggio;
  for (const std::string& b : basi) {
    Progetto q = p;
    x.Base = std::stof(b);
    EXPECT_TRUE(ApplicaSezione(q, idpulsante::CordoliX, x).Ok) << b;
  }
  // The dialog, which knows the slab, names those same bases, for a base beyond the member's own
  // bound too, and a base it names is taken by the check and by the project alike.
  TestiSezione testi = TestiDaCordolo(p.Stato[StatoOpera::Post].CordX);
  testi[0] = "150";
  const EsitoSezione oltre = ControllaSezione(testi, &p, idpulsante::CordoliX);
  ASSERT_FALSE(oltre.Valido);
  EXPECT_EQ(Unite(LimitiDelMessaggio(oltre.Messaggio)), "9 40") << oltre.Messaggio;
  testi[0] = "100";
  const EsitoSezione troppo = ControllaSezione(testi, &p, idpulsante::CordoliX);
  ASSERT_FALSE(troppo.Valido);
  EXPECT_EQ(troppo.Campo, 0);
  EXPECT_EQ(Unite(LimitiDelMessaggio(troppo.Messaggio)), "9 40") << troppo.Messaggio;
  testi[0] = "40";
  const EsitoSezione presa = ControllaSezione(testi, &p, idpulsante::CordoliX);
  ASSERT_TRUE(presa.Valido) << presa.Messaggio;
  EXPECT_TRUE(ApplicaSezione(p, idpulsante::CordoliX, presa.Dati).Ok);
}
