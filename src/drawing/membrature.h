// The members of each design method, the rotated section views and the reinforcement drawings on the plan.
#pragma once

#include "drawing/destinazione.h"
#include "drawing/pianta_stato.h"
#include "model/codici.h"

struct Progetto;

// Method A: beams along X, the cut joists, the second section and the third section view.
void DisegnaTraviX(const Progetto& p, const PiantaStato& ps, const Destinazione& dest);
// Method B: trimmers along X and Y, the cut joists, the second section and the third view.
void DisegnaCordoli(const Progetto& p, const PiantaStato& ps, const Destinazione& dest);
// Method C: beams along Y, the secondary joists, the second section and the third view.
void DisegnaTraviY(const Progetto& p, const PiantaStato& ps, const Destinazione& dest);

// Reinforcement of the main joists beside the abscissa x, between y1 and y2.
void DisegnaArmTravetti(const Progetto& p, StatoOpera stato, float x, float y1, float y2,
                        const Destinazione& dest);
// Cross-section detail of the member along dir with its lower left corner at (xo, yo);
// richiami 1 draws its leaders and labels.
void DettaglioSezione(const Progetto& p, StatoOpera stato, Direzione dir, float xo, float yo, int richiami,
                      const Destinazione& dest);
