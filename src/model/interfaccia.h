// What the core asks of the windows: message boxes, yes/no questions, file dialogs, the caption.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The answer to a question that can also be cancelled.
enum class Risposta { Si, No, Annulla };

// The icon of a message box.
enum class IconaMessaggio { Nessuna, Esclamazione, Informazione, Errore };

// The set-up of a file dialog: the same fields the program has always set before showing one.
// Callers name only the fields they set: every field has its default here, so what they leave
// out is empty or false.
struct DialogoFile {
  bool Salva = false;                   // false: open dialog; true: save dialog
  std::string Titolo{};                 // "Apri" or "Salva"
  std::string Descrizione{};            // filter description, e.g. "File Dati (*.QFS)"
  std::string Modello{};                // filter pattern, e.g. "*.QFS"
  std::string NomeIniziale{};           // initial file name
  std::string EstensionePredefinita{};  // "QFS": added when the user types a name without one
  bool DeveEsistere = false;            // open: the chosen file must exist
  bool ConfermaSovrascrittura = false;  // save: ask before replacing an existing file
  std::string Cartella{};               // folder the dialog opens in (CartellaInizialeDialogo)
};

// Services of the main window that core routines use; the GUI implements it, tests fake it.
// No core routine opens a window of its own.
struct Interfaccia {
  virtual ~Interfaccia() = default;
  // A message box with an OK button.
  virtual void Messaggio(const std::string& testo, const std::string& titolo,
                         IconaMessaggio icona) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool Domanda(const std::string& testo, const std::string& titolo) = 0;
  // A question with Yes, No and Cancel buttons. Services that offer no Cancel answer Yes or No.
  virtual Risposta DomandaAnnulla(const std::string& testo, const std::string& titolo) {
    return Domanda(testo, titolo) ? Risposta::Si : Risposta::No;
  }
  // Shows a file dialog; the full path chosen, or nothing when the user cancels.
  virtual std::optional<std::string> ScegliFile(const DialogoFile& dialogo) = 0;
  // Sets the main window's caption.
  virtual void ImpostaTitolo(const std::string& titolo) = 0;
  // Sets the back colour of the plan picture (a 0x00BBGGRR colour value).
  virtual void ColoreSfondoPianta(int32_t colore) = 0;
};
