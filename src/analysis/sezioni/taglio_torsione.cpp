// Concrete-side shear and torsion resistances of a rectangular member with one strut angle.
#include "analysis/sezioni/taglio_torsione.h"

#include <cmath>

namespace sezioni {

RisultatoTaglioTorsione TaglioTorsione(const DatiTaglioTorsione& in) {
  RisultatoTaglioTorsione r;
  const bool finiti = std::isfinite(in.Ved) && std::isfinite(in.Ted) && std::isfinite(in.fcd) &&
                      std::isfinite(in.alfaC) && std::isfinite(in.d) && std::isfinite(in.b) &&
                      std::isfinite(in.Ak) && std::isfinite(in.t);
  if (!finiti || in.fcd <= 0 || in.alfaC <= 0 || in.d <= 0 || in.b <= 0 || in.Ak <= 0 || in.t <= 0) {
    r.messaggio = "Sezione non valida per la verifica a taglio-torsione.";
    return r;
  }
  const double cot = 1.0;
  const double fcdRid = 0.5 * in.fcd;  // f'cd
  const double fattore = cot / (1 + cot * cot);
  r.cotTheta = cot;
  r.VRcd = 0.9 * in.d * in.b * in.alfaC * fcdRid * fattore;
  r.TRcd = 2 * in.Ak * in.t * fcdRid * fattore;
  r.rapportoV = std::abs(in.Ved) / r.VRcd;
  r.rapportoT = std::abs(in.Ted) / r.TRcd;
  r.somma = r.rapportoV + r.rapportoT;
  r.valido = true;
  return r;
}

}  // namespace sezioni
