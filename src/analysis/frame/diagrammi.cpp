// Bending-moment and shear diagrams of the two combinations of a frame model, drawn on a canvas.
#include "analysis/frame/diagrammi.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Pixel row of the top of a diagram's title: the shear's at the top of the picture, the
// moment's halfway down.
float RigaTitolo(const Diagrammi& d, int tipo) {
  return tipo == 0 ? static_cast<float>(std::nearbyint(d.Altezza * 0.5f / TwipPerPixel)) : 0;
}

// Title, then each element's axis in black with a small black box and the node letter at both
// ends, on top of the curves. The title takes the picture's black fore colour, the letters
// the red set just before them.
void CorniceDiagramma(Diagrammi& d, int cmb, int tipo, bool titolo = true) {
  if (titolo)
    TestoDiagramma(d, 2, RigaTitolo(d, tipo), 16, 6, 0, QBColor(0),
                   tipo == 0 ? "Momento flettente" : "Taglio");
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

// A canvas that only keeps the extent of what is drawn on it, in pixels.
class CanvasIngombro : public Canvas {
 public:
  CanvasIngombro(int larghezza, int altezza) : larghezza_(larghezza), altezza_(altezza) {}
  int Larghezza() const override { return larghezza_; }
  int Altezza() const override { return altezza_; }
  void Pulisci(int32_t) override {}
  void Linea(double x1, double y1, double x2, double y2, int32_t, double, StileLinea) override {
    Aggiungi(x1, y1, x2, y2);
  }
  void Riquadro(double x1, double y1, double x2, double y2, int32_t, double,
                StileLinea) override {
    Aggiungi(x1, y1, x2, y2);
  }
  void RiquadroPieno(double x1, double y1, double x2, double y2, int32_t) override {
    Aggiungi(x1, y1, x2, y2);
  }
  void Cerchio(double x, double y, double r, int32_t, double, StileLinea) override {
    Aggiungi(x - r, y - r, x + r, y + r);
  }
  void Testo(double x, double y, const FontTesto& font, int32_t,
             const std::string& testo) override {
    const RiquadroPx c = CellaTesto(x, y, font, testo);
    Aggiungi(c.X1, c.Y1, c.X2, c.Y2);
  }
  RiquadroPx Ingombro;

 private:
  void Aggiungi(double x1, double y1, double x2, double y2) {
    Ingombro.X1 = std::min({Ingombro.X1, x1, x2});
    Ingombro.Y1 = std::min({Ingombro.Y1, y1, y2});
    Ingombro.X2 = std::max({Ingombro.X2, x1, x2});
    Ingombro.Y2 = std::max({Ingombro.Y2, y1, y2});
  }
  int larghezza_, altezza_;
};

constexpr double MarginePx = 2;  // pixels kept clear at the picture's edges and under a title
constexpr double AltezzaTitoloPx = 16;

// The part of the picture a diagram may use, in pixels: its half of the picture below its title.
RiquadroPx RiquadroDiagramma(const Diagrammi& d, int tipo) {
  const double meta = RigaTitolo(d, 0);
  RiquadroPx r;
  r.X1 = MarginePx;
  r.X2 = d.Larghezza / TwipPerPixel - MarginePx;
  r.Y1 = RigaTitolo(d, tipo) + AltezzaTitoloPx + MarginePx;
  r.Y2 = (tipo == 0 ? d.Altezza / TwipPerPixel : meta) - MarginePx;
  return r;
}

// What one diagram (curves of both combinations, axis, node boxes and letters) covers, in
// pixels, at the scales and shifts of `d`.
RiquadroPx Ingombro(const Diagrammi& d, int cmb1, int cmb2, int tipo) {
  CanvasIngombro tela(d.Tela.Larghezza(), d.Tela.Altezza());
  const double inf = std::numeric_limits<double>::infinity();
  tela.Ingombro = {inf, inf, -inf, -inf};
  Diagrammi m(tela, d.Dati, d.Larghezza, d.Altezza);
  m.ScalaAsseDiagrammi = d.ScalaAsseDiagrammi;
  m.ScalaMomento = d.ScalaMomento;
  m.ScalaTaglio = d.ScalaTaglio;
  m.CentroX = d.CentroX;
  m.CentroY = d.CentroY;
  Curva(m, cmb1, tipo == 0);
  Curva(m, cmb2, tipo == 0);
  CorniceDiagramma(m, cmb2, tipo, false);
  if (!(tela.Ingombro.X1 <= tela.Ingombro.X2)) return {};  // nothing drawn
  return tela.Ingombro;
}

// The least shift that brings [a, b] inside [lo, hi] (none when it already lies inside).
double Rientro(double a, double b, double lo, double hi) {
  if (a < lo) return lo - a;
  if (b > hi) return hi - b;
  return 0;
}

}  // namespace

