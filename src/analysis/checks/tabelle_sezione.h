// The section data of a member, printed before its checks.
#pragma once

#include <optional>

#include "analysis/checks/parametri_verif.h"
#include "model/codici.h"

struct Progetto;

// Trimmer or beam: its rectangle, its steel and its stirrups.
struct DatiSezioneRett {
  float B = 0, H = 0;          // cm
  float AfSup = 0, AfInf = 0;  // cm2, longitudinal bars
  float Ast = 0;               // cm2, the two legs of a stirrup
  float Passo = 0;             // cm, stirrup spacing
};
// That of Stato(stato) along dir; nothing for a state that is not one of the two.
std::optional<DatiSezioneRett> SezioneRett(const Progetto& p, StatoOpera stato, Direzione dir);

// A joist of a family: its T (a rectangle when the topping is 3 cm or less) and its steel at an
// end and at mid-span.
struct DatiSezioneTravetto {
  bool Rettangolare = false;
  float Bsup = 0;     // cm, flange width (the spacing)
  float Binf = 0;     // cm, web width
  float H = 0;        // cm, depth with the topping
  float Hsup = 0;     // cm, topping
  bool Fine = false;  // the end is the far one (mid-span first), not the start
  float AfSupEstremo = 0, AfInfEstremo = 0;    // cm2
  float AfSupMezzeria = 0, AfInfMezzeria = 0;  // cm2
  float CoprSup = 0, CoprInf = 0;              // cm
};
// The joist of family fam at its start (lato 0) or its far end (otherwise); nothing for a family
// outside the enumeration.
std::optional<DatiSezioneTravetto> SezioneTravettoDati(const Progetto& p, Famiglia fam, int lato);
