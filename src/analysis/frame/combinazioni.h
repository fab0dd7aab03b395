// The two ultimate-limit-state combinations of the three load cases, one per restraint variant.
#pragma once

#include <string>

#include "analysis/frame/modello_telaio.h"

struct Progetto;

// Combination 0 from the variant-0 results, combination 1 from the variant-1 results, both
// "SLU" with the factors GammaG1, GammaG2, GammaQ. Each is marked not converged when one of
// the solutions it sums did not converge.
void CreaCombinazioniSLU(ModelloTelaio& m, const Progetto& p);
// Name and factored element loads of combination cmb (its Gamma already set).
void CombinaCarichi(ModelloTelaio& m, int cmb, const std::string& nome);
// CombinaCarichi, then the factored sum of the variant-0 displacements and forces.
void CombinaRisultati1(ModelloTelaio& m, int cmb, const std::string& nome);
// CombinaCarichi, then the factored sum of the variant-1 displacements and forces.
void CombinaRisultati2(ModelloTelaio& m, int cmb, const std::string& nome);
// Keeps the solution the model holds now (its element loads and working vectors, one load case
// solved on its own) as a further combination named `nome`, so that it is asked as any
// combination is; returns its index.
int CombinazioneDaSoluzione(ModelloTelaio& m, const std::string& nome, bool convergente = true);
