// The input dialogs as one call each, for the grid's in-place buttons and the criteria command.
#pragma once

#include <functional>

#include "model/codici.h"

class wxButton;
class wxDialog;
class wxSizer;
class wxString;
class wxWindow;
struct Dialoghi;
struct Progetto;

// Trimmer or beam section of the post-operam opening; cordolo 36 the members along X, 37 along
// Y (CordSel). True when the record was written; the opening is then kept inside the
// slab with its members, as after an edit in the grid.
bool MostraFormSez(wxWindow* padre, Progetto& p, Dialoghi& d, int cordolo);

// Locality search; true when a comune became the site (the loads are then recomputed).
bool MostraRicercaComune(wxWindow* padre, Progetto& p, Dialoghi& d);

// Design criteria; true when the dialog copied its values into the project ("Salva criteri  "
// or "&Ok   ").
bool MostraCriteri(wxWindow* padre, Progetto& p, Dialoghi& d);

// Joist reinforcement of a family of joists, the main joists or the secondary joists of a state.
// True when the set was written.
bool MostraArmaturaTravetti(wxWindow* padre, Progetto& p, Dialoghi& d, Famiglia fam);

// Ends a dialog with a result code, whether it runs modally or was only shown (as the tests do).
void ChiudiDialogo(wxDialog& finestra, int codice);

// Makes `pulsante` the dialog's default button: Return in one of its text fields presses it, as
// in a message box (a field that takes Return for itself keeps it).
void PulsantePredefinito(wxDialog& finestra, wxButton& pulsante);

// The row of a dialog's confirm and cancel buttons, right-aligned, each calling its handler;
// confirm is the default button.
wxSizer* RigaOkAnnulla(wxDialog& finestra, const wxString& ok, const wxString& annulla,
                       std::function<void()> suOk, std::function<void()> suAnnulla);
