// Whole-file reading and safe writing of the program's own text files, with Italian messages.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The outcome of reading or writing one of the program's files: Ok, or the Italian message
// that tells the user why not.
struct EsitoFile {
  bool Ok = true;
  std::string Messaggio;
  // An accepted file: what the program changed on reading it or left out of it, if anything.
  std::string Avviso;
  static EsitoFile Errore(std::string messaggio) {
    EsitoFile e;
    e.Ok = false;
    e.Messaggio = std::move(messaggio);
    return e;
  }
};

// The login name of a user, or the number when the system knows no name for it.
std::string NomeUtente(uid_t uid);

// The message of a folder the user may not write to (or read from), naming the path.
std::string MessaggioAccesso(const std::string& percorso);

// Why reading or writing (azione: "leggere", "scrivere") the file failed, from the system's
// error number, naming the file: no permission, disk full, read-only disk, a folder or a loop
// of links where the file should be, a missing folder.
std::string MessaggioErroreFile(int errore, const std::string& azione, const std::string& percorso);

// Why a folder the program needs (the images folder) cannot be used, naming it and the reason
// from the system's error number.
std::string MessaggioErroreCartella(int errore, const std::string& cartella);

// Makes the folder when nothing of that name is there; the folder itself, or a link to one, is
// taken as it is. Anything else in its place, or a path that cannot be examined (a loop of
// links, a folder the user may not search, a name too long), is refused with
// MessaggioErroreCartella. Never throws. A folder made here gets, beyond the umask, the group's
// and others' rights of condivisione (a file's read and write bits: the folder is read and
// searched, or written, by whoever may read, or write, that file), unless the folder that holds
// it has a default access list, which decides; and, when gruppo is given and the user may give
// it that group, the group with the setgid bit, so that what anyone makes in it has that group.
EsitoFile CreaCartellaSeManca(const std::string& cartella, mode_t condivisione = 0,
                              gid_t gruppo = static_cast<gid_t>(-1));

// The file a path finally names: symbolic links are followed (a relative link from its own
// folder) until a name that is no link, which may not exist. False for a loop of links.
bool DestinazioneReale(const std::string& percorso, std::string& destinazione);

// True when the path names, now, the file open on fd (the path's own last link followed when
// segui): one replaced or swapped for another since it was opened is not it.
bool DescrittoreDelPercorso(int fd, const std::string& percorso, bool segui);

// True when both paths name one existing file (or folder), whatever links lead there.
bool StessoFileSuDisco(const std::string& a, const std::string& b);

// Reads the whole file as bytes. Only an ordinary file is read: a folder, a device, a FIFO or a
// socket is refused without waiting on it, and so is a file of more than massimo bytes.
EsitoFile LeggiFileIntero(const std::string& percorso, std::string& contenuto,
                          size_t massimo = static_cast<size_t>(1) << 30);

// The access control list is kept by the system as this extended attribute.
inline constexpr char kAttributoAcl[] = "system.posix_acl_access";

// The access list of an open file (not one opened with O_PATH), as the attribute holds it; empty
// when it has none or the file system keeps none. False, with errno set, when it cannot be read.
bool AclDelFile(int fd, std::string& acl);

// The same for a file that must be itself, not reached through a link in its place (a picture a
// colleague could have replaced by a link to a private file): a link is refused, saying so. The
// file is nome in the open folder cartella (a descriptor, O_PATH will do; AT_FDCWD with a path),
// named percorso in messages. stato and acl: the file's status (owner, group, permission bits)
// and its access list (AclDelFile), as read from the file opened.
EsitoFile LeggiFileProprio(int cartella, const std::string& nome, const std::string& percorso,
                           std::string& contenuto, size_t massimo, struct stat& stato,
                           std::string& acl);

// Writes the bytes to a temporary file beside the target, flushes it to disk and renames it
// over the target, so that the target is either the old file or the whole new one. A symbolic
// link is followed and stays a link. Refused, before anything is written: a target the user may
// not write, a folder, a device or a loop of links. The temporary file has a name of its own
// ("<target>.~calbrix-" and eight letters, the last two a check; made only if no file has it),
// is locked while written and removed on every failure; the new file keeps the old one's
// owner, group, permissions, access control list and extended attributes. Where one of them
// cannot be given to the new file (a user saving a file that another user owns, an attribute
// the user may not set) the save is refused, saying so, and the file stays as it was. Temporary files of the same
// target that a killed program left (unlocked, with a valid check) are removed first. A path
// holding a backslash is refused (MessaggioBarraRovesciata): it would be written elsewhere.
EsitoFile ScriviFileSicuro(const std::string& percorso, const std::string& contenuto);

