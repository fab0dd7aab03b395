// The reader of the RTF the program writes and splices: a document model for the report window
// (with HTML and plain text of it) and the plain text with the place of each character for the
// report assembly, both from one reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A run of text with one character format, or a picture, or a tab.
struct RunRtf {
  std::string Testo;        // UTF-8
  int Dimensione = 24;      // half-points
  bool Grassetto = false;
  bool Corsivo = false;
  bool Sottolineato = false;
  uint32_t Colore = 0;      // 0xRRGGBB
  int Posizione = 0;        // 1 superscript, -1 subscript
  bool Tab = false;         // a tab character (Testo empty)
  int Immagine = -1;        // index into DocumentoRtf::Immagini, -1 for text
};

struct ParagrafoRtf {
  std::vector<RunRtf> Run;
  char Allineamento = 'l';       // l, r, c, j
  std::vector<int> Tabulazioni;  // twips from the left margin
};

struct CellaRtf {
  std::vector<ParagrafoRtf> Paragrafi;
  int Destra = 0;  // twips, right edge from the row's left
};

struct RigaRtf {
  std::vector<CellaRtf> Celle;
};

// A block is a paragraph or a run of consecutive table rows.
struct BloccoRtf {
  bool Tabella = false;
  ParagrafoRtf Paragrafo;
  std::vector<RigaRtf> Righe;
};

struct ImmagineRtf {
  std::string Formato;             // "png", "jpeg" or the blip word met
  std::vector<unsigned char> Dati;
  int Larghezza = 0, Altezza = 0;  // px as shown (goal size in twips / 15, else the picture size)
};

struct DocumentoRtf {
  std::vector<BloccoRtf> Blocchi;
  std::vector<ImmagineRtf> Immagini;
  bool Valido = false;  // the text began with {\rtf and its groups balanced
};

DocumentoRtf LeggiRtf(const std::string& rtf);

// The plain text a reader shows, with the place in the RTF of every character.
struct TestoRtf {
  std::string Testo;                 // UTF-8; paragraphs and rows end in '\n', tabs and cells are '\t'
  std::vector<size_t> Origine;       // byte offset in the RTF of the token of each byte of Testo
  std::vector<size_t> FineParagrafo; // byte offsets just after each \par (delimiter included)
  bool Bilanciato = false;           // the groups open and close in order, none left open
};

TestoRtf TestoDiRtf(std::string_view rtf);

// Paragraphs end with a line feed, tabs and table cells are tab characters, rows end a line.
std::string TestoSemplice(const DocumentoRtf& doc);

// HTML for wxHtmlWindow; each picture is named by nomeImmagine(index) as its src. A table's
// cells span the columns their edges cover, so a header cell over two groups of columns shows
// over them.
std::string DocumentoHtml(const DocumentoRtf& doc, const std::function<std::string(int)>& nomeImmagine);
