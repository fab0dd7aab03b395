// What the windows ask of the user: messages, yes/no questions, file choices and modal windows.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/dialog.h>

#include "model/interfaccia.h"

class wxGenericDirCtrl;
class wxTextCtrl;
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
  // The chosen folder, opening at `iniziale`; nothing when the user cancels.
  virtual std::optional<std::string> ScegliCartella(const std::string& titolo,
                                                    const std::string& iniziale) = 0;
  // Shows a window modally and returns its result code.
  virtual int Modale(wxDialog& finestra) = 0;
};

// The real dialogs, parented to the main window. After each the keys go back to the control that
// had them (or the nearest window around it that is still shown).
class DialoghiWx : public Dialoghi {
 public:
  explicit DialoghiWx(wxWindow* padre = nullptr) : padre_(padre) {}
  void ImpostaPadre(wxWindow* padre) { padre_ = padre; }

  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
  bool Domanda(const std::string& testo, const std::string& titolo) override;
  Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) override;
  std::optional<std::string> ScegliFile(const DialogoFile& dialogo) override;
  std::optional<std::string> ScegliCartella(const std::string& titolo,
                                            const std::string& iniziale) override;
  int Modale(wxDialog& finestra) override;

 private:
  wxWindow* padre_;
};

// Gives a dialog the size voluta, or as much of it as the usable area of the screen it opens on
// allows (less a margin), and centres it there: its buttons stay within reach on a small screen.
void AdattaAlloSchermo(wxDialog& d, wxWindow* padre, wxSize voluta);

// The folder chooser: a folder tree and the path of the folder highlighted in it, sized to fit
// the screen it opens on. A path may also be typed: Return shows it in the tree, "Ok" takes it.
// Either way "Ok" gives a folder that exists and that the field shows; a typed path that is no
// folder is refused with a message (through avviso) and the chooser stays open.
class SceltaCartella : public wxDialog {
 public:
  using Avviso = std::function<void(const std::string& testo)>;
  SceltaCartella(wxWindow* padre, const std::string& titolo, const std::string& iniziale,
                 Avviso avviso = {});
  std::string Cartella() const;
  wxGenericDirCtrl* Albero() const { return albero_; }
  wxTextCtrl* Percorso() const { return percorso_; }

 private:
  // The typed path to the tree; false (with the message) when it is no folder.
  bool ApriDigitata();

  wxGenericDirCtrl* albero_ = nullptr;
  wxTextCtrl* percorso_ = nullptr;
  Avviso avviso_;
};
