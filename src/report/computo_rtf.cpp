// The bill of materials written out: its tables, the secondary joists' note and the summary, as RTF.
#include <string>

#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"
#include "report/computo.h"

namespace {

// A table's head: the column edges (twips) and the captions after the first.
std::string Testata(std::initializer_list<int> bordi, const std::string& prima, const std::string& altre) {
  std::string t = InizioRiga();
  for (int e : bordi) t += Cella(e);
  return t + "\\intbl\\nowidctlpar  " + prima + "\\cell  " + altre + FineRiga();
}

std::string Righe(const std::vector<RigaComputo>& righe) {
  std::string t;
  for (const RigaComputo& r : righe) t += RigaComputoRtf(r);
  return t;
}

std::string TestoTravSec(const DatiComputo& d) {
  if (!d.Travetti) return {};
  const TravettiComputo& c = *d.Travetti;
  std::string r = "\\par \\fs22 Travetti secondari:\\par \\fs18 " +
                  Testata({1100, 2200, 3300, 4400, 5500, 6600}, "Barre",
                          "Pos.\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]\\cell  Peso [kg]") +
                  Righe(d.Secondari) + "\\pard ";
  r += "\\fs22 " + std::to_string(c.Numero()) + " travetti secondari (" + std::to_string(c.Sotto) + " prima e " +
       std::to_string(c.Sopra) + " dopo il foro) lunghi " + FormatoNum(static_cast<float>(c.Luce), 1) +
       " cm tra le travi dir. Y; calcestruzzo delle anime " + FormatoNum(static_cast<float>(c.Anime), 2) +
       " mc e della soletta delle fasce (" + FormatoNum(static_cast<float>(c.Fasce), 1) + " cm) " +
       FormatoNum(static_cast<float>(c.Soletta), 2) + " mc.\\par ";
  if (c.Tralicci) r += "I tralicci dei travetti secondari non sono computati.\\par ";
  return r;
}

// Why nothing is priced, rather than bare zeros.
std::string Motivo(EsitoComputo e) {
  switch (e) {
    case EsitoComputo::ForoAnte:
      return "Il solaio ante-operam ha già un foro: il computo riguarda soltanto gli elementi di un foro "
             "nuovo aperto in un solaio che non ne ha, perciò non vi sono materiali da computare.\\par\\par ";
    case EsitoComputo::SenzaForo:
      return "Lo stato post-operam non prevede alcun foro: non vi sono materiali da computare.\\par\\par ";
    case EsitoComputo::MetodoIgnoto:
      return "Metodo di progetto del foro non riconosciuto: non vi sono materiali da computare.\\par\\par ";
    case EsitoComputo::Computato:
    case EsitoComputo::SenzaInterasse: break;
  }
  return {};
}

}  // namespace

std::string RigaComputoRtf(const RigaComputo& r) {
  // The count cell: "2 x 3" for a pair of members (and so for more), " 3" for one.
  const std::string numero =
      (r.Membri > 1 ? "\\cell  " + std::to_string(r.Membri) + " x" : std::string("\\cell ")) + StrIntero(r.Numero);
  return "\\intbl  " + r.Voce + (r.Posizione.empty() ? "" : "\\cell  " + r.Posizione) + numero + "\\cell  Ø" +
         StrIntero(r.Diametro) + "\\cell  " + FormatoNum(r.Lunghezza, 1) + "\\cell  " + FormatoNum(r.Peso, 1) +
         FineRiga();
}

std::string Computo(const Progetto& p) {
  const DatiComputo d = DatiDelComputo(p);
  if (d.Esito == EsitoComputo::SenzaInterasse) return std::string();
  std::string doc = Titoli("COMPUTO DEI MATERIALI", 22) + "\\par\\par ";
  // The quantities do not depend on the loads, but the project they price has none computed.
  if (p.CarichiRifiutati)
    doc += "\\cf1 Analisi dei carichi non eseguita: " + p.MotivoCarichi + "\\cf0\\par\\par ";
  doc += Motivo(d.Esito);
  if (d.Esito == EsitoComputo::Computato) {
    doc += "Armature longitudinali:\\par \\fs18 " +
           Testata({1100, 2200, 3300, 4400, 5500, 6600}, "Cordoli",
                   "Pos.\\cell  Num.\\cell  Diam.[mm]\\cell  L. [cm]\\cell  Peso [kg]") +
           Righe(d.Longitudinali) + "\\pard\\par ";
    doc += "\\fs22 Staffe:\\par \\fs18 " +
           Testata({1100, 2200, 3300, 4400, 5500}, "Cordoli", "Num.\\cell  Diam.[mm]\\cell  L. [cm]\\cell  Peso [kg]") +
           Righe(d.Staffe) + "\\pard ";
    doc += TestoTravSec(d);
  }
  if (d.PassoNonValido) doc += "\\par " + Rosso("Passo delle staffe non valido!") + "\\par ";

  doc += "\\par \\fs22 Riepilogo:\\par ";
  doc += "Peso totale dell'acciaio = " + FormatoNum(d.PesoFerri, 1) + " kg\\par ";
  doc += "Volume calcestruzzo = " + FormatoNum(static_cast<float>(d.Volume), 2) + " mc\\par ";
  const std::optional<float> incidenza = d.Incidenza();
  doc += "Incidenza acciaio = " + (incidenza ? FormatoNum(*incidenza, 2) + " kg/mc" : std::string("-"));
  return IntestazioneRTF() + ImpaginazioneRTF() + CodificaRTF(doc) + ChiusuraRTF();
}
