// Two copies of the program on one project file at once: neither loses the pictures the other
// lists, nor lists again those the other removed, nor overwrites unasked what the other saved.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "../files/interfaccia_finta.h"
#include "../files/processo_figlio.h"
#include "../report_doc/progetto_carichi.h"
#include "progetto_in_cartella.h"
#include "model/blocco_progetto.h"
#include "model/comandi_file.h"
#include "model/file_progetto.h"
#include "model/gestione_immagini.h"
#include "model/stato.h"
#include "view3d/istantanea3d.h"

namespace fs = std::filesystem;

namespace {

Fotografo3D Fotografo() { return FotografoUnColore(); }

// A copy of the program that opens the project file.
Progetto Apri(const fs::path& file) {
  Progetto q = ProgettoConCarichi(Metodo::B, UsoSolaio::Solaio, 0);
  EXPECT_TRUE(LeggiFile(q, file.string()).Ok);
  q.NomeFile = file.string();
  q.DataOggi = "20261214";
  SegnaSalvato(q);
  return q;
}

std::vector<std::string> ElencoNelFile(const fs::path& file) {
  Progetto q;
  NuovoProgetto(q);
  EXPECT_TRUE(LeggiFile(q, file.string()).Ok);
  return q.NomiImmagini;
}

// The project file <cartella>/Solaio1.QFS listing n pictures.
fs::path ProgettoConImmagini(const std::string& nome, int n) {
  const fs::path d = processo_figlio::CartellaDiProva("copie", nome);
  Progetto p = ProgettoSalvato(d);
  InterfacciaFinta ui;
  for (int k = 0; k < n; ++k)
    EXPECT_TRUE(SalvaIstantanea3D(p, ui, Fotografo(), "0900" + std::to_string(10 + k)));
  return d / "Solaio1.QFS";
}

// Runs both pieces at the same time, each in a child process; their answers.
std::pair<std::string, std::string> InsiemeInDueFigli(const std::function<std::string()>& a,
                                                      const std::function<std::string()>& b) {
  int tubi[2][2];
  pid_t figli[2];
  const std::function<std::string()>* prove[2] = {&a, &b};
  for (int k = 0; k < 2; ++k) {
    if (::pipe(tubi[k]) != 0) return {};
    figli[k] = ::fork();
    if (figli[k] == 0) {
      ::close(tubi[k][0]);
      const std::string esito = (*prove[k])();
      if (::write(tubi[k][1], esito.data(), esito.size()) < 0) ::_exit(1);
      ::_exit(0);
    }
    ::close(tubi[k][1]);
  }
  std::string esiti[2];
  for (int k = 0; k < 2; ++k) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(tubi[k][0], buffer, sizeof buffer)) > 0) esiti[k].append(buffer, static_cast<size_t>(n));
    ::close(tubi[k][0]);
    int stato = 0;
    ::waitpid(figli[k], &stato, 0);
  }
  return {esiti[0], esiti[1]};
}

std::set<std::string> Righe(const std::string& testo) {
  std::set<std::string> r;
  std::istringstream in(testo);
  for (std::string riga; std::getline(in, riga);)
    if (!riga.empty()) r.insert(riga);
  return r;
}

}  // namespace

