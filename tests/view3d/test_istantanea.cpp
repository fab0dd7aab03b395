// The snapshot: BMP layout, the command's folder, names and failures, and the off-screen
// render of the default project written to build/artifacts.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>
#include <utility>

#ifdef CALBRIX_HAVE_CAIRO
#include <cairo.h>
#endif

#include "../comune/foro_prova.h"
#include "../files/albero_sentinella.h"
#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../files/temporanei.h"
#include "model/cliente_carichi.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/stato.h"
#include "view3d/fuori_schermo.h"
#include "view3d/immagine3d.h"
#include "view3d/istantanea3d.h"
#include "view3d/vista3d.h"

namespace fs = std::filesystem;

namespace {

uint32_t Leggi32(const std::vector<uint8_t>& b, size_t pos) {
  return b[pos] | (b[pos + 1] << 8) | (b[pos + 2] << 16) | (static_cast<uint32_t>(b[pos + 3]) << 24);
}
uint16_t Leggi16(const std::vector<uint8_t>& b, size_t pos) { return b[pos] | (b[pos + 1] << 8); }

Immagine3D Tinta(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Immagine3D img;
  img.Larghezza = w;
  img.Altezza = h;
  for (int i = 0; i < w * h; ++i) img.RGB.insert(img.RGB.end(), {r, g, b});
  return img;
}

void Scrivi(const fs::path& f, const std::string& testo) { std::ofstream(f, std::ios::binary) << testo; }

std::string Contenuto(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path CartellaProva(const std::string& nome) {
  const fs::path d = fs::temp_directory_path() / ("calbrix_istantanea_" + nome);
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

// A titled project in a folder of its own, as the command finds it.
Progetto ProgettoSalvato(const fs::path& cartella) {
  Progetto p;
  NuovoProgetto(p);
  CalcolaCarichi(p);  // as the program holds it: saved, it asks nothing about typed loads
  p.NomeFile = (cartella / "Solaio1.QFS").string();
  p.CartellaProgetto = cartella.string();
  p.DataOggi = "20261212";
  EXPECT_TRUE(SalvaFile(p, p.NomeFile).Ok);
  SegnaSalvato(p);
  return p;
}

Fotografo3D FotografoFinto(bool riesce) {
  return [riesce](int w, int h, std::string& motivo) -> std::optional<Immagine3D> {
    if (!riesce) {
      motivo = "contesto assente";
      return std::nullopt;
    }
    return Tinta(w, h, 10, 20, 30);
  };
}

}  // namespace

TEST(BMP, IntestazioneERigheConLarghezzaVera) {
  // 401 x 300: rows of 3 x 401 = 1203 bytes padded to 1204; the header keeps width 401 (a
  // width rounded up to 404 would add three columns that were never drawn).
  Immagine3D img = Tinta(401, 300, 200, 100, 50);
  img.RGB[0] = 1;  // bottom-left pixel: red 1, green 100, blue 50
  const auto b = DatiBMP(img);
  const uint32_t riga = 1204, pixel = riga * 300;
  ASSERT_EQ(b.size(), 54 + pixel);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(Leggi32(b, 2), 54 + pixel);
  EXPECT_EQ(Leggi32(b, 6), 0u);
  EXPECT_EQ(Leggi32(b, 10), 54u);
  EXPECT_EQ(Leggi32(b, 14), 40u);
  EXPECT_EQ(Leggi32(b, 18), 401u);
  EXPECT_EQ(Leggi32(b, 22), 300u);  // positive: bottom-up
  EXPECT_EQ(Leggi16(b, 26), 1);
  EXPECT_EQ(Leggi16(b, 28), 24);
  EXPECT_EQ(Leggi32(b, 30), 0u);
  EXPECT_EQ(Leggi32(b, 34), pixel);
  for (size_t pos : {38u, 42u, 46u, 50u}) EXPECT_EQ(Leggi32(b, pos), 0u);
  // Blue, green, red; the first stored row is the bottom row; padding bytes are zero.
  EXPECT_EQ(b[54], 50);
  EXPECT_EQ(b[55], 100);
  EXPECT_EQ(b[56], 1);
  EXPECT_EQ(b[54 + 1203], 0);
  EXPECT_EQ(b[54 + riga], 50);
  // A width that is a multiple of 4 has no padding: 704 x 421 gives 54 + 704 x 3 x 421 bytes.
  EXPECT_EQ(DatiBMP(Tinta(704, 421, 0, 0, 0)).size(), 889206u);
}

TEST(BMP, ScritturaFallitaRestituisceFalso) {
  const fs::path d = CartellaProva("bmp");
  EXPECT_FALSE(SalvaBMP3D((d / "manca" / "x.bmp").string(), Tinta(4, 4, 0, 0, 0)));
  EXPECT_FALSE(SalvaBMP3D((d / "vuota.bmp").string(), Immagine3D{}));
  EXPECT_FALSE(fs::exists(d / "vuota.bmp"));
  ASSERT_TRUE(SalvaBMP3D((d / "ok.bmp").string(), Tinta(5, 3, 0, 0, 0)));
  EXPECT_EQ(fs::file_size(d / "ok.bmp"), 54u + 16u * 3u);
}

TEST(Istantanea, SalvataElencataEAnnunciata) {
  const fs::path d = CartellaProva("ok");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "204500"));
  EXPECT_EQ(p.CartellaDati, "\\Solaio1_Data");
  ASSERT_EQ(p.NumImmagini(), 1);
  EXPECT_EQ(p.NomiImmagini[0], "S20261212204500.BMP");
  const fs::path file = d / "Solaio1_Data" / "S20261212204500.BMP";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 889206u);
  EXPECT_TRUE(fs::exists(d / "Solaio1.QFS"));  // the project was saved with its longer list
  EXPECT_FALSE(ProgettoModificato(p));  // ... so "Nuovo" has nothing to ask about
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].titolo, "CALBRIX");
  EXPECT_EQ(ui.messaggi[0].testo, "Immagine:\nS20261212204500.BMP\nsalvata con successo nella "
                                  "cartella:\n" + d.string() + "/Solaio1_Data");

  // A second snapshot in the same second gets a suffix instead of replacing the first.
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "204500"));
  ASSERT_EQ(p.NumImmagini(), 2);
  EXPECT_EQ(p.NomiImmagini[1], "S20261212204500_2.BMP");
  EXPECT_TRUE(fs::exists(d / "Solaio1_Data" / "S20261212204500.BMP"));
  EXPECT_TRUE(fs::exists(d / "Solaio1_Data" / "S20261212204500_2.BMP"));
}

