// Section data tables: rectangle with its bars and stirrups, joist with its steel at two abscissae.
#include "analysis/checks/tabelle_sezione.h"

#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/tabella_rtf.h"
#include "model/formato.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"

std::string TabSezRett(const Progetto& p, StatoOpera stato, Direzione dir) {
  if (!StatoNoto(stato)) return "";
  const DatiCordolo& T = CordoloDi(p.Stato[Indice(stato)], dir);
  const float AfSup = AreaFerro(T.DiamFerri) * T.NFerriSup;
  const float AfInf = AreaFerro(T.DiamFerri) * T.NFerriInf;
  const float Ast = 2 * AreaFerro(T.DiamStaffe);  // two stirrup legs
  return "\\fs20 Sezione rettangolare:\\par " + DefinizioneTabella(5) +
         RigaIntestazione({" B [cm]", " H [cm]", " Af sup [cm" + Apice(2) + "]",
                           " Af inf [cm" + Apice(2) + "]", " Af st / passo"}) +
         "\\intbl  " + FormatoNumInt(T.Base, 1) + "\\cell  " + FormatoNumInt(T.Altezza, 1) + "\\cell  " +
         FormatoNumInt(AfSup, 1) + "\\cell  " + FormatoNumInt(AfInf, 1) + "\\cell  " + FormatoNum(Ast, 1) +
         " / " + FormatoNumInt(T.PassoStaffe, 1) + FineRiga() + "\\fs20\\pard\\par ";
}

std::string TabSezTravetto(const Progetto& p, int sel, int lato) {
  FamigliaTravetti f;
  if (!FamigliaDaSelettore(p, sel, f)) return "";
  float AfSup1 = 0, AfInf1 = 0, AfSupM = 0, AfInfM = 0;
  ArmatureTravetto(p, sel, lato == 0 ? 0.0f : f.L, AfSup1, AfInf1);
  ArmatureTravetto(p, sel, f.L * 0.5f, AfSupM, AfInfM);
  const std::vector<std::string> aree =
      lato == 0 ? std::vector<std::string>{" Af sup ini", " Af inf ini", " Af sup med", " Af inf med"}
                : std::vector<std::string>{" Af sup med", " Af inf med", " Af sup fin", " Af inf fin"};
  std::vector<std::string> titoli;
  std::string t;
  if (p.SpessoreCappa <= 3) {
    titoli = {" B [cm]", " H [cm]"};
    titoli.insert(titoli.end(), aree.begin(), aree.end());
    titoli.push_back(" Cf. sup ; inf");
    t = "\\fs20 Travetto sezione rettangolare:\\par " + DefinizioneTabella(7) + RigaIntestazione(titoli) +
        "\\intbl  " + FormatoNumInt(f.B, 1) + "\\cell  " + FormatoNumInt(f.H, 1);
  } else {
    titoli = {" B sup [cm]", " B inf [cm]", " H tot [cm]", " H sup [cm]"};
    titoli.insert(titoli.end(), aree.begin(), aree.end());
    titoli.push_back(" Cf. sup ; inf");
    t = "\\fs20 Travetto sezione T:\\par " + DefinizioneTabella(9) + RigaIntestazione(titoli) + "\\intbl  " +
        FormatoNumInt(f.I, 1) + "\\cell  " + FormatoNumInt(f.B, 1) + "\\cell  " + FormatoNumInt(f.H, 1) +
        "\\cell  " + FormatoNumInt(p.SpessoreCappa, 1);
  }
  const std::string estremo = "\\cell  " + FormatoNumInt(AfSup1, 1) + "\\cell  " + FormatoNumInt(AfInf1, 1);
  const std::string mezzeria = "\\cell  " + FormatoNumInt(AfSupM, 1) + "\\cell  " + FormatoNumInt(AfInfM, 1);
  t += lato == 0 ? estremo + mezzeria : mezzeria + estremo;
  return t + "\\cell  " + FormatoNumInt(f.CoprSup, 1) + "  ;  " + FormatoNumInt(f.CoprInf, 1) +
         FineRiga() + "\\fs20\\pard\\par ";
}
