// Validation of the section checks: bending resistance, shear without and with stirrups, torsion.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/taglio.h"
#include "analysis/checks/torsione.h"
#include "analysis/sezioni/presso_flessione.h"
#include "casi_gruppi.h"
#include "model/stato.h"

namespace {

// Materials worked by hand: C25/30 (fck = 0.83 Rck), B450C, gamma_c 1.5, gamma_s 1.15, FC 1.
constexpr double Rck = 30, fck = 0.83 * Rck, fyk = 450, gammaC = 1.5, gammaS = 1.15;  // N/mm2
constexpr double fyd = fyk / gammaS;

double AreaBarre(int n, double dmm) { return n * std::numbers::pi * dmm * dmm / 400; }  // cm2

const std::string kMateriali = "C25/30: fck = 0.83 Rck = " + Cifra(fck, 1) +
                               " N/mm², γc = 1.5; B450C: fyk = " + Cifra(fyk, 0) +
                               " N/mm², γs = 1.15; FC = 1. ";
const std::string kNotaFloat =
    "1e-5 del valore di riferimento: il programma calcola le resistenze in singola precisione.";

// NEd in kN, compression positive; 0 for simple bending, which also checks the axial limits.
CasoValidazione Flessione(double NEd) {
  // 30 x 40 rectangle, 3 bars of 16 mm with their centre 4.6 cm from the bottom face; existing
  // member, alpha_cc = 1.
  const double b = 30, h = 40, d = 35.4, As = AreaBarre(3, 16), fcd = fck / gammaC;
  Progetto p = ProgettoValidazione(Metodo::B);
  const MaterialiVerif v = MaterialiVerifica(p, Famiglia::Ante);
  sezioni::SezionePoligonale s;
  s.vertici = {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2}};
  for (double x : {-10.4, 0.0, 10.4}) s.barre.push_back({x, h / 2 - d, AreaBarre(1, 16)});
  const sezioni::RisultatoNM r = sezioni::MomentoResistente(s, LeggiVerif(v), NEd, 1, 0);
  // Parabola-rectangle block at eps_cu: resultant Cc = 17/21 b x fcd at 99/238 x from the edge;
  // the bars yield (eps_s = 0.0035 (d - x) / x stays above fyd / Es in both cases). Forces in kN
  // (cm2 x N/mm2 x 0.1), moments about mid-depth, where the section's centroid lies.
  const double T = As * fyd * 0.1;
  const double x = (T + NEd) / (17.0 / 21.0 * b * fcd * 0.1);  // cm
  const double Cc = 17.0 / 21.0 * b * x * fcd * 0.1;
  const double MRd = (Cc * (h / 2 - 99.0 / 238.0 * x) + T * (d - h / 2)) / 100;  // kN m
  const bool semplice = NEd == 0;
  CasoValidazione caso{
      "Sezioni",
      semplice ? "Flessione semplice di una sezione rettangolare"
               : "Pressoflessione di una sezione rettangolare, N = " + Cifra(NEd, 0) + " kN",
      "Sezione 30 x 40 cm, 3 barre Ø16 (As = " + Cifra(As, 3) +
          " cm²) con il centro a 4.6 cm dal lembo teso "
          "(d = 35.4 cm); " +
          kMateriali + "Membratura esistente: αcc = 1, fcd = fck / γc = " + Cifra(fcd, 2) +
          " N/mm², fyd = " + Cifra(fyd, 2) +
          " N/mm². Calcestruzzo parabola-rettangolo (εc2 = 0.002, εcu = 0.0035), acciaio "
          "elastico-perfettamente "
          "plastico; sforzo normale di compressione N = " +
          Cifra(NEd, 0) + " kN; momento attorno al baricentro della sezione (h/2), Cc = 17/21 b x fcd.",
      "1e-3 del valore di riferimento: l'asse neutro è cercato per bisezione fino a quella precisione.",
      {Relativa("Profondità dell'asse neutro x",
                semplice ? "As fyd / (17/21 b fcd)" : "(As fyd + N) / (17/21 b fcd)", "cm", x,
                r.profAsseNeutro, 1e-3, 3),
       Relativa("Momento resistente MRd",
                semplice ? "As fyd (d - 99/238 x)" : "Cc (h/2 - 99/238 x) + As fyd (d - h/2)", "kN m", MRd,
                r.MRx, 1e-3, 2)}};
  if (semplice) {
    const double NRdMax = ((b * h - As) * fcd + As * std::min(fyd, 200000 * 0.002)) * 0.1;  // kN
    caso.Confronti.push_back(Relativa("Sforzo normale resistente di compressione",
                                      "(b h - As) fcd + As min(fyd, Es εc2)", "kN", NRdMax, r.NRdMax, 1e-3,
                                      1));
    caso.Confronti.push_back(
        Relativa("Sforzo normale resistente di trazione", "-As fyd", "kN", -T, r.NRdMin, 1e-3, 1));
  }
  return caso;
}

