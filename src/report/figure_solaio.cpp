// The report's slab pictures: the plan of one state with joists, opening, trimmers and dimensions.
#include "report/figure_solaio.h"

#include <algorithm>
#include <cmath>

#include "drawing/testo_quota.h"
#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/posizioni.h"
#include "model/stato.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

const int32_t kColoreSolaio = RGBColore(190, 135, 90);
const int32_t kColoreTravi = RGBColore(175, 175, 175);  // joists, trimmers, beams
const int32_t kColoreForo = RGBColore(255, 255, 255);
const int32_t kNero = RGBColore(0, 0, 0);
constexpr int kRossoAssi = 12;  // palette index of the axes

// Slab corner in plan coordinates, cm: room for the axes and the dimension chains.
constexpr float kX0 = 50;
constexpr float kY0 = 30;

}  // namespace

float CalcScPic3(const Progetto& p, int larghezza, int altezza) {
  const float a = p.LatoX + 130;
  const float b = p.LatoY + 130;
  if (a == 0 || b == 0) return 1;
  float scala = larghezza / a;
  if (altezza / b < scala) scala = altezza / b;
  return scala;
}

float XPic3(const FiguraRelazione& f, float x) { return (x + 40) * f.ScalaRelazione; }

float YPic3(const FiguraRelazione& f, float y) {
  return f.Tela.Altezza() - (y + 40) * f.ScalaRelazione;
}

void RettangoloPieno(FiguraRelazione& f, float x1, float y1, float x2, float y2, int32_t colore,
                     int bordo) {
  const float px1 = XPic3(f, x1), py1 = YPic3(f, y1);
  const float px2 = XPic3(f, x2), py2 = YPic3(f, y2);
  f.Tela.RiquadroPieno(px1, py1, px2, py2, colore);
  if (bordo != 0) f.Tela.Riquadro(px1, py1, px2, py2, kNero, 1, StileLinea::Continua);
}

void Linea3(FiguraRelazione& f, float x1, float y1, float x2, float y2, int indiceColore,
            int stile) {
  const StileLinea s =
      (stile == 1 || stile == 3) ? StileLinea::Punteggiata : StileLinea::Continua;
  f.Tela.Linea(XPic3(f, x1), YPic3(f, y1), XPic3(f, x2), YPic3(f, y2), QBColor(indiceColore), 1,
               s);
}

void TestoPic3(FiguraRelazione& f, float x, float y, int32_t altezza, int32_t larghezza,
               int32_t angolo, const std::string& testo) {
  f.Tela.Testo(std::nearbyint(x), std::nearbyint(y), FontArial(altezza, larghezza, angolo),
               f.ColoreTesto, testo);
}

void QuotaPic3(FiguraRelazione& f, float x1, float y1, float x2, float y2, int32_t dimensione,
               int32_t colore) {
  f.ColoreTesto = colore;
  const float s = static_cast<float>(dimensione);
  const float w = std::nearbyint(s * 0.4f);
  const float L = std::hypot(x2 - x1, y2 - y1);
  if (L < 0.001f) return;
  const float p1x = XPic3(f, x1), p1y = YPic3(f, y1);
  const float p2x = XPic3(f, x2), p2y = YPic3(f, y2);

  // The reading direction: vertical and steep falling dimensions read upwards.
  float a = 1.5707964f;
  if (std::fabs(x2 - x1) > 0.001f) {
    a = std::atan((y2 - y1) / (x2 - x1));
    if (a < -1.04f) a += 3.14159265f;
  }
  const float sa = std::sin(a), ca = std::cos(a);

  f.Tela.Linea(p1x, p1y, p2x, p2y, colore, 1, StileLinea::Continua);
  for (const auto& [px, py] : {std::pair{p1x, p1y}, std::pair{p2x, p2y}})
    f.Tela.Linea(px - 0.3f * s * sa, py - 0.3f * s * ca, px + 0.3f * s * sa, py + 0.3f * s * ca,
                 colore, 1, StileLinea::Continua);

  const std::string testo = TestoQuota(L);
  const bool intero = QuotaIntera(L);
  const float n = static_cast<float>(testo.size());
  // Estimated text length in pixels, as the picture's font sets it.
  const float T = intero ? (1.5f * sa + w - 1) * n + (sa + 2) * (n - 1)
                         : (2 * sa + w + 1) * (n - 1) + 3 - sa;
  const float mx = (p1x + p2x) / 2, my = (p1y + p2y) / 2;
  float x, y;
  if (f.ScalaRelazione * L >= TwipPerPixel * T / 10 * (0.13f * ca + 0.72f)) {
    x = mx - T / 2 * ca - 1.05f * s * sa;
    y = my + T / 2 * sa - s * ca;
  } else {  // too short: the text stands off the line
    x = mx - T / 2 * ca - 1.5f * s * sa;
    y = my + T / 2 * sa - 1.5f * s * ca;
  }
  TestoPic3(f, x, y, dimensione, static_cast<int32_t>(w),
            static_cast<int32_t>(std::nearbyint(a * 57.2957795f)), testo);
}

