// Start-up values of the section checks and selection of the material set before a check.
#include "analysis/checks/parametri_verif.h"

#include "model/materiali.h"
#include "model/stato.h"

void InitVerif(ModuloVerif& v) { v = ModuloVerif{}; }

bool ImpostaMatVerif(const Progetto& p, ModuloVerif& v, int sel) {
  int livello = -1;
  // The records come from the catalogue by index: the project's copies may predate a change.
  RecCalcestruzzo clsRec;
  RecAcciaio accRec;
  const RecCalcestruzzo* cls = nullptr;
  const RecAcciaio* acciaio = nullptr;
  switch (sel) {
    case 0:
    case 1:
      livello = p.Stato[sel].LivConoscenzaCordoli;
      clsRec = CalcestruzzoCatalogo(p.Stato[sel].IndClsCordoli);
      accRec = AcciaioCatalogo(p.Stato[sel].IndAcciaioCordoli);
      cls = &clsRec;
      acciaio = &accRec;
      v.CoeffAlfaCC = sel == 0 ? 1.0 : 0.85;
      break;
    case 2:
      livello = p.LivConoscenza;
      clsRec = CalcestruzzoCatalogo(p.IndCls);
      accRec = AcciaioCatalogo(p.IndAcciaio);
      cls = &clsRec;
      acciaio = &accRec;
      v.CoeffAlfaCC = 1.0;
      break;
    default:
      break;
  }
  const double fc = FattoreConfidenza(livello);
  const bool valido = fc > 0 && cls && acciaio;
  v.FckVerif = valido ? cls->Fck / 10.0 / fc : 0;
  v.FykVerif = valido ? acciaio->Fyk / 10.0 / fc : 0;
  v.ResistenzeVerif[0] = v.FckVerif / v.GammaC;
  v.ResistenzeVerif[1] = v.FykVerif / v.GammaS;
  v.ResistenzeVerif[3] = v.TensioneSec / v.GammaS;
  v.TensioneSecRid = static_cast<float>(v.TensioneSec * 0.9);
  v.ResistenzeVerif[2] = v.TensioneSecRid / v.GammaS;
  v.ResistenzeVerif[4] = v.CoeffSec;
  return valido;
}

double FcdVerif(const ModuloVerif& v) { return v.CoeffAlfaCC * v.FckVerif * 10 / v.GammaC; }

double FydVerif(const ModuloVerif& v) { return v.FykVerif * 10 / v.GammaS; }

sezioni::LeggiMateriali LeggiVerif(const ModuloVerif& v) {
  sezioni::LeggiMateriali m;
  m.fcd = v.CoeffAlfaCC * v.FckVerif / v.GammaC;
  m.fyd = v.FykVerif / v.GammaS;
  // eps_ud = 0.9 eps_uk of the ductility class handed over (NTC 2018 4.1.2.1.2.2).
  m.epsUd = 0.9 * v.ParArmaturaVerif[1] / 100.0;
  return m;
}
