// The solution of a state's model: both restraint variants, the load cases, the combinations.
#include "analysis/frame/risolvi_cmb.h"

#include "analysis/frame/combinazioni.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/incastro_parziale.h"
#include "analysis/frame/soluzione.h"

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

RisultatoCMB RisolviCMB(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello) {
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
  return ris;
}
