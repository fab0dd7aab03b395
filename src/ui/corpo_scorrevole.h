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

// A scrolled panel for a dialog's controls; its sizer is given by DimensionaCorpo.
wxScrolledWindow* NuovoCorpo(wxDialog& dialogo);

// Gives the body the sizer of its controls and the dialog the sizer `tutto` that holds the body
// and the rest (buttons, status line); then sizes the body as its controls ask, but never so
// that the dialog outgrows `spazio`: what does not fit scrolls, one way or both.
void DimensionaCorpo(wxDialog& dialogo, wxScrolledWindow& corpo, wxSizer* contenuto, wxSizer* tutto,
                     wxSize spazio);

// After the controls changed their size (a label's text): the body lays them out again.
void RiadattaCorpo(wxScrolledWindow& corpo);
