// The table of validation cases, gathered from each subsystem, and the helpers the cases share.
#include "casi_validazione.h"

#include <charconv>
#include <cmath>

#include "casi_gruppi.h"
#include "model/formato.h"
#include "model/stato.h"

bool ConfrontoValidazione::EntroTolleranza() const {
  // A figure that could not be read (NaN) is never within tolerance.
  return std::fabs(Differenza()) <= Tolleranza;
}

Progetto ProgettoValidazione(Metodo metodo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.LivConoscenza = p.Stato[StatoOpera::Ante].LivConoscenzaCordoli = p.Stato[StatoOpera::Post].LivConoscenzaCordoli = 0;
  p.ContributoTravetti = p.ApplicaFCModuli = 0;
  return p;
}

ConfrontoValidazione Relativa(const std::string& grandezza, const std::string& formula,
                              const std::string& unita, double riferimento, double programma, double rel,
                              int decimali) {
  return {grandezza, formula, unita, riferimento, programma, rel * std::fabs(riferimento), decimali};
}

std::string Cifra(double x, int decimali) { return FormatoNumD(x, decimali); }

double NumeroDopo(const std::string& testo, const std::string& etichetta, int n) {
  size_t k = testo.find(etichetta);
  for (int i = 0; i < n && k != std::string::npos; ++i) k = testo.find(etichetta, k + 1);
  if (k == std::string::npos) return std::nan("");
  k += etichetta.size();
  // A colour switch may stand before a figure printed in red.
  while (k < testo.size() && (testo[k] == ' ' || testo[k] == '\\')) {
    if (testo[k] == '\\')
      while (k < testo.size() && testo[k] != ' ') ++k;
    else
      ++k;
  }
  double v = 0;
  const auto [fine, errore] = std::from_chars(testo.data() + k, testo.data() + testo.size(), v);
  return errore == std::errc() ? v : std::nan("");
}

std::vector<CasoValidazione> CasiValidazione() {
  std::vector<CasoValidazione> casi;
  for (auto gruppo : {CasiTelaio, CasiSezioni, CasiCarichi, CasiSolaio})
    for (CasoValidazione& c : gruppo()) casi.push_back(std::move(c));
  return casi;
}
