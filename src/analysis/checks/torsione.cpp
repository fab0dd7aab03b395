// Shear with torsion: equivalent hollow section, concrete side from the engine, stirrups, tables.
#include "analysis/checks/torsione.h"

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/tabella_rtf.h"
#include "analysis/sezioni/taglio_torsione.h"
#include "model/formato.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"

namespace {

constexpr double RapportoNonVerificabile = 99999;

// Distance from a face to the centre of the longitudinal bars (cm).
double DistanzaBarre(const DatiCordolo& T) {
  return T.DiamStaffe * 0.1 + T.Copriferro + T.DiamFerri * 0.05;
}

RisultatoTorsione NonVerificabile(RisultatoTorsione r, const std::string& messaggio) {
  r.esito = {false, messaggio};
  r.rTRsd = r.rVRsd = r.rTRcd = r.rVRcd = RapportoNonVerificabile;
  r.sommaFerri = r.sommaCls = r.sommaMax = r.rTRld = RapportoNonVerificabile;
  return r;
}

std::string Rapporto(double r) {
  const std::string t = FormatoRapporto(r, 3);
  return r > 1 ? Rosso(t) : t;
}

// One-row table of the longitudinal bars that torsion needs, with the figures that give TRld.
std::string TabArmaturaLongitudinale(const ModuloVerif& v, const RisultatoTorsione& r) {
  return "\\fs20 Verifica armatura longitudinale a torsione:\\par " + DefinizioneTabella(7) +
         RigaIntestazione({" " + Simbolo2("S") + "Al [cm" + Apice(2) + "]", " uk [cm]",
                           " Ak [cm" + Apice(2) + "]", " Cotg" + Simbolo2("q"), " TRld [daNcm]", " Ted/TRld",
                           " Stato"}) +
         "\\intbl  " + FormatoNum(static_cast<float>(r.AreaLong), 2) + "\\cell  " +
         FormatoNum(static_cast<float>(v.TorsUk), 1) + "\\cell  " + FormatoNum(static_cast<float>(v.TorsAk), 1) +
         "\\cell  " + FormatoNumInt(static_cast<float>(r.cot), 2) + "\\cell  " + FormatoNumV(r.TRld, 0) +
         CelleEsito(static_cast<float>(r.rTRld)) + "\\fs20\\pard\\par ";
}

// One verdict line of the interaction sum: "Ok" within 1, a red "N.V." (4 decimals) beyond it.
// The steel's Ok line has always been printed to 3 decimals and the concrete's to 4.
std::string Verdetto(const std::string& somma, double valore, const std::string& materiale, int decimaliOk) {
  const std::string t = somma + " = ";
  if (valore <= 1) return t + FormatoRapporto(valore, decimaliOk) + "  Ok (" + materiale + ")\\par ";
  return t + TestoRosso(FormatoRapporto(valore, 4) + "  N.V. (" + materiale + ")", 16, 0, 1) +
         TestoNero("\\par ", 16, 0, 0);
}

}  // namespace

double SpessoreTorsione(const Progetto& p, double A, double u, StatoOpera stato) {
  const double t1 = u > 0 ? std::nearbyint(std::abs(A / u) * 100) / 100 : 0;  // halves to even
  const double t2 = 2 * DistanzaBarre(p.Stato[Indice(stato)].CordX);
  return t1 >= t2 ? t1 : t2;
}

void GeoTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato) {
  if (!StatoNoto(stato)) return;
  const DatiCordolo& T = p.Stato[Indice(stato)].CordX;
  const double H = T.Altezza, B = T.Base;
  v.TorsT = SpessoreTorsione(p, H * B, 2 * (H + B), stato);
  v.TorsAk = (H - v.TorsT) * (B - v.TorsT);
  v.TorsUk = 2 * ((H - v.TorsT) + (B - v.TorsT));
}

