// The main window's side of the input grid: rebuild, and the follow-ups of edits, choices,
// in-place buttons and selection.
#include <algorithm>
#include <exception>
#include <functional>

#include <wx/panel.h>

#include "model/cliente_carichi.h"
#include "model/stato.h"
#include "model/ricalcolo_carichi.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"
#include "ui/dlg_carichi.h"
#include "ui/frm_main.h"
#include "input/griglia_modello.h"
#include "input/griglia_modifica.h"
#include "ui/griglia_wx.h"
#include "ui/pianta_canvas.h"
#include "ui/vista3d_canvas.h"

namespace {

// Runs a grid handler; nothing thrown below may unwind through the toolkit. False when the
// handler failed (the user has been told why).
bool Protetto(Dialoghi& d, const std::function<void()>& gestore) {
  try {
    gestore();
    return true;
  } catch (const std::exception& errore) {
    d.Messaggio(errore.what(), "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
}

}  // namespace

void FrmMain::CollegaGriglia() {
  GrigliaWx::Gestori g;
  g.Modifica = [this](int id, const std::string& testo) { return GrigliaModifica(id, testo); };
  g.Scelta = [this](int id, int indice) { GrigliaScelta(id, indice); };
  g.Pulsante = [this](int id, const std::string& didascalia) { GrigliaPulsante(id, didascalia); };
  g.Selezione = [this](int id) { GrigliaSelezione(id); };
  PropertyGrid1->ImpostaGestori(std::move(g));
}

void FrmMain::SetPropertyGrid1() {
  PropertyGrid1->Mostra(CostruisciGriglia(p_));
  AdattaPannello();
}

void FrmMain::SeguitoGriglia(const EsitoGriglia& e) {
  // Loads that the analysis could not compute stay as they were: the user is told so.
  if (!e.AvvisoCarichi.empty())
    d_.Messaggio(AvvisoCarichiNonRicalcolati(e.AvvisoCarichi), "Attenzione!",
                 IconaMessaggio::Esclamazione);
  // Values the user typed are never replaced in silence.
  if (!e.CarichiSostituiti.empty()) d_.Messaggio(e.CarichiSostituiti, "Attenzione!", IconaMessaggio::Esclamazione);
  if (!e.AvvisoAltitudine.empty())
    d_.Messaggio(e.AvvisoAltitudine, "Attenzione!", IconaMessaggio::Esclamazione);
  // The opening moved or resized by the program: the user learns what changed.
  if (!e.Adattamento.empty())
    d_.Messaggio(e.Adattamento, "Attenzione!", IconaMessaggio::Informazione);
  if (e.Adatta3D) {
    Picture1->AdattaVista();
    Picture2->Resize3D();
  }
  // The grid is rebuilt once the event that is changing it has run its course.
  if (e.Ricostruisci) CallAfter([this] { SetPropertyGrid1(); });
  if (e.Ridisegna) DisSCR();
  AggiornaTitolo();
}

std::optional<std::string> FrmMain::GrigliaModifica(int id, const std::string& testo) {
  std::optional<std::string> accettata;
  Protetto(d_, [&] {
    const EsitoGriglia e = ModificaVoce(p_, id, testo);
    if (e.Accettata) accettata = e.Valore.empty() ? testo : e.Valore;
    // A refused value says why; shown once the grid has put the previous value back.
    if (!e.Messaggio.empty()) {
      const std::string messaggio = e.Messaggio;
      CallAfter([this, messaggio] { d_.Messaggio(messaggio, "Attenzione!", IconaMessaggio::Esclamazione); });
    }
    SeguitoGriglia(e);
  });
  return accettata;
}

void FrmMain::GrigliaScelta(int id, int indice) {
  Protetto(d_, [&] { SeguitoGriglia(SceltaVoce(p_, id, indice)); });
}

void FrmMain::GrigliaPulsante(int idPulsante, const std::string& didascalia) {
  EsitoPulsante e;
  Protetto(d_, [&] {
    e = PremiPulsante(idPulsante, didascalia);
    if (e.Finestra == FinestraPulsante::AnalisiCarichi) {
      DialogoCarichiWx dialogo(this, d_);
      // Confirmed, its loads replace those typed in the grid: they are named, never dropped in silence.
      if (const std::string sostituiti = AnalisiCarichiNominata(p_, &dialogo); !sostituiti.empty())
        d_.Messaggio(sostituiti, "Attenzione!", IconaMessaggio::Esclamazione);
    }
    if (e.Finestra == FinestraPulsante::SezioneCordolo) MostraFormSez(this, p_, d_, e.CordSel);
    if (e.Finestra == FinestraPulsante::RicercaComune) MostraRicercaComune(this, p_, d_);
    if (e.Finestra == FinestraPulsante::ArmaturaTravetti)
      MostraArmaturaTravetti(this, p_, d_, e.ArmSel);
  });
  // Confirmed, cancelled or failed, the grid and the view show the project as it now stands.
  if (e.Ricostruisci) CallAfter([this] { SetPropertyGrid1(); });
  if (e.Ridisegna) DisSCR();
  AggiornaTitolo();
}

void FrmMain::GrigliaSelezione(int id) {
  if (SelezionaVoce(p_, id)) Picture2->Refresh();
}

// The right panel is as wide as the grid needs to show its captions and choices whole, never
// narrower than its design width, and as long as the views keep 40 % of the window and at
// least 360 pixels (on a screen 800 pixels wide the grid still shows its captions whole).
void FrmMain::AdattaPannello() {
  constexpr int kVisteMinime = 360;  // px
  const int minimo = LarghezzaMinimaFrame1();
  const int cliente = GetClientSize().x;
  const int massimo = std::max(minimo, cliente - std::max(kVisteMinime, cliente * 40 / 100));
  const int larghezza = std::clamp(PropertyGrid1->LarghezzaNecessaria() + 8, minimo, massimo);
  if (Frame1->GetMinSize().x == larghezza) return;
  Frame1->SetMinSize(wxSize(larghezza, -1));
  AggiornaMinimo();
  Frame1->GetParent()->Layout();
  PropertyGrid1->Mostra(CostruisciGriglia(p_));  // the splitter follows the new width
}
