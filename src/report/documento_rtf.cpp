// Work on a whole RTF document held as one string: its plain text, markers, insertions, splices.
#include "report/documento_rtf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

#include "report/lessico_rtf.h"

namespace {

// Words that only a document's header carries.
bool ParolaIntestazione(std::string_view w) {
  static const std::array<std::string_view, 16> nomi = {
      "rtf",    "ansi",   "mac",   "pc",    "pca",   "ansicpg", "deff",  "deflang",
      "deflangfe", "adeflang", "paperw", "paperh", "margl", "margr", "margt", "margb"};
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

// Whether a heading's mark opens at `k`.
bool Marca(std::string_view rtf, size_t k) { return rtf.substr(k, kMarcaTitolo.size()) == kMarcaTitolo; }

// The text with every heading's mark taken out.
std::string SenzaMarche(const std::string& rtf) {
  std::string out;
  out.reserve(rtf.size());
  size_t da = 0;
  for (size_t k = rtf.find(kMarcaTitolo); k != std::string::npos; k = rtf.find(kMarcaTitolo, da)) {
    out.append(rtf, da, k - da);
    da = k + kMarcaTitolo.size();
  }
  out.append(rtf, da);
  return out;
}

// The offset where the body of a document begins: after "{\rtf1", its header words and the
// header's tables (fonts, colours, footer...); `apri` is the outer brace.
size_t InizioCorpo(std::string_view documento, size_t apri) {
  Lessico l(documento, apri + 1);
  Token t = l.Prossimo();
  if (t.Tipo != TipoToken::Parola || t.Parola != "rtf") return NonTrovato;
  size_t corpo = t.Fine;
  for (;;) {
    Lessico h(documento, corpo);
    Token x = h.Prossimo();
    if (x.Tipo == TipoToken::Ignora) {
      corpo = x.Fine;
    } else if (x.Tipo == TipoToken::Parola && ParolaIntestazione(x.Parola)) {
      corpo = x.Fine;
    } else if (x.Tipo == TipoToken::Apri) {
      // A heading's mark opens the body's first paragraph.
      if (Marca(documento, x.Inizio)) break;
      Token y = h.Prossimo();
      const bool tabella = (y.Tipo == TipoToken::Parola && GruppoNascosto(y.Parola) &&
                            y.Parola != "pict") ||
                           (y.Tipo == TipoToken::Simbolo && y.Parola == "*");
      if (!tabella) break;
      const size_t dopo = FineGruppo(documento, x.Inizio);
      if (dopo == NonTrovato) return NonTrovato;
      corpo = dopo;
    } else {
      break;
    }
  }
  return corpo;
}

// The offset after a group that opens at `apri`, found without reading its content token by
// token (a picture's data is long): only braces and escapes matter.
size_t SaltaGruppo(std::string_view rtf, size_t apri) {
  int livello = 0;
  for (size_t k = apri; k < rtf.size(); ++k) {
    k = rtf.find_first_of("{}\\", k);
    if (k == std::string_view::npos) return NonTrovato;
    if (rtf[k] == '\\') {
      ++k;
    } else if (rtf[k] == '{') {
      ++livello;
    } else if (--livello == 0) {
      return k + 1;
    }
  }
  return NonTrovato;
}

// Formats that a paragraph may set for the text after it; written again after its group.
bool ParolaDiFormato(std::string_view w) {
  static const std::array<std::string_view, 30> nomi = {
      "plain", "f",   "fs",   "cf",  "cb",  "b",   "i",    "ul",  "ulnone", "super",
      "sub",   "nosupersub", "pard", "ql", "qr", "qc", "qj", "tx", "tql", "tqr",
      "tqc",   "tqdec", "li",  "ri",  "fi",  "sb",  "sa",  "lang", "nowidctlpar", "widctlpar"};
  return std::find(nomi.begin(), nomi.end(), w) != nomi.end();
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
  const size_t corpo = InizioCorpo(documento, apri);
  if (corpo == NonTrovato) return {};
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

namespace {

std::string TieniConSeguenteMarcato(const std::string& rtf) {
  const size_t apri = rtf.find('{');
  if (apri == std::string::npos) return rtf;
  const size_t corpo = InizioCorpo(rtf, apri);
  if (corpo == NonTrovato) return rtf;

  // The paragraphs of the body's own level, each up to and including its \par.
  struct Paragrafo {
    size_t Inizio = 0, Fine = 0;
    bool Testo = false;          // visible text (a blank alone is not)
    bool Immagine = false;       // a picture group
    bool Tabella = false;        // table rows
    bool TabellaInTesta = false; // a table row definition before any text
    bool TestoNormale = false;   // visible text that is not bold
    char Ultimo = 0;             // its last visible character, when plain ASCII
    int DimensioneMinima = 1000; // half-points, the smallest of its visible text
    int Lunghezza = 0;           // visible characters
    bool Cifre = false;          // digits or an equals sign: a value, not a title
    bool Marcato = false;        // its writer marked it as a heading
    std::string Formati;         // the formats it sets, to write again after its group
  };
  std::vector<Paragrafo> paragrafi;
  Paragrafo p;
  p.Inizio = corpo;
  int livello = 1;
  bool parNelGruppo = false;  // the group being read holds paragraphs of its own
  bool grassetto = false;
  int dimensione = 24;  // half-points
  // Where each row of a table begins (just after its first \intbl), table by table.
  std::vector<std::vector<size_t>> tabelle;
  std::vector<size_t> righe;
  bool inizioRiga = true;
  Lessico l(rtf, corpo);
  for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
    if (t.Tipo == TipoToken::Apri) {
      if (Marca(rtf, t.Inizio)) {
        p.Marcato = true;
        l = Lessico(rtf, t.Inizio + kMarcaTitolo.size());
        continue;
      }
      Lessico g(rtf, t.Fine);
      const Token y = g.Prossimo();
      if (livello == 1 && y.Tipo == TipoToken::Parola && y.Parola == "pict") {
        const size_t dopo = SaltaGruppo(rtf, t.Inizio);
        if (dopo == NonTrovato) return rtf;
        p.Immagine = true;
        l = Lessico(rtf, dopo);
        continue;
      }
      ++livello;
      continue;
    }
    if (t.Tipo == TipoToken::Chiudi) {
      if (--livello == 0) break;
      // A group with paragraphs of its own (a spliced document) ends them: what follows it
      // starts a paragraph.
      if (livello == 1 && parNelGruppo) {
        p = Paragrafo{};
        p.Inizio = t.Fine;
        parNelGruppo = false;
      }
      continue;
    }
    if (livello > 1) {
      if (t.Tipo == TipoToken::Parola && t.Parola == "par") parNelGruppo = true;
      if (t.Tipo == TipoToken::Testo || t.Tipo == TipoToken::Esadecimale)
        p.Testo = p.TestoNormale = true;
      continue;
    }
    const auto visibile = [&] {
      ++p.Lunghezza;
      p.Testo = true;
      if (!grassetto) p.TestoNormale = true;
      p.DimensioneMinima = std::min(p.DimensioneMinima, dimensione);
    };
    switch (t.Tipo) {
      case TipoToken::Testo:
        if (t.Byte != ' ') {
          visibile();
          p.Ultimo = static_cast<char>(t.Byte);
          if ((t.Byte >= '0' && t.Byte <= '9') || t.Byte == '=') p.Cifre = true;
        }
        break;
      case TipoToken::Esadecimale:
      case TipoToken::Simbolo:
        visibile();
        p.Ultimo = 0;
        break;
      case TipoToken::Parola:
        if (t.Parola == "b") grassetto = !t.ConParametro || t.Parametro != 0;
        if (t.Parola == "fs") dimensione = t.ConParametro ? static_cast<int>(t.Parametro) : 24;
        if (t.Parola == "plain") {
          grassetto = false;
          dimensione = 24;
        }
        if (t.Parola == "par") {
          p.Fine = t.Fine;
          paragrafi.push_back(p);
          p = Paragrafo{};
          p.Inizio = t.Fine;
          if (!righe.empty()) tabelle.push_back(std::move(righe));
          righe.clear();
          inizioRiga = true;
        } else if (t.Parola == "trowd" || t.Parola == "intbl" || t.Parola == "cell" ||
                   t.Parola == "row") {
          if (!p.Testo && !p.Immagine && !p.Tabella) p.TabellaInTesta = true;
          p.Tabella = true;
          if (t.Parola == "intbl" && inizioRiga) {
            righe.push_back(t.Inizio + 1 + t.Parola.size());
            inizioRiga = false;
          }
          if (t.Parola == "row") inizioRiga = true;
        } else if (t.Parola == "u" || t.Parola == "tab" || t.Parola == "line") {
          visibile();
          p.Ultimo = 0;
        } else if (ParolaDiFormato(t.Parola)) {
          p.Formati += "\\";
          p.Formati += t.Parola;
          if (t.ConParametro) p.Formati += std::to_string(t.Parametro);
        }
        break;
      // The groups are taken above; what is skipped and the end show nothing.
      case TipoToken::Apri:
      case TipoToken::Chiudi:
      case TipoToken::Ignora:
      case TipoToken::Fine: break;
    }
  }

  auto semplice = [](const Paragrafo& q) { return !q.Tabella; };
  auto vuoto = [&](const Paragrafo& q) { return semplice(q) && !q.Testo && !q.Immagine; };
  std::vector<bool> tieni(paragrafi.size(), false);
  for (size_t i = 0; i < paragrafi.size(); ++i) {
    const Paragrafo& q = paragrafi[i];
    if (!semplice(q) || !(q.Testo || q.Immagine)) continue;
    // A marked heading, or a paragraph all in bold or all larger than the text after it (the
    // headings within a chapter).
    size_t seguente = i + 1;
    while (seguente < paragrafi.size() && vuoto(paragrafi[seguente])) ++seguente;
    const bool piuGrande = seguente < paragrafi.size() && paragrafi[seguente].Testo &&
                           q.DimensioneMinima > paragrafi[seguente].DimensioneMinima;
    // A short line of words, with no value in it and no closing punctuation, names what follows.
    const bool nome = q.Lunghezza <= 60 && !q.Cifre && std::isalpha(static_cast<unsigned char>(q.Ultimo));
    const bool titolo = q.Marcato || (q.Testo && !q.TestoNormale) || (q.Testo && piuGrande) || nome;
    bool didascalia = false;
    if (i + 1 < paragrafi.size()) {
      const Paragrafo& s = paragrafi[i + 1];
      // The line before a picture or a table, or one that announces what follows with a colon.
      didascalia = s.TabellaInTesta || (s.Immagine && !s.Testo && !s.Tabella) || q.Ultimo == ':';
    }
    if (!titolo && !didascalia) continue;
    tieni[i] = true;
    for (size_t j = i + 1; j < paragrafi.size() && vuoto(paragrafi[j]); ++j) tieni[j] = true;
  }

  // Every row of a table but its last keeps with the row after it, so that a table (a header
  // row above all) is not split from its rows; the table's closing \pard ends the property.
  std::vector<size_t> righeTenute;
  for (const std::vector<size_t>& r : tabelle) righeTenute.insert(righeTenute.end(), r.begin(), r.end() - 1);

  std::string out;
  out.reserve(rtf.size() + 64 * paragrafi.size() + 8 * righeTenute.size());
  size_t copiato = 0;
  size_t riga = 0;
  // Rows lie inside table paragraphs, which are never kept, so the two lists do not overlap.
  auto copiaFino = [&](size_t fino) {
    for (; riga < righeTenute.size() && righeTenute[riga] <= fino; ++riga) {
      out.append(rtf, copiato, righeTenute[riga] - copiato);
      out += "\\keepn";
      copiato = righeTenute[riga];
    }
    out.append(rtf, copiato, fino - copiato);
    copiato = fino;
  };
  for (size_t i = 0; i < paragrafi.size(); ++i) {
    if (!tieni[i]) continue;
    const Paragrafo& q = paragrafi[i];
    copiaFino(q.Inizio);
    out += "{\\keepn ";
    out.append(rtf, q.Inizio, q.Fine - q.Inizio);
    out += "}";
    if (!q.Formati.empty()) out += q.Formati + " ";
    copiato = q.Fine;
  }
  copiaFino(rtf.size());
  return out;
}

}  // namespace

std::string TieniConSeguente(const std::string& rtf) { return SenzaMarche(TieniConSeguenteMarcato(rtf)); }
