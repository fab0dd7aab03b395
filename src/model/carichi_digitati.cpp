// Typed loads: compared with a computation of the same project, named when replaced or not kept.
#include "model/carichi_digitati.h"

#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/stato.h"

namespace {

// A load row of the grid: its caption, the value it shows and at how many decimals.
struct VoceCarico {
  const char* Nome;
  float Progetto::*Valore;
  int Decimali;
  bool SoloCopertura;  // shown for a roof only
};

constexpr VoceCarico kVoci[] = {
    {"Permanente strutturale G1", &Progetto::G1, 1, false},
    {"Permanente non strutt. G2", &Progetto::G2, 1, false},
    {"Variabile Q", &Progetto::Q, 1, false},
    {"Psi 0", &Progetto::Psi0Q, 2, false},
    {"Psi 1", &Progetto::Psi1Q, 2, false},
    {"Psi 2", &Progetto::Psi2Q, 2, false},
    {"Neve", &Progetto::QNeve, 1, true},
    {"Psi 0 neve", &Progetto::Psi0Neve, 2, true},
    {"Psi 1 neve", &Progetto::Psi1Neve, 2, true},
    {"Psi 2 neve", &Progetto::Psi2Neve, 2, true},
};

std::string Mostrato(const Progetto& p, const VoceCarico& v) { return FormatoNum(p.*v.Valore, v.Decimali); }

}  // namespace

std::vector<CaricoDigitato> CarichiDigitati(const Progetto& p) {
  Progetto calcolato = p;
  // A value equal to the computed one at the grid's decimals is no typed value: the user could
  // not tell the two apart.
  if (!CalcolaCarichi(calcolato)) return {};
  std::vector<CaricoDigitato> digitati;
  for (const VoceCarico& v : kVoci) {
    if (v.SoloCopertura && p.Tipologia == 0) continue;
    const std::string digitato = Mostrato(p, v), atteso = Mostrato(calcolato, v);
    if (digitato != atteso) digitati.push_back({v.Nome, digitato, atteso});
  }
  return digitati;
}

std::string AvvisoCarichiSostituiti(const std::vector<CaricoDigitato>& digitati, const Progetto& dopo) {
  std::string elenco;
  for (const CaricoDigitato& d : digitati)
    for (const VoceCarico& v : kVoci) {
      if (d.Nome != v.Nome) continue;
      const std::string ora = Mostrato(dopo, v);
      if (ora == d.Digitato) continue;
      elenco += (elenco.empty() ? "" : "; ") + d.Nome + " " + d.Digitato + " -> " + ora;
    }
  return elenco.empty() ? elenco : "Carichi ricalcolati: " + elenco;
}

std::string AvvisoCarichiSostituiti(const Progetto& prima, const Progetto& dopo) {
  return AvvisoCarichiSostituiti(CarichiDigitati(prima), dopo);
}

std::string DomandaCarichiNonSalvati(const std::vector<CaricoDigitato>& digitati) {
  if (digitati.empty()) return {};
  std::string testo =
      "Il file del progetto non conserva i carichi: all'apertura sono ricalcolati con l'analisi dei "
      "carichi. Questi valori digitati non saranno conservati:\n";
  for (const CaricoDigitato& d : digitati)
    testo += "\n" + d.Nome + ": digitato " + d.Digitato + ", all'apertura " + d.Calcolato;
  return testo + "\n\nSalvare comunque?";
}
