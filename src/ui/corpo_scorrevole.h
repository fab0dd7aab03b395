// The body of a dialog that scrolls on a screen too small for it, above the dialog's buttons.
#pragma once

#include <wx/gdicmn.h>

class wxDialog;
class wxScrolledWindow;
class wxSizer;
class wxWindow;

// The room a dialog may take on the screen its parent (or itself) is on: the work area less
// the window manager's frame and a margin.
wxSize SpazioSulloSchermo(const wxDialog& dialogo, const wxWindow* padre);

// A scrolled panel for a dialog's controls; its sizer is given by DimensionaCorpo. It follows
// the focus: the control that takes the keys is scrolled into view, whole.
wxScrolledWindow* NuovoCorpo(wxDialog& dialogo);

// Scrolls the body so that a window inside it shows whole (its top first, when it is taller
// than the view).
void MostraNelCorpo(wxScrolledWindow& corpo, const wxWindow& finestra);

// Gives the body the sizer of its controls and the dialog the sizer `tutto` that holds the body
// and the rest (buttons, status line); then sizes the body as its controls ask, but never so
// that the dialog outgrows `spazio`: what does not fit scrolls, one way or both. The wheel over
// one of the body's lists scrolls the body unless that list has the keys; a field shows its
// selection only while it has the keys.
void DimensionaCorpo(wxDialog& dialogo, wxScrolledWindow& corpo, wxSizer* contenuto, wxSizer* tutto,
                     wxSize spazio);

// After the controls changed their size (a label's text): the body lays them out again.
void RiadattaCorpo(wxScrolledWindow& corpo);
