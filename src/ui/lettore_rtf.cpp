// Reads the RTF subset of the program's documents: groups, character and paragraph formats,
// tab stops, tables, pictures, \'xx and \u escapes; and renders it as HTML or plain text.
#include "ui/lettore_rtf.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char32_t kCp1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t DaCp1252(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kCp1252[c - 0x80] : c; }

// Letters and signs of the Symbol font as Unicode.
char32_t DaSymbol(unsigned char c) {
  static const std::map<unsigned char, char32_t> tabella = {
      {'a', U'α'}, {'b', U'β'}, {'c', U'χ'}, {'d', U'δ'}, {'e', U'ε'}, {'f', U'φ'}, {'g', U'γ'},
      {'h', U'η'}, {'i', U'ι'}, {'j', U'ϕ'}, {'k', U'κ'}, {'l', U'λ'}, {'m', U'μ'}, {'n', U'ν'},
      {'o', U'ο'}, {'p', U'π'}, {'q', U'θ'}, {'r', U'ρ'}, {'s', U'σ'}, {'t', U'τ'}, {'u', U'υ'},
      {'v', U'ϖ'}, {'w', U'ω'}, {'x', U'ξ'}, {'y', U'ψ'}, {'z', U'ζ'}, {'A', U'Α'}, {'B', U'Β'},
      {'C', U'Χ'}, {'D', U'Δ'}, {'E', U'Ε'}, {'F', U'Φ'}, {'G', U'Γ'}, {'H', U'Η'}, {'I', U'Ι'},
      {'K', U'Κ'}, {'L', U'Λ'}, {'M', U'Μ'}, {'N', U'Ν'}, {'O', U'Ο'}, {'P', U'Π'}, {'Q', U'Θ'},
      {'R', U'Ρ'}, {'S', U'Σ'}, {'T', U'Τ'}, {'U', U'Υ'}, {'W', U'Ω'}, {'X', U'Ξ'}, {'Y', U'Ψ'},
      {'Z', U'Ζ'}, {0xA3, U'≤'}, {0xB3, U'≥'}, {0xB1, U'±'}, {0xB4, U'×'}, {0xB0, U'°'},
      {0xD6, U'√'}, {0xAE, U'→'}, {0xC6, U'∅'}, {0xB6, U'∂'}, {0xE5, U'∑'}, {0xF2, U'∫'},
      {0xA5, U'∞'}, {0xB8, U'÷'}, {0xB9, U'≠'}, {0xBB, U'≈'}, {0xD7, U'·'}};
  const auto it = tabella.find(c);
  return it != tabella.end() ? it->second : c;
}

void AggiungiUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

enum class Destinazione { Testo, Salta, Font, Colori, Immagine };

// Everything a group saves and restores.
struct StatoGruppo {
  Destinazione Dest = Destinazione::Testo;
  int Dimensione = 24;
  bool Grassetto = false, Corsivo = false, Sottolineato = false;
  int Colore = 0;     // index into the colour table
  int Posizione = 0;
  int Font = 0;
  int Uc = 1;         // characters that follow a \u as its fallback
  char Allineamento = 'l';
  std::vector<int> Tabulazioni;
};

class Lettore {
 public:
  explicit Lettore(const std::string& rtf) : s_(rtf) {}

