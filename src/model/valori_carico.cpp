// The table of the load values the grid shows and the user may type.
#include "model/valori_carico.h"

#include <algorithm>

#include "model/carichi/analisi.h"
#include "model/stato.h"

const std::array<ValoreCarico, 10>& ValoriCarico() {
  using carichi::RisultatoCarichi;
  using namespace idgriglia;
  static const std::array<ValoreCarico, 10> valori = {{
      {G1, Campo::G1, nullptr, &Progetto::G1, &RisultatoCarichi::G1, false},
      {G2, Campo::G2, nullptr, &Progetto::G2, &RisultatoCarichi::G2, false},
      {Q, Campo::Q, nullptr, &Progetto::Q, &RisultatoCarichi::Q, false},
      {Psi0Q, Campo::Psi, "Psi 0", &Progetto::Psi0Q, &RisultatoCarichi::Psi0Q, false},
      {Psi1Q, Campo::Psi, "Psi 1", &Progetto::Psi1Q, &RisultatoCarichi::Psi1Q, false},
      {Psi2Q, Campo::Psi, "Psi 2", &Progetto::Psi2Q, &RisultatoCarichi::Psi2Q, false},
      {QNeve, Campo::QNeve, nullptr, &Progetto::QNeve, &RisultatoCarichi::QNeve, true},
      {Psi0Neve, Campo::Psi, "Psi 0 neve", &Progetto::Psi0Neve, &RisultatoCarichi::Psi0Neve, true},
      {Psi1Neve, Campo::Psi, "Psi 1 neve", &Progetto::Psi1Neve, &RisultatoCarichi::Psi1Neve, true},
      {Psi2Neve, Campo::Psi, "Psi 2 neve", &Progetto::Psi2Neve, &RisultatoCarichi::Psi2Neve, true},
  }};
  return valori;
}

const ValoreCarico* ValoreCaricoDaId(int id) {
  const auto& valori = ValoriCarico();
  const auto v = std::find_if(valori.begin(), valori.end(), [id](const ValoreCarico& c) { return c.Id == id; });
  return v == valori.end() ? nullptr : &*v;
}

std::string NomeValore(const ValoreCarico& v) { return v.Didascalia ? v.Didascalia : Definizione(v.Dominio).Nome; }

int DecimaliValore(const ValoreCarico& v) { return Definizione(v.Dominio).Decimali; }

bool ValorePresente(const ValoreCarico& v, const Progetto& p) { return !v.SoloCopertura || Copertura(p); }
