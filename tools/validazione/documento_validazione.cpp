// Writes the validation cases as the Markdown document shipped with the program.
#include "documento_validazione.h"

#include <algorithm>
#include <cmath>

#include "casi_gruppi.h"
#include "model/programma.h"

namespace {

// A figure with fixed decimals; a value that rounds to zero carries no sign.
std::string Valore(double x, int decimali) {
  if (std::isnan(x)) return "non letto";
  std::string t = Cifra(x, decimali);
  if (t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
  return t;
}

// Two significant digits of the tolerance; below a thousandth it is written with its exponent
// (2.8e-6), so that its size shows instead of a row of zeros.
std::string ValoreTolleranza(double t) {
  if (!(t > 0)) return Valore(t, 1);
  int esponente = static_cast<int>(std::floor(std::log10(t)));
  if (esponente >= -3) return Valore(t, std::max(1, 1 - esponente));
  double mantissa = t / std::pow(10.0, esponente);
  if (Cifra(mantissa, 1) == "10.0") {
    mantissa /= 10;
    ++esponente;
  }
  return Cifra(mantissa, 1) + "e" + std::to_string(esponente);
}

// Markdown treats these as markup inside a table cell or a paragraph.
std::string Testo(std::string t) {
  std::string out;
  for (char c : t) {
    if (c == '|' || c == '*') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

EsitoValidazione ContaEsiti(const std::vector<CasoValidazione>& casi) {
  EsitoValidazione e;
  for (const CasoValidazione& c : casi)
    for (const ConfrontoValidazione& f : c.Confronti) {
      ++e.Confronti;
      if (!f.EntroTolleranza()) ++e.FuoriTolleranza;
    }
  return e;
}

std::string DocumentoValidazione(const std::vector<CasoValidazione>& casi) {
  const EsitoValidazione esito = ContaEsiti(casi);
  std::string t = "# CALBRIX - Documento di validazione\n\n";
  t += std::string("Versione del programma: ") + kVersioneProgramma + "\n\n";
  t +=
      "Questo documento accompagna il programma per il punto 10.2 delle NTC 2018 (affidabilità dei codici "
      "utilizzati). Per ogni caso riporta i dati, la grandezza confrontata, la formula di riferimento "
      "(soluzione in forma chiusa o calcolo svolto a mano), il valore di riferimento, il valore del "
      "programma, "
      "la differenza (programma meno riferimento) e la tolleranza ammessa. I valori del programma sono "
      "calcolati dalle stesse routine che producono la relazione di calcolo: il risolutore del telaio piano, "
      "il calcolo del momento resistente, le verifiche a taglio e a torsione, l'analisi dei carichi e della "
      "neve, i capitoli sulla variazione di rigidezza e il computo dei materiali.\n\n";
  t += "Il documento è scritto dal comando `./do validazione` a partire dalla stessa tabella di casi che i "
       "test "
       "automatici del programma verificano; un test lo riscrive e segnala ogni differenza da questa "
       "copia.\n\n";
  t += "Unità: lunghezze in cm, forze in daN, momenti in daN cm (kN m per la sezione in flessione), tensioni "
       "in N/mm² o daN/cm² come indicato, carichi di superficie in daN/m² (kN/m² per qsk). I momenti sono "
       "positivi quando tendono le fibre inferiori.\n\n";
  t += "Esito: " + std::to_string(casi.size()) + " casi, " + std::to_string(esito.Confronti) + " confronti, ";
  t += esito.FuoriTolleranza == 0 ? std::string("tutti entro la tolleranza.\n")
                                  : std::to_string(esito.FuoriTolleranza) + " fuori tolleranza.\n";

  std::string gruppo;
  int nGruppo = 0, nCaso = 0;
  for (const CasoValidazione& c : casi) {
    if (c.Gruppo != gruppo) {
      gruppo = c.Gruppo;
      ++nGruppo;
      nCaso = 0;
      t += "\n## " + std::to_string(nGruppo) + ". " + Testo(gruppo) + "\n";
    }
    ++nCaso;
    t += "\n### " + std::to_string(nGruppo) + "." + std::to_string(nCaso) + " " + Testo(c.Titolo) + "\n\n";
    t += "Dati: " + Testo(c.Dati) + "\n\n";
    t += "| Grandezza | Riferimento | Valore di riferimento | Valore del programma | Differenza | Tolleranza "
         "| Esito |\n";
    t += "|---|---|---:|---:|---:|---:|---|\n";
    for (const ConfrontoValidazione& f : c.Confronti) {
      t += "| " + Testo(f.Grandezza) + " [" + Testo(f.Unita) + "] | " + Testo(f.Formula) + " | " +
           Valore(f.Riferimento, f.Decimali) + " | " + Valore(f.Programma, f.Decimali) + " | " +
           Valore(f.Differenza(), f.Decimali) + " | " + ValoreTolleranza(f.Tolleranza) + " | " +
           (f.EntroTolleranza() ? "Ok" : "FUORI TOLLERANZA") + " |\n";
    }
    t += "\nTolleranza: " + Testo(c.NotaTolleranza) + "\n";
  }
  return t;
}
