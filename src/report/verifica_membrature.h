// The member verifications of a state with an opening: governing values and section checks of
// every member that the opening's design method puts to work.
#pragma once

#include <string>
#include <vector>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"

struct Progetto;
struct ModuloVerif;

// The models of a state's chapter, chosen from the members its opening builds (MembriForo) and
// the joists that remain beside it, so that the chapter checks exactly what stands in the slab.
struct ModelliStato {
  int Principale = -1;    // the model tabulated with the diagrams (0, 1, 2, 3, 5 or 6); -1 when
                          // nothing frames the opening
  int Secondo = -1;       // the model checked after it: 1 the beams or trimmers along X, 6 a
                          // secondary joist
  bool Torsione = false;  // method B: trimmers along X take torsion and shear from the main model
  bool Trasversali = false;  // members across the main model hand it loads (the nodal-load table)
  std::string Nota;         // Italian: why the main member is not the method's usual one, before it
  std::string NotaSecondo;  // Italian: why a member the method usually checks is missing, after
};
ModelliStato ModelliDelloStato(const Progetto& p, int stato);

// The bold title of a model in the chapter: the slab joist (0), the beams or trimmers along X (1),
// the edge joist (2), the cut joists with the trimmer along Y (3), the beam along Y (5), the
// secondary joists (6); where the state's opening cuts no joist, model 3 is the trimmer along Y alone.
std::string TitoloModello(const Progetto& p, int stato, int modello);

// Verifications of the main model `modello` of state `stato` (2 method A, 3 method B, 5 method C;
// 1 or 6 where the opening leaves those members only), which must be built, solved and combined
// in `m`. Where ModelliDelloStato gives a second model (the beams or trimmers along X, code 1, or a
// secondary joist, code 6) it replaces the main one in `m`, and its code is left in `modello`.
// Any other code gives the empty string.
std::string VerifTr3(const Progetto& p, ModelloTelaio& m, ModuloVerif& v, int stato, int& modello);

// Moments below this magnitude (daN cm) print as 0 and are solution residues, not demands.
inline constexpr float ResiduoMomento = 0.5f;

// Governing values of every element of the solved model: the envelope of combination 0 merged
// with that of combination 1 (MaxVerif). Leaves combination 1 loaded.
std::vector<ValoriGoverno> ValoriGovernoAste(ModelloTelaio& m);

// Design moment (daN cm) at abscissa x of element `asta` that decides the tension face of a joist's
// shear check there: the moment of the combination with the larger shear at x, or 0 where that
// moment is a residue or the two combinations bend the section opposite ways (the check then takes
// the weaker face). Leaves combination 1 loaded.
float MomentoSezioneTaglio(ModelloTelaio& m, int asta, float x);

// The red paragraph that takes the place of figures a model could not give: the reason, and that
// its internal forces and checks are not reported.
std::string AvvisoModello(const std::string& messaggio);
