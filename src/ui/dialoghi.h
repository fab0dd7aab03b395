// What the windows ask of the user: messages, yes/no questions, file choices and modal windows.
#pragma once

#include <optional>
#include <string>

#include "model/interfaccia.h"

class wxDialog;
class wxWindow;

// The user's side of every exchange; the wx version shows dialogs, tests answer from a script.
struct Dialoghi {
  virtual ~Dialoghi() = default;
  virtual void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) = 0;
  // Yes and No only; true for Yes.
  virtual bool Domanda(const std::string& testo, const std::string& titolo) = 0;
  // Yes, No and Cancel.
  virtual Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) {
    return Domanda(testo, titolo) ? Risposta::Si : Risposta::No;
  }
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> ScegliFile(const DialogoFile& dialogo) = 0;
  // Shows a window modally and returns its result code.
  virtual int Modale(wxDialog& finestra) = 0;
};

// The real dialogs, parented to the main window.
class DialoghiWx : public Dialoghi {
 public:
  explicit DialoghiWx(wxWindow* padre = nullptr) : padre_(padre) {}
  void ImpostaPadre(wxWindow* padre) { padre_ = padre; }

  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
  bool Domanda(const std::string& testo, const std::string& titolo) override;
  Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) override;
  std::optional<std::string> ScegliFile(const DialogoFile& dialogo) override;
  int Modale(wxDialog& finestra) override;

 private:
  wxWindow* padre_;
};
