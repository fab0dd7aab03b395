// Who may read a copy of a picture. The access list is read and written as the attribute the
// kernel keeps (a version word, then entries of tag, permissions and id, little-endian): the
// format is the kernel's interface, and the program needs no library for it.
#include "model/diritti_copia.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <map>

#include "model/file_testo.h"

namespace {

// Entry tags of the attribute.
constexpr uint16_t kProprietario = 0x01, kUtente = 0x02, kGruppoProprietario = 0x04,
                   kGruppo = 0x08, kMaschera = 0x10, kAltri = 0x20;
constexpr uint32_t kVersione = 2, kSenzaId = 0xFFFFFFFFu;

// A file's rights, entry by entry (read, write, execute: 4, 2, 1).
struct Acl {
  uint16_t Proprietario = 0, GruppoProprietario = 0, Altri = 0;
  std::optional<uint16_t> Maschera;
  std::map<uint32_t, uint16_t> Utenti, Gruppi;  // the entries naming a user or a group
};

uint32_t Numero(const std::string& byte, size_t da, int quanti) {
  uint32_t v = 0;
  for (int k = quanti - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(byte[da + static_cast<size_t>(k)]);
  return v;
}

void AggiungiNumero(std::string& byte, uint32_t v, int quanti) {
  for (int k = 0; k < quanti; ++k) byte.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// The rights as the list says them; without a list (or with one this program does not know),
// as the permission bits do.
Acl DirittiDi(const DirittiFile& f) {
  Acl a;
  a.Proprietario = (f.Stato.st_mode >> 6) & 7;
  a.GruppoProprietario = (f.Stato.st_mode >> 3) & 7;
  a.Altri = f.Stato.st_mode & 7;
  if (f.Acl.size() < 4 || (f.Acl.size() - 4) % 8 != 0 || Numero(f.Acl, 0, 4) != kVersione) return a;
  for (size_t k = 4; k < f.Acl.size(); k += 8) {
    const uint16_t tipo = static_cast<uint16_t>(Numero(f.Acl, k, 2));
    const uint16_t permessi = static_cast<uint16_t>(Numero(f.Acl, k + 2, 2) & 7);
    const uint32_t id = Numero(f.Acl, k + 4, 4);
    switch (tipo) {
      case kProprietario: a.Proprietario = permessi; break;
      case kUtente: a.Utenti[id] = permessi; break;
      case kGruppoProprietario: a.GruppoProprietario = permessi; break;
      case kGruppo: a.Gruppi[id] = permessi; break;
      case kMaschera: a.Maschera = permessi; break;
      case kAltri: a.Altri = permessi; break;
      default: break;
    }
  }
  return a;
}

// What an entry of the group class lets do: its permissions cut by the mask.
uint16_t Effettivi(const Acl& a, uint16_t permessi) { return a.Maschera ? permessi & *a.Maschera : permessi; }

// The most any entry of the group class may let do: the mask, or the group's bits without one.
uint16_t TettoGruppi(const Acl& a) { return a.Maschera ? *a.Maschera : a.GruppoProprietario; }

// What the members of a group may do on the source as a group: its own group's entry, an entry
// naming that group, both when both are there; nothing when the source names it not.
uint16_t DirittiDelGruppo(const Acl& s, gid_t gruppoSorgente, gid_t gruppo) {
  uint16_t d = gruppo == gruppoSorgente ? Effettivi(s, s.GruppoProprietario) : 0;
  if (const auto it = s.Gruppi.find(gruppo); it != s.Gruppi.end()) d |= Effettivi(s, it->second);
  return d;
}

// Narrows p by the entry of the same user or group in the list made, where it names one.
uint16_t Ristretti(uint16_t p, const std::map<uint32_t, uint16_t>& fatti, uint32_t id, const Acl& c) {
  const auto it = fatti.find(id);
  return it == fatti.end() ? p : p & Effettivi(c, it->second);
}

// The rights a copy of the group gruppo may have, made with c (what the umask and the folder's
// default list gave it): see RestringiCopia.
Acl Ammessi(const Acl& s, gid_t gruppoSorgente, gid_t gruppo, const Acl& c) {
  Acl t;
  t.Proprietario = c.Proprietario;
  const uint16_t tetto = TettoGruppi(c);
  for (const auto& [id, p] : s.Utenti) t.Utenti[id] = Ristretti(Effettivi(s, p) & tetto, c.Utenti, id, c);
  for (const auto& [id, p] : s.Gruppi)
    if (id != gruppo) t.Gruppi[id] = Ristretti(Effettivi(s, p) & tetto, c.Gruppi, id, c);
  t.GruppoProprietario =
      DirittiDelGruppo(s, gruppoSorgente, gruppo) & Effettivi(c, c.GruppoProprietario);
  t.Altri = s.Altri & c.Altri;
  if (gruppo != gruppoSorgente) t.Altri &= Effettivi(s, s.GruppoProprietario);
  if (!t.Utenti.empty() || !t.Gruppi.empty()) {
    uint16_t maschera = t.GruppoProprietario;
    for (const auto& voce : t.Utenti) maschera |= voce.second;
    for (const auto& voce : t.Gruppi) maschera |= voce.second;
    t.Maschera = maschera;
  }
  return t;
}

// The attribute of a list, its entries in the order the kernel asks for.
std::string Attributo(const Acl& t) {
  std::string byte;
  AggiungiNumero(byte, kVersione, 4);
  const auto voce = [&](uint16_t tipo, uint16_t permessi, uint32_t id) {
    AggiungiNumero(byte, tipo, 2);
    AggiungiNumero(byte, permessi, 2);
    AggiungiNumero(byte, id, 4);
  };
  voce(kProprietario, t.Proprietario, kSenzaId);
  for (const auto& [id, p] : t.Utenti) voce(kUtente, p, id);
  voce(kGruppoProprietario, t.GruppoProprietario, kSenzaId);
  for (const auto& [id, p] : t.Gruppi) voce(kGruppo, p, id);
  voce(kMaschera, *t.Maschera, kSenzaId);
  voce(kAltri, t.Altri, kSenzaId);
  return byte;
}

mode_t Bit(uint16_t proprietario, uint16_t gruppo, uint16_t altri) {
  return static_cast<mode_t>((proprietario << 6) | (gruppo << 3) | altri);
}

std::string Rifiuto(const char* cosa) {
  return std::string("Impossibile limitare ") + cosa + " della copia (errore di sistema " +
         std::to_string(errno) + "): la copia non è stata fatta.";
}

}  // namespace

std::optional<std::string> RestringiCopia(int fd, const DirittiFile& sorgente) {
  DirittiFile fatta;
  if (::fstat(fd, &fatta.Stato) != 0 || !AclDelFile(fd, fatta.Acl)) return Rifiuto("i permessi");
  const Acl t = Ammessi(DirittiDi(sorgente), sorgente.Stato.st_gid, fatta.Stato.st_gid, DirittiDi(fatta));
  if (t.Maschera) {
    const std::string attributo = Attributo(t);
    if (::fsetxattr(fd, kAttributoAcl, attributo.data(), attributo.size(), 0) == 0) return std::nullopt;
    if (errno != ENOTSUP) return Rifiuto("le autorizzazioni (ACL)");
    // No list on this file system: the group and others get no more than every entry allows.
    uint16_t comune = 7;
    for (const auto& voce : t.Utenti) comune &= voce.second;
    for (const auto& voce : t.Gruppi) comune &= voce.second;
    return ::fchmod(fd, Bit(t.Proprietario, t.GruppoProprietario & comune, t.Altri & comune)) == 0
               ? std::nullopt
               : std::optional<std::string>(Rifiuto("i permessi"));
  }
  // The bits say it all: a list the folder gave goes (a colleague it names would keep it).
  if (!fatta.Acl.empty() && ::fremovexattr(fd, kAttributoAcl) != 0 && errno != ENODATA)
    return Rifiuto("le autorizzazioni (ACL)");
  if (::fchmod(fd, Bit(t.Proprietario, t.GruppoProprietario, t.Altri)) != 0) return Rifiuto("i permessi");
  return std::nullopt;
}

bool NonPiuApertaDellaSorgente(const DirittiFile& copia, const DirittiFile& sorgente) {
  Acl tutto;
  tutto.Proprietario = tutto.GruppoProprietario = tutto.Altri = 7;
  const Acl t = Ammessi(DirittiDi(sorgente), sorgente.Stato.st_gid, copia.Stato.st_gid, tutto);
  const Acl c = DirittiDi(copia);
  const auto entro = [&](const std::map<uint32_t, uint16_t>& voci, const std::map<uint32_t, uint16_t>& ammesse) {
    if (voci.size() != ammesse.size()) return false;
    for (const auto& [id, p] : voci) {
      const auto it = ammesse.find(id);
      if (it == ammesse.end() || (Effettivi(c, p) & ~it->second) != 0) return false;
    }
    return true;
  };
  return entro(c.Utenti, t.Utenti) && entro(c.Gruppi, t.Gruppi) &&
         (Effettivi(c, c.GruppoProprietario) & ~t.GruppoProprietario) == 0 &&
         (c.Altri & ~t.Altri) == 0;
}
