// Section data of a member: rectangle with its bars and stirrups, joist with its steel at two abscissae.
#include "analysis/checks/tabelle_sezione.h"

#include "analysis/checks/sezione_verif.h"
#include "model/materiali.h"
#include "model/stato.h"

std::optional<DatiSezioneRett> SezioneRett(const Progetto& p, StatoOpera stato, Direzione dir) {
  if (!StatoNoto(stato)) return std::nullopt;
  const DatiCordolo& T = CordoloDi(p.Stato[stato], dir);
  DatiSezioneRett d;
  d.B = T.Base;
  d.H = T.Altezza;
  d.AfSup = AreaFerro(T.DiamFerri) * T.NFerriSup;
  d.AfInf = AreaFerro(T.DiamFerri) * T.NFerriInf;
  d.Ast = 2 * AreaFerro(T.DiamStaffe);  // two stirrup legs
  d.Passo = T.PassoStaffe;
  return d;
}

std::optional<DatiSezioneTravetto> SezioneTravettoDati(const Progetto& p, Famiglia fam, int lato) {
  FamigliaTravetti f;
  if (!DatiFamiglia(p, fam, f)) return std::nullopt;
  DatiSezioneTravetto d;
  d.Rettangolare = p.SpessoreCappa <= 3;
  d.Bsup = f.I;
  d.Binf = f.B;
  d.H = f.H;
  d.Hsup = p.SpessoreCappa;
  d.Fine = lato != 0;
  ArmatureTravetto(p, fam, lato == 0 ? 0.0f : f.L, d.AfSupEstremo, d.AfInfEstremo);
  ArmatureTravetto(p, fam, f.L * 0.5f, d.AfSupMezzeria, d.AfInfMezzeria);
  d.CoprSup = f.CoprSup;
  d.CoprInf = f.CoprInf;
  return d;
}
