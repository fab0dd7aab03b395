// Reads the RTF of the program's documents from the tokens of the one tokenizer: groups,
// character and paragraph formats, tab stops, tables, pictures, \'xx and \u escapes; and
// renders it as HTML or plain text.
#include "report/lettore_rtf.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "model/codifica.h"
#include "report/lessico_rtf.h"

namespace {

// A byte of the document's code page; the five bytes it leaves undefined read as the
// replacement character.
char32_t DaCp1252(unsigned char c) { return CarattereCp1252(c).value_or(0xFFFD); }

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

// Reads the tokens once; builds the document model, or only the plain text with the place of
// each character when `soloTesto` (the report assembly needs no more).
class Lettore {
 public:
  Lettore(std::string_view rtf, bool soloTesto) : s_(rtf), soloTesto_(soloTesto) {}

  void Leggi() {
    doc_.Valido = s_.substr(0, 5) == "{\\rtf";
    Lessico l(s_);
    bool inizioGruppo = false;
    for (Token t = l.Prossimo(); t.Tipo != TipoToken::Fine; t = l.Prossimo()) {
      const bool primo = inizioGruppo;
      inizioGruppo = false;
      origine_ = t.Inizio;
      if (t.Tipo == TipoToken::Apri) {
        pila_.push_back(st_);
        if (st_.Dest == Destinazione::Font) fontCorrente_ = -1;
        inizioGruppo = true;
        daSaltare_ = 0;
        continue;
      }
      if (t.Tipo == TipoToken::Chiudi) {
        ChiudiGruppo();
        daSaltare_ = 0;  // a group ends the fallback of a \u inside it
        continue;
      }
      if (t.Tipo == TipoToken::Ignora) continue;
      // The fallback of a \u: characters, escapes and control words, each counted once.
      if (daSaltare_ > 0 && st_.Dest == Destinazione::Testo) {
        --daSaltare_;
        continue;
      }
      switch (t.Tipo) {
        case TipoToken::Testo:
        case TipoToken::Esadecimale: Carattere(t.Byte); break;
        case TipoToken::Simbolo: Simbolo(t.Parola[0], primo); break;
        case TipoToken::Parola:
          Parola(t.Parola, t.ConParametro, static_cast<int>(t.Parametro), t.Fine);
          break;
        // The groups are taken above; what is skipped and the end bring no character.
        case TipoToken::Apri:
        case TipoToken::Chiudi:
        case TipoToken::Ignora:
        case TipoToken::Fine: break;
      }
    }
    doc_.Valido = doc_.Valido && pila_.empty() && !squilibrato_;
    testo_.Bilanciato = pila_.empty() && !squilibrato_;
    FineParagrafo(false);
    ChiudiRiga();
  }

  DocumentoRtf Documento() { return std::move(doc_); }
  TestoRtf Testo() { return std::move(testo_); }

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

  void Simbolo(char c, bool primo) {
    switch (c) {
      case '\\': case '{': case '}': Carattere(static_cast<unsigned char>(c)); break;
      case '~': Unicode(0xA0); break;
      case '_': Unicode('-'); break;
      case '*': if (primo && st_.Dest == Destinazione::Testo) st_.Dest = Destinazione::Salta; break;
      case '\r': case '\n': FineParagrafo(true); break;
      default: break;  // \- optional hyphen and the rest
    }
  }