  DocumentoRtf Leggi() {
    doc_.Valido = s_.compare(0, 5, "{\\rtf") == 0;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (c == '{') {
        ++i_;
        pila_.push_back(st_);
        if (st_.Dest == Destinazione::Font) fontCorrente_ = -1;
      } else if (c == '}') {
        ++i_;
        ChiudiGruppo();
      } else if (c == '\\') {
        ++i_;
        ParolaControllo();
      } else if (c == '\r' || c == '\n') {
        ++i_;
      } else {
        ++i_;
        Carattere(static_cast<unsigned char>(c));
      }
    }
    doc_.Valido = doc_.Valido && pila_.empty() && !squilibrato_;
    FineParagrafo(false);
    ChiudiRiga();
    return std::move(doc_);
  }

 private:
  void ChiudiGruppo() {
    if (st_.Dest == Destinazione::Immagine && (pila_.empty() || pila_.back().Dest != Destinazione::Immagine))
      FineImmagine();
    if (pila_.empty()) {
      squilibrato_ = true;
      return;
    }
    st_ = pila_.back();
    pila_.pop_back();
  }

  void ParolaControllo() {
    if (i_ >= s_.size()) return;
    const char c = s_[i_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++i_;
      Simbolo(c);
      return;
    }
    std::string parola;
    while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) parola += s_[i_++];
    bool conParametro = false;
    long parametro = 0;
    if (i_ < s_.size() && (s_[i_] == '-' || std::isdigit(static_cast<unsigned char>(s_[i_])))) {
      const std::size_t inizio = i_;
      if (s_[i_] == '-') ++i_;
      while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      parametro = std::strtol(s_.substr(inizio, i_ - inizio).c_str(), nullptr, 10);
      conParametro = true;
      // A decimal part (tab stops written as 738.4) is read and dropped.
      if (i_ + 1 < s_.size() && s_[i_] == '.' && std::isdigit(static_cast<unsigned char>(s_[i_ + 1]))) {
        ++i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
      }
    }
    if (i_ < s_.size() && s_[i_] == ' ') ++i_;  // the delimiter belongs to the word
    Parola(parola, conParametro, static_cast<int>(parametro));
  }

  void Simbolo(char c) {
    switch (c) {
      case '\\': case '{': case '}': Carattere(static_cast<unsigned char>(c)); break;
      case '\'': {
        if (i_ + 2 <= s_.size()) {
          const unsigned char byte = static_cast<unsigned char>(std::strtol(s_.substr(i_, 2).c_str(), nullptr, 16));
          i_ += 2;
          Carattere(byte);
        }
        break;
      }
      case '~': Unicode(0xA0); break;
      case '_': Unicode('-'); break;
      case '*': if (st_.Dest == Destinazione::Testo) st_.Dest = Destinazione::Salta; break;
      case '\r': case '\n': FineParagrafo(true); break;
      default: break;  // \- optional hyphen and the rest
    }
  }

  void Parola(const std::string& w, bool conPar, int n) {
    // Destinations.
    static const std::set<std::string> saltate = {"stylesheet", "info", "header", "footer", "headerl",
        "headerr", "headerf", "footerl", "footerr", "footerf", "fldinst", "listtable",
        "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping", "latentstyles",
        "datastore", "xmlnstbl", "pgdsctbl", "revtbl", "filetbl", "object", "nonshppict"};
    if (saltate.count(w)) { st_.Dest = Destinazione::Salta; return; }
    if (w == "fonttbl") { st_.Dest = Destinazione::Font; return; }
    if (w == "colortbl") { st_.Dest = Destinazione::Colori; coloreInCorso_ = false; return; }
    if (w == "pict") {
      st_.Dest = Destinazione::Immagine;
      immagine_ = ImmagineRtf{};
      esadecimale_.clear();
      picw_ = pich_ = goalw_ = goalh_ = 0;
      return;
    }
    if (st_.Dest == Destinazione::Salta) return;
    if (st_.Dest == Destinazione::Font) {
      if (w == "f" && conPar) fontCorrente_ = n;
      else if (w == "fcharset" && fontCorrente_ >= 0 && n == 2) fontSimbolo_.insert(fontCorrente_);
      return;
    }
    if (st_.Dest == Destinazione::Colori) {
      if (w == "red") { rosso_ = n; coloreInCorso_ = true; }
      else if (w == "green") { verde_ = n; coloreInCorso_ = true; }
      else if (w == "blue") { blu_ = n; coloreInCorso_ = true; }
      return;
    }
    if (st_.Dest == Destinazione::Immagine) {
      if (w == "pngblip") immagine_.Formato = "png";
      else if (w == "jpegblip") immagine_.Formato = "jpeg";
      else if (w == "wmetafile" || w == "emfblip" || w == "dibitmap" || w == "wbitmap") immagine_.Formato = w;
      else if (w == "picw") picw_ = n;
      else if (w == "pich") pich_ = n;
      else if (w == "picwgoal") goalw_ = n;
      else if (w == "pichgoal") goalh_ = n;
      return;
    }
    // Character formats.
    if (w == "plain") {
      st_.Dimensione = 24; st_.Grassetto = st_.Corsivo = st_.Sottolineato = false;
      st_.Colore = 0; st_.Posizione = 0; st_.Font = 0;
    } else if (w == "fs") st_.Dimensione = conPar ? n : 24;
    else if (w == "b") st_.Grassetto = !conPar || n != 0;
    else if (w == "i") st_.Corsivo = !conPar || n != 0;
    else if (w == "ul") st_.Sottolineato = !conPar || n != 0;
    else if (w == "ulnone") st_.Sottolineato = false;
    else if (w == "cf") st_.Colore = n;
    else if (w == "f") st_.Font = n;
    else if (w == "super") st_.Posizione = 1;
    else if (w == "sub") st_.Posizione = -1;
    else if (w == "nosupersub") st_.Posizione = 0;
    else if (w == "uc") st_.Uc = n;
    else if (w == "u") { UnicodeDaParola(n < 0 ? n + 65536 : n); daSaltare_ = st_.Uc; }
    // Paragraph formats.
    else if (w == "pard") { st_.Allineamento = 'l'; st_.Tabulazioni.clear(); }
    else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") st_.Allineamento = w[1];
    else if (w == "tx") st_.Tabulazioni.push_back(n);
    // Breaks and special characters.
    else if (w == "par" || w == "sect" || w == "page") FineParagrafo(true);
    else if (w == "line") Unicode('\n');
    else if (w == "tab") Tab();
    else if (w == "emdash") Unicode(0x2014);
    else if (w == "endash") Unicode(0x2013);
    else if (w == "bullet") Unicode(0x2022);
    else if (w == "lquote") Unicode(0x2018);
    else if (w == "rquote") Unicode(0x2019);
    else if (w == "ldblquote") Unicode(0x201C);
    else if (w == "rdblquote") Unicode(0x201D);
    // Tables.
    else if (w == "trowd") { ChiudiRiga(); inRiga_ = true; bordi_.clear(); }
    else if (w == "cellx") bordi_.push_back(n);
    else if (w == "cell") FineCella();
    else if (w == "row") { FineCella(true); ChiudiRiga(); }
  }

  ParagrafoRtf& Paragrafo() {
    if (inRiga_) return paragrafoCella_;
    return paragrafo_;
  }

  RunRtf Formato() const {
    RunRtf r;
    r.Dimensione = st_.Dimensione;
    r.Grassetto = st_.Grassetto;
    r.Corsivo = st_.Corsivo;
    r.Sottolineato = st_.Sottolineato;
    r.Colore = st_.Colore >= 0 && st_.Colore < static_cast<int>(colori_.size()) ? colori_[st_.Colore] : 0;
    r.Posizione = st_.Posizione;
    return r;
  }

  static bool StessoFormato(const RunRtf& a, const RunRtf& b) {
    return a.Dimensione == b.Dimensione && a.Grassetto == b.Grassetto && a.Corsivo == b.Corsivo &&
           a.Sottolineato == b.Sottolineato && a.Colore == b.Colore && a.Posizione == b.Posizione;
  }

  void Carattere(unsigned char c) {
    if (st_.Dest == Destinazione::Immagine) {
      if (std::isxdigit(c)) esadecimale_ += static_cast<char>(c);
      return;
    }
    if (st_.Dest == Destinazione::Font || st_.Dest == Destinazione::Colori) {
      if (st_.Dest == Destinazione::Colori && c == ';') {
        colori_.push_back(coloreInCorso_ ? (rosso_ << 16 | verde_ << 8 | blu_) : 0);
        rosso_ = verde_ = blu_ = 0;
        coloreInCorso_ = false;
      }
      return;
    }
    if (st_.Dest != Destinazione::Testo) return;
    if (daSaltare_ > 0) {
      --daSaltare_;
      return;
    }
    Unicode(fontSimbolo_.count(st_.Font) ? DaSymbol(c) : DaCp1252(c));
  }

  void Unicode(char32_t c) {
    if (st_.Dest != Destinazione::Testo) return;
    ParagrafoRtf& p = Paragrafo();
    const RunRtf f = Formato();
    if (p.Run.empty() || p.Run.back().Tab || p.Run.back().Immagine >= 0 || !StessoFormato(p.Run.back(), f))
      p.Run.push_back(f);
    AggiungiUtf8(p.Run.back().Testo, c);
  }

  // \uN of a character beyond the BMP comes as two surrogates, joined here.
  void UnicodeDaParola(int u) {
    if (u >= 0xD800 && u < 0xDC00) {
      surrogato_ = u;
      return;
    }
    if (u >= 0xDC00 && u < 0xE000 && surrogato_) {
      Unicode(0x10000 + ((static_cast<char32_t>(surrogato_) - 0xD800) << 10) + (u - 0xDC00));
      surrogato_ = 0;
      return;
    }
    surrogato_ = 0;
    Unicode(static_cast<char32_t>(u));
  }

  void Tab() {
    if (st_.Dest != Destinazione::Testo) return;
    RunRtf r = Formato();
    r.Tab = true;
    Paragrafo().Run.push_back(r);
  }

  void FineImmagine() {
    immagine_.Dati.reserve(esadecimale_.size() / 2);
    for (std::size_t k = 0; k + 1 < esadecimale_.size(); k += 2)
      immagine_.Dati.push_back(static_cast<unsigned char>(std::strtol(esadecimale_.substr(k, 2).c_str(), nullptr, 16)));
    immagine_.Larghezza = goalw_ > 0 ? goalw_ / 15 : picw_;
    immagine_.Altezza = goalh_ > 0 ? goalh_ / 15 : pich_;
    doc_.Immagini.push_back(std::move(immagine_));
    RunRtf r = Formato();
    r.Immagine = static_cast<int>(doc_.Immagini.size()) - 1;
    // The picture belongs to the text of the enclosing group.
    (inRiga_ ? paragrafoCella_ : paragrafo_).Run.push_back(r);
    esadecimale_.clear();
  }

  void FineParagrafo(bool esplicito) {
    if (inRiga_) {
      if (esplicito) {
        paragrafoCella_.Allineamento = st_.Allineamento;
        cella_.Paragrafi.push_back(std::move(paragrafoCella_));
        paragrafoCella_ = ParagrafoRtf{};
      }
      return;
    }
    if (!esplicito && paragrafo_.Run.empty()) return;
    paragrafo_.Allineamento = st_.Allineamento;
    paragrafo_.Tabulazioni = st_.Tabulazioni;
    BloccoRtf b;
    b.Paragrafo = std::move(paragrafo_);
    doc_.Blocchi.push_back(std::move(b));
    paragrafo_ = ParagrafoRtf{};
  }

  // \cell closes a cell; \row closes the row's last cell only when it holds something, so a
  // row that ends with its last \cell and one that does not read the same.
  void FineCella(bool daRiga = false) {
    if (!inRiga_) {
      // A \cell outside a row definition: the table row began without \trowd.
      inRiga_ = true;
      paragrafoCella_ = std::move(paragrafo_);
      paragrafo_ = ParagrafoRtf{};
    }
    if (daRiga && paragrafoCella_.Run.empty() && cella_.Paragrafi.empty()) return;
    paragrafoCella_.Allineamento = st_.Allineamento;
    cella_.Paragrafi.push_back(std::move(paragrafoCella_));
    paragrafoCella_ = ParagrafoRtf{};
    const std::size_t k = riga_.Celle.size();
    cella_.Destra = k < bordi_.size() ? bordi_[k] : (bordi_.empty() ? 0 : bordi_.back());
    riga_.Celle.push_back(std::move(cella_));
    cella_ = CellaRtf{};
  }

  void ChiudiRiga() {
    if (!inRiga_) return;
    if (!paragrafoCella_.Run.empty()) FineCella();
    inRiga_ = false;
    if (riga_.Celle.empty()) return;
    if (doc_.Blocchi.empty() || !doc_.Blocchi.back().Tabella) {
      BloccoRtf b;
      b.Tabella = true;
      doc_.Blocchi.push_back(std::move(b));
    }
    doc_.Blocchi.back().Righe.push_back(std::move(riga_));
    riga_ = RigaRtf{};
  }

  const std::string& s_;
  std::size_t i_ = 0;
  DocumentoRtf doc_;
  StatoGruppo st_;
  std::vector<StatoGruppo> pila_;
  bool squilibrato_ = false;

  std::vector<uint32_t> colori_;
  bool coloreInCorso_ = false;
  int rosso_ = 0, verde_ = 0, blu_ = 0;
  int fontCorrente_ = -1;
  std::set<int> fontSimbolo_;
  int daSaltare_ = 0;
  int surrogato_ = 0;

  ImmagineRtf immagine_;
  std::string esadecimale_;
  int picw_ = 0, pich_ = 0, goalw_ = 0, goalh_ = 0;

  ParagrafoRtf paragrafo_;
  bool inRiga_ = false;
  std::vector<int> bordi_;
  RigaRtf riga_;
  CellaRtf cella_;
  ParagrafoRtf paragrafoCella_;
};

