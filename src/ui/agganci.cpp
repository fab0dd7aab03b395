// Stand-ins for the calls of subsystems not yet part of the program.
#include "ui/agganci.h"

#include <utility>

#include "model/cliente_carichi.h"
#include "model/interfaccia.h"
#include "model/stato.h"
#include "report/relazione.h"
#include "input/comandi.h"
#include "ui/dialoghi_input.h"
#include "ui/dialoghi.h"
#include "ui/frm_dxf.h"
#include "ui/frm_img.h"
#include "ui/frm_main.h"
#include "ui/frm_pref.h"
#include "input/ricalcolo_carichi.h"

namespace agganci {

void PreparaAnalisiCarichi(Progetto& p) { ::PreparaAnalisiCarichi(p); }
void CalcolaCarichi(Progetto& p, Interfaccia* ui) {
  const std::string motivo = RicalcolaCarichi(p);
  if (!motivo.empty() && ui)
    ui->Messaggio("Carichi non ricalcolati: " + motivo, "Attenzione!", IconaMessaggio::Esclamazione);
}
void InitVerif() {}
void FinestraModale(Progetto& p, Interfaccia& ui, int comando) {
  auto* servizi = dynamic_cast<ServiziFinestra*>(&ui);
  if (!servizi) return;
  FrmMain& finestra = servizi->Finestra();
  if (comando == CmdCriteri) MostraCriteri(&finestra, p, servizi->Utente());
  if (comando == CmdOpzioniColore) {
    FrmPref pref(&finestra, p, ui, [&finestra] { finestra.DisSCR(); });
    servizi->Utente().Modale(pref);
  }
  if (comando == CmdGestioneImmagini) {
    FrmIMG img(&finestra, p, ui, [&finestra] { return finestra.ModificheNonSalvate(); });
    servizi->Utente().Modale(img);
  }
  if (comando == CmdGeneraDXF)
    MostraFrmDXF(&finestra, p, *servizi, servizi->Utente(), DisegnaPiantaDxf);
}

std::string DocumentoRelazione(Progetto& p, int modo, std::vector<std::string>& avvisi) {
  ::DocumentoRelazione d = DocumentoRelazioneOComputo(p, modo);
  avvisi.insert(avvisi.end(), d.Avvisi.begin(), d.Avvisi.end());
  return std::move(d.Rtf);
}

}  // namespace agganci
