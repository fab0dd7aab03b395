// The slab characteristics chapter and the per-state headings with the trimmer table.
#include "report/caratteristiche_solaio.h"

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// Restraint codes of a joist family (0..4, NomeVincolo).
struct VincoliFamiglia {
  int MinIni = 0, MinFin = 0, MaxIni = 0, MaxFin = 0;
};

VincoliFamiglia VincoliDi(const Progetto& p, Famiglia fam) {
  const ArmaturaTravetti& a = ArmaturaDi(p, fam);
  return {a.VincMinIni, a.VincMinFin, a.VincMaxIni, a.VincMaxFin};
}

// The bars of one row of a joist family: "  - - - -" when there are none; the length is given
// for the start and end pieces (k 1 and 2), whose bars do not run the whole span.
std::string TestoBarre(int k, int n, int indDiam, float lung) {
  if (n < 1) return "  - - - -";
  std::string t = StrIntero(n) + " Ø" + StrIntero(DiametroDaIndice(indDiam));
  if (k > 0) t += "   L = " + FormatoNumInt(lung, 1);
  return t;
}

std::string TestoTraliccio(int traliccio) {
  switch (traliccio) {
    case 0: return "No";
    case 1: return "2 Ø 5";
    case 2: return "2+2 Ø 5";
    default: return std::string();
  }
}

// One row of the trimmer table: section, bars, stirrups and cover of one member.
std::string RigaCordolo(const std::string& etichetta, const DatiCordolo& c) {
  return "\\intbl  " + etichetta + "\\cell  " + FormatoNum(c.Base, 1) + "\\cell  " +
         FormatoNum(c.Altezza, 1) + "\\cell  " + StrIntero(c.NFerriSup) + " Ø" + StrIntero(c.DiamFerri) +
         "\\cell  " + StrIntero(c.NFerriInf) + " Ø" + StrIntero(c.DiamFerri) + "\\cell  Ø" +
         StrIntero(c.DiamStaffe) + " / " + FormatoNumInt(c.PassoStaffe, 1) + "\\cell  " +
         FormatoNum(c.Copriferro, 1) + FineRiga();
}

}  // namespace

std::string TbTr(const Progetto& p, Famiglia fam) {
  const bool secondari = fam == Famiglia::Ante || fam == Famiglia::Post;
  FamigliaTravetti f;
  DatiFamiglia(p, secondari ? fam : Famiglia::Solaio, f);
  static const char* const etichette[3] = {"Correnti", "Spezz. tratto iniziale", "Spezz. tratto finale"};

  std::string t = InizioRiga() + Cella(2200) + Cella(4400) + Cella(6600) + Cella(7700);
  t += "\\fs16\\intbl\\nowidctlpar  Tipo armatura\\cell  Armatura sup.\\cell  Armatura inf."
       "\\cell  Traliccio" +
       FineRiga();
  for (int k = 0; k < 3; ++k) {
    if (f.NSup[k] == 0 && f.NInf[k] == 0) continue;
    t += std::string("\\intbl  ") + etichette[k] + "\\cell " +
         TestoBarre(k, f.NSup[k], f.DiamSup[k], f.LungSup[k]) + "\\cell " +
         TestoBarre(k, f.NInf[k], f.DiamInf[k], f.LungInf[k]) + "\\cell  " +
         (k == 0 ? TestoTraliccio(f.Traliccio) : std::string(" - - - -")) + FineRiga();
  }
  t += "\\fs20\\pard \\par ";

  const VincoliFamiglia v = VincoliDi(p, fam);
  t += "Vincoli alle estremità dei travetti:\\par " + InizioRiga() + Cella(1400) + Cella(4000) + Cella(6600);
  t += "\\fs16\\intbl\\nowidctlpar  Vincolo\\cell  Iniziale\\cell  Finale" + FineRiga();
  t += "\\intbl  Minimo\\cell " + NomeVincolo(v.MinIni) + "\\cell " + NomeVincolo(v.MinFin) + FineRiga();
  t += "\\intbl  Massimo\\cell " + NomeVincolo(v.MaxIni) + "\\cell " + NomeVincolo(v.MaxFin) + FineRiga();
  t += "\\fs20\\pard \\par ";
  return CodificaRTF(t);
}

