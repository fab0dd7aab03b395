// The report's tables of the section checks: section data, bending, shear, shear with torsion.
#include "report/tabelle_verifiche.h"

#include <vector>

#include "model/formato.h"
#include "model/rtf.h"
#include "report/tabella_rtf.h"

namespace {

// A ratio of the torsion table, red when its check is not satisfied.
std::string Rapporto(double r, bool verificato) {
  const std::string t = FormatoRapporto(r, 3);
  return verificato ? t : Rosso(t);
}

// One-row table of the longitudinal bars that torsion needs, with the figures that give TRld.
std::string TabArmaturaLongitudinale(const RisultatoTorsione& r) {
  return "\\fs20 Verifica armatura longitudinale a torsione:\\par " + DefinizioneTabella(7) +
         RigaIntestazione({" " + Simbolo2("S") + "Al [cm" + Apice(2) + "]", " uk [cm]",
                           " Ak [cm" + Apice(2) + "]", " Cotg" + Simbolo2("q"), " TRld [daNcm]", " Ted/TRld",
                           " Stato"}) +
         "\\intbl  " + FormatoNum(static_cast<float>(r.AreaLong), 2) + "\\cell  " +
         FormatoNum(static_cast<float>(r.geo.Uk), 1) + "\\cell  " + FormatoNum(static_cast<float>(r.geo.Ak), 1) +
         "\\cell  " + FormatoNumInt(static_cast<float>(r.cot), 2) + "\\cell  " + FormatoNumV(r.TRld, 0) +
         CelleEsito(static_cast<float>(r.rTRld), r.verificatoLong) + "\\fs20\\pard\\par ";
}

// One verdict line of the interaction sum: "Ok" when satisfied, a red "N.V." (4 decimals) when not.
// The steel's Ok line has always been printed to 3 decimals and the concrete's to 4.
std::string Verdetto(const std::string& somma, double valore, bool verificato, const std::string& materiale,
                     int decimaliOk) {
  const std::string t = somma + " = ";
  if (verificato) return t + FormatoRapporto(valore, decimaliOk) + "  Ok (" + materiale + ")\\par ";
  return t + TestoRosso(FormatoRapporto(valore, 4) + "  N.V. (" + materiale + ")", 16, 0, 1) +
         TestoNero("\\par ", 16, 0, 0);
}

}  // namespace

std::string TabSezRett(const std::optional<DatiSezioneRett>& sezione) {
  if (!sezione) return "";
  const DatiSezioneRett& d = *sezione;
  return "\\fs20 Sezione rettangolare:\\par " + DefinizioneTabella(5) +
         RigaIntestazione({" B [cm]", " H [cm]", " Af sup [cm" + Apice(2) + "]",
                           " Af inf [cm" + Apice(2) + "]", " Af st / passo"}) +
         "\\intbl  " + FormatoNumInt(d.B, 1) + "\\cell  " + FormatoNumInt(d.H, 1) + "\\cell  " +
         FormatoNumInt(d.AfSup, 1) + "\\cell  " + FormatoNumInt(d.AfInf, 1) + "\\cell  " + FormatoNum(d.Ast, 1) +
         " / " + FormatoNumInt(d.Passo, 1) + FineRiga() + "\\fs20\\pard\\par ";
}

