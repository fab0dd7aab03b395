// The bill of materials: bars, stirrups and concrete of the new members framing the post-operam opening.
#include "report/computo.h"

#include <climits>
#include <cmath>

#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// A length taken to a whole number, halves to even, kept inside the int range.
long long Intero(float x) {
  const double r = std::nearbyint(static_cast<double>(x));
  if (!(r > LLONG_MIN / 2.0 && r < LLONG_MAX / 2.0)) return 0;
  return static_cast<long long>(r);
}

// A stirrup spacing that rounds to a whole cm can divide the member's length.
bool PassoValido(const DatiCordolo& t) { return Intero(t.PassoStaffe) > 0; }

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

// Method A: two beams along X at the Y edges of the opening, each passing 5 cm beyond the first
// whole joist on either side (or embedded in the support where the opening reaches it).
CorpoComputo MetodoA(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const DatiCordolo& t = p.Stato[1].CordX;
  const PosizioniTravetti pos = ContaTravetti(p, 1);
  const float xPrev = pos.xPrima - p.BaseTravetti - 5;
  const float xNext = pos.xDopo + p.BaseTravetti + 5;
  const float u = LunghezzaPiega(p, 1, 0);
  const float x1 = p.SolaioPrimaX[1] ? xPrev : -p.ProfInnesto;
  const float x2 = p.SolaioDopoX[1] ? xNext : p.LatoX + p.ProfInnesto;
  const float LS = CompuTr(x1, x2, t.Copriferro, u);
  const float LI = CompuTrAinf(p, 1, x1, x2);
  c.Rtf += TabellaLongi(p, peso, 1, LS, LI, 0);
  const StaffeComputo st = CompuSt(p, xPrev + p.BaseTravetti + p.AltezzaTravetti - 8,
                                   xNext - p.BaseTravetti - p.AltezzaTravetti + 8, 0);
  c.PassoNonValido = !PassoValido(t);
  c.Rtf += TabellaST(p, peso, 1, st.Numero, st.Lunghezza, 0, 0);
  // The concrete runs where the bars run, in as many beams as the bars are counted for.
  c.Volume = MembriX(p, 1) * double{x2 - x1} * t.Base * t.Altezza * Cm3InMc;
  return c;
}

// Method B: a ring of trimmers, CordX along X and CordY along Y, over the opening zone.
CorpoComputo MetodoB(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const StatoSolaio& s = p.Stato[1];
  const DatiCordolo& tx = s.CordX;
  const DatiCordolo& ty = s.CordY;
  const float xIni = p.ZonaForoXIni[1], xFin = p.ZonaForoXFin[1];
  const float yIni = p.ZonaForoYIni[1], yFin = p.ZonaForoYFin[1];
  const float LX = CompuTr(xIni, xFin, tx.Copriferro, LunghezzaPiega(p, 1, 0));
  const float LY = CompuTr(yIni, yFin, ty.Copriferro, LunghezzaPiega(p, 1, 1));
  c.Rtf += TabellaLongi(p, peso, 1, LX, LX, LY);
  const StaffeComputo sx = CompuSt(p, xIni + ty.Base, xFin - ty.Base, 0);
  const StaffeComputo sy = CompuSt(p, yIni + tx.Base, yFin - tx.Base, 1);
  c.PassoNonValido = !PassoValido(tx) || !PassoValido(ty);
  c.Rtf += TabellaST(p, peso, 1, sx.Numero, sx.Lunghezza, sy.Numero, sy.Lunghezza);
  // The trimmers along Y run the whole zone, corners included; those along X run between them.
  const int nX = MembriX(p, 1), nY = MembriY(p, 1);
  const double lungY = double{yFin} - yIni;
  const double lungX = double{xFin} - xIni - nY * double{ty.Base};
  c.Volume = (nY * lungY * ty.Base * ty.Altezza + nX * lungX * tx.Base * tx.Altezza) * Cm3InMc;
  return c;
}

// Method C: two beams along Y over the whole span, embedded in the supports.
CorpoComputo MetodoC(Progetto& p, PesoComputo& peso) {
  CorpoComputo c;
  const DatiCordolo& t = p.Stato[1].CordY;
  const float LY = CompuTr(-p.ProfInnesto, p.LatoY + p.ProfInnesto, t.Copriferro,
                           LunghezzaPiega(p, 1, 1));
  c.Rtf += TabellaLongi(p, peso, 1, 0, 0, LY);
  const StaffeComputo st = CompuSt(p, 1, p.LatoY - 1, 1);
  c.PassoNonValido = !PassoValido(t);
  c.Rtf += TabellaST(p, peso, 1, 0, 0, st.Numero, st.Lunghezza);
  c.Volume = MembriY(p, 1) * (2 * double{p.ProfInnesto} + p.LatoY) * t.Base * t.Altezza * Cm3InMc;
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
  const FerroPiegato f = CoordTrAinf(p, stato, x1, x2);
  float L = 0;
  for (int i = 1; i <= f.n; ++i)
    L += static_cast<float>(Intero(Distanza(f.X[i - 1], f.Y[i - 1], f.X[i], f.Y[i])));
  return L;
}

StaffeComputo CompuSt(const Progetto& p, float x1, float x2, int dir) {
  const DatiCordolo& t = dir != 0 ? p.Stato[1].CordY : p.Stato[1].CordX;
  StaffeComputo s;
  s.Copriferro = t.Copriferro;
  // A spacing under half a cm has no whole number to divide by: no stirrups are counted, and the
  // bill says why instead of failing.
  if (PassoValido(t)) {
    const long long passo = Intero(t.PassoStaffe);
    const long long n = Intero(x2 - x1) / passo + 1;
    s.Numero = n > 0 && n < INT_MAX ? static_cast<int>(n) : 0;
  }
  // The hooks: two of ten diameters, the diameter in mm counted as cm.
  s.Lunghezza = 2 * (t.DiamStaffe + (t.Altezza - 2 * s.Copriferro) + (t.Base - 2 * s.Copriferro));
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
  return IntestazioneRTF() + CodificaRTF(doc) + ChiusuraRTF();
}
