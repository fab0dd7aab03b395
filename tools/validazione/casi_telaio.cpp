// Validation of the plane-frame solver on beams whose moments, reactions and deflections are known in closed form.
#include <cmath>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/soluzione.h"
#include "casi_gruppi.h"

namespace {

// A 12 x 24 cm rectangle of E = 314470 daN/cm2, span L = 500 cm under q = 1.5 daN/cm (150
// daN/m), each span in two elements so that midspan is a node.
constexpr double E = 314470, b = 12, h = 24, L = 500, q = 1.5;
constexpr double J = b * h * h * h / 12;

// The solution stops at an equilibrium error of 1e-9 of the load and the internal forces are
// kept in single precision: 1e-5 of the figure lies far below any printed digit.
constexpr double kRel = 1e-5;

struct Vincolo {
  int nodo, rotazione, y, x;
};

// Spans of length L along X, nodes every L/2, loaded by q downwards on every element.
ModelloTelaio Trave(int campate, const std::vector<Vincolo>& vincoli) {
  ModelloTelaio m;
  const int mat = TrovaMateriale(m, static_cast<float>(E), 0, 2500, "C25/30");
  const int sez = TrovaSezione(m, 1, {static_cast<float>(b), static_cast<float>(h), 0, 0, 0, 0});
  for (int i = 0; i < 2 * campate; ++i)
    AggiungiAsta(m, static_cast<float>(i * L / 2), 0, static_cast<float>((i + 1) * L / 2), 0, mat, sez);
  DimensionaCasi(m, 1);
  for (const Vincolo& v : vincoli) ImpostaVincoli(m, v.nodo, v.rotazione, v.y, v.x);
  // Element loads hold the opposite of the action: +q across the axis pushes along -y'.
  for (AstaTelaio& a : m.Aste) a.Q2 = static_cast<float>(q);
  return m;
}

// Bending moment positive when it stretches the bottom fibres (the program's tables count a
// sagging moment negative).
double Momento(const ModelloTelaio& m, int asta, double x) {
  return -SollecitazioniInX(m, asta, static_cast<float>(x)).M;
}
// Support reaction, upwards: the jump of the shear across the node.
double Reazione(const ModelloTelaio& m, int nodo) {
  double r = 0;
  if (nodo < m.NumAste()) r += SollecitazioniInX(m, nodo, 0).V;
  if (nodo > 0) r -= SollecitazioniInX(m, nodo - 1, static_cast<float>(L / 2)).V;
  return r;
}
// Downward deflection of a node, cm.
double Freccia(const ModelloTelaio& m, int nodo) { return -m.Spostamenti[static_cast<size_t>(3 * nodo + 2)]; }

ConfrontoValidazione Figura(const std::string& grandezza, const std::string& formula, const std::string& unita,
                            double riferimento, double programma, int decimali) {
  return {grandezza, formula, unita, riferimento, programma, kRel * std::fabs(riferimento), decimali};
}

const std::string kDati = "Sezione rettangolare b = " + Cifra(b, 0) + " cm, h = " + Cifra(h, 0) +
                          " cm (J = b h³/12 = " + Cifra(J, 0) + " cm⁴), E = " + Cifra(E, 0) +
                          " daN/cm²; campata L = " + Cifra(L, 0) + " cm; carico uniforme q = " +
                          Cifra(q, 2) + " daN/cm (" + Cifra(q * 100, 0) + " daN/m). ";
const std::string kNota =
    "1e-5 del valore di riferimento: la soluzione si arresta a un errore di equilibrio di 1e-9 "
    "del carico e le sollecitazioni sono conservate in singola precisione.";

}  // namespace

