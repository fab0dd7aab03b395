// Validation of the load analysis: the default floor's permanent loads and the snow load of roofs.
#include <cmath>

#include "casi_gruppi.h"
#include "model/carichi/analisi.h"
#include "model/carichi/cataloghi.h"

using namespace carichi;

namespace {

// The program's default floor: 12/62/24 joists with a 4 cm topping, clay blocks, 1.5 cm plaster
// (19 kN/m3), 7 cm screed at 500 kg/m3, 120 daN/m2 finish, partitions class 2, category A, in
// Ferrara (comune 038008) at 9 m, 50 years, normal exposure.
DatiCarichi Solaio() {
  return {.Uso = UsoSolaio::Solaio,
          .BaseTravetti = 12,
          .AltezzaTravetti = 24,
          .InterasseTravetti = 62,
          .SpessoreCappa = 4,
          .SpessoreIntonaco = 1.5,
          .Tramezzi = 2,
          .SpessoreMassetto = 7,
          .PesoMassetto = 500,
          .PesoPavimento = 120,
          .SpessoreIsolante = 15,
          .PesoIntonaco = 19,
          .Altitudine = 9,
          .CodComune = 38008,
          .TrNeve = 50,
          .Esposizione = 1};
}

DatiCarichi Copertura(double alfa, int32_t comune, double quota, int32_t esposizione) {
  DatiCarichi d = Solaio();
  d.Uso = alfa > 0 ? UsoSolaio::CoperturaFalda : UsoSolaio::CoperturaPiana;
  d.AngoloFalda = alfa;
  d.CatQ = CatCoperturaH;
  d.Tramezzi = 0;  // no partitions on a roof
  d.CodComune = comune;
  d.Altitudine = quota;
  d.Esposizione = esposizione;
  return d;
}

// The engine works in double precision: 1e-9 covers only the order of the sums.
constexpr double kRel = 1e-9;

const std::string kNota =
    "1e-9 del valore di riferimento: l'analisi dei carichi lavora in doppia precisione.";

CasoValidazione Permanenti() {
  const double b = 12, i = 62, h = 24, s = 4;  // cm
  const double gc = 2500, gl = 500;            // daN/m3: reinforced concrete, clay blocks with mortar
  const RisultatoCarichi r = AnalizzaCarichi(Solaio(), {});
  return {"Carichi e neve",
          "Carichi permanenti del solaio predefinito",
          "Travetti b = 12 cm a interasse i = 62 cm, altezza h = 24 cm con cappa s = 4 cm; calcestruzzo "
          "armato 2500 daN/m³, pignatte in laterizio 500 daN/m³; intonaco 1.5 cm a 1900 daN/m³, massetto "
          "7 cm a 500 daN/m³, pavimento 120 daN/m², tramezzi di classe 2 (carico equivalente 80 daN/m², "
          "NTC 2018, 3.1.3); categoria A.",
          kNota,
          {Relativa("G1", "s gc + (b/i)(h - s) gc + (1 - b/i)(h - s) gl", "daN/m²",
                    s / 100 * gc + (b / i) * (h - s) / 100 * gc + (1 - b / i) * (h - s) / 100 * gl, r.G1,
                    kRel, 2),
           Relativa("G2", "intonaco + massetto + pavimento + tramezzi", "daN/m²",
                    0.015 * 1900 + 0.07 * 500 + 120 + 80, r.G2, kRel, 2),
           Relativa("Q (categoria A)", "NTC 2018, Tab. 3.1.II", "daN/m²", 200, r.Q, kRel, 2)}};
}

// qs = mu1 qsk CE Ct (NTC 2018, 3.4.1) with the return period of 50 years (alphaR = 1).
CasoValidazione Neve(const std::string& titolo, const std::string& dati, const DatiCarichi& d, double qsk,
                     const std::string& formulaQsk, double mu1, double CE) {
  const RisultatoCarichi r = AnalizzaCarichi(d, {});
  return {"Carichi e neve",
          titolo,
          dati + " Ct = 1, periodo di ritorno 50 anni.",
          kNota,
          {Relativa("qsk", formulaQsk, "kN/m²", qsk, r.Neve.Qsk, kRel, 4),
           Relativa("μ1", "NTC 2018, Tab. 3.4.II", "-", mu1, r.Neve.Mu1, kRel, 3),
           Relativa("qs", "μ1 qsk CE Ct", "daN/m²", mu1 * qsk * CE * 1.0 * 100, r.QNeve, kRel, 2)}};
}

}  // namespace

std::vector<CasoValidazione> CasiCarichi() {
  const auto qsk = [](double f, double as, double a0) { return f * (1 + (as / a0) * (as / a0)); };
  return {Permanenti(),
          Neve("Neve su copertura piana in zona II sotto 200 m",
               "Ferrara (provincia 038, zona II), altitudine 9 m, copertura piana (μ1 = 0.8), esposizione "
               "normale (CE = 1).",
               Copertura(0, 38008, 9, 1), 1.00, "1.00 (as ≤ 200 m)", 0.8, 1.0),
          Neve("Neve su copertura a falda in zona I - Alpina a 1000 m",
               "Belluno (provincia 025, zona I - Alpina), altitudine 1000 m, falda inclinata di 45 gradi "
               "(μ1 = 0.8 (60 - 45) / 30), esposizione normale (CE = 1).",
               Copertura(45, 25006, 1000, 1), qsk(1.39, 1000, 728), "1.39 [1 + (as/728)²]",
               0.8 * (60 - 45) / 30.0, 1.0),
          Neve("Neve su copertura piana riparata in zona III a 600 m",
               "Roma (provincia 058, zona III), altitudine 600 m, copertura piana (μ1 = 0.8), esposizione "
               "riparata (CE = 1.1).",
               Copertura(0, 58091, 600, 2), qsk(0.51, 600, 481), "0.51 [1 + (as/481)²]", 0.8, 1.1)};
}
