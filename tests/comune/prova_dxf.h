// Helpers shared by the tests of DXF documents: lines, group pairs, artifacts and the ezdxf audit.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lettori_dxf.h"
#include "model/file_progetto.h"
#include "model/stato.h"

// The lines of DXF text, each without its CR LF; a line end missing its CR is a failure.
inline std::vector<std::string> RigheDxf(const std::string& testo) {
  std::vector<std::string> righe;
  size_t inizio = 0;
  while (inizio < testo.size()) {
    const size_t fine = testo.find('\n', inizio);
    EXPECT_NE(fine, std::string::npos) << "ultima riga senza CR LF";
    if (fine == std::string::npos) break;
    EXPECT_TRUE(fine > inizio && testo[fine - 1] == '\r') << "riga senza CR prima di LF: " << inizio;
    righe.push_back(testo.substr(inizio, fine - inizio - 1));
    inizio = fine + 1;
  }
  return righe;
}

// The index of the first line equal to riga from da on, or -1.
inline long TrovaRiga(const std::vector<std::string>& righe, const std::string& riga, size_t da = 0) {
  for (size_t i = da; i < righe.size(); ++i)
    if (righe[i] == riga) return static_cast<long>(i);
  return -1;
}

// A number of the header: the value after code `codice` of the variable `nome` (codes bare in
// R12, right-aligned in R2000).
inline double VariabileHeader(const std::vector<std::string>& r, const std::string& nome, int codice) {
  const long i = TrovaRiga(r, nome);
  EXPECT_GT(i, 0) << nome;
  for (size_t k = static_cast<size_t>(i) + 1; i > 0 && k + 1 < r.size() && r[k] != "  9" && r[k] != "9"; k += 2)
    if (std::stoi(r[k]) == codice) return std::stod(r[k + 1]);
  ADD_FAILURE() << nome << " senza il codice " << codice;
  return 0;
}

// The default project in design method 0 (A), 1 (B) or 2 (C), saved as a project file; with a
// pitch, a roof whose sections are drawn tilted.
inline void ScriviMetodo(const std::filesystem::path& f, Metodo metodo, float falda = 0) {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  if (falda > 0) {
    p.Tipologia = UsoSolaio::CoperturaFalda;
    p.AngoloFalda = falda;
  }
  ASSERT_TRUE(SalvaFile(p, f.string()).Ok);
}

// A folder of its own for the running test, build/artifacts/<suite>/<test> made afresh (the tests
// of a suite may run at the same time), holding the default project of each method as
// MetodoA.QFS, MetodoB.QFS and MetodoC.QFS.
inline void CartellaConMetodi(const std::string& suite, std::filesystem::path& cartella) {
  cartella = std::filesystem::path(CALBRIX_ARTIFACTS) / suite /
             testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directories(cartella);
  for (int m = 0; m < 3; ++m) {
    ScriviMetodo(cartella / (std::string("Metodo") + "ABC"[m] + ".QFS"), static_cast<Metodo>(m));
    if (testing::Test::HasFatalFailure()) return;
  }
}

// Writes the document under build/artifacts and returns its path.
inline std::string ScriviArtefattoDxf(const std::string& nome, const std::string& contenuto) {
  std::filesystem::create_directories(CALBRIX_ARTIFACTS);
  const std::string percorso = std::string(CALBRIX_ARTIFACTS) + "/" + nome;
  std::ofstream(percorso, std::ios::binary) << contenuto;
  return percorso;
}

// Runs "python3 -m ezdxf audit" with the system's interpreter (where python3-ezdxf lives) and
// returns its output; ok is true when the reader loaded the file and reported no error.
inline std::string AuditEzdxf(const std::string& percorso, bool& ok) {
  std::string uscita;
  const int stato = EseguiComando("/usr/bin/python3 -m ezdxf audit \"" + percorso + "\"", uscita);
  ok = stato == 0 && uscita.find("No errors found") != std::string::npos;
  return uscita;
}
