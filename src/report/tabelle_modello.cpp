// The report's tables of a frame model: segments, sections and loads, and the SLU internal forces.
#include "report/tabelle_modello.h"

#include <cmath>
#include <vector>

#include "model/formato.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"

namespace {

std::string LetteraNodo(int nodo) { return std::string(1, static_cast<char>(65 + nodo)); }

// Load of a load case on an element, 0 where the case or the element does not exist.
float Carico(const std::vector<float>& carichi, int asta) {
  return asta >= 0 && asta < static_cast<int>(carichi.size()) ? carichi[static_cast<size_t>(asta)] : 0;
}
float Q1(const ModelloTelaio& m, int caso, int asta) {
  return caso < m.NumCasiCarico() ? Carico(m.CasiCarico[static_cast<size_t>(caso)].Q1, asta) : 0;
}
float Q2(const ModelloTelaio& m, int caso, int asta) {
  return caso < m.NumCasiCarico() ? Carico(m.CasiCarico[static_cast<size_t>(caso)].Q2, asta) : 0;
}

const SezioneTelaio& SezioneAsta(const ModelloTelaio& m, const AstaTelaio& a) {
  static const SezioneTelaio vuota;
  return a.IndSez >= 0 && a.IndSez < m.NumSezioni() ? m.Sezioni[static_cast<size_t>(a.IndSez)] : vuota;
}

// "\fs16", the row definition and one cell every 1100 twips up to n cells.
std::string Righe1100(int n) {
  std::string t = "\\fs16" + InizioRiga();
  for (int i = 1; i <= n; ++i) t += Cella(1100 * i);
  return t;
}

}  // namespace

std::string DescrTratto(const ModelloTelaio& m, int asta) {
  if (asta < 0 || asta >= m.NumAste()) return "";
  const AstaTelaio& a = m.Aste[static_cast<size_t>(asta)];
  return LetteraNodo(a.NodoI) + " - " + LetteraNodo(a.NodoJ);
}

std::string TabeModelloTrave(const ModelloTelaio& m) {
  std::string t = "\\b0 Modello di calcolo e carichi distribuiti:\\par " + Righe1100(7) +
                  "\\intbl\\nowidctlpar  Tratto\\cell  L [cm]\\cell  A [cm" + Apice(2) +
                  "]\\cell  J [cm" + Apice(4) +
                  "]\\cell  g1 [daN/cm]\\cell  g2 [daN/cm]\\cell  q [daN/cm]" + FineRiga();
  for (int i = 0; i < m.NumAste(); ++i) {
    const AstaTelaio& a = m.Aste[static_cast<size_t>(i)];
    const SezioneTelaio& s = SezioneAsta(m, a);
    t += "\\intbl  " + DescrTratto(m, i) + "\\cell  " + FormatoNum(a.L, 1) + "\\cell  " +
         FormatoNum(s.Area, 1) + "\\cell  " + FormatoNum(s.Inerzia, 1);
    for (int c = 0; c < 3; ++c) t += "\\cell  " + FormatoNum(Q2(m, c, i), 2);
    t += FineRiga();
  }
  return t + "\\pard\\par ";
}

std::string TabeModelloFalda(const Progetto& p, const ModelloTelaio& m) {
  float c = 1, s = 0;
  SenCosFalda(p, c, s);
  std::string t = "\\b0 Modello di calcolo e carichi distribuiti:\\par " + Righe1100(6) +
                  "\\intbl\\nowidctlpar  Tratto\\cell  L [cm]\\cell  dL oriz.[cm]\\cell  dL vert.[cm]"
                  "\\cell  A [cm" + Apice(2) + "]\\cell  J [cm" + Apice(4) + "]" + FineRiga();
  for (int i = 0; i < m.NumAste(); ++i) {
    const AstaTelaio& a = m.Aste[static_cast<size_t>(i)];
    const SezioneTelaio& sz = SezioneAsta(m, a);
    t += "\\intbl  " + DescrTratto(m, i) + "\\cell  " + FormatoNum(a.L, 1) + "\\cell  " +
         FormatoNum(c * a.L, 1) + "\\cell  " + FormatoNum(s * a.L, 1) + "\\cell  " +
         FormatoNum(sz.Area, 1) + "\\cell  " + FormatoNum(sz.Inerzia, 1) + FineRiga();
  }
  // The loads: one header row spanning the two groups, then the three cases of each group.
  t += "\\pard\\par " + InizioRiga() + Cella(1100) + Cella(4400) + Cella(7700) +
       "\\intbl\\nowidctlpar  Tratto\\cell  Carichi ortogonali [daN/cm]\\cell  Carichi assiali [daN/cm]" +
       FineRiga() + "\\pard " + InizioRiga();
  for (int i = 1; i <= 7; ++i) t += Cella(1100 * i);
  t += "\\intbl\\nowidctlpar \\cell  g1\\cell  g2\\cell  q\\cell  g1\\cell  g2\\cell  q" + FineRiga();
  for (int i = 0; i < m.NumAste(); ++i) {
    t += "\\intbl  " + DescrTratto(m, i);
    for (int k = 0; k < 3; ++k) t += "\\cell  " + FormatoNum(Q2(m, k, i), 2);
    for (int k = 0; k < 3; ++k) t += "\\cell  " + FormatoNum(Q1(m, k, i), 2);
    t += FineRiga();
  }
  return t + "\\pard\\par ";
}

std::string StampaTabe(const ModelloTelaio& m, const TabellaSollecitazioni& tabella) {
  const std::vector<SezioneSollecitazioni>& sezioni = tabella.Sezioni;
  std::vector<Sollecitazioni> valori;
  bool assiale = false;
  for (const SezioneSollecitazioni& sz : sezioni) {
    Sollecitazioni f = sz.S;
    // Residues of the solution below about one daN would print as a misleading shear.
    if (std::fabs(f.V) < 1.1f) f.V = 0;
    if (std::fabs(f.N) > 0.1f) assiale = true;
    valori.push_back(f);
  }

  std::string t = "\\fs20 Sollecitazioni SLU con vincoli:\\par " + NomeVincolo(tabella.VincoloInizio) + " - " +
                  NomeVincolo(tabella.VincoloFine) + "\\par \\fs16" + InizioRiga() + Cella(2000) + Cella(3500) +
                  Cella(5000);
  if (assiale) t += Cella(6500);
  t += "\\intbl\\nowidctlpar  X sez. [cm]\\cell  V [daN]\\cell  M [daN cm]";
  if (assiale) t += "\\cell  N (+compr.) [daN]";
  t += FineRiga();
  for (size_t j = 0; j < sezioni.size(); ++j) {
    const Sollecitazioni& f = valori[j];
    const std::string etichetta = sezioni[j].Nodo >= 0 ? "( nodo " + LetteraNodo(sezioni[j].Nodo) + " )" : "";
    t += "\\intbl   " + FormatoNum(sezioni[j].XMembro, 1) + "  " + etichetta + "\\cell  " + FormatoNum(f.V, 0) +
         "\\cell  " + FormatoNum(f.M, 0);
    if (assiale) t += "\\cell  " + FormatoNum(-f.N, 0);
    t += FineRiga();
  }
  return t + "\\pard\\par \\fs22";
}

std::string TabellaModello(const Progetto& p, const CalcoloModello& c) {
  return c.Piano ? TabeModelloTrave(c.Modello) : TabeModelloFalda(p, c.Modello);
}

std::string TabelleSollecitazioni(const CalcoloModello& c) {
  std::string t;
  for (const TabellaSollecitazioni& tabella : c.Tabelle) t += StampaTabe(c.Modello, tabella);
  return t;
}