// NTC 2018 (4.1.23) without axial force, N and mm.
double VRdSenzaArmatura(double bw, double d, double Asl) {
  const double k = std::min(1 + std::sqrt(200 / d), 2.0);
  const double rho1 = std::min(Asl / (bw * d), 0.02);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  return std::max(0.18 * k * std::cbrt(100 * rho1 * fck) / gammaC, vmin) * bw * d;
}

CasoValidazione TaglioSenzaStaffe() {
  Progetto p = ProgettoValidazione(Metodo::B);
  const MaterialiVerif v = MaterialiVerifica(p, Famiglia::Solaio);
  const double bw = 12, d = 20.9, As2 = AreaBarre(2, 12), As1 = AreaBarre(1, 8);
  const auto programma = [&](double As) {
    return VRdSenzaStaffe(v, static_cast<float>(bw), static_cast<float>(d), static_cast<float>(As));
  };
  return {"Sezioni",
          "Taglio di un travetto senza armatura trasversale (NTC 2018, 4.1.23)",
          "Anima bw = 12 cm, altezza utile d = 20.9 cm; " + kMateriali +
              "VRd = max(0.18 k (100 ρ1 fck)^(1/3) / γc, vmin) bw d con k = 1 + (200/d)^0.5 ≤ 2 "
              "(d in mm), vmin = 0.035 k^1.5 fck^0.5, ρ1 = Asl / (bw d) ≤ 0.02. Armatura tesa: "
              "2 Ø12 (Asl = " +
              Cifra(As2, 3) + " cm²) nel primo calcolo, 1 Ø8 (Asl = " + Cifra(As1, 3) +
              " cm²) nel secondo, dove governa vmin.",
          kNotaFloat,
          {Relativa("VRd con 2 Ø12", "max(0.18 k (100 ρ1 fck)^(1/3) / γc, vmin) bw d", "daN",
                    VRdSenzaArmatura(bw * 10, d * 10, As2 * 100) / 10, programma(As2), 1e-5, 1),
           Relativa("VRd con 1 Ø8 (vmin)", "vmin bw d", "daN",
                    VRdSenzaArmatura(bw * 10, d * 10, As1 * 100) / 10, programma(As1), 1e-5, 1)}};
}

CasoValidazione TaglioConStaffe(float passo) {
  // Existing trimmer along X, 30 x 40, cover 3, bars of 16 mm, two-leg stirrups of 8 mm: d = 40
  // - (3 + 0.8 + 0.8) = 35.4 cm; alpha_cc = 1, no axial force (alpha_c = 1).
  Progetto p = ProgettoValidazione(Metodo::B);
  p.Stato[StatoOpera::Ante].CordX = {.Base = 30,
                      .Altezza = 40,
                      .DiamFerri = 16,
                      .Copriferro = 3,
                      .DiamStaffe = 8,
                      .PassoStaffe = passo,
                      .NFerriSup = 3,
                      .NFerriInf = 3};
  const RisultatoTaglio r = ResTaglioStaffe(p, StatoOpera::Ante, Direzione::X, 10000, 0);
  const double bw = 30, d = 35.4, s = passo, Asw = AreaBarre(2, 8);
  const double fcd = fck / gammaC * 10, fydc = fyd * 10;  // daN/cm2
  // Strut angle where the stirrups and the struts give the same resistance, within 1 .. 2.5.
  const double cotBilancio = std::sqrt(std::max(bw * 0.5 * fcd * s / (Asw * fydc) - 1, 0.0));
  const double cot = std::clamp(cotBilancio, 1.0, 2.5);
  const double VRsd = 0.9 * d * Asw / s * fydc * cot;
  const double VRcd = 0.9 * d * bw * 0.5 * fcd * cot / (1 + cot * cot);
  return {
      "Sezioni",
      "Taglio di un cordolo con staffe a " + Cifra(passo, 0) + " cm (NTC 2018, 4.1.27 e 4.1.28)",
      "Sezione 30 x 40 cm, copriferro 3 cm, barre Ø16, staffe Ø8 a due bracci (Asw = " + Cifra(Asw, 4) +
          " cm²) a passo s = " + Cifra(passo, 0) + " cm, d = 35.4 cm; " + kMateriali +
          "Membratura esistente: αcc = 1, αc = 1, f'cd = 0.5 fcd. cot θ dall'eguaglianza "
          "VRsd = VRcd: cot² = bw f'cd s / (Asw fyd) - 1 = " +
          Cifra(cotBilancio * cotBilancio, 3) + ", limitata a 1 ≤ cot ≤ 2.5.",
      kNotaFloat,
      {Relativa("cot θ usata", "min(max((bw f'cd s / (Asw fyd) - 1)^0.5, 1), 2.5)", "-", cot, r.cot, 1e-5, 3),
       Relativa("VRsd (staffe)", "0.9 d (Asw / s) fyd cot", "daN", VRsd, r.VRsd, 1e-5, 1),
       Relativa("VRcd (bielle)", "0.9 d bw αc f'cd cot / (1 + cot²)", "daN", VRcd, r.VRcd, 1e-5, 1),
       Relativa("VRd", "min(VRsd, VRcd)", "daN", std::min(VRsd, VRcd), 10000 / r.rapporto, 1e-5, 1)}};
}

