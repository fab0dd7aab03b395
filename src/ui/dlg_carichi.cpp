// The load-analysis window: the rows of its table laid out in four boxes, live results, checks
// on "Ok".
#include "ui/dlg_carichi.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/corpo_scorrevole.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

namespace {

using carichi::DatiCarichi;

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

const char* TitoloRiquadro(RiquadroCarichi r) {
  switch (r) {
    case RiquadroCarichi::Solaio: return "Solaio";
    case RiquadroCarichi::Strati: return "Strati e finiture";
    case RiquadroCarichi::Variabili: return "Carico variabile e sito";
    case RiquadroCarichi::Esiti: return "Carichi risultanti";
  }
  return "";
}

// A place of the window: one box with label, field and unit columns.
struct Riquadro {
  wxStaticBoxSizer* Box = nullptr;
  wxFlexGridSizer* Griglia = nullptr;
};

Riquadro NuovoRiquadro(wxWindow* padre, const std::string& titolo) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, padre, Wx(titolo));
  // Rows close together, so that the window shows whole on a screen of 1280 x 720.
  auto* griglia = new wxFlexGridSizer(3, 2, 8);
  griglia->AddGrowableCol(1);
  box->Add(griglia, 1, wxEXPAND | wxALL, 4);
  return {box, griglia};
}

}  // namespace