namespace {

// The members the opening's design method builds, each where the plan, the bill and the 3D view
// put it, as far as it lies on the slab (an embedment in a support is not in the picture).
void MembriInPianta(FiguraRelazione& f, const Progetto& p, StatoOpera stato, float x0, float y0) {
  for (const Membro& m : MembriForo(p, stato)) {
    const float lim = m.Dir == Direzione::X ? p.LatoX : p.LatoY;
    const float a1 = std::max(m.Cls1, 0.0f), a2 = std::min(m.Cls2, lim);
    if (m.Dir == Direzione::X)
      RettangoloPieno(f, x0 + a1, y0 + m.Faccia1, x0 + a2, y0 + m.Faccia2, kColoreTravi, 1);
    else
      RettangoloPieno(f, x0 + m.Faccia1, y0 + a1, x0 + m.Faccia2, y0 + a2, kColoreTravi, 1);
  }
}

}  // namespace

float DisSolRela(const Progetto& p, StatoOpera stato, Canvas& tela) {
  FiguraRelazione f{tela, CalcScPic3(p, tela.Larghezza(), tela.Altezza()), kNero};
  tela.Pulisci(QBColor(15));
  if (!StatoNoto(stato)) return f.ScalaRelazione;
  const StatoSolaio& st = p.Stato[stato];
  const float x0 = kX0, y0 = kY0;
  const float LX = p.LatoX, LY = p.LatoY;

  // Axes with their arrow heads and letters.
  Linea3(f, 50, 30, 50, LY + 80, kRossoAssi, 0);
  Linea3(f, 50, LY + 80, 35, LY + 65, kRossoAssi, 0);
  Linea3(f, 50, LY + 80, 65, LY + 65, kRossoAssi, 0);
  TestoPic3(f, XPic3(f, 50) - 15, 2, 14, 6, 0, "Y");
  Linea3(f, 50, 30, LX + 170, 30, kRossoAssi, 0);
  Linea3(f, LX + 170, 30, LX + 155, 45, kRossoAssi, 0);
  Linea3(f, LX + 170, 30, LX + 155, 15, kRossoAssi, 0);
  TestoPic3(f, XPic3(f, LX + 170) - 15, YPic3(f, 30) + 5, 14, 6, 0, "X");

  RettangoloPieno(f, x0, y0, x0 + LX, y0 + LY, kColoreSolaio, 1);

  const GeometriaStato geo = GeometriaDelloStato(p, stato);
  const PosizioniTravetti& pos = geo.Travetti;
  if (p.InterasseTravetti > 0) {
    for (int j = 0; j <= pos.n; ++j) {
      const float xj = j * p.InterasseTravetti + pos.margine - p.BaseTravetti * 0.5f;
      RettangoloPieno(f, x0 + xj, y0, x0 + xj + p.BaseTravetti, y0 + LY, kColoreTravi, 1);
    }
  }

  QuotaPic3(f, x0, y0 + LY + 20, x0 + LX, y0 + LY + 20, 12, kNero);
  QuotaPic3(f, x0 - 20, y0, x0 - 20, y0 + LY, 12, kNero);

  if (st.Foro == 0) return f.ScalaRelazione;

  const RettangoliForo g = GeometriaForo(p, stato, x0, y0);
  const float zx1 = g.x1, zx2 = g.x2, zy1 = g.y1, zy2 = g.y2;
  const float hy1 = g.yf1, hy2 = g.yf2;
  const float zxIni = geo.ZonaForoXIni, zxFin = geo.ZonaForoXFin;
  const float zyIni = geo.ZonaForoYIni, zyFin = geo.ZonaForoYFin;
  const bool primaX = geo.SolaioPrimaX, dopoX = geo.SolaioDopoX;
  const bool primaY = geo.SolaioPrimaY, dopoY = geo.SolaioDopoY;
  const float bX = st.CordX.Base, bY = st.CordY.Base;
  const float B = p.BaseTravetti;

  switch (p.ClasseForo) {
    case Metodo::A:
      // New joists beside the opening where the nearest existing joist is not close to it.
      if (zxIni > 0 && SpazioTra(double{pos.xPrima} + B, zxIni))
        RettangoloPieno(f, x0 + zxIni - B, y0 + zyIni, x0 + zxIni, y0 + zyFin, kColoreTravi, 1);
      if (zxFin < LX && SpazioTra(double{zxFin} + B, pos.xDopo))
        RettangoloPieno(f, x0 + zxFin, y0 + zyIni, x0 + zxFin + B, y0 + zyFin, kColoreTravi, 1);
      RettangoloPieno(f, zx1, primaY ? hy1 : y0, zx2, dopoY ? hy2 : y0 + LY, kColoreForo, 1);
      MembriInPianta(f, p, stato, x0, y0);
      break;
    case Metodo::B:
      RettangoloPieno(f, primaX ? zx1 + bY : x0, primaY ? zy1 + bX : y0,
                      dopoX ? zx2 - bY : x0 + LX, dopoY ? zy2 - bX : y0 + LY, kColoreForo, 1);
      MembriInPianta(f, p, stato, x0, y0);
      break;
    case Metodo::C: {
      MembriInPianta(f, p, stato, x0, y0);
      const float xs = primaX ? zx1 + bY : x0;
      const float xe = dopoX ? zx2 - bY : x0 + LX;
      // The joists between the beams are gone; secondary joists along X take their place.
      RettangoloPieno(f, xs, y0, xe, y0 + LY, kColoreSolaio, 1);
      RettangoloPieno(f, xs, primaY ? zy1 : y0, xe, dopoY ? zy2 : y0 + LY, kColoreForo, 1);

      const TravettiSecondari sec = PosizioniTravSec(p, stato);
      const float b = sec.Base;
      for (float yl : sec.Sotto) RettangoloPieno(f, xs, y0 + yl, xe, y0 + yl + b, kColoreTravi, 1);
      if (sec.ExtraSotto) RettangoloPieno(f, xs, y0 + *sec.ExtraSotto, xe, zy1, kColoreTravi, 1);
      for (float yu : sec.Sopra) RettangoloPieno(f, xs, y0 + yu - b, xe, y0 + yu, kColoreTravi, 1);
      if (sec.ExtraSopra) RettangoloPieno(f, xs, zy2, xe, y0 + *sec.ExtraSopra, kColoreTravi, 1);
      break;
    }
  }

  // Dimension chains: along X below the slab, along Y right of it.
  const OpereMetodo opere = Opere(p.ClasseForo);
  float u1 = zx1, u2 = zx2;
  if (opere.MembriY) {
    u1 = primaX ? zx1 + bY / 2 : x0;
    u2 = dopoX ? zx2 - bY / 2 : x0 + LX;
  }
  const float yq = y0 - 50;
  QuotaPic3(f, x0, yq, u1, yq, 12, kNero);
  QuotaPic3(f, u1, yq, u2, yq, 12, kNero);
  QuotaPic3(f, u2, yq, x0 + LX, yq, 12, kNero);

  float e1 = zy1, e2 = zy2;
  if (opere.MembriX) {
    e1 = primaY ? (hy1 + zy1) / 2 : y0;
    e2 = dopoY ? (hy2 + zy2) / 2 : y0 + LY;
  }
  const float xq = x0 + LX + 50;
  QuotaPic3(f, xq, y0, xq, e1, 12, kNero);
  QuotaPic3(f, xq, e1, xq, e2, 12, kNero);
  QuotaPic3(f, xq, e2, xq, y0 + LY, 12, kNero);
  return f.ScalaRelazione;
}

#ifdef CALBRIX_HAVE_CAIRO
std::vector<unsigned char> FiguraSolaioPng(const Progetto& p, StatoOpera stato, double scala) {
  CanvasCairo tela(LarghezzaFiguraSolaio, AltezzaFiguraSolaio, scala);
  DisSolRela(p, stato, tela);
  return tela.Png();
}
#endif
