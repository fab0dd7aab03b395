// The wx message boxes, questions and file dialogs behind the windows' requests.
#include "ui/dialoghi.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "model/cartelle.h"
#include "ui/gtk_nativo.h"

namespace {

wxString Wx(const std::string& s) { return wxString::FromUTF8(s); }

// The pattern also in lower case: Linux file names are case-sensitive ("*.QFS;*.qfs").
wxString Filtro(const DialogoFile& d) {
  wxString modello = Wx(d.Modello);
  const wxString minuscolo = modello.Lower();
  if (minuscolo != modello) modello += ";" + minuscolo;
  return Wx(d.Descrizione) + "|" + modello;
}

// The place for a dialog of size `voluta`: never beyond the usable area of the screen it opens
// on (less a margin), centred there, so that its buttons stay within reach on a small screen.
wxRect PostoNelloSchermo(wxDialog& d, wxWindow* padre, wxSize voluta) {
  const int schermo = wxDisplay::GetFromWindow(padre ? padre : &d);
  const wxRect area = wxDisplay(schermo == wxNOT_FOUND ? 0u : static_cast<unsigned>(schermo)).GetClientArea();
  const int margine = d.FromDIP(60);
  const wxSize lato(std::min(voluta.x, area.width - margine), std::min(voluta.y, area.height - margine));
  return wxRect(area.x + (area.width - lato.x) / 2, area.y + (area.height - lato.y) / 2, lato.x, lato.y);
}

// The toolkit's own file chooser: wx leaves its size and place to the toolkit, which takes them
// from the font or the last use as it shows it (822 px tall, whatever the screen). They are set
// through the toolkit's own calls, looked up in the toolkit already loaded.
void AdattaSceltaFile(wxDialog& d, wxWindow* padre, wxSize voluta) {
  using Imposta = void (*)(void*, int, int);
  static const auto ridimensiona = reinterpret_cast<Imposta>(dlsym(RTLD_DEFAULT, "gtk_window_resize"));
  static const auto sposta = reinterpret_cast<Imposta>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
  if (!ridimensiona || !sposta || !d.GetHandle()) return;
  const wxRect posto = PostoNelloSchermo(d, padre, voluta);
  ridimensiona(d.GetHandle(), posto.width, posto.height);
  sposta(d.GetHandle(), posto.x, posto.y);
}

// The text of a message box in lines no wider than the screen allows: wx's own box does not
// wrap them, and a long path would push its button beyond a small screen. Measured in the
// interface font before the box exists.
wxString Ripiegato(const std::string& testo) {
  wxScreenDC dc;
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  const wxRect area = wxDisplay(0u).GetClientArea();
  const int massimo = std::max(200, std::min(640, area.width - 160));
  wxString risultato;
  for (const wxString& paragrafo : wxSplit(Wx(testo), '\n', '\0')) {
    wxString riga;
    for (const wxString& parola : wxSplit(paragrafo, ' ', '\0')) {
      const wxString prova = riga.empty() ? parola : riga + " " + parola;
      if (!riga.empty() && dc.GetTextExtent(prova).x > massimo) {
        risultato += riga + "\n";
        riga = parola;
      } else {
        riga = prova;
      }
    }
    risultato += riga + "\n";
  }
  risultato.RemoveLast();
  return risultato;
}

// A question's answers by keyboard, always the same way: Alt and the underlined letter choose
// its button, and the focus starts on the first button, so that Tab walks them in one order.
// (The box makes its buttons as it is shown.)
void TastiRisposta(wxGenericMessageDialog& d) {
  d.Bind(wxEVT_CHAR_HOOK, [&d](wxKeyEvent& e) {
    const struct {
      int tasto, id;
    } scelte[] = {{'S', wxID_YES}, {'N', wxID_NO}, {'A', wxID_CANCEL}};
    if (e.GetModifiers() == wxMOD_ALT)
      for (const auto& s : scelte)
        if (e.GetKeyCode() == s.tasto && d.FindWindow(s.id)) {
          d.EndModal(s.id);
          return;
        }
    e.Skip();
  });
  d.CallAfter([&d] {
    if (wxWindow* si = d.FindWindow(wxID_YES)) si->SetFocus();
  });
}

// Where the keys were: the control that had them, then the windows around it out to its
// top-level window.
using CatenaFuoco = std::vector<wxWeakRef<wxWindow>>;

CatenaFuoco Catena(wxWindow* controllo) {
  CatenaFuoco catena;
  for (wxWindow* w = controllo; w; w = w->GetParent()) {
    catena.emplace_back(w);
    if (w->IsTopLevel()) break;
  }
  return catena;
}

// The window of the program that has the keys (the window manager has made it the active one);
// nullptr when none has.
wxTopLevelWindow* FinestraAttiva() {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* finestra = dynamic_cast<wxTopLevelWindow*>(w); finestra && finestra->IsActive()) return finestra;
  return nullptr;
}

