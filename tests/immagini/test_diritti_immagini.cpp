// Who reaches a project's pictures: links on the way to them are followed only as the kernel's
// protected_symlinks would, a copy is never more open than its source (access lists included),
// and the images folder belongs to the project's group whoever makes it. Each test plays the
// users in child processes, so it runs as the superuser (as in CI) and skips elsewhere.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../report_doc/progetto_carichi.h"
#include "progetto_in_cartella.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "view3d/istantanea3d.h"

namespace fs = std::filesystem;
using processo_figlio::ComeUtente;

namespace {

// The users: the user whose project it is, a colleague, a third one; and their own groups.
constexpr uid_t kUtente = processo_figlio::kNobody, kCollega = 1 /* daemon */, kTerzo = 2 /* bin */;
constexpr gid_t kGruppoUtente = processo_figlio::kNogroup;

// The project Old.QFS, saved in cartella with two snapshots listed in "\Old_Data" (the
// pictures written into cartella/Old_Data): their names.
std::vector<std::string> ProgettoConImmagini(const fs::path& cartella) {
  Progetto p = ProgettoSalvato(cartella);
  InterfacciaFinta ui;
  for (const char* ora : {"101010", "101011"}) EXPECT_TRUE(SalvaIstantanea3D(p, ui, FotografoUnColore(), ora));
  fs::rename(cartella / "Solaio1_Data", cartella / "Old_Data");
  p.CartellaDati = "\\Old_Data";
  EXPECT_TRUE(SalvaFile(p, (cartella / "Old.QFS").string()).Ok);
  fs::remove(cartella / "Solaio1.QFS");
  return p.NomiImmagini;
}

// "Salva con nome" of the project file vecchio as nuovo by whoever runs it: the names the new
// project lists, then the messages.
std::string SalvaComeNuovo(const fs::path& vecchio, const fs::path& nuovo) {
  Progetto q = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  if (!LeggiFile(q, vecchio.string()).Ok) return "illeggibile";
  q.NomeFile = vecchio.string();
  InterfacciaFinta ui;
  ui.scelte.push_back(nuovo.string());
  if (!SalvaConNome(q, ui)) return "non salvato";
  std::string testo;
  for (const std::string& n : q.NomiImmagini) testo += n + " ";
  for (const auto& m : ui.messaggi) testo += "\n" + m.testo;
  return testo;
}

// What the user may do with a file: "r" when she can open it for reading, "w" for writing.
std::string Accesso(uid_t uid, std::vector<gid_t> gruppi, const fs::path& f) {
  return ComeUtente(uid, std::move(gruppi), 022, [&] {
           std::string a;
           for (const auto& [modo, lettera] : {std::pair{O_RDONLY, "r"}, std::pair{O_WRONLY, "w"}}) {
             const int fd = ::open(f.c_str(), modo | O_CLOEXEC);
             if (fd >= 0) a += lettera;
             if (fd >= 0) ::close(fd);
           }
           return a.empty() ? std::string("-") : a;
         })
      .value_or("?");
}

void Proprietario(const fs::path& f, uid_t uid, gid_t gid) {
  ASSERT_EQ(::lchown(f.c_str(), uid, gid), 0) << f;
}

}  // namespace

