// Stand-ins for the calls of subsystems not yet part of the program.
#include "ui/agganci.h"

#include "model/cliente_carichi.h"
#include "model/rtf.h"
#include "model/stato.h"

namespace agganci {

void PreparaAnalisiCarichi(Progetto& p) { ::PreparaAnalisiCarichi(p); }
void CalcolaCarichi(Progetto& p) { ::CalcolaCarichi(p); }
void InitVerif() {}
void DisegnaPianta(Progetto&) {}
void StrumentoPianta(Progetto&, int) {}
void FinestraModale(Progetto&, Interfaccia&, int) {}
void SalvaImmagine3D(Progetto&, Interfaccia&) {}

std::string DocumentoRelazione(Progetto&, int modo, std::vector<std::string>&) {
  return IntestazioneRTF() + TestoNero(modo == 0 ? "RELAZIONE DI CALCOLO" : "COMPUTO MATERIALI", 28, false, true) +
         "\\par " + TestoBlu("Documento in preparazione.", 20, false, false) + ChiusuraRTF();
}

}  // namespace agganci
