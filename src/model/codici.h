// The codes the project keeps as small numbers, given names: the design method of the opening and
// the direction of a member.
#pragma once

// The design method of the opening; the values are those the project file and the settings keep.
enum class Metodo { A = 0, B = 1, C = 2 };

// Whether a method is one of the three: a value read from a file is checked with the input
// domain, and the routines that choose by method refuse any other.
constexpr bool MetodoNoto(Metodo m) { return m == Metodo::A || m == Metodo::B || m == Metodo::C; }

// The letter the user reads for a method ("A", "B", "C").
constexpr char LetteraMetodo(Metodo m) { return static_cast<char>('A' + static_cast<int>(m)); }

// The direction a member runs in: along X (across the joists, the section CordX) or along Y
// (along the joists, CordY).
enum class Direzione { X = 0, Y = 1 };
