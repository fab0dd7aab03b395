// The bill of materials: bars, stirrups and concrete of the new members framing the post-operam opening.
#include "report/computo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// Members along X (dir 0) or along Y of state sel: one on each side of the opening where the
// slab remains, none where the opening reaches both sides.
int Membri(Progetto& p, int sel, int dir) { return ContaMembri(MembriForo(p, sel), dir); }

// The count cell: "2 x 3" for a pair of members (and so for more), " 3" for one.
std::string CellaNumero(int molt, int n) {
  return (molt > 1 ? "\\cell  " + std::to_string(molt) + " x" : std::string("\\cell ")) + StrIntero(n);
}

std::string RigaStaffe(PesoComputo& peso, const std::string& dir, int molt, int n, int d, float L) {
  const float kg = PesoBarre(molt, n, d, L);
  peso.PesoFerri += kg;
  return "\\intbl  dir. " + dir + CellaNumero(molt, n) + "\\cell  Ø" + StrIntero(d) + "\\cell  " +
         FormatoNum(L, 1) + "\\cell  " + FormatoNum(kg, 1) + FineRiga();
}

// What the body of one design method adds to the document and to the concrete.
struct CorpoComputo {
  std::string Rtf;
  double Volume = 0;  // m3
  bool PassoNonValido = false;
};

constexpr double Cm3InMc = 1e-6;

// The bars and stirrups of one direction's members, where the shared routines place them.
struct FerriMembro {
  TrattiMembro Tratti;       // where the bars run: the concrete runs there too
  float LSup = 0, LInf = 0;  // cm, one top bar and one bottom bar
  StaffeComputo Staffe;
  bool PassoNonValido = false;
};

FerriMembro FerriDelMembro(Progetto& p, int dir) {
  FerriMembro f;
  f.Tratti = TrattiDelMembro(p, 1, dir);
  const TrattiMembro& m = f.Tratti;
  // No member in this direction: nothing to price, and no spacing to complain of.
  if (!m.Presente) return f;
  const DatiCordolo& t = dir != 0 ? p.Stato[1].CordY : p.Stato[1].CordX;
  f.LSup = FerroDritto(t, LunghezzaPiega(p, 1, dir), m.Ferri1, m.Ferri2).Lunghezza;
  // Method A bends its bottom bar up over the joists; the other members have it straight.
  f.LInf = p.ClasseForo == 0 ? CompuTrAinf(p, 1, m.Ferri1, m.Ferri2) : f.LSup;
  f.Staffe = CompuSt(p, m.Staffe1, m.Staffe2, dir);
  f.PassoNonValido = !StaffeMembro(t, m.Staffe1, m.Staffe2).PassoValido;
  return f;
}

// The members the opening's design method builds: method A beams along X, method B a ring of
// trimmers, method C beams along Y, each only where slab remains beside the opening.
CorpoComputo CorpoMembri(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const FerriMembro fx = FerriDelMembro(p, 0);
  const FerriMembro fy = FerriDelMembro(p, 1);
  c.Rtf += TabellaLongi(p, peso, 1, fx.LSup, fx.LInf, fy.LSup);
  c.PassoNonValido = fx.PassoNonValido || fy.PassoNonValido;
  c.Rtf += TabellaST(p, peso, 1, fx.Staffe.Numero, fx.Staffe.Lunghezza, fy.Staffe.Numero,
                     fy.Staffe.Lunghezza);
  // The concrete of each member that is built, embedments and its share of the ring's corners
  // included, as the 3D view draws it.
  for (const Membro& m : MembriForo(p, 1)) {
    const DatiCordolo& t = SezioneMembro(p, 1, m);
    c.Volume += double{m.Lunghezza()} * t.Base * t.Altezza * Cm3InMc;
  }
  return c;
}

