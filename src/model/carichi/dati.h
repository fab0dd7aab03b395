// The data of one load analysis as a record, and its packing into the four exchange arrays.
#pragma once

#include <array>
#include <cstdint>

#include "model/codici.h"

namespace carichi {

using ArrayCarichi = std::array<double, 10>;   // CarIn1: loads (daN/cm2) and psi coefficients
using ArraySolaio = std::array<double, 31>;    // CarIn2: slab data by slot
using ArraySito = std::array<double, 6>;       // CarLoc: CarD1..CarD5, altitude
using ArrayCodici = std::array<int32_t, 4>;    // CarCodici: comune, return period, CarL3, CarL2

// Use of the slab: 0 floor, 1 pitched roof, 2 flat roof (the program's `Tipologia`).
using ::UsoSolaio;

// Slab use code sent in slot 0: 12 a floor or pitched roof, 13 a flat roof.
constexpr double CodiceSolaio = 12;
constexpr double CodiceCoperturaPiana = 13;
constexpr double CodiceUso(UsoSolaio u) { return CoperturaPiana(u) ? CodiceCoperturaPiana : CodiceSolaio; }

// Slot of the roof pitch (degrees); the slots from 21 on keep the site data of the last
// computation, so that the RTF member, which receives no site arrays, can report them.
constexpr int SlotAngolo = 20;
constexpr int SlotSito = 21;

// The value of a whole-number slot that holds no usable number (NaN, infinite, beyond int).
constexpr int kInteroNonValido = -1;

// A slot read as a whole number, halves to even; kInteroNonValido where it holds none.
int Intero(double x);

// Every input of the analysis, in the units of the exchange arrays.
struct DatiCarichi {
  UsoSolaio Uso = UsoSolaio::Solaio;
  // Slab
  double BaseTravetti = 0;       // cm, joist web width (slot 1)
  double AltezzaTravetti = 0;    // cm, joist depth with the topping (slot 2)
  double InterasseTravetti = 0;  // cm, joist spacing (slot 3)
  double SpessoreCappa = 0;      // cm, topping
  int CodClsCarichi = 0;         // weight class of the concrete: 0 normal, 1 D1,8, 2 D1,6, 3 D1,4
  double AngoloFalda = 0;        // degrees, pitch of a pitched roof
  // Layers
  int Alleggerimento = 0;        // CarI1, infill blocks (TipiAlleggerimento)
  double SpessoreIntonaco = 0;   // CarF3, cm, soffit plaster
  int Controsoffitto = 0;        // CarI2, suspended ceiling (floor, flat roof)
  int Tramezzi = 0;              // CarI5, partition class 0..5 (floor, flat roof)
  double SpessoreMassetto = 0;   // CarF4, cm, screed (floor, flat roof)
  double PesoMassetto = 0;       // CarF8, daN/m3 (= kg/m3), screed unit weight
  int Pavimento = 0;             // CarI3, floor finish type (floor)
  double PesoPavimento = 0;      // CarF1, daN/m2, floor finish with its bedding (floor)
  int Impermeabilizzazione = 0;  // CarI4, waterproofing
  int Manto = 0;                 // CarI6, roof covering (pitched roof)
  int Isolante = 0;              // CarI7, thermal insulation (roofs)
  double SpessoreIsolante = 0;   // CarF6, cm (roofs)
  int CatQ = 0;                  // category of the variable load (0..18)
  int CatNeve = 19;              // category of the snow load (19, 20)
  // Site and general parameters
  double PesoIntonaco = 0;       // CarD1, kN/m3, plaster unit weight
  double AltriPermanenti = 0;    // CarD2, kN/m2, further non-structural permanent loads
  double CoeffVariazione = 0;    // CarD3, V of the annual snow maxima; 0 = 0.6
  double CoeffTermico = 0;       // CarD4, Ct; 0 = 1.0
  double QskLocale = 0;          // CarD5, kN/m2, ground snow from local data above 1500 m; 0 = none
  double Altitudine = 0;         // m
  int32_t CodComune = 0;         // ISTAT comune code
  int32_t TrNeve = 0;            // years, snow return period
  int32_t Esposizione = 1;       // CarL3, 0 windswept, 1 normal, 2 sheltered
  int32_t ZonaImposta = 0;       // CarL2, 0 zone from the province, 1..4 zone I-A, I-M, II, III
};

// Reads the analysis data from the arrays. `carL1` is the roof flag (0 floor, 1 roof).
DatiCarichi Decodifica(int32_t carL1, const ArraySolaio& in2, const ArraySito& loc,
                       const ArrayCodici& codici);
// As `Decodifica`, with the site data taken from the slots that the last computation left.
DatiCarichi DecodificaSenzaSito(int32_t carL1, const ArraySolaio& in2);
// Writes the data into the arrays, in the slots of its use, and keeps the site data in CarIn2.
void Codifica(const DatiCarichi& d, ArraySolaio& in2, ArraySito& loc, ArrayCodici& codici);
// Keeps the site data (CarLoc, then CarCodici) in the slots of CarIn2 from SlotSito on.
void RegistraSito(const DatiCarichi& d, ArraySolaio& in2);
// True when the site slots of CarIn2 have been written by a computation.
bool SitoRegistrato(const ArraySolaio& in2);

// Slots of the values the analysis returns (CarF2, CarF5, CarF7) and of the snow category;
// -1 where the use has none.
struct SlotRisultati {
  int CaricoTramezzi = -1;  // CarF2, daN/m2
  int Qsk = -1;             // CarF5, daN/m2
  int VolumeCls = -1;       // CarF7, m3 of concrete per m2 of slab
  int CatNeve = -1;
};
SlotRisultati SlotDiRisultato(UsoSolaio uso);

}  // namespace carichi
