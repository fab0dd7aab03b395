// The handle numbering of one R2000 export: fixed handles, the generator and the dimension blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Handles below 20 (hexadecimal) are fixed records of every document; the generator starts
// above them, so the two never collide. One state serves one export from its first entity to
// the HEADER's $HANDSEED.
struct StatoHandle {
  static constexpr const char* HandleNormal = "F";
  static constexpr const char* HandleStile = "11";
  static constexpr const char* HandleVport = "18";
  static constexpr const char* HandleModelSpace = "19";
  static constexpr const char* HandleLayoutModel = "1A";
  static constexpr const char* HandlePaperSpace = "1B";
  static constexpr const char* HandleLayoutFoglio = "1C";
  static constexpr const char* HandleFreccia = "1D";
  static constexpr const char* HandleNoFreccia = "1E";
  static constexpr const char* HandleNone = "1F";

  int64_t ContatoreHandle = 0x1F;              // last handle issued
  int NumBlocchiQuota = 0;                     // anonymous dimension blocks made so far
  std::vector<std::string> HandleBlocchiQuota;  // block-record handle of "*D"n at index n

  // Back to the state of a new export.
  void InizializzaHandle() { *this = StatoHandle(); }
  // The next handle as upper-case hexadecimal without leading zeros (419 -> "1A3").
  std::string NuovoHandle();
  // "*D" and the number of the next dimension block, which it then counts.
  std::string NomeBloccoQuota() { return "*D" + std::to_string(NumBlocchiQuota++); }
};
