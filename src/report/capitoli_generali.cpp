// Title block and chapters 1 to 5 of the report, with the heading writer the other chapters share.
#include "report/capitoli_generali.h"

#include <vector>

#include "model/localita.h"
#include "model/programma.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/documento_rtf.h"

std::string Titoli(const std::string& titolo, int dimensione) {
  return std::string(kMarcaTitolo) + TestoNero(titolo, 24, false, true) + TestoNero("", dimensione, false, false);
}

std::string StrIntero(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

namespace {

// The name of a choice-list item; an index outside the list (no archive loaded) leaves it blank
// rather than reading past the list.
std::string NomeVoce(const std::vector<VoceElenco>& elenco, int indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= elenco.size()) return std::string();
  return TestoRTF(elenco[static_cast<size_t>(indice)].Nome);
}

}  // namespace

std::string ScriviCODICIdiCALCOLO(const Progetto& p) {
  std::string t = TabRTF(4.5f) + " \\par\\par\\par ";
  t += Titoli("Relazione di calcolo strutturale impostata e redatta secondo le modalità previste nel "
              "D.M. 17 Gennaio 2018 cap. 10 - Redazione dei progetti strutturali esecutivi e delle "
              "relazioni di calcolo.",
              22) +
       " \\par\\par\\par ";

  t += Titoli("1. ORIGINE E CARATTERISTICHE DEI CODICI DI CALCOLO", 22) + "\\par ";
  t += "Codice di calcolo:\\tab CALBRIX Ruruviduri vevide.\\par ";
  t += "\\tab software per verifica e progetto di aperture di fori in solai in c.a.\\par ";
  t += std::string("Versione:\\tab ") + kVersioneProgramma + "\\par ";
  // Who produces and distributes the copy in use is known to the engineer who signs, not to
  // the program: the lines are left to be filled in, as the licence and the designer are.
  t += "Produttore:\\tab ............\\par ";
  t += "Distributore:\\tab ............\\par ";
  t += "Licenza d'uso n.:\\tab ............\\par\\par ";
  t += TestoNero(
      std::string("Affidabilità dei codici utilizzati (NTC 2018, punto 10.2): i risultati del "
                  "programma sono confrontati con soluzioni in forma chiusa e con calcoli svolti a "
                  "mano (travi su appoggi e incastri, resistenza a flessione di una sezione, taglio "
                  "senza e con staffe, torsione, carichi e neve, rigidezza del solaio prima e dopo "
                  "il foro, computo dei materiali) nel documento di validazione ") +
          kDocumentoValidazione + " distribuito con il programma (versione " + kVersioneProgramma +
          "), che per ogni caso riporta i dati, il valore di riferimento, quello del programma e "
          "la differenza.",
      18, false, false);
  t += TestoNero("\\par\\par ", 22, false, false);

  t += Titoli("2. INFORMAZIONI SUL PROGETTO", 22) + "\\pard\\par " + TabRTF(3);
  t += "Progetto:\\tab Intervento locale - Verifiche di un solaio con foro.\\par ";
  t += "Progettista:\\tab ............\\par\\par ";

  t += Titoli("3. ILLUSTRAZIONE SINTETICA DEGLI ELEMENTI ESSENZIALI DEL PROGETTO STRUTTURALE", 22) +
       "\\par ";
  // The end of this placeholder is where the designer's pictures are inserted.
  t += TestoBlu("** da completare a cura del progettista con descrizioni, schemi e fotografie **", 22,
                false, false);
  t += TestoNero("\\par\\par ", 22, false, false);

  t += Titoli("4. LOCALIZZAZIONE DELL'INTERVENTO", 22) + "\\par ";
  if (ComuneSelezionato(p)) {
    const ElenchiLocalita elenchi = Elenchi(p);
    t += "Comune:\\tab " + NomeVoce(elenchi.Comuni, p.IndComune) + "\\par ";
    t += "Provincia:\\tab " + NomeVoce(elenchi.Province, p.IndProvincia) + "\\par ";
    t += "Regione:\\tab " + NomeVoce(elenchi.Regioni, p.IndRegione) + "\\par\\par ";
  } else {
    // A comune the locality archive lacks is printed by its code: a signed report never names
    // a site the project does not hold.
    t += "Comune:\\tab non presente nell'archivio delle località (codice ISTAT " +
         CodiceIstat(p.CodComune) + ")\\par ";
    t += "Provincia:\\tab non nota\\par ";
    t += "Regione:\\tab non nota\\par\\par ";
  }
  if (!p.AltitudineIgnota.empty())
    t += "Altitudine s.l.m.:\\tab non nota: " + p.AltitudineIgnota +
         "; il carico da neve è calcolato con 0 m s.l.m.\\par\\par ";
  return CodificaRTF(t);
}

std::string ScriviNorme(const Progetto&) {
  std::string t = Titoli("5. NORMATIVA DI RIFERIMENTO", 20) + "\\par ";
  t += "1. D.M. 17 Gennaio 2018 e allegate 'Norme tecniche per le costruzioni'.\\par ";
  t += "2. Circolare 21/01/2019 n. 7 / CSLLPP Istruzioni per l\u2019applicazione "
       "dell\u2019aggiornamento delle 'Norme tecniche per le costruzioni' di cui al decreto "
       "ministeriale 17 gennaio 2018";
  t += "\\par\\par ";
  return CodificaRTF(t);
}