  void Parola(std::string_view w, bool conPar, int n, size_t fine) {
    if (GruppoNascosto(w)) {
      if (w == "fonttbl") st_.Dest = Destinazione::Font;
      else if (w == "colortbl") { st_.Dest = Destinazione::Colori; coloreInCorso_ = false; }
      else if (w == "pict") {
        st_.Dest = Destinazione::Immagine;
        immagine_ = ImmagineRtf{};
        esadecimale_.clear();
        picw_ = pich_ = goalw_ = goalh_ = 0;
      } else st_.Dest = Destinazione::Salta;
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
      else if (w == "wmetafile" || w == "emfblip" || w == "dibitmap" || w == "wbitmap") immagine_.Formato = std::string(w);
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
    else if (w == "uc") st_.Uc = std::clamp(n, 0, 10);
    else if (w == "u" && conPar) { UnicodeDaParola(n < 0 ? n + 65536 : n); daSaltare_ = st_.Uc; }
    // Paragraph formats.
    else if (w == "pard") { st_.Allineamento = 'l'; st_.Tabulazioni.clear(); }
    else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") st_.Allineamento = w[1];
    else if (w == "tx") st_.Tabulazioni.push_back(n);
    // Breaks and special characters.
    else if (w == "par") {
      FineParagrafo(true);
      testo_.FineParagrafo.push_back(fine);
    } else if (w == "sect" || w == "page") FineParagrafo(true);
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
    else if (w == "cell") { AggiungiTesto("\t"); FineCella(); }
    else if (w == "row") { AggiungiTesto("\n"); FineCella(true); ChiudiRiga(); }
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
      if (!soloTesto_ && ValoreEsadecimale(static_cast<char>(c)) >= 0) esadecimale_ += static_cast<char>(c);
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
    Unicode(fontSimbolo_.count(st_.Font) ? DaSymbol(c) : DaCp1252(c));
  }

  // Plain text at the place of the current token.
  void AggiungiTesto(std::string_view t) {
    if (st_.Dest != Destinazione::Testo) return;
    testo_.Testo += t;
    testo_.Origine.insert(testo_.Origine.end(), t.size(), origine_);
  }

  void Unicode(char32_t c) {
    if (st_.Dest != Destinazione::Testo) return;
    std::string u;
    AggiungiUtf8(u, c);
    AggiungiTesto(u);
    if (soloTesto_) return;
    ParagrafoRtf& p = Paragrafo();
    const RunRtf f = Formato();
    if (p.Run.empty() || p.Run.back().Tab || p.Run.back().Immagine >= 0 || !StessoFormato(p.Run.back(), f))
      p.Run.push_back(f);
    p.Run.back().Testo += u;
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
    AggiungiTesto("\t");
    if (soloTesto_) return;
    RunRtf r = Formato();
    r.Tab = true;
    Paragrafo().Run.push_back(r);
  }

  void FineImmagine() {
    if (soloTesto_) return;
    immagine_.Dati.reserve(esadecimale_.size() / 2);
    for (std::size_t k = 0; k + 1 < esadecimale_.size(); k += 2)
      immagine_.Dati.push_back(
          static_cast<unsigned char>(ValoreEsadecimale(esadecimale_[k]) * 16 + ValoreEsadecimale(esadecimale_[k + 1])));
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
    if (esplicito) AggiungiTesto("\n");
    if (soloTesto_) return;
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
    if (soloTesto_) return;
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
    if (soloTesto_ || !inRiga_) return;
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

  std::string_view s_;
  bool soloTesto_;
  size_t origine_ = 0;  // byte offset of the token being read
  DocumentoRtf doc_;
  TestoRtf testo_;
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

DocumentoRtf LeggiRtf(const std::string& rtf) {
  Lettore l(rtf, false);
  l.Leggi();
  return l.Documento();
}

TestoRtf TestoDiRtf(std::string_view rtf) {
  Lettore l(rtf, true);
  l.Leggi();
  return l.Testo();
}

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
    // The columns are the edges of all the rows: a cell spans those its own edges enclose,
    // as a header cell over a group of narrower columns below it.
    std::vector<int> bordi;
    for (const RigaRtf& riga : b.Righe)
      for (const CellaRtf& cella : riga.Celle)
        if (cella.Destra > 0) bordi.push_back(cella.Destra);
    std::sort(bordi.begin(), bordi.end());
    bordi.erase(std::unique(bordi.begin(), bordi.end()), bordi.end());
    for (const RigaRtf& riga : b.Righe) {
      h += "<tr>";
      int sinistra = 0;
      for (const CellaRtf& cella : riga.Celle) {
        h += "<td valign=top";
        if (cella.Destra > sinistra) {
          const auto colonne = std::count_if(bordi.begin(), bordi.end(), [&](int x) {
            return x > sinistra && x <= cella.Destra;
          });
          if (colonne > 1) h += " colspan=" + std::to_string(colonne);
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
