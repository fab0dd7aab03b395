// Work on a whole RTF document held as one string: its plain text, markers, insertions, splices.
#include "report/documento_rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "report/lessico_rtf.h"

namespace {

// Words that only a document's header carries.
bool ParolaIntestazione(std::string_view w) {
  static const std::array<std::string_view, 10> nomi = {
      "rtf", "ansi", "mac", "pc", "pca", "ansicpg", "deff", "deflang", "deflangfe", "adeflang"};
  return std::find(nomi.begin(), nomi.end(), w) != nomi.end();
}

// The offset just after the group that opens at `apri`, or NonTrovato when it never closes.
size_t FineGruppo(std::string_view rtf, size_t apri) {
  Lessico l(rtf, apri);
  int livello = 0;
  for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
    if (t.Tipo == TipoToken::Apri) ++livello;
    if (t.Tipo == TipoToken::Chiudi && --livello == 0) return t.Fine;
  }
  return NonTrovato;
}

}  // namespace

bool GraffeBilanciate(std::string_view rtf) {
  int livello = 0;
  Lessico l(rtf);
  for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
    if (t.Tipo == TipoToken::Apri) ++livello;
    if (t.Tipo == TipoToken::Chiudi && --livello < 0) return false;
  }
  return livello == 0;
}

size_t TrovaMarcatore(const std::string& rtf, std::string_view marcatore, size_t da,
                      PosizioneMarcatore dove) {
  if (marcatore.empty()) return NonTrovato;
  return TrovaMarcatore(TestoDiRtf(rtf), rtf, marcatore, da, dove);
}

size_t TrovaMarcatore(const TestoRtf& t, const std::string& rtf, std::string_view marcatore,
                      size_t da, PosizioneMarcatore dove) {
  if (marcatore.empty() || t.Origine.empty()) return NonTrovato;
  const size_t primo = static_cast<size_t>(
      std::lower_bound(t.Origine.begin(), t.Origine.end(), da) - t.Origine.begin());
  const size_t k = t.Testo.find(marcatore, primo);
  if (k == std::string::npos) return NonTrovato;
  if (dove == PosizioneMarcatore::InizioParagrafo) {
    const size_t o = t.Origine[k];
    auto it = std::upper_bound(t.FineParagrafo.begin(), t.FineParagrafo.end(), o);
    if (it == t.FineParagrafo.begin()) return t.Origine.front();
    return *std::prev(it);
  }
  const size_t o = t.Origine[k + marcatore.size() - 1];
  auto it = std::upper_bound(t.FineParagrafo.begin(), t.FineParagrafo.end(), o);
  if (it != t.FineParagrafo.end()) return *it;
  // The marker's paragraph is the last one: the item closes the document.
  const size_t chiusa = rtf.find_last_of('}');
  return chiusa == std::string::npos ? rtf.size() : chiusa;
}

std::string CorpoRtf(std::string_view documento) {
  const size_t apri = documento.find('{');
  if (apri == std::string_view::npos) return {};
  const size_t fine = FineGruppo(documento, apri);
  if (fine == NonTrovato) return {};
  Lessico l(documento, apri + 1);
  Token t = l.Prossimo();
  if (t.Tipo != TipoToken::Parola || t.Parola != "rtf") return {};
  // Header: its words and tables, up to the first token of the body.
  size_t corpo = t.Fine;
  for (;;) {
    Lessico h(documento, corpo);
    Token x = h.Prossimo();
    if (x.Tipo == TipoToken::Ignora) {
      corpo = x.Fine;
    } else if (x.Tipo == TipoToken::Parola && ParolaIntestazione(x.Parola)) {
      corpo = x.Fine;
    } else if (x.Tipo == TipoToken::Apri) {
      Token y = h.Prossimo();
      const bool tabella = (y.Tipo == TipoToken::Parola && GruppoNascosto(y.Parola) &&
                            y.Parola != "pict") ||
                           (y.Tipo == TipoToken::Simbolo && y.Parola == "*");
      if (!tabella) break;
      const size_t dopo = FineGruppo(documento, x.Inizio);
      if (dopo == NonTrovato) return {};
      corpo = dopo;
    } else {
      break;
    }
  }
  const size_t chiusa = fine - 1;  // the outer closing brace
  // A document nested in the body keeps its text and loses its header.
  std::string out;
  size_t copiato = corpo;
  Lessico b(documento, corpo);
  for (Token x = b.Prossimo(); x.Tipo != TipoToken::Fine && x.Inizio < chiusa; x = b.Prossimo()) {
    if (x.Tipo != TipoToken::Apri) continue;
    Lessico g(documento, x.Fine);
    Token y = g.Prossimo();
    if (y.Tipo != TipoToken::Parola || y.Parola != "rtf") continue;
    const size_t dopo = FineGruppo(documento, x.Inizio);
    if (dopo == NonTrovato || dopo > chiusa) return {};
    out.append(documento.substr(copiato, x.Inizio - copiato));
    out += "{" + CorpoRtf(documento.substr(x.Inizio, dopo - x.Inizio)) + "}";
    copiato = dopo;
    b = Lessico(documento, dopo);
  }
  out.append(documento.substr(copiato, chiusa - copiato));
  return out;
}

std::string NormalizzaRtf(std::string rtf) {
  // Rows first: collect where a closing \cell is missing, then insert from the end.
  std::vector<size_t> mancanti;
  int celleDefinite = 0, celleChiuse = 0;
  bool testoDopoCella = false;
  Lessico l(rtf);
  for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
    if (t.Tipo == TipoToken::Testo && t.Byte != ' ') testoDopoCella = true;
    if (t.Tipo == TipoToken::Esadecimale) testoDopoCella = true;
    if (t.Tipo != TipoToken::Parola) continue;
    if (t.Parola == "trowd") {
      celleDefinite = 0;
      celleChiuse = 0;
      testoDopoCella = false;
    } else if (t.Parola == "cellx") {
      ++celleDefinite;
    } else if (t.Parola == "cell") {
      ++celleChiuse;
      testoDopoCella = false;
    } else if (t.Parola == "row") {
      const bool manca = celleDefinite > 0 ? celleChiuse < celleDefinite : testoDopoCella;
      if (manca) mancanti.push_back(t.Inizio);
      celleChiuse = 0;
      testoDopoCella = false;
    }
  }
  for (auto it = mancanti.rbegin(); it != mancanti.rend(); ++it) rtf.insert(*it, "\\cell");

  // Font f3 is the font of every styled run: a reader must find it in the table.
  const size_t tabella = rtf.find("{\\fonttbl");
  if (tabella != std::string::npos) {
    const size_t fine = FineGruppo(rtf, tabella);
    if (fine != NonTrovato) {
      const std::string_view corpo(rtf.data() + tabella, fine - tabella);
      if (corpo.find("{\\f3\\") == std::string_view::npos &&
          corpo.find("{\\f3 ") == std::string_view::npos)
        rtf.insert(fine - 1, "{\\f3\\fswiss\\fcharset0 Arial;}");
    }
  } else if (rtf.rfind("{\\rtf1", 0) == 0) {
    rtf.insert(6, "{\\fonttbl{\\f3\\fswiss\\fcharset0 Arial;}}");
  }
  return rtf;
}
