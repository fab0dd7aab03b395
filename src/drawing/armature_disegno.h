// Reinforcement drawings of the new members and of the joists: bars in place, bar shapes, stirrups, section details.
#pragma once

#include "drawing/destinazione.h"
#include "drawing/sezioni_ruotate.h"
#include "model/codici.h"

struct Progetto;

// dir: the members along X (CordX) or along Y (CordY). x1..x2 is the member's run
// (its stirred length for the stirrups), y the slab's top face in the section; dH moves the bar
// shapes below the deepest member. In a tilted frame the coordinates are local ones.
void FerriSuperiori(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
                    const Destinazione& dest);
void FerriInferiori(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
                    const Destinazione& dest);
void FerriSuperioriRuotati(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1,
                           float x2, float y, float dH, const Destinazione& dest);
void FerriInferioriRuotati(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1,
                           float x2, float y, float dH, const Destinazione& dest);
void Staffe(const Progetto& p, StatoOpera stato, Direzione dir, float x1, float x2, float y, float dH,
            const Destinazione& dest);
void StaffeRuotate(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float x1, float x2,
                   float y, float dH, const Destinazione& dest);
// The bottom bar of a method A beam along X, bent up over the joists, between the beam's ends.
void FerroInferiorePiegato(const Progetto& p, StatoOpera stato, float x1, float x2, float y, float dH,
                           const Destinazione& dest);

// The secondary joists' bars of method C, beside y, of the plan whose slab origin lies at x0;
// x1, x2 are the inner faces of the beams (or the slab's sides), where the labels stand.
void DisegnaArmTravSec(const Progetto& p, StatoOpera stato, float x0, float y, float x1, float x2,
                       const Destinazione& dest);
// The cross-section detail of the member along dir in a tilted frame, its lower left corner at
// the local (xo, yo).
void DettaglioSezioneRuotato(const Progetto& p, StatoOpera stato, Direzione dir, const Riferimento& r, float xo,
                             float yo, int richiami, const Destinazione& dest);

// DisegnaArmTravetti (main joists) and DettaglioSezione (untilted detail), which the sheet calls,
// are declared in drawing/membrature.h and drawn here.

// Texts of the bar labels, as the drawing and the tests read them.
// "3 Ø12  L=225": count, diameter in mm, length.
std::string EtichettaFerro(int n, int diametro, float lunghezza);
// " 1 Ø 12 sup.": a joist's bar row.
std::string EtichettaTravetto(int n, int diametro, const char* posizione);
