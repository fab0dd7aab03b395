// The plan sheet of methods A, B and C in both dialects at FattoreDXF 0.25, 1 and 4, as three
// readers show it: ezdxf (audit and records), LibreOffice Draw and LibreCAD (their PDFs). A
// reader that is not installed skips its test with a message; it never passes in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

#include "../comune/prova_dxf.h"
#include "../files/interfaccia_finta.h"
#include "dxf/esportazione_dxf.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/stato.h"

namespace {

namespace fs = std::filesystem;

constexpr float kFattori[] = {0.25f, 1, 4};

std::string NomeFattore(float f) { return f == 0.25f ? "0,25" : f == 1 ? "1" : "4"; }

// The document's name: method letter, dialect and factor.
std::string NomeFile(int metodo, bool r12, float fattore) {
  return std::string("pianta_") + "ABC"[metodo] + (r12 ? "_r12_" : "_r2000_") + NomeFattore(fattore) + ".dxf";
}

class LettoriDxf : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(CartellaConMetodi("lettori_dxf", cartella_)); }
  // The default project of the method exported alone; the path of the document.
  std::string Esporta(int metodo, bool r12, float fattore) {
    Progetto aperto;
    NuovoProgetto(aperto);
    aperto.CartellaProgramma = CALBRIX_SOURCE_DIR;
    aperto.FormatoR12 = r12 ? 1 : 0;
    aperto.FattoreDXF = fattore;
    InterfacciaFinta ui;
    const auto doc = DocumentoProgettiDxf(aperto, cartella_.string(),
                                          {std::string("Metodo") + "ABC"[metodo] + ".QFS"}, ui,
                                          DisegnaPiantaDxf);
    EXPECT_TRUE(doc.has_value());
    const fs::path f = cartella_ / NomeFile(metodo, r12, fattore);
    std::ofstream(f, std::ios::binary) << doc.value_or("");
    // CALBRIX_DXF_DA_LEGGERE names a folder of documents of the same names (those of an earlier
    // version, say) that the readers take in place of the ones just written.
    if (const char* altri = std::getenv("CALBRIX_DXF_DA_LEGGERE"))
      fs::copy_file(fs::path(altri) / f.filename(), f, fs::copy_options::overwrite_existing);
    return f.string();
  }
  // All 18 documents, R12 and R2000 of each method and factor in turn.
  std::vector<std::string> EsportaTutti() {
    std::vector<std::string> v;
    for (int m = 0; m < 3; ++m)
      for (const float f : kFattori)
        for (const bool r12 : {true, false}) v.push_back(Esporta(m, r12, f));
    return v;
  }
  // The 18 documents exported and read by one run of a reader: the command, followed by their
  // paths, succeeds; how long the reader took is printed.
  void EsportaELeggi(const std::string& lettore, const std::string& comando, std::vector<std::string>& file) {
    file = EsportaTutti();
    std::string uscita;
    const auto inizio = std::chrono::steady_clock::now();
    const int stato = EseguiComando(comando + Elenco(file), uscita);
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    ASSERT_EQ(stato, 0) << uscita;
    std::cout << lettore << ": " << file.size() << " documenti in " << secondi << " s\n";
  }
  // The paths as arguments of a command, each quoted after a space.
  static std::string Elenco(const std::vector<std::string>& file) {
    std::string elenco;
    for (const std::string& f : file) elenco += " \"" + f + "\"";
    return elenco;
  }
  fs::path cartella_;
};

