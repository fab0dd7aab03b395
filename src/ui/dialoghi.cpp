// The wx message boxes, questions and file dialogs behind the windows' requests.
#include "ui/dialoghi.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace {

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

// A file chosen under a filter gets the default extension when the user typed none.
std::string ConEstensione(const wxString& percorso, const std::string& estensione) {
  wxString p = percorso;
  const wxString nome = p.AfterLast('/');
  if (!estensione.empty() && !nome.Contains(".")) p += "." + Wx(estensione);
  return p.utf8_string();
}

}  // namespace

void DialoghiWx::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
  long stile = wxOK;
  switch (icona) {
    case IconaMessaggio::Informazione: stile |= wxICON_INFORMATION; break;
    case IconaMessaggio::Attenzione: stile |= wxICON_EXCLAMATION; break;
    case IconaMessaggio::Errore: stile |= wxICON_ERROR; break;
    case IconaMessaggio::Nessuna: stile |= wxICON_NONE; break;
  }
  wxMessageDialog d(padre_, Wx(testo), Wx(titolo), stile);
  d.ShowModal();
}

bool DialoghiWx::Domanda(const std::string& testo, const std::string& titolo) {
  wxMessageDialog d(padre_, Wx(testo), Wx(titolo), wxYES_NO | wxICON_NONE);
  d.SetYesNoLabels("&Sì", "&No");
  return d.ShowModal() == wxID_YES;
}

std::string DialoghiWx::SceltaSalva(const std::string& titolo, const std::string& filtro,
                                    const std::string& nomeProposto, const std::string& estensione) {
  const wxString proposto = Wx(nomeProposto);
  wxFileDialog d(padre_, Wx(titolo), proposto.Contains("/") ? proposto.BeforeLast('/') : wxString(),
                 proposto.AfterLast('/'), Wx(filtro), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (d.ShowModal() != wxID_OK) return {};
  return ConEstensione(d.GetPath(), estensione);
}

std::string DialoghiWx::SceltaApri(const std::string& titolo, const std::string& filtro,
                                   const std::string& estensione) {
  wxFileDialog d(padre_, Wx(titolo), wxString(), wxString(), Wx(filtro),
                 wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (d.ShowModal() != wxID_OK) return {};
  return d.GetPath().utf8_string();
}

int DialoghiWx::Modale(wxDialog& finestra) { return finestra.ShowModal(); }