// ---------- plain text ----------

std::string TestoParagrafo(const ParagrafoRtf& p) {
  std::string t;
  for (const RunRtf& r : p.Run) t += r.Tab ? std::string("\t") : r.Testo;
  return t;
}

// ---------- HTML ----------

std::string Escape(const std::string& s) {
  std::string h;
  char precedente = 0;
  for (char c : s) {
    // HTML folds runs of blanks into one; RTF keeps every blank ("12%  Ok").
    if (c == ' ' && precedente == ' ') {
      h += "&nbsp;";
      continue;
    }
    precedente = c;
    switch (c) {
      case '&': h += "&amp;"; break;
      case '<': h += "&lt;"; break;
      case '>': h += "&gt;"; break;
      case '"': h += "&quot;"; break;
      case '\n': h += "<br>"; break;
      default: h += c;
    }
  }
  return h;
}

// wxHtmlWindow knows the seven HTML font sizes; half-points map onto them.
int DimensioneHtml(int mezziPunti) {
  const int punti = mezziPunti / 2;
  if (punti <= 7) return 1;
  if (punti <= 9) return 2;
  if (punti <= 11) return 3;
  if (punti <= 13) return 4;
  if (punti <= 16) return 5;
  if (punti <= 22) return 6;
  return 7;
}

