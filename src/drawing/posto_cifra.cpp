// Where each dimension's figure stands: clear of every line and every other text of the drawing.
#include "drawing/posto_cifra.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "drawing/primitive.h"
#include "drawing/registro_disegno.h"
#include "model/formato.h"

namespace {

using Rettangolo = PostiCifre::Rettangolo;
using Segmento = PostiCifre::Segmento;
using Intervalli = std::vector<std::pair<float, float>>;

// A line this close to the dimension line, at both ends, runs along it: the figure stands on it.
constexpr float kLungoLaLinea = 0.01f;
// Kept beyond the half height, so that rounding never brings a figure within it.
constexpr float kScarto = 0.02f;
// Leader levels tried on each side of the line, a figure's height apart.
constexpr int kLivelliRichiamo = 12;

// The frame of a dimension line: origin at its middle, u along it from its first end to its
// second, v across it towards the figure's top.
struct Telaio {
  float mx, my, ux, uy, vx, vy;
  float U(float x, float y) const { return (x - mx) * ux + (y - my) * uy; }
  float V(float x, float y) const { return (x - mx) * vx + (y - my) * vy; }
  float X(float u, float v) const { return mx + u * ux + v * vx; }
  float Y(float u, float v) const { return my + u * uy + v * vy; }
};

// The u-range of the piece of the segment (u1, v1)-(u2, v2) between v = vMin and v = vMax;
// false when no piece lies there.
bool NellaFascia(float u1, float v1, float u2, float v2, float vMin, float vMax, float& ua,
                 float& ub) {
  float da = 0, a = 1;
  if (std::fabs(v2 - v1) < 1e-6f) {
    if (v1 < vMin || v1 > vMax) return false;
  } else {
    float ta = (vMin - v1) / (v2 - v1), tb = (vMax - v1) / (v2 - v1);
    if (ta > tb) std::swap(ta, tb);
    da = std::max(da, ta);
    a = std::min(a, tb);
    if (da > a) return false;
  }
  const float pa = u1 + da * (u2 - u1), pb = u1 + a * (u2 - u1);
  ua = std::min(pa, pb);
  ub = std::max(pa, pb);
  return true;
}

void Angoli(const Rettangolo& r, float (&x)[4], float (&y)[4]) {
  const float u[4] = {r.U0, r.U1, r.U1, r.U0}, v[4] = {r.V0, r.V0, r.V1, r.V1};
  for (int k = 0; k < 4; ++k) {
    x[k] = r.X + u[k] * r.C - v[k] * r.S;
    y[k] = r.Y + u[k] * r.S + v[k] * r.C;
  }
}

// Whether the segment comes within `margine` of the rectangle (Liang-Barsky clipping in the
// rectangle's own frame against the rectangle grown by the margin).
bool SegmentoVicino(const Rettangolo& r, float margine, const Segmento& l) {
  const float u1 = (l.X1 - r.X) * r.C + (l.Y1 - r.Y) * r.S, v1 = -(l.X1 - r.X) * r.S + (l.Y1 - r.Y) * r.C;
  const float u2 = (l.X2 - r.X) * r.C + (l.Y2 - r.Y) * r.S, v2 = -(l.X2 - r.X) * r.S + (l.Y2 - r.Y) * r.C;
  const float du = u2 - u1, dv = v2 - v1;
  float t0 = 0, t1 = 1;
  for (const auto& [p, q] : {std::pair{-du, u1 - (r.U0 - margine)}, std::pair{du, (r.U1 + margine) - u1},
                             std::pair{-dv, v1 - (r.V0 - margine)}, std::pair{dv, (r.V1 + margine) - v1}}) {
    if (p == 0) {
      if (q < 0) return false;
      continue;
    }
    const float t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool Libero(const Intervalli& vietati, float u) {
  for (const auto& [da, a] : vietati)
    if (u > da && u < a) return false;
  return true;
}

// The free place in [da, a] nearest to `verso`: that place itself, or an end of the range or
// of a forbidden stretch.
bool PiuVicino(const Intervalli& vietati, float da, float a, float verso, float& u) {
  if (!(da <= a)) return false;
  bool trovato = false;
  auto prova = [&](float c) {
    if (c < da || c > a || !Libero(vietati, c)) return;
    if (!trovato || std::fabs(c - verso) < std::fabs(u - verso)) u = c;
    trovato = true;
  };
  prova(std::clamp(verso, da, a));
  prova(da);
  prova(a);
  for (const auto& [p, q] : vietati) {
    prova(p);
    prova(q);
  }
  return trovato;
}

}  // namespace

PostiCifre::Rettangolo RettangoloDi(float x, float y, float angolo, const RiquadroTesto& r) {
  const float a = GradiRad(angolo);
  Rettangolo q;
  q.X = x, q.Y = y, q.C = std::cos(a), q.S = std::sin(a);
  q.U0 = static_cast<float>(r.U0);
  q.U1 = static_cast<float>(r.U0 + r.Larghezza);
  q.V0 = static_cast<float>(r.Base - r.Discesa);
  q.V1 = static_cast<float>(r.Base + r.Altezza);
  return q;
}

float ScostoSollevato(const std::string& testo, const FormaCifra& forma) {
  const RiquadroTesto r = forma.Riquadro(testo);
  // The box's foot half a height beyond the ticks' reach.
  return forma.Tacca + 0.5f * forma.Altezza + kScarto - static_cast<float>(r.Base - r.Discesa);
}

PostoCifra PostoPredefinito(float lunghezza, const std::string& testo, const FormaCifra& forma) {
  const RiquadroTesto r = forma.Riquadro(testo);
  PostoCifra p;
  const bool entra = lunghezza >= static_cast<float>(r.Larghezza) + forma.Altezza + 2 * kScarto;
  p.Scosto = entra ? forma.SulLinea : ScostoSollevato(testo, forma);
  return p;
}

PostiCifre::PostiCifre(const RegistroDisegno& bozza, FormaCifra forma,
                       const RettangoloDiTesto& rettangolo, bool quoteEntita)
    : forma_(std::move(forma)) {
  for (const Elemento& e : bozza.Elementi) {
    switch (e.Tipo) {
      case TipoElemento::Linea:
        linee_.push_back({e.X1, e.Y1, e.X2, e.Y2});
        break;
      case TipoElemento::Cerchio:
        testi_.push_back({e.X1, e.Y1, 1, 0, -e.Raggio, e.Raggio, -e.Raggio, e.Raggio});
        break;
      case TipoElemento::Testo:
        // The figures are what is being placed; where they stood in the draft does not count.
        if (!e.Cifra) testi_.push_back(rettangolo(e));
        break;
      case TipoElemento::Quota: {
        quote_.push_back({e.X1, e.Y1, e.X2, e.Y2});
        if (!quoteEntita) break;
        // The dimension entity draws its line, and a tick across each end and a dot on it.
        linee_.push_back({e.X1, e.Y1, e.X2, e.Y2});
        const float L = Distanza(e.X1, e.Y1, e.X2, e.Y2), r = forma_.Punto;
        if (!(L > 0)) break;
        const float nx = -(e.Y2 - e.Y1) / L * forma_.Tacca, ny = (e.X2 - e.X1) / L * forma_.Tacca;
        for (const auto& [x, y] : {std::pair{e.X1, e.Y1}, std::pair{e.X2, e.Y2}}) {
          linee_.push_back({x - nx, y - ny, x + nx, y + ny});
          testi_.push_back({x, y, 1, 0, -r, r, -r, r});
        }
        break;
      }
    }
  }
}

PostoCifra PostiCifre::Colloca(float x1, float y1, float x2, float y2, const std::string& testo,
                               const VersoQuota* verso) {
  if (EstremiQuotaDaScambiare(x1, y1, x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const float L = Distanza(x1, y1, x2, y2);
  PostoCifra posto = PostoPredefinito(L, testo, forma_);
  if (!(L > 0)) return posto;
  float g, s, c;
  AngoloSinCos(x1, y1, x2, y2, g, s, c);
  if (verso) g = verso->Gradi, s = verso->Seno, c = verso->Coseno;
  const Telaio t{(x1 + x2) / 2, (y1 + y2) / 2, c, s, -s, c};
  const RiquadroTesto r = forma_.Riquadro(testo);
  const float U0 = static_cast<float>(r.U0), W = static_cast<float>(r.Larghezza);
  const float piede = static_cast<float>(r.Base - r.Discesa), cima = static_cast<float>(r.Base + r.Altezza);
  const float m = 0.5f * forma_.Altezza + kScarto;

  // The anchor's moves along the line at which the box, with its margin, would take in a piece
  // of a line or of a text when its anchor stands va off the line.
  auto vietati = [&](float va) {
    Intervalli v;
    const float vMin = va + piede - m, vMax = va + cima + m;
    auto aggiungi = [&](float ua, float ub) { v.emplace_back(ua - (U0 + W) - m, ub - U0 + m); };
    float ua, ub;
    for (const Segmento& l : linee_) {
      const float v1 = t.V(l.X1, l.Y1), v2 = t.V(l.X2, l.Y2);
      if (std::fabs(v1) < kLungoLaLinea && std::fabs(v2) < kLungoLaLinea) continue;
      if (NellaFascia(t.U(l.X1, l.Y1), v1, t.U(l.X2, l.Y2), v2, vMin, vMax, ua, ub)) aggiungi(ua, ub);
    }
    for (const Rettangolo& q : testi_) {
      float x[4], y[4];
      Angoli(q, x, y);
      float lo = std::numeric_limits<float>::max(), hi = -lo;
      for (int k = 0; k < 4; ++k) {
        const int j = (k + 1) % 4;
        if (NellaFascia(t.U(x[k], y[k]), t.V(x[k], y[k]), t.U(x[j], y[j]), t.V(x[j], y[j]), vMin, vMax, ua, ub)) {
          lo = std::min(lo, ua);
          hi = std::max(hi, ub);
        }
      }
      if (lo <= hi) aggiungi(lo, hi);
    }
    return v;
  };
  auto prendi = [&](float u, float va) {
    posto.Lungo = u;
    posto.Scosto = va;
    testi_.push_back(RettangoloDi(t.X(u, va), t.Y(u, va), g, r));
    if (posto.Richiamo) linee_.push_back({posto.XR1, posto.YR1, posto.XR2, posto.YR2});
    return posto;
  };

  float u = 0;
  // On the line, the box between the ticks with its margin; or under it, as far off.
  const int livelli = forma_.Sotto ? 2 : 1;
  const float sulla[2] = {forma_.SulLinea, -forma_.SulLinea - piede - cima};
  for (int k = 0; k < livelli; ++k)
    if (PiuVicino(vietati(sulla[k]), -L / 2 + m - U0, L / 2 - m - U0 - W, 0, u)) return prendi(u, sulla[k]);
  // Lifted over the ticks, its anchor over the line; or as far under them.
  const float sollevato = ScostoSollevato(testo, forma_);
  const float sopra[2] = {sollevato, -sollevato - piede - cima};
  for (int k = 0; k < livelli; ++k)
    if (PiuVicino(vietati(sopra[k]), -L / 2, L / 2, 0, u)) return prendi(u, sopra[k]);

  // Beyond the end of the chain the line belongs to, where this dimension is its last one.
  float c1 = -L / 2, c2 = L / 2;
  for (bool cresciuta = true; cresciuta;) {
    cresciuta = false;
    for (const Segmento& q : quote_) {
      if (std::fabs(t.V(q.X1, q.Y1)) > kLungoLaLinea || std::fabs(t.V(q.X2, q.Y2)) > kLungoLaLinea) continue;
      const float a = std::min(t.U(q.X1, q.Y1), t.U(q.X2, q.Y2)), b = std::max(t.U(q.X1, q.Y1), t.U(q.X2, q.Y2));
      if (b < c1 - kLungoLaLinea || a > c2 + kLungoLaLinea) continue;
      if (a < c1 - kLungoLaLinea) c1 = a, cresciuta = true;
      if (b > c2 + kLungoLaLinea) c2 = b, cresciuta = true;
    }
  }
  const Intervalli lungo = vietati(forma_.SulLinea);
  float ud = 0, us = 0;
  const float dopo = L / 2 + m - U0, prima = -L / 2 - m - U0 - W;
  const bool aDestra = c2 <= L / 2 + kLungoLaLinea && PiuVicino(lungo, dopo, dopo + 3 * W, dopo, ud);
  const bool aSinistra = c1 >= -L / 2 - kLungoLaLinea && PiuVicino(lungo, prima - 3 * W, prima, prima, us);
  if (aDestra && (!aSinistra || ud - dopo <= prima - us)) return prendi(ud, forma_.SulLinea);
  if (aSinistra) return prendi(us, forma_.SulLinea);

  // Off the line on a leader, level by level, first on the figure's own side.
  for (int k = 1; k <= kLivelliRichiamo; ++k)
    for (const float lato : {1.0f, -1.0f}) {
      if (lato < 0 && !forma_.Sotto) continue;
      const float bordo = forma_.Tacca + m + static_cast<float>(k) * forma_.Altezza;
      const float va = lato > 0 ? bordo - piede : -bordo - cima;
      const Intervalli v = vietati(va);
      std::vector<float> candidati{0};
      for (const auto& [p, q] : v) candidati.insert(candidati.end(), {p, q});
      std::sort(candidati.begin(), candidati.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
      for (const float uc : candidati) {
        if (std::fabs(uc) > L / 2 + W || !Libero(v, uc)) continue;
        const float ul = std::clamp(uc, -L / 2, L / 2), vl = lato > 0 ? va + piede - m : va + cima + m;
        const Segmento richiamo{t.X(ul, 0), t.Y(ul, 0), t.X(uc, vl), t.Y(uc, vl)};
        const bool tocca = std::any_of(testi_.begin(), testi_.end(),
                                       [&](const Rettangolo& q) { return SegmentoVicino(q, m, richiamo); });
        if (tocca) continue;
        posto.Richiamo = true;
        posto.XR1 = richiamo.X1, posto.YR1 = richiamo.Y1, posto.XR2 = richiamo.X2, posto.YR2 = richiamo.Y2;
        return prendi(uc, va);
      }
    }
  return prendi(0, posto.Scosto);
}
