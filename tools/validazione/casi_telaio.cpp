// Validation of the plane-frame solver on beams whose moments, reactions and deflections are known in closed
// form.
#include <algorithm>
#include <cmath>

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/risolvi_cmb.h"
#include "analysis/frame/risultati_modello.h"
#include "analysis/frame/soluzione.h"
#include "casi_gruppi.h"
#include "model/cliente_carichi.h"
#include "model/componenti_carico.h"
#include "model/geometria.h"
#include "model/stato.h"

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

// Spans of length L along X, nodes every L/2, loaded by q downwards on every element, solved: the
// solution is its combination 0.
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
  RisolviTelaio(m);
  CombinazioneDaSoluzione(m, "q");
  return m;
}

// Bending moment at abscissa x of an element, positive when it stretches the bottom fibres (the
// program's tables count a sagging moment negative under loads in the physical sense).
ConfrontoValidazione Momento(const ModelloTelaio& m, const std::string& dove, const std::string& formula,
                             double riferimento, int asta, double x) {
  return Relativa("Momento " + dove, formula, "daN cm", riferimento,
                  -SollecitazioniInX(m, 0, asta, static_cast<float>(x)).M, kRel, 1);
}
// Support reaction at a node, upwards: the jump of the shear across it.
ConfrontoValidazione Reazione(const ModelloTelaio& m, const std::string& nome, const std::string& formula,
                              double riferimento, int nodo) {
  double r = 0;
  if (nodo < m.NumAste()) r += SollecitazioniInX(m, 0, nodo, 0).V;
  if (nodo > 0) r -= SollecitazioniInX(m, 0, nodo - 1, static_cast<float>(L / 2)).V;
  return Relativa("Reazione in " + nome, formula, "daN", riferimento, r, kRel, 2);
}
// Downward deflection at midspan of the first span (node 1), cm.
ConfrontoValidazione Freccia(const ModelloTelaio& m, const std::string& formula, double riferimento) {
  return Relativa("Freccia in mezzeria", formula, "cm", riferimento, -m.Spostamenti[5], kRel, 5);
}

const std::string kDati = "Sezione rettangolare b = " + Cifra(b, 0) + " cm, h = " + Cifra(h, 0) +
                          " cm (J = b h³/12 = " + Cifra(J, 0) + " cm⁴), E = " + Cifra(E, 0) +
                          " daN/cm²; campata L = " + Cifra(L, 0) + " cm; carico uniforme q = " + Cifra(q, 2) +
                          " daN/cm (" + Cifra(q * 100, 0) + " daN/m). ";
const std::string kNota =
    "1e-5 del valore di riferimento: la soluzione si arresta a un errore di equilibrio di 1e-9 "
    "del carico e le sollecitazioni sono conservate in singola precisione.";

// A one-element model of the report: its span and the governing values of its element.
struct ModelloRisolto {
  double L = 0;  // cm
  ValoriGoverno g;
};

// Model `modello` of state `stato` as the report models it: built from the project, solved for
// both restraint variants and the three load cases, combined, and its governing values merged.
ModelloRisolto ModelloDellaRelazione(Progetto& p, StatoOpera stato, TipoModello modello) {
  ModelloTelaio m;
  PreparaModello(m, p, stato);
  CostruisciModello(m, p, ComponentiCarico(p), stato, modello);
  RisolviCMB(m, p, stato, modello);
  ModelloRisolto r;
  r.L = m.NumAste() > 0 ? m.Aste[0].L : std::nan("");
  r.g = InviluppoAsta(m, 0, 0);
  MaxVerif(InviluppoAsta(m, 1, 0), r.g);
  return r;
}

