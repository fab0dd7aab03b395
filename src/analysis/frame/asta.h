// Mechanics of one frame element: packed stiffness, fixed-end forces and end forces.
#pragma once

#include <array>

#include "analysis/frame/modello_telaio.h"

// Upper triangle of a symmetric 6x6 matrix, row by row, in indices 1..21 (0 unused).
using MatriceAsta = std::array<double, 22>;
// End vector of an element, indices 1..6 (0 unused): per end rotation/moment, Y (or y'), X (or x').
using VettoreAsta = std::array<double, 7>;

// Global DOF number of end DOF k (1..6) of the element.
int GradoGlobale(const ModelloTelaio& m, int asta, int k);
// Restraint flag of end DOF k (1..6); nonzero = restrained.
int GradoVincolato(const ModelloTelaio& m, int asta, int k);
// Term (i, j), i and j in 1..6, of a packed matrix.
double ValoreMatrice(int i, int j, const MatriceAsta& k);
// Euler-Bernoulli element with axial stiffness, in global axes.
void RigidezzaAsta(const ModelloTelaio& m, int asta, MatriceAsta& k);
// Forces on the clamped element's ends balancing its distributed loads, global axes.
void ForzeIncastro(const ModelloTelaio& m, int asta, VettoreAsta& f);
// End forces in global axes for the current displacements: K*u + fixed-end forces.
void ForzeEstremitaAsta(const ModelloTelaio& m, int asta, VettoreAsta& f);
// End forces in local axes: (M_I, V_I, N_I, M_J, V_J, N_J).
void ForzeLocaliAsta(const ModelloTelaio& m, int asta, VettoreAsta& f);
// The same for combination k: its displacements and its element loads, the model untouched.
void ForzeLocaliCombinazione(const ModelloTelaio& m, const CombinazioneCarico& k, int asta, VettoreAsta& f);
// End moment at the element's start (element 1 of the local end forces).
double MomentoInizioAsta(const ModelloTelaio& m, int asta);
// End moment at the element's end (element 4 of the local end forces).
double MomentoFineAsta(const ModelloTelaio& m, int asta);