// True while a modal window other than `finestra` is up: the keys are its own.
bool AltroModale(const wxWindow* finestra) {
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* d = dynamic_cast<wxDialog*>(w); d && d != finestra && d->IsModal()) return true;
  return false;
}

// The keys back to the control of the chain, or to the nearest window around it that is still
// shown; nothing when its window has closed in the meantime, or while another modal window is up.
void RestituisciTasti(const CatenaFuoco& catena) {
  for (const wxWeakRef<wxWindow>& anello : catena) {
    wxWindow* w = anello.get();
    if (!w || w->IsBeingDeleted()) continue;
    auto* finestra = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(w));
    if (!finestra || !finestra->IsShown() || AltroModale(finestra)) return;
    if (!w->IsShownOnScreen() || !w->IsEnabled()) continue;
    if (!finestra->IsActive()) finestra->Raise();
    w->SetFocus();
    return;
  }
}

// The window manager takes its time: as a message closes over a window that closes with it, it
// may give the keys to that window, which is no more, that is to no window at all, after they
// were given back. For a moment the keys are looked after: while no window of the program has
// them, they are given back again.
class VegliaTasti : public wxTimer {
 public:
  explicit VegliaTasti(CatenaFuoco catena) : catena_(std::move(catena)) { Start(kPassoMs); }
  void Notify() override {
    if (!FinestraAttiva()) RestituisciTasti(catena_);
    if (++volte_ < kVolte) return;
    Stop();
    wxTheApp->CallAfter([this] { delete this; });
  }

 private:
  static constexpr int kPassoMs = 100;
  static constexpr int kVolte = 10;
  CatenaFuoco catena_;
  int volte_ = 0;
};

// While it lives a message, a question or a modal window (`nuova`, already built) is up. Once it
// is closed the window below is painted again whole, so that no stripe of the dialog's edge stays
// on it until the next full repaint, and the keys go back to the control that had them.
class ModaleSopra {
 public:
  explicit ModaleSopra(wxWindow* padre, const wxWindow* nuova = nullptr) : padre_(padre) {
    wxWindow* fuoco = wxWindow::FindFocus();
    wxWindow* finestra = fuoco ? wxGetTopLevelParent(fuoco) : FinestraAttiva();
    // A window built for showing may have taken the keys already, on paper: the keys to give
    // back are those of the window it opens over.
    if (nuova && finestra == nuova) finestra = nuova->GetParent() ? wxGetTopLevelParent(nuova->GetParent()) : padre;
    // Where wx has lost track of them (a list has them, or they are another window's), the
    // window's own record says where they are.
    if (auto* f = dynamic_cast<wxTopLevelWindow*>(finestra); f && (!fuoco || wxGetTopLevelParent(fuoco) != f)) {
      fuoco = ControlloColFuoco(*f);
      if (!fuoco) fuoco = f;
    }
    fuoco_ = Catena(fuoco);
  }
  ~ModaleSopra() {
    if (wxWindow* finestra = padre_ ? wxGetTopLevelParent(padre_) : nullptr) finestra->Refresh();
    if (fuoco_.empty()) return;
    RestituisciTasti(fuoco_);
    new VegliaTasti(fuoco_);
  }
  ModaleSopra(const ModaleSopra&) = delete;
  ModaleSopra& operator=(const ModaleSopra&) = delete;

 private:
  wxWindow* padre_;
  CatenaFuoco fuoco_;
};

}  // namespace

void AdattaAlloSchermo(wxDialog& d, wxWindow* padre, wxSize voluta) {
  d.SetSize(PostoNelloSchermo(d, padre, voluta));
}

// wx's own message box: the toolkit's native one has shown no icon since GTK 3.12, and the
// user should see at a glance whether a box reports an error, warns, asks or informs.
void DialoghiWx::Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) {
  const ModaleSopra sopra(padre_);
  long stile = wxOK;
  switch (icona) {
    case IconaMessaggio::Informazione: stile |= wxICON_INFORMATION; break;
    case IconaMessaggio::Esclamazione: stile |= wxICON_EXCLAMATION; break;
    case IconaMessaggio::Errore: stile |= wxICON_ERROR; break;
    case IconaMessaggio::Nessuna: break;  // no icon flag at all: the generic box asks for none
  }
  wxGenericMessageDialog d(padre_, Ripiegato(testo), Wx(titolo), stile);
  d.ShowModal();
}

