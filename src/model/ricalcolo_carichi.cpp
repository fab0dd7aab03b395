// The silent load recomputation after a command or a dialog, never failing without a reason.
#include "model/ricalcolo_carichi.h"

#include "model/carichi_digitati.h"
#include "model/cliente_carichi.h"
#include "model/interfaccia.h"
#include "model/stato.h"

std::string RicalcolaCarichi(Progetto& p) {
  std::string messaggio;
  if (CalcolaCarichi(p, &messaggio)) return {};
  return messaggio.empty() ? "analisi non eseguita" : messaggio;
}

std::string AvvisoCarichiNonRicalcolati(const std::string& motivo) { return "Carichi non ricalcolati: " + motivo; }

void CalcolaCarichiAvviso(Progetto& p, Interfaccia& ui) {
  const std::string motivo = RicalcolaCarichi(p);
  if (!motivo.empty()) ui.Messaggio(AvvisoCarichiNonRicalcolati(motivo), "Attenzione!", IconaMessaggio::Esclamazione);
}

std::string AnalisiCarichiNominata(Progetto& p, carichi::DialogoCarichi* dialogo) {
  const std::vector<CaricoDigitato> digitati = CarichiDigitati(p);
  if (AnalisiCarichiDialogo(p, dialogo) != carichi::EsitoConfermato) return {};
  return AvvisoCarichiSostituiti(digitati, p);
}