CasoValidazione Torsione() {
  // New trimmer along X, 35 x 24, cover 2.5, stirrups of 8 mm at 15 cm, 3 + 3 bars of 14 mm.
  Progetto p = ProgettoValidazione(Metodo::B);
  p.Stato[StatoOpera::Post].CordX = {.Base = 35,
                      .Altezza = 24,
                      .DiamFerri = 14,
                      .Copriferro = 2.5f,
                      .DiamStaffe = 8,
                      .PassoStaffe = 15,
                      .NFerriSup = 3,
                      .NFerriInf = 3};
  const RisultatoTorsione r = VerifTaglioTorsione(p, StatoOpera::Post, 1500, 40000);
  const double B = 35, H = 24, s = 15, d = 20;
  const double t = std::max(B * H / (2 * (B + H)), 2 * (2.5 + 0.8 + 1.4 / 2));  // cm
  const double Ak = (B - t) * (H - t), uk = 2 * ((B - t) + (H - t));
  const double As = AreaBarre(1, 8), Al = AreaBarre(6, 14), cot = 1;
  const double fcd = 0.85 * fck / gammaC * 10, fydc = fyd * 10;  // daN/cm2
  return {"Sezioni",
          "Taglio e torsione di un cordolo (NTC 2018, 4.1.38, 4.1.39, 4.1.40)",
          "Cordolo nuovo 35 x 24 cm, copriferro 2.5 cm, staffe Ø8 a 15 cm, 3 + 3 barre Ø14 (Al = " +
              Cifra(Al, 3) + " cm²); " + kMateriali + "Membratura nuova: αcc = 0.85, fcd = " + Cifra(fcd, 2) +
              " daN/cm², f'cd = 0.5 fcd; d = 24 - (2.5 + 0.8 + 0.7) = 20 cm. Sezione cava equivalente: t = "
              "max(A/u, 2 (c + Ø staffa + Ø barra / 2)) = " +
              Cifra(t, 2) + " cm, Ak = (B - t)(H - t) = " + Cifra(Ak, 1) +
              " cm², uk = 2 ((B - t) + (H - t)) = " + Cifra(uk, 1) +
              " cm. Un solo angolo delle bielle per taglio e torsione, cot θ = 1.",
          kNotaFloat,
          {Relativa("TRcd (bielle)", "2 Ak t f'cd cot / (1 + cot²)", "daN cm",
                    2 * Ak * t * 0.5 * fcd * cot / (1 + cot * cot), r.TRcd, 1e-5, 0),
           Relativa("TRsd (staffe)", "2 Ak (As / s) fyd cot", "daN cm", 2 * Ak * As / s * fydc * cot, r.TRsd,
                    1e-5, 0),
           Relativa("TRld (armatura longitudinale)", "2 Ak (Al / uk) fyd / cot", "daN cm",
                    2 * Ak * Al / uk * fydc / cot, r.TRld, 1e-5, 0),
           Relativa("VRcd (bielle)", "0.9 d b f'cd cot / (1 + cot²)", "daN",
                    0.9 * d * B * 0.5 * fcd * cot / (1 + cot * cot), r.VRcd, 1e-5, 1)}};
}

}  // namespace

std::vector<CasoValidazione> CasiSezioni() {
  return {Flessione(0),        Flessione(300),     TaglioSenzaStaffe(),
          TaglioConStaffe(15), TaglioConStaffe(5), Torsione()};
}
