// The program's side of the load analysis: packs the project into the engine's exchange arrays,
// calls its members and takes the loads and the combination coefficients back. The arrays belong
// to one call: each call fills its own from the project.
#pragma once

#include <cstdint>
#include <string>

#include "model/carichi/server.h"
#include "model/codici.h"

struct Progetto;

// Weight class of the slab's concrete for the engine, from the concrete class index: normal
// weight below 11, then the lightweight classes D1,4 (11-14, code 3), D1,6 (15-18, code 2) and
// D1,8 (19-22, code 1).
int ClasseCarichiDaCls(int indCls);

// Combination coefficients of NTC 2018 by load category (0 floor, 18 roof, 19 snow ...);
// categories outside 0..20 give 0.
float Psi0(int categoria);
float Psi1(int categoria);
float Psi2(int categoria);
// The six coefficients of the project from the categories CatQ and CatNeve.
void PsiDaCategorie(Progetto& p);

// The governing variable load of a roof: the variable load leading (Q + psi0 snow) or the snow
// leading (snow + psi0 Q), each side in single precision as the values are stored; ties go to
// the snow.
struct CombinazioneVariabili {
  float Valore = 0;  // daN/m2, the larger side
  bool NeveDominante = false;
};
CombinazioneVariabili CombinaVariabili(float q, float qNeve, float psi0Q, float psi0Neve);

// Start-up defaults of the loads and coefficients.
void PreparaAnalisiCarichi(Progetto& p);
// Silent computation of G1, G2, Q, QNeve, the secondary-slab loads and the coefficients.
// False when the engine refuses the data, `messaggio` then says why: refused main data leave
// every load unchanged; refused secondary joists leave the secondary-slab loads unchanged. The
// project keeps the outcome: CarichiRifiutati and MotivoCarichi.
bool CalcolaCarichi(Progetto& p, std::string* messaggio = nullptr);
// The data the engine receives for the project's main slab, as the exchange arrays carry them.
carichi::DatiCarichi DatiInviati(Progetto& p);
// Interactive analysis through `dialogo`; the results replace the project's values only when
// the user confirms them. The outcome: carichi::EsitoConfermato, EsitoAnnullato or
// EsitoNonValido.
int32_t AnalisiCarichiDialogo(Progetto& p, carichi::DialogoCarichi* dialogo);
// The analysis as an RTF document of the slab of a family of joists: the main slab, or the
// secondary joists of a state.
std::string RTFCarichi(Progetto& p, Famiglia fam);