TEST(Istantanea, CartellaRifattaQuandoManca) {
  const fs::path d = CartellaProva("cartella");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "100000"));
  // The folder removed by hand after the first image: the next snapshot makes it again.
  fs::remove_all(d / "Solaio1_Data");
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "100001"));
  EXPECT_TRUE(fs::exists(d / "Solaio1_Data" / "S20261212100001.BMP"));
  EXPECT_EQ(p.NumImmagini(), 2);
}

// A project file the snapshot could not record the picture in (a folder in its place; a file
// the user may only read) is found out first: nothing is drawn, written or listed, and the
// message names the file.
TEST(Istantanea, UnFileDelProgettoNonScrivibileSiControllaPrima) {
  struct Caso {
    const char* cosa;
    bool comeUtente;
    std::function<void(const fs::path&)> prepara;
  };
  const Caso casi[] = {
      {"una cartella al posto del file", false,
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directories(f);
       }},
      {"un file di sola lettura per l'utente", true,
       [](const fs::path& f) {
         fs::permissions(f.parent_path(), fs::perms::all);
         fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::others_read);
       }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    const fs::path d = CartellaProva("non_scrivibile");
    Progetto p = ProgettoSalvato(d);
    c.prepara(d / "Solaio1.QFS");
    const auto prima = albero_sentinella::Fotografa(d);
    const std::optional<std::string> esito = processo_figlio::EseguiNelFiglio(
        [&] {
          InterfacciaFinta ui;
          Progetto q = p;
          bool fotografata = false;
          const Fotografo3D spia = [&](int w, int h, std::string& m) {
            fotografata = true;
            return FotografoFinto(true)(w, h, m);
          };
          std::string e = SalvaIstantanea3D(q, ui, spia, "120000") ? "elencata" : "rifiutata";
          e += fotografata ? " fotografata " : " ";
          e += std::to_string(q.NumImmagini());
          for (const auto& m : ui.messaggi) e += "\n" + m.testo;
          return e;
        },
        c.comeUtente);
    if (!esito) {
      std::cout << "[ SALTATO  ] " << c.cosa << ": impossibile cedere i privilegi\n";
      continue;
    }
    EXPECT_EQ(esito->rfind("rifiutata 0\n", 0), 0u) << *esito;
    EXPECT_NE(esito->find((d / "Solaio1.QFS").string()), std::string::npos) << *esito;
    EXPECT_EQ(albero_sentinella::Fotografa(d), prima);
  }
}

// The picture is written as a new file through a temporary file of its own: a link where the
// old fixed temporary name or the picture's own name stood never makes a snapshot write outside
// the project, a user's file of either name is never consumed, and a snapshot killed while
// writing leaves nothing that the next one does not remove.
TEST(Istantanea, NienteSiScriveAttraversoUnCollegamento) {
  const fs::path d = CartellaProva("collegamenti");
  const fs::path fuori = CartellaProva("collegamenti_fuori");
  Scrivi(fuori / "Importante.docx", "dati importanti");
  fs::create_directories(d / "Solaio1_Data");
  // The old temporary name, a link outside; the user's own file of the old temporary name; the
  // picture's own name, a link leading to a file that does not exist yet.
  fs::create_symlink(fuori / "Importante.docx", d / "Solaio1_Data" / "S20261212204500.BMP.tmp");
  Scrivi(d / "Solaio1_Data" / "S20261212204501.BMP.tmp", "appunti dell'utente");
  fs::create_symlink(fuori / "Nuovo.BMP", d / "Solaio1_Data" / "S20261212204502.BMP");
  const auto primaFuori = albero_sentinella::Fotografa(fuori);
  const auto prima = albero_sentinella::Fotografa(d);
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  for (const char* ora : {"204500", "204501", "204502"})
    ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), ora));
  EXPECT_EQ(p.NomiImmagini,
            (std::vector<std::string>{"S20261212204500.BMP", "S20261212204501.BMP",
                                      "S20261212204502_2.BMP"}));
  EXPECT_EQ(albero_sentinella::Fotografa(fuori), primaFuori);
  const auto dopo = albero_sentinella::Fotografa(d);
  for (const auto& [voce, descrizione] : prima) EXPECT_EQ(dopo.at(voce), descrizione) << voce;
  for (const std::string& n : p.NomiImmagini)
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "Solaio1_Data" / n))) << n;
  EXPECT_TRUE(Temporanei(d / "Solaio1_Data").empty());
}

