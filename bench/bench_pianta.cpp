// Time of one redraw of the plan sheet: the default project drawn on the screen and through the recorder.
#include <benchmark/benchmark.h>
#include <utility>

#include "drawing/canvas_cairo.h"
#include "drawing/disegno_solaio.h"
#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "drawing/vista_piano.h"
#include "model/localita.h"
#include "model/stato.h"

namespace {

struct Foglio {
  Progetto p;
  VistaPiano v;
  Foglio() {
    NuovoProgetto(p);
    ImpostaColori(p);
    v.LarghezzaPianta = 1600;
    v.AltezzaPianta = 1000;
    EstensioneDisegno(p, v);
    ZoomEstensione(v);
  }
};

// What the plan tab does after an edit or a zoom: a picture of its size, the whole sheet.
void BM_FoglioSchermo(benchmark::State& stato) {
  Foglio f;
  for (auto _ : stato) {
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(f.p, DestinazioneSchermo(f.p, tela, f.v));
    benchmark::DoNotOptimize(tela.Pixel(10, 10));
  }
}
BENCHMARK(BM_FoglioSchermo)->Unit(benchmark::kMillisecond);

// The same sheet with the bitmap handed to the window as RGB rows.
void BM_FoglioSchermoConCopia(benchmark::State& stato) {
  Foglio f;
  std::vector<unsigned char> rgb;
  for (auto _ : stato) {
    CanvasCairo tela(1600, 1000);
    DisegnaSolaio(f.p, DestinazioneSchermo(f.p, tela, f.v));
    tela.CopiaRGB(rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_FoglioSchermoConCopia)->Unit(benchmark::kMillisecond);

void BM_FoglioRegistro(benchmark::State& stato) {
  Foglio f;
  for (auto _ : stato) {
    RegistroDisegno r;
    DisegnaSolaio(f.p, DestinazioneRegistro(f.p, r));
    benchmark::DoNotOptimize(r.Elementi.size());
  }
}
BENCHMARK(BM_FoglioRegistro)->Unit(benchmark::kMillisecond);

// The extents, computed when a project is opened, its sides edited or the window laid out: they
// draw the sheet once through the recorder on the project itself, with the comuni archive
// loaded as the program has it.
void BM_EstensioneDisegno(benchmark::State& stato) {
  Foglio f;
  f.p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  LeggiArchivioLocalita(f.p);
  stato.counters["comuni"] = static_cast<double>(ArchivioDi(f.p).Righe.size());
  for (auto _ : stato) {
    EstensioneDisegno(f.p, f.v);
    benchmark::DoNotOptimize(f.v.EstYMin);
  }
}
BENCHMARK(BM_EstensioneDisegno)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
