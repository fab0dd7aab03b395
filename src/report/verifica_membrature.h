// The member checks of a state as the chapter writes them: headings, section data and check tables
// of every member its calculation checked.
#pragma once

#include <string>

#include "analysis/calcolo/calcolo_stato.h"
#include "analysis/frame/tipo_modello.h"

struct Progetto;

// The bold title of a model in the chapter; where the state's opening cuts no joist, the model
// CordoloY is the trimmer along Y alone.
std::string TitoloModello(const Progetto& p, const CalcoloStato& c, TipoModello modello);

// The checks of the members of the state's main model (solved), then for method B the transverse
// trimmer in shear with torsion, then the second model with its tables and checks, and the note on
// a member the method usually checks that the state lacks.
std::string VerificheStato(const Progetto& p, const CalcoloStato& c);

// The red paragraph that takes the place of figures a model could not give: the reason, and that
// its internal forces and checks are not reported.
std::string AvvisoModello(const std::string& messaggio);
