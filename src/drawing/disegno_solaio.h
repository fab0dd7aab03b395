// The sheet of the plan drawing: titles, data lines and the drawing of both states of the slab.
#pragma once

#include "drawing/destinazione.h"
#include "model/codici.h"

struct Progetto;

// Draws the whole sheet for the target: the title and data lines, the ante-operam state at
// (30, 180) and the post-operam state at (LatoX + 160, 180). On the screen the picture is
// cleared first. Only the derived geometry of the project is written.
void DisegnaSolaio(const Progetto& p, const Destinazione& dest);

// The drawing of one state with its slab corner at (x0, y0).
void DisegnaStato(const Progetto& p, float x0, float y0, StatoOpera stato, const Destinazione& dest);