std::string Minuscolo(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The group pairs of a document: code and value.
struct Gruppo {
  int codice;
  std::string valore;
};

std::vector<Gruppo> Gruppi(const std::string& testo) {
  const auto r = RigheDxf(testo);
  std::vector<Gruppo> g;
  for (size_t i = 0; i + 1 < r.size(); i += 2) g.push_back({std::stoi(r[i]), r[i + 1]});
  return g;
}

// Every record of a section (the pairs from one code 0 to the next), by section name.
using Record = std::vector<Gruppo>;
std::map<std::string, std::vector<Record>> Sezioni(const std::vector<Gruppo>& g) {
  std::map<std::string, std::vector<Record>> s;
  std::string sezione;
  for (size_t i = 0; i < g.size(); ++i) {
    if (g[i].codice != 0) {
      if (!sezione.empty() && !s[sezione].empty()) s[sezione].back().push_back(g[i]);
      continue;
    }
    if (g[i].valore == "SECTION" && i + 1 < g.size()) {
      sezione = g[++i].valore;
      continue;
    }
    if (g[i].valore == "ENDSEC") {
      sezione.clear();
      continue;
    }
    if (!sezione.empty()) s[sezione].push_back({g[i]});
  }
  return s;
}

const std::string* Valore(const Record& r, int codice, int occorrenza = 0) {
  for (const Gruppo& g : r)
    if (g.codice == codice && occorrenza-- == 0) return &g.valore;
  return nullptr;
}

double Numero(const Record& r, int codice, int occorrenza = 0) {
  const std::string* v = Valore(r, codice, occorrenza);
  EXPECT_NE(v, nullptr) << "codice " << codice;
  return v ? std::stod(*v) : 0;
}

// What ezdxf and the records say of each document: the audit is clean; $LTSCALE follows the
// factor so dashes keep their size on paper; each table counts its entries; a linetype's total
// equals its dashes and gaps; the diameter sign is the control code, never a raw byte; one
// spelling of each layer name; a centred text's first point is its start, half the text to the
// left of its alignment point.
TEST_F(LettoriDxf, RecordComeLiLeggonoILettori) {
  const std::vector<std::string> file = EsportaTutti();
  std::string esito;
  EseguiComando("/usr/bin/python3 -m ezdxf audit" + Elenco(file), esito);
  size_t puliti = 0;
  for (size_t k = esito.find("No errors found"); k != std::string::npos; k = esito.find("No errors found", k + 1))
    ++puliti;
  EXPECT_EQ(puliti, file.size()) << esito;

  for (size_t n = 0; n < file.size(); ++n) {
    const std::string& percorso = file[n];
    SCOPED_TRACE(percorso);
    const float fattore = kFattori[(n / 2) % 3];
    std::string testo;
    ASSERT_TRUE(LeggiFileIntero(percorso, testo).Ok);
    EXPECT_EQ(testo.find('\xD8'), std::string::npos) << "Ø scritto come byte 0xD8";
    EXPECT_NE(testo.find("%%c"), std::string::npos);
    const auto righe = RigheDxf(testo);
    EXPECT_DOUBLE_EQ(VariabileHeader(righe, "$LTSCALE", 40), fattore);
    const auto sezioni = Sezioni(Gruppi(testo));

    // Tables: the count of group 70 after the table's name equals its records.
    const std::vector<Record>& tabelle = sezioni.at("TABLES");
    for (size_t i = 0; i < tabelle.size(); ++i) {
      if (*Valore(tabelle[i], 0) != "TABLE") continue;
      const std::string nome = *Valore(tabelle[i], 2);
      size_t voci = 0, j = i + 1;
      for (; j < tabelle.size() && *Valore(tabelle[j], 0) != "ENDTAB"; ++j) ++voci;
      if (Valore(tabelle[i], 70)) {
        EXPECT_EQ(Numero(tabelle[i], 70), voci) << "tabella " << nome;
      } else {
        ADD_FAILURE() << "tabella " << nome << " senza il numero delle voci (gruppo 70)";
      }
      for (size_t k = i + 1; k < j; ++k) {
        const Record& v = tabelle[k];
        if (nome == "LTYPE" && Valore(v, 49)) {
          double somma = 0;
          for (int d = 0; Valore(v, 49, d); ++d) somma += std::fabs(Numero(v, 49, d));
          EXPECT_NEAR(Numero(v, 40), somma, 1e-9) << "tipo di linea " << *Valore(v, 2);
        }
      }
      i = j;
    }

    // Layer names, wherever they stand, in one spelling each.
    std::map<std::string, std::string> grafie;
    for (const auto& [sezione, record] : sezioni)
      for (const Record& r : record)
        for (const Gruppo& g : r)
          if (g.codice == 8 || (sezione == "TABLES" && *Valore(r, 0) == "LAYER" && g.codice == 2)) {
            const auto [it, nuovo] = grafie.emplace(Minuscolo(g.valore), g.valore);
            EXPECT_EQ(it->second, g.valore) << "due grafie dello stesso layer";
          }

    // Texts on their baseline or bottom, in the entities and in the dimension blocks: the first
    // point is the start of the baseline. Bottom-aligned, the baseline stands Arial's descent
    // above the alignment point (0.199 em under capitals of 0.716 em); a centred text starts
    // before it by half the text, 0.2 to 0.5 heights a character.
    constexpr double kDiscesa = 0.19875 / 0.71578125;
    int centrati = 0, sulFondo = 0;
    for (const char* sezione : {"ENTITIES", "BLOCKS"}) {
      if (!sezioni.count(sezione)) continue;
      for (const Record& r : sezioni.at(sezione)) {
        if (*Valore(r, 0) != "TEXT" || !Valore(r, 72) || !Valore(r, 73)) continue;
        const int h72 = std::stoi(*Valore(r, 72)), v73 = std::stoi(*Valore(r, 73));
        if (h72 > 1 || v73 > 1) continue;  // middle and top: the offset crosses the text too
        const double a = Numero(r, 50) * M_PI / 180, h = Numero(r, 40);
        const double dx = Numero(r, 11) - Numero(r, 10), dy = Numero(r, 21) - Numero(r, 20);
        const double lungo = dx * std::cos(a) + dy * std::sin(a), attraverso = -dx * std::sin(a) + dy * std::cos(a);
        std::string t = *Valore(r, 1);
        for (size_t k = t.find("%%"); k != std::string::npos; k = t.find("%%", k)) t.replace(k, 3, "c");
        const double caratteri = static_cast<double>(t.size());
        EXPECT_NEAR(-attraverso, v73 == 1 ? kDiscesa * h : 0, 1e-3 * h) << t << " allineato " << h72 << "/" << v73;
        sulFondo += v73 == 1;
        if (h72 == 0) {
          EXPECT_NEAR(lungo, 0, 1e-3 * h) << t;
          continue;
        }
        ++centrati;
        EXPECT_GE(lungo, 0.2 * h * caratteri) << t;
        EXPECT_LE(lungo, 0.5 * h * caratteri) << t;
      }
    }
    EXPECT_GT(sulFondo, 0);
    EXPECT_GT(centrati, 0);

    // Each entity once, and no line of no length: the same type, layer and points (a circle's
    // radius and a text's words too) never stand twice.
    std::map<std::string, int> viste;
    int doppie = 0, nulle = 0;
    for (const Record& r : sezioni.at("ENTITIES")) {
      const std::string tipo = *Valore(r, 0);
      if (tipo != "LINE" && tipo != "CIRCLE" && tipo != "TEXT") continue;
      std::string chiave = tipo + "|" + *Valore(r, 8);
      if (tipo == "LINE") {
        std::pair<double, double> a{Numero(r, 10), Numero(r, 20)}, b{Numero(r, 11), Numero(r, 21)};
        if (b < a) std::swap(a, b);
        nulle += a == b;
        chiave += "|" + std::to_string(a.first) + "," + std::to_string(a.second) + "|" +
                  std::to_string(b.first) + "," + std::to_string(b.second);
      } else {
        chiave += "|" + *Valore(r, 10) + "," + *Valore(r, 20) + "|" + *Valore(r, 40);
        if (tipo == "TEXT") chiave += "|" + *Valore(r, 1);
      }
      if (++viste[chiave] == 2) {
        ++doppie;
        ADD_FAILURE() << "scritta due volte: " << chiave;
      }
    }
    EXPECT_EQ(doppie, 0);
    EXPECT_EQ(nulle, 0) << "linee di lunghezza nulla";
  }
}

// ezdxf's drawing add-on shows every R2000 dimension, its line and its ticks, in its layer's
// colour, as R12's lines are: a colour by block inside the dimension's block is left black.
TEST_F(LettoriDxf, EzdxfDisegnaLeQuoteNelColoreDelLayer) {
  for (int metodo = 0; metodo < 3; ++metodo) {
    const std::string f = Esporta(metodo, false, 1);
    SCOPED_TRACE(f);
    std::string esito;
    ASSERT_EQ(EseguiComando("/usr/bin/python3 \"" CALBRIX_SOURCE_DIR "/tests/dxf/colori_quote_ezdxf.py\" \"" + f + "\"", esito), 0)
        << esito;
    EXPECT_EQ(esito.find("diverso"), std::string::npos) << esito;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(esito, m, std::regex("quote ([0-9]+)"))) << esito;
    EXPECT_GE(std::stoi(m[1]), 20) << esito;
  }
}

