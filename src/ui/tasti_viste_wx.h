// The toolkit's key events turned into the views' keys.
#pragma once

#include <wx/event.h>

#include "input/tasti_viste.h"

// The view key of a key press (of its character event); Nessuno for any other key and for a
// key held with Ctrl or Alt, which belongs to the menus and the toolbar's commands.
TastoVista TastoVistaWx(const wxKeyEvent& e);
