// The names of a project's pictures and of their folder.
#include "model/nomi_immagini.h"

#include "model/codifica.h"
#include "model/stato.h"

namespace {

// One name of a folder: no separator, no step to the folder itself or above it.
bool NomeSemplice(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." &&
         nome.find_first_of("/\\") == std::string::npos && SenzaCaratteriDiControllo(nome);
}

}  // namespace

bool LimiteImmaginiRaggiunto(const Progetto& p) { return p.NumImmagini() >= kMassimoImmagini; }

std::string MessaggioLimiteImmagini() {
  return "Numero massimo delle immagini memorizzabili = " + std::to_string(kMassimoImmagini) +
         ". Limite raggiunto. Usare 'Gestione immagini' per eliminare eventuali file non più "
         "utili.";
}

bool SenzaCaratteriDiControllo(std::string_view testo) {
  for (size_t i = 0; i < testo.size(); ++i) {
    const auto b = static_cast<unsigned char>(testo[i]);
    if (b < 0x20 || b == 0x7F) return false;
    // U+0080..U+009F in UTF-8: C2 80..C2 9F.
    if (b == 0xC2 && i + 1 < testo.size()) {
      const auto c = static_cast<unsigned char>(testo[i + 1]);
      if (c >= 0x80 && c <= 0x9F) return false;
    }
  }
  return true;
}

bool StessoNome(const std::string& a, const std::string& b) {
  return MaiuscoloUtf8(a) == MaiuscoloUtf8(b);
}

bool FiniscePer(const std::string& s, const std::string& fine) {
  return s.size() >= fine.size() && StessoNome(s.substr(s.size() - fine.size()), fine);
}

bool CartellaDatiAmmessa(const std::string& cartella) {
  return cartella.size() > 1 && cartella[0] == '\\' && NomeSemplice(cartella.substr(1)) &&
         FiniscePer(cartella, "_Data");
}

bool NomeImmagineAmmesso(const std::string& nome) {
  return NomeSemplice(nome) && nome.size() > 4 && FiniscePer(nome, ".bmp");
}
