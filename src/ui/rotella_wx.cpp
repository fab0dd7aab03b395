// The toolkit's wheel events turned into whole zoom steps.
#include "ui/rotella_wx.h"

int PassiRotella(AccumuloRotella& accumulo, const wxMouseEvent& e) {
  if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return 0;
  const int unita = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : 120;
  return accumulo.Aggiungi(e.GetWheelRotation(), unita);
}
