// Variables of the section checks: partial factors, design strengths of the material set in use, section.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/sezioni/presso_flessione.h"
#include "model/codici.h"

struct Progetto;

// Everything the checks keep between calls: one object lives as long as the program and is handed
// to every check together with the project. A new object holds the start-up values.
struct ModuloVerif {
  double GammaC = 1.5;      // partial factor of concrete
  double GammaS = 1.15;     // partial factor of reinforcing steel
  double FckVerif = 0;      // N/mm2, fck of the selected concrete / FC
  double FykVerif = 0;      // N/mm2, fyk of the selected steel / FC
  double CoeffAlfaCC = 0;   // alpha_cc of the selected set: 1.0 existing members, 0.85 new ones
  float TensioneSec = 1870;     // N/mm2, second steel strength of the strength set
  float TensioneSecRid = 1660;  // N/mm2, 0.9 TensioneSec once a set is selected
  float CoeffSec = 0.05f;
  // N/mm2: fck/gc, fyk/gs, TensioneSecRid/gs, TensioneSec/gs, CoeffSec, then unused.
  std::array<double, 8> ResistenzeVerif{};
  int32_t OpzioneVerif = 6;
  int ClasseDuttilita = 2;                                // 0 A, 1 B, 2 C
  std::array<double, 3> RapportoDuttilita{1.05, 1.08, 1.15};  // ft/fy of the ductility classes
  std::array<double, 3> AllungDuttilita{2.5, 5.0, 7.5};       // %, elongation at maximum load
  // 0 ft/fy, 1 eps_uk (%) of the ductility class, 2 alpha_cc at start-up, 3 1.0, 4 0.02.
  std::array<double, 11> ParArmaturaVerif{1.15, 7.5, 0, 1.0, 0.02};
  std::array<int32_t, 11> ParInteriVerif{0, 1};

  // The section about to be verified (cm, cm2), written by the section builders.
  sezioni::SezionePoligonale Sez;

  // Last bending row.
  float MuVerif = 0;        // daN cm, resisting moment about x with its sign
  float RapportoVerif = 0;  // Med / Mu

  // Equivalent hollow section of the last torsion geometry.
  double TorsT = 0;   // cm, wall thickness
  double TorsAk = 0;  // cm2, area inside the wall's mid-line
  double TorsUk = 0;  // cm, perimeter of the mid-line
};

// Puts the start-up values back; reads nothing of the project.
void InitVerif(ModuloVerif& v);

// Selects the material set of the member about to be verified: 0 / 1 the trimmers, beams and
// secondary joists of Stato(0) / Stato(1), 2 the slab and its main joists: the design strengths
// come from that set's records. Returns false for a selector or knowledge level outside the
// tables; the strengths are then cleared, so that every check of that member fails visibly instead
// of running on the previous member's materials.
bool ImpostaMatVerif(const Progetto& p, ModuloVerif& v, int sel);

// The selector of the members of a state (its trimmers, beams and secondary joists): the state's
// own code, beside 2 for the main joists.
constexpr int SelettoreStato(StatoOpera s) { return static_cast<int>(s); }

// Design strengths of the selected set in daN/cm2: alpha_cc fck / gamma_c and fyk / gamma_s.
double FcdVerif(const ModuloVerif& v);
double FydVerif(const ModuloVerif& v);

// The laws the N-M engine works with (N/mm2); alpha_cc is that of the selected set.
sezioni::LeggiMateriali LeggiVerif(const ModuloVerif& v);