// One copy takes 8 snapshots while the other removes the 8 pictures the project had, both as
// fast as they can, for several rounds: the file lists every snapshot taken and none of the
// pictures removed, every picture listed has its file, and no picture file is left unlisted.
TEST(DueCopieInsieme, IstantaneeControRimozioniNonPerdonoNulla) {
  for (int giro = 0; giro < 4; ++giro) {
    const fs::path file = ProgettoConImmagini("giro" + std::to_string(giro), 8);
    const std::vector<std::string> originali = ElencoNelFile(file);
    ASSERT_EQ(originali.size(), 8u);
    const auto [aggiunte, tolte] = InsiemeInDueFigli(
        [&] {
          Progetto a = Apri(file);
          InterfacciaFinta ui;
          std::string fatte;
          // A snapshot listed joins the end of the list.
          for (int k = 0; k < 8; ++k)
            if (SalvaIstantanea3D(a, ui, Fotografo(), "1000" + std::to_string(10 + k)))
              fatte += a.NomiImmagini.back() + "\n";
          return fatte;
        },
        [&] {
          Progetto b = Apri(file);
          InterfacciaFinta ui;
          std::string fatte;
          for (const std::string& nome : originali) {
            GestioneImmagini g = ApriGestioneImmagini(b);
            const auto it = std::find(g.NomiForm.begin(), g.NomiForm.end(), nome);
            if (it == g.NomiForm.end()) continue;
            SelezionaImmagine(g, static_cast<int>(it - g.NomiForm.begin()));
            CancellaImmagine(g);
            if (ConfermaImmagini(b, g, ui, false).Scritto) fatte += nome + "\n";
          }
          return fatte;
        });
    const std::set<std::string> diA = Righe(aggiunte), diB = Righe(tolte);
    EXPECT_EQ(diA.size(), 8u) << "giro " << giro;
    EXPECT_EQ(diB.size(), 8u) << "giro " << giro;
    const std::vector<std::string> elenco = ElencoNelFile(file);
    EXPECT_EQ(std::set<std::string>(elenco.begin(), elenco.end()), diA) << "giro " << giro;
    std::set<std::string> suDisco;
    for (const auto& f : fs::directory_iterator(file.parent_path() / "Solaio1_Data"))
      suDisco.insert(f.path().filename().string());
    EXPECT_EQ(suDisco, diA) << "giro " << giro;
  }
}

// A copy that opened the project saves its own edit after another copy changed the file: what
// the other did to the picture list stays; values the other saved are overwritten only when the
// user answers Yes, and a No leaves the file as the other copy wrote it.
TEST(DueCopieInsieme, IlSalvataggioTieneCioCheLAltraHaFatto) {
  enum class Altra { Istantanea, Rimozione, ModificaESalva };
  struct Caso {
    const char* nome;
    Altra altra;
    Risposta risposta;   // to the question, when asked
    bool domanda;        // the question is asked
    bool salvato;        // this copy's save goes ahead
  };
  const Caso casi[] = {
      {"dopo_istantanea", Altra::Istantanea, Risposta::No, false, true},
      {"dopo_rimozione", Altra::Rimozione, Risposta::No, false, true},
      {"altri_dati_si", Altra::ModificaESalva, Risposta::Si, true, true},
      {"altri_dati_no", Altra::ModificaESalva, Risposta::No, true, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path file = ProgettoConImmagini(c.nome, 2);
    const std::vector<std::string> originali = ElencoNelFile(file);
    Progetto a = Apri(file), b = Apri(file);
    InterfacciaFinta uiA, uiB;
    std::vector<std::string> atteso = originali;
    switch (c.altra) {
      case Altra::Istantanea:
        ASSERT_TRUE(SalvaIstantanea3D(b, uiB, Fotografo(), "110000"));
        atteso = b.NomiImmagini;
        break;
      case Altra::Rimozione: {
        GestioneImmagini g = ApriGestioneImmagini(b);
        ASSERT_TRUE(CancellaImmagine(g));
        ASSERT_TRUE(ConfermaImmagini(b, g, uiB, false).Scritto);
        atteso = b.NomiImmagini;
        ASSERT_FALSE(fs::exists(file.parent_path() / "Solaio1_Data" / originali[0]));
        break;
      }
      case Altra::ModificaESalva:
        b.LatoY += 20;
        ASSERT_TRUE(SalvaIstantanea3D(b, uiB, Fotografo(), "110000"));  // the list only
        ASSERT_TRUE(SalvaProgetto(b, uiB));
        atteso = b.NomiImmagini;
        break;
    }
    const Progetto scrittoDaB = b;
    a.LatoX += 50;
    uiA.risposte.push_back(c.risposta);
    EXPECT_EQ(SalvaProgetto(a, uiA), c.salvato);
    EXPECT_EQ(uiA.domande.size(), c.domanda ? 1u : 0u);
    Progetto letto = Apri(file);
    EXPECT_EQ(letto.NomiImmagini, atteso);
    EXPECT_EQ(letto.LatoX, c.salvato ? a.LatoX : scrittoDaB.LatoX);
    EXPECT_EQ(letto.LatoY, c.salvato ? a.LatoY : scrittoDaB.LatoY);
    if (c.salvato) {
      EXPECT_EQ(a.NomiImmagini, atteso);
      EXPECT_FALSE(ProgettoModificato(a));
    }
    EXPECT_TRUE(uiA.messaggi.empty()) << uiA.messaggi[0].testo;
  }
}

// A project file another copy holds locked for longer than the wait: the save, "Salva con
// nome" onto its own name, the snapshot and the removal say so and change nothing, without
// waiting for ever.
TEST(DueCopieInsieme, UnFileBloccatoTroppoALungoSiDiceESiLasciaCom_era) {
  const fs::path file = ProgettoConImmagini("bloccato", 1);
  std::ifstream prima(file, std::ios::binary);
  const std::string contenuto{std::istreambuf_iterator<char>(prima), {}};
  // The other copy's write lock, as the program takes it.
  const int altra = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  struct flock scrittura {};
  scrittura.l_type = F_WRLCK;
  scrittura.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(altra, F_OFD_SETLK, &scrittura), 0);
  Progetto a = Apri(file);
  a.LatoX += 50;
  InterfacciaFinta ui;
  const auto inizio = std::chrono::steady_clock::now();
  EXPECT_FALSE(SalvaProgetto(a, ui));
  ui.scelte.push_back(file.string());  // "Salva con nome" onto its own name
  EXPECT_FALSE(SalvaConNome(a, ui));
  EXPECT_FALSE(SalvaIstantanea3D(a, ui, Fotografo(), "120000"));
  GestioneImmagini g = ApriGestioneImmagini(a);
  ASSERT_TRUE(CancellaImmagine(g));
  EXPECT_TRUE(ConfermaImmagini(a, g, ui, true).Annullato);
  EXPECT_LT(std::chrono::steady_clock::now() - inizio, 5 * kAttesaBloccoProgetto);
  ::close(altra);
  ASSERT_EQ(ui.messaggi.size(), 4u);
  for (const auto& m : ui.messaggi)
    EXPECT_NE(m.testo.find("è in uso da un'altra copia del programma"), std::string::npos) << m.testo;
  std::ifstream dopo(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dopo), {}), contenuto);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path() / "Solaio1_Data"),
                          fs::directory_iterator()),
            1);
}

