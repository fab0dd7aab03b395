// The member checks of a solved model: joists and trimmers or beams at their governing sections.
#include "analysis/calcolo/verifiche_membri.h"

#include "analysis/checks/flessione.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "model/geometria.h"
#include "model/stato.h"

namespace {

// Abscissa of an element's start along the developed member (cm). On a level member this is the
// start node's X; along a roof pitch it is the length laid so far, the measure in which the joist
// reinforcement and the internal-force tables are given.
float InizioAsta(const ModelloTelaio& m, int asta) {
  float x = 0;
  for (int i = 0; i < asta && i < m.NumAste(); ++i) x += m.Aste[static_cast<size_t>(i)].L;
  return x;
}

// Demands of a joist segment shared by n joists, for one joist.
ValoriGoverno PerTravetto(ValoriGoverno g, float n) {
  g.MMax /= n;
  g.NMMax /= n;
  g.MMin /= n;
  g.NMMin /= n;
  g.V /= n;
  return g;
}

// Bending and shear of a joist segment of family fam, whose section table shows the start
// (lato 0) or the far end. g holds the demands of one joist; the model's moment at the shear
// section gives the tension face.
VerificaMembro Travetto(const Progetto& p, const ModelloTelaio& m, Famiglia fam, int asta, int lato,
                        const ValoriGoverno& g, float travetti = 0) {
  VerificaMembro v;
  v.Tipo = TipoMembro::Travetto;
  v.Asta = asta;
  v.Fam = fam;
  v.Travetti = travetti;
  v.Governo = g;
  v.SezioneTravetto = SezioneTravettoDati(p, fam, lato);
  const float x0 = InizioAsta(m, asta);
  const float Med = MomentoSezioneTaglio(m, asta, g.xV);
  v.Flessione = Flessione(p, fam, nullptr, g.MMax, g.NMMax, g.MMin, g.NMMin, x0 + g.xMMax, x0 + g.xMMin);
  v.TaglioTravetto = TaglioTravetto(p, fam, g.V, x0 + g.xV, Med);
  return v;
}

// Section, bending and shear of a trimmer or beam of the state: CordX or CordY.
VerificaMembro Cordolo(const Progetto& p, const ModelloTelaio& m, StatoOpera stato, Direzione dir, int asta,
                       const ValoriGoverno& g) {
  VerificaMembro v;
  v.Tipo = TipoMembro::Cordolo;
  v.Asta = asta;
  v.Fam = FamigliaDelloStato(stato);
  v.Dir = dir;
  v.Governo = g;
  v.SezioneRett = SezioneRett(p, stato, dir);
  const float x0 = InizioAsta(m, asta);
  const SezioneArmata barre = SezioneCordolo(CordoloDi(p.Stato[stato], dir));
  v.Barre = barre.esito;
  v.Flessione = Flessione(p, v.Fam, &barre.sezione, g.MMax, g.NMMax, g.MMin, g.NMMin, x0 + g.xMMax, x0 + g.xMMin);
  v.TaglioStaffe = TaglioConStaffe(p, stato, dir, g.V, x0 + g.xV);
  return v;
}

// Method B: the joist before the opening, the trimmer along Y, the joist after it. The joist
// segments stand for half the cut joists; without a cut joist the model is the trimmer alone.
std::vector<VerificaMembro> CordoloY(const Progetto& p, const ModelloTelaio& m, StatoOpera stato,
                                     const std::vector<ValoriGoverno>& slot) {
  const bool travetti = TravettiTagliati(p, stato);
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const bool prima = travetti && g.SolaioPrimaY, dopo = travetti && g.SolaioDopoY;
  const float n = static_cast<float>(g.NumTravetti.Tagliati) * 0.5f;
  std::vector<VerificaMembro> v;
  int k = 0;
  if (prima && k < m.NumAste()) {
    v.push_back(Travetto(p, m, Famiglia::Solaio, 0, 0, PerTravetto(slot[0], n), n));
    k = 1;
  }
  if (k < m.NumAste()) {
    v.push_back(Cordolo(p, m, stato, Direzione::Y, k, slot[static_cast<size_t>(k)]));
    ++k;
  }
  if (dopo && k < m.NumAste())
    v.push_back(Travetto(p, m, Famiglia::Solaio, k, 1, PerTravetto(slot[static_cast<size_t>(k)], n), n));
  return v;
}

}  // namespace

std::vector<VerificaMembro> VerificheModello(const Progetto& p, const CalcoloModello& c, StatoOpera stato) {
  std::vector<VerificaMembro> v;
  if (!c.Risolto() || !StatoNoto(stato)) return v;
  const ModelloTelaio& m = c.Modello;
  const std::vector<ValoriGoverno> slot = ValoriGovernoAste(m);
  switch (c.Tipo) {
    case TipoModello::Travetto: {
      // The section table shows the end where the hogging moment governs.
      const ValoriGoverno& g = slot.at(0);
      v.push_back(Travetto(p, m, Famiglia::Solaio, 0, g.xMMin > 1 ? 1 : 0, g));
      break;
    }
    case TipoModello::TravettoBordo:
      for (int i = 0; i < m.NumAste(); ++i)
        v.push_back(Travetto(p, m, Famiglia::Solaio, i, i, slot[static_cast<size_t>(i)]));
      break;
    case TipoModello::CordoloY: v = CordoloY(p, m, stato, slot); break;
    case TipoModello::TraveY:
      for (int i = 0; i < m.NumAste(); ++i)
        v.push_back(Cordolo(p, m, stato, Direzione::Y, i, slot[static_cast<size_t>(i)]));
      break;
    case TipoModello::TraveX: v.push_back(Cordolo(p, m, stato, Direzione::X, 0, slot.at(0))); break;
    case TipoModello::TravettoSecondario:
      v.push_back(Travetto(p, m, FamigliaDelloStato(stato), 0, 0, slot.at(0)));
      break;
    case TipoModello::Nessuno: break;
  }
  return v;
}
