// Helpers of the input grid tests: a started project (defaults, materials, loads and the locality
// archive) and the rows that carry only a button.
#pragma once

#include <string>

#include "input/griglia_modello.h"
#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"

// Design method `metodo` (0 A, 1 B, 2 C) with its post-operam defaults, slab use `tipologia`,
// the loads computed as at start-up.
inline Progetto ProgettoGriglia(Metodo metodo = Metodo::B, UsoSolaio tipologia = UsoSolaio::Solaio) {
  static const Progetto base = [] {
    Progetto p;
    NuovoProgetto(p);
    InizializzaMateriali(p);
    p.CartellaProgramma = CALBRIX_SOURCE_DIR;
    LeggiArchivioLocalita(p);
    SelezionaLocalita(p);
    CalcolaZonaNeve(p);
    return p;
  }();
  Progetto p = base;
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Tipologia = tipologia;
  PreparaAnalisiCarichi(p);
  CalcolaCarichi(p);
  return p;
}

// The rows that carry only a button, under a design method that shows each, with the caption of
// their own button: text typed into one is refused with this message.
struct RigaAPulsante {
  int metodo;
  int id;
  const char* riga;
  const char* pulsante;
  std::string Rifiuto() const {
    return std::string(riga) + ": il valore non si scrive, si imposta con il pulsante \"" + pulsante + "\".";
  }
};
inline constexpr RigaAPulsante kRigheAPulsante[] = {
    {1, idgriglia::ArmaturaTravetti, "Armatura travetti", "Imposta armatura"},
    {0, idgriglia::CordoliX, "Travi dir. X", "Cambia"},
    {1, idgriglia::CordoliX, "Cordoli cerchiatura dir. X", "Cambia"},
    {1, idgriglia::CordoliY, "Cordoli cerchiatura dir. Y", "Cambia"},
    {2, idgriglia::CordoliY, "Travi dir. Y", "Cambia"},
    {2, idgriglia::ArmaturaSecondari, "Armatura travetti secondari", "Imposta armatura"},
    {1, idgriglia::CalcoloCarichi, "Calcolo carichi", "Analisi dei carichi"},
    {1, idgriglia::AiutoLocalita, "Aiuto per località", "Ricerca comune"},
};
