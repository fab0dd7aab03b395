// The model builder: sections, concretes, segments, loads and end restraints of one state's member.
#pragma once

#include <string>

#include "analysis/frame/modello_telaio.h"
#include "analysis/frame/tipo_modello.h"
#include "model/codici.h"
#include "model/componenti_carico.h"

struct Progetto;

// Whether the builder knows the model type (every named type but Nessuno).
bool ModelloValido(TipoModello modello);

// Whether model `modello` is laid level: on a floor or a flat roof (a pitch below 0.01 degrees)
// every model, on a pitched roof the members along X and the secondary joists, which run level
// across the slope.
bool ModelloInPiano(const Progetto& p, TipoModello modello);

// Outcome of building a model; when Valido is false the store is left as it was.
struct RisultatoModello {
  bool Valido = true;
  std::string Messaggio;  // Italian explanation when the model cannot be built
  int NumSegmenti = 0;    // elements laid
};

// CreaSezioni, then CreaMateriali.
void PreparaModello(ModelloTelaio& m, const Progetto& p, StatoOpera stato);
// Sections of beam X, beam Y, joist, secondary joist and half the cut joists into IndSezTelaio.
void CreaSezioni(ModelloTelaio& m, const Progetto& p, StatoOpera stato);
// Concrete of the state's trimmers/beams (slot 0) and of the slab (slot 1) into IndMatTelaio.
void CreaMateriali(ModelloTelaio& m, const Progetto& p, StatoOpera stato);
// Lays the segments of model `modello` of state `stato`, dimensions the three load cases
// (0 g1, 1 g2, 2 q) and fills their element and point loads; sets no restraint. Derives the
// state's geometry (GeometriaDelloStato) itself; the slab carries `carichi` (ComponentiCarico).
// A segment shorter than half a millimetre (zero or negative included) refuses the whole model. The point loads of the members along X come from the members the opening
// builds (MembriForo); the beams along X (TraveX) and the secondary joists (TravettoSecondario)
// span between the bearings those members give them (LuceMembriX).
RisultatoModello CostruisciModello(ModelloTelaio& m, const Progetto& p, const ComponentiCarichi& carichi,
                                   StatoOpera stato, TipoModello modello);
// Element loads of element `asta` in the three cases (daN/cm, normal and along the member).
void CarichiAsta(ModelloTelaio& m, int asta, float g1Perp, float g1Par, float g2Perp,
                 float g2Par, float qPerp, float qPar);
// Method B: whether the state's opening cuts a joist. Where it cuts none the model of the trimmer
// along Y (CordoloY) is that trimmer alone, on the stretch along the opening, under what stands on it.
bool TravettiTagliati(const Progetto& p, StatoOpera stato);
// Governing variable load qG (daN/cm2): the larger of Q + psi0 QNeve and QNeve + psi0 Q.
float CaricoVariabileGoverno(const Progetto& p);
// Span of the cut joists that a transverse beam carries (cm): the longer slab strip beside the
// opening along Y.
float LuceTravettiTagliati(const Progetto& p, StatoOpera stato);
// Self-weight per unit length of section `sez` in material `mat` (daN/cm).
float PesoProprioSezione(const ModelloTelaio& m, int mat, int sez);
// Start and end restraint codes (0..4) of the model for variant 1 ("Massimo", variante nonzero)
// or variant 0 ("Minimo").
void CodiciVincolo(const Progetto& p, StatoOpera stato, TipoModello modello, int variante, int& codIni,
                   int& codFin);
// First node fixed in X and Y, last node in Y; an end rotation fixed only for code 4.
void VincoliEstremi(ModelloTelaio& m, int codIni, int codFin);