TEST(Istantanea, UnaFotografiaInterrottaNonLasciaFile) {
  const fs::path d = CartellaProva("interrotta");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "100000"));
  // Killed by the file-size limit in the middle of the picture, as a kill -9 would.
  processo_figlio::UccidiScrivendoOltre(4096, [&] {
    InterfacciaFinta u;
    SalvaIstantanea3D(p, u, FotografoFinto(true), "100100");
  });
  ASSERT_EQ(Temporanei(d / "Solaio1_Data").size(), 1u);
  EXPECT_FALSE(fs::exists(d / "Solaio1_Data" / "S20261212100100.BMP"));
  // The next snapshot takes its place and removes what the killed one left.
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "100200"));
  EXPECT_TRUE(Temporanei(d / "Solaio1_Data").empty());
  EXPECT_EQ(p.NumImmagini(), 2);
}

namespace {

// The pictures in a project's images folder and those its file lists.
std::pair<std::set<std::string>, std::set<std::string>> SuDiscoEElencate(const Progetto& p) {
  std::set<std::string> suDisco, elencate;
  for (const auto& f : fs::directory_iterator(fs::path(p.CartellaProgetto) / "Solaio1_Data"))
    suDisco.insert(f.path().filename().string());
  Progetto letto = p;
  NuovoProgetto(letto);
  EXPECT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
  elencate.insert(letto.NomiImmagini.begin(), letto.NomiImmagini.end());
  return {suDisco, elencate};
}

}  // namespace

// Snapshots killed at any moment, as a kill -9 would, at times spread over a snapshot's length:
// after the next snapshot every picture in the images folder is listed, every picture listed
// is there, and no temporary file is left.
TEST(Istantanea, UccisaInQualsiasiMomentoNonLasciaImmaginiFuoriElenco) {
  const fs::path d = CartellaProva("uccise");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "090000"));
  // One snapshot in a child process, timed as the killed ones will be.
  const auto fotografaNelFiglio = [&](int k) {
    const pid_t figlio = ::fork();
    if (figlio == 0) {
      InterfacciaFinta u;
      SalvaIstantanea3D(p, u, FotografoFinto(true), "1000" + std::to_string(10 + k));
      ::_exit(0);
    }
    return figlio;
  };
  const auto inizio = std::chrono::steady_clock::now();
  ASSERT_GT(::waitpid(fotografaNelFiglio(0), nullptr, 0), 0);
  const auto durata = std::max<long long>(
      1, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                               inizio)
             .count());
  std::mt19937 caso(20261212);
  // Few enough that the pictures of those that finish stay under the limit.
  for (int k = 1; k <= 16; ++k) {
    const pid_t figlio = fotografaNelFiglio(k);
    ASSERT_GE(figlio, 0);
    // Mostly in its second half, where the picture and the project file are written.
    std::this_thread::sleep_for(
        std::chrono::microseconds(durata / 3 + caso() % (durata - durata / 3 + durata / 4)));
    ::kill(figlio, SIGKILL);
    ::waitpid(figlio, nullptr, 0);
  }
  Progetto q = p;
  NuovoProgetto(q);
  ASSERT_TRUE(LeggiFile(q, p.NomeFile).Ok);
  q.NomeFile = p.NomeFile;
  q.DataOggi = p.DataOggi;
  SegnaSalvato(q);
  ASSERT_TRUE(SalvaIstantanea3D(q, ui, FotografoFinto(true), "110000"));
  const auto [suDisco, elencate] = SuDiscoEElencate(q);
  EXPECT_EQ(suDisco, elencate);
  EXPECT_TRUE(Temporanei(d / "Solaio1_Data").empty());
  EXPECT_TRUE(Temporanei(d).empty());
}

