// The loads the frame models use: components along and across the slab, the governing
// variable load of the secondary slab.
#include "model/componenti_carico.h"

#include "model/cliente_carichi.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "model/unita.h"

void ComponentiCarico(Progetto& p) {
  if (p.Tipologia != 1) p.AngoloFalda = 0;
  float c = 1, s = 0;
  SenCosFalda(p, c, s);
  p.G1Perp = DaNm2InDaNcm2(p.G1 * c);
  p.G1Par = DaNm2InDaNcm2(p.G1 * s);
  p.G2Perp = DaNm2InDaNcm2(p.G2 * c);
  p.G2Par = DaNm2InDaNcm2(p.G2 * s);
  if (p.Tipologia <= 0) {
    p.QPerp = DaNm2InDaNcm2(p.Q);
    p.QPar = 0;
    return;
  }
  // On a pitched roof the snow lies on the horizontal projection: per unit of slab it is
  // QNeve c, of which c is across the slab and s along it.
  if (!CombinaVariabili(p.Q, p.QNeve, p.Psi0Q, p.Psi0Neve).NeveDominante) {
    if (p.Tipologia == 1) {
      p.QPerp = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve * c * c + p.Q * c);
      p.QPar = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve * s * c + p.Q * s);
    } else {
      p.QPerp = DaNm2InDaNcm2(p.QNeve * p.Psi0Neve + p.Q);
      p.QPar = 0;
    }
  } else {
    if (p.Tipologia == 1) {
      p.QPerp = DaNm2InDaNcm2(p.Psi0Q * p.Q * c + p.QNeve * c * c);
      p.QPar = DaNm2InDaNcm2(p.Psi0Q * p.Q * s + p.QNeve * s * c);
    } else {
      p.QPerp = DaNm2InDaNcm2(p.Psi0Q * p.Q + p.QNeve);
      p.QPar = 0;
    }
  }
}

void CaricoCombinatoSecondario(Progetto& p) {
  if (p.ClasseForo != Metodo::C) return;
  if (p.Tipologia <= 0) {
    p.QCombSec = p.QSec;
    return;
  }
  // The same choice of leading action as the main slab's, with the secondary slab's loads.
  p.QCombSec = CombinaVariabili(p.QSec, p.QNeveSec, p.Psi0Q, p.Psi0Neve).Valore;
}

AnalisiCarichiRelazione PreparaRelazione(Progetto& p) {
  AnalisiCarichiRelazione a;
  ComponentiCarico(p);
  // Loads the analysis refused to compute are not the project's: no analysis is shown.
  if (!p.CarichiRifiutati) {
    a.Principale = RTFCarichi(p, 2);
    if (p.ClasseForo == Metodo::C) {
      const StatoSolaio& st = p.Stato[1];
      if (st.Foro > 0 && (st.BaseTravSec != p.BaseTravetti || st.IntTravSec != p.InterasseTravetti))
        a.Secondaria = RTFCarichi(p, 1);
      CaricoCombinatoSecondario(p);
    }
  }
  CaricaMateriali(p);
  return a;
}
