// One-row RTF tables of a member's section data, printed before its checks.
#pragma once

#include <string>

#include "model/codici.h"

struct Progetto;

// Trimmer or beam of Stato(stato) along dir.
std::string TabSezRett(const Progetto& p, StatoOpera stato, Direzione dir);

// Joist of family sel (2 main, 0 / 1 secondary of that state): steel at the start and mid-span when
// lato is 0, at mid-span and the end otherwise.
std::string TabSezTravetto(const Progetto& p, int sel, int lato);