// A project that lists no picture, open in two copies: the first takes a snapshot, the second
// saves (with or without an edit of its own). The file keeps the picture and its images
// folder, the second copy takes it into its own list without a word, and the first keeps it
// at its next save.
TEST(DueCopieInsieme, LaPrimaIstantaneaResistAlSalvataggioDellAltra) {
  for (const bool modifica : {false, true}) {
    SCOPED_TRACE(modifica ? "con una modifica" : "senza modifiche");
    const fs::path file = ProgettoConImmagini(modifica ? "prima_mod" : "prima", 0);
    Progetto a = Apri(file), b = Apri(file);
    InterfacciaFinta uiA, uiB;
    ASSERT_TRUE(SalvaIstantanea3D(a, uiA, Fotografo(), "130000"));
    const std::vector<std::string> diA = a.NomiImmagini;
    ASSERT_EQ(diA.size(), 1u);
    if (modifica) b.LatoX += 30;
    ASSERT_TRUE(SalvaProgetto(b, uiB));
    EXPECT_TRUE(uiB.messaggi.empty()) << uiB.messaggi[0].testo;
    EXPECT_EQ(b.NomiImmagini, diA);
    EXPECT_EQ(b.CartellaDati, "\\Solaio1_Data");
    Progetto letto = Apri(file);
    EXPECT_EQ(letto.NomiImmagini, diA);
    EXPECT_EQ(letto.CartellaDati, "\\Solaio1_Data");
    a.LatoY += 10;
    uiA.risposte.push_back(Risposta::Si);  // B's edit, if any, is overwritten by A's save
    ASSERT_TRUE(SalvaProgetto(a, uiA));
    EXPECT_EQ(ElencoNelFile(file), diA);
    EXPECT_TRUE(fs::exists(file.parent_path() / "Solaio1_Data" / diA[0]));
  }
}

