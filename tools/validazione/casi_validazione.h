// The validation cases: figures worked by hand or in closed form beside the program's own figures.
#pragma once

#include <string>
#include <vector>

// One figure of a case: the reference comes from the formula named in `formula`, the program's
// value from the routine the report and the checks use.
struct ConfrontoValidazione {
  std::string Grandezza;  // what is compared, in Italian
  std::string Formula;    // the reference as the engineer writes it
  std::string Unita;      // unit of both figures and of the tolerance
  double Riferimento = 0;
  double Programma = 0;
  double Tolleranza = 0;  // largest accepted |Programma - Riferimento|, in Unita
  int Decimali = 2;       // decimals the document prints

  double Differenza() const { return Programma - Riferimento; }
  bool EntroTolleranza() const;
};

// One case: its data in words and the figures it checks.
struct CasoValidazione {
  std::string Gruppo;  // "Telaio piano", "Sezioni", ...
  std::string Titolo;
  std::string Dati;            // the data in words, with their values
  std::string NotaTolleranza;  // why the tolerance is what it is
  std::vector<ConfrontoValidazione> Confronti;
};

// Every case, in the order the document lists them. Each call computes the program's figures
// afresh on projects and models of its own.
std::vector<CasoValidazione> CasiValidazione();
