// The trimmer or beam section window over the section checks.
#include "ui/frm_sezione.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "input/controlli_sezione.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

FormSez::FormSez(wxWindow* padre, Dialoghi& d, const Progetto& p, const DatiCordolo& cordolo, int cordSel)
    : wxDialog(padre, wxID_ANY, wxString::FromUTF8(TitoloSezione(cordSel))), d_(d), p_(p), cordSel_(cordSel),
      dati_(cordolo) {
  const auto& etichette = EtichetteSezione();
  const TestiSezione testi = TestiDaCordolo(cordolo);

  auto* griglia = new wxFlexGridSizer(2, wxSize(12, 6));
  griglia->AddGrowableCol(0);
  for (int i = 0; i < 9; ++i) {
    wxString testo = wxString::FromUTF8(etichette[i]);
    // The run of blanks in the load's caption stands for its line break.
    if (i == 8) testo.Replace(wxString(' ', 43), "\n");
    auto* etichetta = new wxStaticText(this, wxID_ANY, testo);
    griglia->Add(etichetta, 0, wxALIGN_CENTER_VERTICAL);
    Text1[i] = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(testi[i]), wxDefaultPosition,
                              FromDIP(wxSize(80, -1)), wxTE_RIGHT);
    griglia->Add(Text1[i], 0, wxALIGN_CENTER_VERTICAL);
  }

  wxSizer* pulsanti = RigaOkAnnulla(*this, "Ok   ", "Annulla", [this] { Conferma(); }, [this] { Annulla(); });

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(griglia, 0, wxEXPAND | wxALL, 12);
  tutto->Add(pulsanti, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(tutto);
  CentreOnParent();
}

void FormSez::Conferma() {
  TestiSezione testi;
  for (int i = 0; i < 9; ++i) testi[i] = Text1[i]->GetValue().utf8_string();
  // A base the slab cannot take beside the opening is refused here, naming those it takes, while
  // every typed value is still in its box.
  const EsitoSezione esito = ControllaSezione(testi, &p_, cordSel_);
  if (!esito.Valido) {
    // Every typed text stays, so the value can be put right.
    d_.Messaggio(esito.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    Text1[esito.Campo]->SetFocus();
    return;
  }
  dati_ = esito.Dati;
  confermato_ = true;
  ChiudiDialogo(*this, wxID_OK);
}

void FormSez::Annulla() { ChiudiDialogo(*this, wxID_CANCEL); }