bool DialoghiWx::Domanda(const std::string& testo, const std::string& titolo) {
  const ModaleSopra sopra(padre_);
  wxGenericMessageDialog d(padre_, Ripiegato(testo), Wx(titolo), wxYES_NO | wxICON_QUESTION);
  // From UTF-8 whatever the C locale: under "C" or POSIX a plain conversion gives an empty label.
  d.SetYesNoLabels(wxString::FromUTF8("&Sì"), "&No");
  TastiRisposta(d);
  return d.ShowModal() == wxID_YES;
}

Risposta DialoghiWx::DomandaAnnulla(const std::string& testo, const std::string& titolo) {
  const ModaleSopra sopra(padre_);
  wxGenericMessageDialog d(padre_, Ripiegato(testo), Wx(titolo), wxYES_NO | wxCANCEL | wxICON_QUESTION);
  d.SetYesNoCancelLabels(wxString::FromUTF8("&Sì"), "&No", "&Annulla");
  TastiRisposta(d);
  switch (d.ShowModal()) {
    case wxID_YES: return Risposta::Si;
    case wxID_NO: return Risposta::No;
    default: return Risposta::Annulla;  // Cancel, Escape or the close box
  }
}

std::optional<std::string> DialoghiWx::ScegliFile(const DialogoFile& dialogo) {
  const ModaleSopra sopra(padre_);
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
  // Brought within the screen once it is there, after the toolkit has sized it.
  const wxSize voluta = d.FromDIP(wxSize(900, 640));
  d.CallAfter([&d, padre = padre_, voluta] { AdattaSceltaFile(d, padre, voluta); });
  if (d.ShowModal() != wxID_OK) return std::nullopt;
  wxString percorso = d.GetPath();
  // A name typed without an extension gets the default one, as the old dialog did.
  if (!dialogo.EstensionePredefinita.empty() && !percorso.AfterLast('/').Contains("."))
    percorso += "." + Wx(dialogo.EstensionePredefinita);
  return percorso.utf8_string();
}

std::optional<std::string> DialoghiWx::ScegliCartella(const std::string& titolo,
                                                      const std::string& iniziale) {
  const ModaleSopra sopra(padre_);
  SceltaCartella d(padre_, titolo, iniziale, [this](const std::string& testo) {
    Messaggio(testo, "Attenzione!", IconaMessaggio::Esclamazione);
  });
  if (d.ShowModal() != wxID_OK) return std::nullopt;
  return d.Cartella();
}

int DialoghiWx::Modale(wxDialog& finestra) {
  const ModaleSopra sopra(padre_, &finestra);
  return finestra.ShowModal();
}

SceltaCartella::SceltaCartella(wxWindow* padre, const std::string& titolo, const std::string& cartella,
                               Avviso avviso)
    : wxDialog(padre, wxID_ANY, Wx(titolo), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      avviso_(std::move(avviso)) {
  // A folder removed since it was shown: the tree starts at home, and shows where it is.
  const std::string iniziale = wxDirExists(Wx(cartella)) ? cartella : wxGetHomeDir().utf8_string();
  albero_ = new wxGenericDirCtrl(this, wxID_ANY, Wx(iniziale), wxDefaultPosition, wxDefaultSize,
                                 wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL);
  percorso_ = new wxTextCtrl(this, wxID_ANY, Wx(iniziale), wxDefaultPosition, wxDefaultSize,
                             wxTE_PROCESS_ENTER);
  percorso_->SetToolTip("Percorso della cartella: Invio la mostra nell'elenco");
  // The path shown follows the folder highlighted in the tree.
  albero_->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, [this](wxTreeEvent& e) {
    percorso_->ChangeValue(albero_->GetPath());
    e.Skip();
  });
  percorso_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ApriDigitata(); });
  auto* ok = new wxButton(this, wxID_OK, "Ok");
  // "Ok" takes the path the field shows, typed or picked, once it is found to be a folder.
  ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (ApriDigitata()) EndModal(wxID_OK);
  });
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
  // Tall enough to browse.
  AdattaAlloSchermo(*this, padre, FromDIP(wxSize(520, 600)));
  albero_->SetPath(Wx(iniziale));
  percorso_->ChangeValue(albero_->GetPath().empty() ? Wx(iniziale) : albero_->GetPath());
}

bool SceltaCartella::ApriDigitata() {
  const CartellaDigitata c = ControllaCartellaDigitata(percorso_->GetValue().utf8_string());
  if (c.Errore) {
    if (avviso_) avviso_(*c.Errore);
    percorso_->SetFocus();
    percorso_->SelectAll();
    return false;
  }
  albero_->SetPath(Wx(c.Cartella));
  percorso_->ChangeValue(Wx(c.Cartella));
  percorso_->SetInsertionPointEnd();
  return true;
}

std::string SceltaCartella::Cartella() const { return percorso_->GetValue().utf8_string(); }
