// The wx message boxes, questions and file dialogs behind the windows' requests.
#include "ui/dialoghi.h"

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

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
  const wxString cartella = iniziale.Contains("/") ? iniziale.BeforeLast('/') : wxString();
  wxFileDialog d(padre_, Wx(dialogo.Titolo), cartella, nome, Filtro(dialogo), stile);
  if (d.ShowModal() != wxID_OK) return std::nullopt;
  wxString percorso = d.GetPath();
  // A name typed without an extension gets the default one, as the old dialog did.
  if (!dialogo.EstensionePredefinita.empty() && !percorso.AfterLast('/').Contains("."))
    percorso += "." + Wx(dialogo.EstensionePredefinita);
  return percorso.utf8_string();
}

int DialoghiWx::Modale(wxDialog& finestra) { return finestra.ShowModal(); }
