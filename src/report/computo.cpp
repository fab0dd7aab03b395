// The bill of materials: bars, stirrups and concrete of the new members framing the post-operam opening.
#include "report/computo.h"

#include <cmath>

#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// Members along X: two when slab remains on both Y sides of the opening, else one.
int MembriX(const Progetto& p, int sel) { return p.SolaioPrimaY[sel] && p.SolaioDopoY[sel] ? 2 : 1; }
// Members along Y: two when slab remains on both X sides of the opening, else one.
int MembriY(const Progetto& p, int sel) { return p.SolaioPrimaX[sel] && p.SolaioDopoX[sel] ? 2 : 1; }

// The count cell: "2 x 3" for a pair of members, " 3" for one.
std::string CellaNumero(int molt, int n) {
  return (molt == 2 ? "\\cell  2 x" : "\\cell ") + StrIntero(n);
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
  const DatiCordolo& t = dir != 0 ? p.Stato[1].CordY : p.Stato[1].CordX;
  f.LSup = FerroDritto(t, LunghezzaPiega(p, 1, dir), m.Ferri1, m.Ferri2).Lunghezza;
  // Method A bends its bottom bar up over the joists; the other members have it straight.
  f.LInf = p.ClasseForo == 0 ? CompuTrAinf(p, 1, m.Ferri1, m.Ferri2) : f.LSup;
  f.Staffe = CompuSt(p, m.Staffe1, m.Staffe2, dir);
  f.PassoNonValido = !StaffeMembro(t, m.Staffe1, m.Staffe2).PassoValido;
  return f;
}

// Method A: two beams along X at the Y edges of the opening, each passing 5 cm beyond the first
// whole joist on either side (or embedded in the support where the opening reaches it).
CorpoComputo MetodoA(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const DatiCordolo& t = p.Stato[1].CordX;
  const FerriMembro f = FerriDelMembro(p, 0);
  const TrattiMembro& m = f.Tratti;
  c.Rtf += TabellaLongi(p, peso, 1, f.LSup, f.LInf, 0);
  c.PassoNonValido = f.PassoNonValido;
  c.Rtf += TabellaST(p, peso, 1, f.Staffe.Numero, f.Staffe.Lunghezza, 0, 0);
  // The concrete runs where the bars run, in as many beams as the bars are counted for.
  c.Volume = MembriX(p, 1) * (double{m.Ferri2} - m.Ferri1) * t.Base * t.Altezza * Cm3InMc;
  return c;
}

// Method B: a ring of trimmers, CordX along X and CordY along Y, over the opening zone.
CorpoComputo MetodoB(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const StatoSolaio& s = p.Stato[1];
  const DatiCordolo& tx = s.CordX;
  const DatiCordolo& ty = s.CordY;
  const FerriMembro fx = FerriDelMembro(p, 0);
  const FerriMembro fy = FerriDelMembro(p, 1);
  c.Rtf += TabellaLongi(p, peso, 1, fx.LSup, fx.LInf, fy.LSup);
  c.PassoNonValido = fx.PassoNonValido || fy.PassoNonValido;
  c.Rtf += TabellaST(p, peso, 1, fx.Staffe.Numero, fx.Staffe.Lunghezza, fy.Staffe.Numero,
                     fy.Staffe.Lunghezza);
  // The concrete runs where the bars run: the trimmers along Y over the whole zone, corners
  // included, and into the support where the zone reaches a slab side; those along X between
  // them, or into the support likewise.
  const int nX = MembriX(p, 1), nY = MembriY(p, 1);
  const double lungY = double{fy.Tratti.Ferri2} - fy.Tratti.Ferri1;
  const double lungX = double{fx.Tratti.Ferri2} - fx.Tratti.Ferri1 - nY * double{ty.Base};
  c.Volume = (nY * lungY * ty.Base * ty.Altezza + nX * lungX * tx.Base * tx.Altezza) * Cm3InMc;
  return c;
}

// Method C: two beams along Y over the whole span, embedded in the supports.
CorpoComputo MetodoC(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const DatiCordolo& t = p.Stato[1].CordY;
  const FerriMembro f = FerriDelMembro(p, 1);
  c.Rtf += TabellaLongi(p, peso, 1, 0, 0, f.LSup);
  c.PassoNonValido = f.PassoNonValido;
  c.Rtf += TabellaST(p, peso, 1, 0, 0, f.Staffe.Numero, f.Staffe.Lunghezza);
  // Over the span and both embedments, where the bars run.
  c.Volume = MembriY(p, 1) * (double{f.Tratti.Ferri2} - f.Tratti.Ferri1) * t.Base * t.Altezza * Cm3InMc;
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

std::string TabellaLongi(const Progetto& p, PesoComputo& peso, int sel, float LxSup, float LxInf,
                         float Ly) {
  std::string t = "Armature longitudinali:\\par \\fs18 " + InizioRiga();
  for (int e : {1100, 2200, 3300, 4400, 5500, 6600}) t += Cella(e);
  t += "\\intbl\\nowidctlpar  Cordoli\\cell  Pos.\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]"
       "\\cell  Peso [kg]" +
       FineRiga();
  const StatoSolaio& s = p.Stato[sel];
  if (LxSup > 0) {
    const int molt = MembriX(p, sel);
    t += RigaLongi(peso, "X", "sup.", molt, s.CordX.NFerriSup, s.CordX.DiamFerri, LxSup);
    t += RigaLongi(peso, "X", "inf.", molt, s.CordX.NFerriInf, s.CordX.DiamFerri, LxInf);
  }
  if (Ly > 0) {
    const int molt = MembriY(p, sel);
    t += RigaLongi(peso, "Y", "sup.", molt, s.CordY.NFerriSup, s.CordY.DiamFerri, Ly);
    t += RigaLongi(peso, "Y", "inf.", molt, s.CordY.NFerriInf, s.CordY.DiamFerri, Ly);
  }
  return t + "\\pard\\par ";
}

std::string TabellaST(const Progetto& p, PesoComputo& peso, int sel, int nX, float LX, int nY,
                      float LY) {
  std::string t = "\\fs22 Staffe:\\par \\fs18 " + InizioRiga();
  for (int e : {1100, 2200, 3300, 4400, 5500}) t += Cella(e);
  t += "\\intbl\\nowidctlpar  Cordoli\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]\\cell  Peso [kg]" +
       FineRiga();
  const StatoSolaio& s = p.Stato[sel];
  if (nX > 0) t += RigaStaffe(peso, "X", MembriX(p, sel), nX, s.CordX.DiamStaffe, LX);
  if (nY > 0) t += RigaStaffe(peso, "Y", MembriY(p, sel), nY, s.CordY.DiamStaffe, LY);
  return t + "\\pard ";
}

std::string Computo(Progetto& p) {
  if (!(p.InterasseTravetti > 0)) return std::string();
  PesoComputo peso;
  std::string doc = Titoli("COMPUTO DEI MATERIALI", 22) + "\\par\\par ";
  // The quantities do not depend on the loads, but the project they price has none computed.
  if (p.CarichiRifiutati)
    doc += "\\cf1 Analisi dei carichi non eseguita: " + p.MotivoCarichi + "\\cf0\\par\\par ";

  // Only an opening cut into a slab that had none is priced.
  CorpoComputo corpo;
  if (p.Stato[0].Foro == 0 && p.Stato[1].Foro == 1) {
    CalcolaLimitiForo(p, 1);
    switch (p.ClasseForo) {
      case 0: corpo = MetodoA(p, peso); break;
      case 1: corpo = MetodoB(p, peso); break;
      case 2: corpo = MetodoC(p, peso); break;
      default: break;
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
