// The loads the frame models use: components along and across the slab, the governing
// variable load of the secondary slab.
#include "model/componenti_carico.h"

#include "model/cliente_carichi.h"
#include "model/geometria.h"
#include "model/stato.h"
#include "model/unita.h"

ComponentiCarichi ComponentiCarico(const Progetto& p) {
  ComponentiCarichi k;
  k.QCombSec = CaricoCombinatoSecondario(p);
  float c = 1, s = 0;
  SenCosFalda(p, c, s);
  k.G1Perp = DaNm2InDaNcm2(p.G1 * c);
  k.G1Par = DaNm2InDaNcm2(p.G1 * s);
  k.G2Perp = DaNm2InDaNcm2(p.G2 * c);
  k.G2Par = DaNm2InDaNcm2(p.G2 * s);
  if (!Copertura(p)) {
    k.QPerp = DaNm2InDaNcm2(p.Q);
    k.QPar = 0;
    return k;
  }
  // On a pitched roof the snow lies on the horizontal projection: per unit of slab it is
  // QNeve c, of which c is across the slab and s along it.
  if (!CombinaVariabili(p.Q, p.QNeve, p.Psi0Q, p.Psi0Neve).NeveDominante) {
    if (CoperturaAFalda(p)) {
      k.QPerp = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve * c * c + p.Q * c);
      k.QPar = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve * s * c + p.Q * s);
    } else {
      k.QPerp = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve + p.Q);
      k.QPar = 0;
    }
  } else {
    if (CoperturaAFalda(p)) {
      k.QPerp = DaNm2InDaNcm2(p.Psi0Q * p.Q * c + p.QNeve * c * c);
      k.QPar = DaNm2InDaNcm2(p.Psi0Q * p.Q * s + p.QNeve * s * c);
    } else {
      k.QPerp = DaNm2InDaNcm2(p.Psi0Q * p.Q + p.QNeve);
      k.QPar = 0;
    }
  }
  return k;
}

float CaricoCombinatoSecondario(const Progetto& p) {
  if (!Opere(p.ClasseForo).TravettiSecondari) return 0;
  if (!Copertura(p)) return p.QSec;
  // The same choice of leading action as the main slab's, with the secondary slab's loads.
  return CombinaVariabili(p.QSec, p.QNeveSec, p.Psi0Q, p.Psi0Neve).Valore;
}

AnalisiCarichiRelazione AnalisiCarichiDellaRelazione(const Progetto& p) {
  AnalisiCarichiRelazione a;
  // Loads the analysis refused to compute are not the project's: no analysis is shown.
  if (p.CarichiRifiutati) return a;
  // The engine is filled with each slab's data in turn: that working copy is not the project.
  Progetto lavoro = p;
  a.Principale = RTFCarichi(lavoro, Famiglia::Solaio);
  if (Opere(p.ClasseForo).TravettiSecondari) {
    const StatoSolaio& st = p.Stato[StatoOpera::Post];
    if (st.Foro > 0 && (st.BaseTravSec != p.BaseTravetti || st.IntTravSec != p.InterasseTravetti))
      a.Secondaria = RTFCarichi(lavoro, Famiglia::Post);
  }
  return a;
}
