// The silent load computation as the windows run it.
#include "ui/carichi_avviso.h"

#include <string>

#include "input/ricalcolo_carichi.h"
#include "model/interfaccia.h"

void CalcolaCarichiAvviso(Progetto& p, Interfaccia* ui) {
  const std::string motivo = RicalcolaCarichi(p);
  if (!motivo.empty() && ui)
    ui->Messaggio("Carichi non ricalcolati: " + motivo, "Attenzione!", IconaMessaggio::Esclamazione);
}