RisultatoTorsione VerifTaglioTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato, double Ved, double Ted) {
  RisultatoTorsione r;
  if (!StatoNoto(stato)) return NonVerificabile(r, "Stato non valido.");
  ImpostaMatVerif(p, v, SelettoreStato(stato));
  const DatiCordolo& T = p.Stato[Indice(stato)].CordX;
  const double V = std::abs(Ved), Tt = std::abs(Ted);
  const double fyd = FydVerif(v);
  const double Asw = AreaFerro(T.DiamStaffe);  // one leg
  const double d = T.Altezza - DistanzaBarre(T);
  // The wall must leave a hollow core: a thicker wall would give a negative Ak.
  if (!(v.TorsT > 0) || !(T.Altezza > v.TorsT) || !(T.Base > v.TorsT))
    return NonVerificabile(r, "Sezione troppo piccola per la verifica a torsione.");

  sezioni::DatiTaglioTorsione in;
  in.Ved = V;
  in.Ted = Tt;
  in.fcd = FcdVerif(v);
  in.alfaC = 1;  // no axial force in the trimmer
  in.d = d;
  in.b = T.Base;
  in.Ak = v.TorsAk;
  in.t = v.TorsT;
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
  r.TRsd = 2 * Asw * r.cot * fyd * v.TorsAk / s;
  r.rVRsd = V / r.VRsd;
  r.rTRsd = Tt / r.TRsd;
  r.sommaFerri = r.rTRsd + r.rVRsd;
  r.sommaMax = r.sommaCls < r.sommaFerri ? r.sommaFerri : r.sommaCls;

  // The torsion's ring of longitudinal bars: every bar of both rows, at the strut angle used.
  r.AreaLong = (T.NFerriSup + T.NFerriInf) * static_cast<double>(AreaFerro(T.DiamFerri));
  r.TRld = r.cot > 0 ? 2 * v.TorsAk * (r.AreaLong / v.TorsUk) * fyd / r.cot : 0;
  r.rTRld = r.TRld > 0 ? Tt / r.TRld : (Tt > 0 ? RapportoNonVerificabile : 0);
  return r;
}

std::string TbTorsione(const Progetto& p, ModuloVerif& v, StatoOpera stato, double Ted, double Ved) {
  if (!StatoNoto(stato)) return "";
  GeoTorsione(p, v, stato);
  const RisultatoTorsione r = VerifTaglioTorsione(p, v, stato, Ved, Ted);
  const DatiCordolo& T = p.Stato[Indice(stato)].CordX;

  std::string t = "\\fs20 Sezione rettangolare:\\par " + DefinizioneTabella(8) +
                  RigaIntestazione({" B [cm]", " H [cm]", " Area [cm" + Apice(2) + "]",
                                    " Ak [cm" + Apice(2) + "]", "Perim. uk [cm]", " T eff. [cm]",
                                    " Cotg" + Simbolo2("q"), " " + Simbolo2("a") + "c"});
  // The strut angle and alpha_c printed are those the check used.
  t += "\\intbl  " + FormatoNumInt(T.Base, 1) + "\\cell  " + FormatoNumInt(T.Altezza, 1) + "\\cell  " +
       FormatoNumInt(T.Base * T.Altezza, 1) + "\\cell  " + FormatoNum(static_cast<float>(v.TorsAk), 1) +
       "\\cell  " + FormatoNum(static_cast<float>(v.TorsUk), 1) + "\\cell  " +
       FormatoNum(static_cast<float>(v.TorsT), 2) + "\\cell  " + FormatoNumInt(static_cast<float>(r.cot), 2) +
       "\\cell  " + FormatoNumInt(static_cast<float>(r.alfaC), 2) + FineRiga() + "\\pard \\par ";

  t += DefinizioneTabella(4, 2200) +
       RigaIntestazione({" Resistenze acciaio", " Resistenze CLS", " Verifica acciaio", " Verifica CLS"}) +
       "\\pard ";
  t += DefinizioneTabella(8) +
       RigaIntestazione({" VRsd [daN]", "TRsd [daNcm]", " VRcd [daN]", "TRcd [daNcm]", " Ved/VRsd",
                         " Ted/Trsd", " Ved/VRcd", " Ted/TRcd"});
  t += "\\intbl  " + FormatoNumV(r.VRsd, 0) + "\\cell  " + FormatoNumV(r.TRsd, 0) + "\\cell  " +
       FormatoNumV(r.VRcd, 0) + "\\cell  " + FormatoNumV(r.TRcd, 0) + "\\cell  " + Rapporto(r.rVRsd) +
       "\\cell  " + Rapporto(r.rTRsd) + "\\cell  " + Rapporto(r.rVRcd) + "\\cell  " + Rapporto(r.rTRcd) +
       FineRiga() + "\\fs20\\pard\\par ";

  t += Verdetto("Ved/VRsd + Ted/TRsd", r.sommaFerri, "acciaio", 3);
  t += Verdetto("Ved/VRcd + Ted/TRcd", r.sommaCls, "cls", 4);
  t += "\\par ";
  t += TabArmaturaLongitudinale(v, r);
  if (!r.esito.ok) t += Rosso(r.esito.messaggio) + "\\par ";
  return t;
}
