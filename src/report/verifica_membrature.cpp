// The member verifications of a state with an opening: governing values and section checks of
// every member that the opening's design method puts to work.
#include "report/verifica_membrature.h"

#include <algorithm>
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
#include "model/armature_membri.h"
#include "model/componenti_carico.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/risolvi_cmb.h"
#include "report/tabelle_modello.h"
#include "report/tabelle_verifiche.h"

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

// Bending and shear of a joist segment of family fam. g holds the demands of one joist; the
// model's moment at the shear section gives the tension face.
std::string VerificaTravetto(const Progetto& p, const ModelloTelaio& m, Famiglia fam, int asta,
                             const ValoriGoverno& g) {
  const float x0 = InizioAsta(m, asta);
  const float Med = MomentoSezioneTaglio(m, asta, g.xV);
  std::string t =
      TabFlessione(Flessione(p, fam, nullptr, g.MMax, g.NMMax, g.MMin, g.NMMin, x0 + g.xMMax, x0 + g.xMMin));
  t += TabTaglioSenzaStaffe(TaglioTravetto(p, fam, g.V, x0 + g.xV, Med));
  return t + "\\par ";
}

// Section, bending and shear of a trimmer or beam of the state: CordX when dir is 0, else CordY.
std::string VerificaCordolo(const Progetto& p, const ModelloTelaio& m, StatoOpera stato, Direzione dir,
                            int asta, const ValoriGoverno& g) {
  const DatiCordolo& c = CordoloDi(p.Stato[Indice(stato)], dir);
  const float x0 = InizioAsta(m, asta);
  std::string t = TabSezRett(SezioneRett(p, stato, dir));
  const SezioneArmata barre = SezioneCordolo(c);
  if (!barre.esito.ok)
    t += TestoRosso(barre.esito.messaggio, 20, false, true) + TestoNero("\\par ", 20, false, false);
  t += TabFlessione(Flessione(p, FamigliaDelloStato(stato), &barre.sezione, g.MMax, g.NMMax, g.MMin, g.NMMin,
                              x0 + g.xMMax, x0 + g.xMMin));
  t += TabTaglioConStaffe(TaglioConStaffe(p, stato, dir, g.V, x0 + g.xV));
  return t + "\\par ";
}

// The beams or trimmers along X, checked at their governing section.
std::string VerificaTraveX(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  return VerificaCordolo(p, m, stato, Direzione::X, 0, ValoriGovernoAste(m)[0]);
}

// A secondary joist with the state's own joist reinforcement and materials.
std::string VerificaTravettoSecondario(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  std::string t = TabSezTravetto(SezioneTravettoDati(p, FamigliaDelloStato(stato), 0));
  t += VerificaTravetto(p, m, FamigliaDelloStato(stato), 0, ValoriGovernoAste(m)[0]);
  return t;
}

// The second model (TraveX or TravettoSecondario): built in place of the main one, tabulated,
// solved without diagrams and checked.
std::string SecondoModello(const Progetto& p, ModelloTelaio& m, StatoOpera stato, TipoModello modello) {
  std::string t = TitoloModello(p, stato, modello);
  AzzeraNodiAste(m);
  const RisultatoModello costruito = CostruisciModello(m, p, ComponentiCarico(p), stato, modello);
  if (!costruito.Valido) return t + AvvisoModello(costruito.Messaggio);
  t += TabeModelloTrave(m);
  const RisultatoCMB r = RisolviCMB(m, p, stato, modello);
  if (!r.Convergente) return t + AvvisoModello(r.Messaggio);
  t += StampaTabe(m, 0, r.VincIniMin, r.VincFinMin);
  if (r.VincIniMin != r.VincIniMax || r.VincFinMin != r.VincFinMax)
    t += StampaTabe(m, 1, r.VincIniMax, r.VincFinMax);
  return t + (modello == TipoModello::TraveX ? VerificaTraveX(p, m, stato) : VerificaTravettoSecondario(p, m, stato));
}

std::string MetodoA(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);
  std::string t;
  for (int i = 0; i < m.NumAste(); ++i) {
    t += "\\fs22 Travetto tratto " + DescrTratto(m, i) + "\\fs20\\par ";
    t += TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, i));
    t += VerificaTravetto(p, m, Famiglia::Solaio, i, slot[static_cast<size_t>(i)]);
  }
  return t;
}

