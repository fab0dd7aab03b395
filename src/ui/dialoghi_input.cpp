// The input dialogs' entry points: select the record, show the window, write back on success.
#include "ui/dialoghi_input.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/stato.h"
#include "input/controlli_armatura.h"
#include "input/controlli_sezione.h"
#include "ui/dialoghi.h"
#include "ui/frm_criteri.h"
#include "ui/frm_ricerca.h"
#include "ui/frm_sezione.h"
#include "ui/frm_travetti.h"

void ChiudiDialogo(wxDialog& finestra, int codice) {
  if (finestra.IsModal()) {
    finestra.EndModal(codice);
  } else {
    finestra.SetReturnCode(codice);
    finestra.Hide();
  }
}

void PulsantePredefinito(wxDialog& finestra, wxButton& pulsante) {
  pulsante.SetDefault();
  // The toolkit's text fields keep Return to themselves: the window hears it first and presses
  // the button, unless the field asked for Return for its own work.
  finestra.Bind(wxEVT_CHAR_HOOK, [&finestra, &pulsante](wxKeyEvent& e) {
    const int tasto = e.GetKeyCode();
    auto* campo = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    if ((tasto == WXK_RETURN || tasto == WXK_NUMPAD_ENTER) && !e.HasAnyModifiers() && campo &&
        wxGetTopLevelParent(campo) == &finestra && !campo->IsMultiLine() &&
        !campo->HasFlag(wxTE_PROCESS_ENTER) && pulsante.IsEnabled()) {
      wxCommandEvent clic(wxEVT_BUTTON, pulsante.GetId());
      clic.SetEventObject(&pulsante);
      pulsante.ProcessWindowEvent(clic);
      return;
    }
    e.Skip();
  });
}

wxSizer* RigaOkAnnulla(wxDialog& finestra, const wxString& ok, const wxString& annulla,
                       std::function<void()> suOk, std::function<void()> suAnnulla) {
  // The standard ids give Escape its usual meaning; the handlers do the closing.
  auto* pulsanteOk = new wxButton(&finestra, wxID_OK, ok);
  auto* pulsanteAnnulla = new wxButton(&finestra, wxID_CANCEL, annulla);
  PulsantePredefinito(finestra, *pulsanteOk);
  pulsanteOk->Bind(wxEVT_BUTTON, [suOk](wxCommandEvent&) { suOk(); });
  pulsanteAnnulla->Bind(wxEVT_BUTTON, [suAnnulla](wxCommandEvent&) { suAnnulla(); });
  auto* riga = new wxBoxSizer(wxHORIZONTAL);
  riga->AddStretchSpacer();
  riga->Add(pulsanteOk, 0, wxRIGHT, 8);
  riga->Add(pulsanteAnnulla);
  return riga;
}

bool MostraFormSez(wxWindow* padre, Progetto& p, Dialoghi& d, int cordolo) {
  DatiCordolo* record = CordoloSelezionato(p, cordolo);
  if (!record) return false;
  FormSez finestra(padre, d, p, *record, cordolo);
  d.Modale(finestra);
  if (!finestra.Confermato()) return false;
  const EsitoApplicaSezione e = ApplicaSezione(p, cordolo, finestra.Dati());
  if (!e.Ok) {
    d.Messaggio(e.Messaggio, "Attenzione!", IconaMessaggio::Esclamazione);
    return false;
  }
  if (!e.Adattamento.empty()) d.Messaggio(e.Adattamento, "Attenzione!", IconaMessaggio::Informazione);
  return true;
}

bool MostraRicercaComune(wxWindow* padre, Progetto& p, Dialoghi& d) {
  FrmFind finestra(padre, p, d);
  d.Modale(finestra);
  return finestra.Confermato();
}

bool MostraCriteri(wxWindow* padre, Progetto& p, Dialoghi& d) {
  FrmCrit finestra(padre, p, d);
  d.Modale(finestra);
  return finestra.Copiato();
}

bool MostraArmaturaTravetti(wxWindow* padre, Progetto& p, Dialoghi& d, Famiglia fam) {
  FrmTravetti finestra(padre, p, d, fam);
  d.Modale(finestra);
  if (!finestra.Confermato()) return false;
  ScriviArmatura(p, fam, finestra.Armatura());
  return true;
}
