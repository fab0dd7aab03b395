// The members of each design method, the rotated section views and the reinforcement drawings on the plan.
#include "drawing/membrature.h"

// Not drawn yet: the sheet shows the common elements of every method around them.
void DisegnaTraviX(Progetto&, const PiantaStato&, const Destinazione&) {}
void DisegnaCordoli(Progetto&, const PiantaStato&, const Destinazione&) {}
void DisegnaTraviY(Progetto&, const PiantaStato&, const Destinazione&) {}
void DisegnaArmTravetti(Progetto&, int, float, float, float, const Destinazione&) {}
void DettaglioSezione(Progetto&, int, int, float, float, int, const Destinazione&) {}
