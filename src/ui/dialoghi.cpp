// The wx message boxes, questions and file dialogs behind the windows' requests.
#include "ui/dialoghi.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

// The pattern also in lower case: Linux file names are case-sensitive ("*.QFS;*.qfs").
wxString Filtro(const DialogoFile& d) {
  wxString modello = Wx(d.Modello);
  const wxString minuscolo = modello.Lower();
  if (minuscolo != modello) modello += ";" + minuscolo;
  return Wx(d.Descrizione) + "|" + modello;
}

}  // namespace

void DialoghiWx::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
  long stile = wxOK;
  switch (icona) {
    case IconaMessaggio::Informazione: stile |= wxICON_INFORMATION; break;
    case IconaMessaggio::Esclamazione: stile |= wxICON_EXCLAMATION; break;
    case IconaMessaggio::Errore: stile |= wxICON_ERROR; break;
    case IconaMessaggio::Nessuna: stile |= wxICON_NONE; break;
  }
  wxMessageDialog d(padre_, Wx(testo), Wx(titolo), stile);
  d.ShowModal();
}

bool DialoghiWx::Domanda(const std::string& testo, const std::string& titolo) {
  wxMessageDialog d(padre_, Wx(testo), Wx(titolo), wxYES_NO | wxICON_NONE);
  // From UTF-8 whatever the C locale: under "C" or POSIX a plain conversion gives an empty label.
  d.SetYesNoLabels(wxString::FromUTF8("&Sì"), "&No");
  return d.ShowModal() == wxID_YES;
}

Risposta DialoghiWx::DomandaAnnulla(const std::string& testo, const std::string& titolo) {
  wxMessageDialog d(padre_, Wx(testo), Wx(titolo), wxYES_NO | wxCANCEL | wxICON_NONE);
  d.SetYesNoCancelLabels(wxString::FromUTF8("&Sì"), "&No", "&Annulla");
  switch (d.ShowModal()) {
    case wxID_YES: return Risposta::Si;
    case wxID_NO: return Risposta::No;
    default: return Risposta::Annulla;  // Cancel, Escape or the close box
  }
}

std::optional<std::string> DialoghiWx::ScegliFile(const DialogoFile& dialogo) {
  long stile = dialogo.Salva ? wxFD_SAVE : wxFD_OPEN;
  if (dialogo.Salva && dialogo.ConfermaSovrascrittura) stile |= wxFD_OVERWRITE_PROMPT;
  if (!dialogo.Salva && dialogo.DeveEsistere) stile |= wxFD_FILE_MUST_EXIST;
  const wxString iniziale = Wx(dialogo.NomeIniziale);
  // A pattern as the initial name ("*.QFS") is the filter's business, not a name to offer.
  const wxString nome = iniziale.Contains("*") ? wxString() : iniziale.AfterLast('/');
  // The folder chosen for the dialog; a name's own folder only when none was chosen. Never
  // left empty, which would open the process's working folder.
  wxString cartella = Wx(dialogo.Cartella);
  if (cartella.empty() && iniziale.Contains("/")) cartella = iniziale.BeforeLast('/');
  if (cartella.empty()) cartella = wxGetHomeDir();
  wxFileDialog d(padre_, Wx(dialogo.Titolo), cartella, nome, Filtro(dialogo), stile);
  if (d.ShowModal() != wxID_OK) return std::nullopt;
  wxString percorso = d.GetPath();
  // A name typed without an extension gets the default one, as the old dialog did.
  if (!dialogo.EstensionePredefinita.empty() && !percorso.AfterLast('/').Contains("."))
    percorso += "." + Wx(dialogo.EstensionePredefinita);
  return percorso.utf8_string();
}

std::optional<std::string> DialoghiWx::ScegliCartella(const std::string& titolo,
                                                      const std::string& iniziale) {
  SceltaCartella d(padre_, titolo, iniziale);
  if (d.ShowModal() != wxID_OK) return std::nullopt;
  return d.Cartella();
}

int DialoghiWx::Modale(wxDialog& finestra) { return finestra.ShowModal(); }

SceltaCartella::SceltaCartella(wxWindow* padre, const std::string& titolo, const std::string& iniziale)
    : wxDialog(padre, wxID_ANY, Wx(titolo), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  albero_ = new wxGenericDirCtrl(this, wxID_ANY, Wx(iniziale), wxDefaultPosition, wxDefaultSize,
                                 wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL);
  percorso_ = new wxTextCtrl(this, wxID_ANY, Wx(iniziale), wxDefaultPosition, wxDefaultSize,
                             wxTE_READONLY);
  // The path shown is always the folder highlighted in the tree: what "Ok" gives back.
  albero_->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, [this](wxTreeEvent& e) {
    percorso_->ChangeValue(albero_->GetPath());
    e.Skip();
  });
  auto* ok = new wxButton(this, wxID_OK, "Ok");
  auto* annulla = new wxButton(this, wxID_CANCEL, "Annulla");
  auto* pulsanti = new wxBoxSizer(wxHORIZONTAL);
  pulsanti->AddStretchSpacer();
  pulsanti->Add(ok, 0, wxRIGHT, 8);
  pulsanti->Add(annulla);
  auto* tutto = new wxBoxSizer(wxVERTICAL);
  tutto->Add(albero_, 1, wxEXPAND | wxALL, 10);
  tutto->Add(percorso_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  tutto->Add(pulsanti, 0, wxEXPAND | wxALL, 10);
  SetSizer(tutto);
  // Tall enough to browse, never taller or wider than the screen's usable area, so that the
  // buttons stay within reach on a small screen.
  const int schermo = wxDisplay::GetFromWindow(padre ? padre : this);
  const wxRect area = wxDisplay(schermo == wxNOT_FOUND ? 0u : static_cast<unsigned>(schermo)).GetClientArea();
  const wxSize voluta = FromDIP(wxSize(520, 600));
  const int margine = FromDIP(60);
  SetSize(std::min(voluta.x, area.width - margine), std::min(voluta.y, area.height - margine));
  SetMinSize(wxSize(std::min(FromDIP(300), area.width), std::min(FromDIP(300), area.height - margine)));
  CentreOnScreen();
  albero_->SetPath(Wx(iniziale));
  percorso_->ChangeValue(albero_->GetPath().empty() ? Wx(iniziale) : albero_->GetPath());
}

std::string SceltaCartella::Cartella() const { return percorso_->GetValue().utf8_string(); }
