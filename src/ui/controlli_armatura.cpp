// The joist reinforcement set: loading, confirmation checks in their order, and the store.
#include "ui/controlli_armatura.h"

#include "model/formato.h"
#include "model/materiali.h"

namespace {

// Pieces shorter than this carry no bars: too short to anchor anything.
constexpr float kLunghezzaMinimaSpezzone = 10;  // cm

}  // namespace

bool ArmaturaSelezionabile(int armSel) { return armSel >= 0 && armSel <= 2; }

std::string TitoloArmatura(int armSel) {
  return armSel == 2 ? "Armature travetti" : "Armature travetti secondari";
}

ArmaturaTravetti ArmaturaDaProgetto(const Progetto& p, int armSel) {
  if (armSel == 0 || armSel == 1) return p.Stato[armSel].ArmTravSec;
  ArmaturaTravetti a;
  a.NSup = p.ArmTravNSup;
  a.DiamSup = p.ArmTravDiamSup;
  a.LungSup = p.ArmTravLungSup;
  a.NInf = p.ArmTravNInf;
  a.DiamInf = p.ArmTravDiamInf;
  a.LungInf = p.ArmTravLungInf;
  a.Traliccio = p.ArmTravTraliccio;
  a.VincMaxIni = p.ArmTravVincMaxIni;
  a.VincMaxFin = p.ArmTravVincMaxFin;
  a.VincMinIni = p.ArmTravVincMinIni;
  a.VincMinFin = p.ArmTravVincMinFin;
  a.IndRete = p.ArmTravIndRete;
  a.CoprSup = p.ArmTravCoprSup;
  a.CoprInf = p.ArmTravCoprInf;
  return a;
}

void ScriviArmatura(Progetto& p, int armSel, const ArmaturaTravetti& a) {
  if (armSel == 0 || armSel == 1) {
    p.Stato[armSel].ArmTravSec = a;
    return;
  }
  if (armSel != 2) return;
  p.ArmTravNSup = a.NSup;
  p.ArmTravDiamSup = a.DiamSup;
  p.ArmTravLungSup = a.LungSup;
  p.ArmTravNInf = a.NInf;
  p.ArmTravDiamInf = a.DiamInf;
  p.ArmTravLungInf = a.LungInf;
  p.ArmTravTraliccio = a.Traliccio;
  p.ArmTravVincMaxIni = a.VincMaxIni;
  p.ArmTravVincMaxFin = a.VincMaxFin;
  p.ArmTravVincMinIni = a.VincMinIni;
  p.ArmTravVincMinFin = a.VincMinFin;
  p.ArmTravIndRete = a.IndRete;
  p.ArmTravCoprSup = a.CoprSup;
  p.ArmTravCoprInf = a.CoprInf;
}

TestiArmatura TestiDaArmatura(const ArmaturaTravetti& a) {
  TestiArmatura t;
  for (int k = 1; k <= 2; ++k) {
    t.LungSup[k - 1] = FormatoNum(a.LungSup[k], 1);
    t.LungInf[k - 1] = FormatoNum(a.LungInf[k], 1);
  }
  t.CoprSup = FormatoNum(a.CoprSup, 1);
  t.CoprInf = FormatoNum(a.CoprInf, 1);
  return t;
}

std::string VoceNumeroFerri(int n) { return "  " + std::to_string(n); }

std::string VoceDiametro(int indice) { return " Ø " + std::to_string(DiametroDaIndice(indice)); }

EsitoArmatura ControllaArmatura(const Progetto& p, int armSel, int traliccio, const TestiArmatura& t,
                                ArmaturaTravetti& a, const DomandaSiNo& domanda) {
  EsitoArmatura e;
  a.Traliccio = (traliccio == 1 || traliccio == 2) ? traliccio : 0;
  const float b = armSel < 2 ? p.Stato[armSel].BaseTravSec : p.BaseTravetti;  // cm, joist web

  // Start and end pieces: a length that is no finite number is refused and never enters the
  // copy.
  auto leggiLunghezze = [&](const std::array<std::string, 2>& testi, std::array<float, 3>& lung,
                            std::array<int, 3>& n) {
    for (int k = 1; k <= 2; ++k) {
      const auto l = ValNum(testi[k - 1]);
      if (!l) return false;
      lung[k] = *l;
      if (lung[k] < kLunghezzaMinimaSpezzone) n[k] = 0;
    }
    return true;
  };
  if (!leggiLunghezze(t.LungSup, a.LungSup, a.NSup) || !leggiLunghezze(t.LungInf, a.LungInf, a.NInf)) {
    e.Messaggio = "Lunghezza degli spezzoni non valida!";
    return e;
  }

  // A restraint at an end cannot be stiffer in the minimum case than in the maximum one.
  if (a.VincMaxIni < a.VincMinIni) {
    e.Messaggio = "L'impostazione dei vincoli del tratto iniziale non è corretta.";
    return e;
  }
  if (a.VincMaxFin < a.VincMinFin) {
    e.Messaggio = "L'impostazione dei vincoli del tratto finale non è corretta.";
    return e;
  }
  if (a.Traliccio == 1 && b < 12 &&
      !domanda("La dimensione della base dei travetti non è compatibile con il traliccio. Vuoi comunque "
               "continuare?"))
    return e;
  if (a.Traliccio == 2 && b < 24 &&
      !domanda("La dimensione della base dei travetti non è compatibile con un doppio traliccio. Vuoi "
               "comunque continuare?"))
    return e;

  const auto coprSup = ValNum(t.CoprSup);
  const auto coprInf = ValNum(t.CoprInf);
  if (!coprSup || !coprInf) {
    e.Messaggio = "Valore del copriferro non valido!";
    return e;
  }
  a.CoprSup = *coprSup;
  a.CoprInf = *coprInf;
  e.Valido = true;
  return e;
}
