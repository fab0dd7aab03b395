// The few calls to the toolkit underneath wx (GTK) that wx does not offer.
#pragma once

#include <functional>

class wxTopLevelWindow;
class wxWindow;

// Before a top-level window is first shown: its native window is made at the window's own
// size. Otherwise, under a window manager, wx makes it 2 x 1 pixels while it waits for the
// manager's frame sizes, and shows it at that size, then at its minimum, before its own: the
// toolbar, the tabs and the grid laid out in a few pixels make the toolkit print criticals.
void PreparaPrimaMostra(wxTopLevelWindow& finestra);

// The control of the window that holds the keys, as the toolkit underneath knows it; nullptr when
// none does. wx loses track of a list (wxChoice), whose keys go to a button inside it.
wxWindow* ControlloColFuoco(wxTopLevelWindow& finestra);

// Calls `segui` with the control each time the keys move to another control of the window, lists
// included; false when the toolkit underneath cannot tell (nothing is called then).
bool SeguiIlFuoco(wxTopLevelWindow& finestra, std::function<void(wxWindow&)> segui);
