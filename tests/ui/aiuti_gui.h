// Helpers of the GUI tests: scripted dialogs, event pumping and screenshots.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/modalhook.h>

#include "ui/dialoghi.h"

// Answers every request from a script and records what was asked.
struct DialoghiFinti : Dialoghi {
  struct Richiesta {
    std::string Testo, Titolo;
    IconaMessaggio Icona = IconaMessaggio::Nessuna;
  };
  std::vector<Richiesta> Messaggi;
  std::vector<Richiesta> Domande;
  std::deque<bool> Risposte;                     // default No
  std::deque<Risposta> RisposteAnnulla;          // Yes/No/Cancel questions; else from Risposte
  std::vector<DialogoFile> DialoghiFile;
  std::deque<std::optional<std::string>> File;  // default: cancelled
  std::vector<std::string> CartelleIniziali;     // where each folder chooser opened
  // Answers a folder chooser (titolo, iniziale); default: cancelled.
  std::function<std::optional<std::string>(const std::string&, const std::string&)> SuCartella;
  std::vector<std::string> Modali;              // titles of the modal windows shown
  std::function<int(wxDialog&)> SuModale;       // default: closed at once
  // Shows a message as the user meets it (a real box taking the focus); default: recorded only.
  std::function<void(const Richiesta&)> SuMessaggio;

  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
    Messaggi.push_back({testo, titolo, icona});
    if (SuMessaggio) SuMessaggio(Messaggi.back());
  }
  bool Domanda(const std::string& testo, const std::string& titolo) override {
    Domande.push_back({testo, titolo, IconaMessaggio::Nessuna});
    if (Risposte.empty()) return false;
    const bool r = Risposte.front();
    Risposte.pop_front();
    return r;
  }
  Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) override {
    if (RisposteAnnulla.empty()) return Domanda(testo, titolo) ? Risposta::Si : Risposta::No;
    Domande.push_back({testo, titolo, IconaMessaggio::Nessuna});
    const Risposta r = RisposteAnnulla.front();
    RisposteAnnulla.pop_front();
    return r;
  }
  std::optional<std::string> ScegliFile(const DialogoFile& dialogo) override {
    DialoghiFile.push_back(dialogo);
    if (File.empty()) return std::nullopt;
    auto r = File.front();
    File.pop_front();
    return r;
  }
  std::optional<std::string> ScegliCartella(const std::string& titolo,
                                            const std::string& iniziale) override {
    CartelleIniziali.push_back(iniziale);
    return SuCartella ? SuCartella(titolo, iniziale) : std::nullopt;
  }
  int Modale(wxDialog& finestra) override {
    Modali.push_back(finestra.GetTitle().utf8_string());
    return SuModale ? SuModale(finestra) : wxID_CANCEL;
  }
};

// Runs the toolkit's pending events for about the given time.
void Attendi(int millisecondi);
// The same, and then what the program queued for after the events (a list's choice, a rebuild):
// the simulator's keys and clicks are handled inside a yield for user input, which puts that
// aside until the screen's next event, where a person's keys leave nothing aside.
void AttendiIlSeguito(int millisecondi);

// Runs the toolkit's pending events until the condition holds, at most for the given time (a
// loaded machine may take long to deliver a click); the condition's last answer.
bool AttendiFinche(const std::function<bool()>& condizione, int millisecondi = 5000);

// Saves what the screen shows inside a window to build/artifacts/<nome>.png; true on success.
bool FotografaFinestra(wxWindow* finestra, const std::string& nome);

// The pixels of a screen area as the X server holds them, where the toolkit and OpenGL have
// both drawn (the whole screen for an empty one); an empty image when they cannot be read.
wxImage Schermata(wxRect r);

// Rows of a picture crossed by a dotted line: at least `lunghezza` pixels in a row that repeat
// with a period of 2 or 4 pixels and no less, as a focus frame is dashed (text never is).
int RigheTratteggiate(const wxImage& img, int lunghezza = 24);

// Saves the whole screen to build/artifacts/<nome>.png, without raising any window.
bool FotografaSchermo(const std::string& nome);

// While it lives, every modal dialog (the toolkit's own included) is photographed once it is
// on screen, to build/artifacts/<nome>.png for the first one, and then closed with Cancel.
class FotoDialogo : public wxModalDialogHook {
 public:
  explicit FotoDialogo(std::string nome);
  ~FotoDialogo() override;
  int Visti() const { return visti_; }
  bool Fotografata() const { return fotografata_; }

