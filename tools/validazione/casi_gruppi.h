// The validation cases of each subsystem and the small helpers they share.
#pragma once

#include <string>
#include <vector>

#include "casi_validazione.h"

std::vector<CasoValidazione> CasiTelaio();
std::vector<CasoValidazione> CasiSezioni();
std::vector<CasoValidazione> CasiCarichi();
std::vector<CasoValidazione> CasiSolaio();

struct Progetto;

// The default project with the post-operam state of design method `metodo`; every knowledge level
// at FC 1, the stiffness of the topping alone, the moduli without confidence factor.
Progetto ProgettoValidazione(int metodo);

// A comparison whose tolerance is the fraction `rel` of the reference figure.
ConfrontoValidazione Relativa(const std::string& grandezza, const std::string& formula,
                              const std::string& unita, double riferimento, double programma, double rel,
                              int decimali);

// A figure as the data text states it: fixed decimals, decimal point.
std::string Cifra(double x, int decimali);

// The number the program printed right after `etichetta` (its n-th occurrence, from 0) in a
// document it wrote; NaN when the label is missing, so that the comparison fails visibly.
double NumeroDopo(const std::string& testo, const std::string& etichetta, int n = 0);
