// The image manager window: the project's snapshots, a preview, removals confirmed by "Ok  ".
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "model/gestione_immagini.h"

class wxButton;
class wxListBox;
class wxStaticBitmap;
class wxStaticText;
struct Interfaccia;
struct Progetto;

class FrmIMG : public wxDialog {
 public:
  // modificheNonSalvate: asked at "Ok  " so that saving the list does not write grid edits
  // without the user's say.
  FrmIMG(wxWindow* padre, Progetto& p, Interfaccia& ui, std::function<bool()> modificheNonSalvate);

  // Refills the list and the preview from the working copy.
  void AggiornaLista();
  void Seleziona(int indice);
  void CancellaSelezionata();  // "Cancella immagine "
  void Conferma();             // "Ok  "
  void Annulla();              // "Annulla  "

  const GestioneImmagini& Gestione() const { return g_; }
  const EsitoImmagini& Esito() const { return esito_; }
  wxListBox* Lista() const { return List1; }
  wxStaticBitmap* Anteprima() const { return Image1; }
  wxStaticText* Avviso() const { return Label1; }

 private:
  void MostraAnteprima();

  Progetto& p_;
  Interfaccia& ui_;
  std::function<bool()> modificheNonSalvate_;
  GestioneImmagini g_;
  EsitoImmagini esito_;
  wxListBox* List1 = nullptr;
  wxStaticBitmap* Image1 = nullptr;
  wxStaticText* Label1 = nullptr;
};