// The secondary joists of method C: the bars of every joist of both strips, where the plan draws
// them, and their concrete, the webs and the topping of the strips they rebuild between the
// beams along Y (or the slab's sides).
CorpoComputo CorpoTravSec(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const TravettiSecondari t = PosizioniTravSec(p, 1);
  const int n = t.NumSotto() + t.NumSopra();
  if (n == 0) return c;
  const StatoSolaio& s = p.Stato[1];
  const FerriSecondari f = FerriTravettiSecondari(p, 1);
  std::string& r = c.Rtf;
  r += "\\par \\fs22 Travetti secondari:\\par \\fs18 " + InizioRiga();
  for (int e : {1100, 2200, 3300, 4400, 5500, 6600}) r += Cella(e);
  r += "\\intbl\\nowidctlpar  Barre\\cell  Pos.\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]"
       "\\cell  Peso [kg]" + FineRiga();
  const char* righe[] = {"continue", "di inizio", "di fine"};
  for (int k = 0; k < 3; ++k)
    for (const auto& [b, pos] : {std::pair{f.Sup[k], "sup."}, std::pair{f.Inf[k], "inf."}}) {
      if (!b.Presente) continue;
      const float kg = PesoBarre(n, b.Numero, b.Diametro, b.Pezzi.Lunghezza);
      peso.PesoFerri += kg;
      r += std::string("\\intbl  ") + righe[k] + "\\cell  " + pos + CellaNumero(n, b.Numero) +
           "\\cell  Ø" + StrIntero(b.Diametro) + "\\cell  " + FormatoNum(b.Pezzi.Lunghezza, 1) +
           "\\cell  " + FormatoNum(kg, 1) + FineRiga();
    }
  r += "\\pard ";
  // Between the beams' inner faces, or from a side of the slab where no beam stands.
  const bool primaX = p.SolaioPrimaX[1] != 0, dopoX = p.SolaioDopoX[1] != 0;
  const float x1 = primaX ? p.ZonaForoXIni[1] + s.CordY.Base : 0;
  const float x2 = dopoX ? p.ZonaForoXFin[1] - s.CordY.Base : p.LatoX;
  const double luce = std::max(double{x2} - x1, 0.0);
  const double fasce = std::max(double{p.ZonaForoYIni[1]}, 0.0) +
                       std::max(double{p.LatoY} - p.ZonaForoYFin[1], 0.0);
  const double anime = static_cast<double>(n) * s.BaseTravSec * (double{p.AltezzaTravetti} - p.SpessoreCappa) * luce;
  const double soletta = fasce * p.SpessoreCappa * luce;
  c.Volume = (anime + soletta) * Cm3InMc;
  r += "\\fs22 " + std::to_string(n) + " travetti secondari (" + std::to_string(t.NumSotto()) +
       " prima e " + std::to_string(t.NumSopra()) + " dopo il foro) lunghi " +
       FormatoNum(static_cast<float>(luce), 1) + " cm tra le travi dir. Y; calcestruzzo delle anime " +
       FormatoNum(static_cast<float>(anime * Cm3InMc), 2) + " mc e della soletta delle fasce (" +
       FormatoNum(static_cast<float>(fasce), 1) + " cm) " +
       FormatoNum(static_cast<float>(soletta * Cm3InMc), 2) + " mc.\\par ";
  if (s.ArmTravSec.Traliccio != 0)
    r += "I tralicci dei travetti secondari non sono computati.\\par ";
  return c;
}

}  // namespace

float PesoBarre(int molt, int n, int d, float L) {
  // kg for d in mm and L in cm: steel of 7850 kg/m3.
  const double kg = 0.0002466150233067985 * d * d * n * L / 4;
  return static_cast<float>(std::nearbyint(kg * 10) / 10 * molt);
}

float CompuTr(float x1, float x2, float c, float u) { return (x2 - x1) - 2 * c + 2 * u; }

float CompuTrAinf(Progetto& p, int stato, float x1, float x2) {
  return FerroPiegatoA(p, stato, x1, x2).Lunghezza;
}

StaffeComputo CompuSt(const Progetto& p, float x1, float x2, int dir) {
  const DatiCordolo& t = dir != 0 ? p.Stato[1].CordY : p.Stato[1].CordX;
  const FilaStaffe f = StaffeMembro(t, x1, x2);
  StaffeComputo s;
  s.Copriferro = t.Copriferro;
  s.Numero = f.Numero;
  s.Lunghezza = f.Lunghezza;
  return s;
}

std::string RigaLongi(PesoComputo& peso, const std::string& dir, const std::string& pos, int molt,
                      int n, int d, float L) {
  const float kg = PesoBarre(molt, n, d, L);
  peso.PesoFerri += kg;
  return "\\intbl  dir. " + dir + "\\cell  " + pos + CellaNumero(molt, n) + "\\cell  Ø" + StrIntero(d) +
         "\\cell  " + FormatoNum(L, 1) + "\\cell  " + FormatoNum(kg, 1) + FineRiga();
}

