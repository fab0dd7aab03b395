// The member verifications of a state with an opening: governing values and section checks of
// every member that the opening's design method puts to work.
#include "report/verifica_membrature.h"

#include <cmath>
#include <vector>

#include "analysis/checks/flessione.h"
#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "analysis/checks/torsione.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/interrogazioni.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/risolvi_cmb.h"
#include "report/tabelle_modello.h"

namespace {

// Abscissa of an element's start along the developed member (cm). On a level member this is the
// start node's X; along a roof pitch it is the length laid so far, the measure in which the joist
// reinforcement and the internal-force tables are given.
float InizioAsta(const ModelloTelaio& m, int asta) {
  float x = 0;
  for (int i = 0; i < asta && i < m.NumAste(); ++i) x += m.Aste[static_cast<size_t>(i)].L;
  return x;
}

// Demands of a joist segment shared by n joists, for one joist.
ValoriGoverno PerTravetto(ValoriGoverno g, float n) {
  g.MMax /= n;
  g.NMMax /= n;
  g.MMin /= n;
  g.NMMin /= n;
  g.V /= n;
  return g;
}

// Bending and shear of a joist segment (family sel, 2 the main joists). g holds the demands of one
// joist; the model's moment at the shear section gives the tension face.
std::string VerificaTravetto(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int sel, int asta,
                             const ValoriGoverno& g) {
  const float x0 = InizioAsta(m, asta);
  const float Med = MomentoSezioneTaglio(m, asta, g.xV);
  // The shear table uses the material set that the bending check selects: one after the other.
  std::string t = TabFlessione(p, v, sel, g.MMax, g.NMMax, g.MMin, g.NMMin, x0 + g.xMMax, x0 + g.xMMin, 1);
  t += TabTaglioSenzaStaffe(p, v, sel, g.V, x0 + g.xV, Med);
  return t + "\\par ";
}

// Section, bending and shear of a trimmer or beam of the state: CordX when dir is 0, else CordY.
std::string VerificaCordolo(Progetto& p, const ModelloTelaio& m, ModuloVerif& v, int stato, int dir,
                            int asta, const ValoriGoverno& g) {
  const DatiCordolo& c = dir == 0 ? p.Stato[stato].CordX : p.Stato[stato].CordY;
  const float x0 = InizioAsta(m, asta);
  std::string t = TabSezRett(p, stato, dir);
  const EsitoVerif barre =
      DisponiBarre(v, c.Base, c.Altezza, c.Copriferro, c.NFerriSup, c.NFerriInf, c.DiamFerri, c.DiamStaffe);
  if (!barre.ok) t += TestoRosso(barre.messaggio, 20, false, true) + TestoNero("\\par ", 20, false, false);
  t += TabFlessione(p, v, stato, g.MMax, g.NMMax, g.MMin, g.NMMin, x0 + g.xMMax, x0 + g.xMMin, 0);
  t += TabTaglioConStaffe(p, v, stato, dir, g.V, x0 + g.xV);
  return t + "\\par ";
}

// The second model of methods A and C (code 1 or 6): built in place of the main one, tabulated,
// solved without diagrams. False, with the reason appended, when it cannot give figures.
bool SecondoModello(Progetto& p, ModelloTelaio& m, int stato, int modello, std::string& t) {
  AzzeraNodiAste(m);
  const RisultatoModello costruito = CostruisciModello(m, p, stato, modello);
  if (!costruito.Valido) {
    t += AvvisoModello(costruito.Messaggio);
    return false;
  }
  t += TabeModelloTrave(m);
  const RisultatoCMB r = RisolviCMB(m, p, stato, modello);
  if (!r.Convergente) {
    t += AvvisoModello(r.Messaggio);
    return false;
  }
  t += StampaTabe(m, 0, r.VincIniMin, r.VincFinMin);
  if (r.VincIniMin != r.VincIniMax || r.VincFinMin != r.VincFinMax)
    t += StampaTabe(m, 1, r.VincIniMax, r.VincFinMax);
  return true;
}

std::string MetodoA(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato, int& modello) {
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);
  std::string t;
  for (int i = 0; i < m.NumAste(); ++i) {
    t += "\\fs22 Travetto tratto " + DescrTratto(m, i) + "\\fs20\\par ";
    t += TabSezTravetto(p, 2, i);
    t += VerificaTravetto(p, m, v, 2, i, slot[static_cast<size_t>(i)]);
  }
  t += "\\fs20\\b Verifica della trave trasversale\\b0\\par\\par ";
  modello = 1;
  if (SecondoModello(p, m, stato, modello, t)) t += VerificaCordolo(p, m, v, stato, 0, 0, ValoriGovernoAste(m)[0]);
  return t;
}

