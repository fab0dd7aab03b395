// The safe writer: refused targets stay as they were, temporary files never touch a user's file
// and never stay behind, and every failure names the file and why.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>

#include "model/diritti_copia.h"
#include "model/file_progetto.h"
#include "model/file_testo.h"
#include "model/stato.h"
#include "processo_figlio.h"
#include "temporanei.h"

namespace {

namespace fs = std::filesystem;
using processo_figlio::EseguiNelFiglio;
using processo_figlio::kNobody;

std::string Leggi(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Scrivi(const fs::path& f, const std::string& testo) { std::ofstream(f, std::ios::binary) << testo; }

fs::path Cartella(const std::string& nome) { return processo_figlio::CartellaDiProva("scrittura", nome); }

uid_t Proprietario(const fs::path& f) {
  struct stat st {};
  ::lstat(f.c_str(), &st);
  return st.st_uid;
}

TEST(ScritturaSicura, MessaggioDiOgniErroreNominaIlFileEIlMotivo) {
  const std::string f = "/progetti/Solaio.QFS";
  struct Caso {
    int errore;
    const char* motivo;
  };
  const std::vector<Caso> casi = {
      {EACCES, "non dispone di autorizzazione"},
      {EPERM, "non dispone di autorizzazione"},
      {ENOSPC, "Spazio su disco insufficiente: impossibile scrivere il file"},
      {EDQUOT, "Spazio su disco insufficiente"},
      {EROFS, "Il disco è di sola lettura: impossibile scrivere il file"},
      {EISDIR, "Al posto del file c'è una cartella con lo stesso nome"},
      {ENOTDIR, "Una parte del percorso non è una cartella"},
      {ELOOP, "ciclo di collegamenti simbolici"},
      {ENOENT, "Una delle cartelle del percorso non esiste: impossibile scrivere il file"},
      {EFBIG, "Il file supera la dimensione massima ammessa"},
      {ENAMETOOLONG, "Il nome del file è troppo lungo"},
      {EIO, "Errore del disco"},
      {EBUSY, "Impossibile scrivere il file"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.errore);
    const std::string m = MessaggioErroreFile(c.errore, "scrivere", f);
    EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    EXPECT_NE(m.find(f), std::string::npos) << m;
  }
  // A missing file to read is said in the system's own terms, never as a Windows drive.
  const std::string letto = MessaggioErroreFile(ENOENT, "leggere", f);
  EXPECT_NE(letto.find("Il file non esiste, o non esiste una delle cartelle del percorso: "
                       "impossibile leggere il file\n" + f), std::string::npos) << letto;
}

// A user's file of any name beside the target, the old ".~tmp" name included, survives a save;
// nothing of the writer stays behind; a new file gets the usual permissions.
TEST(ScritturaSicura, IlTemporaneoNonToccaFileAltruiENonResta) {
  const fs::path d = Cartella("temporaneo");
  const fs::path f = d / "Solaio.QFS";
  for (const char* altro : {"Solaio.QFS.~tmp", "Solaio.QFS.~calbrix-", "Solaio.QFS.~calbrix-XXXXXX"})
    Scrivi(d / altro, std::string("dati dell'utente: ") + altro);
  const mode_t maschera = ::umask(022);
  ASSERT_TRUE(ScriviFileSicuro(f.string(), "PRIMO").Ok);
  ::umask(maschera);
  EXPECT_EQ(fs::status(f).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  ASSERT_TRUE(ScriviFileSicuro(f.string(), "SECONDO").Ok);
  EXPECT_EQ(Leggi(f), "SECONDO");
  for (const char* altro : {"Solaio.QFS.~tmp", "Solaio.QFS.~calbrix-", "Solaio.QFS.~calbrix-XXXXXX"})
    EXPECT_EQ(Leggi(d / altro), std::string("dati dell'utente: ") + altro) << altro;
  EXPECT_EQ(Temporanei(d), (std::vector<std::string>{"Solaio.QFS.~calbrix-", "Solaio.QFS.~calbrix-XXXXXX"}));
}

// Every name the system takes (up to 255 bytes) is saved, the longest too, whose temporary
// cannot carry the whole name before its tail; nothing stays behind.
TEST(ScritturaSicura, OgniLunghezzaDelNomeAmmessaDalSistema) {
  const fs::path d = Cartella("nomi_lunghi");
  for (const size_t lunghezza : {200u, 236u, 237u, 238u, 239u, 240u, 250u, 255u}) {
    SCOPED_TRACE(lunghezza);
    const fs::path f = d / (std::string(lunghezza - 4, 'a') + ".QFS");
    const EsitoFile esito = ScriviFileSicuro(f.string(), "DATI");
    ASSERT_TRUE(esito.Ok) << esito.Messaggio;
    EXPECT_EQ(Leggi(f), "DATI");
    fs::remove(f);
  }
  EXPECT_TRUE(fs::is_empty(d));
}

// A write that fails half-way (the file-size limit stands in for a full disk) removes its
// temporary file and leaves the old file whole; the message says why.
TEST(ScritturaSicura, UnaScritturaInterrottaLasciaIlVecchioFile) {
  const fs::path d = Cartella("interrotta");
  const fs::path f = d / "Solaio.QFS";
  Scrivi(f, "VECCHIO");
  const auto esito = EseguiNelFiglio(
      [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return std::string("setrlimit");
        const EsitoFile e = ScriviFileSicuro(f.string(), std::string(5000, 'x'));
        return e.Ok ? std::string("scritto") : e.Messaggio;
      },
      false);
  ASSERT_TRUE(esito);
  EXPECT_NE(esito->find("Il file supera la dimensione massima ammessa"), std::string::npos) << *esito;
  EXPECT_NE(esito->find(f.string()), std::string::npos);
  EXPECT_EQ(Leggi(f), "VECCHIO");
  EXPECT_TRUE(Temporanei(d).empty());
}

// What stands where the file should be is never replaced, and the message says what it is.
TEST(ScritturaSicura, CartellaCicloDiCollegamentiEFileSpecialeRifiutati) {
  const fs::path d = Cartella("bersagli");
  fs::create_directories(d / "Cartella.dxf" / "dentro");
  fs::create_symlink("Ciclo2.dxf", d / "Ciclo1.dxf");
  fs::create_symlink("Ciclo1.dxf", d / "Ciclo2.dxf");
  ASSERT_EQ(::mkfifo((d / "Coda.dxf").c_str(), 0644), 0);
  struct Caso {
    const char* nome;
    const char* motivo;
  };
  for (const Caso& c : std::vector<Caso>{
           {"Cartella.dxf", "Al posto del file c'è una cartella con lo stesso nome"},
           {"Ciclo1.dxf", "ciclo di collegamenti simbolici che non porta a nessun file"},
           {"Coda.dxf", "Al posto del file c'è un file speciale"}}) {
    SCOPED_TRACE(c.nome);
    const fs::path f = d / c.nome;
    const auto tipo = fs::symlink_status(f).type();
    const EsitoFile e = ScriviFileSicuro(f.string(), "NUOVO");
    EXPECT_FALSE(e.Ok);
    EXPECT_NE(e.Messaggio.find(c.motivo), std::string::npos) << e.Messaggio;
    EXPECT_NE(e.Messaggio.find(f.string()), std::string::npos) << e.Messaggio;
    EXPECT_EQ(fs::symlink_status(f).type(), tipo);
  }
  EXPECT_TRUE(fs::is_directory(d / "Cartella.dxf" / "dentro"));
  EXPECT_TRUE(Temporanei(d).empty());
}

// Targets the user may not write, tried as the unprivileged user: refused with the permission
// message naming the file, the old file as it was (content and owner), nothing left behind.
TEST(ScritturaSicura, BersagliNonScrivibiliDallUtenteRestanoComeErano) {
  // As the superuser the writes run as nobody, on files of nobody's and of root's; as an
  // ordinary user only on the user's own files, since there is no other owner to make.
  const bool root = ::geteuid() == 0;
  const fs::path d = Cartella("permessi");
  const fs::path sua = d / "sua";      // the user's folder: only the files' own rights count
  const fs::path altrui = d / "altrui"; // a folder the user may not write
  fs::create_directories(sua);
  fs::create_directories(altrui);
  Scrivi(sua / "SolaLettura.QFS", "VECCHIO");
  fs::create_symlink("SolaLettura.QFS", sua / "Collegamento.QFS");
  Scrivi(sua / "DiRoot.QFS", "VECCHIO");  // another owner's file, 0644, in the user's folder
  Scrivi(altrui / "Vecchio.dxf", "VECCHIO");
  if (root) {
    ASSERT_EQ(::chown(sua.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown((sua / "SolaLettura.QFS").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::lchown((sua / "Collegamento.QFS").c_str(), kNobody, kNobody), 0);
  }
  fs::permissions(sua / "SolaLettura.QFS", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(altrui, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  const std::string accesso = "L'utente non dispone dell'autorizzazione a modificare il file\n";
  struct Caso {
    fs::path file;
    std::string messaggio;  // the start of the refusal, then the file's path
  };
  std::vector<Caso> casi = {
      {sua / "SolaLettura.QFS", accesso},
      {sua / "Collegamento.QFS", accesso},
      {altrui / "Nuovo.dxf", MessaggioAccesso("").substr(0, 60)},
  };
  if (root) {
    casi.push_back({sua / "DiRoot.QFS", accesso});
    casi.push_back({altrui / "Vecchio.dxf", accesso});
  }
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.file.string());
    const bool esisteva = fs::exists(fs::symlink_status(c.file));
    const uid_t proprietario = esisteva ? Proprietario(c.file) : 0;
    const auto esito = EseguiNelFiglio(
        [&] {
          const EsitoFile e = ScriviFileSicuro(c.file.string(), "NUOVO");
          return e.Ok ? std::string("scritto") : e.Messaggio;
        },
        true);
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    EXPECT_EQ(esito->rfind(c.messaggio, 0), 0u) << *esito;
    EXPECT_NE(esito->find(c.file.string()), std::string::npos) << *esito;
    if (esisteva) {
      EXPECT_EQ(Leggi(c.file), "VECCHIO");
      EXPECT_EQ(Proprietario(c.file), proprietario);
    } else {
      EXPECT_FALSE(fs::exists(c.file));
    }
  }
  EXPECT_TRUE(fs::is_symlink(sua / "Collegamento.QFS"));
  EXPECT_TRUE(Temporanei(sua).empty());
  EXPECT_TRUE(Temporanei(altrui).empty());

  // The project file goes through the same door.
  Progetto p;
  NuovoProgetto(p);
  const auto progetto = EseguiNelFiglio(
      [&] {
        const EsitoFile e = SalvaFile(p, (sua / "SolaLettura.QFS").string());
        return e.Ok ? std::string("scritto") : e.Messaggio;
      },
      true);
  ASSERT_TRUE(progetto);
  EXPECT_EQ(progetto->rfind(accesso, 0), 0u) << *progetto;
  EXPECT_EQ(Leggi(sua / "SolaLettura.QFS"), "VECCHIO");
  fs::permissions(altrui, fs::perms::owner_all);
}

// The superuser saving a colleague's file leaves it the colleague's, with its permissions.
TEST(ScritturaSicura, IlFileRiscrittoTieneProprietarioEPermessi) {
  if (::geteuid() != 0) GTEST_SKIP() << "solo il superutente può scrivere il file di un altro utente";
  const fs::path d = Cartella("proprietario");
  const fs::path f = d / "DelCollega.QFS";
  Scrivi(f, "VECCHIO");
  ASSERT_EQ(::chown(f.c_str(), kNobody, kNobody), 0);
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(ScriviFileSicuro(f.string(), "NUOVO").Ok);
  EXPECT_EQ(Leggi(f), "NUOVO");
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, processo_figlio::kNogroup);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A colleague (the user and, beside the group of the same number, the group given) saves "NUOVO"
// over the file: "scritto", or the refusal; nothing when the privileges could not be dropped.
std::optional<std::string> SalvaComeCollega(const fs::path& f, uid_t collega, gid_t gruppo) {
  return EseguiNelFiglio(
      [&] {
        const gid_t gruppi[] = {gruppo};
        if (::setgroups(1, gruppi) != 0 || ::setresgid(collega, collega, collega) != 0 ||
            ::setresuid(collega, collega, collega) != 0)
          return processo_figlio::kNonRiuscito;
        const EsitoFile e = ScriviFileSicuro(f.string(), "NUOVO");
        return e.Ok ? std::string("scritto") : e.Messaggio;
      },
      false);
}

// An access list as the system keeps it: the version, then each entry's tag, permission and id
// (in the system's order: owner, users, group, groups, mask, others).
constexpr uint32_t kNessunId = 0xFFFFFFFF;
std::string AclDi(std::initializer_list<std::array<uint32_t, 3>> voci) {
  std::string a;
  const auto metti = [&](uint32_t v, int byte) {
    for (int k = 0; k < byte; ++k) a += static_cast<char>((v >> (8 * k)) & 0xFF);
  };
  metti(2, 4);
  for (const auto& v : voci) {
    metti(v[0], 2);
    metti(v[1], 2);
    metti(v[2], 4);
  }
  return a;
}

// The list of a file that also gives the colleague collega the rights diritti (mask alike).
std::string Acl(uid_t collega, uint32_t diritti = 6) {
  return AclDi({{0x01, 6, kNessunId}, {0x02, diritti, collega}, {0x04, 4, kNessunId},
                {0x10, diritti, kNessunId}, {0x20, 0, kNessunId}});
}

std::optional<std::string> Attributo(const fs::path& f, const char* nome) {
  char valore[512];
  const ssize_t n = ::getxattr(f.c_str(), nome, valore, sizeof valore);
  if (n < 0) return std::nullopt;
  return std::string(valore, static_cast<size_t>(n));
}

// A file shared through an access list (u:nobody:rw) and carrying an extended attribute: the
// owner's save keeps both, and the permissions as they were; the colleague's save, which would
// make the file theirs, is refused saying so, and the file stays the owner's, as it was.
TEST(ScritturaSicura, IlSalvataggioTieneAclEAttributiEstesi) {
  const fs::path d = Cartella("acl");
  const fs::path f = d / "Condiviso.QFS";
  Scrivi(f, "VECCHIO");
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string acl = Acl(kNobody);
  if (::setxattr(f.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "il file system di " << d << " non conserva le ACL (errore " << errno
                 << "): la prova delle ACL non è stata eseguita";
  ASSERT_EQ(::setxattr(f.c_str(), "user.commessa", "42", 2, 0), 0) << errno;
  struct stat prima {};
  ASSERT_EQ(::stat(f.c_str(), &prima), 0);

  ASSERT_TRUE(ScriviFileSicuro(f.string(), "DEL PROPRIETARIO").Ok);
  EXPECT_EQ(Leggi(f), "DEL PROPRIETARIO");
  EXPECT_EQ(Attributo(f, "system.posix_acl_access"), acl);
  EXPECT_EQ(Attributo(f, "user.commessa"), "42");
  struct stat dopo {};
  ASSERT_EQ(::stat(f.c_str(), &dopo), 0);
  EXPECT_EQ(dopo.st_mode & 07777, prima.st_mode & 07777);  // the group not widened
  EXPECT_EQ(dopo.st_uid, prima.st_uid);
  EXPECT_TRUE(Temporanei(d).empty());

  if (::geteuid() != 0) return;  // no colleague to be without the superuser
  fs::permissions(d, fs::perms::all);  // the colleague may make files in the folder
  const auto collega = EseguiNelFiglio(
      [&] {
        const EsitoFile e = ScriviFileSicuro(f.string(), "DEL COLLEGA");
        return e.Ok ? std::string("scritto") : e.Messaggio;
      },
      true);
  if (!collega) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
  EXPECT_NE(collega->find(f.string()), std::string::npos) << *collega;
  EXPECT_NE(collega->find("appartiene a un altro utente"), std::string::npos) << *collega;
  EXPECT_EQ(Leggi(f), "DEL PROPRIETARIO");
  EXPECT_EQ(Proprietario(f), prima.st_uid);
  EXPECT_EQ(Attributo(f, "system.posix_acl_access"), acl);
  EXPECT_TRUE(Temporanei(d).empty());
}

// A file the user may not read, in folders the user may search: the message names the file
// and says it is the file that may not be read, not a folder.
TEST(ScritturaSicura, FileIlleggibileNominatoComeFile) {
  const fs::path d = Cartella("illeggibile");
  const fs::path f = d / "Riservato.QFS";
  Scrivi(f, "SEGRETO");
  fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(f.c_str(), 0, 0), 0);
  }
  const auto esito = EseguiNelFiglio(
      [&] {
        std::string contenuto;
        return LeggiFileIntero(f.string(), contenuto).Messaggio;
      },
      true);
  if (!esito || ::geteuid() != 0) GTEST_SKIP() << "serve un altro utente per un file illeggibile";
  EXPECT_EQ(*esito, "L'utente non dispone dell'autorizzazione a leggere il file\n" + f.string() +
                        "\nOperazione annullata!");
}

}  // namespace

namespace {

// What the access list of a file lets the user do: the user's own entry cut by the mask.
std::optional<int> DirittiEffettivi(const fs::path& f, uid_t utente) {
  const auto acl = Attributo(f, "system.posix_acl_access");
  if (!acl || acl->size() < 4) return std::nullopt;
  const auto numero = [&](size_t da, int byte) {
    uint32_t v = 0;
    for (int k = byte - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>((*acl)[da + k]);
    return v;
  };
  std::optional<int> voce;
  int maschera = 7;
  for (size_t k = 4; k + 8 <= acl->size(); k += 8) {
    if (numero(k, 2) == 0x02 && numero(k + 4, 4) == utente) voce = static_cast<int>(numero(k + 2, 2));
    if (numero(k, 2) == 0x10) maschera = static_cast<int>(numero(k + 2, 2));
  }
  if (!voce) return std::nullopt;
  return *voce & maschera;
}

}  // namespace

// In a folder whose default access list gives a colleague rw, every new file the program makes
// (written safely or as new) gets what any program's new file gets there: the colleague's entry
// effective rw. A copy of a picture gets no more than its source gave: a copy of a picture the
// colleague could not read names him nowhere, one of a picture whose list let him read keeps
// just that.
TEST(ScritturaSicura, UnNuovoFilePrendeLAclPredefinitaDellaCartella) {
  const fs::path d = Cartella("acl_predefinita");
  const std::string acl = Acl(kNobody);
  if (::setxattr(d.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "il file system di " << d << " non conserva le ACL (errore " << errno << ")";
  const fs::path sorgenti = Cartella("acl_sorgenti");
  const auto copia = [&](const std::string& sorgente) {
    return [sorgente](const std::string& f) {
      DirittiFile diritti;
      const int fd = ::open(sorgente.c_str(), O_RDONLY | O_CLOEXEC);
      const bool letti = fd >= 0 && ::fstat(fd, &diritti.Stato) == 0 && AclDelFile(fd, diritti.Acl);
      if (fd >= 0) ::close(fd);
      if (!letti) return EsitoFile::Errore("sorgente illeggibile");
      return ScriviFileNuovo(f, "BM", 0, [&](int nuovo) { return RestringiCopia(nuovo, diritti); });
    };
  };
  Scrivi(sorgenti / "Gruppo.BMP", "BM");
  fs::permissions(sorgenti / "Gruppo.BMP", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  Scrivi(sorgenti / "Collega.BMP", "BM");
  const std::string lettura = Acl(kNobody, 4);
  ASSERT_EQ(::setxattr((sorgenti / "Collega.BMP").c_str(), "system.posix_acl_access", lettura.data(),
                       lettura.size(), 0), 0) << errno;
  struct Caso {
    const char* nome;
    std::function<EsitoFile(const std::string&)> scrivi;
    std::optional<int> attesi;
  };
  const std::vector<Caso> casi = {
      {"Nuovo.QFS", [](const std::string& f) { return ScriviFileSicuro(f, "DATI"); }, 6},
      {"S1.BMP", [](const std::string& f) { return ScriviFileNuovo(f, "BM"); }, 6},
      {"S2.BMP", copia((sorgenti / "Gruppo.BMP").string()), std::nullopt},
      {"S3.BMP", copia((sorgenti / "Collega.BMP").string()), 4},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ASSERT_TRUE(c.scrivi((d / c.nome).string()).Ok);
    EXPECT_EQ(DirittiEffettivi(d / c.nome, kNobody), c.attesi);
  }
  EXPECT_TRUE(Temporanei(d).empty());
}

// A colleague's file in a setgid folder shared through its group. The colleague ("daemon",
// whose own group is the folder's) keeps reading and writing it through the bits that will
// apply to him once another member's save makes the file that member's: the group's when he
// is in the group the new file gets (the old one's, or the folder's when the member may not give
// it the old one), the others' when not. A save that would leave him neither is refused, naming
// the owner and the group, and the file stays as it was.
TEST(ScritturaSicura, FileDelCollegaInUnaCartellaDiGruppo) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare i due utenti";
  constexpr uid_t kDaemon = 1, kUtente = 1001;
  constexpr gid_t kGruppoDaemon = 1, kAltroGruppo = 1002;
  struct Caso {
    gid_t cartella, file;  // groups of the folder and of the file
    mode_t permessi;
    bool salvato;
  };
  const Caso casi[] = {
      {kGruppoDaemon, kGruppoDaemon, 0664, true},
      {kAltroGruppo, kAltroGruppo, 0664, false},
      // The member is not in the file's group: the new file has the folder's, daemon's own.
      {kGruppoDaemon, kAltroGruppo, 0606, false},  // in that group daemon could do nothing
      {kGruppoDaemon, kAltroGruppo, 0666, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::to_string(c.cartella) + " " + std::to_string(c.file) + " " +
                 std::to_string(c.permessi));
    const fs::path d = Cartella("gruppo_" + std::to_string(c.file) + "_" + std::to_string(c.permessi));
    ASSERT_EQ(::chown(d.c_str(), 0, c.cartella), 0);
    ASSERT_EQ(::chmod(d.c_str(), 02777), 0);
    const fs::path f = d / "DelCollega.QFS";
    Scrivi(f, "VECCHIO");
    ASSERT_EQ(::chown(f.c_str(), kDaemon, c.file), 0);
    ASSERT_EQ(::chmod(f.c_str(), c.permessi), 0);
    const auto esito = SalvaComeCollega(f, kUtente, c.cartella);
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    if (c.salvato) {
      EXPECT_EQ(*esito, "scritto");
      EXPECT_EQ(Leggi(f), "NUOVO");
      EXPECT_EQ(st.st_uid, kUtente);
      EXPECT_EQ(st.st_gid, c.cartella);
      EXPECT_EQ(st.st_mode & 0777, c.permessi);
    } else {
      EXPECT_NE(esito->find("appartiene a un altro utente (daemon, gruppo " +
                            std::to_string(c.file) + ")"),
                std::string::npos) << *esito;
      EXPECT_NE(esito->find("daemon non avrebbe più il diritto di modificarlo"), std::string::npos)
          << *esito;
      EXPECT_EQ(Leggi(f), "VECCHIO");
      EXPECT_EQ(st.st_uid, kDaemon);
      EXPECT_EQ(st.st_gid, c.file);
    }
    EXPECT_TRUE(Temporanei(d).empty());
  }
}

// Another user's file shared through an access list: a colleague's save, which makes the file
// the colleague's, goes ahead when the owner keeps reading and writing it through the list (an
// entry of her own, or of a group she is in), and is refused, saying she would lose that
// right, only when she would.
TEST(ScritturaSicura, FileDelCollegaConAclGiudicatoDallaLista) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare i due utenti";
  constexpr uid_t kDaemon = 1, kCollega = 1001;
  constexpr gid_t kGruppoDaemon = 1, kGruppoCollega = 1002;
  struct Caso {
    const char* cosa;
    std::string acl;
    bool salvato;
  };
  const Caso casi[] = {
      {"una voce della proprietaria",
       AclDi({{0x01, 6, kNessunId}, {0x02, 6, kDaemon}, {0x02, 6, kCollega},
              {0x04, 0, kNessunId}, {0x10, 6, kNessunId}, {0x20, 0, kNessunId}}),
       true},
      {"una voce di un suo gruppo",
       AclDi({{0x01, 6, kNessunId}, {0x02, 6, kCollega}, {0x04, 0, kNessunId},
              {0x08, 6, kGruppoDaemon}, {0x10, 6, kNessunId}, {0x20, 0, kNessunId}}),
       true},
      {"nessuna voce per lei", Acl(kCollega), false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    const fs::path d = Cartella(std::string("acl_collega_") + (c.salvato ? "si" : "no") +
                                std::to_string(c.acl.size()));
    ASSERT_EQ(::chown(d.c_str(), 0, kGruppoCollega), 0);
    ASSERT_EQ(::chmod(d.c_str(), 02777), 0);
    const fs::path f = d / "DellaProprietaria.QFS";
    Scrivi(f, "VECCHIO");
    ASSERT_EQ(::chown(f.c_str(), kDaemon, kGruppoCollega), 0);
    if (::setxattr(f.c_str(), "system.posix_acl_access", c.acl.data(), c.acl.size(), 0) != 0)
      GTEST_SKIP() << "il file system di " << d << " non conserva le ACL (errore " << errno << ")";
    const auto esito = SalvaComeCollega(f, kCollega, kGruppoCollega);
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    EXPECT_EQ(Attributo(f, "system.posix_acl_access"), c.acl);
    if (c.salvato) {
      EXPECT_EQ(*esito, "scritto");
      EXPECT_EQ(Leggi(f), "NUOVO");
      EXPECT_EQ(Proprietario(f), kCollega);
    } else {
      EXPECT_NE(esito->find("daemon non avrebbe più il diritto di modificarlo"), std::string::npos)
          << *esito;
      EXPECT_EQ(Leggi(f), "VECCHIO");
      EXPECT_EQ(Proprietario(f), kDaemon);
    }
    EXPECT_TRUE(Temporanei(d).empty());
  }
}

// What the refusals of a file that cannot be replaced name: the file's own attribute when it is
// append-only or immutable (not the folder's rights), the owner and the group of a file the user
// may not write. The file stays as it was.
TEST(ScritturaSicura, IRifiutiNominanoAttributoProprietarioEGruppo) {
  const fs::path d = Cartella("rifiuti_nominati");
  struct Caso {
    const char* nome;
    const char* attributo;  // chattr flag, or empty
    bool comeNobody;
    const char* motivo;
  };
  const Caso casi[] = {
      {"SoloAggiunta.QFS", "+a", false, "ha l'attributo \"solo aggiunta\""},
      {"Immutabile.QFS", "+i", false, "ha l'attributo \"immutabile\""},
      {"DiRoot.QFS", "", true, "(proprietario root, gruppo root)"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path f = d / c.nome;
    Scrivi(f, "VECCHIO");
    if (c.comeNobody && ::geteuid() != 0) continue;
    if (*c.attributo &&
        std::system(("chattr " + std::string(c.attributo) + " \"" + f.string() + "\" 2>/dev/null").c_str()) != 0)
      continue;  // a file system without these attributes
    const auto esito = EseguiNelFiglio(
        [&] {
          const EsitoFile e = ScriviFileSicuro(f.string(), "NUOVO");
          return e.Ok ? std::string("scritto") : e.Messaggio;
        },
        c.comeNobody);
    if (*c.attributo) std::system(("chattr -ai \"" + f.string() + "\"").c_str());
    ASSERT_TRUE(esito);
    EXPECT_NE(esito->find(c.motivo), std::string::npos) << *esito;
    EXPECT_EQ(esito->find("amministratore di rete"), std::string::npos) << *esito;
    EXPECT_EQ(Leggi(f), "VECCHIO");
  }
  EXPECT_TRUE(Temporanei(d).empty());
}
