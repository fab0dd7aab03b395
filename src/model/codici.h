// The codes the project keeps as small numbers, given names: the design method of the opening, the
// state of the slab and the direction of a member.
#pragma once

#include <cstddef>

// The design method of the opening; the values are those the project file and the settings keep.
enum class Metodo { A = 0, B = 1, C = 2 };

// Whether a method is one of the three: a value read from a file is checked with the input
// domain, and the routines that choose by method refuse any other.
constexpr bool MetodoNoto(Metodo m) { return m == Metodo::A || m == Metodo::B || m == Metodo::C; }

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
