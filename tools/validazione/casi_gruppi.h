// The validation cases of each subsystem and the small helpers they share.
#pragma once

#include <string>
#include <vector>

#include "casi_validazione.h"
#include "model/codici.h"

std::vector<CasoValidazione> CasiTelaio();
std::vector<CasoValidazione> CasiSezioni();
std::vector<CasoValidazione> CasiCarichi();
std::vector<CasoValidazione> CasiSolaio();

struct Progetto;

// The default project with the post-operam state of design method `metodo`; every knowledge level
// at FC 1, the stiffness of the topping alone, the moduli without confidence factor.
Progetto ProgettoValidazione(Metodo metodo);

// The default project of method B with `barre` + `barre` bars of `diametro` mm in every trimmer.
Progetto ProgettoComputoMetodoB(int barre, int diametro);
// One row of the bill's steel: the members of the row, the bars (or stirrups) of one member, their
// diameter (mm) and length (cm), as worked by hand for the method B ring.
struct RigaAcciaio {
  int Membri = 0, Numero = 0, Diametro = 0;
  double L = 0;
};
std::vector<RigaAcciaio> RigheAcciaioMetodoB(const Progetto& p);
// The bill's total steel (kg) of those rows at `densita` kg/m3: each member's weight taken to 0.1 kg
// as the bill does, times the members of its row.
double PesoAcciaioComputo(const std::vector<RigaAcciaio>& righe, double densita);

// A comparison whose tolerance is the fraction `rel` of the reference figure.
ConfrontoValidazione Relativa(const std::string& grandezza, const std::string& formula,
                              const std::string& unita, double riferimento, double programma, double rel,
                              int decimali);

// A figure as the data text states it: fixed decimals, decimal point.
std::string Cifra(double x, int decimali);

// The number the program printed right after `etichetta` (its n-th occurrence, from 0) in a
// document it wrote; NaN when the label is missing, so that the comparison fails visibly.
double NumeroDopo(const std::string& testo, const std::string& etichetta, int n = 0);
