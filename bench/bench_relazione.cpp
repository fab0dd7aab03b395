// Time of the default calculation report against the time of making its pictures alone.
//
// Built with the program, not run by the tests: ./build/bench_relazione
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/carichi/analisi.h"
#include "model/cliente_carichi.h"
#include "model/componenti_carico.h"
#include "model/file_testo.h"
#include "model/stato.h"
#include "report/capitolo_trave.h"
#include "report/figure_solaio.h"
#include "report/immagini_rtf.h"
#include "report/relazione.h"

namespace {

// The default project with the loads of its silent computation.
Progetto ProgettoDefault() {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  return p;
}

void RelazioneIntera(benchmark::State& stato) {
  Progetto p = ProgettoDefault();
  for (auto _ : stato) {
    DocumentoRelazione d = Relazione(p);
    benchmark::DoNotOptimize(d.Rtf.data());
  }
}
BENCHMARK(RelazioneIntera)->Unit(benchmark::kMillisecond);

// The five pictures of the same report: the two plans drawn and encoded, and every picture
// (logo, plans, the diagrams the beam chapter drew) written as an RTF picture group.
void SoloImmagini(benchmark::State& stato) {
  Progetto p = ProgettoDefault();
  std::vector<unsigned char> diagrammi0, diagrammi1;
  ScriviTrave(p, StatoOpera::Ante, diagrammi0);
  ScriviTrave(p, StatoOpera::Post, diagrammi1);
  std::string logo;
  LeggiFileIntero(FileLogo(p), logo);
  const std::vector<unsigned char> logoPng(logo.begin(), logo.end());
  for (auto _ : stato) {
    std::string gruppi = GruppoPng(logoPng, LarghezzaLogo, AltezzaLogo);
    gruppi += GruppoPng(FiguraSolaioPng(p, StatoOpera::Ante, 2.0), LarghezzaPianta, AltezzaPianta);
    gruppi += GruppoPng(FiguraSolaioPng(p, StatoOpera::Post, 2.0), LarghezzaPianta, AltezzaPianta);
    gruppi += GruppoPng(diagrammi0, LarghezzaDiagrammiTwip, AltezzaDiagrammiTwip);
    gruppi += GruppoPng(diagrammi1, LarghezzaDiagrammiTwip, AltezzaDiagrammiTwip);
    benchmark::DoNotOptimize(gruppi.data());
  }
}
BENCHMARK(SoloImmagini)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
