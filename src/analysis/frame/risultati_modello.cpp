// What is read of a solved model: internal-force tables and governing values.
#include "analysis/frame/risultati_modello.h"

#include <cmath>

TabellaSollecitazioni SollecitazioniSLU(const ModelloTelaio& m, int cmb, int codInizio, int codFine) {
  TabellaSollecitazioni t;
  t.Combinazione = cmb;
  t.VincoloInizio = codInizio;
  t.VincoloFine = codFine;
  // The abscissa of zero shear is rounded to the printed decimal (halves to even) before the
  // forces are taken there, so that a row's figures belong to the abscissa it shows.
  for (int i = 0; i < m.NumAste(); ++i) {
    const AstaTelaio& a = m.Aste[static_cast<size_t>(i)];
    const float z =
        static_cast<float>(std::nearbyint(static_cast<double>(AscissaTaglioNullo(m, cmb, i)) * 10) / 10);
    t.Sezioni.push_back({i, 0, 0, a.NodoI, {}});
    if (z > 0) t.Sezioni.push_back({i, z, 0, -1, {}});
    t.Sezioni.push_back({i, a.L, 0, a.NodoJ, {}});
  }
  float inizioAsta = 0;
  for (size_t j = 0; j < t.Sezioni.size(); ++j) {
    SezioneSollecitazioni& s = t.Sezioni[j];
    if (j > 0 && s.Asta > t.Sezioni[j - 1].Asta) inizioAsta += m.Aste[static_cast<size_t>(t.Sezioni[j - 1].Asta)].L;
    s.XMembro = inizioAsta + s.X;
    s.S = SollecitazioniInX(m, cmb, s.Asta, s.X);
  }
  return t;
}

void MaxVerif(const ValoriGoverno& c, ValoriGoverno& r) {
  const bool sostituisciMax = std::fabs(r.MMax - c.MMax) < 1e-5f ? c.NMMax > r.NMMax
                                                                 : c.MMax > r.MMax;
  if (sostituisciMax) {
    r.MMax = c.MMax;
    r.xMMax = c.xMMax;
    r.NMMax = c.NMMax;
  }
  const bool sostituisciMin = std::fabs(r.MMin - c.MMin) < 1e-5f ? c.NMMin > r.NMMin
                                                                 : c.MMin < r.MMin;
  if (sostituisciMin) {
    r.MMin = c.MMin;
    r.xMMin = c.xMMin;
    r.NMMin = c.NMMin;
  }
  if (std::fabs(c.V) > std::fabs(r.V)) {
    r.V = c.V;
    r.xV = c.xV;
  }
}

std::vector<ValoriGoverno> ValoriGovernoAste(const ModelloTelaio& m) {
  std::vector<ValoriGoverno> slot(static_cast<size_t>(m.NumAste()));
  for (int i = 0; i < m.NumAste(); ++i) slot[static_cast<size_t>(i)] = InviluppoAsta(m, 0, i);
  for (int i = 0; i < m.NumAste(); ++i) MaxVerif(InviluppoAsta(m, 1, i), slot[static_cast<size_t>(i)]);
  // The solution leaves residues of a thousandth of daN cm where a moment is nil (a simple
  // support): they would be checked, and steer the section table, as if they were moments.
  for (ValoriGoverno& g : slot) {
    if (std::fabs(g.MMax) < ResiduoMomento) g.MMax = g.NMMax = g.xMMax = 0;
    if (std::fabs(g.MMin) < ResiduoMomento) g.MMin = g.NMMin = g.xMMin = 0;
  }
  return slot;
}

float MomentoSezioneTaglio(const ModelloTelaio& m, int asta, float x) {
  const Sollecitazioni s[2] = {SollecitazioniInX(m, 0, asta, x), SollecitazioniInX(m, 1, asta, x)};
  auto segno = [](float M) { return std::fabs(M) < ResiduoMomento ? 0 : (M > 0 ? 1 : -1); };
  if (segno(s[0].M) == 0 || segno(s[0].M) != segno(s[1].M)) return 0;
  // The combination that gives the checked shear: the larger at x, the first on a tie.
  return std::fabs(s[1].V) > std::fabs(s[0].V) ? s[1].M : s[0].M;
}