DlgCarichi::DlgCarichi(wxWindow* padre, Dialoghi& d, const std::string& titolo,
                       const DatiCarichi& dati, Ricalcolo ricalcola)
    : wxDialog(padre, wxID_ANY, Wx(titolo), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      d_(d), dati_(dati), ricalcola_(std::move(ricalcola)), righe_(RigheCarichi(dati)) {
  Costruisci();
  Aggiorna();
}

void DlgCarichi::Costruisci() {
  corpo_ = NuovoCorpo(*this);
  // The boxes in the order of the table, each with its rows: label, control, unit.
  Riquadro riquadri[4];
  for (size_t i = 0; i < righe_.size(); ++i) {
    const RigaCarichi& r = righe_[i];
    Riquadro& q = riquadri[static_cast<int>(r.Riquadro)];
    if (!q.Box) q = NuovoRiquadro(corpo_, TitoloRiquadro(r.Riquadro));
    wxWindow* box = q.Box->GetStaticBox();
    q.Griglia->Add(new wxStaticText(box, wxID_ANY, Wx(r.Etichetta)), 0, wxALIGN_CENTER_VERTICAL);
    wxWindow* controllo = nullptr;
    switch (r.Tipo) {
      case TipoRigaCarichi::Informazione:
      case TipoRigaCarichi::Risultato:
        // A datum the program does not take back from this window, or a computed load: shown.
        controllo = new wxStaticText(box, wxID_ANY, r.Tipo == TipoRigaCarichi::Risultato ? wxString("-") : Wx(r.Testo));
        q.Griglia->Add(controllo, 0, wxALIGN_CENTER_VERTICAL);
        break;
      case TipoRigaCarichi::Numero: {
        auto* t = new wxTextCtrl(box, wxID_ANY, Wx(r.Testo), wxDefaultPosition, wxSize(110, -1));
        t->Enable(r.Attivo);
        t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Aggiorna(); });
        q.Griglia->Add(t, 0, wxEXPAND);
        controllo = t;
        break;
      }
      case TipoRigaCarichi::Scelta: {
        auto* c = new wxChoice(box, wxID_ANY);
        for (const auto& s : r.Voci) c->Append(Wx(s));
        c->SetInitialSize(wxSize(240, -1));
        if (r.Scelta >= 0) c->SetSelection(r.Scelta);
        c->Enable(r.Attivo);
        c->Bind(wxEVT_CHOICE, [this, i](wxCommandEvent&) { OnScelta(i); });
        q.Griglia->Add(c, 0, wxEXPAND);
        controllo = c;
        break;
      }
    }
    q.Griglia->Add(new wxStaticText(box, wxID_ANY, Wx(r.Unita)), 0, wxALIGN_CENTER_VERTICAL);
    controlli_.push_back(controllo);
  }
  const Riquadro& slab = riquadri[static_cast<int>(RiquadroCarichi::Solaio)];
  const Riquadro& strati = riquadri[static_cast<int>(RiquadroCarichi::Strati)];
  const Riquadro& variabili = riquadri[static_cast<int>(RiquadroCarichi::Variabili)];
  const Riquadro& esiti = riquadri[static_cast<int>(RiquadroCarichi::Esiti)];

  // Two columns where the screen is wide enough for them, else one; what the screen cannot
  // show scrolls, the buttons and the status line staying in view below.
  const wxSize spazio = SpazioSulloSchermo(*this, GetParent());
  const int margini = 2 * 10 + 8 + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  const int larghezzaDue = std::max(slab.Box->GetMinSize().x, strati.Box->GetMinSize().x) +
                           std::max(variabili.Box->GetMinSize().x, esiti.Box->GetMinSize().x) + margini;
  auto* colonne = new wxBoxSizer(larghezzaDue <= spazio.x ? wxHORIZONTAL : wxVERTICAL);
  auto* sinistra = new wxBoxSizer(wxVERTICAL);
  sinistra->Add(slab.Box, 0, wxEXPAND | wxBOTTOM, 6);
  sinistra->Add(strati.Box, 0, wxEXPAND | wxBOTTOM, 6);
  auto* destra = new wxBoxSizer(wxVERTICAL);
  destra->Add(variabili.Box, 0, wxEXPAND | wxBOTTOM, 6);
  destra->Add(esiti.Box, 0, wxEXPAND);
  colonne->Add(sinistra, 1, wxEXPAND | wxRIGHT, 8);
  colonne->Add(destra, 1, wxEXPAND | wxRIGHT, 8);
  auto* contenuto = new wxBoxSizer(wxVERTICAL);
  contenuto->Add(colonne, 1, wxEXPAND | wxLEFT | wxTOP, 10);

  stato_ = new wxStaticText(this, wxID_ANY, "");
  stato_->SetForegroundColour(wxColour(192, 0, 0));
  auto* ok = new wxButton(this, wxID_OK, "Ok");
  auto* annulla = new wxButton(this, wxID_CANCEL, "Annulla");
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (Conferma()) ChiudiDialogo(*this, wxID_OK);
  });
  // Return in a field presses "Ok", as in the program's other Ok/Annulla windows.
  PulsantePredefinito(*this, *ok);
  // "Annulla", Escape and the title bar's close all come here as the cancel command.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Annulla(); }, wxID_CANCEL);
  pulsanti_ = {ok, annulla};
  // The loads the window gives are shown as the keys come to its buttons: the results box holds
  // no field that Tab would stop at, and on a small screen it lies below the fields.
  esiti_ = esiti.Box->GetStaticBox();
  for (wxWindow* pulsante : pulsanti_)
    pulsante->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
      MostraNelCorpo(*corpo_, *esiti_);
      e.Skip();
    });
  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  pulsanti->Add(stato_, 1, wxALIGN_CENTER_VERTICAL);
  pulsanti->Add(ok, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
  pulsanti->Add(annulla, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
  // A resized window wraps the line again to its new room, before the sizer lays it out.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    if (!testoStato_.empty()) MostraStato(testoStato_);
    e.Skip();
  });

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(corpo_, 1, wxEXPAND);
  tutto->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
  DimensionaCorpo(*this, *corpo_, contenuto, tutto, spazio);
  SetEscapeId(wxID_CANCEL);
  CentreOnParent();
  iniziali_ = Digitati();
}

