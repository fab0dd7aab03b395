// The codes the project keeps as small numbers, given names: the design method of the opening, the
// state of the slab, the family of members a check or a dialog is about, the use of the slab and
// the direction of a member.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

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

// The methods in the order of their codes (A, B, C), for the lists that show every one.
constexpr std::array<Metodo, kNumeroMetodi> TuttiIMetodi() {
  std::array<Metodo, kNumeroMetodi> m{};
  for (int k = 0; k < kNumeroMetodi; ++k) m[static_cast<size_t>(k)] = static_cast<Metodo>(k);
  return m;
}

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
constexpr bool StatoNoto(StatoOpera s) {
  switch (s) {
    case StatoOpera::Ante:
    case StatoOpera::Post:
      return true;
  }
  return false;
}

// The place of a state's record in the project's pair (Progetto::Stato).
constexpr size_t Indice(StatoOpera s) { return static_cast<size_t>(s); }

// The two states in the order of their codes, for the routines that go through both.
inline constexpr std::array<StatoOpera, 2> kStatiOpera = {StatoOpera::Ante, StatoOpera::Post};

// The members a check or an input is about: those of a state (its trimmers, beams and secondary
// joists) or the slab with its main joists. It picks the material set and, for joists, the joist
// family: the secondary joists of a state or the main joists. The codes are those the grid's
// reinforcement buttons carry (1 the post-operam secondary joists, 2 the main joists).
enum class Famiglia { Ante = 0, Post = 1, Solaio = 2 };

// The members of a state.
constexpr Famiglia FamigliaDelloStato(StatoOpera s) {
  switch (s) {
    case StatoOpera::Ante: return Famiglia::Ante;
    case StatoOpera::Post: return Famiglia::Post;
  }
  // A code no state has names no family either: every check of it fails visibly.
  return static_cast<Famiglia>(static_cast<int>(s));
}

// The state whose members a family is; none for the slab and its main joists.
constexpr std::optional<StatoOpera> StatoDellaFamiglia(Famiglia f) {
  switch (f) {
    case Famiglia::Ante: return StatoOpera::Ante;
    case Famiglia::Post: return StatoOpera::Post;
    case Famiglia::Solaio: return std::nullopt;
  }
  return std::nullopt;
}

// The use of the slab (the project's `Tipologia`); the values are those the project file keeps.
enum class UsoSolaio { Solaio = 0, CoperturaFalda = 1, CoperturaPiana = 2 };

// The name of a use, as the grid's list and the load analysis show it; empty for a code no use has.
constexpr const char* NomeUso(UsoSolaio u) {
  switch (u) {
    case UsoSolaio::Solaio: return "Solaio in c.a.";
    case UsoSolaio::CoperturaFalda: return "Copertura a falda in c.a.";
    case UsoSolaio::CoperturaPiana: return "Copertura piana in c.a.";
  }
  return "";
}

// How many uses there are: their codes run from 0 to kNumeroUsi - 1.
inline constexpr int kNumeroUsi = 3;
static_assert(NomeUso(static_cast<UsoSolaio>(kNumeroUsi - 1))[0] != '\0' &&
                  NomeUso(static_cast<UsoSolaio>(kNumeroUsi))[0] == '\0',
              "kNumeroUsi counts the uses of the enum");

// Whether the slab is a roof, pitched or flat: its variable load is a roof's and snow loads it.
constexpr bool Copertura(UsoSolaio u) {
  switch (u) {
    case UsoSolaio::Solaio: return false;
    case UsoSolaio::CoperturaFalda:
    case UsoSolaio::CoperturaPiana: return true;
  }
  return false;
}
// Whether it is a pitched roof: only then does its pitch count.
constexpr bool CoperturaAFalda(UsoSolaio u) { return u == UsoSolaio::CoperturaFalda; }
// Whether it is a flat roof: the load analysis knows it by a code of its own.
constexpr bool CoperturaPiana(UsoSolaio u) { return u == UsoSolaio::CoperturaPiana; }

// The direction a member runs in: along X (across the joists, the section CordX) or along Y
// (along the joists, CordY).
enum class Direzione { X = 0, Y = 1 };
