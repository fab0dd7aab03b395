// The load values of the project that the grid shows and the user may type over the load
// analysis: one table of their rows for the grid, the load dialog's results, the grid's edits
// and the comparison of typed loads.
#pragma once

#include <array>
#include <string>

#include "model/dominio.h"
#include "model/id_carichi.h"

struct Progetto;
namespace carichi {
struct RisultatoCarichi;
}

// One load value: where the project keeps it, where the load analysis gives it, and its field
// of the input domain, whose bounds, unit and decimals are the value's own.
struct ValoreCarico {
  int Id;          // its row in the input grid
  Campo Dominio;
  // The row's caption where it is not the field's name (the six coefficients share the field
  // "Coefficiente psi"); nullptr: the field's name.
  const char* Didascalia;
  float Progetto::*Valore;
  double carichi::RisultatoCarichi::*Risultato;
  bool SoloCopertura;  // the snow load and its coefficients: a roof's only
};

// G1, G2, Q, its three coefficients, the snow load and its three coefficients, in the order the
// grid and the load dialog show them.
const std::array<ValoreCarico, 10>& ValoriCarico();

// The value of a grid row; nullptr for a row that holds no load value.
const ValoreCarico* ValoreCaricoDaId(int id);

// The caption of its row: "Permanente strutturale G1", "Psi 0 neve".
std::string NomeValore(const ValoreCarico& v);

// The decimals it is kept and shown with.
int DecimaliValore(const ValoreCarico& v);

// Whether the project shows it: the snow rows only for a roof.
bool ValorePresente(const ValoreCarico& v, const Progetto& p);
