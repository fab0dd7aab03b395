// Bending and axial-force-with-bending checks of a member's governing sections.
#pragma once

#include <vector>

#include "analysis/checks/parametri_verif.h"
#include "analysis/sezioni/presso_flessione.h"

struct Progetto;

// The section moved so that the centroid of its concrete outline lies at the origin.
sezioni::SezionePoligonale SuBaricentro(const sezioni::SezionePoligonale& s);

// The resisting moment of one section under one action.
struct RisultatoNM {
  float Mu = 0;        // daN cm, resisting moment about x with its sign; 0 when N is out of range
  float rapporto = 0;  // Med / Mu; RapportoNonVerificabile without a resisting moment
  bool verificato = false;
};

// Verifies section s (cm, cm2) with the material set m at the axial force N (daN) and the moments
// My, Mx (daN cm): not verified when the ratio is above 1, when N is out of the section's range
// (Mu 0) or when the section is not valid.
RisultatoNM VerifNM(const MaterialiVerif& m, const sezioni::SezionePoligonale& s, float N, float My, float Mx);

// One checked section of a member.
struct RigaFlessione {
  float x = 0;    // cm, abscissa
  float Med = 0;  // daN cm
  float Ned = 0;  // daN, compression positive
  RisultatoNM esito;
};

// The check of one section at abscissa x (cm) under Med (daN cm) and Ned (daN, compression
// positive), with the material set of family fam: section s, or without one the joist of family
// fam built at x.
RigaFlessione FlessioneInX(const Progetto& p, Famiglia fam, const sezioni::SezionePoligonale* s, float Med,
                           float Ned, float x);

// The bending check of a member: its governing sections in order of abscissa.
struct VerificaFlessione {
  bool NM = false;  // a pitched slab: the N-M check at constant axial force
  std::vector<RigaFlessione> righe;
  // Every section satisfied.
  bool Verificata() const {
    for (const RigaFlessione& r : righe)
      if (!r.esito.verificato) return false;
    return true;
  }
};

// The section of largest positive moment (Mpos, Npos at xpos) and of most negative moment (Mneg,
// Nneg at xneg), in order of abscissa (daN cm, daN compression positive, cm); a moment of the
// wrong sign (none of that sign) gives no row. fam selects the material set. With a section given,
// every row checks it; without one the joist of family fam is built at each row's abscissa.
VerificaFlessione Flessione(const Progetto& p, Famiglia fam, const sezioni::SezionePoligonale* sezione,
                            float Mpos, float Npos, float Mneg, float Nneg, float xpos, float xneg);
