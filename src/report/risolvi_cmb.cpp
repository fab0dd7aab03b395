// The beam model solution of the report: both restraint variants, combinations, diagrams, and
// the merge of governing values.
#include "report/risolvi_cmb.h"

#include <cmath>

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/diagrammi.h"
#include "analysis/frame/incastro_parziale.h"
#include "analysis/frame/soluzione.h"
#include "drawing/canvas.h"

namespace {

// Solves the three load cases for one restraint variant and keeps each result with its status.
void RisolviVariante(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello, int codIni,
                     int codFin, bool massimo, RisultatoCMB& ris) {
  auto annota = [&](const RisultatoSoluzione& r) {
    if (!r.Convergente() && ris.Convergente) {
      ris.Convergente = false;
      ris.Messaggio = r.Messaggio;
    }
  };
  annota(IncastroParziale(m, p, stato, codIni, codFin, modello));
  VincoliEstremi(m, codIni, codFin);
  for (int caso = 0; caso < m.NumCasiCarico(); ++caso) {
    const RisultatoSoluzione r = RisolviCondizione(m, p, stato, caso, modello);
    annota(r);
    CasoCarico& c = m.CasiCarico[static_cast<size_t>(caso)];
    (massimo ? c.SpostMax : c.SpostMin) = m.Spostamenti;
    (massimo ? c.ForzeMax : c.ForzeMin) = m.Forze;
    (massimo ? c.ConvergenteMax : c.ConvergenteMin) = r.Convergente();
  }
}

}  // namespace

RisultatoCMB RisolviCMB(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello,
                        Canvas* diagrammi) {
  RisultatoCMB ris;
  CodiciVincolo(p, stato, modello, 1, ris.VincIniMax, ris.VincFinMax);
  CodiciVincolo(p, stato, modello, 0, ris.VincIniMin, ris.VincFinMin);
  if (m.NumAste() == 0 || m.NumCasiCarico() == 0) {
    ris.Convergente = false;
    ris.Messaggio = "Il modello di calcolo non contiene aste: nessuna soluzione.";
    return ris;
  }
  RisolviVariante(m, p, stato, modello, ris.VincIniMax, ris.VincFinMax, true, ris);
  RisolviVariante(m, p, stato, modello, ris.VincIniMin, ris.VincFinMin, false, ris);
  CreaCombinazioniSLU(m, p);
  if (diagrammi) {
    const DatiDiagrammi dati = DatiDiagrammiModello(m, p);
    // The picture starts blank so that a state drawn again shows one pair of curves.
    diagrammi->Pulisci(QBColor(15));
    Diagrammi d(*diagrammi, dati);
    ScalaDiagrammi(d, 0, 1);
    DisegnaMomento(d, 0, 1);
    DisegnaTaglio(d, 0, 1);
  }
  return ris;
}

void MaxVerif(const ValoriGoverno& c, ValoriGoverno& r) {
  const bool sostituisciMax = std::fabs(r.MMax - c.MMax) < 1e-5f ? c.NMMax > r.NMMax
                                                                 : c.MMax > r.MMax;
  if (sostituisciMax) {
    r.MMax = c.MMax;
    r.xMMax = c.xMMax;
    r.NMMax = c.NMMax;
  }
  const bool sostituisciMin = std::fabs(r.MMin - c.MMin) < 1e-5f ? c.NMMin > r.NMMin
                                                                 : c.MMin < r.MMin;
  if (sostituisciMin) {
    r.MMin = c.MMin;
    r.xMMin = c.xMMin;
    r.NMMin = c.NMMin;
  }
  if (std::fabs(c.V) > std::fabs(r.V)) {
    r.V = c.V;
    r.xV = c.xV;
  }
}
