// The load-analysis window: fields by slab use, live results, checks on "Ok".
#include "ui/dlg_carichi.h"

#include "model/dominio.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "input/testo_breve.h"
#include "model/carichi/cataloghi.h"
#include "model/formato.h"
#include "ui/corpo_scorrevole.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

namespace {

using carichi::DatiCarichi;
using carichi::UsoSolaio;

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

std::vector<std::string> Nomi(const std::vector<carichi::VoceMateriale>& elenco) {
  std::vector<std::string> v;
  for (const auto& e : elenco) v.push_back(e.Nome);
  return v;
}

// The categories a variable load of a slab can take (snow has its own).
std::vector<std::string> NomiCategorie() {
  std::vector<std::string> v;
  for (int i = 0; i <= carichi::CatCoperturaH; ++i) v.push_back(carichi::Categoria(i)->Nome);
  return v;
}

std::string NomeUso(UsoSolaio u) {
  switch (u) {
    case UsoSolaio::CoperturaFalda: return "Copertura a falda in c.a.";
    case UsoSolaio::CoperturaPiana: return "Copertura piana in c.a.";
    default: return "Solaio in c.a.";
  }
}

std::string NomeZona(int32_t z) {
  switch (z) {
    case 1: return "I - Alpina";
    case 2: return "I - Mediterranea";
    case 3: return "II";
    case 4: return "III";
    default: return "dalla provincia del comune";
  }
}

// A place of the window: one box with label, field and unit columns.
struct Riquadro {
  wxStaticBoxSizer* Box;
  wxFlexGridSizer* Griglia;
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
      d_(d), dati_(dati), lavoro_(dati), ricalcola_(std::move(ricalcola)) {
  Costruisci();
  Aggiorna();
}

void DlgCarichi::Costruisci() {
  const UsoSolaio uso = lavoro_.Uso;
  const bool solaio = uso == UsoSolaio::Solaio;
  const bool falda = uso == UsoSolaio::CoperturaFalda;
  const bool copertura = !solaio;

  auto etichetta = [](Riquadro& r, const std::string& testo) {
    r.Griglia->Add(new wxStaticText(r.Box->GetStaticBox(), wxID_ANY, Wx(testo)), 0,
                   wxALIGN_CENTER_VERTICAL);
  };
  auto unita = [](Riquadro& r, const std::string& testo) {
    r.Griglia->Add(new wxStaticText(r.Box->GetStaticBox(), wxID_ANY, Wx(testo)), 0,
                   wxALIGN_CENTER_VERTICAL);
  };
  // A datum the program does not take back from this window: shown, not edited.
  auto info = [&](Riquadro& r, const std::string& testo, const std::string& valore,
                  const std::string& u) {
    etichetta(r, testo);
    auto* t = new wxStaticText(r.Box->GetStaticBox(), wxID_ANY, Wx(valore));
    r.Griglia->Add(t, 0, wxALIGN_CENTER_VERTICAL);
    unita(r, u);
  };
  auto numero = [&](Riquadro& r, const std::string& testo, double* v, int32_t* n, int decimali,
                    const std::string& u, bool attivo) {
    etichetta(r, testo);
    const std::string valore = n ? std::to_string(*n) : FormatoNumD(*v, decimali);
    auto* t = new wxTextCtrl(r.Box->GetStaticBox(), wxID_ANY, Wx(valore), wxDefaultPosition,
                             wxSize(110, -1));
    t->Enable(attivo);
    t->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Aggiorna(); });
    r.Griglia->Add(t, 0, wxEXPAND);
    unita(r, u);
    numeri_.push_back({testo, t, v, n});
  };
  auto scelta = [&](Riquadro& r, const std::string& testo, const std::vector<std::string>& voci,
                    int* v, bool attivo) {
    etichetta(r, testo);
    auto* c = new wxChoice(r.Box->GetStaticBox(), wxID_ANY);
    for (const auto& s : voci) c->Append(Wx(s));
    c->SetInitialSize(wxSize(240, -1));
    if (*v >= 0 && static_cast<size_t>(*v) < voci.size()) c->SetSelection(*v);
    c->Enable(attivo);
    c->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Aggiorna(); });
    r.Griglia->Add(c, 0, wxEXPAND);
    unita(r, "");
    scelte_.push_back({testo, c, v});
  };
  auto risultato = [&](Riquadro& r, const std::string& testo, const std::string& u) {
    etichetta(r, testo);
    auto* t = new wxStaticText(r.Box->GetStaticBox(), wxID_ANY, "-");
    r.Griglia->Add(t, 0, wxALIGN_CENTER_VERTICAL);
    unita(r, u);
    risultati_.push_back({testo, t});
  };

  DatiCarichi& w = lavoro_;
  corpo_ = NuovoCorpo(*this);
  Riquadro slab = NuovoRiquadro(corpo_, "Solaio");
  info(slab, "Tipologia", NomeUso(uso), "");
  info(slab, "Base travetti", FormatoNumD(w.BaseTravetti, 1), "cm");
  info(slab, "Altezza travetti", FormatoNumD(w.AltezzaTravetti, 1), "cm");
  info(slab, "Interasse travetti", FormatoNumD(w.InterasseTravetti, 1), "cm");
  info(slab, "Calcestruzzo", carichi::NomeClasseCls(w.CodClsCarichi), "");
  if (falda) info(slab, "Angolo inclinazione falda", FormatoNumD(w.AngoloFalda, 1), "gradi");
  numero(slab, "Spessore cappa", &w.SpessoreCappa, nullptr, 1, "cm", true);

  Riquadro strati = NuovoRiquadro(corpo_, "Strati e finiture");
  scelta(strati, "Tipo di alleggerimento", Nomi(carichi::TipiAlleggerimento()), &w.Alleggerimento, true);
  numero(strati, "Spessore dell'intonaco", &w.SpessoreIntonaco, nullptr, 1, "cm", true);
  scelta(strati, "Controsoffitto", Nomi(carichi::TipiControsoffitto()), &w.Controsoffitto, !falda);
  scelta(strati, "Classe dei tramezzi", Nomi(carichi::ClassiTramezzi()), &w.Tramezzi, !falda);
  numero(strati, "Spessore del massetto", &w.SpessoreMassetto, nullptr, 1, "cm", !falda);
  numero(strati, "Peso specifico del massetto", &w.PesoMassetto, nullptr, 0, "daN/m³", !falda);
  scelta(strati, "Tipo di pavimento", Nomi(carichi::TipiPavimento()), &w.Pavimento, solaio);
  numero(strati, "Peso di pavimento e allettamento", &w.PesoPavimento, nullptr, 1, "daN/m²", solaio);
  scelta(strati, "Impermeabilizzazione", Nomi(carichi::TipiImpermeabilizzazione()),
         &w.Impermeabilizzazione, true);
  scelta(strati, "Manto di copertura", Nomi(carichi::TipiManto()), &w.Manto, falda);
  scelta(strati, "Isolante termico", Nomi(carichi::TipiIsolante()), &w.Isolante, copertura);
  numero(strati, "Spessore dell'isolante", &w.SpessoreIsolante, nullptr, 1, "cm", copertura);
  // The floor finish suggests its weight; the user may still change it.
  for (CampoScelta& c : scelte_)
    if (c.Etichetta == "Tipo di pavimento")
      c.Lista->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPavimento(); });

  Riquadro variabili = NuovoRiquadro(corpo_, "Carico variabile e sito");
  scelta(variabili, "Categoria del carico variabile", NomiCategorie(), &w.CatQ, true);
  numero(variabili, "Altitudine s.l.m.", &w.Altitudine, nullptr, 1, "m", true);
  numero(variabili, "Periodo di ritorno neve Tr", nullptr, &w.TrNeve, 0, "anni", copertura);
  info(variabili, "Comune (codice ISTAT)", std::to_string(w.CodComune), "");
  info(variabili, "Peso specifico dell'intonaco", FormatoNumD(w.PesoIntonaco, 1), "kN/m³");
  info(variabili, "Altri carichi permanenti non strutturali", FormatoNumD(w.AltriPermanenti, 2), "kN/m²");
  if (copertura) {
    info(variabili, "Coefficiente di variazione V del carico neve",
         FormatoNumD(w.CoeffVariazione > 0 ? w.CoeffVariazione : 0.6, 2), "");
    info(variabili, "Coefficiente termico Ct", FormatoNumD(w.CoeffTermico > 0 ? w.CoeffTermico : 1.0, 2), "");
    info(variabili, "Carico neve al suolo da dati locali",
         w.QskLocale > 0 ? FormatoNumD(w.QskLocale, 2) : std::string("-"), "kN/m²");
    info(variabili, "Zona di carico neve", NomeZona(w.ZonaImposta), "");
    const auto* esp = carichi::Voce(carichi::ClassiEsposizione(), w.Esposizione);
    info(variabili, "Esposizione al vento", esp ? esp->Nome : std::string("-"), "");
  }

  Riquadro esiti = NuovoRiquadro(corpo_, "Carichi risultanti");
  risultato(esiti, "Permanente strutturale G1", "daN/m²");
  risultato(esiti, "Permanente non strutt. G2", "daN/m²");
  if (!falda) risultato(esiti, "Carico equivalente dei tramezzi", "daN/m²");
  risultato(esiti, "Variabile Q", "daN/m²");
  risultato(esiti, "Psi 0", "");
  risultato(esiti, "Psi 1", "");
  risultato(esiti, "Psi 2", "");
  if (copertura) {
    risultato(esiti, "Carico neve al suolo qsk", "kN/m²");
    risultato(esiti, "Categoria del carico neve", "");
    risultato(esiti, "Neve", "daN/m²");
    risultato(esiti, "Psi 0 neve", "");
    risultato(esiti, "Psi 1 neve", "");
    risultato(esiti, "Psi 2 neve", "");
  }
  risultato(esiti, "Volume di calcestruzzo", "m³/m²");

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

