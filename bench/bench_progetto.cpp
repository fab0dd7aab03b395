// Time of one copy of the project, as the program holds it once started: the routines that
// compute on a copy (the report, the checks, the DXF export, a file read that may be refused)
// pay it each time.
#include <benchmark/benchmark.h>

#include "model/cliente_carichi.h"
#include "model/file_progetto.h"
#include "model/localita.h"
#include "model/localita_tipi.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

// The default project of a started program: materials, the shipped locality archive with the
// comune selected, the loads computed and the project marked as saved.
Progetto ProgettoAvviato() {
  Progetto p;
  NuovoProgetto(p);
  InizializzaMateriali(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  LeggiArchivioLocalita(p);
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  SegnaSalvato(p);
  return p;
}

void BM_CopiaProgetto(benchmark::State& stato) {
  const Progetto p = ProgettoAvviato();
  // A figure taken without the archive would say nothing of the program as it runs.
  if (!p.Archivio || p.Archivio->Righe.empty()) {
    stato.SkipWithError("archivio località non letto");
    return;
  }
  stato.counters["righe_archivio"] = static_cast<double>(p.Archivio->Righe.size());
  for (auto _ : stato) {
    Progetto copia = p;
    benchmark::DoNotOptimize(copia);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopiaProgetto)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