std::string RunHtml(const RunRtf& r, const std::function<std::string(int)>& nomeImmagine,
                    const DocumentoRtf& doc) {
  if (r.Immagine >= 0) {
    const ImmagineRtf& im = doc.Immagini[r.Immagine];
    std::string h = "<img src=\"" + nomeImmagine(r.Immagine) + "\"";
    if (im.Larghezza > 0 && im.Altezza > 0)
      h += " width=" + std::to_string(im.Larghezza) + " height=" + std::to_string(im.Altezza);
    return h + ">";
  }
  char colore[8];
  std::snprintf(colore, sizeof colore, "#%06X", r.Colore & 0xFFFFFFu);
  std::string h = "<font size=" + std::to_string(DimensioneHtml(r.Dimensione)) + " color=\"" + colore + "\">";
  std::string chiusura = "</font>";
  auto avvolgi = [&](bool si, const char* tag) {
    if (!si) return;
    h += std::string("<") + tag + ">";
    chiusura = std::string("</") + tag + ">" + chiusura;
  };
  avvolgi(r.Grassetto, "b");
  avvolgi(r.Corsivo, "i");
  avvolgi(r.Sottolineato, "u");
  avvolgi(r.Posizione > 0, "sup");
  avvolgi(r.Posizione < 0, "sub");
  return h + Escape(r.Testo) + chiusura;
}

