// Test project for the checks: defaults, C25/30 and B450C everywhere, knowledge level LC3 (FC 1).
#pragma once

#include "analysis/checks/parametri_verif.h"
#include "../comune/prova_rtf.h"
#include "model/stato.h"

inline Progetto ProgettoProva() {
  Progetto p;
  NuovoProgetto(p);
  p.LivConoscenza = 0;
  p.Stato[StatoOpera::Ante].LivConoscenzaCordoli = 0;
  p.Stato[StatoOpera::Post].LivConoscenzaCordoli = 0;
  return p;
}

// Trimmer 30 x 40, cover 3, 3 + 3 bars of 16 mm, stirrups of 8 mm at 15 cm (d = 35.4 cm).
inline DatiCordolo Cordolo30x40() {
  DatiCordolo c;
  c.Base = 30;
  c.Altezza = 40;
  c.DiamFerri = 16;
  c.Copriferro = 3;
  c.DiamStaffe = 8;
  c.PassoStaffe = 15;
  c.NFerriSup = 3;
  c.NFerriInf = 3;
  return c;
}

// Post-operam trimmer along X, 35 x 24 (B x H), cover 2.5, stirrups 8 mm at 15, bars 14 mm.
inline Progetto ProgettoTorsione() {
  Progetto p = ProgettoProva();
  DatiCordolo& c = p.Stato[StatoOpera::Post].CordX;
  c.Base = 35;
  c.Altezza = 24;
  c.Copriferro = 2.5;
  c.DiamStaffe = 8;
  c.DiamFerri = 14;
  c.PassoStaffe = 15;
  return p;
}
