// The rule a DXF layer name obeys, shared by the export dialog, the settings file and the export.
#include "model/nomi_layer.h"

#include "model/codifica.h"

namespace {

// Characters, not bytes: an accented letter is one character of the name.
size_t Caratteri(const std::string& utf8) {
  size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::optional<std::string> ControllaNomiLayer(const std::array<std::string, 12>& nomi) {
  const std::string vietati = "<>/\\\":;?*|=`";
  for (size_t i = 0; i < nomi.size(); ++i) {
    const std::string& nome = nomi[i];
    const std::string quale = "Il nome del layer " + std::to_string(i + 1);
    if (nome.find_first_not_of(' ') == std::string::npos)
      return quale + " è vuoto.\nOgni layer deve avere un nome.";
    if (Caratteri(nome) > kLunghezzaMaxLayer)
      return quale + " è troppo lungo (" + std::to_string(Caratteri(nome)) +
             " caratteri).\nUn nome di layer può avere al massimo " +
             std::to_string(kLunghezzaMaxLayer) + " caratteri.";
    for (const char c : nome) {
      const auto u = static_cast<unsigned char>(c);
      if (vietati.find(c) != std::string::npos || u < 0x20 || u == 0x7F)
        return quale + " (\"" + nome + "\") contiene un carattere non ammesso nei file DXF.\n"
               "Non sono ammessi i caratteri < > / \\ \" : ; ? * | = ` "
               "né i caratteri di controllo.";
    }
    // The file is in Windows-1252: a letter outside it would arrive as "?", which readers refuse.
    if (Utf8DaCp1252(Cp1252DaUtf8(nome)) != nome)
      return quale + " (\"" + nome + "\") contiene un carattere che il file DXF non può scrivere.\n"
             "Sono ammesse le lettere dell'alfabeto latino occidentale, accentate comprese.";
    // Readers compare layer names regardless of case, accented letters included.
    const std::string grande = MaiuscoloUtf8(nome);
    if (grande == "0" || grande == "DEFPOINTS")
      return quale + " (\"" + nome + "\") è riservato: il file DXF dichiara già il layer \"" +
             nome + "\".";
    for (size_t k = 0; k < i; ++k)
      if (MaiuscoloUtf8(nomi[k]) == grande)
        return quale + " (\"" + nome + "\") è uguale a quello del layer " + std::to_string(k + 1) +
               ".\nI nomi dei layer devono essere diversi.";
  }
  return std::nullopt;
}