// The numbers of a PDF's text: every run of digits, as a sorted list.
std::vector<std::string> Numeri(const std::string& testo) {
  std::vector<std::string> v;
  const std::regex cifre("[0-9]+");
  for (auto it = std::sregex_iterator(testo.begin(), testo.end(), cifre); it != std::sregex_iterator(); ++it)
    v.push_back(it->str());
  std::sort(v.begin(), v.end());
  return v;
}

// LibreOffice Draw prints every figure of R2000 that it prints of R12: the chains of the plan,
// the sections and the bar lengths, at every factor; and the diameter sign as such.
TEST_F(LettoriDxf, LibreOfficeMostraOgniCifra) {
  if (!ProgrammaPresente("soffice") || !ProgrammaPresente("pdftotext"))
    GTEST_SKIP() << "LibreOffice (soffice) o pdftotext non installati: prova di LibreOffice Draw NON eseguita";
  // One run of the program for all the documents, in a profile of its own so that it neither
  // meets another instance nor the user's settings.
  std::vector<std::string> file;
  ASSERT_NO_FATAL_FAILURE(EsportaELeggi("soffice",
                                        "soffice -env:UserInstallation=file://" + (cartella_ / "profilo").string() +
                                            " --headless --convert-to pdf --outdir \"" + cartella_.string() + "\"",
                                        file));
  for (size_t n = 0; n < file.size(); n += 2) {
    const std::string pdf12 = file[n].substr(0, file[n].size() - 4) + ".pdf";
    const std::string pdf2000 = file[n + 1].substr(0, file[n + 1].size() - 4) + ".pdf";
    SCOPED_TRACE(pdf2000);
    const std::string t12 = TestoPdf(pdf12), t2000 = TestoPdf(pdf2000);
    const auto n12 = Numeri(t12), n2000 = Numeri(t2000);
    EXPECT_GE(n12.size(), 30u);
    EXPECT_EQ(n2000, n12);
    // The control code reads as the diameter sign ("∅" in LibreOffice's fonts); a raw 0xD8
    // read in another code page as "╪".
    for (const std::string* t : {&t12, &t2000}) {
      EXPECT_TRUE(t->find("∅") != std::string::npos || t->find("Ø") != std::string::npos);
      EXPECT_EQ(t->find("╪"), std::string::npos);
    }
  }
}

}  // namespace

