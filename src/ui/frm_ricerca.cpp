// The locality search window over the archive search and the site change.
#include "ui/frm_ricerca.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/localita.h"
#include "model/stato.h"
#include "model/ricalcolo_carichi.h"
#include "input/controlli_ricerca.h"
#include "ui/dialoghi.h"
#include "ui/dialoghi_input.h"

FrmFind::FrmFind(wxWindow* padre, Progetto& p, Dialoghi& d)
    : wxDialog(padre, wxID_ANY, "Ricerca comune"), p_(p), d_(d) {
  auto* criterio = new wxStaticBoxSizer(wxVERTICAL, this, "Criterio di ricerca");
  Option1[0] = new wxRadioButton(criterio->GetStaticBox(), wxID_ANY, "Ricerca come parte iniziale del nome",
                                 wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  Option1[1] = new wxRadioButton(criterio->GetStaticBox(), wxID_ANY, "Ricerca come contenuto nel nome");
  Option1[0]->SetValue(true);
  criterio->Add(Option1[0], 0, wxALL, 4);
  criterio->Add(Option1[1], 0, wxALL, 4);

  // Return in the box searches, as "Cerca" does, rather than confirming an empty choice.
  Text1 = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
  auto* cerca = new wxButton(this, wxID_ANY, "Cerca");
  auto* rigaTesto = new wxBoxSizer(wxHORIZONTAL);
  rigaTesto->Add(Text1, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  rigaTesto->Add(cerca, 0, wxALIGN_CENTER_VERTICAL);

  // Says when a search finds nothing, where the eye is: between the search text and the list.
  Label1 = new wxStaticText(this, wxID_ANY, wxString());
  List1 = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(360, 220)));

  wxSizer* pulsanti = RigaOkAnnulla(*this, "&Ok   ", "Annulla", [this] { Conferma(); }, [this] { Annulla(); });

  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(criterio, 0, wxEXPAND | wxALL, 10);
  tutto->Add(rigaTesto, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  tutto->Add(Label1, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  tutto->Add(List1, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  tutto->Add(pulsanti, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  // Room for one line of the answer from the start, so that the list does not jump.
  Label1->SetMinSize(wxSize(-1, GetCharHeight()));
  SetSizerAndFit(tutto);
  CentreOnParent();
  // The user comes to type a name: the search text has the focus when the window opens.
  Text1->SetFocus();

  // Entering the box selects the whole search text, ready to be typed over.
  Text1->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    CallAfter([this] { Text1->SelectAll(); });
    e.Skip();
  });
  cerca->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cerca(); });
  Text1->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Cerca(); });
  List1->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) { ConfermaRiga(e.GetSelection()); });
  // The first Down after a search, from the search text or in the list, chooses the first
  // line: the toolkit, which may have chosen it already as the focus came into the list, would
  // step on to the second. Any other move in the list, or a click, is the user's own.
  List1->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
    mossa_ = true;
    e.Skip();
  });
  const auto primaRiga = [this](wxKeyEvent& e) {
    const bool giu = e.GetKeyCode() == WXK_DOWN && !e.HasAnyModifiers();
    if (!giu || mossa_ || List1->IsEmpty()) {
      if (e.GetEventObject() == List1) mossa_ = true;
      e.Skip();
      return;
    }
    mossa_ = true;
    List1->SetFocus();
    List1->SetSelection(0);
  };
  Text1->Bind(wxEVT_KEY_DOWN, primaRiga);
  List1->Bind(wxEVT_KEY_DOWN, primaRiga);
}

void FrmFind::Cerca() {
  const ArchivioLocalita& archivio = ArchivioDi(p_);
  righe_ = CercaComune(archivio, Text1->GetValue().utf8_string(), Option1[0]->GetValue());
  wxArrayString linee;
  linee.reserve(righe_.size());
  for (int riga : righe_) linee.push_back(wxString::FromUTF8(RigaRicerca(archivio.Righe[static_cast<size_t>(riga)])));
  List1->Set(linee);
  mossa_ = false;
  wxString esito;
  if (righe_.empty()) {
    const wxString testo = Text1->GetValue().Strip(wxString::both);
    esito = wxString::FromUTF8(Option1[0]->GetValue() ? "Nessun comune il cui nome inizia con \""
                                                      : "Nessun comune il cui nome contiene \"") +
            testo + "\".";
  }
  Label1->SetLabel(esito);
  Label1->Wrap(List1->GetSize().x);
  Layout();
}

void FrmFind::Conferma() {
  const int riga = RigaConfermata(righe_, List1->GetSelection());
  if (riga < 0) {
    d_.Messaggio("Selezionare una località.", "Attenzione!", IconaMessaggio::Esclamazione);
    return;
  }
  Scegli(riga);
}

// The line's own archive row: two comuni of the same name in different provinces stay apart.
void FrmFind::ConfermaRiga(int riga) {
  if (riga < 0 || riga >= static_cast<int>(righe_.size())) return;
  Scegli(righe_[riga]);
}

void FrmFind::Scegli(int riga) {
  std::string avviso, avvisoAltitudine, sostituiti;
  confermato_ = ScegliComune(p_, riga, &avviso, &avvisoAltitudine, &sostituiti);
  if (!avvisoAltitudine.empty())
    d_.Messaggio(avvisoAltitudine, "Attenzione!", IconaMessaggio::Esclamazione);
  // The site is chosen; loads that could not follow it are said, not hidden.
  if (!avviso.empty())
    d_.Messaggio(AvvisoCarichiNonRicalcolati(avviso), "Attenzione!", IconaMessaggio::Esclamazione);
  // Values the user typed are never replaced in silence.
  if (!sostituiti.empty()) d_.Messaggio(sostituiti, "Attenzione!", IconaMessaggio::Esclamazione);
  ChiudiDialogo(*this, wxID_OK);
}

void FrmFind::Annulla() { ChiudiDialogo(*this, wxID_CANCEL); }