// The joist of the default slab as the report models it.
CasoValidazione TravettoDellaRelazione() {
  Progetto p = ProgettoValidazione(Metodo::A);
  p.G1 = 300;
  p.G2 = 200;
  p.Q = 200;
  const ValoriGoverno g = ModelloDellaRelazione(p, StatoOpera::Ante, TipoModello::Travetto).g;

  const double Lt = p.LatoY, i = p.InterasseTravetti;
  const double qd = (p.GammaG1 * p.G1 + p.GammaG2 * p.G2 + p.GammaQ * p.Q) / 10000 * i;  // daN/cm
  const double kMin = 0.25, kMax = 0.75;  // partial fixity of the "Minimo" and "Massimo" codes
  return {
      "Telaio piano",
      "Travetto del solaio predefinito, modello della relazione",
      "Solaio senza foro (ante-operam), travetto di luce L = LatoY = " + Cifra(Lt, 0) +
          " cm a interasse i = " + Cifra(i, 0) + " cm; G1 = " + Cifra(p.G1, 0) + ", G2 = " + Cifra(p.G2, 0) +
          ", Q = " + Cifra(p.Q, 0) + " daN/m²; combinazione SLU γG1 = " + Cifra(p.GammaG1, 2) +
          ", γG2 = " + Cifra(p.GammaG2, 2) + ", γQ = " + Cifra(p.GammaQ, 2) +
          ": qd = (γG1 G1 + γG2 G2 + γQ Q) i = " + Cifra(qd, 4) +
          " daN/cm. Vincoli di estremità dei travetti predefiniti: semi-incastro 0.25 (variante \"Minimo\") "
          "e 0.75 (variante \"Massimo\") a entrambe le estremità, cioè momenti d'estremità k qd L²/12; "
          "il momento in campata governa con k = 0.25, quello all'appoggio con k = 0.75.",
      kNota,
      {Relativa("Momento massimo in campata", "qd L²/8 - 0.25 qd L²/12", "daN cm",
                qd * Lt * Lt / 8 - kMin * qd * Lt * Lt / 12, g.MMax, kRel, 1),
       Relativa("Ascissa del momento massimo", "L / 2", "cm", Lt / 2, g.xMMax, kRel, 2),
       Relativa("Momento minimo all'appoggio", "-0.75 qd L²/12", "daN cm", -kMax * qd * Lt * Lt / 12, g.MMin,
                kRel, 1),
       Relativa("Taglio all'appoggio", "qd L / 2", "daN", qd * Lt / 2, std::fabs(g.V), kRel, 2)}};
}

// The default project of design method `metodo` with the loads of its load analysis, as the
// report driver hands them to the frame models.
Progetto ProgettoConCarichi(Metodo metodo) {
  Progetto p = ProgettoValidazione(metodo);
  CalcolaCarichi(p);
  return p;
}

const std::string kCarichi = "Carichi dell'analisi dei carichi del solaio predefinito: ";

// The axes of the joists a method A beam rests on, the first whole ones beside the opening, from
// the joist layout by hand: axes at e + k i, e the margin left by the whole spacings that fit in
// LatoX - b.
struct AppoggiTraveA {
  double e = 0, a1 = 0, a2 = 0;  // cm
};
AppoggiTraveA AssiAppoggioTraveA(const Progetto& p) {
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double b = p.BaseTravetti, i = p.InterasseTravetti;
  const double n = std::floor((p.LatoX - b) / i), e = (p.LatoX - n * i) / 2;
  return {e, e + i * std::floor((s.DistXForo - b / 2 - e) / i),
          e + i * std::ceil((s.DistXForo + s.DimXForo + b / 2 - e) / i)};
}