// ---- LibreCAD ----

// The colours of the printed plan on white: edges red, dimension lines cyan, texts green.
enum class Tinta { Nessuna, Rosso, Ciano, Verde, Altro };

Tinta TintaDi(const unsigned char* p) {
  const int r = p[0], g = p[1], b = p[2];
  if (r > 200 && g > 200 && b > 200) return Tinta::Nessuna;
  if (r > 150 && g < 100 && b < 100) return Tinta::Rosso;
  if (g > 150 && b > 150 && r < 100) return Tinta::Ciano;
  if (g > 150 && r < 100 && b < 100) return Tinta::Verde;
  return Tinta::Altro;
}

// A linear map between a picture's pixels and DXF units, fixed by the box of the red edges,
// which both dialects draw as the same plain lines.
struct Riferimento {
  double xMinDxf = 1e30, yMinDxf = 1e30, xMaxDxf = -1e30, yMaxDxf = -1e30;
  int pxMin = 1 << 30, pyMin = 1 << 30, pxMax = -1, pyMax = -1;
  double XDxf(int px) const { return xMinDxf + (px - pxMin) * (xMaxDxf - xMinDxf) / (pxMax - pxMin); }
  double YDxf(int py) const { return yMaxDxf - (py - pyMin) * (yMaxDxf - yMinDxf) / (pyMax - pyMin); }
  int Px(double x) const { return static_cast<int>(std::lround(pxMin + (x - xMinDxf) * (pxMax - pxMin) / (xMaxDxf - xMinDxf))); }
  int Py(double y) const { return static_cast<int>(std::lround(pyMin + (yMaxDxf - y) * (pyMax - pyMin) / (yMaxDxf - yMinDxf))); }
  double UnitaPerPixel() const { return (xMaxDxf - xMinDxf) / (pxMax - pxMin); }
};

