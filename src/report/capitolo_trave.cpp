// The report's beam chapter of one state: the member's frame model, its internal forces, the
// force diagrams and the section checks.
#include "report/capitolo_trave.h"

#include <cmath>
#include <memory>

#include "analysis/checks/flessione.h"
#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/tabelle_sezione.h"
#include "analysis/checks/taglio.h"
#include "analysis/frame/costruzione_modello.h"
#include "analysis/frame/diagrammi.h"
#include "analysis/frame/interrogazioni.h"
#include "model/componenti_carico.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/risolvi_cmb.h"
#include "report/tabelle_modello.h"
#include "report/tabelle_verifiche.h"
#include "report/verifica_membrature.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

// The members along X and the secondary joists are laid level whatever the pitch.
std::string TabellaModello(const Progetto& p, const ModelloTelaio& m, TipoModello modello) {
  const bool piano = std::fabs(AngoloFaldaEffettivo(p)) < 0.01f || modello == TipoModello::TraveX ||
                     modello == TipoModello::TravettoSecondario;
  return piano ? TabeModelloTrave(m) : TabeModelloFalda(p, m);
}

// Nodal Y value of load case `caso` at node `nodo`, 0 where either does not exist.
float Nodale(const ModelloTelaio& m, int caso, int nodo) {
  if (caso >= m.NumCasiCarico()) return 0;
  const std::vector<float>& n = m.CasiCarico[static_cast<size_t>(caso)].Nodali3;
  return nodo < static_cast<int>(n.size()) ? n[static_cast<size_t>(nodo)] : 0;
}

// The loads that the members across the opening put on the model's nodes B and, with slab on
// both sides of the opening, C.
std::string TabellaCarichiNodali(const Progetto& p, const ModelloTelaio& m, StatoOpera stato) {
  std::string t = "\\fs20 Carichi nodali trasmessi da elementi trasversali (Fz):\\par \\fs16" + InizioRiga() +
                  Cella(1100) + Cella(2200) + Cella(3300) + Cella(4400) +
                  "\\intbl\\nowidctlpar  Nodo\\cell  g1 [daN]\\cell  g2 [daN]\\cell  q [daN]" + FineRiga();
  auto riga = [&](const char* nome, int nodo) {
    std::string r = std::string("\\intbl  ") + nome;
    for (int caso = 0; caso < 3; ++caso) r += "\\cell  " + FormatoNum(Nodale(m, caso, nodo), 2);
    return r + FineRiga();
  };
  t += riga("B", 1);
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  if (g.SolaioPrimaY && g.SolaioDopoY) t += riga("C", 2);
  return t + "\\pard\\par ";
}

std::string Didascalia(StatoOpera stato) {
  return std::string("\\fs20 Diagrammi delle sollecitazioni ") + (stato == StatoOpera::Ante ? "ante-operam" : "post-operam") +
         ":\\par \\par ";
}

// Solves the chapter's model, drawing its diagrams into the PNG when a raster canvas exists.
RisultatoCMB RisolviConDiagrammi(ModelloTelaio& m, const Progetto& p, StatoOpera stato, TipoModello modello,
                                 std::vector<unsigned char>& png) {
#ifdef CALBRIX_HAVE_CAIRO
  CanvasCairo tela(LarghezzaDiagrammi, AltezzaDiagrammi);
  tela.Pulisci(RGBColore(255, 255, 255));
  const RisultatoCMB r = RisolviCMB(m, p, stato, modello, &tela);
  // Diagrams of a solution that did not converge would show figures nobody may use.
  if (r.Convergente) png = tela.Png();
  return r;
#else
  return RisolviCMB(m, p, stato, modello);
#endif
}

// Internal-force tables of both restraint variants; one table when their codes coincide.
std::string TabelleSollecitazioni(ModelloTelaio& m, const RisultatoCMB& r) {
  std::string t = StampaTabe(m, 0, r.VincIniMin, r.VincFinMin);
  if (r.VincIniMin != r.VincIniMax || r.VincFinMin != r.VincFinMax)
    t += StampaTabe(m, 1, r.VincIniMax, r.VincFinMax);
  return t;
}

// The joist of a slab without opening: segment A - B over the whole span.
std::string VerificaTravettoSolaio(const Progetto& p, const ModelloTelaio& m) {
  const ValoriGoverno g = ValoriGovernoAste(m).at(0);
  // The section table shows the end where the hogging moment governs.
  const int lato = g.xMMin > 1 ? 1 : 0;
  std::string t =
      "\\fs22 Travetto tratto A - B\\fs20\\par " + TabSezTravetto(SezioneTravettoDati(p, Famiglia::Solaio, lato));
  t += TabFlessione(Flessione(p, Famiglia::Solaio, nullptr, g.MMax, g.NMMax, g.MMin, g.NMMin, g.xMMax, g.xMMin));
  t += TabTaglioSenzaStaffe(TaglioTravetto(p, Famiglia::Solaio, g.V, g.xV, MomentoSezioneTaglio(m, 0, g.xV)));
  return t + "\\par ";
}

}  // namespace

std::string ScriviTrave(const Progetto& p, StatoOpera stato, std::vector<unsigned char>& diagrammiPng) {
  diagrammiPng.clear();
  if (!StatoNoto(stato)) return "";

  ModelloTelaio m;
  AzzeraModello(m);
  PreparaModello(m, p, stato);

  const bool foro = p.Stato[Indice(stato)].Foro > 0;
  if (foro && !MetodoNoto(p.ClasseForo))
    return TestoRosso("Metodo di progetto del foro non riconosciuto: il calcolo della trave non è eseguito.", 20,
                      false, true) +
           TestoNero("\\par\\par ", 20, false, false);
  // The chapter checks the members the opening builds and the joists that remain beside it.
  const ModelliStato piano = ModelliDelloStato(p, stato);
  std::string t;
  if (!piano.Nota.empty()) t = "\\fs20 " + piano.Nota + "\\par\\par ";
  if (piano.Principale == TipoModello::Nessuno) return CodificaRTF(t);
  TipoModello modello = piano.Principale;
  t += TitoloModello(p, stato, modello);

  const RisultatoModello costruito = CostruisciModello(m, p, ComponentiCarico(p), stato, modello);
  if (!costruito.Valido) return CodificaRTF(t) + "\\b0 " + AvvisoModello(costruito.Messaggio);
  t += TabellaModello(p, m, modello);
  if (piano.Trasversali) t += TabellaCarichiNodali(p, m, stato);
  t += Didascalia(stato);

  const RisultatoCMB r = RisolviConDiagrammi(m, p, stato, modello, diagrammiPng);
  if (!r.Convergente) return CodificaRTF(t + AvvisoModello(r.Messaggio));
  t += TabelleSollecitazioni(m, r);
  t += foro ? VerifTr3(p, m, stato, modello) : VerificaTravettoSolaio(p, m);
  return CodificaRTF(t);
}
