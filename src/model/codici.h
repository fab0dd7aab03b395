// The codes the project keeps as small numbers, given names: the design method of the opening, the
// state of the slab and the direction of a member.
#pragma once

#include <cstddef>

// The design method of the opening; the values are those the project file and the settings keep.
enum class Metodo { A = 0, B = 1, C = 2 };

// Whether a method is one of the three: a value read from a file is checked with the input
// domain, and the routines that choose by method refuse any other.
constexpr bool MetodoNoto(Metodo m) {
  switch (m) {
    case Metodo::A:
    case Metodo::B:
    case Metodo::C:
      return true;
  }
  return false;
}

// How many methods there are: their codes run from 0 to kNumeroMetodi - 1.
inline constexpr int kNumeroMetodi = 3;
static_assert(MetodoNoto(static_cast<Metodo>(kNumeroMetodi - 1)) && !MetodoNoto(static_cast<Metodo>(kNumeroMetodi)),
              "kNumeroMetodi counts the methods of the enum");

// What a method builds around the opening. The routines ask what is built, not which method it
// is, so that each method is described here once.
struct OpereMetodo {
  bool MembriX = false;            // members along X at the opening's Y edges (CordX)
  bool MembriY = false;            // members along Y at its X edges (CordY)
  bool Cerchiatura = false;        // the members are trimmers ringing the opening, not beams
  bool TraviSuiTravetti = false;   // the members along X are beams resting on the whole joists
                                   // beside the zone, their bottom bars bent up onto them
  bool TravettiSecondari = false;  // secondary joists along X rebuild the bays the opening cuts
};

// The table of the three methods; a code no method has builds nothing.
constexpr OpereMetodo Opere(Metodo m) {
  switch (m) {
    case Metodo::A:  // beams along X carried by the joists beside the opening
      return {.MembriX = true, .TraviSuiTravetti = true};
    case Metodo::B:  // a ring of trimmers on all four sides
      return {.MembriX = true, .MembriY = true, .Cerchiatura = true};
    case Metodo::C:  // beams along Y with secondary joists between them
      return {.MembriY = true, .TravettiSecondari = true};
  }
  return {};
}

// The letter the user reads for a method ("A", "B", "C").
constexpr char LetteraMetodo(Metodo m) { return static_cast<char>('A' + static_cast<int>(m)); }

// The state of the slab: before the opening is cut (ante-operam) or after (post-operam).
enum class StatoOpera { Ante = 0, Post = 1 };

// Whether a state is one of the two: the routines that read a state's record refuse any other.
constexpr bool StatoNoto(StatoOpera s) { return s == StatoOpera::Ante || s == StatoOpera::Post; }

// The place of a state's record in the project's pair (Progetto::Stato).
constexpr size_t Indice(StatoOpera s) { return static_cast<size_t>(s); }

// The direction a member runs in: along X (across the joists, the section CordX) or along Y
// (along the joists, CordY).
enum class Direzione { X = 0, Y = 1 };
