// Snow load on roofs to NTC 2018 3.4: ground load by zone and altitude, shape coefficient by
// pitch, and the return-period coefficient of the 2019 Circolare (C3.4.1).
#pragma once

#include <cstdint>
#include <string>

#include "model/localita.h"

namespace carichi {

// The ISTAT province code of a comune code (comune = province x 1000 + progressive number):
// what stands in for the locality archive when the archive has no row for the comune.
int32_t ProvinciaDaComune(int32_t codComune);

std::string NomeZona(ZonaNeve z);  // "I - Alpina", "I - Mediterranea", "II", "III"
// The formula of the zone above 200 m as printed, e.g. "1.39 [1 + (as/728)^2]".
std::string FormulaZona(ZonaNeve z);

// Characteristic ground snow load qsk (kN/m2) of zone z at altitude as (m). Above 200 m the
// formula is never taken below the flat value up to 200 m: the formulas start slightly lower
// (1.495 against 1.50 in zone I - Alpina) and the load must not fall as the site rises.
double Qsk(ZonaNeve z, double as);

// Shape coefficient mu1 of a roof pitched at alfa degrees (NTC 2018 Tab. 3.4.II):
// 0.8 up to 30 degrees, 0.8 (60 - alfa) / 30 up to 60, 0 beyond.
double Mu1(double alfa);

// Return-period coefficient alphaR = qs(TR) / qs(50 years) of Circolare 2019 C3.4.1, with V the
// coefficient of variation of the annual maxima and p = 1/TR:
//   alphaR = [1 - V (sqrt6/pi) (0.57722 + ln(-ln(1 - p)))] / [1 + 2.5923 V].
// The denominator is the numerator at p = 1/50 (it is printed with the wrong sign in the
// Circolare); it is computed, not rounded, so that 50 years gives exactly 1. TR must exceed 1.
double CoeffRitorno(int32_t tr, double v);

}  // namespace carichi