// Two snapshots stopped after writing their pictures: one before the project file listed its
// picture, one after (just before naming it). The next snapshot removes the first picture and
// names the second, which the file lists.
TEST(Istantanea, UnaFotografiaFermataDopoLElencoPrendeIlSuoNome) {
  const fs::path d = CartellaProva("ferme");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "090000"));
  const fs::path dati = d / "Solaio1_Data";
  const std::string nonElencata = "S20261212090100.BMP", elencata = "S20261212090200.BMP";
  for (const std::string& nome : {nonElencata, elencata})
    processo_figlio::EseguiNelFiglio(
        [&] {
          FileNuovoInSospeso bmp;
          SalvaBMP3D((dati / nome).string(), Tinta(8, 6, 1, 2, 3), true, nullptr, 0, &bmp);
          if (nome == elencata) {
            Progetto q = p;
            q.NomiImmagini.push_back(nome);
            SalvaFile(q, q.NomeFile);
          }
          ::_exit(0);  // stopped: the picture is never named
          return std::string();
        },
        false);
  ASSERT_EQ(Temporanei(dati).size(), 2u);
  EXPECT_FALSE(fs::exists(dati / elencata));
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "090300"));
  EXPECT_TRUE(Temporanei(dati).empty());
  EXPECT_FALSE(fs::exists(dati / nonElencata));
  EXPECT_EQ(fs::file_size(dati / elencata), DatiBMP(Tinta(8, 6, 1, 2, 3)).size());
  EXPECT_EQ(p.NomiImmagini, (std::vector<std::string>{"S20261212090000.BMP", elencata,
                                                      "S20261212090300.BMP"}));
  const auto [suDisco, elencate] = SuDiscoEElencate(p);
  EXPECT_EQ(suDisco, elencate);
}

// The core refuses the 21st picture as the window does: nothing rendered, written or listed.
TEST(Istantanea, LaVentunesimaNonSiFa) {
  const fs::path d = CartellaProva("ventuno");
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  for (int k = 0; k < 20; ++k) {
    char ora[8];
    std::snprintf(ora, sizeof ora, "1000%02d", k);
    ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), ora));
  }
  ASSERT_EQ(p.NumImmagini(), 20);
  const auto prima = albero_sentinella::Fotografa(d);
  ui.messaggi.clear();
  bool fotografata = false;
  const Fotografo3D spia = [&](int w, int h, std::string& m) {
    fotografata = true;
    return FotografoFinto(true)(w, h, m);
  };
  EXPECT_FALSE(SalvaIstantanea3D(p, ui, spia, "110000"));
  EXPECT_FALSE(fotografata);
  EXPECT_EQ(p.NumImmagini(), 20);
  EXPECT_EQ(albero_sentinella::Fotografa(d), prima);
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_EQ(ui.messaggi[0].testo,
            "Numero massimo delle immagini memorizzabili = 20. Limite raggiunto. Usare 'Gestione "
            "immagini' per eliminare eventuali file non più utili.");
}

// A snapshot records its picture without writing edits the user has not saved: the file on disk
// keeps the saved values and takes the picture's name; the project stays marked as changed, so
// that closing still asks; the message says so.
TEST(Istantanea, LeModificheNonSalvateNonVengonoScritte) {
  const fs::path d = CartellaProva("modifiche");
  Progetto p = ProgettoSalvato(d);
  const float latoSalvato = p.LatoX;
  p.LatoX = latoSalvato + 101;
  p.GammaG1 = 1.4f;
  InterfacciaFinta ui;
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "130000"));
  Progetto letto = p;
  NuovoProgetto(letto);
  ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
  EXPECT_FLOAT_EQ(letto.LatoX, latoSalvato);
  EXPECT_FLOAT_EQ(letto.GammaG1, 1.3f);
  EXPECT_EQ(letto.CartellaDati, "\\Solaio1_Data");
  ASSERT_EQ(letto.NumImmagini(), 1);
  EXPECT_EQ(letto.NomiImmagini[0], "S20261212130000.BMP");
  EXPECT_FLOAT_EQ(p.LatoX, latoSalvato + 101);
  EXPECT_EQ(p.NumImmagini(), 1);
  EXPECT_TRUE(ProgettoModificato(p));
  ASSERT_EQ(ui.messaggi.size(), 1u);
  EXPECT_NE(ui.messaggi[0].testo.find("le altre modifiche non sono ancora salvate"), std::string::npos);
  // Saved, the edits and the picture are in the file, and nothing is left to ask about.
  ASSERT_TRUE(SalvaProgetto(p, ui));
  EXPECT_FALSE(ProgettoModificato(p));
  // A second snapshot with no edit pending writes the project as it is.
  ASSERT_TRUE(SalvaIstantanea3D(p, ui, FotografoFinto(true), "130001"));
  EXPECT_FALSE(ProgettoModificato(p));
  NuovoProgetto(letto);
  ASSERT_TRUE(LeggiFile(letto, p.NomeFile).Ok);
  EXPECT_FLOAT_EQ(letto.LatoX, latoSalvato + 101);
  EXPECT_EQ(letto.NumImmagini(), 2);
}

