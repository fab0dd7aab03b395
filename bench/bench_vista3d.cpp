// Time of the 3D view off screen at the snapshot's size: set-up, one frame of the default
// post-operam scene with and without "Struttura c.a.", and a whole snapshot.
//
// Built with the program, not run by the tests: ./build/bench_vista3d
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/stato.h"
#include "view3d/fuori_schermo.h"
#include "view3d/immagine3d.h"
#include "view3d/vista3d.h"

#ifdef CALBRIX_HAVE_EGL

namespace {

constexpr int kW = 704, kH = 421;  // pixels

Progetto Predefinito(int struttura) {
  Progetto p;
  NuovoProgetto(p);
  p.Elevazione3D = 22;
  p.Mostra3DStruttura = struttura;
  return p;
}

std::string FileTemporaneo() {
  return (std::filesystem::temp_directory_path() / "calbrix_bench_vista3d.bmp").string();
}

// A whole snapshot: surface, frame, read-back and BMP file. Registered first with one
// iteration, it is the cold snapshot of the process and includes making the EGL context.
void BM_Istantanea(benchmark::State& stato) {
  Progetto p = Predefinito(0);
  Parametri3D v;
  ScalaVista3D(p, v, kW, kH);
  for (auto _ : stato) {
    std::string motivo;
    auto img = RendiFuoriSchermo(p, v, kW, kH, motivo);
    if (!img || !SalvaBMP3D(FileTemporaneo(), *img)) stato.SkipWithError(motivo.c_str());
  }
}
BENCHMARK(BM_Istantanea)->Iterations(1)->Unit(benchmark::kMillisecond);

// A surface of the snapshot's size made current, with its framebuffer (the context exists).
void BM_Superficie(benchmark::State& stato) {
  for (auto _ : stato) {
    SuperficieFuoriSchermo s(kW, kH);
    if (!s.Pronta()) stato.SkipWithError(s.Motivo().c_str());
  }
}
BENCHMARK(BM_Superficie)->Unit(benchmark::kMillisecond);

// One frame of the default post-operam scene, drawn and finished; argument: "Struttura c.a.".
void BM_Fotogramma(benchmark::State& stato) {
  Progetto p = Predefinito(static_cast<int>(stato.range(0)));
  Parametri3D v;
  ScalaVista3D(p, v, kW, kH);
  SuperficieFuoriSchermo s(kW, kH);
  if (!s.Pronta()) stato.SkipWithError(s.Motivo().c_str());
  for (auto _ : stato) s.Fotogramma(p, v);
}
BENCHMARK(BM_Fotogramma)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_Istantanea)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

#else

int main() {
  std::puts("Grafica fuori schermo (EGL) assente: nessuna misura.");
  return 0;
}

#endif
