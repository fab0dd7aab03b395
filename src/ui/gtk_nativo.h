// The few calls to the toolkit underneath wx (GTK) that wx does not offer.
#pragma once

class wxTopLevelWindow;

// Before a top-level window is first shown: its native window is made at the window's own
// size. Otherwise, under a window manager, wx makes it 2 x 1 pixels while it waits for the
// manager's frame sizes, and shows it at that size, then at its minimum, before its own: the
// toolbar, the tabs and the grid laid out in a few pixels make the toolkit print criticals.
void PreparaPrimaMostra(wxTopLevelWindow& finestra);