// An images folder the system cannot use (a loop of links, a link into a folder the user may
// not search, a name longer than the file system takes): the snapshot never throws, lists
// nothing, and the Italian message names the folder and the reason.
TEST(Istantanea, CartellaInutilizzabileDettaInItaliano) {
  struct Caso {
    const char* cosa;
    std::string titolo;  // the project file's title
    std::function<void(const fs::path&)> prepara;
    const char* motivo;
    bool comeUtente = false;
  };
  const std::string lungo(251, 'L');  // "<251>.QFS" is 255 bytes; "<251>_Data" is 256
  const std::vector<Caso> casi = {
      {"ciclo di collegamenti", "Solaio1.QFS",
       [](const fs::path& d) {
         fs::create_symlink("Anello_Data", d / "Solaio1_Data");
         fs::create_symlink("Solaio1_Data", d / "Anello_Data");
       },
       "ciclo di collegamenti simbolici"},
      {"nome troppo lungo", lungo + ".QFS", [](const fs::path&) {}, "troppo lungo"},
      {"collegamento a una cartella chiusa", "Solaio1.QFS",
       [](const fs::path& d) {
         fs::create_directories(d / "chiusa" / "dentro");
         fs::permissions(d / "chiusa", fs::perms::owner_all);  // nobody may not search it
         fs::create_directory_symlink(d / "chiusa" / "dentro", d / "Solaio1_Data");
         fs::permissions(d, fs::perms::all);
       },
       "autorizzazione", true},
  };
  for (const Caso& c : casi) {
    for (const int elencate : {0, 1}) {
      SCOPED_TRACE(std::string(c.cosa) + (elencate ? ", dopo una prima immagine" : ""));
      const fs::path d = CartellaProva("inutilizzabile");
      c.prepara(d);
      Progetto p;
      NuovoProgetto(p);
      p.NomeFile = (d / c.titolo).string();
      p.CartellaProgetto = d.string();
      p.DataOggi = "20261212";
      if (elencate) {
        p.CartellaDati = "\\" + c.titolo.substr(0, c.titolo.size() - 4) + "_Data";
        p.NomiImmagini = {"S20261212000000.BMP"};
      }
      const auto prima = albero_sentinella::Fotografa(d);
      const auto prova = [&]() -> std::string {
        InterfacciaFinta ui;
        Progetto q = p;
        std::string esito;
        try {
          esito = SalvaIstantanea3D(q, ui, FotografoFinto(true), "140000") ? "elencata" : "rifiutata";
        } catch (const std::exception& e) {
          return std::string("eccezione: ") + e.what();
        }
        esito += " " + std::to_string(q.NumImmagini());
        for (const auto& m : ui.messaggi) esito += "\n" + m.testo;
        return esito;
      };
      const std::optional<std::string> esito =
          c.comeUtente ? processo_figlio::EseguiNelFiglio(prova, true) : prova();
      if (!esito) {
        std::cout << "[ SALTATO  ] " << c.cosa << ": impossibile cedere i privilegi\n";
        continue;
      }
      EXPECT_EQ(esito->rfind("rifiutata " + std::to_string(elencate) + "\n", 0), 0u) << *esito;
      EXPECT_NE(esito->find(c.motivo), std::string::npos) << *esito;
      EXPECT_NE(esito->find(d.string() + "/" + c.titolo.substr(0, c.titolo.size() - 4) + "_Data"),
                std::string::npos) << *esito;
      EXPECT_EQ(esito->find("filesystem"), std::string::npos) << *esito;
      EXPECT_EQ(albero_sentinella::Fotografa(d), prima);
      fs::permissions(d, fs::perms::owner_all);
    }
  }
}

TEST(Istantanea, FallimentoDettoENienteElencato) {
  struct Caso {
    const char* cosa;
    bool rendeRiesce;
    bool discoPieno;  // the file-size limit stands in for a full disk
    const char* inizioMessaggio;
  };
  const Caso casi[] = {
      {"disegno fallito", false, false, "Impossibile creare l'immagine della vista 3D.\ncontesto assente"},
      {"scrittura fallita", true, true, "Impossibile scrivere il file dell'immagine:\nIl file supera"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    const fs::path d = CartellaProva("fallita");
    Progetto p = ProgettoSalvato(d);
    const std::string salvato = Contenuto(d / "Solaio1.QFS");
    InterfacciaFinta ui;
    rlimit prima{};
    ::getrlimit(RLIMIT_FSIZE, &prima);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    if (c.discoPieno) {
      rlimit piccolo = prima;
      piccolo.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &piccolo);
    }
    const bool riuscita = SalvaIstantanea3D(p, ui, FotografoFinto(c.rendeRiesce), "204500");
    ::setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, segnale);
    EXPECT_FALSE(riuscita);
    EXPECT_EQ(p.NumImmagini(), 0);
    EXPECT_TRUE(p.NomiImmagini.empty());
    EXPECT_EQ(Contenuto(d / "Solaio1.QFS"), salvato);  // nothing saved
    EXPECT_FALSE(fs::is_regular_file(d / "Solaio1_Data" / "S20261212204500.BMP"));
    // Not a byte left behind in the images folder.
    if (fs::exists(d / "Solaio1_Data")) {
      EXPECT_TRUE(fs::is_empty(d / "Solaio1_Data"));
    }
    ASSERT_EQ(ui.messaggi.size(), 1u);
    EXPECT_EQ(ui.messaggi[0].testo.rfind(c.inizioMessaggio, 0), 0u) << ui.messaggi[0].testo;
    EXPECT_EQ(ui.messaggi[0].titolo, "Attenzione!");
  }
}

#ifdef CALBRIX_HAVE_EGL

