// Whole-file reading and safe writing of the program's own text files, with Italian messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outcome of reading or writing one of the program's files: Ok, or the Italian message
// that tells the user why not.
struct EsitoFile {
  bool Ok = true;
  std::string Messaggio;
  std::string Avviso;  // an accepted file: what the program changed on reading it, if anything
  static EsitoFile Errore(std::string messaggio) {
    EsitoFile e;
    e.Ok = false;
    e.Messaggio = std::move(messaggio);
    return e;
  }
};

// The message of a folder the user may not write to (or read from), naming the path.
std::string MessaggioAccesso(const std::string& percorso);

// Why reading or writing (azione: "leggere", "scrivere") the file failed, from the system's
// error number, naming the file: no permission, disk full, read-only disk, a folder or a loop
// of links where the file should be, a missing folder.
std::string MessaggioErroreFile(int errore, const std::string& azione, const std::string& percorso);

// Reads the whole file as bytes.
EsitoFile LeggiFileIntero(const std::string& percorso, std::string& contenuto);

// Writes the bytes to a temporary file beside the target, flushes it to disk and renames it
// over the target, so that the target is either the old file or the whole new one. A symbolic
// link is followed and stays a link. Refused, before anything is written: a target the user may
// not write, a folder, a device or a loop of links. The temporary file has a name of its own
// ("<target>.~calbrix-XXXXXX", made only if no file has it), is removed on every failure, and
// the new file keeps the old one's permissions and, where the system allows, owner and group.
EsitoFile ScriviFileSicuro(const std::string& percorso, const std::string& contenuto);

// The mark in the name of the writer's temporary files, after the target's name.
extern const char* const kMarcaTemporaneo;

// A line of a file quoted for a message (" (\"1,5\")"), only when it is short printable text:
// empty for anything else, so that a file that is no text never shows its raw bytes.
std::string Citazione(std::string_view testo);

// The lines of a text with CRLF or LF line ends; a last line end closes the last line (it does
// not start an empty one).
std::vector<std::string> RigheTesto(const std::string& testo);

// An Integer or Long line as the platform's line output writes it: a blank in the sign
// position (or "-"), the digits, one trailing blank (" 3 ", "-3 ").
std::string TestoIntero(long long n);

// Reads the items of a line-per-item file in order. The first problem (no more lines, no
// number where one is due, a number beyond its type's range) stops it: every later read does
// nothing and Errore keeps the reason with its line number, in Italian.
class LettoreRighe {
 public:
  explicit LettoreRighe(const std::vector<std::string>& righe) : righe_(righe) {}
  const std::optional<std::string>& Errore() const { return errore_; }
  size_t RigheLette() const { return prossima_; }
  bool Testo(std::string& s);
  // Integer (16-bit) and Long items; a number with decimals is rounded, halves to even.
  void I(int& n);
  void L(int32_t& n);
  // Single items; non-finite values and values beyond the Single range are refused.
  void S1(float& x);
  // A Double written through Single.
  void D1(double& x);
  // A number read from a line that carries more than the number (the settings file's
  // version line "V 3"): the number in the text after its first skip characters.
  void NumeroDopo(size_t salta, int& n);

 private:
  const std::string* Successiva();
  std::optional<double> Numero(std::string_view testo, double minimo, double massimo);
  template <class T>
  void Intero(std::string_view testo, T& n);

  const std::vector<std::string>& righe_;
  size_t prossima_ = 0;
  std::optional<std::string> errore_;
};