// Method A: the transverse beam rests on the first whole joist on each side of the opening and is
// checked on the span between their axes, found here from the joist layout by hand.
CasoValidazione TraveTrasversaleMetodoA() {
  Progetto p = ProgettoConCarichi(Metodo::A);
  const ModelloRisolto r = ModelloDellaRelazione(p, StatoOpera::Post, TipoModello::TraveX);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double b = p.BaseTravetti, i = p.InterasseTravetti;
  const auto [e, a1, a2] = AssiAppoggioTraveA(p);
  const double L = a2 - a1;
  const double luce = std::max<double>(p.LatoY - s.DistYForo - s.DimYForo, s.DistYForo);
  const double w = (luce + s.CordX.Base) / 2, S = s.CordX.Base * s.CordX.Altezza * 2500e-6;
  const double qd = p.GammaG1 * (p.G1 * w / 10000 + S) + p.GammaG2 * (p.G2 * w / 10000 + s.CordX.CaricoG2 / 100) +
                    p.GammaQ * p.Q * w / 10000;
  return {
      "Telaio piano",
      "Trave trasversale del metodo A sulla luce costruita",
      "Foro " + Cifra(s.DimXForo, 0) + " x " + Cifra(s.DimYForo, 0) + " cm a " + Cifra(s.DistXForo, 0) +
          " cm dal lato X = 0; travetti b = " + Cifra(b, 0) + " cm a interasse i = " + Cifra(i, 0) +
          " cm con gli assi a x = " + Cifra(e, 0) + " + k i cm. La trave poggia sui primi travetti integri "
          "accanto al foro, con gli assi a x = " + Cifra(a1, 0) + " e x = " + Cifra(a2, 0) +
          " cm: luce L = " + Cifra(L, 0) + " cm (non la dimensione del foro, " + Cifra(s.DimXForo, 0) +
          " cm). " + kCarichi + "G1 = " + Cifra(p.G1, 2) + ", G2 = " + Cifra(p.G2, 2) + ", Q = " +
          Cifra(p.Q, 0) + " daN/m². Trave " + Cifra(s.CordX.Base, 0) + " x " + Cifra(s.CordX.Altezza, 0) +
          " cm (peso proprio S = " + Cifra(S, 2) + " daN/cm, carico aggiuntivo pX = " +
          Cifra(s.CordX.CaricoG2, 0) + " daN/m); striscia dei travetti tagliati w = (max(LatoY - "
          "DistYForo - DimYForo, DistYForo) + B) / 2 = " + Cifra(w, 1) +
          " cm; qd = γG1 (G1 w + S) + γG2 (G2 w + pX) + γQ Q w = " + Cifra(qd, 3) +
          " daN/cm. Vincoli: appoggi (variante \"Minimo\") e semi-incastri 0.25 (variante \"Massimo\"), "
          "momenti d'estremità -0.25 qd L²/12.",
      kNota,
      {Relativa("Luce della trave", "asse - asse dei travetti d'appoggio", "cm", L, r.L, kRel, 1),
       Relativa("Momento massimo in campata", "qd L²/8", "daN cm", qd * L * L / 8, r.g.MMax, kRel, 0),
       Relativa("Momento minimo all'appoggio", "-0.25 qd L²/12", "daN cm", -0.25 * qd * L * L / 12, r.g.MMin,
                kRel, 0),
       Relativa("Taglio all'appoggio", "qd L / 2", "daN", qd * L / 2, std::fabs(r.g.V), kRel, 1)}};
}

// Method C: the secondary joists rest on the two beams along Y and span between their axes.
CasoValidazione TravettoSecondarioMetodoC() {
  Progetto p = ProgettoConCarichi(Metodo::C);
  const ModelloRisolto r = ModelloDellaRelazione(p, StatoOpera::Post, TipoModello::TravettoSecondario);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double L = s.DimXForo + s.CordY.Base, i = s.IntTravSec;
  const float qComb = CaricoCombinatoSecondario(p);
  const double q = (p.GammaG1 * p.G1Sec + p.GammaG2 * p.G2Sec + p.GammaQ * qComb) / 10000 * i;
  return {"Telaio piano",
          "Travetto secondario del metodo C sulla luce costruita",
          "Foro " + Cifra(s.DimXForo, 0) + " x " + Cifra(s.DimYForo, 0) + " cm; travi in direzione Y larghe BY = " +
              Cifra(s.CordY.Base, 0) + " cm ai due lati: il travetto secondario poggia sulle travi, luce fra gli "
              "assi L = DimXForo + BY = " + Cifra(L, 0) + " cm. " + kCarichi + "G1 = " + Cifra(p.G1Sec, 2) +
              ", G2 = " + Cifra(p.G2Sec, 2) + ", Q = " + Cifra(qComb, 0) +
              " daN/m² sull'interasse i = " + Cifra(i, 0) + " cm: qd = (γG1 G1 + γG2 G2 + γQ Q) i = " +
              Cifra(q, 4) +
              " daN/cm. Vincoli dei travetti secondari predefiniti: semi-incastro 0.5 (variante \"Minimo\") "
              "e incastro (variante \"Massimo\"): il momento in campata governa con 0.5, qd L²/8 - 0.5 qd "
              "L²/12 = qd L²/12, quello all'appoggio con l'incastro, -qd L²/12.",
          kNota,
          {Relativa("Luce del travetto secondario", "DimXForo + BY", "cm", L, r.L, kRel, 1),
           Relativa("Momento massimo in campata", "qd L²/8 - 0.5 qd L²/12", "daN cm", q * L * L / 12, r.g.MMax,
                    kRel, 0),
           Relativa("Momento minimo all'appoggio", "-qd L²/12", "daN cm", -q * L * L / 12, r.g.MMin, kRel, 0),
           Relativa("Taglio all'appoggio", "qd L / 2", "daN", q * L / 2, std::fabs(r.g.V), kRel, 1)}};
}