namespace {

// Where a model point lands in the picture, worked through the same matrices by hand: model
// cm to view units, the turn about Z, gluLookAt from (50, 50, 2 x Elevazione3D) with up
// (-1000, -1000, -10), glOrtho(-141, 141, -150, 150) on the square viewport of the picture's
// width centred vertically. Returns (column, row from the bottom).
std::pair<int, int> Proietta(const Progetto& p, const Parametri3D& v, int w, int h, float x, float y,
                             float z) {
  const double a = p.Azimut3D * M_PI / 180;
  const double ux = XVista3D(v, x), uy = YVista3D(v, y), uz = ZVista3D(v, z);
  const double rx = std::cos(a) * ux - std::sin(a) * uy, ry = std::sin(a) * ux + std::cos(a) * uy;
  const double e[3] = {50, 50, 2.0 * p.Elevazione3D};
  double f[3] = {-e[0], -e[1], -e[2]};
  const double nf = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  for (double& c : f) c /= nf;
  const double up[3] = {-1000, -1000, -10};
  double s[3] = {f[1] * up[2] - f[2] * up[1], f[2] * up[0] - f[0] * up[2], f[0] * up[1] - f[1] * up[0]};
  const double ns = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (double& c : s) c /= ns;
  const double u[3] = {s[1] * f[2] - s[2] * f[1], s[2] * f[0] - s[0] * f[2], s[0] * f[1] - s[1] * f[0]};
  const double d[3] = {rx - e[0], ry - e[1], uz - e[2]};
  const double xe = s[0] * d[0] + s[1] * d[1] + s[2] * d[2];
  const double ye = u[0] * d[0] + u[1] * d[1] + u[2] * d[2];
  const double oy = std::nearbyint((h - w) * 0.5);
  return {static_cast<int>((xe / 141 + 1) / 2 * w), static_cast<int>(oy + (ye / 150 + 1) / 2 * w)};
}

std::array<int, 3> Pixel(const Immagine3D& img, std::pair<int, int> pos) {
  const size_t i = (static_cast<size_t>(pos.second) * img.Larghezza + pos.first) * 3;
  return {img.RGB[i], img.RGB[i + 1], img.RGB[i + 2]};
}

bool Bianco(std::array<int, 3> c) { return c[0] > 250 && c[1] > 250 && c[2] > 250; }
bool Grigio(std::array<int, 3> c) {
  return !Bianco(c) && std::abs(c[0] - c[1]) < 12 && std::abs(c[1] - c[2]) < 12;
}

void CopiaPng(const Immagine3D& img, const std::string& nome) {
#ifdef CALBRIX_HAVE_CAIRO
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.Larghezza, img.Altezza);
  unsigned char* dati = cairo_image_surface_get_data(s);
  const int passo = cairo_image_surface_get_stride(s);
  cairo_surface_flush(s);
  for (int y = 0; y < img.Altezza; ++y)
    for (int x = 0; x < img.Larghezza; ++x) {
      const uint8_t* sorgente = &img.RGB[(static_cast<size_t>(img.Altezza - 1 - y) * img.Larghezza + x) * 3];
      uint32_t* dest = reinterpret_cast<uint32_t*>(dati + y * passo) + x;
      *dest = (sorgente[0] << 16) | (sorgente[1] << 8) | sorgente[2];
    }
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, nome.c_str());
  cairo_surface_destroy(s);
#endif
}

// The default project of a design method, seen from the snapshots' elevation, with or
// without the structure shown.
Progetto ProgettoVista(Metodo metodo, int struttura) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Elevazione3D = 22;
  p.Mostra3DStruttura = struttura;
  return p;
}

}  // namespace

