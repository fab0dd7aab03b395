// Work on a whole RTF document held as one string: its plain text, markers, insertions, splices.
#include "report/documento_rtf.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/codifica.h"

namespace {

// One lexical token of RTF.
enum class TipoToken { Apri, Chiudi, Parola, Simbolo, Esadecimale, Testo, Ignora, Fine };

struct Token {
  TipoToken Tipo = TipoToken::Fine;
  size_t Inizio = 0;         // byte offset of the token
  size_t Fine = 0;           // byte offset after it (a control word's delimiter blank included)
  std::string_view Parola;   // control word name, or the symbol character
  bool ConParametro = false;
  long Parametro = 0;
  unsigned char Byte = 0;    // Testo: the byte; Esadecimale: the value
};

bool Lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Cifra(char c) { return c >= '0' && c <= '9'; }
int ValoreEsa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Lessico {
 public:
  explicit Lessico(std::string_view rtf, size_t da = 0) : s_(rtf), i_(da) {}

  Token Prossimo() {
    Token t;
    t.Inizio = i_;
    if (i_ >= s_.size()) {
      t.Fine = i_;
      return t;
    }
    const char c = s_[i_];
    if (c == '{' || c == '}') {
      t.Tipo = c == '{' ? TipoToken::Apri : TipoToken::Chiudi;
      t.Fine = ++i_;
      return t;
    }
    if (c == '\r' || c == '\n' || c == '\0') {
      t.Tipo = TipoToken::Ignora;
      t.Fine = ++i_;
      return t;
    }
    if (c != '\\') {
      t.Tipo = TipoToken::Testo;
      t.Byte = static_cast<unsigned char>(c);
      t.Fine = ++i_;
      return t;
    }
    ++i_;
    if (i_ >= s_.size()) {
      t.Tipo = TipoToken::Ignora;
      t.Fine = i_;
      return t;
    }
    const char d = s_[i_];
    if (Lettera(d)) {
      const size_t a = i_;
      while (i_ < s_.size() && Lettera(s_[i_])) ++i_;
      t.Tipo = TipoToken::Parola;
      t.Parola = s_.substr(a, i_ - a);
      size_t b = i_;
      if (b < s_.size() && (s_[b] == '-' || Cifra(s_[b]))) {
        bool negativo = s_[b] == '-';
        if (negativo) ++b;
        if (b < s_.size() && Cifra(s_[b])) {
          long v = 0;
          while (b < s_.size() && Cifra(s_[b])) {
            if (v < 100000000) v = v * 10 + (s_[b] - '0');
            ++b;
          }
          t.ConParametro = true;
          t.Parametro = negativo ? -v : v;
          i_ = b;
        }
      }
      if (i_ < s_.size() && s_[i_] == ' ') ++i_;  // the delimiter belongs to the word
      t.Fine = i_;
      return t;
    }
    if (d == '\'' && i_ + 2 < s_.size() && ValoreEsa(s_[i_ + 1]) >= 0 &&
        ValoreEsa(s_[i_ + 2]) >= 0) {
      t.Tipo = TipoToken::Esadecimale;
      t.Byte = static_cast<unsigned char>(ValoreEsa(s_[i_ + 1]) * 16 + ValoreEsa(s_[i_ + 2]));
      i_ += 3;
      t.Fine = i_;
      return t;
    }
    t.Tipo = TipoToken::Simbolo;
    t.Parola = s_.substr(i_, 1);
    t.Fine = ++i_;
    return t;
  }

 private:
  std::string_view s_;
  size_t i_;
};

// Groups whose text a reader does not show.
bool Destinazione(std::string_view w) {
  static const std::array<std::string_view, 22> nomi = {
      "fonttbl", "colortbl", "stylesheet", "info",     "pict",      "header",   "footer",
      "headerl", "headerr",  "footerl",    "footerr",  "footnote",  "listtable", "object",
      "listoverridetable", "generator", "xmlnstbl", "datastore", "themedata", "nonshppict",
      "revtbl",  "filetbl"};
  return std::find(nomi.begin(), nomi.end(), w) != nomi.end();
}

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

TestoRtf TestoDiRtf(std::string_view rtf) {
  TestoRtf r;
  struct Stato {
    bool salta = false;
    int uc = 1;
  };
  std::vector<Stato> pila;
  Stato st;
  bool inizioGruppo = false;
  int daSaltare = 0;  // fallback characters of a \u still to skip
  bool ok = true;
  auto aggiungi = [&](std::string_view testo, size_t origine) {
    for (char c : testo) {
      r.Testo.push_back(c);
      r.Origine.push_back(origine);
    }
  };
  Lessico l(rtf);
  for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
    const bool primo = inizioGruppo;
    inizioGruppo = false;
    switch (t.Tipo) {
      case TipoToken::Apri:
        pila.push_back(st);
        inizioGruppo = true;
        daSaltare = 0;
        break;
      case TipoToken::Chiudi:
        if (pila.empty()) {
          ok = false;
        } else {
          st = pila.back();
          pila.pop_back();
        }
        daSaltare = 0;
        break;
      case TipoToken::Ignora:
        break;
      case TipoToken::Simbolo: {
        const char c = t.Parola[0];
        if (c == '*' && primo) {
          st.salta = true;
          break;
        }
        if (daSaltare > 0 && (c == '\\' || c == '{' || c == '}')) {
          --daSaltare;
          break;
        }
        if (st.salta) break;
        if (c == '\\' || c == '{' || c == '}') aggiungi(t.Parola, t.Inizio);
        else if (c == '~') aggiungi(" ", t.Inizio);
        else if (c == '_') aggiungi("-", t.Inizio);
        break;
      }
      case TipoToken::Esadecimale:
      case TipoToken::Testo: {
        if (daSaltare > 0) {
          --daSaltare;
          break;
        }
        if (st.salta) break;
        const std::string byte(1, static_cast<char>(t.Byte));
        aggiungi(t.Tipo == TipoToken::Testo ? byte : Utf8DaCp1252(byte), t.Inizio);
        break;
      }
      case TipoToken::Parola: {
        const std::string_view w = t.Parola;
        if (primo && Destinazione(w)) st.salta = true;
        if (w == "uc" && t.ConParametro) st.uc = static_cast<int>(std::clamp(t.Parametro, 0L, 10L));
        if (st.salta) break;
        if (w == "par") {
          aggiungi("\n", t.Inizio);
          r.FineParagrafo.push_back(t.Fine);
        } else if (w == "line" || w == "row") {
          aggiungi("\n", t.Inizio);
        } else if (w == "tab" || w == "cell") {
          aggiungi("\t", t.Inizio);
        } else if (w == "lquote" || w == "rquote") {
          aggiungi("'", t.Inizio);
        } else if (w == "u" && t.ConParametro) {
          // Markers are plain ASCII: a character beyond it stands as "?" in the plain text.
          const long v = t.Parametro < 0 ? t.Parametro + 65536 : t.Parametro;
          aggiungi(v > 0 && v < 128 ? std::string(1, static_cast<char>(v)) : "?", t.Inizio);
          daSaltare = st.uc;
          continue;
        }
        break;
      }
      case TipoToken::Fine:
        break;
    }
  }
  r.Bilanciato = ok && pila.empty();
  return r;
}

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
      const bool tabella = (y.Tipo == TipoToken::Parola && Destinazione(y.Parola) &&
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
