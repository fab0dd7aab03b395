// The report's general chapters 1 to 8, from the title block to the load combinations.
#pragma once

#include <string>

struct Progetto;

// A heading at 12 pt bold, then the body size restored (dimensione in half points: 22 for
// chapters 1 to 4, 20 afterwards). It carries the mark that keeps it with what follows
// (kMarcaTitolo, taken out by TieniConSeguente).
std::string Titoli(const std::string& titolo, int dimensione);

// An integer as the report prints counts and diameters: a blank in place of the sign when it
// is not negative (2 -> " 2", -2 -> "-2").
std::string StrIntero(int n);

// Title block and chapters 1 to 4 (calculation code, project, description placeholder, locality).
std::string ScriviCODICIdiCALCOLO(const Progetto& p);
// Chapter 5: reference standards.
std::string ScriviNorme(const Progetto& p);
// Chapter 6: concrete and steel of the slab and of the trimmers, confidence factors, each record
// read from the catalogue by its index.
std::string ScriviMate(const Progetto& p);
// One concrete table: strengths and moduli in daN/cm2, unit weight in kg/m3.
std::string TabeCLS(const std::string& nome, float Rck, float fck, float E, float G, float peso);
// One reinforcing-steel table: strengths in daN/cm2, unit weight in kg/m3.
std::string TabeBAR(const std::string& nome, float fyk, float ftk, float peso);
// Chapter 7: actions. flag nonzero to list the loads the checks use. A project whose load
// computation was refused lists no loads: the chapter gives the reason, in red.
std::string ScriviCarichi(const Progetto& p, int flag);
// The reason the report and the bill give, in red, for loads that could not be computed.
std::string MotivoCarichiRelazione(const Progetto& p);
// Chapter 8: the ultimate-limit-state combination and its partial factors.
std::string ScriviCMB(const Progetto& p);

// True when snow leads the roof combination (psi0Q Q + Qneve >= psi0neve Qneve + Q, both in
// single precision); the report text and the frame loads take the same branch.
bool NeveDominante(const Progetto& p);