TEST(FuoriSchermo, ProgettoPredefinitoDisegnatoSenzaDisplay) {
  fs::create_directories(CALBRIX_ARTIFACTS);
  struct Caso {
    const char* nome;
    int metodo;
    int struttura;
  };
  const Caso casi[] = {{"vista3d_metodo_A", 0, 0}, {"vista3d_metodo_B", 1, 0},
                       {"vista3d_metodo_C", 2, 0}, {"vista3d_metodo_B_struttura", 1, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoVista(static_cast<Metodo>(c.metodo), c.struttura);
    Parametri3D v;
    ScalaVista3D(p, v, 704, 421);
    std::string motivo;
    const auto img = FotografoFuoriSchermo(p, v)(704, 421, motivo);
    ASSERT_TRUE(img) << motivo;
    // The picture's own view, the one the photographer fits to it.
    const Parametri3D foto = AdattaVista3D(p, v, 704, 421);
    EXPECT_FLOAT_EQ(p.SpessoreFerri3D, 3);  // the screen's bar width comes back
    ASSERT_EQ(img->Larghezza, 704);
    ASSERT_EQ(img->Altezza, 421);
    // Background in the corners; the topping (grey) near the slab's corner at the origin and
    // the far one, both over a bay of hollow blocks, which show through it (brown) when the
    // structure makes the concrete see-through; through the middle of the opening, the
    // background.
    EXPECT_TRUE(Bianco(Pixel(*img, {0, 0})));
    EXPECT_TRUE(Bianco(Pixel(*img, {703, 420})));
    for (auto [x, y] : {std::pair{30.0f, 30.0f}, std::pair{480.0f, 400.0f}}) {
      const auto px = Pixel(*img, Proietta(p, foto, 704, 421, x, y, 24));
      const bool laterizio = !Bianco(px) && px[0] > px[2] + 30;
      EXPECT_TRUE(c.struttura ? laterizio : Grigio(px))
          << x << "," << y << ": " << px[0] << " " << px[1] << " " << px[2];
    }
    const StatoSolaio& st = p.Stato[StatoOpera::Post];
    const auto foro = Pixel(*img, Proietta(p, foto, 704, 421, st.DistXForo + st.DimXForo / 2,
                                           st.DistYForo + st.DimYForo / 2, 24));
    EXPECT_TRUE(Bianco(foro)) << foro[0] << " " << foro[1] << " " << foro[2];
    const std::string base = std::string(CALBRIX_ARTIFACTS) + "/" + c.nome;
    ASSERT_TRUE(SalvaBMP3D(base + ".bmp", *img));
    EXPECT_EQ(fs::file_size(base + ".bmp"), 889206u);
    CopiaPng(*img, base + ".png");
  }
}

TEST(FuoriSchermo, LaVistaStaNellaFiguraAQualsiasiDimensione) {
  // The whole slab stays inside the picture, whatever its size and shape and the azimuth: every
  // pixel of the picture's border is background. At 1600 x 1200 the plain fit would make the
  // slab's diagonal 336 view units against the 225 the picture shows up its height.
  struct Caso {
    int w, h, azimut;
  };
  const Caso casi[] = {{1600, 1200, 120}, {1600, 1200, 45}, {2000, 600, 0}, {600, 1000, 90},
                       {704, 421, 30},    {300, 200, 120}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " azimut " << c.azimut);
    Progetto p;
    NuovoProgetto(p);
    p.Elevazione3D = 22;
    p.Azimut3D = c.azimut;
    Parametri3D v;
    ScalaVista3D(p, v, c.w, c.h);
    std::string motivo;
    const auto img = RendiFuoriSchermo(p, v, c.w, c.h, motivo);
    ASSERT_TRUE(img) << motivo;
    int bordo = 0, modello = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const bool bianco = Bianco(Pixel(*img, {x, y}));
        if (!bianco) ++modello;
        if (!bianco && (x == 0 || y == 0 || x == c.w - 1 || y == c.h - 1)) ++bordo;
      }
    EXPECT_EQ(bordo, 0);
    EXPECT_GT(modello, c.w * c.h / 100);  // and the slab is drawn
  }
}

// The snapshot for the report is filled by the model: it reaches within a few pixels of two
// opposite sides of the picture (left and right, or top and bottom) and touches none, whatever
// the method, the picture's shape, the azimuth and the elevation, while the user has not zoomed
// the screen's view (zoomed, the picture frames what the screen shows).
TEST(FuoriSchermo, IstantaneaRiempitaDalModello) {
  struct Caso {
    int metodo, w, h, azimut, elevazione, struttura;
  };
  const Caso casi[] = {{0, 704, 421, 120, 22, 0}, {1, 704, 421, 120, 22, 1}, {2, 704, 421, 30, 22, 0},
                       {1, 1408, 842, 200, 120, 0}, {0, 600, 1000, 90, 22, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "metodo " << c.metodo << ", " << c.w << " x " << c.h << ", azimut "
                                    << c.azimut);
    Progetto p = ProgettoVista(static_cast<Metodo>(c.metodo), c.struttura);
    p.Azimut3D = c.azimut;
    p.Elevazione3D = c.elevazione;
    Parametri3D schermo;
    ScalaVista3D(p, schermo, 1300, 800);
    std::string motivo;
    const auto img = FotografoFuoriSchermo(p, schermo)(c.w, c.h, motivo);
    ASSERT_TRUE(img) << motivo;
    int x0 = c.w, x1 = -1, y0 = c.h, y1 = -1;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (!Bianco(Pixel(*img, {x, y}))) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    ASSERT_GE(x1, 0);
    EXPECT_GT(x0, 0);
    EXPECT_GT(y0, 0);
    EXPECT_LT(x1, c.w - 1);
    EXPECT_LT(y1, c.h - 1);
    // 94 % of the picture's width or height, less the rounding of the model's edges to pixels.
    const double pieno = std::max(double(x1 - x0 + 1) / c.w, double(y1 - y0 + 1) / c.h);
    EXPECT_NEAR(pieno, 0.94, 0.02);
    if (c.metodo == 0 && c.w == 704) CopiaPng(*img, std::string(CALBRIX_ARTIFACTS) + "/istantanea_riempita_A.png");
  }
}

namespace {

// The default project, its view fitted to the snapshot's size.
Progetto ProgettoPredefinito3D(Parametri3D& v) {
  Progetto p;
  NuovoProgetto(p);
  p.Elevazione3D = 22;
  ScalaVista3D(p, v, 704, 421);
  return p;
}

// Pixels of the picture whose red, green and blue satisfy the test.
template <typename Test>
int Conta(const Immagine3D& img, Test test) {
  int n = 0;
  for (size_t i = 0; i < img.RGB.size(); i += 3)
    if (test(img.RGB[i], img.RGB[i + 1], img.RGB[i + 2])) ++n;
  return n;
}

}  // namespace

