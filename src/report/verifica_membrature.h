// The member verifications of a state with an opening: governing values and section checks of
// every member that the opening's design method puts to work.
#pragma once

#include <string>
#include <vector>

#include "analysis/frame/interrogazioni.h"
#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"

struct Progetto;

// The models of a state's chapter, chosen from the members its opening builds (MembriForo) and
// the joists that remain beside it, so that the chapter checks exactly what stands in the slab.
struct ModelliStato {
  // The model tabulated with the diagrams; Nessuno when nothing frames the opening.
  TipoModello Principale = TipoModello::Nessuno;
  // The model checked after it: the beams or trimmers along X, or a secondary joist.
  TipoModello Secondo = TipoModello::Nessuno;
  bool Torsione = false;  // method B: trimmers along X take torsion and shear from the main model
  bool Trasversali = false;  // members across the main model hand it loads (the nodal-load table)
  std::string Nota;         // Italian: why the main member is not the method's usual one, before it
  std::string NotaSecondo;  // Italian: why a member the method usually checks is missing, after
};
ModelliStato ModelliDelloStato(const Progetto& p, StatoOpera stato);

// The bold title of a model in the chapter; where the state's opening cuts no joist, the model
// CordoloY is the trimmer along Y alone.
std::string TitoloModello(const Progetto& p, StatoOpera stato, TipoModello modello);

// Verifications of the main model `modello` of state `stato` (TravettoBordo method A, CordoloY
// method B, TraveY method C; TraveX or TravettoSecondario where the opening leaves those members
// only), which must be built, solved and combined in `m`. Where ModelliDelloStato gives a second
// model (TraveX or TravettoSecondario) it replaces the main one in `m`, and its type is left in
// `modello`. Any other type gives the empty string.
std::string VerifTr3(const Progetto& p, ModelloTelaio& m, StatoOpera stato, TipoModello& modello);

// Moments below this magnitude (daN cm) print as 0 and are solution residues, not demands.
inline constexpr float ResiduoMomento = 0.5f;

// Governing values of every element of the solved model: the envelope of combination 0 merged
// with that of combination 1 (MaxVerif). The model is read, not changed.
std::vector<ValoriGoverno> ValoriGovernoAste(const ModelloTelaio& m);

// Design moment (daN cm) at abscissa x of element `asta` that decides the tension face of a joist's
// shear check there: the moment of the combination with the larger shear at x, or 0 where that
// moment is a residue or the two combinations bend the section opposite ways (the check then takes
// the weaker face). The model is read, not changed.
float MomentoSezioneTaglio(const ModelloTelaio& m, int asta, float x);

// The red paragraph that takes the place of figures a model could not give: the reason, and that
// its internal forces and checks are not reported.
std::string AvvisoModello(const std::string& messaggio);
