// Partial fixity of the member ends: end moments from an auxiliary clamped solution per load case.
#pragma once

#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "analysis/frame/soluzione.h"
#include "model/codici.h"

struct Progetto;

// Puts into Nodali1 of the first and last node of every load case minus the restraint factor
// (CoeffVincolo) times the end moment the case produces with that end clamped; 0 where an end
// is a simple support or a full fixity. Leaves the temporary restraints of the auxiliary
// solutions (the caller sets the final ones with VincoliEstremi). The result is that of the
// first auxiliary solution that did not converge, or a converged one.
RisultatoSoluzione IncastroParziale(ModelloTelaio& m, const Progetto& p, StatoOpera stato, int codIni,
                                    int codFin, TipoModello modello);
