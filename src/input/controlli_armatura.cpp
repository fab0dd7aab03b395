// The joist reinforcement set: loading, confirmation checks in their order, and the store.
#include "input/controlli_armatura.h"

#include "model/dominio.h"
#include "model/formato.h"
#include "model/materiali.h"

namespace {

// Pieces shorter than this carry no bars: too short to anchor anything.
constexpr float kLunghezzaMinimaSpezzone = 10;  // cm

}  // namespace

std::string TitoloArmatura(Famiglia fam) {
  return StatoDellaFamiglia(fam) ? "Armature travetti secondari" : "Armature travetti";
}

ArmaturaTravetti ArmaturaDaProgetto(const Progetto& p, Famiglia fam) { return ArmaturaDi(p, fam); }

void ScriviArmatura(Progetto& p, Famiglia fam, const ArmaturaTravetti& a) { ArmaturaDi(p, fam) = a; }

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

EsitoArmatura ControllaArmatura(const Progetto& p, Famiglia fam, int traliccio, const TestiArmatura& t,
                                ArmaturaTravetti& a, const DomandaSiNo& domanda) {
  EsitoArmatura e;
  a.Traliccio = (traliccio == 1 || traliccio == 2) ? traliccio : 0;
  const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam);
  const float b = stato ? p.Stato[*stato].BaseTravSec : p.BaseTravetti;  // cm, joist web

  // Start and end pieces: an empty box means no piece (length 0, no bars, as the dialog shows
  // it); any other text must be a length within its domain, or nothing enters the copy. A piece
  // that carries bars is no longer than the joist it lies in.
  // Four boxes hold a length: the refusal names the one at fault by its row and column.
  const DefinizioneCampo& campo = Definizione(Campo::LungSpezzone);
  const Intervallo tabella{campo.Minimo, campo.Massimo, {}, {}};
  const Intervallo travetto = Limiti(Campo::LungSpezzone, p, fam);
  auto leggiLunghezze = [&](const std::array<std::string, 2>& testi, std::array<float, 3>& lung,
                            std::array<int, 3>& n, bool superiori) {
    for (int k = 1; k <= 2; ++k) {
      const std::string& testo = testi[k - 1];
      const std::string nome = NomeLunghezzaFerri(superiori, k);
      float l = 0;
      if (testo.find_first_not_of(" \t") != std::string::npos) {
        // A piece with bars is read against its joist's length, so that the refusal names the
        // bounds the piece can take; one without bars against the table's.
        const Lettura letto = LeggiCampo(Campo::LungSpezzone, testo, n[k] > 0 ? travetto : tabella, nome);
        if (!letto.Valore) {
          e.Messaggio = letto.Messaggio;
          return false;
        }
        l = *letto.Valore;
      }
      if (l < kLunghezzaMinimaSpezzone) n[k] = 0;
      if (n[k] > 0 && ControllaValore(Campo::LungSpezzone, l, travetto)) {
        e.Messaggio = MessaggioFuori(Campo::LungSpezzone, l, travetto, nome);
        return false;
      }
      lung[k] = l;
    }
    return true;
  };
  if (!leggiLunghezze(t.LungSup, a.LungSup, a.NSup, true) ||
      !leggiLunghezze(t.LungInf, a.LungInf, a.NInf, false))
    return e;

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

  // The covers leave room for the bars inside the joist's depth.
  const Lettura coprSup = LeggiCampo(Campo::CoprSupTravetti, t.CoprSup, Limiti(Campo::CoprSupTravetti, p));
  const Lettura coprInf = LeggiCampo(Campo::CoprInfTravetti, t.CoprInf, Limiti(Campo::CoprInfTravetti, p));
  if (!coprSup.Valore || !coprInf.Valore) {
    e.Messaggio = "Valore del copriferro non valido!\n" + (coprSup.Valore ? coprInf : coprSup).Messaggio;
    return e;
  }
  a.CoprSup = *coprSup.Valore;
  a.CoprInf = *coprInf.Valore;
  e.Valido = true;
  return e;
}