// Point load `caso` (0 g1, 1 g2) that the model of the member carrying the members along X of
// state 1 takes at node B, as a downward force.
double CaricoNodaleB(Progetto& p, TipoModello modello, int caso) {
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, modello);
  return m.NumNodi() > 1 ? -m.CasiCarico[static_cast<size_t>(caso)].Nodali3[1] : std::nan("");
}

// The members along X rest at each end on the member that carries them (method A: the joist on
// the edge of the opening; method B: the trimmer along Y), which takes their end reaction as a
// point load: half their own weight and half their line load over the span they are built on.
CasoValidazione ReazioniDeiMembriX() {
  constexpr float kMuro = 1500;  // daN/m, a wall standing on the members along X
  Progetto a = ProgettoConCarichi(Metodo::A), b = ProgettoConCarichi(Metodo::B);
  a.Stato[StatoOpera::Post].CordX.CaricoG2 = b.Stato[StatoOpera::Post].CordX.CaricoG2 = kMuro;
  const StatoSolaio& sa = a.Stato[StatoOpera::Post];
  const StatoSolaio& sb = b.Stato[StatoOpera::Post];
  const AppoggiTraveA ap = AssiAppoggioTraveA(a);
  const double a1 = ap.a1, a2 = ap.a2;
  const double i = a.InterasseTravetti, La = a2 - a1, Lb = sb.DimXForo + sb.CordY.Base;
  // The joists between the two bearings are the cut ones; each beam takes a quarter of their
  // span Ln on its side (the slab before the opening zone, DistYForo - BX).
  const double n = La / i - 1, Ln = sa.DistYForo - sa.CordX.Base, P = n * i * Ln / 4;
  const double Sa = sa.CordX.Base * sa.CordX.Altezza * 2500e-6, Sb = sb.CordX.Base * sb.CordX.Altezza * 2500e-6;
  // The method A beam passes 5 cm beyond the joist it rests on: it is built b / 2 + 5 past the
  // joist's axis, and that stretch weighs on the edge joist too.
  const double sbalzo = a.BaseTravetti / 2 + 5;
  const double pX = kMuro / 100.0;
  return {"Telaio piano",
          "Carichi trasmessi dai membri in direzione X al membro che li sostiene",
          "Progetti predefiniti dei metodi A e B con un muro di pX = " + Cifra(kMuro, 0) +
              " daN/m sui membri in direzione X. " + kCarichi + "G1 = " + Cifra(a.G1, 2) + ", G2 = " +
              Cifra(a.G2, 2) + " daN/m². Metodo A: trave " + Cifra(sa.CordX.Base, 0) + " x " +
              Cifra(sa.CordX.Altezza, 0) + " cm (S = " + Cifra(Sa, 2) +
              " daN/cm) sui travetti con gli assi a x = " + Cifra(a1, 0) + " e " + Cifra(a2, 0) +
              " cm, luce L = " + Cifra(La, 0) + " cm; travetti tagliati n = L / i - 1 = " + Cifra(n, 0) +
              " a interasse i = " + Cifra(i, 0) + " cm, luce Ln = DistYForo - BX = " + Cifra(Ln, 0) +
              " cm, striscia P = n i Ln / 4 = " + Cifra(P, 0) + " cm² sul travetto di bordo. Metodo B: cordolo " +
              Cifra(sb.CordX.Base, 0) + " x " + Cifra(sb.CordX.Altezza, 0) + " cm (S = " + Cifra(Sb, 2) +
              " daN/cm) fra gli assi dei cordoli in direzione Y, L = DimXForo + BY = " + Cifra(Lb, 0) +
              " cm. Il membro in direzione X, appoggiato alle estremità, vi trasmette w L / 2 di ogni "
              "carico distribuito w che porta; la trave del metodo A, costruita fino a 5 cm oltre il travetto "
              "d'appoggio, gli trasmette anche il peso del tratto oltre l'asse, e = b / 2 + 5 = " +
              Cifra(sbalzo, 0) + " cm.",
          "1e-5 del valore di riferimento: i carichi sono calcolati in singola precisione.",
          {Relativa("Metodo A, carico g1 sul travetto di bordo", "P G1 + S (L / 2 + e)", "daN",
                    P * a.G1 / 10000 + Sa * (La / 2 + sbalzo), CaricoNodaleB(a, TipoModello::TravettoBordo, 0), kRel, 2),
           Relativa("Metodo A, carico g2 sul travetto di bordo", "P G2 + pX L / 2", "daN",
                    P * a.G2 / 10000 + pX * La / 2, CaricoNodaleB(a, TipoModello::TravettoBordo, 1), kRel, 2),
           Relativa("Metodo B, carico g1 sul cordolo in direzione Y", "S L / 2", "daN", Sb * Lb / 2,
                    CaricoNodaleB(b, TipoModello::CordoloY, 0), kRel, 2),
           Relativa("Metodo B, carico g2 sul cordolo in direzione Y", "pX L / 2", "daN", pX * Lb / 2,
                    CaricoNodaleB(b, TipoModello::CordoloY, 1), kRel, 2)}};
}