// A snapshot kept in memory because the project file could not be written (the file-size
// limit stands in for a full disk): the image manager's Ok and the next snapshot keep it, and
// write it into the file with the rest.
TEST(UnaCopia, LIstantaneaTenutaInMemoriaRestaNellElenco) {
  for (const bool conGestione : {true, false}) {
    SCOPED_TRACE(conGestione ? "Ok della gestione immagini" : "istantanea seguente");
    const fs::path file = ProgettoConImmagini(conGestione ? "memoria_ok" : "memoria_ist", 1);
    Progetto a = Apri(file);
    const std::string prima = a.NomiImmagini[0];
    InterfacciaFinta ui;
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
    rlimit piccolo = limite;
    piccolo.rlim_cur = 600;  // the picture (198 bytes) fits, the project file does not
    ::setrlimit(RLIMIT_FSIZE, &piccolo);
    const bool elencata = SalvaIstantanea3D(a, ui, Fotografo(), "140000");
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, segnale);
    ASSERT_TRUE(elencata);
    ASSERT_EQ(a.NomiImmagini.size(), 2u);
    const std::string inMemoria = a.NomiImmagini[1];
    EXPECT_EQ(ElencoNelFile(file), std::vector<std::string>{prima});
    std::vector<std::string> atteso;
    if (conGestione) {
      GestioneImmagini g = ApriGestioneImmagini(a);
      ASSERT_TRUE(CancellaImmagine(g));  // the first picture
      ASSERT_TRUE(ConfermaImmagini(a, g, ui, false).Scritto);
      atteso = {inMemoria};
    } else {
      ASSERT_TRUE(SalvaIstantanea3D(a, ui, Fotografo(), "140100"));
      atteso = {prima, inMemoria, a.NomiImmagini.back()};
    }
    EXPECT_EQ(ElencoNelFile(file), atteso);
    EXPECT_EQ(a.NomiImmagini, atteso);
    std::set<std::string> suDisco;
    for (const auto& f : fs::directory_iterator(file.parent_path() / "Solaio1_Data"))
      suDisco.insert(f.path().filename().string());
    EXPECT_EQ(suDisco, std::set<std::string>(atteso.begin(), atteso.end()));
  }
}

// Another program leaves the open project's file in a form this copy cannot read (a later
// format version, with values of its own): a snapshot and a removal leave it byte for byte as
// it is, and nothing of theirs stays on disk; a save asks first, and only a Yes replaces it.
TEST(DueCopieInsieme, UnFileCheQuestaCopiaNonSaLeggereNonSiRiscrive) {
  const fs::path file = ProgettoConImmagini("illeggibile", 1);
  Progetto a = Apri(file);
  std::ifstream letto(file, std::ios::binary);
  std::string testo{std::istreambuf_iterator<char>(letto), {}};
  const size_t riga2 = testo.find("\r\n") + 2, riga3 = testo.find("\r\n", riga2) + 2;
  testo.replace(riga2, riga3 - riga2, " 4 \r\n");
  testo.replace(riga3, testo.find("\r\n", riga3) - riga3, "888.8");
  std::ofstream(file, std::ios::binary) << testo;
  const auto cartella = [&] {
    std::set<std::string> nomi;
    for (const auto& f : fs::directory_iterator(file.parent_path() / "Solaio1_Data"))
      nomi.insert(f.path().filename().string());
    return nomi;
  };
  const std::set<std::string> immagini = cartella();
  const auto contenuto = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };

  InterfacciaFinta ui;
  EXPECT_FALSE(SalvaIstantanea3D(a, ui, Fotografo(), "150000"));
  GestioneImmagini g = ApriGestioneImmagini(a);
  ASSERT_TRUE(CancellaImmagine(g));
  EXPECT_TRUE(ConfermaImmagini(a, g, ui, false).Annullato);
  ASSERT_EQ(ui.messaggi.size(), 2u);
  for (const auto& m : ui.messaggi) {
    EXPECT_NE(m.testo.find("non può essere letto da questa copia"), std::string::npos) << m.testo;
    EXPECT_NE(m.testo.find("Versione del file non compatibile"), std::string::npos) << m.testo;
  }
  EXPECT_EQ(contenuto(), testo);
  EXPECT_EQ(cartella(), immagini);
  EXPECT_EQ(a.NumImmagini(), 1);

  a.LatoX += 1;
  ui.risposte.push_back(Risposta::No);
  EXPECT_FALSE(SalvaProgetto(a, ui));
  ASSERT_EQ(ui.domande.size(), 1u);
  EXPECT_NE(ui.domande[0].testo.find("Sostituirlo"), std::string::npos) << ui.domande[0].testo;
  EXPECT_EQ(contenuto(), testo);
  ui.risposte.push_back(Risposta::Si);
  EXPECT_TRUE(SalvaProgetto(a, ui));
  EXPECT_EQ(Apri(file).LatoX, a.LatoX);
}

