// The span of the members across the opening zone along X, from the bearings the opening builds.
#include "model/luci_membri.h"

#include <algorithm>
#include <vector>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/stato.h"

LuceTrasversale LuceMembriX(const Progetto& p, StatoOpera stato) {
  LuceTrasversale l;
  if ((!StatoNoto(stato)) || p.Stato[stato].Foro == 0) return l;
  const std::vector<Membro> membri = MembriForo(p, stato);
  // Without a bearing on a side the member runs into the slab's support there.
  l.Inizio = 0;
  l.Fine = p.LatoX;
  l.Sostegno1 = l.Sostegno2 = true;
  const OpereMetodo opere = Opere(p.ClasseForo);
  if (opere.TraviSuiTravetti) {
    l.Presente = ContaMembri(membri, Direzione::X) > 0;
    // The beams rest on the first whole joist on each side; none stands there where the zone
    // comes within a joist of the slab's side.
    const PosizioniTravetti t = ContaTravetti(p, stato);
    const AppoggiTravi appoggi = AppoggiTraviA(p, stato);
    const float semiBase = p.BaseTravetti / 2;
    if (appoggi.Prima) {
      l.Inizio = t.xPrima - semiBase;
      l.Sostegno1 = false;
    }
    if (appoggi.Dopo) {
      l.Fine = t.xDopo + semiBase;
      l.Sostegno2 = false;
    }
    return l;
  }
  if (opere.TravettiSecondari) {
    const TravettiSecondari s = PosizioniTravSec(p, stato);
    l.Presente = !s.Sotto.empty() || !s.Sopra.empty();
  } else if (opere.MembriX) {
    l.Presente = ContaMembri(membri, Direzione::X) > 0;
  } else {
    return l;
  }
  // Otherwise the members along Y are the bearings.
  for (const Membro& m : membri) {
    if (m.Dir == Direzione::X) continue;
    const float asse = (m.Faccia1 + m.Faccia2) / 2;
    if (m.Dopo) {
      l.Fine = asse;
      l.Sostegno2 = false;
    } else {
      l.Inizio = asse;
      l.Sostegno1 = false;
    }
  }
  return l;
}

float LunghezzaSulTravetto(const Progetto& p, StatoOpera stato) {
  const LuceTrasversale l = LuceMembriX(p, stato);
  float lunghezza = l.Luce() / 2;
  for (const Membro& m : MembriForo(p, stato)) {
    if (m.Dir != Direzione::X) continue;
    float lato = lunghezza;
    if (!l.Sostegno1) lato = std::max(lato, l.Luce() / 2 + (l.Inizio - m.Cls1));
    if (!l.Sostegno2) lato = std::max(lato, l.Luce() / 2 + (m.Cls2 - l.Fine));
    return lato;
  }
  return lunghezza;
}

std::optional<float> LunghezzaTravetti(const Progetto& p, Famiglia fam) {
  const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam);
  if (!stato) return p.LatoY;
  if (!Opere(p.ClasseForo).TravettiSecondari || p.Stato[*stato].Foro == 0) return std::nullopt;
  const LuceTrasversale l = LuceMembriX(p, *stato);
  if (!l.Presente) return std::nullopt;
  return l.Luce();
}