// Method C: the beam along Y carries on every stretch its own weight and the G2 and Q that stand on
// its own width; beside the opening the secondary joists hand it half the strip between the beams.
// The loads of each stretch by hand, and their sum reaching the supports in the first combination.
CasoValidazione TraveYMetodoC() {
  Progetto p = ProgettoConCarichi(Metodo::C);
  ModelloTelaio m;
  PreparaModello(m, p, StatoOpera::Post);
  CostruisciModello(m, p, ComponentiCarico(p), StatoOpera::Post, TipoModello::TraveY);
  RisolviCMB(m, p, StatoOpera::Post, TipoModello::TraveY);
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const double bY = s.CordY.Base, w = s.DimXForo / 2.0, S = bY * s.CordY.Altezza * 2500e-6;
  const double pY = s.CordY.CaricoG2 / 100.0;
  const float qComb = CaricoCombinatoSecondario(p);
  const double g1f = S, g2f = p.G2 / 10000.0 * bY + pY, qf = p.Q / 10000.0 * bY;
  const double g1l = g1f + p.G1Sec / 10000.0 * w, g2l = g2f + p.G2Sec / 10000.0 * w,
               ql = qf + qComb / 10000.0 * w;
  const double Ln = GeometriaDelloStato(p, StatoOpera::Post).ZonaForoYIni, Lo = s.DimYForo, Lf = p.LatoY - s.DistYForo - s.DimYForo;
  const double qdl = p.GammaG1 * g1l + p.GammaG2 * g2l + p.GammaQ * ql;
  const double qdf = p.GammaG1 * g1f + p.GammaG2 * g2f + p.GammaQ * qf;
  auto carico = [&](int caso, int asta) {
    return m.NumAste() > asta ? -static_cast<double>(m.CasiCarico[static_cast<size_t>(caso)].Q2[static_cast<size_t>(asta)])
                              : std::nan("");
  };
  double reazioni = std::nan("");
  if (m.NumAste() == 3 && CombinazioneDisponibile(m, 0))
    reazioni = std::fabs(SollecitazioniInX(m, 0, 0, 0).V) + std::fabs(SollecitazioniInX(m, 0, 2, m.Aste[2].L).V);
  return {"Telaio piano",
          "Trave in direzione Y del metodo C: carichi di ogni tratto",
          "Trave " + Cifra(bY, 0) + " x " + Cifra(s.CordY.Altezza, 0) + " cm (S = " + Cifra(S, 2) +
              " daN/cm, carico aggiuntivo pY = " + Cifra(s.CordY.CaricoG2, 0) + " daN/m) lungo tutto il solaio: "
              "tratto prima del foro Ln = " + Cifra(Ln, 0) + " cm, lungo il foro " + Cifra(Lo, 0) +
              " cm, dopo il foro Lf = " + Cifra(Lf, 0) + " cm. " + kCarichi + "G2 = " + Cifra(p.G2, 2) +
              ", Q = " + Cifra(p.Q, 0) + " daN/m² sulla larghezza propria BY = " + Cifra(bY, 0) +
              " cm in ogni tratto; accanto al foro i travetti secondari portano metà della striscia fra le "
              "travi, w = DimXForo / 2 = " + Cifra(w, 0) + " cm, con G1 = " + Cifra(p.G1Sec, 2) + ", G2 = " +
              Cifra(p.G2Sec, 2) + ", Q = " + Cifra(qComb, 0) +
              " daN/m². Combinazione SLU: qd = γG1 g1 + γG2 g2 + γQ q in ogni tratto; le due reazioni "
              "sommano qd L di tutti i tratti.",
          "1e-5 del valore di riferimento per i carichi (singola precisione); 1e-4 per le reazioni, "
          "dalla soluzione del telaio.",
          {Relativa("g1 accanto al foro", "S + G1s w", "daN/cm", g1l, carico(0, 0), kRel, 3),
           Relativa("g2 accanto al foro", "G2 BY + pY + G2s w", "daN/cm", g2l, carico(1, 0), kRel, 3),
           Relativa("q accanto al foro", "Q BY + Qs w", "daN/cm", ql, carico(2, 2), kRel, 3),
           Relativa("g2 lungo il foro", "G2 BY + pY", "daN/cm", g2f, carico(1, 1), kRel, 3),
           Relativa("q lungo il foro", "Q BY", "daN/cm", qf, carico(2, 1), kRel, 3),
           Relativa("Somma delle reazioni SLU", "qd (Ln + Lf) + qd,foro DimYForo", "daN",
                    qdl * (Ln + Lf) + qdf * Lo, reazioni, 1e-4, 1)}};
}

}  // namespace