std::string MetodoC(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato, int& modello) {
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);
  std::string t;
  for (int i = 0; i < m.NumAste(); ++i) {
    t += "\\fs22 Cordolo tratto " + DescrTratto(m, i) + "\\fs20\\par\\par ";
    t += VerificaCordolo(p, m, v, stato, 1, i, slot[static_cast<size_t>(i)]);
  }
  t += "\\fs20\\b Verifica dei travetti secondari in direzione X\\b0\\par\\par ";
  modello = 6;
  if (SecondoModello(p, m, stato, modello, t)) {
    t += TabSezTravetto(p, stato, 0);
    t += VerificaTravetto(p, m, v, stato, 0, ValoriGovernoAste(m)[0]);
  }
  return t;
}

// Torsion handed to the transverse trimmer by the loaded combination, with the sign of the end
// moments F1 / -F4. With slab on both sides it is the larger end moment of the trimmer's segment;
// with slab on one side only the single junction is node B, the start of the second segment: the
// far end of that segment rests on the slab's edge and gives the trimmer nothing.
float TorsioneCordolo(const ModelloTelaio& m, bool prima, bool dopo) {
  if (m.NumAste() < 2) return 0;
  if (prima && dopo) return MaxSollecitazione(m);
  return -SollecitazioniInX(m, 1, 0).M;
}

// Keeps the action of larger magnitude, with its sign.
void Maggiore(float candidato, float& corrente) {
  if (std::fabs(candidato) > std::fabs(corrente)) corrente = candidato;
}

std::string MetodoB(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato) {
  const bool prima = p.SolaioPrimaY[stato] != 0, dopo = p.SolaioDopoY[stato] != 0;
  // Actions on the transverse trimmer: each combination in turn, the larger magnitude kept.
  float Ted = 0, Ved = 0;
  for (int cmb = 0; cmb < 2; ++cmb) {
    CaricaCombinazione(m, cmb);
    Maggiore(TorsioneCordolo(m, prima, dopo), Ted);
    Maggiore(TaglioCordoloTrasversale(m, p, stato), Ved);
  }
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);

  // The joist segments stand for half the cut joists; the model gives them at least half a
  // joist, so the equivalent count never falls to zero.
  const int tagliati = p.NumTravetti[stato].Tagliati;
  const float n = (tagliati < 1 ? 1 : tagliati) * 0.5f;
  const std::string ipotesi =
      "Per questo tratto del modello di calcolo viene considerata una sezione equivalente a " +
      FormatoNumInt(n, 1) + " travetti. Le sollecitazioni di verifica per il singolo travetto si ottengono "
      "dividendo i valori delle precedenti tabelle per " + FormatoNumInt(n, 1) + ".\\par\\par ";

  std::string t;
  int k = 0;
  if (prima && k < m.NumAste()) {
    t += "\\fs22 Travetto tratto " + DescrTratto(m, 0) + "\\fs20\\par " + ipotesi;
    t += TabSezTravetto(p, 2, 0);
    t += VerificaTravetto(p, m, v, 2, 0, PerTravetto(slot[0], n));
    k = 1;
  }
  if (k < m.NumAste()) {
    t += "\\fs22 Cordolo tratto " + DescrTratto(m, k) + "\\fs20\\par\\par ";
    t += VerificaCordolo(p, m, v, stato, 1, k, slot[static_cast<size_t>(k)]);
    ++k;
  }
  if (dopo && k < m.NumAste()) {
    // Without slab before the opening this is the first joist segment: it states the hypothesis itself.
    t += "\\fs22 Travetto tratto " + DescrTratto(m, k) + "\\fs20\\par ";
    t += prima ? "Valgono le stesse ipotesi del tratto " + DescrTratto(m, 0) + ".\\par\\par " : ipotesi;
    t += TabSezTravetto(p, 2, 1);
    t += VerificaTravetto(p, m, v, 2, k, PerTravetto(slot[static_cast<size_t>(k)], n));
  }

  t += "\\fs22\\b\\par Cordolo trasversale in direzione X\\fs20\\b0\\par Verifica a taglio-torsione\\par ";
  if (!prima && !dopo) {
    // The trimmer spans from edge to edge of the slab: the transverse trimmers lie on the
    // supports and take nothing from this model.
    return t + "Il cordolo in direzione Y si estende da bordo a bordo del solaio: il cordolo trasversale "
               "non riceve momento torcente né taglio da questo modello.\\par\\par ";
  }
  // The larger of two magnitudes is printed as one; a single end moment keeps its sign.
  t += prima && dopo ? "Momento torcente sollecitante: Ted = max[ | M(B) |, | M(C) | ] = " +
                           FormatoNumInt(std::fabs(Ted), 1)
                     : "Momento torcente sollecitante: Ted = M(B) = " + FormatoNumInt(Ted, 1);
  t += " daN cm\\par Taglio sollecitante: Ved = " + FormatoNumInt(Ved, 1) +
       " daN\\par\\par ";
  return t + TbTorsione(p, v, stato, std::fabs(Ted), Ved);
}

}  // namespace

