// Pictures travel with their project: "Salva con nome" carries them into the new project's
// images folder, and a project opened through a link keeps its pictures beside its real file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "../files/albero_sentinella.h"
#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../files/temporanei.h"
#include "../report_doc/progetto_carichi.h"
#include "progetto_in_cartella.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "report/relazione.h"
#include "view3d/immagine3d.h"
#include "view3d/istantanea3d.h"

namespace fs = std::filesystem;

namespace {

fs::path Cartella(const std::string& nome) {
  const fs::path d = fs::temp_directory_path() /
                     ("calbrix_viaggio_" + std::to_string(::getpid()) + "_" + nome);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string Contenuto(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A snapshot of a plain colour, a different one for each call.
Fotografo3D Fotografo() {
  return [n = 0](int w, int h, std::string&) mutable -> std::optional<Immagine3D> {
    Immagine3D img;
    img.Larghezza = w;
    img.Altezza = h;
    ++n;
    for (int i = 0; i < w * h; ++i)
      img.RGB.insert(img.RGB.end(), {static_cast<uint8_t>(40 * n), 90, static_cast<uint8_t>(200 - 40 * n)});
    return img;
  };
}

// The same with two snapshots taken.
Progetto ProgettoConDueIstantanee(const fs::path& cartella, InterfacciaFinta& ui) {
  Progetto p = ProgettoSalvato(cartella);
  const Fotografo3D foto = Fotografo();
  EXPECT_TRUE(SalvaIstantanea3D(p, ui, foto, "101010"));
  EXPECT_TRUE(SalvaIstantanea3D(p, ui, foto, "101011"));
  EXPECT_EQ(p.NumImmagini(), 2);
  return p;
}

size_t Figure(const std::string& rtf) {
  size_t n = 0;
  for (size_t k = rtf.find("{\\pict"); k != std::string::npos; k = rtf.find("{\\pict", k + 1)) ++n;
  return n;
}

}  // namespace

// Saved under a new name in another folder: the new file lists both pictures in its own images
// folder, which holds copies of them; its report shows both; the next snapshot goes there too.
// The old project, its file and its pictures are untouched.
TEST(SalvaConNome, LeImmaginiVannoConIlNuovoProgetto) {
  const fs::path a = Cartella("vecchio"), b = Cartella("nuovo");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  const std::vector<std::string> nomi = p.NomiImmagini;
  const auto primaA = albero_sentinella::Fotografa(a);

  ui.messaggi.clear();
  ui.scelte.push_back((b / "Copia.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(ui.messaggi.empty());
  EXPECT_EQ(albero_sentinella::Fotografa(a), primaA);
  EXPECT_EQ(p.CartellaProgetto, b.string());
  EXPECT_EQ(p.CartellaDati, "\\Copia_Data");
  EXPECT_EQ(p.NomiImmagini, nomi);
  for (const std::string& n : nomi)
    EXPECT_EQ(Contenuto(b / "Copia_Data" / n), Contenuto(a / "Solaio1_Data" / n)) << n;

  // The new file, read as a fresh project: both pictures listed, reachable, and in its report.
  Progetto letto = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  ASSERT_TRUE(LeggiFile(letto, (b / "Copia.QFS").string()).Ok);
  EXPECT_EQ(letto.CartellaDati, "\\Copia_Data");
  ASSERT_EQ(letto.NumImmagini(), 2);
  for (const VoceImmagine& v : VociImmagini(letto, ApriGestioneImmagini(letto)))
    EXPECT_TRUE(v.Esiste) << v.Nome;
  Progetto senza = letto;
  senza.NomiImmagini.clear();
  const std::string rtf = Relazione(letto).Rtf;
  EXPECT_EQ(Figure(rtf), Figure(Relazione(senza).Rtf) + 2);
  fs::create_directories(CALBRIX_ARTIFACTS);
  std::ofstream(fs::path(CALBRIX_ARTIFACTS) / "salva_con_nome_relazione.rtf", std::ios::binary) << rtf;

  // The next snapshot lands in the new project's folder.
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "111111"));
  EXPECT_TRUE(fs::is_regular_file(b / "Copia_Data" / "S20261213111111.BMP"));
  EXPECT_EQ(albero_sentinella::Fotografa(a), primaA);

  // Saved over itself, the list and the folder stay as they are.
  const auto primaB = albero_sentinella::Fotografa(b);
  ui.scelte.push_back(p.NomeFile);
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_EQ(p.NumImmagini(), 3);
  EXPECT_EQ(albero_sentinella::Senza(albero_sentinella::Fotografa(b), {"Copia.QFS"}),
            albero_sentinella::Senza(primaB, {"Copia.QFS"}));
  fs::remove_all(a);
  fs::remove_all(b);
}

// A picture that cannot be copied is named, and the new project lists the others; a file of the
// same name already in the new folder is never replaced. A save that fails leaves nothing of
// the copy behind.
TEST(SalvaConNome, ImmaginiNonCopiateEFileGiaPresenti) {
  const fs::path a = Cartella("parziale"), b = Cartella("parziale_nuovo");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  const std::string primo = p.NomiImmagini[0], secondo = p.NomiImmagini[1];
  fs::remove(a / "Solaio1_Data" / primo);
  fs::create_directories(b / "Copia_Data");
  std::ofstream(b / "Copia_Data" / secondo) << "un'altra immagine";

  // The project file cannot be written (a folder stands in its place): nothing is left.
  fs::create_directories(b / "Rotto.QFS");
  const auto primaB = albero_sentinella::Fotografa(b);
  ui.messaggi.clear();
  ui.scelte.push_back((b / "Rotto.QFS").string());
  EXPECT_FALSE(SalvaConNome(p, ui));
  EXPECT_EQ(albero_sentinella::Fotografa(b), primaB);
  EXPECT_EQ(p.NomeFile, (a / "Solaio1.QFS").string());

  ui.messaggi.clear();
  ui.scelte.push_back((b / "Copia.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  const std::string rinominato = secondo.substr(0, secondo.size() - 4) + "_2.BMP";
  EXPECT_EQ(p.NomiImmagini, std::vector<std::string>{rinominato});
  EXPECT_EQ(Contenuto(b / "Copia_Data" / secondo), "un'altra immagine");
  EXPECT_EQ(Contenuto(b / "Copia_Data" / rinominato), Contenuto(a / "Solaio1_Data" / secondo));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("non tutte le sue immagini sono state copiate"), std::string::npos);
  EXPECT_NE(ui.messaggi[0].testo.find("\n" + primo + ": "), std::string::npos) << ui.messaggi[0].testo;
  EXPECT_NE(ui.messaggi[0].testo.find(primo + ": Il file non esiste"), std::string::npos)
      << ui.messaggi[0].testo;
  fs::remove_all(a);
  fs::remove_all(b);
}

// Opened as ~/Desktop/S.QFS -> ~/Progetti/S.QFS: the pictures are beside the real file, where
// opening that file directly finds them; nothing new appears on the desktop.
TEST(ProgettoCollegato, LeImmaginiStannoAccantoAlFileVero) {
  const fs::path radice = Cartella("collegato");
  const fs::path progetti = radice / "Progetti", desktop = radice / "Desktop";
  fs::create_directories(progetti);
  fs::create_directories(desktop);
  Progetto p;
  NuovoProgetto(p);
  ASSERT_TRUE(SalvaFile(p, (progetti / "S.QFS").string()).Ok);
  fs::create_symlink("../Progetti/S.QFS", desktop / "S.QFS");
  const auto primaDesktop = albero_sentinella::Fotografa(desktop);

  InterfacciaFinta ui;
  Progetto q = p;
  NuovoProgetto(q);
  ASSERT_TRUE(LeggiFile(q, (desktop / "S.QFS").string()).Ok);
  q.NomeFile = (desktop / "S.QFS").string();
  q.DataOggi = "20261213";
  SegnaSalvato(q);
  EXPECT_EQ(q.CartellaProgetto, progetti.string());
  ASSERT_TRUE(SalvaIstantanea3D(q, ui, Fotografo(), "090000"));
  EXPECT_TRUE(fs::is_regular_file(progetti / "S_Data" / "S20261213090000.BMP"));
  EXPECT_EQ(albero_sentinella::Fotografa(desktop), primaDesktop);
  EXPECT_TRUE(fs::is_symlink(desktop / "S.QFS"));

  // The real file, opened directly, finds its picture.
  Progetto reale = p;
  NuovoProgetto(reale);
  ASSERT_TRUE(LeggiFile(reale, (progetti / "S.QFS").string()).Ok);
  ASSERT_EQ(reale.NumImmagini(), 1);
  for (const VoceImmagine& v : VociImmagini(reale, ApriGestioneImmagini(reale)))
    EXPECT_TRUE(v.Esiste) << v.Nome;
  fs::remove_all(radice);
}

// The first snapshot of a saved project makes its images folder: the file then holds the
// project as it is, which counts as saved, and no note speaks of edits left unsaved. With an edit
// not saved (Lato X), the file takes only the picture and the note says so.
TEST(IstantaneaDiUnProgettoSalvato, NessunaModificaInventata) {
  const fs::path a = Cartella("prima_istantanea");
  InterfacciaFinta ui;
  Progetto p = ProgettoSalvato(a);
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "101010"));
  EXPECT_FALSE(ProgettoModificato(p));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo.find("non sono ancora salvate"), std::string::npos)
      << ui.messaggi[0].testo;

