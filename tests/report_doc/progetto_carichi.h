// A project on the shipped locality archive with the loads the silent computation gives, for the
// report tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/stato.h"

// The project with the loads the silent load computation gives for its data.
inline Progetto ProgettoConCarichi(Metodo metodo, UsoSolaio tipologia, float angolo) {
  Progetto p;
  NuovoProgetto(p);
  p.ClasseForo = metodo;
  DefaultPostOperam(p);
  p.Tipologia = tipologia;
  p.AngoloFalda = angolo;
  p.CartellaProgramma = CALBRIX_SOURCE_DIR;
  // The locality archive, as at start-up, so that chapter 4 and the load analysis name the comune.
  EXPECT_TRUE(LeggiArchivioLocalita(p));
  SelezionaLocalita(p);
  CalcolaZonaNeve(p);
  PreparaAnalisiCarichi(p);
  std::string messaggio;
  EXPECT_TRUE(CalcolaCarichi(p, &messaggio)) << messaggio;
  return p;
}