Riferimento RiferimentoDi(const std::string& dxf, const Immagine& im) {
  Riferimento r;
  std::string testo;
  EXPECT_TRUE(LeggiFileIntero(dxf, testo).Ok);
  const auto sezioni = Sezioni(Gruppi(testo));
  for (const Record& e : sezioni.at("ENTITIES")) {
    if (*Valore(e, 0) != "LINE" || *Valore(e, 8) != "BORDO") continue;
    for (const int c : {10, 11}) {
      r.xMinDxf = std::min(r.xMinDxf, Numero(e, c)), r.xMaxDxf = std::max(r.xMaxDxf, Numero(e, c));
      r.yMinDxf = std::min(r.yMinDxf, Numero(e, c + 10)), r.yMaxDxf = std::max(r.yMaxDxf, Numero(e, c + 10));
    }
  }
  for (int y = 0; y < im.altezza; ++y)
    for (int x = 0; x < im.larghezza; ++x)
      if (TintaDi(im.Pixel(x, y)) == Tinta::Rosso) {
        r.pxMin = std::min(r.pxMin, x), r.pxMax = std::max(r.pxMax, x);
        r.pyMin = std::min(r.pyMin, y), r.pyMax = std::max(r.pyMax, y);
      }
  EXPECT_GT(r.pxMax - r.pxMin, 100) << "bordi rossi non trovati in " << dxf;
  return r;
}

// A stroke that one picture shows and the other lacks: its box in DXF units and its colour.
struct Tratto {
  double x0, y0, x1, y1;
  Tinta tinta;
  double Estensione() const { return std::max(x1 - x0, y1 - y0); }
};

// The strokes in colour of `a` (cyan and green) that `b` does not show in the same colour
// within `tolleranza` pixels, joined into connected strokes.
std::vector<Tratto> TrattiInPiu(const Immagine& a, const Riferimento& ra, const Immagine& b,
                                const Riferimento& rb, int tolleranza) {
  const size_t n = static_cast<size_t>(b.larghezza) * static_cast<size_t>(b.altezza);
  std::vector<unsigned char> coperto(n, 0);  // bit 1 cyan, bit 2 green within the tolerance
  for (int y = 0; y < b.altezza; ++y)
    for (int x = 0; x < b.larghezza; ++x) {
      const Tinta t = TintaDi(b.Pixel(x, y));
      if (t != Tinta::Ciano && t != Tinta::Verde) continue;
      const unsigned char bit = t == Tinta::Ciano ? 1 : 2;
      for (int v = std::max(0, y - tolleranza); v <= std::min(b.altezza - 1, y + tolleranza); ++v)
        for (int u = std::max(0, x - tolleranza); u <= std::min(b.larghezza - 1, x + tolleranza); ++u)
          coperto[static_cast<size_t>(v) * static_cast<size_t>(b.larghezza) + static_cast<size_t>(u)] |= bit;
    }
  const size_t na = static_cast<size_t>(a.larghezza) * static_cast<size_t>(a.altezza);
  std::vector<Tinta> inPiu(na, Tinta::Nessuna);
  for (int y = 0; y < a.altezza; ++y)
    for (int x = 0; x < a.larghezza; ++x) {
      const Tinta t = TintaDi(a.Pixel(x, y));
      if (t != Tinta::Ciano && t != Tinta::Verde) continue;
      const int u = rb.Px(ra.XDxf(x)), v = rb.Py(ra.YDxf(y));
      const unsigned char bit = t == Tinta::Ciano ? 1 : 2;
      const bool visto = u >= 0 && v >= 0 && u < b.larghezza && v < b.altezza &&
                         (coperto[static_cast<size_t>(v) * static_cast<size_t>(b.larghezza) + static_cast<size_t>(u)] & bit);
      if (!visto) inPiu[static_cast<size_t>(y) * static_cast<size_t>(a.larghezza) + static_cast<size_t>(x)] = t;
    }
  std::vector<Tratto> tratti;
  std::vector<std::pair<int, int>> pila;
  for (int y = 0; y < a.altezza; ++y)
    for (int x = 0; x < a.larghezza; ++x) {
      const size_t k = static_cast<size_t>(y) * static_cast<size_t>(a.larghezza) + static_cast<size_t>(x);
      if (inPiu[k] == Tinta::Nessuna) continue;
      Tratto t{ra.XDxf(x), ra.YDxf(y), ra.XDxf(x), ra.YDxf(y), inPiu[k]};
      inPiu[k] = Tinta::Nessuna;
      pila.assign(1, {x, y});
      while (!pila.empty()) {
        const auto [px, py] = pila.back();
        pila.pop_back();
        t.x0 = std::min(t.x0, ra.XDxf(px)), t.x1 = std::max(t.x1, ra.XDxf(px));
        t.y0 = std::min(t.y0, ra.YDxf(py)), t.y1 = std::max(t.y1, ra.YDxf(py));
        for (int v = py - 1; v <= py + 1; ++v)
          for (int u = px - 1; u <= px + 1; ++u) {
            if (u < 0 || v < 0 || u >= a.larghezza || v >= a.altezza) continue;
            const size_t h = static_cast<size_t>(v) * static_cast<size_t>(a.larghezza) + static_cast<size_t>(u);
            if (inPiu[h] == Tinta::Nessuna) continue;
            inPiu[h] = Tinta::Nessuna;
            pila.push_back({u, v});
          }
      }
      tratti.push_back(t);
    }
  return tratti;
}

