// Snapshots' names that say what they show, and the pictures a change of method makes stale.
#include "model/immagini_metodo.h"

#include <algorithm>
#include <cctype>

#include "model/codifica.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"

namespace {

constexpr const char* kAnte = "ANTE";
constexpr const char* kPost = "POST";

bool Cifre(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string EtichettaImmagine(const Progetto& p) {
  return std::string("_") + LetteraMetodo(p.ClasseForo) + "_" + (p.Stato3D == StatoOpera::Ante ? kAnte : kPost);
}

OrigineImmagine OrigineDaNome(const std::string& nome) {
  OrigineImmagine o;
  const std::string n = MaiuscoloUtf8(nome);
  // "S" yyyymmdd hhmmss, then the mark "_<method>_<state>" and the suffix "_2"... of a second
  // snapshot in the same second, each optional, then ".BMP".
  if (n.size() < 19 || n[0] != 'S' || n.compare(n.size() - 4, 4, ".BMP") != 0) return o;
  const std::string data = n.substr(1, 8), ora = n.substr(9, 6);
  if (!Cifre(data) || !Cifre(ora)) return o;
  std::string resto = n.substr(15, n.size() - 19);
  std::optional<Metodo> metodo;
  std::optional<StatoOpera> stato;
  if (resto.size() >= 7 && resto[0] == '_' && resto[2] == '_' &&
      MetodoNoto(static_cast<Metodo>(resto[1] - 'A'))) {
    const std::string s = resto.substr(3, 4);
    if (s == kAnte || s == kPost) {
      metodo = static_cast<Metodo>(resto[1] - 'A');
      stato = s == kAnte ? StatoOpera::Ante : StatoOpera::Post;
      resto.erase(0, 7);
    }
  }
  if (!resto.empty() && !(resto[0] == '_' && Cifre(resto.substr(1)))) return o;
  o.Istantanea = true;
  o.Data = data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4);
  o.Ora = ora.substr(0, 2) + ":" + ora.substr(2, 2) + ":" + ora.substr(4, 2);
  o.MetodoRipreso = metodo;
  o.Stato = stato;
  return o;
}

std::string DescrizioneImmagine(const std::string& nome) {
  const OrigineImmagine o = OrigineDaNome(nome);
  if (!o.Istantanea) return nome;
  const std::string quando = o.Data + " " + o.Ora + " - ";
  if (!o.MetodoRipreso || !o.Stato) return quando + "metodo non registrato";
  return quando + "metodo " + LetteraMetodo(*o.MetodoRipreso) + ", " +
         (*o.Stato == StatoOpera::Ante ? "ante-operam" : "post-operam");
}

std::vector<std::string> ImmaginiSuperateDalMetodo(const Progetto& p) {
  const bool anteIntatto = p.Stato[StatoOpera::Ante].Foro == 0;
  std::vector<std::string> superate;
  for (const std::string& nome : p.NomiImmagini) {
    const OrigineImmagine o = OrigineDaNome(nome);
    if (!(anteIntatto && o.Stato == StatoOpera::Ante)) superate.push_back(nome);
  }
  return superate;
}

void TogliImmagini(Progetto& p, const std::vector<std::string>& nomi) {
  for (const std::string& nome : nomi) {
    const auto it = std::find_if(p.NomiImmagini.begin(), p.NomiImmagini.end(),
                                 [&](const std::string& n) { return StessoNome(n, nome); });
    if (it == p.NomiImmagini.end()) continue;
    p.NomiImmagini.erase(it);
    p.ImmaginiTolte.push_back(nome);
  }
}