std::vector<wxString> DlgCarichi::Digitati() const {
  std::vector<wxString> v;
  for (const CampoNumero& c : numeri_) v.push_back(c.Testo->GetValue());
  for (const CampoScelta& c : scelte_) v.push_back(wxString::Format("%d", c.Lista->GetSelection()));
  return v;
}

void DlgCarichi::Annulla() {
  // Values typed and not confirmed are dropped only when the user says so.
  if (Digitati() != iniziali_ &&
      !d_.Domanda("I valori modificati non sono stati confermati: scartarli?", GetTitle().utf8_string()))
    return;
  ChiudiDialogo(*this, wxID_CANCEL);
}

std::optional<std::string> DlgCarichi::Leggi(DatiCarichi& d) {
  // The fields point into the working copy; `d` receives it whole once every field is read.
  for (const CampoScelta& c : scelte_) {
    const int s = c.Lista->GetSelection();
    if (c.Lista->IsEnabled() && s != wxNOT_FOUND) *c.Valore = s;
  }
  for (const CampoNumero& c : numeri_) {
    if (!c.Testo->IsEnabled()) continue;
    // Text that is no number is refused, never read as 0.
    const std::optional<float> v = NumeroDigitato(c.Testo->GetValue().utf8_string());
    if (!v)
      return "Valore non valido per " + c.Etichetta + ": \"" + CitaInBreve(c.Testo->GetValue().utf8_string()) +
             "\".";
    if (c.Intero) {
      const double r = std::nearbyint(static_cast<double>(*v));
      if (r < 0 || r > 2147483647.0) return "Valore non valido: " + c.Etichetta + ".";
      *c.Intero = static_cast<int32_t>(r);
    } else {
      // Kept to the decimals the project file writes, as every typed value.
      const auto campo = CampoDaNome(c.Etichetta);
      *c.Valore = campo ? Quantizza(*campo, *v) : *v;
    }
  }
  d = lavoro_;
  return std::nullopt;
}

