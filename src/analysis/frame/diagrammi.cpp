// Bending-moment and shear diagrams of the two combinations of a frame model, drawn on a canvas.
#include "analysis/frame/diagrammi.h"

#include <cmath>
#include <tuple>

namespace {

// Element data of a combination; empty when the combination does not exist.
const std::vector<AstaDiagramma>& Aste(const Diagrammi& d, int cmb) {
  static const std::vector<AstaDiagramma> nessuna;
  if (cmb < 0 || cmb >= static_cast<int>(d.Dati.Combinazioni.size())) return nessuna;
  return d.Dati.Combinazioni[static_cast<size_t>(cmb)];
}

// Diagram moment: the opposite sign of the tables' M, so that sagging stands above the axis.
float Md(const AstaDiagramma& a, float x) { return a.F[1] + a.F[2] * x - a.Q2 * x * x / 2; }
float V(const AstaDiagramma& a, float x) { return a.F[2] - a.Q2 * x; }

struct Estremi {
  float MMaxD = -1e8f, VMax = -1e8f, MMinD = 1e8f, VMin = 1e8f;
};

void MaxAsta(const std::vector<AstaDiagramma>& aste, Estremi& e) {
  for (const AstaDiagramma& a : aste) {
    // Without transverse load there is no zero-shear point inside the element.
    if (a.Q2 != 0) {
      const float x0 = a.F[2] / a.Q2;
      if (x0 > 0 && x0 < a.L) {
        const float m0 = Md(a, x0);
        if (e.MMaxD < m0) e.MMaxD = m0;
        if (e.MMinD > m0) e.MMinD = m0;
      }
    }
    for (float m : {a.F[1], -a.F[4]}) {
      if (e.MMaxD < m) e.MMaxD = m;
      if (e.MMinD > m) e.MMinD = m;
    }
    for (float v : {a.F[2], -a.F[5]}) {
      if (e.VMax < v) e.VMax = v;
      if (e.VMin > v) e.VMin = v;
    }
  }
}

// Text with the top-left corner of its cell at pixel (x, y), rounded halves to even.
void TestoDiagramma(Diagrammi& d, float x, float y, int32_t altezza, int32_t larghezza,
                    int32_t angolo, int32_t colore, const std::string& testo) {
  d.Tela.Testo(std::nearbyint(x), std::nearbyint(y), FontArial(altezza, larghezza, angolo),
               colore, testo);
}

void LineaTwip(Diagrammi& d, float x1, float y1, float x2, float y2, int32_t colore,
               double spessore) {
  d.Tela.Linea(x1 / TwipPerPixel, y1 / TwipPerPixel, x2 / TwipPerPixel, y2 / TwipPerPixel,
               colore, spessore, StileLinea::Continua);
}

// One curve: light-grey hatching from each curve point down to the axis and the curve itself
// in dark grey. The ordinate stands square to the element's axis: a positive diagram moment
// above a left-to-right element, a positive shear below it.
void Curva(Diagrammi& d, int cmb, bool momento) {
  for (const AstaDiagramma& a : Aste(d, cmb)) {
    const int n = NumSegmenti(d.Dati, a.L);
    const float xi = XDiagramma(d, a.XI), xj = XDiagramma(d, a.XJ);
    const float yi = momento ? YAsseMomento(d, a.YI) : YAsseTaglio(d, a.YI);
    const float yj = momento ? YAsseMomento(d, a.YJ) : YAsseTaglio(d, a.YJ);
    const float dX = xj - xi, dY = yj - yi;
    const float lungo = d.ScalaAsseDiagrammi * a.L;
    const float c = lungo != 0 ? dX / lungo : 1;
    const float s = lungo != 0 ? dY / lungo : 0;
    float px = xi, py = yi;
    for (int k = 0; k <= n; ++k) {
      const float x = k * a.L / n;
      const float ax = xi + k * dX / n, ay = yi + k * dY / n;
      float qx, qy;
      if (momento) {
        const float o = d.ScalaMomento * Md(a, x);
        qx = ax + o * s;
        qy = ay - o * c;
      } else {
        const float o = d.ScalaTaglio * V(a, x);
        qx = ax - o * s;
        qy = ay + o * c;
      }
      LineaTwip(d, qx, qy, ax, ay, QBColor(7), 1);
      LineaTwip(d, qx, qy, px, py, QBColor(8), 1);
      px = qx;
      py = qy;
    }
  }
}

// Title, then each element's axis in black with a small black box and the node letter at both
// ends, on top of the curves. The title takes the picture's black fore colour, the letters
// the red set just before them.
void CorniceDiagramma(Diagrammi& d, int cmb, int tipo) {
  if (tipo == 0)
    TestoDiagramma(d, 2, d.Altezza * 0.5f / TwipPerPixel, 16, 6, 0, QBColor(0),
                   "Momento flettente");
  else
    TestoDiagramma(d, 2, 0, 16, 6, 0, QBColor(0), "Taglio");
  for (const AstaDiagramma& a : Aste(d, cmb)) {
    const float xi = XDiagramma(d, a.XI), xj = XDiagramma(d, a.XJ);
    const float yi = tipo == 0 ? YAsseMomento(d, a.YI) : YAsseTaglio(d, a.YI);
    const float yj = tipo == 0 ? YAsseMomento(d, a.YJ) : YAsseTaglio(d, a.YJ);
    for (const auto& [x, y, nodo] : {std::tuple{xi, yi, a.NodoI}, std::tuple{xj, yj, a.NodoJ}}) {
      d.Tela.RiquadroPieno((x - 15) / TwipPerPixel, (y - 30) / TwipPerPixel, x / TwipPerPixel,
                           (y + 15) / TwipPerPixel, QBColor(0));
      TestoDiagramma(d, x / TwipPerPixel, y / TwipPerPixel, 16, 6, 0, QBColor(12),
                     std::string(1, static_cast<char>(65 + nodo)));
    }
    LineaTwip(d, xi, yi, xj, yj, QBColor(0), 2);
  }
}

}  // namespace