// The user saves under a new name (in a folder of her own) a project of a world-writable shared
// folder whose pictures are in her private folder (0700), reached through links. A link on the
// way is followed only when she made it, or when the owner of the folder that holds it made it;
// a colleague's link anywhere (the images folder, a link that link leads to, the project's
// folder, the project file itself) copies nothing, and the message names it and whose it is.
TEST(SalvaConNome, OgniCollegamentoSulPercorsoSiGiudica) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare gli altri utenti";
  struct Collegamento {
    const char* dove;
    const char* verso;  // "@" stands for the test's own folder
    uid_t di;
  };
  struct Caso {
    const char* nome;
    const char* progetto;  // the folder that really holds Old.QFS
    const char* apri;      // the name the user opens
    std::vector<Collegamento> collegamenti;
    uid_t proprietarioCondivisa;
    const char* rifiutato;  // the link named in the refusal; none when the pictures are copied
  };
  const Caso casi[] = {
      {"cartella_immagini_del_collega", "condivisa", "condivisa/Old.QFS",
       {{"condivisa/Old_Data", "@/privata/foto", kCollega}}, 0, "condivisa/Old_Data"},
      {"cartella_immagini_dell_utente", "condivisa", "condivisa/Old.QFS",
       {{"condivisa/Old_Data", "../privata/foto", kUtente}}, 0, nullptr},
      {"del_proprietario_della_cartella", "condivisa", "condivisa/Old.QFS",
       {{"condivisa/Old_Data", "../privata/foto", kTerzo}}, kTerzo, nullptr},
      {"catena_con_un_collegamento_del_collega", "condivisa", "condivisa/Old.QFS",
       {{"condivisa/Old_Data", "pics", kUtente}, {"condivisa/pics", "../privata/foto", kCollega}}, 0,
       "condivisa/pics"},
      {"catena_dell_utente", "condivisa", "condivisa/Old.QFS",
       {{"condivisa/Old_Data", "pics", kUtente}, {"condivisa/pics", "@/privata/foto", kUtente}}, 0,
       nullptr},
      {"cartella_del_progetto_del_collega", "privata/progetto", "condivisa/progetto/Old.QFS",
       {{"privata/progetto/Old_Data", "../foto", kUtente},
        {"condivisa/progetto", "../privata/progetto", kCollega}},
       0, "condivisa/progetto"},
      {"file_del_progetto_del_collega", "privata", "condivisa/Old.QFS",
       {{"privata/Old_Data", "foto", kUtente}, {"condivisa/Old.QFS", "../privata/Old.QFS", kCollega}},
       0, "condivisa/Old.QFS"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path d = processo_figlio::CartellaDiProva("catena", c.nome);
    for (const char* cartella : {"condivisa", "privata/foto", "nuova", c.progetto})
      fs::create_directories(d / cartella);
    const std::vector<std::string> nomi = ProgettoConImmagini(d / c.progetto);
    for (const std::string& n : nomi) fs::rename(d / c.progetto / "Old_Data" / n, d / "privata/foto" / n);
    fs::remove(d / c.progetto / "Old_Data");
    for (const Collegamento& l : c.collegamenti) {
      const std::string verso = l.verso[0] == '@' ? d.string() + (l.verso + 1) : l.verso;
      fs::create_symlink(verso, d / l.dove);
    }
    for (const auto& f : fs::recursive_directory_iterator(d)) Proprietario(f.path(), kUtente, kGruppoUtente);
    Proprietario(d, kUtente, kGruppoUtente);
    for (const Collegamento& l : c.collegamenti) Proprietario(d / l.dove, l.di, 0);
    Proprietario(d / "condivisa", c.proprietarioCondivisa, 0);
    ASSERT_EQ(::chmod((d / "condivisa").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((d / "privata").c_str(), 0700), 0);

    const auto esito = ComeUtente(kUtente, {kGruppoUtente}, 022,
                                  [&] { return SalvaComeNuovo(d / c.apri, d / "nuova/New.QFS"); });
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    for (const std::string& n : nomi) EXPECT_EQ(fs::exists(d / "nuova/New_Data" / n), !c.rifiutato) << *esito;
    if (!c.rifiutato) {
      EXPECT_EQ(*esito, nomi[0] + " " + nomi[1] + " ");
      continue;
    }
    EXPECT_EQ(esito->rfind("\nIl progetto è stato salvato come", 0), 0u) << *esito;
    EXPECT_NE(esito->find("il collegamento simbolico\n" + (d / c.rifiutato).string() +
                          "\ncreato da un altro utente (daemon)"),
              std::string::npos) << *esito;
  }
}

// A picture of 0640 whose group bits are an access list's mask (a named colleague, daemon, may
// read it; its group, of which bin is a member, may not): its copy lets daemon read it and bin
// not, as the source does. A plain 0640 picture copied into a folder whose default list gives
// sys rwx: sys, who could not read the source, can neither read nor write the copy.
TEST(SalvaConNome, UnaCopiaNonEPiuApertaDellaSuaAcl) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare gli altri utenti";
  if (std::system("command -v setfacl >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "setfacl non disponibile (pacchetto acl): la prova delle ACL non è stata eseguita";
  constexpr gid_t kStudio = 1004;
  constexpr uid_t kAltroCollega = 3;  // sys
  const fs::path d = processo_figlio::CartellaDiProva("acl", "copia");
  fs::create_directories(d / "vecchia");
  const std::vector<std::string> nomi = ProgettoConImmagini(d / "vecchia");
  const fs::path conLista = d / "vecchia/Old_Data" / nomi[0], semplice = d / "vecchia/Old_Data" / nomi[1];
  for (const auto& f : fs::recursive_directory_iterator(d)) Proprietario(f.path(), kUtente, kStudio);
  for (const char* cartella : {"nuova", "nuova_predefinita"}) {
    fs::create_directories(d / cartella);
    Proprietario(d / cartella, kUtente, kStudio);
  }
  ASSERT_EQ(::chmod(conLista.c_str(), 0640), 0);
  ASSERT_EQ(::chmod(semplice.c_str(), 0640), 0);
  if (std::system(("setfacl -m u:1:r,g::-,m::r '" + conLista.string() + "' && setfacl -d -m u:3:rwx '" +
                   (d / "nuova_predefinita").string() + "'").c_str()) != 0)
    GTEST_SKIP() << "il file system di " << d << " non conserva le ACL";
  ASSERT_EQ(Accesso(kTerzo, {kTerzo, kStudio}, conLista), "-");  // the group may not read it

  for (const char* cartella : {"nuova", "nuova_predefinita"}) {
    const auto esito = ComeUtente(kUtente, {kStudio}, 022, [&] {
      return SalvaComeNuovo(d / "vecchia/Old.QFS", d / cartella / "New.QFS");
    });
    if (!esito) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    EXPECT_EQ(*esito, nomi[0] + " " + nomi[1] + " ");
  }
  struct Caso {
    fs::path file;
    uid_t chi;
    std::vector<gid_t> gruppi;
    const char* attesi;
  };
  const Caso casi[] = {
      {d / "nuova/New_Data" / nomi[0], kCollega, {kCollega}, "r"},
      {d / "nuova/New_Data" / nomi[0], kTerzo, {kTerzo, kStudio}, "-"},
      {d / "nuova_predefinita/New_Data" / nomi[0], kTerzo, {kTerzo, kStudio}, "-"},
      {d / "nuova_predefinita/New_Data" / nomi[1], kAltroCollega, {kAltroCollega}, "-"},
      {d / "nuova_predefinita/New_Data" / nomi[1], kTerzo, {kTerzo, kStudio}, "r"},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(Accesso(c.chi, c.gruppi, c.file), c.attesi) << c.file << " per " << c.chi;
}

// A colleague (sync) whose own group is another (segreto), a member of studio, with umask 077,
// takes the first snapshot of the owner's project (nobody's, group studio, 0660), in a setgid
// folder of the group or in a world-writable folder without setgid: the images folder takes the
// project's group with setgid whoever makes it, and it and the picture are as shared as the
// project, so the owner's next snapshot goes ahead and lists both. Studio is nogroup, the own
// group both have in the system's user list, so that the system counts each a member of it when
// the other saves the project file.
TEST(IstantaneaDiUnProgettoSalvato, UnCollegaDiAltroGruppoNonChiudeFuoriIlProprietario) {
  if (::geteuid() != 0) GTEST_SKIP() << "serve il superutente per fare gli altri utenti";
  constexpr uid_t kProprietario = kUtente, kAltro = 4;  // sync
  constexpr gid_t kStudio = kGruppoUtente, kSegreto = 1005;
  struct Caso {
    const char* nome;
    gid_t gruppoCartella;
    mode_t permessiCartella;
  };
  for (const Caso& c : {Caso{"di_gruppo", kStudio, 02770}, Caso{"aperta_a_tutti", 0, 0777}}) {
    SCOPED_TRACE(c.nome);
    const fs::path d = processo_figlio::CartellaDiProva("gruppo", c.nome);
    Progetto p = ProgettoSalvato(d);
    Proprietario(d, 0, c.gruppoCartella);
    ASSERT_EQ(::chmod(d.c_str(), c.permessiCartella), 0);
    Proprietario(p.NomeFile, kProprietario, kStudio);
    ASSERT_EQ(::chmod(p.NomeFile.c_str(), 0660), 0);
    const auto delCollega = IstantaneaComeUtente(p, kAltro, {kSegreto, kStudio}, 077, "100000");
    if (!delCollega) GTEST_SKIP() << "impossibile cedere i privilegi in questo ambiente";
    EXPECT_EQ(*delCollega, "salvata S20261213100000.BMP");
    struct stat cartella {}, immagine {};
    ASSERT_EQ(::stat((d / "Solaio1_Data").c_str(), &cartella), 0);
    ASSERT_EQ(::stat((d / "Solaio1_Data/S20261213100000.BMP").c_str(), &immagine), 0);
    EXPECT_EQ(cartella.st_gid, kStudio);
    EXPECT_EQ(cartella.st_mode & (S_ISGID | S_IRWXG), static_cast<mode_t>(S_ISGID | S_IRWXG));
    EXPECT_EQ(immagine.st_gid, kStudio);
    EXPECT_EQ(immagine.st_mode & (S_IRGRP | S_IWGRP), static_cast<mode_t>(S_IRGRP | S_IWGRP));
    EXPECT_EQ(IstantaneaComeUtente(p, kProprietario, {kStudio}, 022, "110000").value_or(""),
              "salvata S20261213100000.BMP S20261213110000.BMP");
  }
}

// The user opens a project through her own link to it; before she saves it under a new name, the
// link is replaced by another project file (a colleague's, in the shared folder): the pictures
// listed are those of the folder the project was read from, which the name no longer leads to, so
// none is copied, and the message says why.
TEST(SalvaConNome, UnCollegamentoCambiatoDopoLAperturaNonCopiaNulla) {
  const fs::path d = processo_figlio::CartellaDiProva("catena", "cambiato");
  for (const char* cartella : {"privata", "condivisa", "nuova"}) fs::create_directories(d / cartella);
  const std::vector<std::string> nomi = ProgettoConImmagini(d / "privata");
  fs::create_symlink("../privata/Old.QFS", d / "condivisa/Old.QFS");
  Progetto p = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  ASSERT_TRUE(LeggiFile(p, (d / "condivisa/Old.QFS").string()).Ok);
  p.NomeFile = (d / "condivisa/Old.QFS").string();
  fs::remove(d / "condivisa/Old.QFS");
  fs::copy_file(d / "privata/Old.QFS", d / "condivisa/Old.QFS");

  InterfacciaFinta ui;
  ui.scelte.push_back((d / "nuova/New.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(p.NomiImmagini.empty());
  EXPECT_FALSE(fs::exists(d / "nuova/New_Data" / nomi[0]));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find(nomi[0] + ": Il file del progetto\n" +
                                      (d / "condivisa/Old.QFS").string() +
                                      "\nnon porta più alla cartella da cui il progetto è stato aperto"),
            std::string::npos) << ui.messaggi[0].testo;
}
