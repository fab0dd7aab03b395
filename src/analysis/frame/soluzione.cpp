// Element-by-element preconditioned conjugate gradient on the free degrees of freedom.
#include "analysis/frame/soluzione.h"

#include <cmath>
#include <vector>

#include "analysis/frame/asta.h"
#include "model/geometria.h"
#include "model/stato.h"

namespace {

const char* const MsgNonConverge =
    "La soluzione del modello di calcolo non converge: i risultati non sono attendibili.";

double Norma(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x * x;
  return std::sqrt(s);
}

// Per DOF: nonzero when the DOF takes part in the iteration.
std::vector<char> GradiLiberi(const ModelloTelaio& m) {
  std::vector<char> lib(static_cast<size_t>(m.NumGradi() + 1), 0);
  for (int n = 0; n < m.NumNodi(); ++n)
    for (int k = 0; k < 3; ++k) lib[static_cast<size_t>(3 * n + k + 1)] = m.Nodi[static_cast<size_t>(n)].Vinc[k] == 0;
  return lib;
}

// Out-of-balance force at the free DOFs for displacements u: -(b + sum over elements of K u + F0).
// Positive along a DOF means the structure still has to move that way.
std::vector<double> Squilibrio(const ModelloTelaio& m, const std::vector<char>& lib,
                               const std::vector<double>& b, const std::vector<double>& u) {
  std::vector<long double> r(b.size(), 0.0L);
  for (size_t d = 1; d < b.size(); ++d)
    if (lib[d]) r[d] = -b[d];
  MatriceAsta K;
  VettoreAsta f0;
  for (int e = 0; e < m.NumAste(); ++e) {
    RigidezzaAsta(m, e, K);
    ForzeIncastro(m, e, f0);
    int g[7];
    for (int k = 1; k <= 6; ++k) g[k] = GradoGlobale(m, e, k);
    for (int i = 1; i <= 6; ++i) {
      if (!lib[static_cast<size_t>(g[i])]) continue;
      long double s = f0[i];
      for (int j = 1; j <= 6; ++j)
        s += static_cast<long double>(ValoreMatrice(i, j, K)) * u[static_cast<size_t>(g[j])];
      r[static_cast<size_t>(g[i])] -= s;
    }
  }
  return std::vector<double>(r.begin(), r.end());
}

// q = K p over the free rows and columns only.
void ProdottoRigidezza(const ModelloTelaio& m, const std::vector<char>& lib,
                       const std::vector<double>& p, std::vector<double>& q) {
  std::fill(q.begin(), q.end(), 0.0);
  MatriceAsta K;
  for (int e = 0; e < m.NumAste(); ++e) {
    RigidezzaAsta(m, e, K);
    int g[7];
    for (int k = 1; k <= 6; ++k) g[k] = GradoGlobale(m, e, k);
    for (int i = 1; i <= 6; ++i) {
      if (!lib[static_cast<size_t>(g[i])]) continue;
      for (int j = 1; j <= 6; ++j)
        if (lib[static_cast<size_t>(g[j])])
          q[static_cast<size_t>(g[i])] += ValoreMatrice(i, j, K) * p[static_cast<size_t>(g[j])];
    }
  }
}

// Diagonal of the free stiffness: rotations and translations, stiff short and soft long
// elements differ by many orders of magnitude, and scaling by the diagonal evens them out.
std::vector<double> Diagonale(const ModelloTelaio& m, const std::vector<char>& lib) {
  std::vector<double> dia(lib.size(), 0.0);
  MatriceAsta K;
  for (int e = 0; e < m.NumAste(); ++e) {
    RigidezzaAsta(m, e, K);
    for (int i = 1; i <= 6; ++i) dia[static_cast<size_t>(GradoGlobale(m, e, i))] += ValoreMatrice(i, i, K);
  }
  for (size_t d = 1; d < dia.size(); ++d)
    if (!lib[d] || !(dia[d] > 0)) dia[d] = 1.0;
  return dia;
}

double Prodotto(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0;
  for (size_t i = 1; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

}  // namespace

RisultatoSoluzione RisolviTelaio(ModelloTelaio& m) {
  RisultatoSoluzione ris;
  const size_t ng = static_cast<size_t>(m.NumGradi() + 1);
  if (m.Spostamenti.size() != ng || m.Forze.size() != ng) {
    ris.Esito = EsitoSoluzione::NonConvergente;
    ris.Messaggio = MsgNonConverge;
    return ris;
  }
  const std::vector<char> lib = GradiLiberi(m);
  // The nodal values count at free DOFs only; a restrained DOF takes its load directly.
  std::vector<double> b = m.Forze;
  for (size_t d = 0; d < ng; ++d)
    if (!lib[d]) b[d] = 0;
  std::vector<double>& u = m.Spostamenti;

  // Reference load: the out-of-balance force with the free DOFs at rest.
  std::vector<double> u0 = u;
  for (size_t d = 1; d < ng; ++d)
    if (lib[d]) u0[d] = 0;
  const double carico = Norma(Squilibrio(m, lib, b, u0));
  if (carico == 0.0) {
    u = u0;
    std::fill(m.Forze.begin(), m.Forze.end(), 0.0);
    return ris;
  }

  const std::vector<double> dia = Diagonale(m, lib);
  // Restarts after the updated residual has drifted cost more than one sweep of the DOFs.
  const int cap = 10 * m.NumGradi();
  std::vector<double> r = Squilibrio(m, lib, b, u), z(ng), p(ng), q(ng);
  auto ripartenza = [&](double& rz) {
    for (size_t d = 1; d < ng; ++d) z[d] = lib[d] ? r[d] / dia[d] : 0.0;
    p = z;
    rz = Prodotto(r, z);
  };
  double rz = 0;
  ripartenza(rz);
  bool convergente = Norma(r) <= TolleranzaSoluzione * carico;
  int it = 0;
  while (!convergente && it < cap) {
    ++it;
    ProdottoRigidezza(m, lib, p, q);
    const double pq = Prodotto(p, q);
    if (!(pq > 0)) break;  // no stiffness along p: a mechanism of the free DOFs
    const double alfa = rz / pq;
    for (size_t d = 1; d < ng; ++d) {
      u[d] += alfa * p[d];
      r[d] -= alfa * q[d];
    }
    if (Norma(r) <= TolleranzaSoluzione * carico) {
      // The updated residual drifts from the true one; accept only what equilibrium confirms.
      r = Squilibrio(m, lib, b, u);
      convergente = Norma(r) <= TolleranzaSoluzione * carico;
      if (!convergente) ripartenza(rz);
      continue;
    }
    for (size_t d = 1; d < ng; ++d) z[d] = lib[d] ? r[d] / dia[d] : 0.0;
    const double rzNuovo = Prodotto(r, z);
    const double beta = rzNuovo / rz;
    rz = rzNuovo;
    for (size_t d = 1; d < ng; ++d) p[d] = z[d] + beta * p[d];
  }

  r = Squilibrio(m, lib, b, u);
  for (size_t d = 0; d < ng; ++d) m.Forze[d] = lib[d] ? -r[d] : 0.0;
  ris.Iterazioni = it;
  ris.ResiduoRelativo = Norma(r) / carico;
  if (!(ris.ResiduoRelativo <= TolleranzaSoluzione)) {
    ris.Esito = EsitoSoluzione::NonConvergente;
    ris.Messaggio = MsgNonConverge;
  }
  return ris;
}

RisultatoSoluzione RisolviCondizione(ModelloTelaio& m, const Progetto& p, StatoOpera stato, int caso,
                                     TipoModello modello) {
  if (caso < 0 || caso >= m.NumCasiCarico() || m.NumNodi() == 0 || !StatoNoto(stato)) {
    RisultatoSoluzione ris;
    ris.Esito = EsitoSoluzione::NonConvergente;
    ris.Messaggio = MsgNonConverge;
    return ris;
  }
  const CasoCarico& c = m.CasiCarico[static_cast<size_t>(caso)];
  // Each case starts from rest with only its own loads: nothing of the previous case remains.
  std::fill(m.Spostamenti.begin(), m.Spostamenti.end(), 0.0);
  std::fill(m.Forze.begin(), m.Forze.end(), 0.0);
  if (modello == TipoModello::TravettoBordo || modello == TipoModello::CordoloY) {
    const int k = GeometriaDelloStato(p, stato).SolaioPrimaY ? 1 : 0;
    for (int n = k; n <= k + 1 && n < m.NumNodi(); ++n)
      ImpostaNodo(m, n, 0, c.Nodali3.at(static_cast<size_t>(n)), 0, 0, 0, 0);
  }
  for (int e = 0; e < m.NumAste(); ++e) {
    m.Aste[static_cast<size_t>(e)].Q1 = c.Q1.at(static_cast<size_t>(e));
    m.Aste[static_cast<size_t>(e)].Q2 = c.Q2.at(static_cast<size_t>(e));
  }
  const int ultimo = m.NumNodi() - 1;
  ImpostaNodo(m, 0, c.Nodali1.at(0), 0, 0, 0, 0, 0);
  ImpostaNodo(m, ultimo, c.Nodali1.at(static_cast<size_t>(ultimo)), 0, 0, 0, 0, 0);
  return RisolviTelaio(m);
}
