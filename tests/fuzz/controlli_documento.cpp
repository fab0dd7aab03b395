// Checks on the documents and the project that every fuzz target shares.
#include "controlli_documento.h"

#include <cctype>
#include <cmath>

#include "../comune/testo_rtf.h"
#include "model/file_progetto.h"
#include "model/stato.h"

namespace {

bool Lettera(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Intorno(const std::string& t, size_t i) {
  const size_t da = i > 60 ? i - 60 : 0;
  return t.substr(da, 120);
}

}  // namespace

std::string FigureNonFinite(const std::string& rtf, const char* documento) {
  const std::string t = TestoSemplice(rtf);
  // The program writes a non-finite figure as "NaN", "Inf" or "-Inf"; the library's own text
  // is "nan", "inf". A lone "inf" is the report's label for a bottom bar, so only its signed
  // form counts.
  for (const char* parola : {"NaN", "Inf", "nan", "-inf"}) {
    const size_t n = std::char_traits<char>::length(parola);
    for (size_t i = t.find(parola); i != std::string::npos; i = t.find(parola, i + 1)) {
      if (i > 0 && Lettera(t[i - 1])) continue;
      if (i + n < t.size() && Lettera(t[i + n])) continue;
      return std::string(documento) + " con una cifra non finita: ..." + Intorno(t, i) + "...";
    }
  }
  return {};
}

std::string FigureNegative(const std::string& rtf) {
  const std::string t = TestoSemplice(rtf);
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '-' || !std::isdigit(static_cast<unsigned char>(t[i + 1]))) continue;
    // A minus sign stands where a figure starts, not inside a number or a range ("2-3").
    if (i > 0 && (std::isdigit(static_cast<unsigned char>(t[i - 1])) || t[i - 1] == '.')) continue;
    return "computo con una cifra negativa: ..." + Intorno(t, i) + "...";
  }
  return {};
}

std::string CarichiValidi(const Progetto& p) {
  const struct {
    const char* nome;
    double valore;
  } carichi[] = {{"G1", p.G1}, {"G2", p.G2}, {"Q", p.Q}, {"QNeve", p.QNeve}};
  for (const auto& c : carichi)
    if (!std::isfinite(c.valore) || c.valore < 0)
      return std::string("carico ") + c.nome + " = " + std::to_string(c.valore);
  return {};
}

std::string RiletturaIdentica(const Progetto& p, const std::string& cartella) {
  const std::string testo = TestoFileProgetto(p);
  const std::string file = cartella + "/Riletto.QFS";
  const EsitoFile scritto = SalvaFile(p, file);
  if (!scritto.Ok) return "salvataggio non riuscito: " + scritto.Messaggio;
  Progetto q = p;
  NuovoProgetto(q);
  const EsitoFile letto = LeggiFile(q, file);
  if (!letto.Ok) return "il file appena salvato non si rilegge: " + letto.Messaggio;
  if (TestoFileProgetto(q) != testo) return "il file riletto non dà lo stesso progetto";
  return {};
}
