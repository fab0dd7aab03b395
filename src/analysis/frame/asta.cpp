// Element stiffness in packed form, fixed-end forces and end forces of one plane-frame element.
#include "analysis/frame/asta.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const AstaTelaio& Asta(const ModelloTelaio& m, int asta) {
  return m.Aste.at(static_cast<size_t>(asta));
}

}  // namespace

int GradoGlobale(const ModelloTelaio& m, int asta, int k) {
  const AstaTelaio& a = Asta(m, asta);
  return k <= 3 ? 3 * a.NodoI + k : 3 * a.NodoJ + k - 3;
}

int GradoVincolato(const ModelloTelaio& m, int asta, int k) {
  const AstaTelaio& a = Asta(m, asta);
  const NodoTelaio& n = m.Nodi.at(static_cast<size_t>(k <= 3 ? a.NodoI : a.NodoJ));
  return n.Vinc.at(static_cast<size_t>(k <= 3 ? k - 1 : k - 4));
}

double ValoreMatrice(int i, int j, const MatriceAsta& k) {
  const int mn = std::min(i, j), d = std::abs(i - j);
  // Row mn of the upper triangle starts after the 6 + 5 + ... terms of the earlier rows.
  const int p = (12 - mn) * (mn - 1) / 2 + mn + d;
  return k.at(static_cast<size_t>(p));
}

void RigidezzaAsta(const ModelloTelaio& m, int asta, MatriceAsta& k) {
  const AstaTelaio& el = Asta(m, asta);
  const double L = el.L, s = el.Sen, c = el.Cos;
  const double E = m.Materiali.at(static_cast<size_t>(el.IndMat)).Ecm;
  const SezioneTelaio& sez = m.Sezioni.at(static_cast<size_t>(el.IndSez));
  const double J = sez.Inerzia, A = sez.Area;
  const double a = E * J / L, b = a / L, d = b / L, n = E * A / L;
  // Both ends continuous; the rotation is positive from +Y towards +X.
  const double c11 = 4 * a, c12 = -6 * b, c14 = 2 * a, c15 = 6 * b, c22 = 12 * d, c24 = -6 * b,
               c44 = 4 * a, c45 = 6 * b;
  const double s2 = s * s, cc2 = c * c;
  k[0] = 0;
  k[1] = c11;
  k[2] = c12 * c;
  k[3] = -c12 * s;
  k[4] = c14;
  k[5] = c15 * c;
  k[6] = -c15 * s;
  k[7] = s2 * n + c22 * cc2;
  k[8] = (n - c22) * s * c;
  k[9] = c24 * c;
  k[10] = -k[7];
  k[11] = -k[8];
  k[12] = s2 * c22 + cc2 * n;
  k[13] = -c24 * s;
  k[14] = k[11];
  k[15] = -k[12];
  k[16] = c44;
  k[17] = c45 * c;
  k[18] = -c45 * s;
  k[19] = k[7];
  k[20] = k[8];
  k[21] = k[12];
}

namespace {

// Fixed-end forces of the element under the distributed loads q1 (along) and q2 (across).
void ForzeIncastroCarichi(const AstaTelaio& el, float q1, float q2, VettoreAsta& f) {
  const double L = el.L, s = el.Sen, c = el.Cos;
  const double A = L * q2 / 2.0, B = L * q1 / 2.0;
  f[0] = 0;
  f[1] = -A * L / 6.0;  // -Q2 L^2 / 12
  f[2] = B * s + A * c;
  f[3] = -A * s + B * c;
  f[4] = -f[1];
  f[5] = f[2];
  f[6] = f[3];
}

// End forces in global axes for the displacements u (per DOF) and the loads q1, q2.
void ForzeEstremita(const ModelloTelaio& m, int asta, const std::vector<double>& spostamenti, float q1,
                    float q2, VettoreAsta& f) {
  VettoreAsta u{};
  for (int k = 1; k <= 6; ++k) u[k] = spostamenti.at(static_cast<size_t>(GradoGlobale(m, asta, k)));
  MatriceAsta K;
  RigidezzaAsta(m, asta, K);
  VettoreAsta f0;
  ForzeIncastroCarichi(Asta(m, asta), q1, q2, f0);
  f[0] = 0;
  for (int i = 1; i <= 6; ++i) {
    double somma = 0;
    for (int j = 1; j <= 6; ++j) somma += ValoreMatrice(i, j, K) * u[j];
    f[i] = f0[i] + somma;
  }
}

// Global end forces turned into the element's axes.
void InAssiLocali(const AstaTelaio& el, const VettoreAsta& f, VettoreAsta& fl) {
  const double s = el.Sen, c = el.Cos;
  fl[0] = 0;
  fl[1] = f[1];
  fl[2] = c * f[2] - s * f[3];
  fl[3] = s * f[2] + c * f[3];
  fl[4] = f[4];
  fl[5] = c * f[5] - s * f[6];
  fl[6] = s * f[5] + c * f[6];
}

}  // namespace

void ForzeIncastro(const ModelloTelaio& m, int asta, VettoreAsta& f) {
  const AstaTelaio& el = Asta(m, asta);
  ForzeIncastroCarichi(el, el.Q1, el.Q2, f);
}

void ForzeEstremitaAsta(const ModelloTelaio& m, int asta, VettoreAsta& f) {
  const AstaTelaio& el = Asta(m, asta);
  ForzeEstremita(m, asta, m.Spostamenti, el.Q1, el.Q2, f);
}

void ForzeLocaliAsta(const ModelloTelaio& m, int asta, VettoreAsta& fl) {
  VettoreAsta f;
  ForzeEstremitaAsta(m, asta, f);
  InAssiLocali(Asta(m, asta), f, fl);
}

void ForzeLocaliCombinazione(const ModelloTelaio& m, const CombinazioneCarico& k, int asta, VettoreAsta& fl) {
  const size_t e = static_cast<size_t>(asta);
  VettoreAsta f;
  ForzeEstremita(m, asta, k.SpostComb, k.Q1.at(e), k.Q2.at(e), f);
  InAssiLocali(Asta(m, asta), f, fl);
}

double MomentoInizioAsta(const ModelloTelaio& m, int asta) {
  VettoreAsta f;
  ForzeLocaliAsta(m, asta, f);
  return f[1];
}

double MomentoFineAsta(const ModelloTelaio& m, int asta) {
  VettoreAsta f;
  ForzeLocaliAsta(m, asta, f);
  return f[4];
}
