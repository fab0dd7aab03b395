// The marker of the dimension selected in the input grid: a black line with two end ticks.
#include "model/stato.h"
#include "view3d/scena3d.h"

namespace {

constexpr Colore3D kNero{0, 0, 0, 1};
constexpr float kLarghezza = 2;  // pixels

void Linea(const Scena3D& sc, Punto3D a, Punto3D b) { sc.r.Linea(kLarghezza, a, b, kNero, 0); }

// A dimension line and its two ticks, in that order.
void Quota(const Scena3D& sc, Punto3D a, Punto3D b, Punto3D t1a, Punto3D t1b, Punto3D t2a,
           Punto3D t2b) {
  Linea(sc, a, b);
  Linea(sc, t1a, t1b);
  Linea(sc, t2a, t2b);
}

// Width of a joist web or the spacing of two axes, 10 cm under the slab at its near edge.
void QuotaTravetto3D(const Scena3D& sc, float xa, float xb) {
  Quota(sc, {xa, 0, -10}, {xb, 0, -10}, {xa, 0, -5}, {xa, 0, -15}, {xb, 0, -5}, {xb, 0, -15});
}

}  // namespace

void Quote3D(const Scena3D& sc) {
  const Progetto& p = sc.p;
  const float H = sc.H, s = sc.Sc, B = sc.B;
  const StatoSolaio& st = p.Stato[sc.s];
  // The opening's own rectangle, without its trimmers; markers float 0.5 cm above the topping.
  const float dx = st.DistXForo, dy = st.DistYForo, DX = st.DimXForo, DY = st.DimYForo;
  const float ym = dy + DY * 0.5f, xm = dx + DX * 0.5f, zf = H + 0.5f;
  switch (p.QuotaEvidenziata) {
    case 0: {
      const float y = p.LatoY;
      Quota(sc, {0, y + 20, H}, {p.LatoX, y + 20, H}, {0, y + 30, H}, {0, y + 10, H},
            {p.LatoX, y + 30, H}, {p.LatoX, y + 10, H});
      break;
    }
    case 1:
      Quota(sc, {-20, 0, H}, {-20, p.LatoY, H}, {-10, 0, H}, {-30, 0, H}, {-10, p.LatoY, H},
            {-30, p.LatoY, H});
      break;
    case 2:
      QuotaTravetto3D(sc, sc.Asse(1) - B / 2, sc.Asse(1) + B / 2);
      break;
    case 3: {
      const float x = sc.Asse(1);
      Quota(sc, {x, -20, 0}, {x, -20, H}, {x, -5, 0}, {x, -30, 0}, {x, -5, H}, {x, -30, H});
      break;
    }
    case 4:
      QuotaTravetto3D(sc, sc.Asse(1), sc.Asse(2));
      break;
    case 5:
      Quota(sc, {-15, 0, H}, {-15, 0, H - s}, {-20, 0, H - s}, {-5, 0, H - s}, {-20, 0, H},
            {-5, 0, H});
      break;
    case 6:
      if (st.Foro)
        Quota(sc, {dx, ym, zf}, {dx + DX, ym, zf}, {dx + DX, ym - 10, zf}, {dx + DX, ym + 10, zf},
              {dx, ym - 10, zf}, {dx, ym + 10, zf});
      break;
    case 7:
      if (st.Foro)
        Quota(sc, {xm, dy, zf}, {xm, dy + DY, zf}, {xm - 10, dy + DY, zf}, {xm + 10, dy + DY, zf},
              {xm - 10, dy, zf}, {xm + 10, dy, zf});
      break;
    case 8:
      if (st.Foro)
        Quota(sc, {0, ym, zf}, {dx, ym, zf}, {0, ym - 10, zf}, {0, ym + 10, zf}, {dx, ym - 10, zf},
              {dx, ym + 10, zf});
      break;
    case 9:
      if (st.Foro)
        Quota(sc, {xm, 0, zf}, {xm, dy, zf}, {xm - 10, 0, zf}, {xm + 10, 0, zf}, {xm - 10, dy, zf},
              {xm + 10, dy, zf});
      break;
    default:
      break;  // no marker
  }
}