 protected:
  int Enter(wxDialog* dialogo) override;
  void Exit(wxDialog* dialogo) override;

 private:
  std::string nome_;
  int visti_ = 0;
  bool fotografata_ = false;
  wxDialog* ultimo_ = nullptr;
};

std::string Artefatto(const std::string& nome);

// Where a top-level window really lies on screen, as its toolkit placed it (the toolkit's own
// dialogs may differ from what their wx wrapper reports).
wxRect RettangoloSulloSchermo(wxWindow* finestra);

// Ends one of the toolkit's own dialogs (the file chooser) as its Cancel button does.
void AnnullaDialogo(wxDialog* dialogo);

// While it lives, every modal dialog of kind T that a call opens itself (not through the
// scripted dialogs) is handed to `mano` once it is on screen, inside its own loop.
template <class T>
class ManoSuModale : public wxModalDialogHook {
 public:
  explicit ManoSuModale(std::function<void(T&)> mano) : mano_(std::move(mano)) { Register(); }
  ~ManoSuModale() override { Unregister(); }
  int Visti() const { return visti_; }

 protected:
  int Enter(wxDialog* dialogo) override {
    // A dialog of the toolkit may pass here twice, from its own ShowModal and its base's.
    if (auto* d = dynamic_cast<T*>(dialogo); d && d != ultimo_) {
      ultimo_ = d;
      ++visti_;
      d->CallAfter([this, d] {
        Attendi(500);
        mano_(*d);
      });
    }
    return wxID_NONE;
  }
  // Once closed, the next dialog is another even where it takes the same place in memory (a
  // message box made on the stack of the same call).
  void Exit(wxDialog* dialogo) override {
    if (dialogo == ultimo_) ultimo_ = nullptr;
  }

 private:
  std::function<void(T&)> mano_;
  T* ultimo_ = nullptr;
  int visti_ = 0;
};

// Sends a command number to a window as its menu or toolbar would.
void InviaComando(wxWindow* finestra, int comando);
// Presses the button with identifier id inside the window, as its click would: the command event
// goes to the button, so a handler that is not bound to it fails the test.
void PremiPulsante(wxWindow* finestra, int id);

// A person's hand: the X server's own pointer and keyboard (XTest), so that the toolkit makes
// every event itself, from the press to the control's command. Points are in the window's
// client coordinates; the default is the window's centre. Each runs the events that follow.
void Clicca(wxWindow* w, wxPoint punto = wxDefaultPosition);
void DoppioClic(wxWindow* w, wxPoint punto = wxDefaultPosition);
void Muovi(wxWindow* w, wxPoint punto);
// Clicks into a text field, selects what it holds and types over it.
void Digita(wxWindow* campo, const std::string& testo);
// One key (a wxKeyCode or a character) to the window that has the focus.
void Premi(int tasto);
// One key (Return, Escape or an arrow) pressed from outside the program's loop, which handles it
// once it next runs: the key comes as a person's does, with nothing of the test's between the
// program's steps that follow it.
void PremiDaFuori(int tasto);
// An arrow key held down: pressed `volte` times every `millisecondi`, as the keyboard repeats
// it, from outside the program's loop, which runs meanwhile.
void TieniPremuto(int tasto, int volte, int millisecondi);
// Notches of the real wheel at the pointer: positive towards the user (down the page).
void GiraRotella(int tacche);

// The child of a window of a given kind whose caption is `didascalia` (or begins with it).
template <class T>
T* Trova(wxWindow* w, const wxString& didascalia, bool inizio = false) {
  for (wxWindow* figlio : w->GetChildren()) {
    if (auto* t = dynamic_cast<T*>(figlio))
      if (inizio ? t->GetLabel().StartsWith(didascalia) : t->GetLabel() == didascalia) return t;
    if (T* t = Trova<T>(figlio, didascalia, inizio)) return t;
  }
  return nullptr;
}

class wxChoice;
class wxListBox;
// Opens a list with the pointer and walks to an item with the keyboard, as a person does.
void ScegliVoce(wxChoice* lista, int voce);
// The middle of a line of a list box, in the list's client coordinates.
wxPoint Riga(wxListBox* lista, int riga);

// Clicks the button of a window that carries a caption; the test fails when there is none.
void CliccaPulsante(wxWindow* w, const wxString& didascalia);

// Shows a dialog modally, as the program does, and runs `passi` inside its loop once it is on
// screen. A dialog the steps leave open is closed, and the test fails: a control that should
// have closed it did not.
int ModaleGuidato(wxDialog& finestra, const std::function<void()>& passi);