// A colleague who may only read the project file locks it every way a reader can (flock, a
// read lock): the owner's save, snapshot and removal go ahead at once, and no message speaks of
// another copy writing it.
TEST(DueCopieInsieme, UnLettoreNonFermaChiScrive) {
  const fs::path file = ProgettoConImmagini("lettore", 2);
  int pronto[2], fine[2];
  ASSERT_EQ(::pipe(pronto), 0);
  ASSERT_EQ(::pipe(fine), 0);
  const pid_t lettore = ::fork();
  ASSERT_GE(lettore, 0);
  if (lettore == 0) {
    ::close(pronto[0]);
    ::close(fine[1]);
    bool ok = ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 &&
                                    ::setgid(processo_figlio::kNogroup) == 0 &&
                                    ::setuid(processo_figlio::kNobody) == 0);
    const int fd = ok ? ::open(file.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    struct flock lettura {};
    lettura.l_type = F_RDLCK;
    lettura.l_whence = SEEK_SET;
    ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fcntl(fd, F_OFD_SETLK, &lettura) == 0;
    if (::write(pronto[1], ok ? "1" : "0", 1) != 1) ::_exit(1);
    char c;
    while (::read(fine[0], &c, 1) > 0) {
    }
    ::_exit(0);
  }
  ::close(pronto[1]);
  ::close(fine[0]);
  char risposta = '0';
  ASSERT_EQ(::read(pronto[0], &risposta, 1), 1);
  ::close(pronto[0]);
  Progetto a = Apri(file);
  InterfacciaFinta ui;
  const auto inizio = std::chrono::steady_clock::now();
  a.LatoX += 50;
  const bool salvato = SalvaProgetto(a, ui);
  const bool fotografato = SalvaIstantanea3D(a, ui, Fotografo(), "160000");
  GestioneImmagini g = ApriGestioneImmagini(a);
  const bool tolta = CancellaImmagine(g) && ConfermaImmagini(a, g, ui, false).Scritto;
  const auto durata = std::chrono::steady_clock::now() - inizio;
  ::close(fine[1]);
  int stato = 0;
  ::waitpid(lettore, &stato, 0);
  ASSERT_EQ(risposta, '1') << "il lettore non ha potuto bloccare il file";
  EXPECT_TRUE(salvato);
  EXPECT_TRUE(fotografato);
  EXPECT_TRUE(tolta);
  EXPECT_LT(durata, kAttesaBloccoProgetto);
  for (const auto& m : ui.messaggi)
    EXPECT_EQ(m.testo.find("è in uso da un'altra copia"), std::string::npos) << m.testo;
  EXPECT_EQ(Apri(file).LatoX, a.LatoX);
  EXPECT_EQ(ElencoNelFile(file).size(), 2u);
}

// "Salva con nome" onto the open project's own name after another copy took a snapshot: the
// file keeps the other copy's picture, as a save would, and so does this copy's list.
TEST(DueCopieInsieme, SalvaConNomeSulProprioFileTieneLIstantaneaDellAltra) {
  const fs::path file = ProgettoConImmagini("salva_con_nome", 1);
  Progetto a = Apri(file), b = Apri(file);
  InterfacciaFinta uiA, uiB;
  ASSERT_TRUE(SalvaIstantanea3D(b, uiB, Fotografo(), "170000"));
  const std::vector<std::string> diB = b.NomiImmagini;
  ASSERT_EQ(diB.size(), 2u);
  a.LatoX += 20;
  uiA.scelte.push_back(file.string());
  ASSERT_TRUE(SalvaConNome(a, uiA));
  EXPECT_TRUE(uiA.domande.empty());
  EXPECT_EQ(ElencoNelFile(file), diB);
  EXPECT_EQ(a.NomiImmagini, diB);
  EXPECT_EQ(Apri(file).LatoX, a.LatoX);
  for (const std::string& n : diB) EXPECT_TRUE(fs::exists(file.parent_path() / "Solaio1_Data" / n)) << n;
}