const char* AllineamentoHtml(char a) {
  switch (a) {
    case 'r': return "right";
    case 'c': return "center";
    case 'j': return "justify";
    default: return "left";
  }
}

std::string ParagrafoHtml(const ParagrafoRtf& p, const std::function<std::string(int)>& nome,
                          const DocumentoRtf& doc) {
  bool conTab = false;
  for (const RunRtf& r : p.Run) conTab = conTab || r.Tab;
  if (!conTab) {
    std::string corpo;
    for (const RunRtf& r : p.Run) corpo += RunHtml(r, nome, doc);
    if (corpo.empty()) corpo = "&nbsp;";
    return std::string("<div align=\"") + AllineamentoHtml(p.Allineamento) + "\">" + corpo + "</div>\n";
  }
  // Tab stops become the columns of a borderless table: the HTML widget has no tab stops.
  std::vector<std::string> segmenti(1);
  for (const RunRtf& r : p.Run) {
    if (r.Tab)
      segmenti.emplace_back();
    else
      segmenti.back() += RunHtml(r, nome, doc);
  }
  std::vector<int> fermi = p.Tabulazioni;
  const int passoDefault = 720;  // twips, the default tab spacing
  while (fermi.size() + 1 < segmenti.size())
    fermi.push_back((fermi.empty() ? 0 : fermi.back()) + passoDefault);
  std::string h = "<table border=0 cellspacing=0 cellpadding=0><tr>";
  int sinistra = 0;
  for (std::size_t k = 0; k < segmenti.size(); ++k) {
    h += "<td nowrap";
    if (k < fermi.size()) {
      const int larghezza = std::max(1, (fermi[k] - sinistra) / 15);
      h += " width=" + std::to_string(larghezza);
      sinistra = fermi[k];
    }
    h += ">" + (segmenti[k].empty() ? std::string("&nbsp;") : segmenti[k]) + "</td>";
  }
  return h + "</tr></table>\n";
}

}  // namespace