std::vector<CasoValidazione> CasiTelaio() {
  std::vector<CasoValidazione> casi;
  {
    ModelloTelaio m = Trave(1, {{0, 0, 1, 1}, {2, 0, 1, 0}});
    RisolviTelaio(m);
    casi.push_back({"Telaio piano", "Trave semplicemente appoggiata",
                    kDati + "Appoggio fisso in A (x = 0), carrello in B (x = L).", kNota,
                    {Figura("Momento in mezzeria", "q L² / 8", "daN cm", q * L * L / 8, Momento(m, 0, L / 2), 1),
                     Figura("Reazione in A", "q L / 2", "daN", q * L / 2, Reazione(m, 0), 2),
                     Figura("Reazione in B", "q L / 2", "daN", q * L / 2, Reazione(m, 2), 2),
                     Figura("Freccia in mezzeria", "5 q L⁴ / (384 E J)", "cm",
                            5 * q * std::pow(L, 4) / (384 * E * J), Freccia(m, 1), 5)}});
  }
  {
    ModelloTelaio m = Trave(1, {{0, 1, 1, 1}, {2, 1, 1, 0}});
    RisolviTelaio(m);
    casi.push_back({"Telaio piano", "Trave incastrata alle due estremità",
                    kDati + "Incastro in A (x = 0) e in B (x = L), libero lo scorrimento assiale in B.", kNota,
                    {Figura("Momento all'incastro A", "-q L² / 12", "daN cm", -q * L * L / 12, Momento(m, 0, 0), 1),
                     Figura("Momento all'incastro B", "-q L² / 12", "daN cm", -q * L * L / 12,
                            Momento(m, 1, L / 2), 1),
                     Figura("Momento in mezzeria", "q L² / 24", "daN cm", q * L * L / 24, Momento(m, 0, L / 2), 1),
                     Figura("Reazione in A", "q L / 2", "daN", q * L / 2, Reazione(m, 0), 2),
                     Figura("Freccia in mezzeria", "q L⁴ / (384 E J)", "cm", q * std::pow(L, 4) / (384 * E * J),
                            Freccia(m, 1), 5)}});
  }
  {
    ModelloTelaio m = Trave(1, {{0, 1, 1, 1}, {2, 0, 1, 0}});
    RisolviTelaio(m);
    casi.push_back({"Telaio piano", "Trave incastrata in A e appoggiata in B",
                    kDati + "Incastro in A (x = 0), carrello in B (x = L).", kNota,
                    {Figura("Momento all'incastro A", "-q L² / 8", "daN cm", -q * L * L / 8, Momento(m, 0, 0), 1),
                     Figura("Momento in mezzeria", "q L² / 16", "daN cm", q * L * L / 16, Momento(m, 0, L / 2), 1),
                     Figura("Reazione in A", "5 q L / 8", "daN", 5 * q * L / 8, Reazione(m, 0), 2),
                     Figura("Reazione in B", "3 q L / 8", "daN", 3 * q * L / 8, Reazione(m, 2), 2),
                     Figura("Freccia in mezzeria", "q L⁴ / (192 E J)", "cm", q * std::pow(L, 4) / (192 * E * J),
                            Freccia(m, 1), 5)}});
  }
  {
    ModelloTelaio m = Trave(2, {{0, 0, 1, 1}, {2, 0, 1, 0}, {4, 0, 1, 0}});
    RisolviTelaio(m);
    casi.push_back({"Telaio piano", "Trave continua su due campate uguali",
                    kDati + "Appoggi in A (x = 0), B (x = L) e C (x = 2 L).", kNota,
                    {Figura("Momento sull'appoggio intermedio B", "-q L² / 8", "daN cm", -q * L * L / 8,
                            Momento(m, 2, 0), 1),
                     Figura("Reazione in A", "3 q L / 8", "daN", 3 * q * L / 8, Reazione(m, 0), 2),
                     Figura("Reazione in B", "10 q L / 8", "daN", 10 * q * L / 8, Reazione(m, 2), 2),
                     Figura("Reazione in C", "3 q L / 8", "daN", 3 * q * L / 8, Reazione(m, 4), 2)}});
  }
  return casi;
}