std::string MetodoC(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);
  std::string t;
  for (int i = 0; i < m.NumAste(); ++i) {
    t += "\\fs22 Cordolo tratto " + DescrTratto(m, i) + "\\fs20\\par\\par ";
    t += VerificaCordolo(p, m, stato, Direzione::Y, i, slot[static_cast<size_t>(i)]);
  }
  return t;
}

// Torsion handed to the transverse trimmer by the loaded combination. With slab on both sides it
// is the larger end moment of the trimmer's segment (printed as a magnitude); with slab on one side
// only the single junction is node B, the start of the second segment, and the moment there keeps
// the sign the force table prints: the far end of that segment rests on the slab's edge and gives
// the trimmer nothing.
float TorsioneCordolo(const ModelloTelaio& m, bool prima, bool dopo) {
  if (m.NumAste() < 2) return 0;
  if (prima && dopo) return MaxSollecitazione(m);
  return SollecitazioniInX(m, 1, 0).M;
}

// Shear of the transverse trimmer at the sections where the torsion enters it, its ends, from its
// own model (the model checked just after): the larger end in either combination. Shear and torsion
// act together there. Without that model (it cannot be built or solved) nothing is added.
float TaglioEstremiCordoloX(const Progetto& p, const ModelloTelaio& principale, StatoOpera stato) {
  ModelloTelaio m = principale;  // keeps the sections and materials of the state
  AzzeraNodiAste(m);
  if (!CostruisciModello(m, p, ComponentiCarico(p), stato, TipoModello::TraveX).Valido || m.NumAste() < 1) return 0;
  if (!RisolviCMB(m, p, stato, TipoModello::TraveX).Convergente) return 0;
  float v = 0;
  const int ultima = m.NumAste() - 1;
  for (int cmb = 0; cmb < m.NumCombinazioni(); ++cmb) {
    CaricaCombinazione(m, cmb);
    v = std::max({v, std::fabs(SollecitazioniInX(m, 0, 0).V),
                  std::fabs(SollecitazioniInX(m, ultima, m.Aste[static_cast<size_t>(ultima)].L).V)});
  }
  return v;
}

// Keeps the action of larger magnitude, with its sign.
void Maggiore(float candidato, float& corrente) {
  if (std::fabs(candidato) > std::fabs(corrente)) corrente = candidato;
}

std::string MetodoB(const Progetto& p, ModelloTelaio& m, StatoOpera stato, bool torsione) {
  // Without a cut joist the model is the trimmer along Y alone: no joist segment, no junction.
  const bool travetti = TravettiTagliati(p, stato);
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const bool prima = travetti && g.SolaioPrimaY, dopo = travetti && g.SolaioDopoY;
  // Actions on the transverse trimmer: each combination in turn, the larger magnitude kept. The
  // shear is the larger of what the slab hands it at the junction and its own end shear.
  float Ted = 0, Ved = 0;
  for (int cmb = 0; cmb < 2 && travetti; ++cmb) {
    CaricaCombinazione(m, cmb);
    Maggiore(TorsioneCordolo(m, prima, dopo), Ted);
    Maggiore(TaglioCordoloTrasversale(m, p, stato), Ved);
  }
  if (torsione) Maggiore(TaglioEstremiCordoloX(p, m, stato), Ved);
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);

  // The joist segments stand for half the cut joists.
  const float n = static_cast<float>(g.NumTravetti.Tagliati) * 0.5f;
  const std::string ipotesi =
      "Per questo tratto del modello di calcolo viene considerata una sezione equivalente a " +
      FormatoNumInt(n, 1) + " travetti. Le sollecitazioni di verifica per il singolo travetto si ottengono "
      "dividendo i valori delle precedenti tabelle per " + FormatoNumInt(n, 1) + ".\\par\\par ";

  std::string t;
  int k = 0;
  if (prima && k < m.NumAste()) {
    t += "\\fs22 Travetto tratto " + DescrTratto(m, 0) + "\\fs20\\par " + ipotesi;
    t += TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 0));
    t += VerificaTravetto(p, m, Famiglia::Solaio, 0, PerTravetto(slot[0], n));
    k = 1;
  }
  if (k < m.NumAste()) {
    t += "\\fs22 Cordolo tratto " + DescrTratto(m, k) + "\\fs20\\par\\par ";
    t += VerificaCordolo(p, m, stato, Direzione::Y, k, slot[static_cast<size_t>(k)]);
    ++k;
  }
  if (dopo && k < m.NumAste()) {
    // Without slab before the opening this is the first joist segment: it states the hypothesis itself.
    t += "\\fs22 Travetto tratto " + DescrTratto(m, k) + "\\fs20\\par ";
    t += prima ? "Valgono le stesse ipotesi del tratto " + DescrTratto(m, 0) + ".\\par\\par " : ipotesi;
    t += TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, 1));
    t += VerificaTravetto(p, m, Famiglia::Solaio, k, PerTravetto(slot[static_cast<size_t>(k)], n));
  }

  // Where the opening runs the whole length of the slab in Y no trimmer along X is built.
  if (!torsione) return t;
  t += "\\fs22\\b\\par Cordolo trasversale in direzione X\\fs20\\b0\\par Verifica a taglio-torsione\\par ";
  // The larger of two magnitudes is printed as one; a single end moment keeps its sign.
  if (!travetti)
    t += "Nessun travetto tagliato si innesta nel cordolo: Ted = " + FormatoNumInt(Ted, 1);
  else if (prima && dopo)
    t += "Momento torcente sollecitante: Ted = max[ | M(B) |, | M(C) | ] = " + FormatoNumInt(std::fabs(Ted), 1);
  else
    t += "Momento torcente sollecitante: Ted = M(B) = " + FormatoNumInt(Ted, 1);
  t += " daN cm\\par Taglio sollecitante: Ved = " + FormatoNumInt(Ved, 1) +
       " daN (all'estremità del cordolo, dove agisce Ted)\\par\\par ";
  return t + TbTorsione(VerifTaglioTorsione(p, stato, Ved, std::fabs(Ted)));
}

}  // namespace

