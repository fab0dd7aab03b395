// The toolkit's wheel events turned into whole zoom steps, one rule for the plan and the 3D view.
#pragma once

#include <wx/event.h>

#include "view3d/vista3d.h"

// The zoom steps this wheel event completes, positive away from the user: the rotation is
// added up and one step is made per notch (the toolkit's wheel delta, 120 units when it gives
// none), so a smooth-scrolling wheel zooms as far as a notched one. A horizontal scroll is no
// zoom: it gives 0 and leaves the sum alone.
int PassiRotella(AccumuloRotella& accumulo, const wxMouseEvent& e);