std::string TabellaLongi(Progetto& p, PesoComputo& peso, int sel, float LxSup, float LxInf,
                         float Ly) {
  std::string t = "Armature longitudinali:\\par \\fs18 " + InizioRiga();
  for (int e : {1100, 2200, 3300, 4400, 5500, 6600}) t += Cella(e);
  t += "\\intbl\\nowidctlpar  Cordoli\\cell  Pos.\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]"
       "\\cell  Peso [kg]" +
       FineRiga();
  const StatoSolaio& s = p.Stato[sel];
  const int nX = Membri(p, sel, 0), nY = Membri(p, sel, 1);
  if (LxSup > 0 && nX > 0) {
    const int molt = nX;
    t += RigaLongi(peso, "X", "sup.", molt, s.CordX.NFerriSup, s.CordX.DiamFerri, LxSup);
    t += RigaLongi(peso, "X", "inf.", molt, s.CordX.NFerriInf, s.CordX.DiamFerri, LxInf);
  }
  if (Ly > 0 && nY > 0) {
    const int molt = nY;
    t += RigaLongi(peso, "Y", "sup.", molt, s.CordY.NFerriSup, s.CordY.DiamFerri, Ly);
    t += RigaLongi(peso, "Y", "inf.", molt, s.CordY.NFerriInf, s.CordY.DiamFerri, Ly);
  }
  return t + "\\pard\\par ";
}

std::string TabellaST(Progetto& p, PesoComputo& peso, int sel, int nX, float LX, int nY,
                      float LY) {
  std::string t = "\\fs22 Staffe:\\par \\fs18 " + InizioRiga();
  for (int e : {1100, 2200, 3300, 4400, 5500}) t += Cella(e);
  t += "\\intbl\\nowidctlpar  Cordoli\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]\\cell  Peso [kg]" +
       FineRiga();
  const StatoSolaio& s = p.Stato[sel];
  const int mX = Membri(p, sel, 0), mY = Membri(p, sel, 1);
  if (nX > 0 && mX > 0) t += RigaStaffe(peso, "X", mX, nX, s.CordX.DiamStaffe, LX);
  if (nY > 0 && mY > 0) t += RigaStaffe(peso, "Y", mY, nY, s.CordY.DiamStaffe, LY);
  return t + "\\pard ";
}

std::string Computo(Progetto& p) {
  if (!(p.InterasseTravetti > 0)) return std::string();
  PesoComputo peso;
  std::string doc = Titoli("COMPUTO DEI MATERIALI", 22) + "\\par\\par ";
  // The quantities do not depend on the loads, but the project they price has none computed.
  if (p.CarichiRifiutati)
    doc += "\\cf1 Analisi dei carichi non eseguita: " + p.MotivoCarichi + "\\cf0\\par\\par ";

  // Only an opening cut into a slab that had none is priced; otherwise the bill says why it is
  // empty rather than print bare zeros.
  CorpoComputo corpo;
  if (p.Stato[0].Foro != 0)
    doc += "Il solaio ante-operam ha già un foro: il computo riguarda soltanto gli elementi di un foro "
           "nuovo aperto in un solaio che non ne ha, perciò non vi sono materiali da computare.\\par\\par ";
  else if (p.Stato[1].Foro != 1)
    doc += "Lo stato post-operam non prevede alcun foro: non vi sono materiali da computare.\\par\\par ";
  else if (p.ClasseForo < 0 || p.ClasseForo > 2)
    doc += "Metodo di progetto del foro non riconosciuto: non vi sono materiali da computare.\\par\\par ";
  else {
    corpo = CorpoMembri(p, peso);
    if (p.ClasseForo == 2) {
      const CorpoComputo sec = CorpoTravSec(p, peso);
      corpo.Rtf += sec.Rtf;
      corpo.Volume += sec.Volume;
    }
  }
  doc += corpo.Rtf;
  if (corpo.PassoNonValido) doc += "\\par " + Rosso("Passo delle staffe non valido!") + "\\par ";

  doc += "\\par \\fs22 Riepilogo:\\par ";
  doc += "Peso totale dell'acciaio = " + FormatoNum(peso.PesoFerri, 1) + " kg\\par ";
  doc += "Volume calcestruzzo = " + FormatoNum(static_cast<float>(corpo.Volume), 2) + " mc\\par ";
  // Without concrete there is no incidence to give.
  if (corpo.Volume > 0)
    doc += "Incidenza acciaio = " +
           FormatoNum(static_cast<float>(peso.PesoFerri / corpo.Volume), 2) + " kg/mc";
  else
    doc += "Incidenza acciaio = -";
  return IntestazioneRTF() + ImpaginazioneRTF() + CodificaRTF(doc) + ChiusuraRTF();
}
