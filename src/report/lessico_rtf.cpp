// The one RTF tokenizer of the program: groups, control words and symbols, \'xx escapes and
// text bytes, each with its byte offsets in the source.
#include "report/lessico_rtf.h"

#include <algorithm>
#include <array>

#include "model/codifica.h"

namespace {

bool Lettera(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Token Lessico::Prossimo() {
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
      const bool negativo = s_[b] == '-';
      if (negativo) ++b;
      if (b < s_.size() && Cifra(s_[b])) {
        long v = 0;
        while (b < s_.size() && Cifra(s_[b])) {
          if (v < 100000000) v = v * 10 + (s_[b] - '0');
          ++b;
        }
        // A decimal part (tab stops written as 738.4 by older writers) is read and dropped.
        if (b + 1 < s_.size() && s_[b] == '.' && Cifra(s_[b + 1])) {
          ++b;
          while (b < s_.size() && Cifra(s_[b])) ++b;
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
  if (d == '\'' && i_ + 2 < s_.size() && ValoreEsadecimale(s_[i_ + 1]) >= 0 &&
      ValoreEsadecimale(s_[i_ + 2]) >= 0) {
    t.Tipo = TipoToken::Esadecimale;
    t.Byte = static_cast<unsigned char>(ValoreEsadecimale(s_[i_ + 1]) * 16 + ValoreEsadecimale(s_[i_ + 2]));
    i_ += 3;
    t.Fine = i_;
    return t;
  }
  t.Tipo = TipoToken::Simbolo;
  t.Parola = s_.substr(i_, 1);
  t.Fine = ++i_;
  return t;
}

bool GruppoNascosto(std::string_view w) {
  static const std::array<std::string_view, 30> nomi = {
      "fonttbl",  "colortbl", "stylesheet", "info",      "pict",       "header",
      "footer",   "headerl",  "headerr",    "headerf",   "footerl",    "footerr",
      "footerf",  "footnote", "listtable",  "object",    "listoverridetable",
      "generator", "xmlnstbl", "datastore", "themedata", "nonshppict", "revtbl",
      "filetbl",  "fldinst",  "rsidtbl",    "colorschememapping", "latentstyles",
      "pgdsctbl", "upr"};
  return std::find(nomi.begin(), nomi.end(), w) != nomi.end();
}