Diagrammi::Diagrammi(Canvas& tela, const DatiDiagrammi& dati, float larghezzaTwip,
                     float altezzaTwip)
    : Tela(tela),
      Dati(dati),
      Larghezza(larghezzaTwip > 0 ? larghezzaTwip
                                  : static_cast<float>(tela.Larghezza() * TwipPerPixel)),
      Altezza(altezzaTwip > 0 ? altezzaTwip
                              : static_cast<float>(tela.Altezza() * TwipPerPixel)) {}

int NumSegmenti(const DatiDiagrammi& dati, float L) {
  if (dati.LMaxAsta <= 0) return 4;
  const int n = static_cast<int>(std::nearbyint(L / dati.LMaxAsta * 27));
  return n < 4 ? 4 : n;
}

float XDiagramma(const Diagrammi& d, float x) {
  return (x + 0.15f * d.Dati.LunghezzaModello) * d.ScalaAsseDiagrammi;
}

float YAsseMomento(const Diagrammi& d, float y) {
  return 0.75f * d.Altezza - (y - d.Dati.QuotaMediaModello) * d.ScalaAsseDiagrammi;
}

float YAsseTaglio(const Diagrammi& d, float y) {
  return 0.25f * d.Altezza - (y - d.Dati.QuotaMediaModello) * d.ScalaAsseDiagrammi;
}

// A model without length, moment or shear keeps the unit scale instead of dividing by zero.
void ScalaDiagrammi(Diagrammi& d, int cmb1, int cmb2) {
  Estremi e;
  MaxAsta(Aste(d, cmb1), e);
  MaxAsta(Aste(d, cmb2), e);
  float mAbs = e.MMaxD;
  if (-e.MMinD > mAbs) mAbs = -e.MMinD;
  float vAbs = e.VMax;
  if (-e.VMin > vAbs) vAbs = -e.VMin;
  const float c = std::cos(d.Dati.AngoloFalda * 3.14159265f / 180);
  d.ScalaAsseDiagrammi = 1;
  if (d.Dati.LunghezzaModello > 0 && c > 0)
    d.ScalaAsseDiagrammi = d.Larghezza / (1.3f * d.Dati.LunghezzaModello / c);
  d.ScalaMomento = mAbs > 0 ? 0.2f * d.Altezza / (1.3f * mAbs) : 1;
  d.ScalaTaglio = vAbs > 0 ? 0.2f * d.Altezza / (1.3f * vAbs) : 1;
}

void DisegnaMomento(Diagrammi& d, int cmb1, int cmb2) {
  Curva(d, cmb1, true);
  Curva(d, cmb2, true);
  CorniceDiagramma(d, cmb2, 0);
}

void DisegnaTaglio(Diagrammi& d, int cmb1, int cmb2) {
  Curva(d, cmb1, false);
  Curva(d, cmb2, false);
  CorniceDiagramma(d, cmb2, 1);
}