  ui.messaggi.clear();
  p.LatoX += 101;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "101011"));
  EXPECT_TRUE(ProgettoModificato(p));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("non sono ancora salvate"), std::string::npos);
  fs::remove_all(a);
}

// Names outside Windows-1252 and with ".." inside carry their pictures too: the new file, read
// afresh, reaches both, and its images folder is named after it.
TEST(SalvaConNome, NomiNonLatiniOConPuntiPortanoLeImmagini) {
  for (const std::string nome : {"Solaio_Δ.QFS", "Перекрытие.QFS", "Solaio..2.QFS"}) {
    const fs::path a = Cartella("nomi_a"), b = Cartella("nomi_b");
    InterfacciaFinta ui;
    Progetto p = ProgettoConDueIstantanee(a, ui);
    ui.scelte.push_back((b / nome).string());
    ASSERT_TRUE(SalvaConNome(p, ui)) << nome;
    const std::string dati = nome.substr(0, nome.size() - 4) + "_Data";
    EXPECT_EQ(p.CartellaDati, "\\" + dati) << nome;

    Progetto letto = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
    ASSERT_TRUE(LeggiFile(letto, (b / nome).string()).Ok) << nome;
    EXPECT_EQ(letto.CartellaDati, "\\" + dati) << nome;
    ASSERT_EQ(letto.NumImmagini(), 2) << nome;
    for (const VoceImmagine& v : VociImmagini(letto, ApriGestioneImmagini(letto)))
      EXPECT_TRUE(v.Esiste) << nome << ": " << v.Nome;
    fs::remove_all(a);
    fs::remove_all(b);
  }
}

