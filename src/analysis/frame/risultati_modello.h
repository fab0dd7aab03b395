// What is read of a solved model: the internal forces at the sections a table lists, and the
// governing values of each element over both combinations.
#pragma once

#include <vector>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"

// One section of an internal-force table: an end of an element or its zero-shear point.
struct SezioneSollecitazioni {
  int Asta = 0;
  float X = 0;        // cm from the element's start node
  float XMembro = 0;  // cm along the whole member: the lengths of the elements listed before added
  int Nodo = -1;      // the node there; -1 for the zero-shear point inside the element
  Sollecitazioni S;
};

// The internal forces of one combination at both ends of every element and, between them, where
// the shear vanishes and the span moment peaks.
struct TabellaSollecitazioni {
  int Combinazione = 0;
  int VincoloInizio = 0, VincoloFine = 0;  // restraint codes (0..4) of the combination's variant
  std::vector<SezioneSollecitazioni> Sezioni;
};

// The table of combination cmb; the codes only name the restraints.
TabellaSollecitazioni SollecitazioniSLU(const ModelloTelaio& m, int cmb, int codInizio, int codFine);

// Merges the candidate's extremes into the running values. Equal moments (within 1e-5) keep
// the one with the larger companion axial force; equal shear magnitudes keep the running one.
void MaxVerif(const ValoriGoverno& candidato, ValoriGoverno& corrente);

// Moments below this magnitude (daN cm) print as 0 and are solution residues, not demands.
inline constexpr float ResiduoMomento = 0.5f;

// Governing values of every element of the solved model: the envelope of combination 0 merged
// with that of combination 1 (MaxVerif), residual moments left out.
std::vector<ValoriGoverno> ValoriGovernoAste(const ModelloTelaio& m);

// Design moment (daN cm) at abscissa x of element `asta` that decides the tension face of a joist's
// shear check there: the moment of the combination with the larger shear at x, or 0 where that
// moment is a residue or the two combinations bend the section opposite ways (the check then takes
// the weaker face).
float MomentoSezioneTaglio(const ModelloTelaio& m, int asta, float x);
