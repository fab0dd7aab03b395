// The locality search dialog: search text, two criteria, result list, "Cerca", "&Ok   ", "Annulla".
#pragma once

#include <vector>

#include <wx/dialog.h>

class wxListBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
struct Dialoghi;
struct Progetto;

class FrmFind : public wxDialog {
 public:
  FrmFind(wxWindow* padre, Progetto& p, Dialoghi& d);

  // Fills the list with the comuni that match the search text.
  void Cerca();
  // Takes the only line, or the selected one; asks for a choice when there is none.
  void Conferma();
  // Takes line `riga` (the one double-clicked); nothing for a line that is not there.
  void ConfermaRiga(int riga);
  void Annulla();
  bool Confermato() const { return confermato_; }

  wxTextCtrl* Testo() const { return Text1; }
  wxListBox* Elenco() const { return List1; }
  wxRadioButton* Criterio(int i) const { return Option1[i]; }
  // The line that says a search found nothing; empty otherwise.
  wxStaticText* Esito() const { return Label1; }

 private:
  void Scegli(int riga);

  Progetto& p_;
  Dialoghi& d_;
  bool confermato_ = false;
  bool mossa_ = false;  // the user has moved in the list since the search filled it
  std::vector<int> righe_;  // archive row of each line of the list
  wxRadioButton* Option1[2] = {nullptr, nullptr};
  wxTextCtrl* Text1 = nullptr;
  wxListBox* List1 = nullptr;
  wxStaticText* Label1 = nullptr;
};