// Saved as a link leading to a file of another name in another folder: the pictures go beside
// the real file, in the folder named after it, and the link stays a link.
TEST(SalvaConNome, SuUnCollegamentoLeImmaginiVannoAccantoAlFileVero) {
  const fs::path a = Cartella("link_a"), radice = Cartella("link_b");
  fs::create_directories(radice / "Progetti");
  fs::create_directories(radice / "Desktop");
  fs::create_symlink("../Progetti/Reale.QFS", radice / "Desktop" / "S.QFS");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  ui.scelte.push_back((radice / "Desktop" / "S.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(fs::is_symlink(radice / "Desktop" / "S.QFS"));
  EXPECT_EQ(p.CartellaDati, "\\Reale_Data");
  EXPECT_EQ(p.CartellaProgetto, (radice / "Progetti").string());
  for (const std::string& n : p.NomiImmagini)
    EXPECT_TRUE(fs::is_regular_file(radice / "Progetti" / "Reale_Data" / n)) << n;
  EXPECT_FALSE(fs::exists(radice / "Desktop" / "S_Data"));
  fs::remove_all(a);
  fs::remove_all(radice);
}

namespace {

mode_t Permessi(const fs::path& f) {
  struct stat st {};
  ::lstat(f.c_str(), &st);
  return st.st_mode & 07777;
}

// The image list the project file on disk holds.
std::vector<std::string> ElencoNelFile(const fs::path& file) {
  Progetto letto;
  NuovoProgetto(letto);
  EXPECT_TRUE(LeggiFile(letto, file.string()).Ok);
  return letto.NomiImmagini;
}

// The image manager of the project file, opened afresh, removing its first picture.
void TogliPrima(const fs::path& file, InterfacciaFinta& ui) {
  Progetto q = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  ASSERT_TRUE(LeggiFile(q, file.string()).Ok);
  q.NomeFile = file.string();
  SegnaSalvato(q);
  GestioneImmagini g = ApriGestioneImmagini(q);
  ASSERT_TRUE(CancellaImmagine(g));
  EXPECT_TRUE(ConfermaImmagini(q, g, ui, false).Scritto);
}

}  // namespace

// A colleague with write access to the images folder puts a link to the user's private file
// (0600, in a 0700 folder) in a picture's place, and the other picture is private (0600): the
// link is not followed (named, with why), and the private picture's copy is no more readable
// than its source, which the colleague's child process proves.
TEST(SalvaConNome, UnCollegamentoNonSiCopiaEUnaCopiaNonSiApre) {
  const fs::path a = Cartella("privata_a"), b = Cartella("privata_b"), segreti = Cartella("segreti");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  const std::string collegata = p.NomiImmagini[0], privata = p.NomiImmagini[1];
  std::ofstream(segreti / "busta_paga.txt") << "SEGRETO";
  fs::permissions(segreti / "busta_paga.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(segreti, fs::perms::owner_all);
  fs::remove(a / "Solaio1_Data" / collegata);
  fs::create_symlink(segreti / "busta_paga.txt", a / "Solaio1_Data" / collegata);
  fs::permissions(a / "Solaio1_Data" / privata, fs::perms::owner_read | fs::perms::owner_write);

  ui.messaggi.clear();
  ui.scelte.push_back((b / "Nuovo.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_FALSE(fs::exists(fs::symlink_status(b / "Nuovo_Data" / collegata)));
  EXPECT_EQ(p.NomiImmagini, std::vector<std::string>{privata});
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find(collegata + ": È un collegamento simbolico"), std::string::npos)
      << ui.messaggi[0].testo;
  const fs::path copia = b / "Nuovo_Data" / privata;
  EXPECT_EQ(Contenuto(copia), Contenuto(a / "Solaio1_Data" / privata));
  EXPECT_EQ(Permessi(copia) & 077, 0u) << std::oct << Permessi(copia);
  if (::geteuid() == 0) {
    const auto altro = processo_figlio::EseguiNelFiglio(
        [&] {
          std::string byte;
          return LeggiFileIntero(copia.string(), byte).Ok ? std::string("letta") : "rifiutata";
        },
        true);
    if (altro) {
      EXPECT_EQ(*altro, "rifiutata");
    }
  }
  fs::remove_all(a);
  fs::remove_all(b);
  fs::remove_all(segreti);
}

// A backup saved as "Solaio1.bak" beside the working copy has an images folder of its own, and
// an old backup that names the working copy's folder ("\Solaio1_Data", as earlier versions
// named it) still reaches its pictures: removing a picture in Solaio1.QFS deletes none of the
// backups' files. A folder of the new name that is a link to another project's folder takes no
// picture, and says why.
TEST(SalvaConNome, UnaCopiaDiAltraEstensioneTieneLeSueImmagini) {
  const fs::path a = Cartella("bak");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  const std::vector<std::string> nomi = p.NomiImmagini;
  Progetto vecchio = p;
  ASSERT_TRUE(SalvaFile(vecchio, (a / "Vecchio.bak").string()).Ok);  // lists "\Solaio1_Data"
  fs::create_symlink("Solaio1_Data", a / "Collegato_Data");

  ui.scelte.push_back((a / "Solaio1.bak").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_EQ(p.CartellaDati, "\\Solaio1.bak_Data");
  EXPECT_EQ(ElencoNelFile(a / "Solaio1.bak"), nomi);

  ui.messaggi.clear();
  ui.scelte.push_back((a / "Collegato.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(ElencoNelFile(a / "Collegato.QFS").empty());
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("è un collegamento simbolico a un'altra cartella"),
            std::string::npos) << ui.messaggi[0].testo;
  // A link that leads nowhere is said to.
  ui.messaggi.clear();
  fs::create_symlink("Sparita_Data", a / "Sparito_Data");
  Progetto bak = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  ASSERT_TRUE(LeggiFile(bak, (a / "Solaio1.bak").string()).Ok);
  bak.NomeFile = (a / "Solaio1.bak").string();
  ui.scelte.push_back((a / "Sparito.QFS").string());
  ASSERT_TRUE(SalvaConNome(bak, ui));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("è un collegamento simbolico che non porta a nessuna "
                                      "cartella"),
            std::string::npos) << ui.messaggi[0].testo;

  ui.messaggi.clear();
  TogliPrima(a / "Solaio1.QFS", ui);
  for (const std::string& n : nomi) {
    EXPECT_TRUE(fs::is_regular_file(a / "Solaio1.bak_Data" / n)) << n;
    EXPECT_TRUE(fs::is_regular_file(a / "Solaio1_Data" / n)) << n;  // Vecchio.bak lists it
  }
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("elencata anche in Vecchio.bak"), std::string::npos)
      << ui.messaggi[0].testo;
  Progetto letto = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  ASSERT_TRUE(LeggiFile(letto, (a / "Vecchio.bak").string()).Ok);
  EXPECT_EQ(letto.CartellaDati, "\\Solaio1_Data");
  for (const VoceImmagine& v : VociImmagini(letto, ApriGestioneImmagini(letto)))
    EXPECT_TRUE(v.Esiste) << v.Nome;
  fs::remove_all(a);
}

// Two copies of the program on one project, each taking snapshots and removing one: the file
// keeps every picture either listed, and loses only the one removed.
TEST(IstantaneaDiUnProgettoSalvato, DueCopieDelProgrammaNonSiTolgonoLeImmagini) {
  const fs::path a = Cartella("due_copie");
  InterfacciaFinta ui;
  Progetto copiaA = ProgettoSalvato(a);
  Progetto copiaB = copiaA;
  ASSERT_TRUE(SalvaIstantanea3D(copiaA, ui, Fotografo(), "100000"));
  ASSERT_TRUE(SalvaIstantanea3D(copiaB, ui, Fotografo(), "110000"));
  const std::string diA = "S20261213100000.BMP", diB = "S20261213110000.BMP";
  EXPECT_EQ(ElencoNelFile(copiaA.NomeFile), (std::vector<std::string>{diA, diB}));
  EXPECT_FALSE(ProgettoModificato(copiaB));

  copiaA.LatoX += 50;  // an edit not saved: only the list is written
  ASSERT_TRUE(SalvaIstantanea3D(copiaA, ui, Fotografo(), "120000"));
  const std::string altraDiA = "S20261213120000.BMP";
  EXPECT_EQ(ElencoNelFile(copiaA.NomeFile), (std::vector<std::string>{diA, diB, altraDiA}));

  // B removes its own picture, knowing nothing of A's second one.
  GestioneImmagini g = ApriGestioneImmagini(copiaB);
  SelezionaImmagine(g, 1);
  ASSERT_TRUE(CancellaImmagine(g));
  ASSERT_TRUE(ConfermaImmagini(copiaB, g, ui, false).Scritto);
  EXPECT_EQ(ElencoNelFile(copiaA.NomeFile), (std::vector<std::string>{diA, altraDiA}));
  EXPECT_FALSE(fs::exists(a / "Solaio1_Data" / diB));
  EXPECT_TRUE(fs::exists(a / "Solaio1_Data" / altraDiA));
  fs::remove_all(a);
}

// A Save As killed while it writes the pictures, then tried again: the copies already made are
// taken as they are, no "_2" name appears and no temporary file stays.
TEST(SalvaConNome, RiprovataDopoUnaInterruzioneNonRaddoppia) {
  const fs::path a = Cartella("uccisa_a"), b = Cartella("uccisa_b");
  InterfacciaFinta ui;
  Progetto p = ProgettoConDueIstantanee(a, ui);
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "101012"));
  const std::vector<std::string> nomi = p.NomiImmagini;
  // The first picture small, the others whole: the child is killed writing the second.
  std::ofstream(a / "Solaio1_Data" / nomi[0], std::ios::binary | std::ios::trunc) << std::string(1000, 'B');
  processo_figlio::UccidiScrivendoOltre(4000, [&] {
    InterfacciaFinta figlio;
    figlio.scelte.push_back((b / "Nuovo.QFS").string());
    SalvaConNome(p, figlio);
  });
  ASSERT_FALSE(fs::exists(b / "Nuovo.QFS"));
  ASSERT_TRUE(fs::exists(b / "Nuovo_Data" / nomi[0]));  // the first copy was made
  ASSERT_FALSE(Temporanei(b / "Nuovo_Data").empty());   // the second was being written

  ui.messaggi.clear();
  ui.scelte.push_back((b / "Nuovo.QFS").string());
  ASSERT_TRUE(SalvaConNome(p, ui));
  EXPECT_TRUE(ui.messaggi.empty());
  EXPECT_EQ(p.NomiImmagini, nomi);
  EXPECT_TRUE(Temporanei(b / "Nuovo_Data").empty());
  size_t file = 0;
  for (const auto& f : fs::directory_iterator(b / "Nuovo_Data")) {
    ++file;
    EXPECT_EQ(Contenuto(f.path()), Contenuto(a / "Solaio1_Data" / f.path().filename())) << f.path();
  }
  EXPECT_EQ(file, nomi.size());
  fs::remove_all(a);
  fs::remove_all(b);
}

namespace {

constexpr uid_t kUtente = processo_figlio::kNobody, kCollega = 1;  // daemon
constexpr gid_t kGruppoUtente = processo_figlio::kNogroup;

}  // namespace

// Copies into the new project's images folder: a picture of a group the new folder does not
// have loses its group bits there (no member of the new group reads what it could not read); a
// file already in the new folder with the same bytes is taken as the copy only when it is the
// user's and no more open than the picture, otherwise the user gets a copy of her own.
TEST(SalvaConNome, UnaCopiaNonSiApreAUnAltroGruppoNeAdottaIlFileDiUnCollega) {
  constexpr gid_t kSegreto = 1002, kStudio = 1003;
  struct Caso {
    const char* nome;
    gid_t gruppoCartella;           // the new folder's group (setgid)
    uid_t proprietarioPresente;     // of the same-content file already there; -1: none
    mode_t permessiPresente;
    mode_t attesi;                  // of the copy listed
    bool adottato;                  // the file already there is the one listed
  };
  const Caso casi[] = {
      {"altro_gruppo", kStudio, static_cast<uid_t>(-1), 0, 0600, false},
      {"stesso_gruppo", kSegreto, static_cast<uid_t>(-1), 0, 0640, false},
      {"presente_del_collega", kSegreto, kCollega, 0666, 0640, false},
      {"presente_troppo_aperto", kSegreto, 0, 0666, 0640, false},
      {"presente_proprio", kSegreto, 0, 0640, 0640, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path a = Cartella(std::string("gruppo_a_") + c.nome), b = Cartella(std::string("gruppo_b_") + c.nome);
    InterfacciaFinta ui;
    Progetto p = ProgettoConDueIstantanee(a, ui);
    for (const std::string& n : p.NomiImmagini) {
      ASSERT_EQ(::chown((a / "Solaio1_Data" / n).c_str(), 0, kSegreto), 0);
      ASSERT_EQ(::chmod((a / "Solaio1_Data" / n).c_str(), 0640), 0);
    }
    ASSERT_EQ(::chown(b.c_str(), 0, c.gruppoCartella), 0);
    ASSERT_EQ(::chmod(b.c_str(), 02777), 0);
    const std::string foto = p.NomiImmagini[0];
    if (c.proprietarioPresente != static_cast<uid_t>(-1)) {
      fs::create_directories(b / "New_Data");
      fs::copy_file(a / "Solaio1_Data" / foto, b / "New_Data" / foto);
      ASSERT_EQ(::chown((b / "New_Data" / foto).c_str(), c.proprietarioPresente, c.gruppoCartella), 0);
      ASSERT_EQ(::chmod((b / "New_Data" / foto).c_str(), c.permessiPresente), 0);
    }
    ui.scelte.push_back((b / "New.QFS").string());
    ASSERT_TRUE(SalvaConNome(p, ui));
    ASSERT_EQ(p.NomiImmagini.size(), 2u);
    EXPECT_EQ(p.NomiImmagini[0] == foto, c.adottato || c.proprietarioPresente == static_cast<uid_t>(-1));
    for (const std::string& n : p.NomiImmagini) {
      struct stat st {};
      ASSERT_EQ(::stat((b / "New_Data" / n).c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, c.attesi) << n;
      EXPECT_EQ(st.st_uid, ::geteuid()) << n;
    }
  }
}