// The picture for the report leaves out the marker of whichever grid row is selected, and the
// screen keeps its marker. Rendered straight, the marker of "Lato X" (code 0) does show: black
// pixels the plain slab does not have.
TEST(FuoriSchermo, IstantaneaSenzaQuotaEvidenziata) {
  Parametri3D v;
  Progetto p = ProgettoPredefinito3D(v);
  auto neri = [](const Immagine3D& img) {
    return Conta(img, [](int r, int g, int b) { return r < 40 && g < 40 && b < 40; });
  };
  std::string motivo;
  const auto senza = RendiFuoriSchermo(p, v, 704, 421, motivo);
  ASSERT_TRUE(senza) << motivo;
  // The plain slab as the snapshot fits it.
  const auto senzaFoto = RendiFuoriSchermo(p, AdattaVista3D(p, v, 704, 421), 704, 421, motivo);
  ASSERT_TRUE(senzaFoto) << motivo;
  for (int codice : {0, 1, 5}) {
    SCOPED_TRACE(codice);
    p.QuotaEvidenziata = codice;
    const auto schermo = RendiFuoriSchermo(p, v, 704, 421, motivo);
    const auto foto = FotografoFuoriSchermo(p, v)(704, 421, motivo);
    ASSERT_TRUE(schermo && foto) << motivo;
    EXPECT_GT(neri(*schermo), neri(*senza) + 20);  // the marker is there on screen
    EXPECT_EQ(foto->RGB, senzaFoto->RGB);         // and not in the snapshot
    EXPECT_EQ(p.QuotaEvidenziata, codice);        // the screen's marker comes back
  }
}

TEST(FuoriSchermo, StrutturaMostraIFerriBlu) {
  Parametri3D v;
  Progetto p = ProgettoPredefinito3D(v);
  auto blu = [](const Immagine3D& img) {
    return Conta(img, [](int r, int g, int b) { return b > r + 60 && b > g + 60; });
  };
  std::string motivo;
  const auto senza = RendiFuoriSchermo(p, v, 704, 421, motivo);
  p.Mostra3DStruttura = 1;
  const auto con = RendiFuoriSchermo(p, v, 704, 421, motivo);
  ASSERT_TRUE(senza && con) << motivo;
  EXPECT_EQ(blu(*senza), 0);
  EXPECT_GT(blu(*con), 500);
}

#endif

namespace {

// A snapshot of 1408 x 842 of p, written under build/artifacts as <nome>.bmp and <nome>.png.
std::optional<Immagine3D> FotografiaScritta(Progetto& p, Parametri3D& v, const std::string& nome) {
  fs::create_directories(CALBRIX_ARTIFACTS);
  ScalaVista3D(p, v, 1408, 842);
  std::string motivo;
  auto img = FotografoFuoriSchermo(p, v)(1408, 842, motivo);
  EXPECT_TRUE(img) << motivo;
  if (!img) return img;
  const std::string base = std::string(CALBRIX_ARTIFACTS) + "/" + nome;
  EXPECT_TRUE(SalvaBMP3D(base + ".bmp", *img));
  CopiaPng(*img, base + ".png");
  return img;
}

}  // namespace

// Snapshots of openings at the slab's sides, with the structure shown, for people to look at:
// members run into the supports and the hollow blocks show through the see-through topping.
TEST(FuoriSchermo, MembriAiBordiDelSolaio) {
  const ForoDiProva casi[] = {{"vista3d_B_intera_luce_Y", 1, 120, 0, 150, 430},
                       {"vista3d_B_angolo", 1, 0, 0, 150, 150},
                       {"vista3d_C_struttura", 2, 120, 130, 150, 150}};
  for (const ForoDiProva& c : casi) {
    SCOPED_TRACE(c.nome);
    Progetto p = ProgettoVista(static_cast<Metodo>(c.metodo), 1);
    PosizionaForo(p, c);
    p.Mostra3DLaterizi = 1;
    Parametri3D v;
    FotografiaScritta(p, v, c.nome);
  }
}

// A method A beam 40 deep on joists of 24, with the structure shown: its bent bottom bar climbs
// at 45 degrees from 1 cm under the beam's own top (z 36.5, over the joist at x 120..132) to the
// bottom run (z 3.5 from x 165): at x 155.5, z = 36.5 - 23.5 = 13, between the stirrups at 148
// and 163, the bar is drawn in blue, where a bar bent only to the joists' depth would already
// lie on the bottom run. The snapshot is also written for people to look at.
TEST(FuoriSchermo, TraveProfondaColFerroPiegatoFinoInCima) {
  Progetto p = ProgettoVista(Metodo::A, 1);
  p.Stato[StatoOpera::Post].CordX.Altezza = 40;
  p.Mostra3DLaterizi = 0;
  Parametri3D v;
  const auto img = FotografiaScritta(p, v, "vista3d_A_trave_40");
  ASSERT_TRUE(img);
  // The middle bar of the lower beam (faces 130..150): 130 + 1 + 3.5 + 5.5 = 140.
  const auto [cx, cy] = Proietta(p, v, 1408, 842, 155.5f, 140, 13);
  bool blu = false;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      const auto px = Pixel(*img, {cx + dx, cy + dy});
      blu |= px[2] > px[0] + 60 && px[2] > px[1] + 60;
    }
  EXPECT_TRUE(blu);
}