// Where the bar lengths stand: the whole numbers on the bar texts' layer, at their alignment point.
std::vector<std::pair<double, double>> CifreDeiFerri(const std::string& dxf) {
  std::string testo;
  EXPECT_TRUE(LeggiFileIntero(dxf, testo).Ok);
  std::vector<std::pair<double, double>> v;
  const auto sezioni = Sezioni(Gruppi(testo));
  for (const Record& e : sezioni.at("ENTITIES")) {
    if (*Valore(e, 0) != "TEXT" || *Valore(e, 8) != "TESTO_FERRI") continue;
    const std::string& t = *Valore(e, 1);
    if (!t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      v.push_back({Numero(e, 11), Numero(e, 21)});
  }
  return v;
}

// LibreCAD's print of R2000 against R12 of the same plan: it draws no mark that R12 lacks
// longer than a dimension's tick, 1.5 text heights (a stray extension line, a stub off a point
// measured on the dimension line, a dimension line along a bar), and nothing at all beside a
// bar length, which is a label and no dimension. Both prints are laid on each other by the red
// edges of the plan, plain lines in both dialects.
TEST_F(LettoriDxf, LibreCadNonDisegnaLineeCheLaPiantaNonHa) {
  if (!ProgrammaPresente("librecad") || !ProgrammaPresente("pdftoppm"))
    GTEST_SKIP() << "LibreCAD o pdftoppm non installati: prova di LibreCAD NON eseguita";
  // Printed to fit the page; no window, no display needed.
  std::vector<std::string> file;
  ASSERT_NO_FATAL_FAILURE(EsportaELeggi("librecad",
                                        "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=\"" + cartella_.string() +
                                            "\" librecad dxf2pdf -a -t \"" + cartella_.string() + "\"",
                                        file));
  for (size_t n = 0; n < file.size(); n += 2) {
    const float fattore = kFattori[(n / 2) % 3];
    const std::string& dxf12 = file[n];
    const std::string& dxf2000 = file[n + 1];
    SCOPED_TRACE(dxf2000);
    const Immagine im12 = PaginaPdf(dxf12.substr(0, dxf12.size() - 4) + ".pdf", 100);
    const Immagine im2000 = PaginaPdf(dxf2000.substr(0, dxf2000.size() - 4) + ".pdf", 100);
    ASSERT_FALSE(im12.rgb.empty() || im2000.rgb.empty());
    const Riferimento r12 = RiferimentoDi(dxf12, im12), r2000 = RiferimentoDi(dxf2000, im2000);
    const double h = 20 * fattore;  // the dimension text's height
    const std::vector<std::pair<double, double>> cifre = CifreDeiFerri(dxf12);
    EXPECT_GE(cifre.size(), 4u);
    int lunghi = 0, accanto = 0;
    double massimo = 0;
    for (const Tratto& t : TrattiInPiu(im2000, r2000, im12, r12, 3)) {
      massimo = std::max(massimo, t.Estensione() / h);
      const bool lungo = t.Estensione() > 1.5 * h;
      bool vicino = false;
      for (const auto& [x, y] : cifre)
        vicino = vicino || (t.x1 > x - 3 * h && t.x0 < x + 3 * h && t.y1 > y - 3 * h && t.y0 < y + 3 * h);
      lunghi += lungo;
      accanto += vicino;
      if (lungo || vicino)  // where to look in the pictures
        std::cout << fs::path(dxf2000).filename().string() << (t.tinta == Tinta::Verde ? ": verde " : ": ciano ")
                  << t.x0 << "," << t.y0 << " - " << t.x1 << "," << t.y1 << " (" << t.Estensione() / h
                  << " altezze" << (vicino ? ", accanto a una lunghezza di ferro)\n" : ")\n");
    }
    std::cout << fs::path(dxf2000).filename().string() << ": il segno più lungo che R12 non ha misura "
              << massimo << " altezze di testo\n";
    EXPECT_EQ(lunghi, 0) << "segni che R12 non ha, più lunghi del trattino di una quota";
    EXPECT_EQ(accanto, 0) << "segni che R12 non ha accanto alle lunghezze dei ferri";
  }
}

// LibreOffice Draw places a text by its first point. Each horizontal bottom-aligned figure of
// B at factor 1 (the dimension figures of R12, the bar labels, the stirrup's side) stands with
// its glyphs clear of the line it labels, in both dialects: between the alignment point and the
// lowest glyph pixel above it lies at least a tenth of the text's height.
TEST_F(LettoriDxf, LibreOfficeStaccaLeCifreDalleLoroLinee) {
  if (!ProgrammaPresente("soffice") || !ProgrammaPresente("pdftoppm"))
    GTEST_SKIP() << "LibreOffice (soffice) o pdftoppm non installati: prova di LibreOffice Draw NON eseguita";
  const std::vector<std::string> file = {Esporta(1, true, 1), Esporta(1, false, 1)};
  std::string uscita;
  ASSERT_EQ(EseguiComando("soffice -env:UserInstallation=file://" + (cartella_ / "profilo").string() +
                              " --headless --convert-to pdf --outdir \"" + cartella_.string() + "\"" + Elenco(file),
                          uscita),
            0)
      << uscita;
  for (const std::string& dxf : file) {
    SCOPED_TRACE(dxf);
    const Immagine im = PaginaPdf(dxf.substr(0, dxf.size() - 4) + ".pdf", 600);
    ASSERT_FALSE(im.rgb.empty());
    const Riferimento r = RiferimentoDi(dxf, im);
    std::string testo;
    ASSERT_TRUE(LeggiFileIntero(dxf, testo).Ok);
    int figure = 0;
    const auto sezioni = Sezioni(Gruppi(testo));
    for (const Record& e : sezioni.at("ENTITIES")) {
      if (*Valore(e, 0) != "TEXT" || !Valore(e, 73) || std::stoi(*Valore(e, 73)) != 1 || Numero(e, 50) != 0) continue;
      const int h72 = std::stoi(*Valore(e, 72));
      if (h72 > 1) continue;
      const double x = Numero(e, 11), y = Numero(e, 21), h = Numero(e, 40);
      std::string t = *Valore(e, 1);
      // Letters that reach below the baseline (a title's "p") are meant to come down to the
      // point: the figures and labels over lines have none.
      if (t.find_first_of("gjpqy") != std::string::npos) continue;
      for (size_t k = t.find("%%"); k != std::string::npos; k = t.find("%%", k)) t.replace(k, 3, "c");
      // The middle four fifths of the text's estimated width, from the point up to 1.5 heights.
      const double w = 0.55 * h * static_cast<double>(t.size());
      const double x0 = h72 == 1 ? x - 0.4 * w : x + 0.1 * w, x1 = h72 == 1 ? x + 0.4 * w : x + 0.9 * w;
      const int riga = r.Py(y);
      int piuBassa = -1;  // the row of the lowest green pixel above the point
      for (int py = r.Py(y + 1.5 * h); py <= riga + 2; ++py)
        for (int px = r.Px(x0); px <= r.Px(x1); ++px)
          if (px >= 0 && py >= 0 && px < im.larghezza && py < im.altezza && TintaDi(im.Pixel(px, py)) == Tinta::Verde)
            piuBassa = std::max(piuBassa, py);
      if (piuBassa < 0) continue;  // a text this reader leaves out is another test's concern
      ++figure;
      const double stacco = (riga - piuBassa) * r.UnitaPerPixel() / h;
      EXPECT_GE(stacco, 0.1) << "\"" << t << "\" a " << x << ", " << y << ": " << stacco << " altezze dalla linea";
    }
    EXPECT_GE(figure, 8);
  }
}
