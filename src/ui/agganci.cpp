// Stand-ins for the calls of subsystems not yet part of the program.
#include "ui/agganci.h"

#include <utility>

#include "model/cliente_carichi.h"
#include "model/stato.h"
#include "report/relazione.h"

namespace agganci {

void PreparaAnalisiCarichi(Progetto& p) { ::PreparaAnalisiCarichi(p); }
void CalcolaCarichi(Progetto& p) { ::CalcolaCarichi(p); }
void InitVerif() {}
void DisegnaPianta(Progetto&) {}
void StrumentoPianta(Progetto&, int) {}
void FinestraModale(Progetto&, Interfaccia&, int) {}
void SalvaImmagine3D(Progetto&, Interfaccia&) {}

std::string DocumentoRelazione(Progetto& p, int modo, std::vector<std::string>& avvisi) {
  ::DocumentoRelazione d = DocumentoRelazioneOComputo(p, modo);
  avvisi.insert(avvisi.end(), d.Avvisi.begin(), d.Avvisi.end());
  return std::move(d.Rtf);
}

}  // namespace agganci
