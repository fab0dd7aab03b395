// The member a frame model stands for: the codes the model builder, the solver and the report share.
#pragma once

// The values are the model codes of the calculation notes (4 is not used).
enum class TipoModello {
  Nessuno = -1,            // nothing frames the opening: no model to build
  Travetto = 0,            // a joist of the slab without opening, over the slab's length
  TraveX = 1,              // the transverse beam or trimmer along X, over the opening's X size
  TravettoBordo = 2,       // method A: the joist on the edge of the opening carrying the beams
  CordoloY = 3,            // method B: half the cut joists with the trimmer along Y
  TraveY = 5,              // method C: the beam along Y carrying the secondary joists
  TravettoSecondario = 6,  // method C: one secondary joist along X
};
