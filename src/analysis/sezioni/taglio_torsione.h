// Concrete-side resistance of a rectangular member in shear with torsion (NTC 2018 4.1.2.3.5.2, 4.1.2.3.6).
#pragma once

#include <string>

namespace sezioni {

// Demands and section of one member; the stirrups are checked by the caller with the returned angle.
struct DatiTaglioTorsione {
  double Ved = 0;    // daN, shear (its magnitude is used)
  double Ted = 0;    // daN cm, torsion (its magnitude is used)
  double fcd = 0;    // daN/cm2, alpha_cc fck / gamma_c
  double alfaC = 1;  // coefficient of the compression level (1 without axial force)
  double d = 0;      // cm, effective depth
  double b = 0;      // cm, web width
  double Ak = 0;     // cm2, area inside the mid-line of the equivalent hollow section
  double t = 0;      // cm, wall thickness of the equivalent hollow section
};

struct RisultatoTaglioTorsione {
  bool valido = false;
  double cotTheta = 0;   // strut angle used, shared by shear and torsion
  double VRcd = 0;       // daN
  double TRcd = 0;       // daN cm
  double rapportoV = 0;  // Ved / VRcd
  double rapportoT = 0;  // Ted / TRcd
  double somma = 0;      // Ted / TRcd + Ved / VRcd
  std::string messaggio;
};

// One strut angle for shear and torsion, cot theta = 1: the concrete side at its largest capacity and
// the stirrups, checked with the same angle, on the safe side. f'cd = 0.5 fcd;
// VRcd = 0.9 d b alfaC f'cd cot / (1 + cot^2); TRcd = 2 Ak t f'cd cot / (1 + cot^2).
RisultatoTaglioTorsione TaglioTorsione(const DatiTaglioTorsione& dati);

}  // namespace sezioni
