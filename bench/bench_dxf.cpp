// Time of writing the DXF document of the default project's plan, alone and twenty side by side.
//
// Built with the program, run by hand through bench/bench_dxf.sh, which also times ezdxf
// writing the same entities (bench/bench_dxf_ezdxf.py). The entity list of the default
// project's export is recorded once and written to build/artifacts/bench_dxf_entita.tsv for it;
// the two documents timed, and the same in R12, are written there too, to be looked at.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/destinazione.h"
#include "drawing/disegno_solaio.h"
#include "drawing/registro_disegno.h"
#include "drawing/vista_piano.h"
#include "dxf/documento_dxf.h"
#include "dxf/esportazione_dxf.h"
#include "model/formato.h"
#include "model/stato.h"

namespace {

struct Registrato {
  std::vector<EntitaDxf> Entita;
  ParametriDxf Trasformazione;
  float Larghezza = 0;  // cm of drawing: the step between plans side by side
  StratiDxf Strati;
};

Registrato ProgettoDefault(int formatoR12) {
  Progetto p;
  NuovoProgetto(p);
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  p.FormatoR12 = formatoR12;
  VistaPiano vista;
  EstensioneDisegno(p, vista);
  Registrato r;
  r.Trasformazione = ParametriEsportazione(p);
  UscitaDxfRegistra registro;
  DisegnaSolaio(p, DestinazioneDxf(p, registro, r.Trasformazione));
  r.Entita = std::move(registro.Entita);
  r.Larghezza = vista.EstXMax - vista.EstXMin;
  r.Strati.NomiLayer = p.NomiLayer;
  r.Strati.ColoriLayer = p.ColoriLayer;
  return r;
}

// The recorded entities of one plan moved right by `progetti` plan widths.
void Riproduci(const Registrato& r, int progetto, UscitaDxf& u) {
  ParametriDxf t = r.Trasformazione;
  t.OffsetXDXF += r.Larghezza * static_cast<float>(progetto);
  const float dx = r.Larghezza * static_cast<float>(progetto) * t.ScalaDXF;  // DXF units
  for (const EntitaDxf& e : r.Entita) {
    switch (e.Tipo) {
      case EntitaDxf::Linea: u.LineaDXF(e.X1 + dx, e.Y1, e.X2 + dx, e.Y2, e.Layer, e.Tratto); break;
      case EntitaDxf::Cerchio: u.CerchioDXF(e.X1 + dx, e.Y1, e.R, e.Layer, e.Tratto); break;
      case EntitaDxf::Testo:
        u.TestoDXF(e.Layer, e.Contenuto, e.X1 + dx, e.Y1, e.Altezza, e.Angolo, e.HAlign, e.VAlign);
        break;
      case EntitaDxf::Quota: u.QuotaDXF2000(e.DatiQuota, t); break;
    }
  }
}

std::string Documento(const Registrato& r, int progetti) {
  DocumentoDxf doc(r.Trasformazione.FormatoR12);
  for (int i = 0; i < progetti; ++i) Riproduci(r, i, doc);
  return doc.Componi(r.Strati, r.Trasformazione.FattoreDXF);
}

const Registrato& R2000() {
  static const Registrato r = ProgettoDefault(0);
  return r;
}

void BM_DxfProgettoDefault(benchmark::State& stato) {
  size_t byte = 0;
  for (auto _ : stato) {
    const std::string s = Documento(R2000(), 1);
    byte = s.size();
    benchmark::DoNotOptimize(s.data());
  }
  stato.counters["entita"] = static_cast<double>(R2000().Entita.size());
  stato.counters["byte"] = static_cast<double>(byte);
}
BENCHMARK(BM_DxfProgettoDefault)->Unit(benchmark::kMillisecond);

void BM_DxfVentiProgetti(benchmark::State& stato) {
  for (auto _ : stato) {
    const std::string s = Documento(R2000(), 20);
    benchmark::DoNotOptimize(s.data());
  }
  stato.counters["entita"] = static_cast<double>(R2000().Entita.size() * 20);
}
BENCHMARK(BM_DxfVentiProgetti)->Unit(benchmark::kMillisecond);

// The list for the ezdxf companion: one tab-separated record a line, coordinates in DXF units
// (dimensions in drawing units with their transform), numbers with 9 significant digits.
void ScriviLista(const Registrato& r, const std::string& percorso) {
  std::ofstream f(percorso, std::ios::binary);
  auto n = [](float x) { return FormatoNumV(static_cast<double>(x), 6); };
  const ParametriDxf& t = r.Trasformazione;
  f << "P\t" << n(t.FattoreDXF) << '\t' << n(t.ScalaDXF) << '\t' << n(r.Larghezza) << '\n';
  for (const EntitaDxf& e : r.Entita) {
    switch (e.Tipo) {
      case EntitaDxf::Linea:
        f << "L\t" << n(e.X1) << '\t' << n(e.Y1) << '\t' << n(e.X2) << '\t' << n(e.Y2) << '\t'
          << e.Layer << '\t' << static_cast<int>(e.Tratto) << '\n';
        break;
      case EntitaDxf::Cerchio:
        f << "C\t" << n(e.X1) << '\t' << n(e.Y1) << '\t' << n(e.R) << '\t' << e.Layer << '\t'
          << static_cast<int>(e.Tratto) << '\n';
        break;
      case EntitaDxf::Testo:
        f << "T\t" << e.Layer << '\t' << e.Contenuto << '\t' << n(e.X1) << '\t' << n(e.Y1) << '\t'
          << n(e.Altezza) << '\t' << n(e.Angolo) << '\t' << e.HAlign << '\t' << e.VAlign << '\n';
        break;
      case EntitaDxf::Quota: {
        const QuotaDxf2000& q = e.DatiQuota;
        f << "D\t" << q.layerQuota << '\t' << q.layerTesto << '\t' << n(q.altezzaTesto) << '\t'
          << q.tipoFreccia << '\t' << n(q.x1) << '\t' << n(q.y1) << '\t' << n(q.x2) << '\t'
          << n(q.y2) << '\t' << n(q.xe1) << '\t' << n(q.ye1) << '\t' << n(q.xe2) << '\t'
          << n(q.ye2) << '\t' << q.stile << '\n';
        break;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cartella = std::string(CALBRIX_SOURCE_DIR) + "/build/artifacts";
  std::filesystem::create_directories(cartella);
  ScriviLista(R2000(), cartella + "/bench_dxf_entita.tsv");
  std::ofstream(cartella + "/bench_dxf_default.dxf", std::ios::binary) << Documento(R2000(), 1);
  std::ofstream(cartella + "/bench_dxf_venti.dxf", std::ios::binary) << Documento(R2000(), 20);
  const Registrato r12 = ProgettoDefault(1);
  std::ofstream(cartella + "/bench_dxf_default_r12.dxf", std::ios::binary) << Documento(r12, 1);
  std::ofstream(cartella + "/bench_dxf_venti_r12.dxf", std::ios::binary) << Documento(r12, 20);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
