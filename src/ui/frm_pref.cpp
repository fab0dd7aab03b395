// The colour preferences window.
#include "ui/frm_pref.h"

#include <wx/button.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "drawing/canvas.h"
#include "model/impostazioni.h"
#include "model/interfaccia.h"
#include "model/stato.h"
#include "ui/dialoghi_input.h"
#include "ui/frm_selettore_colore.h"

namespace {

// The program keeps colours as 0x00BBGGRR.
int32_t ColoreProgramma(const wxColour& c) { return c.Red() | (c.Green() << 8) | (c.Blue() << 16); }

}  // namespace

FrmPref::FrmPref(wxWindow* padre, Progetto& p, Interfaccia& ui, std::function<void()> ridisegna)
    : wxDialog(padre, wxID_ANY, "Preferenze colori", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      p_(p), ui_(ui), ridisegna_(std::move(ridisegna)) {
  auto* frame1 = new wxStaticBoxSizer(wxHORIZONTAL, this, "Colore sfondo anteprima CAD");
  Option1[1] = new wxRadioButton(frame1->GetStaticBox(), wxID_ANY, "Bianco", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  Option1[0] = new wxRadioButton(frame1->GetStaticBox(), wxID_ANY, "Nero");
  frame1->Add(Option1[1], 0, wxALL, 6);
  frame1->Add(Option1[0], 0, wxALL, 6);

  PropertyGrid1 = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 330)),
                                     wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
  auto* salva = new wxButton(this, wxID_ANY, "Salva preferenze ");
  auto* chiudi = new wxButton(this, wxID_ANY, "Chiudi   ");
  auto* predefiniti = new wxButton(this, wxID_ANY, "Colori default      ");
  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  pulsanti->Add(predefiniti, 0, wxRIGHT, 6);
  pulsanti->AddStretchSpacer();
  pulsanti->Add(salva, 0, wxRIGHT, 6);
  pulsanti->Add(chiudi, 0);

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(frame1, 0, wxEXPAND | wxALL, 12);
  tutto->Add(PropertyGrid1, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
  tutto->Add(pulsanti, 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(tutto);

  Option1[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ScegliSfondo(1); });
  Option1[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ScegliSfondo(0); });
  PropertyGrid1->Bind(wxEVT_PG_CHANGED, &FrmPref::OnValoreCambiato, this);
  salva->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SalvaPreferenze(); });
  chiudi->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChiudiDialogo(*this, wxID_CLOSE); });
  predefiniti->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ColoriDefault(); });

  PannelloColori();
  Option1[p_.SfondoChiaro != 0 ? 1 : 0]->SetValue(true);
  CentreOnParent();
}

void FrmPref::PannelloColori() {
  PropertyGrid1->Clear();
  PropertyGrid1->Append(new wxPropertyCategory("Colori"));
  for (int i = 0; i < 12; ++i) {
    auto* voce = new wxColourProperty(wxString::FromUTF8(p_.NomiLayer[i]),
                                      wxString::Format("layer%d", i), ColoreDaRgb(p_.RGBLayer[i]));
    voce->SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(i)));
    PropertyGrid1->Append(voce);
  }
  PropertyGrid1->ExpandAll();
}

// The background alone changes: the layer colours stay until the defaults are asked for.
void FrmPref::ScegliSfondo(int indice) {
  p_.SfondoChiaro = indice != 0 ? 1 : 0;
  Option1[p_.SfondoChiaro]->SetValue(true);  // the same choice when it comes from elsewhere
  ui_.ColoreSfondoPianta(QBColor(p_.SfondoChiaro ? 15 : 0));
  PannelloColori();
  if (ridisegna_) ridisegna_();
}

void FrmPref::CambiaColore(int layer, int32_t colore) {
  if (layer < 0 || layer >= 12) return;
  p_.RGBLayer[layer] = colore;
  if (ridisegna_) ridisegna_();
}

void FrmPref::ColoriDefault() {
  ImpostaColori(p_);
  PannelloColori();
  if (ridisegna_) ridisegna_();
}

// The settings file keeps the background and the base colours; a layer colour picked here one
// by one lasts until the program ends.
void FrmPref::SalvaPreferenze() {
  const EsitoFile esito = ScriviIni(p_, &ui_);
  (void)esito;  // a failure has been shown by the writer
}

void FrmPref::OnValoreCambiato(wxPropertyGridEvent& e) {
  wxPGProperty* voce = e.GetProperty();
  if (!voce || voce->IsCategory()) return;
  const int layer = static_cast<int>(reinterpret_cast<intptr_t>(voce->GetClientData()));
  wxColourPropertyValue valore;
  valore << voce->GetValue();
  CambiaColore(layer, ColoreProgramma(valore.m_colour));
}
