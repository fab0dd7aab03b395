// The calculation of one state of the slab: models, internal forces and member checks.
#include "analysis/calcolo/calcolo_stato.h"

#include <algorithm>
#include <cmath>

#include "analysis/calcolo/verifiche_membri.h"
#include "model/componenti_carico.h"
#include "model/geometria.h"
#include "model/stato.h"

bool VerificaMembro::Verificato() const {
  const bool taglio = Tipo == TipoMembro::Travetto ? TaglioTravetto.verificato : TaglioStaffe.verificato;
  return Barre.ok && Flessione.Verificata() && taglio;
}

namespace {

// Nodal Y value of load case `caso` at node `nodo`, 0 where either does not exist.
float Nodale(const ModelloTelaio& m, int caso, int nodo) {
  if (caso >= m.NumCasiCarico()) return 0;
  const std::vector<float>& n = m.CasiCarico[static_cast<size_t>(caso)].Nodali3;
  return nodo < static_cast<int>(n.size()) ? n[static_cast<size_t>(nodo)] : 0;
}

// The loads the members across the opening put on the model's nodes B and, with slab on both
// sides of the opening, C.
std::vector<CaricoNodale> CarichiNodali(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  std::vector<int> nodi = {1};
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  if (g.SolaioPrimaY && g.SolaioDopoY) nodi.push_back(2);
  std::vector<CaricoNodale> r;
  for (int nodo : nodi) r.push_back({nodo, {Nodale(m, 0, nodo), Nodale(m, 1, nodo), Nodale(m, 2, nodo)}});
  return r;
}

// Builds model `tipo` into `c.Modello` (which holds the state's sections and materials), solves
// it and lists its internal forces; each stage only when the one before it succeeded.
void CalcolaModello(CalcoloModello& c, const Progetto& p, StatoOpera stato, TipoModello tipo) {
  c.Tipo = tipo;
  c.Piano = ModelloInPiano(p, tipo);
  c.Costruzione = CostruisciModello(c.Modello, p, ComponentiCarico(p), stato, tipo);
  if (!c.Costruzione.Valido) return;
  c.Soluzione = RisolviCMB(c.Modello, p, stato, tipo);
  if (!c.Soluzione.Convergente) return;
  const RisultatoCMB& r = c.Soluzione;
  c.Tabelle.push_back(SollecitazioniSLU(c.Modello, 0, r.VincIniMin, r.VincFinMin));
  // Identical restraint variants give one table.
  if (r.VincIniMin != r.VincIniMax || r.VincFinMin != r.VincFinMax)
    c.Tabelle.push_back(SollecitazioniSLU(c.Modello, 1, r.VincIniMax, r.VincFinMax));
}

// Keeps the action of larger magnitude, with its sign.
void Maggiore(float candidato, float& corrente) {
  if (std::fabs(candidato) > std::fabs(corrente)) corrente = candidato;
}

// Torsion handed to the transverse trimmer by combination cmb. With slab on both sides it is the
// larger end moment of the trimmer's segment (printed as a magnitude); with slab on one side only
// the single junction is node B, the start of the second segment, and the moment there keeps the
// sign the force table prints: the far end of that segment rests on the slab's edge and gives the
// trimmer nothing.
float TorsioneCordolo(const ModelloTelaio& m, int cmb, bool prima, bool dopo) {
  if (m.NumAste() < 2) return 0;
  if (prima && dopo) return MaxSollecitazione(m, cmb);
  return SollecitazioniInX(m, cmb, 1, 0).M;
}

// Shear of the transverse trimmer at the sections where the torsion enters it, its ends, from its
// own model: the larger end in either combination. Shear and torsion act together there. Without
// that model (it cannot be built or solved) nothing is added.
float TaglioEstremiCordoloX(const CalcoloModello& traveX) {
  const ModelloTelaio& m = traveX.Modello;
  if (!traveX.Risolto() || m.NumAste() < 1) return 0;
  float v = 0;
  const int ultima = m.NumAste() - 1;
  for (int cmb = 0; cmb < m.NumCombinazioni(); ++cmb)
    v = std::max({v, std::fabs(SollecitazioniInX(m, cmb, 0, 0).V),
                  std::fabs(SollecitazioniInX(m, cmb, ultima, m.Aste[static_cast<size_t>(ultima)].L).V)});
  return v;
}

// Method B: the actions on the transverse trimmer along X, each combination in turn with the
// larger magnitude kept. The shear is the larger of what the slab hands it at the junction and
// its own end shear.
VerificaTorsioneMembro TorsioneMetodoB(const Progetto& p, const CalcoloStato& c) {
  VerificaTorsioneMembro t;
  const GeometriaStato g = GeometriaDelloStato(p, c.Stato);
  t.Travetti = c.TravettiTagliati;
  const bool prima = t.Travetti && g.SolaioPrimaY, dopo = t.Travetti && g.SolaioDopoY;
  t.DueLati = prima && dopo;
  const ModelloTelaio& m = c.Principale.Modello;
  for (int cmb = 0; cmb < 2 && t.Travetti; ++cmb) {
    Maggiore(TorsioneCordolo(m, cmb, prima, dopo), t.Ted);
    Maggiore(TaglioCordoloTrasversale(m, cmb, p, c.Stato), t.Ved);
  }
  Maggiore(TaglioEstremiCordoloX(c.Secondo), t.Ved);
  t.Esito = VerifTaglioTorsione(p, c.Stato, t.Ved, std::fabs(t.Ted));
  return t;
}

}  // namespace

CalcoloStato CalcolaStato(const Progetto& p, StatoOpera stato) {
  CalcoloStato c;
  c.Stato = stato;
  if (!StatoNoto(stato)) return c;
  c.Foro = p.Stato[stato].Foro > 0;
  if (c.Foro && !MetodoNoto(p.ClasseForo)) {
    c.MetodoIgnoto = true;
    return c;
  }
  c.TravettiTagliati = TravettiTagliati(p, stato);
  c.Piano = ModelliDelloStato(p, stato);
  if (c.Piano.Principale == TipoModello::Nessuno) return c;

  ModelloTelaio& m = c.Principale.Modello;
  AzzeraModello(m);
  PreparaModello(m, p, stato);
  CalcolaModello(c.Principale, p, stato, c.Piano.Principale);
  if (!c.Principale.Costruito()) return c;
  if (c.Piano.Trasversali) c.Principale.CarichiNodali = CarichiNodali(p, m, stato);
  if (!c.Principale.Risolto()) return c;
  c.Diagrammi = DatiDiagrammiModello(m, p);
  c.Principale.Membri = VerificheModello(p, c.Principale, stato);

  // The second model keeps the state's sections and materials.
  if (c.Piano.Secondo != TipoModello::Nessuno) {
    c.Secondo.Modello = m;
    AzzeraNodiAste(c.Secondo.Modello);
    CalcolaModello(c.Secondo, p, stato, c.Piano.Secondo);
    if (c.Secondo.Risolto()) c.Secondo.Membri = VerificheModello(p, c.Secondo, stato);
  }
  if (c.Piano.Torsione && c.Piano.Principale == TipoModello::CordoloY) c.Torsione = TorsioneMetodoB(p, c);
  return c;
}
