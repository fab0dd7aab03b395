// Shear checks: joists without shear reinforcement and trimmers or beams with stirrups.
#pragma once

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "model/codici.h"

struct Progetto;

// NTC 2018 (4.1.23) without axial force: VRd = max(0.18 k (100 rho1 fck)^(1/3) / gamma_c, vmin) bw d,
// k = 1 + sqrt(200/d) <= 2 (d in mm), vmin = 0.035 k^1.5 fck^0.5, rho1 = Asl/(bw d) <= 0.02, with fck
// of the set v. bw and d in cm, Asl the tension steel in cm2; result in daN (0 for a section
// without width or depth).
float VRdSenzaStaffe(const MaterialiVerif& v, float bw, float d, float Asl);

// The same for the joist of family fam at abscissa x, with that family's material set: its own web
// width and depth, the tension steel
// being the bottom bars where the design moment Med (daN cm) sags (> 0) and the top bars where it
// hogs (< 0). Med 0 stands for a section whose tension face is not known (no moment, or moments of
// both signs): the smaller resistance of the two faces.
float VRdTravetto(const Progetto& p, Famiglia fam, float x, float Med = 0);

// The shear check of a joist at abscissa x (cm) under Ved (daN); Med as in VRdTravetto.
struct VerificaTaglioTravetto {
  float x = 0;         // cm
  float Ved = 0;       // daN
  float VRcd = 0;      // daN
  float rapporto = 0;  // |Ved| / VRcd; RapportoNonVerificabile without a resistance
  bool verificato = false;
};
VerificaTaglioTravetto TaglioTravetto(const Progetto& p, Famiglia fam, float Ved, float x, float Med = 0);

// Coefficient alpha_c of the compression level (NTC 2018 4.1.2.3.5.2); N daN compression positive,
// Ac cm2, fcd daN/cm2.
float AlfaC(float N, float Ac, float fcd);

// Shear resistance of a trimmer or beam with two-leg stirrups.
struct RisultatoTaglio {
  EsitoVerif esito;
  float x = 0;         // cm, abscissa of the checked section
  float Ved = 0;       // daN
  float cot = 0;       // cot theta used, within 1 .. 2.5
  float VRsd = 0;      // daN, stirrups
  float VRcd = 0;      // daN, concrete struts
  float rapporto = 0;  // |Ved| / min(VRsd, VRcd); RapportoNonVerificabile when the member cannot be checked
  bool verificato = false;
};

// cot theta balances VRsd and VRcd, limited to 1 .. 2.5 (NTC 2018 (4.1.25) to (4.1.27)), for the
// member of Stato(stato) along dir (CordX or CordY), with the state's material set. Ned daN,
// compression positive.
RisultatoTaglio ResTaglioStaffe(const Progetto& p, StatoOpera stato, Direzione dir, float Ved, float Ned);

// The check of that member's section at abscissa x (cm) without axial force.
RisultatoTaglio TaglioConStaffe(const Progetto& p, StatoOpera stato, Direzione dir, float Ved, float x);
