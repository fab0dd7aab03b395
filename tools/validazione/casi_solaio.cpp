// Validation of what the report derives for the whole slab: stiffness before and after the opening, bill of
// materials.
#include <cmath>
#include <numbers>

#include "casi_gruppi.h"
#include "progetti_rigidezza.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "report/computo.h"
#include "report/rigidezze.h"

namespace {

// A figure the report prints with `decimali` decimals: half a unit of the last digit, plus the
// single precision of the sum behind it.
ConfrontoValidazione Stampata(const std::string& grandezza, const std::string& formula,
                              const std::string& unita, double riferimento, double programma, int decimali,
                              double rel = 2e-6) {
  return {grandezza,   formula,   unita,
          riferimento, programma, 0.5 * std::pow(10.0, -decimali) + rel * std::fabs(riferimento),
          decimali};
}

const std::string kNotaStampa =
    "mezza unità dell'ultima cifra stampata nella relazione (il valore del programma è letto dal "
    "documento che scrive), più la singola precisione delle somme.";

std::string DatiSolaio(const Progetto& p) {
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  return "Solaio predefinito LatoX = " + Cifra(p.LatoX, 0) + " cm, LatoY = " + Cifra(p.LatoY, 0) +
         " cm (travetti lungo Y), cappa t = " + Cifra(p.SpessoreCappa, 0) +
         " cm, calcestruzzo del solaio E = " + Cifra(p.ClsSolaio.Ecm, 0) + " daN/cm²; foro " +
         Cifra(s.DimXForo, 0) + " x " + Cifra(s.DimYForo, 0) + " cm a distanza " + Cifra(s.DistXForo, 0) +
         " cm dal lato X = 0 e " + Cifra(s.DistYForo, 0) +
         " cm dal lato Y = 0. " +
         (p.ContributoTravetti != 0 ? "Rigidezza della cappa e dei travetti" : "Rigidezza della sola cappa") +
         ", moduli senza fattore di confidenza.";
}

// Method A, axial (modulus E, length L) or tangential (modulus G, length 1.2 L): the opening
// takes its width out of the topping's strip along Y.
CasoValidazione RigidezzaMetodoA(bool tangenziale) {
  Progetto p = ProgettoValidazione(Metodo::A);
  const std::string c = tangenziale ? ScriviRigidezzeTg(p) : ScriviRigidezzeAs(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double M = tangenziale ? p.ClsSolaio.G : p.ClsSolaio.Ecm, t = p.SpessoreCappa, Lx = p.LatoX;
  const double Ly = tangenziale ? 1.2 * p.LatoY : p.LatoY;
  const double Ka = Lx * t * M / Ly, Kp = (Lx - s.DimXForo) * t * M / Ly;
  const std::string m = tangenziale ? "G" : "E", l = tangenziale ? "(1.2 LatoY)" : "LatoY";
  return {
      "Rigidezza del solaio",
      std::string(tangenziale ? "Rigidezza tangenziale" : "Rigidezza assiale") + " in direzione Y, metodo A",
      DatiSolaio(p) +
          (tangenziale ? " Modulo di taglio G = " + Cifra(M, 0) + " daN/cm², lunghezze maggiorate del 20 %."
                       : std::string()) +
          " Il foro toglie la sua larghezza alla striscia di cappa lungo Y.",
      kNotaStampa,
      {Stampata("Ka (ante-operam)", "LatoX t " + m + " / " + l, "daN/cm", Ka, NumeroDopo(c, "Ka = "), 0),
       Stampata("Kp (post-operam)", "(LatoX - DimXForo) t " + m + " / " + l, "daN/cm", Kp,
                NumeroDopo(c, "Kp = "), 0),
       Stampata("Variazione percentuale", "(Kp - Ka) / Ka 100 = -DimXForo / LatoX 100", "%",
                (Kp - Ka) / Ka * 100, NumeroDopo(c, "Variazione percentuale = "), 2)}};
}

CasoValidazione RigidezzaMetodoB() {
  Progetto p = ProgettoValidazione(Metodo::B);
  const std::string c = ScriviRigidezzeAs(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double dopoY = p.LatoY - s.DistYForo - s.DimYForo;
  // The trimmers along Y stand in the zone xIni..xFin and count on their own: in Y, across the
  // opening, the zone's width of topping before it, the two trimmers, the topping after it, in
  // series; beside it the topping outside the zone.
  const double xIni = s.DistXForo - s.CordY.Base, xFin = s.DistXForo + s.DimXForo + s.CordY.Base;
  const double w = xFin - xIni;
  const double K1 = w * t * Es / s.DistYForo;
  const double K2 = 2 * s.CordY.Base * s.CordY.Altezza * En / s.DimYForo;
  const double K3 = w * t * Es / dopoY;
  const double Keq = 1 / (1 / K1 + 1 / K2 + 1 / K3);
  const double Kp = Keq + xIni * t * Es / p.LatoY + (p.LatoX - xFin) * t * Es / p.LatoY;
  const double Ka = p.LatoX * t * Es / p.LatoY;
  return {"Rigidezza del solaio",
          "Rigidezza assiale in direzione Y, metodo B (cordoli in serie)",
          DatiSolaio(p) + " Cordoli lungo Y " + Cifra(s.CordY.Base, 0) + " x " + Cifra(s.CordY.Altezza, 0) +
              " cm di calcestruzzo nuovo E = " + Cifra(En, 0) +
              " daN/cm²: la zona forata va da xIni = DistXForo - BY = " + Cifra(xIni, 0) +
              " a xFin = DistXForo + DimXForo + BY = " + Cifra(xFin, 0) +
              " cm, ogni tratto di cappa contato una volta. Nella zona: K1 = (xFin - xIni) t E / DistYForo "
              "(cappa prima del foro), K2 = 2 BY HY En / DimYForo (i due cordoli), K3 = (xFin - xIni) t E / "
              "(LatoY - DistYForo - DimYForo) (cappa dopo il foro), in serie; accanto la cappa larga xIni a "
              "sinistra e LatoX - xFin a destra.",
          kNotaStampa,
          {Stampata("Ka (ante-operam)", "LatoX t E / LatoY", "daN/cm", Ka, NumeroDopo(c, "Ka = "), 0),
           Stampata("Keq (zona forata)", "1 / (1/K1 + 1/K2 + 1/K3)", "daN/cm", Keq,
                    NumeroDopo(c, "in serie: Keq = "), 0),
           Stampata("Kp (post-operam)", "Keq + [xIni + (LatoX - xFin)] t E / LatoY", "daN/cm", Kp,
                    NumeroDopo(c, "Kp = "), 0),
           Stampata("Variazione percentuale", "(Kp - Ka) / Ka 100", "%", (Kp - Ka) / Ka * 100,
                    NumeroDopo(c, "Variazione percentuale = "), 2)}};
}

// One direction of a worked stiffness case: Ka, Kp and the change as the chapter prints them
// (direction 0 Y, 1 X: the chapter writes Y first).
std::vector<ConfrontoValidazione> KaKpVariazione(const std::string& c, int direzione, double Ka, double Kp,
                                                 const std::string& formulaKa, const std::string& formulaKp) {
  return {Stampata("Ka (ante-operam)", formulaKa, "daN/cm", Ka, NumeroDopo(c, "\\par Ka = ", direzione), 0),
          Stampata("Kp (post-operam)", formulaKp, "daN/cm", Kp, NumeroDopo(c, "\\par Kp = ", direzione), 0),
          Stampata("Variazione percentuale", "(Kp - Ka) / Ka 100", "%", (Kp - Ka) / Ka * 100,
                   NumeroDopo(c, "Variazione percentuale = ", direzione), 2)};
}

// The default method C project, topping only, direction Y: the beams along Y stand in the zone
// and the topping beside them is the slab outside it.
CasoValidazione RigidezzaMetodoCSoloCappa() {
  Progetto p = ProgettoValidazione(Metodo::C);
  const std::string c = ScriviRigidezzeAs(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double xIni = s.DistXForo - s.CordY.Base, xFin = s.DistXForo + s.DimXForo + s.CordY.Base;
  const double Ka = p.LatoX * t * Es / p.LatoY;
  const double Kp = (xIni + p.LatoX - xFin) * t * Es / p.LatoY + 2 * s.CordY.Base * s.CordY.Altezza * En / p.LatoY;
  return {"Rigidezza del solaio",
          "Rigidezza assiale in direzione Y, metodo C, sola cappa",
          DatiSolaio(p) + " Travi lungo Y " + Cifra(s.CordY.Base, 0) + " x " + Cifra(s.CordY.Altezza, 0) +
              " cm (E = " + Cifra(En, 0) + " daN/cm²) da " + Cifra(xIni, 0) + " a " + Cifra(s.DistXForo, 0) +
              " e da " + Cifra(s.DistXForo + s.DimXForo, 0) + " a " + Cifra(xFin, 0) +
              " cm: la cappa accanto è larga xIni a sinistra e LatoX - xFin a destra, contata una volta "
              "(+9.80 %; contando di nuovo la cappa sotto le travi si leggeva +17.65 % N.V.).",
          kNotaStampa,
          KaKpVariazione(c, 0, Ka, Kp, "LatoX t E / LatoY", "(xIni + LatoX - xFin) t E / LatoY + 2 BY HY En / LatoY")};
}

// Method C, the opening 10 cm from the first joist: the strip left of the beams holds no joist and
// keeps its topping; right of them 4 joists share the strip's 331 cm of topping (flange 82.75).
CasoValidazione RigidezzaMetodoCMargine() {
  const Progetto p = ProgettoRigidezzaMetodoCMargine();
  const std::string c = ScriviRigidezzeAs(p);
  const double Es = 330170, En = 207193;
  const double Ka = (442 * 6 + 6 * 14 * 14) * Es / 504;
  const double Kp = 10 * 6 * Es / 504 + 2 * 20 * 20 * En / 504 + 4 * (14 * 14 + 6 * 331 / 4.0) * Es / 504;
  return {"Rigidezza del solaio",
          "Rigidezza assiale in direzione Y, metodo C, margine senza travetti",
          "Solaio LatoX = 442 cm, LatoY = 504 cm, travetti 14 x 20 cm a 80 cm (6, assi a 21 + 80 i), cappa 6 cm, "
          "E = 330170 daN/cm²; foro 61 x 191 cm a (30, 145), travi lungo Y 20 x 20 cm, En = 207193 daN/cm². "
          "Zona forata da 10 a 111 cm: nei 10 cm a sinistra nessun travetto, la sola cappa 10 x 6; a destra "
          "331 cm con 4 travetti, ala 331 / 4 = 82.75 cm (non limitata all'interasse). Contributo dei travetti.",
          kNotaStampa,
          KaKpVariazione(c, 0, Ka, Kp, "(LatoX t + 6 b (H - t)) E / LatoY",
                         "10 t E / LatoY + 2 BY HY En / LatoY + 4 ((H - t) b + t 82.75) E / LatoY")};
}

// Method B, direction Y, joists counted: each family's flange is its strip's width over its joists.
CasoValidazione RigidezzaMetodoBTravetti() {
  const Progetto p = ProgettoRigidezzaMetodoBTravetti();
  const std::string c = ScriviRigidezzeAs(p);
  const double Es = 121265, En = 302160, anima = 16 * 8;
  const double Ka = (523 * 6 + 13 * anima) * Es / 466;
  const double Keq = 1 / (57 / (4 * (anima + 6 * 33) * Es) + 264 / (2 * 30 * 28 * En) + 145 / (4 * (anima + 6 * 33) * Es));
  const double Kp = Keq + 8 * (anima + 6 * 41.25) * Es / 466 + (anima + 6 * 61) * Es / 466;
  std::vector<ConfrontoValidazione> f = KaKpVariazione(c, 0, Ka, Kp, "(LatoX t + 13 b (H - t)) E / LatoY",
                                                       "Keq + 8 T(41.25) E / LatoY + 1 T(61) E / LatoY");
  f.insert(f.begin() + 1, Stampata("Keq (zona forata)",
                                   "1 / [57 / (4 T(33) E) + 264 / (2 BY HY En) + 145 / (4 T(33) E)]", "daN/cm", Keq,
                                   NumeroDopo(c, "in serie: Keq = "), 0));
  return {"Rigidezza del solaio",
          "Rigidezza assiale in direzione Y, metodo B con i travetti",
          "Solaio LatoX = 523 cm, LatoY = 466 cm, travetti 8 x 22 cm a 40 cm (13, assi a 21.5 + 40 i), cappa 6 cm, "
          "E = 121265 daN/cm²; foro 72 x 264 cm a (360, 57), cordoli lungo Y 30 x 28 e lungo X 18 x 26 cm, "
          "En = 302160 daN/cm². Zona forata da 330 a 462 cm: 8 travetti a sinistra in 330 cm (ala 41.25), 4 "
          "tagliati nei 132 cm della zona (ala 33), 1 a destra in 61 cm (ala 61); T(a) = (H - t) b + t a.",
          kNotaStampa, f};
}

// Direction X, methods A and B, topping only: the series across the opening is the zone's width
// (the members along X included), the topping beside it what lies outside the zone.
CasoValidazione RigidezzaDirezioneX(Metodo metodo) {
  Progetto p = ProgettoValidazione(metodo);
  StatoSolaio& st = p.Stato[StatoOpera::Post];
  st.DistXForo = 120;
  st.DimXForo = 150;
  st.DistYForo = 130;
  st.DimYForo = 150;
  if (metodo == Metodo::A) st.CordX.Base = 20;
  st.CordX.Altezza = 24;
  const std::string c = ScriviRigidezzeAs(p);
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa, B = st.CordX.Base;
  const double yIni = 130 - B, yFin = 280 + B, w = yFin - yIni;
  const double Keq = 1 / (120 / (w * t * Es) + 150 / (2 * B * 24 * En) + 240 / (w * t * Es));
  const double Ka = p.LatoY * t * Es / p.LatoX;
  const double Kp = Keq + (yIni + p.LatoY - yFin) * t * Es / p.LatoX;
  std::vector<ConfrontoValidazione> f =
      KaKpVariazione(c, 1, Ka, Kp, "LatoY t E / LatoX", "Keq + [yIni + (LatoY - yFin)] t E / LatoX");
  f.insert(f.begin() + 1, Stampata("Keq (zona forata)",
                                   "1 / [DistXForo / (w t E) + DimXForo / (2 BX HX En) + dopoX / (w t E)]",
                                   "daN/cm", Keq, NumeroDopo(c, "in serie: Keq = ", metodo == Metodo::A ? 0 : 1), 0));
  return {"Rigidezza del solaio",
          std::string("Rigidezza assiale in direzione X, metodo ") + LetteraMetodo(metodo),
          DatiSolaio(p) + (metodo == Metodo::A ? " Travi" : " Cordoli") + " lungo X " + Cifra(B, 0) +
              " x 24 cm: zona forata da yIni = " + Cifra(yIni, 0) + " a yFin = " + Cifra(yFin, 0) +
              " cm; in serie la cappa larga w = yFin - yIni = " + Cifra(w, 0) +
              " cm prima e dopo il foro lungo X e i due elementi lungo X; accanto la cappa larga yIni e "
              "LatoY - yFin.",
          kNotaStampa, f};
}

// Method C with the joists counted, opening 150 x 130 at (120, 130): in X each band beside the
// opening is topping, secondary joists, topping in series, the joists' flanges sharing the band's
// width (3 joists in the 130 cm below, 4 in the 170 cm above: 186 and 248 cm of flanges at the
// spacing 62, more topping than either band has).
CasoValidazione RigidezzaMetodoCFasce() {
  Progetto p = ProgettoValidazione(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].DimYForo = 130;
  const std::string c = ScriviRigidezzeAs(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double Es = p.ClsSolaio.Ecm, En = p.ClsPost.Ecm, t = p.SpessoreCappa;
  const double anima = (p.AltezzaTravetti - t) * s.BaseTravSec;
  const double dopoX = p.LatoX - s.DistXForo - s.DimXForo;
  const auto fascia = [&](double w, int n) {
    return 1 / (s.DistXForo / (w * t * Es) + s.DimXForo / ((n * anima + t * w) * En) + dopoX / (w * t * Es));
  };
  const double w1 = s.DistYForo, w2 = p.LatoY - s.DistYForo - s.DimYForo;
  const double Keq1 = fascia(w1, 3), Keq2 = fascia(w2, 4), Kp = Keq1 + Keq2;
  const double Ka = p.LatoY * t * Es / p.LatoX;
  return {"Rigidezza del solaio",
          "Rigidezza assiale in direzione X, metodo C con i travetti secondari",
          DatiSolaio(p) + " Travetti secondari " + Cifra(s.BaseTravSec, 0) + " cm a " +
              Cifra(s.IntTravSec, 0) + " cm, alti " + Cifra(p.AltezzaTravetti, 0) +
              " cm, posati dai lati del solaio verso il foro: 3 nella fascia di " + Cifra(w1, 0) +
              " cm prima del foro e 4 in quella di " + Cifra(w2, 0) +
              " cm dopo. Le ali dei travetti di una fascia non superano insieme la sua larghezza w (n i = " +
              Cifra(3 * s.IntTravSec, 0) + " e " + Cifra(4 * s.IntTravSec, 0) +
              " cm): sezione n (H - t) b + t w. Ogni fascia: cappa a sinistra (DistXForo), travetti (DimXForo), "
              "cappa a destra, in serie.",
          kNotaStampa,
          {Stampata("Keq1 (fascia prima del foro)",
                    "1 / [DistXForo / (w1 t E) + DimXForo / ((3 (H - t) b + t w1) E) + dopoX / (w1 t E)]", "daN/cm",
                    Keq1, NumeroDopo(c, "Keq1 = "), 0),
           Stampata("Keq2 (fascia dopo il foro)", "lo stesso con w2 e 4 travetti", "daN/cm", Keq2,
                    NumeroDopo(c, "Keq2 = "), 0),
           Stampata("Kp (post-operam)", "Keq1 + Keq2", "daN/cm", Kp, NumeroDopo(c, "Kp = Keq1 + Keq2 = "), 0),
           Stampata("Ka (ante-operam)", "LatoY t E / LatoX", "daN/cm", Ka, NumeroDopo(c, "\\par Ka = ", 1), 0),
           Stampata("Variazione percentuale", "(Kp - Ka) / Ka 100", "%", (Kp - Ka) / Ka * 100,
                    NumeroDopo(c, "Variazione percentuale = ", 1), 2)}};
}

// Lightweight concrete LC30/33 D1,4 for the beams and secondary joists of method C, joists
// counted: E reduced by (1400 / 2200)², G = E / 2.24 as for every class, so that the tangential
// change (G, 1.2 L) is the axial one (E, L).
CasoValidazione CalcestruzzoLeggeroMetodoC() {
  Progetto p = ProgettoValidazione(Metodo::C);
  p.ContributoTravetti = 1;
  p.Stato[StatoOpera::Post].IndClsCordoli = 13;
  p.ClsPost = CalcestruzzoCatalogo(13);
  const std::string as = ScriviRigidezzeAs(p), tg = ScriviRigidezzeTg(p);
  const double Es = p.ClsSolaio.Ecm, t = p.SpessoreCappa;
  // 22000 ((0.83 x 330 / 10 + 8) / 10)^0.3 taken to 10 daN/cm², times (1400 / 2200)².
  const double E0 = 10 * std::nearbyint(22000 * std::pow((std::nearbyint(0.83 * 330) / 10 + 8) / 10, 0.3));
  const double En = E0 * std::pow(1400.0 / 2200, 2);
  const double anima = (p.AltezzaTravetti - t) * p.BaseTravetti;
  // Direction Y: 9 joists before; after, 2 joists left of the beams in 100 cm and 4 right of
  // them in 220 cm (flanges 50 and 55), and the two beams 20 x 24 of the new concrete.
  const double Ka = (p.LatoX * t + 9 * anima) * Es / p.LatoY;
  const double Kp = (2 * (anima + t * 50) + 4 * (anima + t * 55)) * Es / p.LatoY + 2 * 20 * 24 * En / p.LatoY;
  const double P = (Kp - Ka) / Ka * 100;
  return {"Rigidezza del solaio",
          "Calcestruzzo leggero: modulo di taglio e rigidezza tangenziale, metodo C",
          DatiSolaio(p) + " Travi e travetti secondari in LC30/33 D1,4 (Rck 330, peso 1400 kg/m³): E = 22000 "
                          "((fck + 8) / 10)^0.3 (1400 / 2200)², G = E / 2.24 come per ogni classe. Contributo dei "
                          "travetti; direzione Y: prima 9 travetti, dopo 2 a sinistra delle travi (100 cm, ali 50) e 4 "
                          "a destra (220 cm, ali 55) e le due travi 20 x 24.",
          "E e G: mezza unità (il catalogo li arrotonda); percentuali: mezza unità della seconda cifra "
          "decimale più la singola precisione, e tra assiale e tangenziale l'arrotondamento di G.",
          {Stampata("E del calcestruzzo leggero", "10 round(22000 ((fck + 8)/10)^0.3) (1400/2200)²", "daN/cm²", En,
                    p.ClsPost.Ecm, 0),
           Stampata("G del calcestruzzo leggero", "E / 2.24", "daN/cm²", En / 2.24, p.ClsPost.G, 0),
           Stampata("Variazione assiale in Y", "(Kp - Ka) / Ka 100", "%", P,
                    NumeroDopo(as, "Variazione percentuale = "), 2),
           Stampata("Variazione tangenziale in Y", "la stessa: G / E uguale per ogni parte", "%", P,
                    NumeroDopo(tg, "Variazione percentuale = "), 2, 1e-3)}};
}

// The secondary joists of method C in the default project, as the bill prices them: the beams
// along Y stand at 100..120 and 270..290, the joists span 150 between them and their bars run
// from 2.5 inside the beams' far faces, 185, hooked 10 at each end. 7 joists: 3 below the opening
// (0, 62 and 118, in 130 cm), 4 above it (430, 368, 306, 280, in 150 cm). Concrete: webs and the
// topping of the two strips between the beams.
CasoValidazione ComputoTravettiSecondari() {
  Progetto p = ProgettoValidazione(Metodo::C);
  const std::string doc = Computo(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double L = (s.DimXForo + 2 * s.CordY.Base) - 2 * s.CordY.Copriferro + 2 * 10;
  const double luce = s.DimXForo, fasce = s.DistYForo + (p.LatoY - s.DistYForo - s.DimYForo);
  const int n = 7;
  const std::vector<RigaAcciaio> righe = {{n, 1, 10, L}, {n, 2, 10, L}};
  const double pesoSec = PesoAcciaioComputo(righe, 7850);
  const double pesoTravi = PesoAcciaioComputo({{2, 3, 12, 495}, {2, 3, 12, 495}, {2, 29, 8, 84}}, 7850);
  const double volume = (2 * 470.0 * 20 * 24 + n * s.BaseTravSec * (p.AltezzaTravetti - p.SpessoreCappa) * luce +
                         fasce * p.SpessoreCappa * luce) * 1e-6;
  const std::string riga = "\\intbl  continue\\cell  ";
  return {"Computo dei materiali",
          "Travetti secondari del metodo C",
          "Foro " + Cifra(s.DimXForo, 0) + " x " + Cifra(s.DimYForo, 0) + " cm a (" + Cifra(s.DistXForo, 0) + ", " +
              Cifra(s.DistYForo, 0) + "); travi lungo Y " + Cifra(s.CordY.Base, 0) + " x " + Cifra(s.CordY.Altezza, 0) +
              " cm (copriferro 2.5 cm); travetti secondari " + Cifra(s.BaseTravSec, 0) + " cm a " +
              Cifra(s.IntTravSec, 0) + " cm, posati dai lati del solaio verso il foro: 3 prima e 4 dopo il foro, "
              "ciascuno con 1 Ø10 superiore e 2 Ø10 inferiori da 2.5 cm dentro la faccia lontana di una trave "
              "all'altra, con un gancio di 10 cm a ogni estremo. Calcestruzzo: anime 12 x 20 cm e cappa di 4 cm "
              "delle due fasce rifatte tra le travi, più le travi lungo Y (470 cm, appoggi compresi). Acciaio "
              "7850 kg/m³; il computo arrotonda a 0.1 kg il peso delle barre di un travetto.",
          "lunghezze: mezzo millimetro (stampate a 0.1 cm); peso: mezza unità della cifra stampata (0.05 kg), "
          "perché il riferimento arrotonda le righe come il computo; volume: mezza unità della seconda cifra "
          "decimale stampata.",
          {Stampata("Lunghezza di una barra", "(DimXForo + 2 BY) - 2 c + 2 x 10", "cm", L,
                    NumeroDopo(doc, riga + "sup.\\cell  7 x 1\\cell  \\'d8 10\\cell  "), 1),
           Stampata("Peso delle barre superiori",
                    "7 x (peso di un travetto, 7850 kg/m³ (π 10² / 4) L, arrotondato a 0.1 kg)", "kg",
                    PesoAcciaioComputo({righe[0]}, 7850),
                    NumeroDopo(doc, riga + "sup.\\cell  7 x 1\\cell  \\'d8 10\\cell  205.0\\cell  "), 1),
           Stampata("Peso delle barre inferiori",
                    "7 x (peso di un travetto, 7850 kg/m³ 2 (π 10² / 4) L, arrotondato a 0.1 kg)", "kg",
                    PesoAcciaioComputo({righe[1]}, 7850),
                    NumeroDopo(doc, riga + "inf.\\cell  7 x 2\\cell  \\'d8 10\\cell  205.0\\cell  "), 1),
           Stampata("Peso totale dell'acciaio", "travi lungo Y + travetti secondari", "kg", pesoTravi + pesoSec,
                    NumeroDopo(doc, "Peso totale dell'acciaio = "), 1),
           Stampata("Volume di calcestruzzo", "(2 470 BY HY + 7 b (H - t) l + (w1 + w2) t l) 1e-6", "m³", volume,
                    NumeroDopo(doc, "Volume calcestruzzo = "), 2)}};
}

// What the bill prices, worked by hand: the trimmers along Y run over the whole zone, those along X
// between them; bars with bent legs u = min(H - 2c, LungMaxPiega = 15); stirrups over the opening's
// side at their spacing, with hooks of ten diameters.
struct ComputoAMano {
  double LX = 0, LY = 0;    // cm, one bar along X, along Y
  int nX = 0, nY = 0;       // stirrups of one trimmer
  double stX = 0, stY = 0;  // cm, one stirrup
  double zonaY = 0;         // cm, the trimmers along Y
};
ComputoAMano ComputoRing(const Progetto& p) {
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const DatiCordolo &x = s.CordX, &y = s.CordY;
  const double c = x.Copriferro, u = 15;
  ComputoAMano a;
  const double zonaX = s.DimXForo + 2 * y.Base;
  a.zonaY = s.DimYForo + 2 * x.Base;
  a.LX = zonaX - 2 * c + 2 * u;
  a.LY = a.zonaY - 2 * c + 2 * u;
  a.nX = static_cast<int>(s.DimXForo / x.PassoStaffe) + 1;
  a.nY = static_cast<int>(s.DimYForo / y.PassoStaffe) + 1;
  a.stX = 2 * (10 * x.DiamStaffe / 10.0 + (x.Altezza - 2 * c) + (x.Base - 2 * c));
  a.stY = 2 * (10 * y.DiamStaffe / 10.0 + (y.Altezza - 2 * c) + (y.Base - 2 * c));
  return a;
}

CasoValidazione ComputoMetodoB(int barre, int diametro) {
  Progetto p = ProgettoComputoMetodoB(barre, diametro);
  const std::string doc = Computo(p);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const DatiCordolo &x = s.CordX, &y = s.CordY;
  const ComputoAMano a = ComputoRing(p);
  const double peso = PesoAcciaioComputo(RigheAcciaioMetodoB(p), 7850);
  const double volume = (2 * a.zonaY * y.Base * y.Altezza + 2 * s.DimXForo * x.Base * x.Altezza) * 1e-6;
  const std::string riga = "\\intbl  dir. ";
  const std::string ferri = "\\cell  sup.\\cell  2 x " + std::to_string(x.NFerriSup) + "\\cell  \\'d8 " +
                            std::to_string(x.DiamFerri) + "\\cell  ";
  const bool predefinito = barre == 3 && diametro == 12;
  return {
      "Computo dei materiali",
      predefinito ? "Cerchiatura del foro con cordoli (metodo B)"
                  : "Cerchiatura del foro con cordoli (metodo B), " + std::to_string(barre) + " + " +
                        std::to_string(barre) + " barre Ø" + std::to_string(diametro),
      "Foro " + Cifra(s.DimXForo, 0) + " x " + Cifra(s.DimYForo, 0) +
          " cm con solaio su tutti i lati; cordoli lungo X " + Cifra(x.Base, 0) + " x " + Cifra(x.Altezza, 0) +
          " cm e lungo Y " + Cifra(y.Base, 0) + " x " + Cifra(y.Altezza, 0) +
          " cm, due per direzione; copriferro c = " + Cifra(x.Copriferro, 1) + " cm, " +
          std::to_string(x.NFerriSup) + " + " + std::to_string(x.NFerriInf) + " barre Ø" +
          std::to_string(x.DiamFerri) + " con risvolti u = 15 cm, staffe Ø" + std::to_string(x.DiamStaffe) +
          " a " + Cifra(x.PassoStaffe, 0) +
          " cm con ganci di 10 diametri; acciaio 7850 kg/m³. I cordoli lungo Y coprono tutta la zona (" +
          Cifra(a.zonaY, 0) +
          " cm, angoli compresi), quelli lungo X la luce del foro tra di essi. Il computo arrotonda a 0.1 kg "
          "il peso di un cordolo di ogni riga e lo moltiplica per 2; il riferimento fa lo stesso." +
          (predefinito ? std::string()
                       : " Con barre di questo peso una riga di barre di un cordolo pesa più di 20 kg: un "
                         "peso specifico dell'acciaio sbagliato dello 0.5 % (7810 o 7890 kg/m³) sposta quella "
                         "riga di più di 0.1 kg e il totale stampato."),
      "lunghezze: mezzo millimetro (stampate a 0.1 cm); peso: mezza unità della cifra stampata (0.05 kg), "
      "perché il riferimento arrotonda le righe come il computo; volume: mezza unità della seconda cifra "
      "decimale stampata.",
      {Stampata("Lunghezza delle barre dir. X", "(DimXForo + 2 BY) - 2 c + 2 u", "cm", a.LX,
                NumeroDopo(doc, riga + "X" + ferri), 1),
       Stampata("Lunghezza delle barre dir. Y", "(DimYForo + 2 BX) - 2 c + 2 u", "cm", a.LY,
                NumeroDopo(doc, riga + "Y" + ferri), 1),
       Stampata("Numero di staffe di un cordolo dir. X", "DimXForo / passo + 1", "-", a.nX,
                NumeroDopo(doc, riga + "X\\cell  2 x "), 0),
       Stampata("Lunghezza di una staffa dir. X", "2 (10 Ø + (H - 2 c) + (B - 2 c))", "cm", a.stX,
                NumeroDopo(doc, riga + "X\\cell  2 x " + std::to_string(a.nX) + "\\cell  \\'d8 8\\cell  "), 1),
       Stampata("Peso totale dell'acciaio",
                "Σ righe 2 x (peso di un cordolo, 7850 kg/m³ n (π Ø² / 4) L, arrotondato a 0.1 kg)", "kg",
                peso, NumeroDopo(doc, "Peso totale dell'acciaio = "), 1),
       Stampata("Volume di calcestruzzo", "(2 zonaY BY HY + 2 DimXForo BX HX) 1e-6", "m³", volume,
                NumeroDopo(doc, "Volume calcestruzzo = "), 2)}};
}

}  // namespace

Progetto ProgettoComputoMetodoB(int barre, int diametro) {
  Progetto p = ProgettoValidazione(Metodo::B);
  for (DatiCordolo* c : {&p.Stato[StatoOpera::Post].CordX, &p.Stato[StatoOpera::Post].CordY}) {
    c->NFerriSup = c->NFerriInf = barre;
    c->DiamFerri = diametro;
  }
  return p;
}

std::vector<RigaAcciaio> RigheAcciaioMetodoB(const Progetto& p) {
  const DatiCordolo &x = p.Stato[StatoOpera::Post].CordX, &y = p.Stato[StatoOpera::Post].CordY;
  const ComputoAMano a = ComputoRing(p);
  // Top and bottom bars along X and along Y, stirrups along X and along Y; two trimmers a row.
  return {{2, x.NFerriSup, x.DiamFerri, a.LX}, {2, x.NFerriInf, x.DiamFerri, a.LX},
          {2, y.NFerriSup, y.DiamFerri, a.LY}, {2, y.NFerriInf, y.DiamFerri, a.LY},
          {2, a.nX, x.DiamStaffe, a.stX},      {2, a.nY, y.DiamStaffe, a.stY}};
}

double PesoAcciaioComputo(const std::vector<RigaAcciaio>& righe, double densita) {
  double kg = 0;
  for (const RigaAcciaio& r : righe) {
    // One member's bars: densita x n pi d^2 / 4 x L, with d in mm and L in cm; taken to 0.1 kg with
    // halves to even, as the bill rounds.
    const double uno = densita * 1e-6 * std::numbers::pi * r.Diametro * r.Diametro / 400.0 * r.L * r.Numero;
    kg += r.Membri * std::nearbyint(uno * 10) / 10;
  }
  return kg;
}

std::vector<CasoValidazione> CasiSolaio() {
  return {RigidezzaMetodoA(false),    RigidezzaMetodoA(true),     RigidezzaMetodoB(),
          RigidezzaMetodoBTravetti(),  RigidezzaMetodoCSoloCappa(), RigidezzaMetodoCMargine(),
          RigidezzaDirezioneX(Metodo::A), RigidezzaDirezioneX(Metodo::B),      RigidezzaMetodoCFasce(),
          CalcestruzzoLeggeroMetodoC(), ComputoMetodoB(3, 12), ComputoMetodoB(4, 20), ComputoTravettiSecondari()};
}
