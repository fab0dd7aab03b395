// Find-or-add operations and sizing of the plane-frame model store.
#include "analysis/frame/modello_telaio.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/codifica.h"
#include "model/posizioni.h"

namespace {

// Names compare without letter case and without leading or trailing blanks.
std::string NomeNormalizzato(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return MaiuscoloUtf8(std::string_view(s).substr(a, b - a + 1));
}

// Differences are rounded to single precision before the tolerance test, as the values are stored.
float Diff(float a, float b) { return std::fabs(static_cast<float>(a - b)); }

// Two points closer than the slab's tolerance on positions in both coordinates are one place of the
// frame: one node, and no element between them.
bool StessoPunto(float x1, float y1, float x2, float y2) {
  return Diff(x1, x2) < TolleranzaPosizioni && Diff(y1, y2) < TolleranzaPosizioni;
}

void ProprietaSezione(SezioneTelaio& s) {
  const auto& d = s.Dimensioni;
  if (s.Forma == 1) {
    double b = d[0], h = d[1];
    s.Area = static_cast<float>(b * h);
    s.Inerzia = static_cast<float>(b * std::pow(h, 3) / 12.0);
  } else if (s.Forma == 2) {
    double bw = d[0], b = d[1], H = d[2], sp = d[3];
    double hw = H - sp;
    double a1 = sp * b, a2 = hw * bw;
    double dist = sp / 2.0 + hw / 2.0;  // between flange and web centroids
    double e2 = (a1 + a2) != 0.0 ? dist * a1 / (a2 + a1) : 0.0;
    double e1 = dist - e2;
    s.Area = static_cast<float>(a1 + a2);
    s.Inerzia = static_cast<float>(std::pow(sp, 3) * b / 12.0 + std::pow(hw, 3) * bw / 12.0 +
                                   e1 * e1 * a1 + e2 * e2 * a2);
  }
}

}  // namespace

void AzzeraModello(ModelloTelaio& m) {
  m.Sezioni.clear();
  m.Materiali.clear();
  AzzeraNodiAste(m);
}

void AzzeraNodiAste(ModelloTelaio& m) {
  m.Combinazioni.clear();
  m.CasiCarico.clear();
  m.Forze.clear();
  m.Spostamenti.clear();
  m.Aste.clear();
  m.Nodi.clear();
  m.LMaxAsta = 0;
}

void DimensionaCasi(ModelloTelaio& m, int numCasi) {
  const size_t na = m.Aste.size(), nn = m.Nodi.size(), ng = 3 * nn + 1;
  m.CasiCarico.assign(static_cast<size_t>(std::max(numCasi, 0)), CasoCarico{});
  for (CasoCarico& c : m.CasiCarico) {
    c.Q1.assign(na, 0.0f);
    c.Q2.assign(na, 0.0f);
    c.Nodali1.assign(nn, 0.0f);
    c.Nodali3.assign(nn, 0.0f);
    c.ForzeMin.assign(ng, 0.0);
    c.SpostMin.assign(ng, 0.0);
    c.ForzeMax.assign(ng, 0.0);
    c.SpostMax.assign(ng, 0.0);
  }
  m.Spostamenti.assign(ng, 0.0);
  m.Forze.assign(ng, 0.0);
}

void ImpostaNodo(ModelloTelaio& m, int nodo, double f1, double f2, double f3, double w1, double w2,
                 double w3) {
  const double f[3] = {f1, f2, f3}, w[3] = {w1, w2, w3};
  const NodoTelaio& n = m.Nodi.at(static_cast<size_t>(nodo));
  for (int k = 0; k < 3; ++k) {
    size_t d = static_cast<size_t>(3 * nodo + k + 1);
    if (n.Vinc[k] != 0)
      m.Spostamenti.at(d) = w[k];
    else
      m.Forze.at(d) = f[k];
  }
}