std::string ScriviGeo(const Progetto& p, StatoOpera stato) {
  if (!StatoNoto(stato)) return std::string();
  std::string t;
  if (stato == StatoOpera::Ante) {
    t += Titoli("9. CARATTERISTICHE DEL SOLAIO", 20) + "\\par ";
    const float angolo = AngoloFaldaEffettivo(p);
    if (std::fabs(angolo) > 0.01f) {
      float c = 1, s = 0;
      SenCosFalda(p, c, s);
      t += "Solaio di copertura a falda con angolo di inclinazione di " + FormatoNumInt(angolo, 1) +
           "°. [ sen(" + Simbolo("a") + ") = " + FormatoNumInt(s, 6) + ";  cos(" + Simbolo("a") +
           ") = " + FormatoNumInt(c, 6) + " ]\\par ";
    }
    t += "Dimensione dei travetti: b x h = " + FormatoNumInt(p.BaseTravetti, 1) + " x " +
         FormatoNumInt(p.AltezzaTravetti, 1) + ",  i = " + FormatoNumInt(p.InterasseTravetti, 1) +
         " cm\\par ";
    // The mesh lies in the topping: without a topping there is none to list.
    if (p.SpessoreCappa != 0) {
      t += "Spessore cappa: s = " + FormatoNumInt(p.SpessoreCappa, 1) + " cm\\par ";
      if (p.ArmTrav.IndRete != 0)
        t += "Armatura di ripartizione: rete elettrosaldata " + NomeRete(p.ArmTrav.IndRete) + "\\par ";
    }
    t += "\\par Armatura dei travetti\\par " + TbTr(p, Famiglia::Solaio);
  }

  // The state headings are where the slab pictures of the two states go.
  t += TestoNero("\\f0 ", 22, false, false) +
       Titoli(stato == StatoOpera::Ante ? "10. ANTE-OPERAM" : "11. POST-OPERAM", 20) + "\\par\\par ";

  const StatoSolaio& d = p.Stato[stato];
  if (d.Foro != 0) {
    if (Opere(p.ClasseForo).TravettiSecondari) {
      t += "Travetti secondari ( b x h = " + FormatoNumInt(d.BaseTravSec, 1) + " x " +
           FormatoNumInt(p.AltezzaTravetti, 1) + ",  i = " + FormatoNumInt(d.IntTravSec, 1) + " cm )\\par " +
           TbTr(p, FamigliaDelloStato(stato));
    }
    t += "Cerchiatura in c.a. del foro ( Lx = " + FormatoNumInt(d.DimXForo, 1) + ", Ly = " +
         FormatoNumInt(d.DimYForo, 1) + " cm )\\par ";
    // The members the opening builds: method A along X, method C along Y, method B both, none on
    // a side that the opening reaches.
    const LatiMembri lati = LatiDeiMembri(p, stato);
    if (lati.NumX() + lati.NumY() > 0) {
      t += InizioRiga();
      for (int e : {1100, 2200, 3300, 4400, 5500, 6600, 7700}) t += Cella(e);
      t += "\\fs16\\intbl\\nowidctlpar  Cordoli\\cell  B [cm]\\cell  H [cm]\\cell  Arm. sup.\\cell  Arm. inf."
           "\\cell  Staffe\\cell  Copriferro" +
           FineRiga();
      if (lati.NumX() > 0) t += RigaCordolo("dir. X", d.CordX);
      if (lati.NumY() > 0) t += RigaCordolo("dir. Y", d.CordY);
    }
  }
  t += "\\fs20\\pard \\par ";
  return CodificaRTF(t);
}
