// Ultimate resisting moment of a polygonal reinforced-concrete section at a given axial force (N-M).
#pragma once

#include <string>
#include <vector>

namespace sezioni {

// A vertex of the concrete outline.
struct Punto {
  double x = 0;  // cm
  double y = 0;  // cm
};

// One bar, or several bars lumped at their centroid.
struct Barra {
  double x = 0;     // cm
  double y = 0;     // cm
  double area = 0;  // cm2
};

// Concrete outline (a simple polygon, either orientation, not repeated at the end) and its bars.
struct SezionePoligonale {
  std::vector<Punto> vertici;
  std::vector<Barra> barre;
};

// Design laws: parabola-rectangle concrete, elastic-perfectly plastic steel (NTC 2018 4.1.2.1.2).
struct LeggiMateriali {
  double fcd = 0;          // N/mm2, alpha_cc fck / gamma_c
  double fyd = 0;          // N/mm2, fyk / gamma_s
  double Es = 200000;      // N/mm2
  double epsC2 = 0.0020;   // concrete strain at the end of the parabola
  double epsCu = 0.0035;   // concrete ultimate strain
  double epsUd = 0.0675;   // steel design strain limit, 0.9 eps_uk
};

// Outcome of the N-M computation; the moments are meaningful only when it is Ok.
enum class EsitoNM {
  Ok,            // the axial force lies within the section's range
  FuoriDominio,  // the axial force is beyond the crushing or the tension limit
  DatiNonValidi  // no concrete area, non-positive strengths or strain limits
};

struct RisultatoNM {
  EsitoNM esito = EsitoNM::DatiNonValidi;
  double MRx = 0;  // kN m, about the x axis through the origin; positive compresses fibres of y > 0
  double MRy = 0;  // kN m, about the y axis through the origin; positive compresses fibres of x > 0
  double NRdMin = 0;  // kN, axial resistance in pure tension (negative)
  double NRdMax = 0;  // kN, axial resistance in pure compression
  double profAsseNeutro = 0;  // cm, neutral axis below the most compressed fibre (0 when not Ok)
  std::string messaggio;
};

// Resisting moment at the axial force NEd (kN, compression positive). The moment direction is that
// of the action (mx, my); (0, 0) is taken as a positive mx. Plane sections, no concrete in tension,
// bars deducted from the concrete they displace; the strain plane is found by bisection on the
// ultimate strain configurations so that the internal force equals NEd.
RisultatoNM MomentoResistente(const SezionePoligonale& sezione, const LeggiMateriali& leggi,
                              double NEd, double mx, double my);

// Stress laws (N/mm2, compression positive), exposed for the checks' tests.
double TensioneCalcestruzzo(const LeggiMateriali& leggi, double eps);
double TensioneAcciaio(const LeggiMateriali& leggi, double eps);

}  // namespace sezioni
