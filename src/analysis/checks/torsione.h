// Shear with torsion of the transverse trimmer along X: hollow-section geometry, resistances, tables.
#pragma once

#include <string>

#include "analysis/checks/sezione_verif.h"
#include "model/codici.h"

struct Progetto;
struct ModuloVerif;

// Sets TorsT, TorsAk and TorsUk for CordX of Stato(stato).
void GeoTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato);

// Effective wall thickness (cm): A/u to 2 decimals, at least twice the distance from a face to the
// centre of the longitudinal bars of CordX of Stato(stato). A cm2, u cm.
double SpessoreTorsione(const Progetto& p, double A, double u, StatoOpera stato);

// Resistances and ratios; forces daN, moments daN cm.
struct RisultatoTorsione {
  EsitoVerif esito;
  double cot = 0;          // strut angle returned by the concrete side, used for the stirrups
  double alfaC = 1;        // coefficient of the compression level used
  double TRsd = 0, VRsd = 0;  // stirrups
  double TRcd = 0, VRcd = 0;  // concrete struts
  double rTRsd = 0, rVRsd = 0, rTRcd = 0, rVRcd = 0;
  double sommaFerri = 0;   // Ved/VRsd + Ted/TRsd
  double sommaCls = 0;     // Ved/VRcd + Ted/TRcd
  double sommaMax = 0;     // the larger of the two
  // Longitudinal bars that torsion needs, NTC 2018 (4.1.40) at the same strut angle:
  // TRld = 2 Ak (sum Al / uk) fyd / cot.
  double AreaLong = 0;     // cm2, sum Al: every longitudinal bar of the trimmer
  double TRld = 0;         // daN cm
  double rTRld = 0;        // Ted / TRld
};

// GeoTorsione must have run for the same state. A member that cannot be checked (no stirrup
// spacing, no hollow core) returns its message and sums and ratios of 99999, which the table
// prints "N.V.".
RisultatoTorsione VerifTaglioTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato, double Ved, double Ted);

// Section and result tables of the transverse trimmer in shear with torsion (Ted, Ved magnitudes).
std::string TbTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato, double Ted, double Ved);