void ImpostaVincoli(ModelloTelaio& m, int nodo, int vRot, int vY, int vX) {
  m.Nodi.at(static_cast<size_t>(nodo)).Vinc = {vRot, vY, vX};
}

int TrovaMateriale(ModelloTelaio& m, float ecm, float g, float peso, const std::string& nome) {
  const std::string chiave = NomeNormalizzato(nome);
  for (int i = 0; i < m.NumMateriali(); ++i) {
    const MaterialeTelaio& t = m.Materiali[static_cast<size_t>(i)];
    if (Diff(ecm, t.Ecm) <= 0.001f && Diff(g, t.G) <= 0.001f && Diff(peso, t.Peso) <= 0.001f &&
        NomeNormalizzato(t.Nome) == chiave)
      return i;
  }
  m.Materiali.push_back({ecm, g, peso, nome});
  return m.NumMateriali() - 1;
}

int TrovaSezione(ModelloTelaio& m, int forma, const std::array<float, 6>& dimensioni) {
  const int n = forma == 1 ? 1 : forma == 2 ? 3 : 5;  // dimensions that define the shape
  for (int i = 0; i < m.NumSezioni(); ++i) {
    const SezioneTelaio& s = m.Sezioni[static_cast<size_t>(i)];
    if (s.Forma != forma) continue;
    bool uguale = true;
    for (int j = 0; j <= n && uguale; ++j)
      uguale = Diff(dimensioni[static_cast<size_t>(j)], s.Dimensioni[static_cast<size_t>(j)]) <= 1e-5f;
    if (uguale) return i;
  }
  SezioneTelaio s;
  s.Forma = forma;
  s.Dimensioni = dimensioni;
  ProprietaSezione(s);
  m.Sezioni.push_back(s);
  return m.NumSezioni() - 1;
}

int AggiungiAsta(ModelloTelaio& m, float xi, float yi, float xj, float yj, int mat, int sez) {
  const double dx = static_cast<double>(xj) - xi, dy = static_cast<double>(yj) - yi;
  const float l = static_cast<float>(std::sqrt(dy * dy + dx * dx));
  if (StessoPunto(xi, yi, xj, yj)) return -1;
  AstaTelaio a;
  a.NodoI = TrovaNodo(m, xi, yi);
  a.NodoJ = TrovaNodo(m, xj, yj);
  a.L = l;
  m.LMaxAsta = std::max(m.LMaxAsta, l);
  a.Angolo = AngoloSegmento(xi, yi, xj, yj);
  a.Sen = static_cast<float>(std::sin(a.Angolo));
  if (std::fabs(a.Sen) < 1e-5f) a.Sen = 0;
  a.Cos = static_cast<float>(std::cos(a.Angolo));
  if (std::fabs(a.Cos - 1.0f) < 1e-5f) a.Cos = 1;  // a cosine near -1 stays as computed
  a.IndMat = mat;
  a.IndSez = sez;
  m.Aste.push_back(a);
  return m.NumAste() - 1;
}

int TrovaNodo(ModelloTelaio& m, float x, float y) {
  for (int i = 0; i < m.NumNodi(); ++i) {
    const NodoTelaio& n = m.Nodi[static_cast<size_t>(i)];
    if (StessoPunto(x, y, n.X, n.Y)) return i;
  }
  m.Nodi.push_back({x, y, {}});
  return m.NumNodi() - 1;
}

float AngoloSegmento(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1, dy = y2 - y1;
  constexpr double pi = 3.14159265358979;
  auto sgn = [](double v) { return (v > 0) - (v < 0); };
  if (std::fabs(dx) < 1e-7f) return static_cast<float>(sgn(dy) * 1.5707963267949);
  const double a = std::atan(static_cast<double>(dy) / dx);
  if (dx >= 0) return static_cast<float>(a);
  if (dy == 0) return static_cast<float>(pi);
  return static_cast<float>(a - sgn(a) * pi);
}