std::vector<ValoriGoverno> ValoriGovernoAste(const ModelloTelaio& modello) {
  ModelloTelaio m = modello;  // loading a combination changes the model's working vectors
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

float MomentoSezioneTaglio(const ModelloTelaio& modello, int asta, float x) {
  ModelloTelaio m = modello;  // loading a combination changes the model's working vectors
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

ModelliStato ModelliDelloStato(const Progetto& p, StatoOpera stato) {
  ModelliStato r;
  if (!StatoNoto(stato)) return r;
  if (p.Stato[Indice(stato)].Foro <= 0) {
    r.Principale = TipoModello::Travetto;
    return r;
  }
  const LatiMembri lati = LatiDeiMembri(p, stato);
  const ConteggioTravetti n = GeometriaDelloStato(p, stato).NumTravetti;
  switch (p.ClasseForo) {
    case Metodo::A: {
      // The edge joists are the whole joists beside the opening; the beams along X rest on them.
      const bool bordo = n.Prima + n.Dopo > 0, travi = lati.NumX() > 0;
      r.Principale = bordo ? TipoModello::TravettoBordo : travi ? TipoModello::TraveX : TipoModello::Nessuno;
      if (bordo && travi) r.Secondo = TipoModello::TraveX;
      r.Trasversali = bordo && travi;
      if (!bordo && travi)
        r.Nota = "Nessun travetto integro affianca il foro: le travi trasversali poggiano sui lati del solaio.";
      if (!travi)
        (bordo ? r.NotaSecondo : r.Nota) =
            "Il foro si estende per l'intera lunghezza del solaio in direzione Y: non vi sono travi "
            "trasversali.";
      break;
    }
    case Metodo::B:
      r.Principale = lati.NumY() > 0   ? TipoModello::CordoloY
                     : lati.NumX() > 0 ? TipoModello::TraveX
                                       : TipoModello::Nessuno;
      if (r.Principale == TipoModello::CordoloY && n.Tagliati <= 0)
        r.Nota = "Il foro non taglia alcun travetto: il modello di calcolo è il solo cordolo in direzione Y, "
                 "caricato dal peso proprio e dai carichi che gravano sulla sua larghezza; i cordoli in "
                 "direzione X vi poggiano agli estremi.";
      r.Torsione = lati.NumY() > 0 && lati.NumX() > 0;
      // Without cut joists the trimmers along X meet the trimmer along Y at its bearings: they hand
      // the model no point load.
      r.Trasversali = r.Torsione && n.Tagliati > 0;
      // The trimmers along X carry the cut joists between the trimmers along Y: besides the shear
      // and torsion the main model hands them, they are checked in bending and shear on their span.
      if (r.Torsione) r.Secondo = TipoModello::TraveX;
      if (lati.NumY() == 0 && lati.NumX() > 0)
        r.Nota = "Il foro si estende per l'intera larghezza del solaio in direzione X: non vi sono cordoli in "
                 "direzione Y e i cordoli in direzione X poggiano sui lati del solaio.";
      if (lati.NumY() > 0 && lati.NumX() == 0)
        r.NotaSecondo = "Il foro si estende per l'intera lunghezza del solaio in direzione Y: non vi sono "
                        "cordoli in direzione X.";
      break;
    case Metodo::C: {
      const TravettiSecondari sec = PosizioniTravSec(p, stato);
      const bool secondari = !sec.Sotto.empty() || !sec.Sopra.empty();
      r.Principale = lati.NumY() > 0 ? TipoModello::TraveY
                     : secondari     ? TipoModello::TravettoSecondario
                                     : TipoModello::Nessuno;
      if (lati.NumY() > 0 && secondari) r.Secondo = TipoModello::TravettoSecondario;
      r.Trasversali = lati.NumY() > 0 && secondari;
      if (lati.NumY() == 0 && secondari)
        r.Nota = "Il foro si estende per l'intera larghezza del solaio in direzione X: non vi sono travi in "
                 "direzione Y e i travetti secondari poggiano sui lati del solaio.";
      if (lati.NumY() > 0 && !secondari) r.NotaSecondo = "Accanto al foro non vi sono travetti secondari.";
      break;
    }
  }
  if (r.Principale == TipoModello::Nessuno)
    r.Nota = "Nessun travetto, cordolo o trave affianca il foro: non vi sono elementi da verificare.";
  return r;
}

std::string TitoloModello(const Progetto& p, StatoOpera stato, TipoModello modello) {
  switch (modello) {
    case TipoModello::Travetto: return "\\fs20\\b Verifica del travetto del solaio\\b0\\par\\par ";
    case TipoModello::TraveX:
      return Opere(p.ClasseForo).Cerchiatura ? "\\fs20\\b Verifica dei cordoli in direzione X\\b0\\par\\par "
                               : "\\fs20\\b Verifica della trave trasversale\\b0\\par\\par ";
    case TipoModello::TravettoBordo: return "\\fs20\\b Verifica del travetto posto sul bordo del foro\\par\\par ";
    case TipoModello::CordoloY:
      if (StatoNoto(stato) && !TravettiTagliati(p, stato))
        return "\\fs20\\b Verifica del cordolo in direzione Y\\par\\par ";
      return "\\fs20\\b Verifica della struttura composta da metà dei travetti tagliati e dal cordolo in "
             "direzione Y\\par\\par ";
    case TipoModello::TraveY: return "\\fs20\\b Verifica della trave in direzione Y\\par\\par ";
    case TipoModello::TravettoSecondario: return "\\fs20\\b Verifica dei travetti secondari in direzione X\\b0\\par\\par ";
    default: return "";
  }
}

std::string VerifTr3(const Progetto& p, ModelloTelaio& m, StatoOpera stato, TipoModello& modello) {
  if (!StatoNoto(stato)) return "";
  const ModelliStato piano = ModelliDelloStato(p, stato);
  std::string t;
  switch (modello) {
    case TipoModello::TraveX: return VerificaTraveX(p, m, stato);
    case TipoModello::TravettoSecondario: return VerificaTravettoSecondario(p, m, stato);
    case TipoModello::TravettoBordo: t = MetodoA(p, m, stato); break;
    case TipoModello::CordoloY: t = MetodoB(p, m, stato, piano.Torsione); break;
    case TipoModello::TraveY: t = MetodoC(p, m, stato); break;
    default: return "";
  }
  if (piano.Secondo != TipoModello::Nessuno) {
    modello = piano.Secondo;
    t += SecondoModello(p, m, stato, modello);
  }
  if (!piano.NotaSecondo.empty()) t += "\\fs20 " + piano.NotaSecondo + "\\par\\par ";
  return t;
}