std::optional<std::string> DlgCarichi::Controlla(const DatiCarichi& d) const {
  // The input domain: what the window gives back the grid and the project file would take.
  return ControllaDatiCarichi(d);
}

bool DlgCarichi::Conferma() {
  DatiCarichi d;
  std::optional<std::string> errore = Leggi(d);
  if (!errore) errore = Controlla(d);
  if (!errore) {
    const carichi::RisultatoCarichi r = ricalcola_(d);
    if (!r.Ok) errore = r.Messaggio;
  }
  if (errore) {
    d_.Messaggio(*errore, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  dati_ = d;
  return true;
}

void DlgCarichi::OnPavimento() {
  for (const CampoScelta& c : scelte_) {
    if (c.Etichetta != "Tipo di pavimento") continue;
    const auto* voce = carichi::Voce(carichi::TipiPavimento(), c.Lista->GetSelection());
    wxTextCtrl* peso = Campo("Peso di pavimento e allettamento");
    if (voce && peso) peso->ChangeValue(Wx(FormatoNumD(voce->Valore, 1)));
  }
  Aggiorna();
}

void DlgCarichi::Aggiorna() {
  auto mostra = [this](const std::string& etichetta, const std::string& testo) {
    for (auto& [nome, t] : risultati_)
      if (nome == etichetta) t->SetLabel(Wx(testo));
  };
  DatiCarichi d;
  std::optional<std::string> errore = Leggi(d);
  if (!errore) errore = Controlla(d);
  carichi::RisultatoCarichi r;
  if (!errore) {
    r = ricalcola_(d);
    if (!r.Ok) errore = r.Messaggio;
  }
  if (errore) {
    // Loads of data that cannot be computed are not shown.
    for (auto& [nome, t] : risultati_) t->SetLabel("-");
    MostraStato(*errore);
    RiadattaCorpo(*corpo_);
    Layout();
    return;
  }
  MostraStato("");
  mostra("Permanente strutturale G1", FormatoNumD(r.G1, 1));
  mostra("Permanente non strutt. G2", FormatoNumD(r.G2, 1));
  mostra("Carico equivalente dei tramezzi", FormatoNumD(r.CaricoTramezzi, 1));
  mostra("Variabile Q", FormatoNumD(r.Q, 1));
  mostra("Psi 0", FormatoNumD(r.Psi0Q, 2));
  mostra("Psi 1", FormatoNumD(r.Psi1Q, 2));
  mostra("Psi 2", FormatoNumD(r.Psi2Q, 2));
  mostra("Carico neve al suolo qsk", FormatoNumD(r.Neve.Qsk, 2));
  const carichi::CategoriaCarico* neve = carichi::Categoria(r.CatNeve);
  mostra("Categoria del carico neve", neve ? neve->Nome : std::string("-"));
  mostra("Neve", FormatoNumD(r.QNeve, 1));
  mostra("Psi 0 neve", FormatoNumD(r.Psi0Neve, 2));
  mostra("Psi 1 neve", FormatoNumD(r.Psi1Neve, 2));
  mostra("Psi 2 neve", FormatoNumD(r.Psi2Neve, 2));
  mostra("Volume di calcestruzzo", FormatoNumD(r.VolumeCls, 3));
  RiadattaCorpo(*corpo_);
  Layout();
}

wxTextCtrl* DlgCarichi::Campo(const std::string& etichetta) const {
  for (const CampoNumero& c : numeri_)
    if (c.Etichetta == etichetta) return c.Testo;
  return nullptr;
}

wxChoice* DlgCarichi::Scelta(const std::string& etichetta) const {
  for (const CampoScelta& c : scelte_)
    if (c.Etichetta == etichetta) return c.Lista;
  return nullptr;
}

std::string DlgCarichi::Risultato(const std::string& etichetta) const {
  for (const auto& [nome, t] : risultati_)
    if (nome == etichetta) return t->GetLabel().utf8_string();
  return {};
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
