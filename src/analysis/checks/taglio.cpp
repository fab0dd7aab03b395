// Shear resistances of joists without stirrups and of members with stirrups.
#include "analysis/checks/taglio.h"

#include <algorithm>
#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

// Steel on one side of the joist section and the effective depth to its centroid (cm).
struct Tesa {
  float As = 0;  // cm2
  float d = 0;   // cm
};

Tesa AcciaioTeso(const sezioni::SezionePoligonale& s, float H, bool inferiore, float copriferro) {
  double area = 0, momento = 0;
  for (const sezioni::Barra& b : s.barre) {
    if ((b.y < 0) != inferiore) continue;
    area += b.area;
    momento += b.area * b.y;
  }
  Tesa t;
  t.As = static_cast<float>(area);
  // Without bars on that side only the face's cover is known.
  if (area <= 0) t.d = H - copriferro;
  else t.d = static_cast<float>(H / 2.0 + (inferiore ? -1 : 1) * momento / area);
  return t;
}

}  // namespace

float VRdSenzaStaffe(const MaterialiVerif& v, float bw, float d, float Asl) {
  if (!(bw > 0) || !(d > 0) || !(v.FckVerif > 0) || !(v.GammaC > 0)) return 0;
  const double fck = v.FckVerif;          // N/mm2
  const double bwmm = bw * 10.0, dmm = d * 10.0;
  const double rho = std::min(0.02, std::max(0.0, static_cast<double>(Asl)) / (bw * d));
  const double k = std::min(2.0, 1 + std::sqrt(200 / dmm));
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck);
  const double vrd = 0.18 * k * std::cbrt(100 * rho * fck) / v.GammaC;
  return static_cast<float>(std::max(vrd, vmin) * bwmm * dmm / 10.0);  // N to daN
}

float VRdTravetto(const Progetto& p, Famiglia fam, float x, float Med) {
  FamigliaTravetti f;
  if (!DatiFamiglia(p, fam, f)) return 0;
  const MaterialiVerif v = MaterialiVerifica(p, fam);
  const sezioni::SezionePoligonale s = SezioneTravettoIn(p, fam, x);
  const Tesa inf = AcciaioTeso(s, f.H, true, f.CoprInf);
  const Tesa sup = AcciaioTeso(s, f.H, false, f.CoprSup);
  const float vInf = VRdSenzaStaffe(v, f.B, inf.d, inf.As);
  const float vSup = VRdSenzaStaffe(v, f.B, sup.d, sup.As);
  if (Med > 0) return vInf;
  if (Med < 0) return vSup;
  return std::min(vInf, vSup);
}

float AlfaC(float N, float Ac, float fcd) {
  if (N < 0.000001f) return 1;
  if (!(Ac > 0) || !(fcd > 0)) return 0;
  const float s = std::abs(N / Ac) / fcd;
  if (s < 0.25f) return 1 + s;
  if (s < 0.5f) return 1.25f;
  if (s < 1) return 2.5f * (1 - s);
  return 0;
}

RisultatoTaglio ResTaglioStaffe(const Progetto& p, StatoOpera stato, Direzione dir, float Ved, float Ned) {
  RisultatoTaglio r;
  r.Ved = Ved;
  r.rapporto = RapportoNonVerificabile;
  if (!StatoNoto(stato)) {
    r.esito = {false, "Stato non valido."};
    return r;
  }
  const MaterialiVerif v = MaterialiVerifica(p, FamigliaDelloStato(stato));
  const DatiCordolo& T = CordoloDi(p.Stato[stato], dir);
  const float s = T.PassoStaffe;  // cm, as printed in the section table
  if (!(s > 0)) {
    r.esito = {false, "Passo delle staffe non valido!"};
    return r;
  }
  const float fcd = static_cast<float>(FcdVerif(v));
  const float fyd = static_cast<float>(FydVerif(v));
  const float Ac = T.Altezza * T.Base;
  const float Asw = AreaFerro(T.DiamStaffe);  // one leg
  const float d = T.Altezza - T.Copriferro - T.DiamStaffe / 10.0f - T.DiamFerri / 20.0f;
  const float ac = AlfaC(Ned, Ac, fcd);
  if (!(d > 0) || !(T.Base > 0) || !(fcd > 0) || !(fyd > 0) || !(ac > 0)) {
    r.esito = {false, "Sezione non valida per la verifica a taglio."};
    return r;
  }
  // Balance VRsd = VRcd: 2 Asw/s fyd = B ac 0.5 fcd / (1 + cot^2).
  const double q = (2.0 * Asw * fyd) / (0.5 * ac * fcd * T.Base * s);
  const double cot = q >= 1 ? 1.0 : std::clamp(std::sqrt((1 - q) / q), 1.0, 2.5);
  r.cot = static_cast<float>(cot);
  r.VRsd = static_cast<float>(0.9 * d * (2.0 * Asw / s) * fyd * cot);
  r.VRcd = static_cast<float>(0.9 * d * T.Base * ac * 0.5 * fcd / (1 / cot + cot));
  r.rapporto = std::abs(Ved / std::min(r.VRsd, r.VRcd));
  r.verificato = RapportoVerificato(r.rapporto);
  return r;
}

VerificaTaglioTravetto TaglioTravetto(const Progetto& p, Famiglia fam, float Ved, float x, float Med) {
  VerificaTaglioTravetto r;
  r.x = x;
  r.Ved = Ved;
  r.VRcd = VRdTravetto(p, fam, x, Med);
  r.rapporto = r.VRcd > 0 ? std::abs(Ved / r.VRcd) : RapportoNonVerificabile;
  r.verificato = RapportoVerificato(r.rapporto);
  return r;
}

RisultatoTaglio TaglioConStaffe(const Progetto& p, StatoOpera stato, Direzione dir, float Ved, float x) {
  RisultatoTaglio r = ResTaglioStaffe(p, stato, dir, Ved, 0);
  r.x = x;
  return r;
}
