// Shear with torsion of the transverse trimmer along X: hollow-section geometry and resistances.
#pragma once

#include "analysis/checks/sezione_verif.h"
#include "model/codici.h"

struct Progetto;

// The trimmer's section and its equivalent hollow section.
struct GeometriaTorsione {
  double B = 0, H = 0;  // cm, the rectangle
  double T = 0;         // cm, wall thickness
  double Ak = 0;        // cm2, area inside the wall's mid-line
  double Uk = 0;        // cm, perimeter of the mid-line
};
// That of CordX of Stato(stato); all 0 for a state that is not one of the two.
GeometriaTorsione GeoTorsione(const Progetto& p, StatoOpera stato);

// Effective wall thickness (cm): A/u to 2 decimals, at least twice the distance from a face to the
// centre of the longitudinal bars of CordX of Stato(stato). A cm2, u cm.
double SpessoreTorsione(const Progetto& p, double A, double u, StatoOpera stato);

// Resistances and ratios; forces daN, moments daN cm.
struct RisultatoTorsione {
  EsitoVerif esito;
  GeometriaTorsione geo;
  double Ved = 0, Ted = 0;  // the actions, as handed over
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
  // The verdicts, decided here once: each ratio and each sum within 1.
  bool verificatoVRsd = false, verificatoTRsd = false, verificatoVRcd = false, verificatoTRcd = false;
  bool verificatoFerri = false;  // the stirrups' sum
  bool verificatoCls = false;    // the concrete's sum
  bool verificatoLong = false;   // the longitudinal bars
  bool verificato = false;       // both sums and the longitudinal bars
};

// The check of CordX of Stato(stato), with that state's material set. A member that cannot be
// checked (no stirrup spacing, no hollow core) returns its message and sums and ratios of
// RapportoNonVerificabile, not satisfied.
RisultatoTorsione VerifTaglioTorsione(const Progetto& p, StatoOpera stato, double Ved, double Ted);
