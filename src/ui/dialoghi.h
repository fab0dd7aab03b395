// What the windows ask of the user: messages, yes/no questions, file choices and modal windows.
#pragma once

#include <string>

class wxDialog;
class wxWindow;

enum class IconaMessaggio { Nessuna, Informazione, Attenzione, Errore };

// The windows reach the user only through this; the wx version shows dialogs, tests answer.
struct Dialoghi {
  virtual ~Dialoghi() = default;
  virtual void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) = 0;
  // Yes and No only; true for Yes.
  virtual bool Domanda(const std::string& testo, const std::string& titolo) = 0;
  // filtro in the form "File (*.rtf)|*.rtf"; returns the chosen path, empty when cancelled.
  virtual std::string SceltaSalva(const std::string& titolo, const std::string& filtro,
                                  const std::string& nomeProposto, const std::string& estensione) = 0;
  virtual std::string SceltaApri(const std::string& titolo, const std::string& filtro,
                                 const std::string& estensione) = 0;
  // Shows a window modally and returns its result code.
  virtual int Modale(wxDialog& finestra) = 0;
};

// The real dialogs, owned by the window they belong to.
class DialoghiWx : public Dialoghi {
 public:
  explicit DialoghiWx(wxWindow* padre = nullptr) : padre_(padre) {}
  void ImpostaPadre(wxWindow* padre) { padre_ = padre; }

  void Messaggio(const std::string& testo, const std::string& titolo, IconaMessaggio icona) override;
  bool Domanda(const std::string& testo, const std::string& titolo) override;
  std::string SceltaSalva(const std::string& titolo, const std::string& filtro,
                          const std::string& nomeProposto, const std::string& estensione) override;
  std::string SceltaApri(const std::string& titolo, const std::string& filtro,
                         const std::string& estensione) override;
  int Modale(wxDialog& finestra) override;

 private:
  wxWindow* padre_;
};