RiquadroPx CellaTesto(double x, double y, const FontTesto& font, const std::string& testo) {
  const double alto = std::abs(font.lfHeight);
  const double largo = 2.0 * std::abs(font.lfWidth) * static_cast<double>(testo.size());
  return {x, y, x + largo, y + alto};
}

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

// The middle of the model's nodes goes to the middle of the width and of the diagram's band;
// a flat model of length L so starts 0.15 L in from the left edge.
float XDiagramma(const Diagrammi& d, float x) {
  return 0.5f * d.Larghezza + (x - d.CentroX) * d.ScalaAsseDiagrammi + d.ScostamentoX;
}

float YAsseMomento(const Diagrammi& d, float y) {
  return 0.75f * d.Altezza - (y - d.CentroY) * d.ScalaAsseDiagrammi + d.ScostamentoMomento;
}

float YAsseTaglio(const Diagrammi& d, float y) {
  return 0.25f * d.Altezza - (y - d.CentroY) * d.ScalaAsseDiagrammi + d.ScostamentoTaglio;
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
  // The nodes' extent: its middle is the diagrams' centre, its rise limits the scale of a
  // steep model, whose horizontal extent alone would make it taller than its band.
  float xMin = std::numeric_limits<float>::max(), xMax = -xMin, yMin = xMin, yMax = -xMin;
  for (int cmb : {cmb1, cmb2})
    for (const AstaDiagramma& a : Aste(d, cmb)) {
      xMin = std::min({xMin, a.XI, a.XJ});
      xMax = std::max({xMax, a.XI, a.XJ});
      yMin = std::min({yMin, a.YI, a.YJ});
      yMax = std::max({yMax, a.YI, a.YJ});
    }
  d.CentroX = xMin <= xMax ? (xMin + xMax) / 2 : 0;
  d.CentroY = yMin <= yMax ? (yMin + yMax) / 2 : 0;
  d.ScostamentoX = d.ScostamentoMomento = d.ScostamentoTaglio = 0;
  const float c = std::cos(d.Dati.AngoloFalda * 3.14159265f / 180);
  float g = std::numeric_limits<float>::infinity();
  if (d.Dati.LunghezzaModello > 0 && c > 1e-6f)
    g = d.Larghezza / (1.3f * d.Dati.LunghezzaModello / c);
  const float salita = yMin <= yMax ? yMax - yMin : 0;
  if (salita > 0) g = std::min(g, 0.5f * d.Altezza / (1.3f * salita));
  if (!std::isfinite(g)) g = 1;
  const float sM = mAbs > 0 ? 0.2f * d.Altezza / (1.3f * mAbs) : 1;
  const float sV = vAbs > 0 ? 0.2f * d.Altezza / (1.3f * vAbs) : 1;

  // Largest reduction k <= 1 at which both diagrams fit their boxes; the extent grows with k,
  // so halving the interval finds it.
  const RiquadroPx rM = RiquadroDiagramma(d, 0), rT = RiquadroDiagramma(d, 1);
  auto riduci = [&](float k) {
    d.ScalaAsseDiagrammi = k * g;
    d.ScalaMomento = k * sM;
    d.ScalaTaglio = k * sV;
  };
  auto entra = [&](float k) {
    riduci(k);
    const RiquadroPx m = Ingombro(d, cmb1, cmb2, 0), t = Ingombro(d, cmb1, cmb2, 1);
    return std::max(m.X2, t.X2) - std::min(m.X1, t.X1) <= rM.X2 - rM.X1 &&
           m.Y2 - m.Y1 <= rM.Y2 - rM.Y1 && t.Y2 - t.Y1 <= rT.Y2 - rT.Y1;
  };
  float k = 1;
  if (!entra(1)) {
    float dentro = 0, fuori = 1;
    for (int i = 0; i < 30; ++i) {
      const float mezzo = (dentro + fuori) / 2;
      (entra(mezzo) ? dentro : fuori) = mezzo;
    }
    k = dentro;
  }
  riduci(k);
  const RiquadroPx m = Ingombro(d, cmb1, cmb2, 0), t = Ingombro(d, cmb1, cmb2, 1);
  d.ScostamentoX = static_cast<float>(
      Rientro(std::min(m.X1, t.X1), std::max(m.X2, t.X2), rM.X1, rM.X2) * TwipPerPixel);
  d.ScostamentoMomento = static_cast<float>(Rientro(m.Y1, m.Y2, rM.Y1, rM.Y2) * TwipPerPixel);
  d.ScostamentoTaglio = static_cast<float>(Rientro(t.Y1, t.Y2, rT.Y1, rT.Y2) * TwipPerPixel);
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