// What narrows a new file's rights (a copy no more open than its source): called with the file
// open and still empty, before it has its name; a message refuses the write.
using RestrizioneNuovo = std::function<std::optional<std::string>(int fd)>;

// What ScriviFileSicuro refuses before writing a byte, said as it says it: a target the user may
// not write (nor its folder, where the temporary file is made), a folder, a device, a loop of
// links, an append-only or immutable file. Asked before work only that file could record.
EsitoFile ControllaSostituibile(const std::string& percorso);

// Writes a file that must be new: through a temporary file of its own (as above) that takes the
// name only when nothing has it, so that no file, link or folder already there is replaced or
// written through. Used for the snapshot pictures, whose names the program chooses, and for the
// copies of pictures. The file gets the rights any new file gets in its folder (the umask, the
// folder's default access list); condivisione: the read and write bits of the group and of
// others it is given beyond the umask (a picture as shared as its project), unless the folder has
// a default access list, which decides; then restringi (when given) narrows them.
EsitoFile ScriviFileNuovo(const std::string& percorso, const std::string& contenuto,
                          mode_t condivisione = 0, const RestrizioneNuovo& restringi = {});

// A new file whose bytes are on disk before it has its name (ScriviFileNuovo in two steps): a
// snapshot's picture is named only once the project file lists it, so that a program stopped in
// between leaves no picture under a name, only a temporary file of its own. Until it is named
// the temporary file stays open and locked, as one still being written; one never named is
// removed when the object ends.
class FileNuovoInSospeso {
 public:
  FileNuovoInSospeso() = default;
  ~FileNuovoInSospeso();
  FileNuovoInSospeso(const FileNuovoInSospeso&) = delete;
  FileNuovoInSospeso& operator=(const FileNuovoInSospeso&) = delete;

  // The bytes, in a temporary file beside percorso; the arguments as ScriviFileNuovo's.
  EsitoFile Scrivi(const std::string& percorso, const std::string& contenuto,
                   mode_t condivisione = 0, const RestrizioneNuovo& restringi = {});
  // The name, taken only when nothing has it; on failure the temporary file is removed.
  EsitoFile DaiNome();
  // Removes the temporary file.
  void Annulla();

 private:
  int fd_ = -1;
  std::string percorso_, destinazione_, temporaneo_;
};

// Removes the temporary files this program left in a folder when it was killed while writing:
// those of the user's own whose target name (the part before the mark; empty for a target too
// long to carry it) delBersaglio accepts. A temporary file still being written by a running
// program (locked) is kept. One for which daNominare (given the target's name and the open
// file) answers true takes the target's name instead, when no file has it: a file a killed
// program had written whole and recorded, but not yet named.
void RimuoviTemporaneiAbbandonati(const std::string& cartella,
                                  const std::function<bool(const std::string&)>& delBersaglio,
                                  const std::function<bool(const std::string&, int)>& daNominare = {});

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
// A code with a name (the design method, the state...) written as the Integer the file keeps.
template <class E>
  requires std::is_enum_v<E>
std::string TestoIntero(E codice) {
  return TestoIntero(static_cast<long long>(codice));
}

// Reads the items of a line-per-item file in order. The first problem (no more lines, no
// number where one is due, a number beyond its type's range) stops it: every later read does
// nothing and Errore keeps the reason with its line number, in Italian.
class LettoreRighe {
 public:
  explicit LettoreRighe(const std::vector<std::string>& righe) : righe_(righe) {}
  const std::optional<std::string>& Errore() const { return errore_; }
  size_t RigheLette() const { return prossima_; }
  bool Testo(std::string& s);
  // Integer (16-bit) and Long items; a number with decimals is refused, naming it as written.
  void I(int& n);
  void L(int32_t& n);
  // A code with a name, kept as an Integer item. Whether the value is one the program knows is
  // checked with the input domain after reading, as for every other item.
  template <class E>
    requires std::is_enum_v<E>
  void I(E& codice) {
    int n = static_cast<int>(codice);
    I(n);
    codice = static_cast<E>(n);
  }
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

// Writes the items of a line-per-item file in order, each on its line ended by CR LF: the
// counterpart of LettoreRighe, so that one list of a file's items serves its writer and reader.
struct ScrittoreRighe {
  std::string testo;
  void Riga(const std::string& s) { testo += s + "\r\n"; }
  void Testo(const std::string& s) { Riga(s); }
  void I(int n) { Riga(TestoIntero(n)); }
  template <class E>
    requires std::is_enum_v<E>
  void I(E codice) {
    Riga(TestoIntero(codice));
  }
  void L(int32_t n) { Riga(TestoIntero(n)); }
  // A Single with the given decimals.
  void N(float x, int decimali);
};