std::vector<ValoriGoverno> ValoriGovernoAste(ModelloTelaio& m) {
  std::vector<ValoriGoverno> slot(static_cast<size_t>(m.NumAste()));
  CaricaCombinazione(m, 0);
  for (int i = 0; i < m.NumAste(); ++i) slot[static_cast<size_t>(i)] = InviluppoAsta(m, i);
  CaricaCombinazione(m, 1);
  for (int i = 0; i < m.NumAste(); ++i) MaxVerif(InviluppoAsta(m, i), slot[static_cast<size_t>(i)]);
  // The solution leaves residues of a thousandth of daN cm where a moment is nil (a simple
  // support): they would be checked, and steer the section table, as if they were moments.
  for (ValoriGoverno& g : slot) {
    if (std::fabs(g.MMax) < ResiduoMomento) g.MMax = g.NMMax = g.xMMax = 0;
    if (std::fabs(g.MMin) < ResiduoMomento) g.MMin = g.NMMin = g.xMMin = 0;
  }
  return slot;
}

float MomentoSezioneTaglio(ModelloTelaio& m, int asta, float x) {
  Sollecitazioni s[2];
  for (int cmb = 0; cmb < 2; ++cmb) {
    CaricaCombinazione(m, cmb);
    s[cmb] = SollecitazioniInX(m, asta, x);
  }
  auto segno = [](float M) { return std::fabs(M) < ResiduoMomento ? 0 : (M > 0 ? 1 : -1); };
  if (segno(s[0].M) == 0 || segno(s[0].M) != segno(s[1].M)) return 0;
  // The combination that gives the checked shear: the larger at x, the first on a tie.
  return std::fabs(s[1].V) > std::fabs(s[0].V) ? s[1].M : s[0].M;
}

std::string AvvisoModello(const std::string& messaggio) {
  return TestoRosso(messaggio + " Le sollecitazioni e le verifiche di questo modello non sono riportate.", 20,
                    false, true) +
         TestoNero("\\par\\par ", 20, false, false);
}

std::string VerifTr3(Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato, int& modello) {
  if (stato != 0 && stato != 1) return "";
  switch (modello) {
    case 2: return MetodoA(p, m, v, stato, modello);
    case 3: return MetodoB(p, m, v, stato);
    case 5: return MetodoC(p, m, v, stato, modello);
    default: return "";
  }
}
