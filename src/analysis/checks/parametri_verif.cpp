// The material set of the members about to be checked.
#include "analysis/checks/parametri_verif.h"

#include "model/materiali.h"
#include "model/stato.h"

MaterialiVerif MaterialiVerifica(const Progetto& p, Famiglia f) {
  MaterialiVerif m;
  int livello = -1;
  // The records come from the catalogue by index: the project's copies may predate a change.
  RecCalcestruzzo clsRec;
  RecAcciaio accRec;
  const RecCalcestruzzo* cls = nullptr;
  const RecAcciaio* acciaio = nullptr;
  switch (f) {
    case Famiglia::Ante:
    case Famiglia::Post: {
      const StatoSolaio& s = p.Stato[*StatoDellaFamiglia(f)];
      livello = s.LivConoscenzaCordoli;
      clsRec = CalcestruzzoCatalogo(s.IndClsCordoli);
      accRec = AcciaioCatalogo(s.IndAcciaioCordoli);
      cls = &clsRec;
      acciaio = &accRec;
      m.CoeffAlfaCC = f == Famiglia::Ante ? 1.0 : 0.85;
      break;
    }
    case Famiglia::Solaio:
      livello = p.LivConoscenza;
      clsRec = CalcestruzzoCatalogo(p.IndCls);
      accRec = AcciaioCatalogo(p.IndAcciaio);
      cls = &clsRec;
      acciaio = &accRec;
      m.CoeffAlfaCC = 1.0;
      break;
  }
  const double fc = FattoreConfidenza(livello);
  m.Valido = fc > 0 && cls && acciaio;
  m.FckVerif = m.Valido ? cls->Fck / 10.0 / fc : 0;
  m.FykVerif = m.Valido ? acciaio->Fyk / 10.0 / fc : 0;
  return m;
}

double FcdVerif(const MaterialiVerif& m) { return m.CoeffAlfaCC * m.FckVerif * 10 / m.GammaC; }

double FydVerif(const MaterialiVerif& m) { return m.FykVerif * 10 / m.GammaS; }

sezioni::LeggiMateriali LeggiVerif(const MaterialiVerif& m) {
  sezioni::LeggiMateriali l;
  l.fcd = m.CoeffAlfaCC * m.FckVerif / m.GammaC;
  l.fyd = m.FykVerif / m.GammaS;
  // eps_ud = 0.9 eps_uk of the ductility class handed over (NTC 2018 4.1.2.1.2.2).
  l.epsUd = 0.9 * m.AllungUk / 100.0;
  return l;
}
