// Helpers of the GUI tests: scripted dialogs, event pumping and screenshots.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>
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

  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override {
    Messaggi.push_back({testo, titolo, icona});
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

// Saves what the screen shows inside a window to build/artifacts/<nome>.png; true on success.
bool FotografaFinestra(wxWindow* finestra, const std::string& nome);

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
};

std::string Artefatto(const std::string& nome);

// Sends a command number to a window as its menu or toolbar would.
void InviaComando(wxWindow* finestra, int comando);
