// Typed loads: compared with a computation of the same project, named when replaced or not kept.
#include "model/carichi_digitati.h"

#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/stato.h"
#include "model/valori_carico.h"

namespace {

// A load value as the grid shows it.
std::string Mostrato(const Progetto& p, const ValoreCarico& v) { return FormatoNum(p.*v.Valore, DecimaliValore(v)); }

}  // namespace

std::vector<CaricoDigitato> CarichiDigitati(const Progetto& p) {
  Progetto calcolato = p;
  // A value equal to the computed one at the grid's decimals is no typed value: the user could
  // not tell the two apart.
  if (!CalcolaCarichi(calcolato)) return {};
  std::vector<CaricoDigitato> digitati;
  for (const ValoreCarico& v : ValoriCarico()) {
    if (!ValorePresente(v, p)) continue;
    const std::string digitato = Mostrato(p, v), atteso = Mostrato(calcolato, v);
    if (digitato != atteso) digitati.push_back({NomeValore(v), digitato, atteso});
  }
  return digitati;
}

std::string AvvisoCarichiSostituiti(const std::vector<CaricoDigitato>& digitati, const Progetto& dopo) {
  std::string elenco;
  for (const CaricoDigitato& d : digitati)
    for (const ValoreCarico& v : ValoriCarico()) {
      if (d.Nome != NomeValore(v)) continue;
      const std::string ora = Mostrato(dopo, v);
      if (ora == d.Digitato) continue;
      elenco += (elenco.empty() ? "" : "; ") + d.Nome + " " + d.Digitato + " -> " + ora;
    }
  return elenco.empty() ? elenco : "Carichi ricalcolati: " + elenco;
}

std::string AvvisoCarichiSostituiti(const Progetto& prima, const Progetto& dopo) {
  return AvvisoCarichiSostituiti(CarichiDigitati(prima), dopo);
}

namespace {

// One line a typed value: "\nVariabile Q: digitato 350.0, <poi> 200.0".
std::string RigheDigitati(const std::vector<CaricoDigitato>& digitati, const std::string& poi) {
  std::string righe;
  for (const CaricoDigitato& d : digitati) righe += "\n" + d.Nome + ": digitato " + d.Digitato + ", " + poi + " " + d.Calcolato;
  return righe;
}

}  // namespace

std::string DomandaCarichiNonSalvati(const std::vector<CaricoDigitato>& digitati) {
  if (digitati.empty()) return {};
  return "Il file del progetto non conserva i carichi: all'apertura sono ricalcolati con l'analisi dei "
         "carichi. Questi valori digitati non saranno conservati:\n" +
         RigheDigitati(digitati, "all'apertura") + "\n\nSalvare comunque?";
}

std::string CarichiCheSiPerdono(const std::vector<CaricoDigitato>& digitati) {
  if (digitati.empty()) return {};
  return "Questi carichi digitati andranno persi: il file del progetto non conserva i carichi, che "
         "all'apertura sono ricalcolati con l'analisi dei carichi." +
         RigheDigitati(digitati, "calcolato");
}