std::string TabSezTravetto(const std::optional<DatiSezioneTravetto>& sezione) {
  if (!sezione) return "";
  const DatiSezioneTravetto& d = *sezione;
  const std::vector<std::string> aree =
      !d.Fine ? std::vector<std::string>{" Af sup ini", " Af inf ini", " Af sup med", " Af inf med"}
              : std::vector<std::string>{" Af sup med", " Af inf med", " Af sup fin", " Af inf fin"};
  std::vector<std::string> titoli;
  std::string t;
  if (d.Rettangolare) {
    titoli = {" B [cm]", " H [cm]"};
    titoli.insert(titoli.end(), aree.begin(), aree.end());
    titoli.push_back(" Cf. sup ; inf");
    t = "\\fs20 Travetto sezione rettangolare:\\par " + DefinizioneTabella(7) + RigaIntestazione(titoli) +
        "\\intbl  " + FormatoNumInt(d.Binf, 1) + "\\cell  " + FormatoNumInt(d.H, 1);
  } else {
    titoli = {" B sup [cm]", " B inf [cm]", " H tot [cm]", " H sup [cm]"};
    titoli.insert(titoli.end(), aree.begin(), aree.end());
    titoli.push_back(" Cf. sup ; inf");
    t = "\\fs20 Travetto sezione T:\\par " + DefinizioneTabella(9) + RigaIntestazione(titoli) + "\\intbl  " +
        FormatoNumInt(d.Bsup, 1) + "\\cell  " + FormatoNumInt(d.Binf, 1) + "\\cell  " + FormatoNumInt(d.H, 1) +
        "\\cell  " + FormatoNumInt(d.Hsup, 1);
  }
  const std::string estremo =
      "\\cell  " + FormatoNumInt(d.AfSupEstremo, 1) + "\\cell  " + FormatoNumInt(d.AfInfEstremo, 1);
  const std::string mezzeria =
      "\\cell  " + FormatoNumInt(d.AfSupMezzeria, 1) + "\\cell  " + FormatoNumInt(d.AfInfMezzeria, 1);
  t += !d.Fine ? estremo + mezzeria : mezzeria + estremo;
  return t + "\\cell  " + FormatoNumInt(d.CoprSup, 1) + "  ;  " + FormatoNumInt(d.CoprInf, 1) + FineRiga() +
         "\\fs20\\pard\\par ";
}

std::string TabFlessione(const VerificaFlessione& v) {
  std::string t;
  if (v.NM) {
    t = "\\fs20 Verifica N-M (presso-flessione o tenso-flessione):\\par (verifiche con N costante)\\par " +
        DefinizioneTabella(6) +
        RigaIntestazione({" X sez. [cm]", " Med [daNcm]", " Ned [daN]", " Mu [daNcm]", " Med/Mu", " Stato"});
  } else {
    t = "\\fs20 Verifica a flessione:\\par " + DefinizioneTabella(5) +
        RigaIntestazione({" X sez. [cm]", " Med [daNcm]", " Mu [daNcm]", " Med/Mu", " Stato"});
  }
  for (const RigaFlessione& r : v.righe) t += RigaFlessioneRtf(r, v.NM);
  return t + "\\fs20\\pard\\par ";
}

std::string RigaFlessioneRtf(const RigaFlessione& r, bool NM) {
  std::string t = "\\intbl  " + FormatoNumInt(r.x, 1) + "\\cell  " + FormatoNumV(r.Med, 0);
  if (NM) t += "\\cell  " + FormatoNumV(r.Ned, 0);
  return t + "\\cell  " + FormatoNumV(r.esito.Mu, 0) + CelleEsito(r.esito.rapporto, r.esito.verificato);
}

std::string TabTaglioSenzaStaffe(const VerificaTaglioTravetto& r) {
  return "\\fs20 Verifica a taglio NTC 2018 - 4.1.2.3.5.1:\\par " + DefinizioneTabella(5) +
         RigaIntestazione({" X sez. [cm]", " Ved [daN]", " VRcd [daN]", " Ved/VRcd", " Stato"}) + "\\intbl  " +
         FormatoNumInt(r.x, 1) + "\\cell  " + FormatoNumV(r.Ved, 0) + "\\cell  " + FormatoNumV(r.VRcd, 0) +
         CelleEsito(r.rapporto, r.verificato) + "\\fs20\\pard\\par ";
}

