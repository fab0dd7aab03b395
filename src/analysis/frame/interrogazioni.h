// Result queries of a solved frame model: forces along an element, envelopes, trimmer actions.
#pragma once

#include <span>

#include "analysis/frame/diagrammi.h"
#include "analysis/frame/modello_telaio.h"
#include "model/codici.h"

struct Progetto;

// Internal forces at one abscissa of an element, signs of the model's tables:
// M(x) = Q2 x^2/2 - F1 - F2 x, N(x) = F3 - Q1 x, V(x) = F2 - Q2 x (F the local end forces).
struct Sollecitazioni {
  float M = 0;  // daN cm
  float N = 0;  // daN
  float V = 0;  // daN
};

// Governing values of a member section for the section checks, in the order the envelope of an
// element gives them. The companion axial forces are -N(x) at their abscissa.
struct ValoriGoverno {
  float MMax = 0;   // daN cm, largest positive bending moment
  float NMMax = 0;  // daN, axial force with MMax
  float MMin = 0;   // daN cm, most negative bending moment
  float NMMin = 0;  // daN, axial force with MMin
  float xMMax = 0;  // cm from the element's start node
  float xMMin = 0;  // cm
  float V = 0;      // daN, shear of largest magnitude, signed
  float xV = 0;     // cm
};

// Whether combination cmb exists and was formed for this model (its loads and vectors fit).
bool CombinazioneDisponibile(const ModelloTelaio& m, int cmb);
// Whether combination cmb exists and rests on converged solutions only.
bool CombinazioneConvergente(const ModelloTelaio& m, int cmb);

// The queries read the solution of combination cmb, as results are asked of a named combination,
// and leave the model as it is. A combination that is not available gives zero forces.

// M, N, V at abscissa x (cm from the start node, not limited to the element).
Sollecitazioni SollecitazioniInX(const ModelloTelaio& m, int cmb, int asta, float x);
// Abscissa where the shear vanishes strictly inside the element, or 0 (also without
// transverse load).
float AscissaTaglioNullo(const ModelloTelaio& m, int cmb, int asta);
// Extreme moments with their companion axial force and abscissa, and the end shear of largest
// magnitude; an interior extreme carries the axial force at its own abscissa.
ValoriGoverno InviluppoAsta(const ModelloTelaio& m, int cmb, int asta);
// End moment of larger magnitude of the model's second element (F1, or -F4), the torsion handed
// to the transverse trimmer; 0 for a model of a single element.
float MaxSollecitazione(const ModelloTelaio& m, int cmb);
// Transverse force (>= 0) that the slab parts pass to the transverse trimmer at the junctions
// with the stretch along the opening, for state `stato`; 0 when the model has no such junction.
float TaglioCordoloTrasversale(const ModelloTelaio& m, int cmb, const Progetto& p, StatoOpera stato);
// Series stiffness 1/(1/K0 + ... + 1/K(n-1)) of the first n values; 0 for n < 1 or a part of
// zero stiffness.
float RigidezzaSerie(std::span<const float> K, int n);
// What the diagrams read of the model: geometry and the local end forces of every element in
// each combination (no element for a combination that is not available).
DatiDiagrammi DatiDiagrammiModello(const ModelloTelaio& m, const Progetto& p);
