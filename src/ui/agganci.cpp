// Stand-ins for the calls of subsystems not yet part of the program.
#include "ui/agganci.h"

#include <utility>

#include "model/cliente_carichi.h"
#include "model/interfaccia.h"
#include "model/stato.h"
#include "report/relazione.h"
#include "input/comandi.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_main.h"
#include "input/ricalcolo_carichi.h"

namespace agganci {

void PreparaAnalisiCarichi(Progetto& p) { ::PreparaAnalisiCarichi(p); }
void CalcolaCarichi(Progetto& p, Interfaccia* ui) {
  const std::string motivo = RicalcolaCarichi(p);
  if (!motivo.empty() && ui)
    ui->Messaggio("Carichi non ricalcolati: " + motivo, "Attenzione!", IconaMessaggio::Esclamazione);
}
void InitVerif() {}
void DisegnaPianta(Progetto&) {}
void StrumentoPianta(Progetto&, int) {}
void FinestraModale(Progetto& p, Interfaccia& ui, int comando) {
  auto* servizi = dynamic_cast<ServiziFinestra*>(&ui);
  if (!servizi) return;
  if (comando == CmdCriteri) MostraCriteri(&servizi->Finestra(), p, servizi->Utente());
}
void SalvaImmagine3D(Progetto&, Interfaccia&) {}

std::string DocumentoRelazione(Progetto& p, int modo, std::vector<std::string>& avvisi) {
  ::DocumentoRelazione d = DocumentoRelazioneOComputo(p, modo);
  avvisi.insert(avvisi.end(), d.Avvisi.begin(), d.Avvisi.end());
  return std::move(d.Rtf);
}

}  // namespace agganci
