// Shear with torsion: equivalent hollow section, concrete side from the engine, stirrups.
#include "analysis/checks/torsione.h"

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/sezioni/taglio_torsione.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

// Distance from a face to the centre of the longitudinal bars (cm).
double DistanzaBarre(const DatiCordolo& T) {
  return T.DiamStaffe * 0.1 + T.Copriferro + T.DiamFerri * 0.05;
}

RisultatoTorsione Verdetti(RisultatoTorsione r) {
  r.verificatoVRsd = RapportoVerificato(r.rVRsd);
  r.verificatoTRsd = RapportoVerificato(r.rTRsd);
  r.verificatoVRcd = RapportoVerificato(r.rVRcd);
  r.verificatoTRcd = RapportoVerificato(r.rTRcd);
  r.verificatoFerri = RapportoVerificato(r.sommaFerri);
  r.verificatoCls = RapportoVerificato(r.sommaCls);
  r.verificatoLong = RapportoVerificato(r.rTRld);
  r.verificato = r.esito.ok && r.verificatoFerri && r.verificatoCls && r.verificatoLong;
  return r;
}

RisultatoTorsione NonVerificabile(RisultatoTorsione r, const std::string& messaggio) {
  r.esito = {false, messaggio};
  r.rTRsd = r.rVRsd = r.rTRcd = r.rVRcd = RapportoNonVerificabile;
  r.sommaFerri = r.sommaCls = r.sommaMax = r.rTRld = RapportoNonVerificabile;
  return Verdetti(r);
}

}  // namespace

double SpessoreTorsione(const Progetto& p, double A, double u, StatoOpera stato) {
  const double t1 = u > 0 ? std::nearbyint(std::abs(A / u) * 100) / 100 : 0;  // halves to even
  const double t2 = 2 * DistanzaBarre(p.Stato[stato].CordX);
  return t1 >= t2 ? t1 : t2;
}

GeometriaTorsione GeoTorsione(const Progetto& p, StatoOpera stato) {
  GeometriaTorsione g;
  if (!StatoNoto(stato)) return g;
  const DatiCordolo& T = p.Stato[stato].CordX;
  const double H = T.Altezza, B = T.Base;
  g.B = T.Base;
  g.H = T.Altezza;
  g.T = SpessoreTorsione(p, H * B, 2 * (H + B), stato);
  g.Ak = (H - g.T) * (B - g.T);
  g.Uk = 2 * ((H - g.T) + (B - g.T));
  return g;
}

RisultatoTorsione VerifTaglioTorsione(const Progetto& p, StatoOpera stato, double Ved, double Ted) {
  RisultatoTorsione r;
  r.Ved = Ved;
  r.Ted = Ted;
  if (!StatoNoto(stato)) return NonVerificabile(r, "Stato non valido.");
  r.geo = GeoTorsione(p, stato);
  const GeometriaTorsione& g = r.geo;
  const MaterialiVerif v = MaterialiVerifica(p, FamigliaDelloStato(stato));
  const DatiCordolo& T = p.Stato[stato].CordX;
  const double V = std::abs(Ved), Tt = std::abs(Ted);
  const double fyd = FydVerif(v);
  const double Asw = AreaFerro(T.DiamStaffe);  // one leg
  const double d = T.Altezza - DistanzaBarre(T);
  // The wall must leave a hollow core: a thicker wall would give a negative Ak.
  if (!(g.T > 0) || !(T.Altezza > g.T) || !(T.Base > g.T))
    return NonVerificabile(r, "Sezione troppo piccola per la verifica a torsione.");

  sezioni::DatiTaglioTorsione in;
  in.Ved = V;
  in.Ted = Tt;
  in.fcd = FcdVerif(v);
  in.alfaC = 1;  // no axial force in the trimmer
  in.d = d;
  in.b = T.Base;
  in.Ak = g.Ak;
  in.t = g.T;
  const sezioni::RisultatoTaglioTorsione cls = sezioni::TaglioTorsione(in);
  if (!cls.valido) return NonVerificabile(r, cls.messaggio);
  r.cot = cls.cotTheta;
  r.alfaC = in.alfaC;
  r.VRcd = cls.VRcd;
  r.TRcd = cls.TRcd;
  r.rVRcd = cls.rapportoV;
  r.rTRcd = cls.rapportoT;
  r.sommaCls = cls.somma;

  const double s = T.PassoStaffe;  // cm
  if (!(s > 0)) return NonVerificabile(r, "Passo delle staffe non valido!");
  if (!(fyd > 0)) return NonVerificabile(r, "Sezione non valida per la verifica a taglio-torsione.");
  // NTC 2018 (4.1.19) with two legs and (4.1.28), at the concrete side's strut angle.
  r.VRsd = 2 * Asw * r.cot * fyd * 0.9 * d / s;
  r.TRsd = 2 * Asw * r.cot * fyd * g.Ak / s;
  r.rVRsd = V / r.VRsd;
  r.rTRsd = Tt / r.TRsd;
  r.sommaFerri = r.rTRsd + r.rVRsd;
  r.sommaMax = r.sommaCls < r.sommaFerri ? r.sommaFerri : r.sommaCls;

  // The torsion's ring of longitudinal bars: every bar of both rows, at the strut angle used.
  r.AreaLong = (T.NFerriSup + T.NFerriInf) * static_cast<double>(AreaFerro(T.DiamFerri));
  r.TRld = r.cot > 0 ? 2 * g.Ak * (r.AreaLong / g.Uk) * fyd / r.cot : 0;
  r.rTRld = r.TRld > 0 ? Tt / r.TRld : (Tt > 0 ? RapportoNonVerificabile : 0);
  return Verdetti(r);
}
