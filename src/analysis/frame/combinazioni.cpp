// The two ultimate-limit-state combinations of the three load cases, one per restraint variant.
#include "analysis/frame/combinazioni.h"

#include "model/stato.h"

namespace {

// Factored sum of one restraint variant's results of every load case.
void CombinaVettori(ModelloTelaio& m, int cmb, bool massimo) {
  CombinazioneCarico& k = m.Combinazioni.at(static_cast<size_t>(cmb));
  const size_t ng = static_cast<size_t>(m.NumGradi() + 1);
  k.SpostComb.assign(ng, 0.0);
  k.ForzeComb.assign(ng, 0.0);
  k.Convergente = true;
  for (int j = 0; j < m.NumCasiCarico(); ++j) {
    const CasoCarico& c = m.CasiCarico[static_cast<size_t>(j)];
    const double g = k.Gamma.at(static_cast<size_t>(j));
    const std::vector<double>& u = massimo ? c.SpostMax : c.SpostMin;
    const std::vector<double>& f = massimo ? c.ForzeMax : c.ForzeMin;
    for (size_t i = 0; i < ng; ++i) {
      k.SpostComb[i] += g * u.at(i);
      k.ForzeComb[i] += g * f.at(i);
    }
    if (!(massimo ? c.ConvergenteMax : c.ConvergenteMin)) k.Convergente = false;
  }
}

}  // namespace

void CreaCombinazioniSLU(ModelloTelaio& m, const Progetto& p) {
  m.Combinazioni.assign(2, CombinazioneCarico{});
  for (int cmb = 0; cmb < 2; ++cmb) {
    CombinazioneCarico& k = m.Combinazioni[static_cast<size_t>(cmb)];
    k.Gamma.assign(static_cast<size_t>(m.NumCasiCarico()), 0.0f);
    const float gamma[3] = {p.GammaG1, p.GammaG2, p.GammaQ};
    for (size_t j = 0; j < k.Gamma.size() && j < 3; ++j) k.Gamma[j] = gamma[j];
  }
  CombinaRisultati1(m, 0, "SLU");
  CombinaRisultati2(m, 1, "SLU");
}

void CombinaCarichi(ModelloTelaio& m, int cmb, const std::string& nome) {
  CombinazioneCarico& k = m.Combinazioni.at(static_cast<size_t>(cmb));
  k.Nome = nome;
  const size_t na = static_cast<size_t>(m.NumAste());
  k.Q1.assign(na, 0.0f);
  k.Q2.assign(na, 0.0f);
  for (int j = 0; j < m.NumCasiCarico(); ++j) {
    const CasoCarico& c = m.CasiCarico[static_cast<size_t>(j)];
    const float g = k.Gamma.at(static_cast<size_t>(j));
    for (size_t e = 0; e < na; ++e) {
      k.Q1[e] += c.Q1.at(e) * g;
      k.Q2[e] += c.Q2.at(e) * g;
    }
  }
}

void CombinaRisultati1(ModelloTelaio& m, int cmb, const std::string& nome) {
  CombinaCarichi(m, cmb, nome);
  CombinaVettori(m, cmb, false);
}

void CombinaRisultati2(ModelloTelaio& m, int cmb, const std::string& nome) {
  CombinaCarichi(m, cmb, nome);
  CombinaVettori(m, cmb, true);
}

int CombinazioneDaSoluzione(ModelloTelaio& m, const std::string& nome, bool convergente) {
  CombinazioneCarico k;
  k.Nome = nome;
  for (const AstaTelaio& a : m.Aste) {
    k.Q1.push_back(a.Q1);
    k.Q2.push_back(a.Q2);
  }
  k.SpostComb = m.Spostamenti;
  k.ForzeComb = m.Forze;
  k.Convergente = convergente;
  m.Combinazioni.push_back(std::move(k));
  return m.NumCombinazioni() - 1;
}
