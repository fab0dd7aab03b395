// The group-code emitter of DXF text: one line at a time, CR LF ends, Windows-1252 at its edge.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Collects the lines of a DXF document (or of one part of it) in memory. Every line ends with
// CR LF; text values arrive as UTF-8 and are stored as Windows-1252 ("Ø" becomes 0xD8), so the
// buffer holds the bytes of the file as they will be written.
class EmettitoreDxf {
 public:
  // One line exactly as given (group-code lines and literal values, all ASCII).
  void Riga(std::string_view riga) {
    char* d = Spazio(riga.size() + 2);
    riga.copy(d, riga.size());
    d[riga.size()] = '\r', d[riga.size() + 1] = '\n';
  }
  // Several literal lines in order: the fixed records of the document.
  void Righe(std::initializer_list<std::string_view> righe) {
    for (const auto r : righe) Riga(r);
  }
  // One value line of user text (layer names, labels), encoded to Windows-1252; a line end
  // inside it becomes a blank.
  void Testo(std::string_view utf8);
  // A group-code line right-aligned in three characters ("  0", " 10", "330"; "1001" whole).
  void Codice(int codice);
  // Code and literal value.
  void Gruppo(int codice, std::string_view valore) {
    Codice(codice);
    Riga(valore);
  }
  // Several group pairs in order, codes as Codice writes them, values as given.
  void Gruppi(std::initializer_list<std::pair<int, std::string_view>> gruppi) {
    for (const auto& [codice, valore] : gruppi) Gruppo(codice, valore);
  }
  // The same with the codes bare ("0", "70"), as some records of the reference files spell them.
  void GruppiNudi(std::initializer_list<std::pair<int, std::string_view>> gruppi);
  // Code and a value in free number format: at most 7 significant digits, no trailing zeros.
  void GruppoNumero(int codice, float valore);
  // Code and a value with exactly `decimali` decimals, as FormatoNum writes it (the float's
  // shortest decimal, halves rounded away from zero, no "-0"), without a temporary string.
  void GruppoFisso(int codice, float valore, int decimali);
  // Code and an integer right-aligned in six characters ("     1").
  void GruppoIntero(int codice, int valore);
  // Appends what another emitter collected (the dimension blocks, the entities).
  void Accoda(const EmettitoreDxf& altro) {
    const std::string_view t = altro.Vista();
    t.copy(Spazio(t.size()), t.size());
  }
  // Puts the parts, in order, before what the emitter holds: the text moves once, within the
  // room reserved for it.
  void Premetti(std::initializer_list<std::string_view> parti);
  // Room for n bytes in all, so that the text grows without being moved.
  void Riserva(size_t n) { testo_.reserve(n); }

  const std::string& Contenuto() const {
    testo_.resize(usati_);
    return testo_;
  }
  size_t Dimensione() const { return usati_; }
  // Hands the text over without a copy; the emitter is left empty.
  std::string Estrai() {
    testo_.resize(usati_);
    usati_ = 0;
    return std::move(testo_);
  }
  void Svuota() { usati_ = 0; }

 private:
  // The text written so far, without copying it.
  std::string_view Vista() const { return {testo_.data(), usati_}; }
  // n more bytes at the end of the text, to be written by the caller. The string is kept
  // longer than the text, a step at a time, so that each item costs a copy and no bookkeeping
  // of the string.
  char* Spazio(size_t n) {
    if (usati_ + n > testo_.size()) Cresci(n);
    char* d = testo_.data() + usati_;
    usati_ += n;
    return d;
  }
  void Cresci(size_t n);
  // A group code line without padding.
  void CodiceNudo(int codice);

  mutable std::string testo_;  // the first usati_ bytes are the text
  size_t usati_ = 0;
};

// A single-precision value in free number format, "." as separator whatever the locale
// (150 -> "150", 12.5 -> "12.5", -0.25 -> "-0.25").
std::string NumeroLibero(float valore);
