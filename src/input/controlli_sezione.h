// The checks of the trimmer or beam section dialog, free of any window so tests can run them.
#pragma once

#include <array>
#include <string>

#include "model/stato.h"

// The dialog's nine texts, in the order of its boxes: base, height, bar diameter, stirrup
// diameter, stirrup spacing, cover, top bars, bottom bars, additional load.
using TestiSezione = std::array<std::string, 9>;

// The captions beside the nine boxes.
const std::array<std::string, 9>& EtichetteSezione();

// The record that the selector of the "Cambia" buttons names (idpulsante::CordoliX the CordX,
// idpulsante::CordoliY the CordY of the post-operam state), or nullptr for any other value.
DatiCordolo* CordoloSelezionato(Progetto& p, int cordSel);
const DatiCordolo* CordoloSelezionato(const Progetto& p, int cordSel);

// The dialog's caption for that selector: "Dati cerchiatura. Cordolo post-operam direzione X".
std::string TitoloSezione(int cordSel);

// The record as the dialog shows it.
TestiSezione TestiDaCordolo(const DatiCordolo& c);

// The outcome of a confirmation: the record read from the texts, or the message of the first
// refused value (Campo is the index of its box).
struct EsitoSezione {
  bool Valido = false;
  std::string Messaggio;
  int Campo = -1;
  DatiCordolo Dati;
};

// Reads and checks the nine texts in the dialog's order against the input domain (the cover
// last but one, bounded by the section read before it); the first refusal stops the reading
// and its message gives the dialog's words, then the field and its bounds. Given the project
// and the member the dialog edits, the member read must then find room beside the opening: a
// refusal names the bases the slab takes for it, each one the write takes.
EsitoSezione ControllaSezione(const TestiSezione& testi, const Progetto* solaio = nullptr, int cordSel = 0);

// The outcome of writing a confirmed member into the project.
struct EsitoApplicaSezione {
  bool Ok = false;
  std::string Messaggio;    // why nothing was written
  std::string Adattamento;  // how the opening was fitted beside the new member
};

// Writes the member into the record the selector names and keeps the opening inside the slab
// with its members, as after an edit in the grid. When that would leave a value outside its
// domain (a member too wide for the slab) nothing is written and the message says why.
EsitoApplicaSezione ApplicaSezione(Progetto& p, int cordSel, const DatiCordolo& dati);