std::vector<Digitato> DlgCarichi::Digitati() const {
  std::vector<Digitato> v(righe_.size());
  for (size_t i = 0; i < righe_.size(); ++i) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(controlli_[i])) v[i].Testo = t->GetValue().utf8_string();
    if (auto* c = dynamic_cast<wxChoice*>(controlli_[i])) v[i].Scelta = c->GetSelection();
  }
  return v;
}

LetturaCarichi DlgCarichi::Leggi() const { return LeggiControllaCalcola(righe_, Digitati(), dati_, ricalcola_); }

void DlgCarichi::Annulla() {
  // Values typed and not confirmed are dropped only when the user says so.
  if (Digitati() != iniziali_ &&
      !d_.Domanda("I valori modificati non sono stati confermati: scartarli?", GetTitle().utf8_string()))
    return;
  ChiudiDialogo(*this, wxID_CANCEL);
}

bool DlgCarichi::Conferma() {
  const LetturaCarichi l = Leggi();
  if (l.Errore) {
    d_.Messaggio(*l.Errore, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  dati_ = l.Dati;
  return true;
}

void DlgCarichi::OnScelta(size_t riga) {
  const RigaCarichi& r = righe_[riga];
  if (r.Suggerimento && r.RigaSuggerita >= 0) {
    const auto* lista = static_cast<wxChoice*>(controlli_[riga]);
    auto* campo = dynamic_cast<wxTextCtrl*>(controlli_[static_cast<size_t>(r.RigaSuggerita)]);
    if (const auto testo = r.Suggerimento(lista->GetSelection()); testo && campo) campo->ChangeValue(Wx(*testo));
  }
  Aggiorna();
}

void DlgCarichi::Aggiorna() {
  const LetturaCarichi l = Leggi();
  for (size_t i = 0; i < righe_.size(); ++i)
    if (righe_[i].Tipo == TipoRigaCarichi::Risultato)
      static_cast<wxStaticText*>(controlli_[i])->SetLabel(Wx(TestoEsito(righe_[i], l)));
  MostraStato(l.Errore ? *l.Errore : std::string());
  RiadattaCorpo(*corpo_);
  Layout();
}

wxTextCtrl* DlgCarichi::Campo(const std::string& etichetta) const {
  const int i = RigaDaEtichetta(righe_, etichetta);
  return i < 0 ? nullptr : dynamic_cast<wxTextCtrl*>(controlli_[static_cast<size_t>(i)]);
}

wxChoice* DlgCarichi::Scelta(const std::string& etichetta) const {
  const int i = RigaDaEtichetta(righe_, etichetta);
  return i < 0 ? nullptr : dynamic_cast<wxChoice*>(controlli_[static_cast<size_t>(i)]);
}

std::string DlgCarichi::Risultato(const std::string& etichetta) const {
  const int i = RigaDaEtichetta(righe_, etichetta);
  if (i < 0 || righe_[static_cast<size_t>(i)].Tipo != TipoRigaCarichi::Risultato) return {};
  return static_cast<wxStaticText*>(controlli_[static_cast<size_t>(i)])->GetLabel().utf8_string();
}

bool DialogoCarichiWx::Mostra(
    const std::string& titolo, DatiCarichi& dati,
    const std::function<carichi::RisultatoCarichi(const DatiCarichi&)>& ricalcola) {
  DlgCarichi finestra(padre_, d_, titolo, dati, ricalcola);
  if (d_.Modale(finestra) != wxID_OK) return false;
  dati = finestra.Dati();
  return true;
}

void DlgCarichi::MostraStato(const std::string& testo) {
  testoStato_ = testo;
  // The room left of the buttons in the window's bottom row (10 px margins, 8 px gaps).
  int larghezza = GetClientSize().x - 2 * 10;
  for (wxWindow* p : pulsanti_) larghezza -= p->GetSize().x + 8;
  stato_->SetLabel(Wx(testo));
  stato_->Wrap(std::max(FromDIP(120), larghezza));
}