std::vector<CasoValidazione> CasiTelaio() {
  const double M8 = q * L * L / 8, R2 = q * L / 2, EJ = E * J, L4 = std::pow(L, 4);
  const ModelloTelaio a = Trave(1, {{0, 0, 1, 1}, {2, 0, 1, 0}});
  const ModelloTelaio ii = Trave(1, {{0, 1, 1, 1}, {2, 1, 1, 0}});
  const ModelloTelaio ia = Trave(1, {{0, 1, 1, 1}, {2, 0, 1, 0}});
  const ModelloTelaio c = Trave(2, {{0, 0, 1, 1}, {2, 0, 1, 0}, {4, 0, 1, 0}});
  return {
      {"Telaio piano",
       "Trave semplicemente appoggiata",
       kDati + "Appoggio fisso in A (x = 0), carrello in B (x = L).",
       kNota,
       {Momento(a, "in mezzeria", "q L² / 8", M8, 0, L / 2), Reazione(a, "A", "q L / 2", R2, 0),
        Reazione(a, "B", "q L / 2", R2, 2), Freccia(a, "5 q L⁴ / (384 E J)", 5 * q * L4 / (384 * EJ))}},
      {"Telaio piano",
       "Trave incastrata alle due estremità",
       kDati + "Incastro in A (x = 0) e in B (x = L), libero lo scorrimento assiale in B.",
       kNota,
       {Momento(ii, "all'incastro A", "-q L² / 12", -q * L * L / 12, 0, 0),
        Momento(ii, "all'incastro B", "-q L² / 12", -q * L * L / 12, 1, L / 2),
        Momento(ii, "in mezzeria", "q L² / 24", q * L * L / 24, 0, L / 2),
        Reazione(ii, "A", "q L / 2", R2, 0), Freccia(ii, "q L⁴ / (384 E J)", q * L4 / (384 * EJ))}},
      {"Telaio piano",
       "Trave incastrata in A e appoggiata in B",
       kDati + "Incastro in A (x = 0), carrello in B (x = L).",
       kNota,
       {Momento(ia, "all'incastro A", "-q L² / 8", -M8, 0, 0),
        Momento(ia, "in mezzeria", "q L² / 16", q * L * L / 16, 0, L / 2),
        Reazione(ia, "A", "5 q L / 8", 5 * q * L / 8, 0), Reazione(ia, "B", "3 q L / 8", 3 * q * L / 8, 2),
        Freccia(ia, "q L⁴ / (192 E J)", q * L4 / (192 * EJ))}},
      {"Telaio piano",
       "Trave continua su due campate uguali",
       kDati + "Appoggi in A (x = 0), B (x = L) e C (x = 2 L).",
       kNota,
       {Momento(c, "sull'appoggio intermedio B", "-q L² / 8", -M8, 2, 0),
        Reazione(c, "A", "3 q L / 8", 3 * q * L / 8, 0), Reazione(c, "B", "10 q L / 8", 10 * q * L / 8, 2),
        Reazione(c, "C", "3 q L / 8", 3 * q * L / 8, 4)}},
      TravettoDellaRelazione(),
      TraveTrasversaleMetodoA(),
      TravettoSecondarioMetodoC(),
      TraveYMetodoC(),
      ReazioniDeiMembriX()};
}
