// The report's beam chapter of one state: the member's frame model, its internal forces, the
// force diagrams and the section checks.
#include "report/capitolo_trave.h"

#include "analysis/frame/diagrammi.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/tabelle_modello.h"
#include "report/verifica_membrature.h"
#ifdef CALBRIX_HAVE_CAIRO
#include "drawing/canvas_cairo.h"
#endif

namespace {

// The loads that the members across the opening put on the model's nodes B and, with slab on
// both sides of the opening, C.
std::string TabellaCarichiNodali(const std::vector<CaricoNodale>& carichi) {
  std::string t = "\\fs20 Carichi nodali trasmessi da elementi trasversali (Fz):\\par \\fs16" + InizioRiga() +
                  Cella(1100) + Cella(2200) + Cella(3300) + Cella(4400) +
                  "\\intbl\\nowidctlpar  Nodo\\cell  g1 [daN]\\cell  g2 [daN]\\cell  q [daN]" + FineRiga();
  for (const CaricoNodale& c : carichi) {
    std::string r = "\\intbl  " + std::string(1, static_cast<char>('A' + c.Nodo));
    for (float v : c.Valori) r += "\\cell  " + FormatoNum(v, 2);
    t += r + FineRiga();
  }
  return t + "\\pard\\par ";
}

std::string Didascalia(StatoOpera stato) {
  return std::string("\\fs20 Diagrammi delle sollecitazioni ") + (stato == StatoOpera::Ante ? "ante-operam" : "post-operam") +
         ":\\par \\par ";
}

}  // namespace

std::vector<unsigned char> DiagrammiPng(const DatiDiagrammi& dati) {
#ifdef CALBRIX_HAVE_CAIRO
  CanvasCairo tela(LarghezzaDiagrammi, AltezzaDiagrammi);
  tela.Pulisci(QBColor(15));
  Diagrammi d(tela, dati);
  ScalaDiagrammi(d, 0, 1);
  DisegnaMomento(d, 0, 1);
  DisegnaTaglio(d, 0, 1);
  return tela.Png();
#else
  (void)dati;
  return {};
#endif
}

std::string ScriviTrave(const Progetto& p, const CalcoloStato& c, std::vector<unsigned char>& diagrammiPng) {
  diagrammiPng.clear();
  if (!StatoNoto(c.Stato)) return "";
  if (c.MetodoIgnoto)
    return TestoRosso("Metodo di progetto del foro non riconosciuto: il calcolo della trave non è eseguito.", 20,
                      false, true) +
           TestoNero("\\par\\par ", 20, false, false);
  // The chapter checks the members the opening builds and the joists that remain beside it.
  std::string t;
  if (!c.Piano.Nota.empty()) t = "\\fs20 " + c.Piano.Nota + "\\par\\par ";
  const CalcoloModello& principale = c.Principale;
  if (principale.Tipo == TipoModello::Nessuno) return CodificaRTF(t);
  t += TitoloModello(p, c, principale.Tipo);
  if (!principale.Costruito()) return CodificaRTF(t) + "\\b0 " + AvvisoModello(principale.Costruzione.Messaggio);
  t += TabellaModello(p, principale);
  if (!principale.CarichiNodali.empty()) t += TabellaCarichiNodali(principale.CarichiNodali);
  t += Didascalia(c.Stato);
  if (!principale.Soluzione.Convergente) return CodificaRTF(t + AvvisoModello(principale.Soluzione.Messaggio));
  // Diagrams of a solution that did not converge would show figures nobody may use.
  diagrammiPng = DiagrammiPng(c.Diagrammi);
  t += TabelleSollecitazioni(principale);
  t += VerificheStato(p, c);
  return CodificaRTF(t);
}

std::string ScriviTrave(const Progetto& p, StatoOpera stato, std::vector<unsigned char>& diagrammiPng) {
  return ScriviTrave(p, CalcolaStato(p, stato), diagrammiPng);
}