std::string TabTaglioConStaffe(const RisultatoTaglio& r) {
  auto valore = [](float f) { return f > 0 ? FormatoNumV(f, 0) : std::string("- - -"); };
  std::string t = "\\fs20 Verifica a taglio NTC 2018 - 4.1.2.3.5.2:\\par " + DefinizioneTabella(7) +
                  RigaIntestazione({" X sez. [cm]", " Cotg" + Simbolo2("q"), " Ved [daN]", " VRcd [daN]",
                                    " VRsd [daN]", " Ved/VRd", " Stato"}) +
                  "\\intbl  " + FormatoNumInt(r.x, 1) + "\\cell  " + FormatoNumV(r.cot, 2) + "\\cell  " +
                  FormatoNumV(r.Ved, 0) + "\\cell  " + valore(r.VRcd) + "\\cell  " + valore(r.VRsd) +
                  CelleEsito(r.rapporto, r.verificato) + "\\fs20\\pard\\par ";
  if (!r.esito.ok) t += Rosso(r.esito.messaggio) + "\\par ";
  return t;
}

std::string TbTorsione(const RisultatoTorsione& r) {
  const GeometriaTorsione& g = r.geo;
  const float B = static_cast<float>(g.B), H = static_cast<float>(g.H);
  std::string t = "\\fs20 Sezione rettangolare:\\par " + DefinizioneTabella(8) +
                  RigaIntestazione({" B [cm]", " H [cm]", " Area [cm" + Apice(2) + "]",
                                    " Ak [cm" + Apice(2) + "]", "Perim. uk [cm]", " T eff. [cm]",
                                    " Cotg" + Simbolo2("q"), " " + Simbolo2("a") + "c"});
  // The strut angle and alpha_c printed are those the check used.
  t += "\\intbl  " + FormatoNumInt(B, 1) + "\\cell  " + FormatoNumInt(H, 1) + "\\cell  " + FormatoNumInt(B * H, 1) +
       "\\cell  " + FormatoNum(static_cast<float>(g.Ak), 1) + "\\cell  " + FormatoNum(static_cast<float>(g.Uk), 1) +
       "\\cell  " + FormatoNum(static_cast<float>(g.T), 2) + "\\cell  " + FormatoNumInt(static_cast<float>(r.cot), 2) +
       "\\cell  " + FormatoNumInt(static_cast<float>(r.alfaC), 2) + FineRiga() + "\\pard \\par ";

  t += DefinizioneTabella(4, 2200) +
       RigaIntestazione({" Resistenze acciaio", " Resistenze CLS", " Verifica acciaio", " Verifica CLS"}) +
       "\\pard ";
  t += DefinizioneTabella(8) +
       RigaIntestazione({" VRsd [daN]", "TRsd [daNcm]", " VRcd [daN]", "TRcd [daNcm]", " Ved/VRsd",
                         " Ted/Trsd", " Ved/VRcd", " Ted/TRcd"});
  t += "\\intbl  " + FormatoNumV(r.VRsd, 0) + "\\cell  " + FormatoNumV(r.TRsd, 0) + "\\cell  " +
       FormatoNumV(r.VRcd, 0) + "\\cell  " + FormatoNumV(r.TRcd, 0) + "\\cell  " + Rapporto(r.rVRsd, r.verificatoVRsd) +
       "\\cell  " + Rapporto(r.rTRsd, r.verificatoTRsd) + "\\cell  " + Rapporto(r.rVRcd, r.verificatoVRcd) +
       "\\cell  " + Rapporto(r.rTRcd, r.verificatoTRcd) +
       FineRiga() + "\\fs20\\pard\\par ";

  t += Verdetto("Ved/VRsd + Ted/TRsd", r.sommaFerri, r.verificatoFerri, "acciaio", 3);
  t += Verdetto("Ved/VRcd + Ted/TRcd", r.sommaCls, r.verificatoCls, "cls", 4);
  t += "\\par ";
  t += TabArmaturaLongitudinale(r);
  if (!r.esito.ok) t += Rosso(r.esito.messaggio) + "\\par ";
  return t;
}
