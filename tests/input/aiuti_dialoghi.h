// A default project with the shipped locality archive and its loads, for the dialog tests.
#pragma once

#include <gtest/gtest.h>

#include "model/cliente_carichi.h"
#include "model/localita.h"
#include "model/stato.h"

// The default project on the archive in data/, its site selected and its loads computed.
class ProgettoConArchivio : public testing::Test {
 protected:
  void SetUp() override {
    NuovoProgetto(p);
    p.CartellaProgramma = CALBRIX_SOURCE_DIR;
    ASSERT_TRUE(LeggiArchivioLocalita(p));
    SelezionaLocalita(p);
    PreparaAnalisiCarichi(p);
    CalcolaCarichi(p);
  }
  Progetto p;
};