DocumentoRtf LeggiRtf(const std::string& rtf) { return Lettore(rtf).Leggi(); }

std::string TestoSemplice(const DocumentoRtf& doc) {
  std::string t;
  for (const BloccoRtf& b : doc.Blocchi) {
    if (!b.Tabella) {
      t += TestoParagrafo(b.Paragrafo) + "\n";
      continue;
    }
    for (const RigaRtf& riga : b.Righe) {
      for (std::size_t k = 0; k < riga.Celle.size(); ++k) {
        if (k) t += "\t";
        const auto& paragrafi = riga.Celle[k].Paragrafi;
        for (std::size_t j = 0; j < paragrafi.size(); ++j) {
          if (j) t += " ";
          t += TestoParagrafo(paragrafi[j]);
        }
      }
      t += "\n";
    }
  }
  return t;
}

std::string DocumentoHtml(const DocumentoRtf& doc, const std::function<std::string(int)>& nomeImmagine) {
  std::string h = "<html><body bgcolor=\"#FFFFFF\">\n";
  for (const BloccoRtf& b : doc.Blocchi) {
    if (!b.Tabella) {
      h += ParagrafoHtml(b.Paragrafo, nomeImmagine, doc);
      continue;
    }
    h += "<table border=1 cellspacing=0 cellpadding=3>\n";
    for (const RigaRtf& riga : b.Righe) {
      h += "<tr>";
      int sinistra = 0;
      for (const CellaRtf& cella : riga.Celle) {
        h += "<td valign=top";
        if (cella.Destra > sinistra) {
          h += " width=" + std::to_string((cella.Destra - sinistra) / 15);
          sinistra = cella.Destra;
        }
        h += ">";
        for (const ParagrafoRtf& p : cella.Paragrafi) h += ParagrafoHtml(p, nomeImmagine, doc);
        h += "</td>";
      }
      h += "</tr>\n";
    }
    h += "</table>\n";
  }
  return h + "</body></html>\n";
}
