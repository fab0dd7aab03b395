// The rows of "Analisi dei carichi" and the reading, checking and computing of what they hold.
#include "input/campi_carichi.h"

#include <cmath>

#include "input/testo_breve.h"
#include "model/carichi/cataloghi.h"
#include "model/carichi/neve.h"
#include "model/formato.h"
#include "model/valori_carico.h"

namespace {

using carichi::DatiCarichi;
using carichi::RisultatoCarichi;
using carichi::UsoSolaio;

std::vector<std::string> Nomi(const std::vector<carichi::VoceMateriale>& elenco) {
  std::vector<std::string> v;
  for (const auto& e : elenco) v.push_back(e.Nome);
  return v;
}

// The categories a variable load of a slab can take (snow has its own).
std::vector<std::string> NomiCategorie() {
  std::vector<std::string> v;
  for (int i = 0; i <= carichi::CatCoperturaH; ++i) v.push_back(carichi::Categoria(i)->Nome);
  return v;
}

std::string NomeZona(int32_t z) {
  if (z >= ZonaNeveIAlpina && z <= ZonaNeveIII) return carichi::NomeZona(static_cast<ZonaNeve>(z));
  return "dalla provincia del comune";
}

// The rows of one box, added in the order they are shown.
class Tabella {
 public:
  Tabella(std::vector<RigaCarichi>& righe, RiquadroCarichi riquadro) : righe_(righe), riquadro_(riquadro) {}

  void Informazione(const std::string& etichetta, const std::string& testo, const std::string& unita) {
    RigaCarichi& r = Nuova(TipoRigaCarichi::Informazione, etichetta, unita);
    r.Testo = testo;
  }
  // A real number of the input domain: its caption and unit are the domain's.
  void Reale(Campo campo, double DatiCarichi::*dato, const DatiCarichi& d, int decimali, bool attivo) {
    const DefinizioneCampo& def = Definizione(campo);
    RigaCarichi& r = Nuova(TipoRigaCarichi::Numero, def.Nome, def.Unita);
    r.Dominio = campo;
    r.Reale = dato;
    r.Testo = FormatoNumD(d.*dato, decimali);
    r.Attivo = attivo;
  }
  void Intero(const std::string& etichetta, int32_t DatiCarichi::*dato, const DatiCarichi& d,
              const std::string& unita, bool attivo) {
    RigaCarichi& r = Nuova(TipoRigaCarichi::Numero, etichetta, unita);
    r.Intero = dato;
    r.Testo = std::to_string(d.*dato);
    r.Attivo = attivo;
  }
  RigaCarichi& Scelta(const std::string& etichetta, std::vector<std::string> voci,
                      int DatiCarichi::*dato, const DatiCarichi& d, bool attivo) {
    RigaCarichi& r = Nuova(TipoRigaCarichi::Scelta, etichetta, "");
    const int s = d.*dato;
    r.Scelta = s >= 0 && static_cast<size_t>(s) < voci.size() ? s : -1;
    r.Voci = std::move(voci);
    r.Indice = dato;
    r.Attivo = attivo;
    return r;
  }
  void Risultato(const std::string& etichetta, const std::string& unita,
                 std::function<std::string(const RisultatoCarichi&)> esito) {
    RigaCarichi& r = Nuova(TipoRigaCarichi::Risultato, etichetta, unita);
    r.Esito = std::move(esito);
  }
  // A computed load with its decimals.
  void Risultato(const std::string& etichetta, const std::string& unita, double RisultatoCarichi::*valore,
                 int decimali) {
    Risultato(etichetta, unita, [valore, decimali](const RisultatoCarichi& r) {
      return FormatoNumD(r.*valore, decimali);
    });
  }

 private:
  RigaCarichi& Nuova(TipoRigaCarichi tipo, const std::string& etichetta, const std::string& unita) {
    RigaCarichi r;
    r.Riquadro = riquadro_;
    r.Tipo = tipo;
    r.Etichetta = etichetta;
    r.Unita = unita;
    righe_.push_back(std::move(r));
    return righe_.back();
  }
  std::vector<RigaCarichi>& righe_;
  RiquadroCarichi riquadro_;
};

// Text that is no number is refused, never read as 0; a real number is kept to the decimals the
// project file writes.
std::optional<std::string> LeggiNumero(const RigaCarichi& r, const std::string& testo, DatiCarichi& d) {
  const std::optional<float> v = NumeroDigitato(testo);
  if (!v) return "Valore non valido per " + r.Etichetta + ": \"" + CitaInBreve(testo) + "\".";
  if (r.Intero) {
    const double arrotondato = std::nearbyint(static_cast<double>(*v));
    if (arrotondato < 0 || arrotondato > 2147483647.0) return "Valore non valido: " + r.Etichetta + ".";
    d.*r.Intero = static_cast<int32_t>(arrotondato);
  } else if (r.Reale) {
    d.*r.Reale = r.Dominio ? Quantizza(*r.Dominio, *v) : *v;
  }
  return std::nullopt;
}

}  // namespace

std::vector<RigaCarichi> RigheCarichi(const DatiCarichi& d) {
  const UsoSolaio uso = d.Uso;
  const bool solaio = uso == UsoSolaio::Solaio;
  const bool falda = uso == UsoSolaio::CoperturaFalda;
  const bool copertura = !solaio;
  std::vector<RigaCarichi> righe;

  Tabella slab(righe, RiquadroCarichi::Solaio);
  slab.Informazione("Tipologia", NomeUso(uso), "");
  slab.Informazione("Base travetti", FormatoNumD(d.BaseTravetti, 1), "cm");
  slab.Informazione("Altezza travetti", FormatoNumD(d.AltezzaTravetti, 1), "cm");
  slab.Informazione("Interasse travetti", FormatoNumD(d.InterasseTravetti, 1), "cm");
  slab.Informazione("Calcestruzzo", carichi::NomeClasseCls(d.CodClsCarichi), "");
  if (falda) slab.Informazione("Angolo inclinazione falda", FormatoNumD(d.AngoloFalda, 1), "gradi");
  slab.Reale(Campo::SpessoreCappa, &DatiCarichi::SpessoreCappa, d, 1, true);

  Tabella strati(righe, RiquadroCarichi::Strati);
  strati.Scelta("Tipo di alleggerimento", Nomi(carichi::TipiAlleggerimento()), &DatiCarichi::Alleggerimento, d, true);
  strati.Reale(Campo::SpessoreIntonaco, &DatiCarichi::SpessoreIntonaco, d, 1, true);
  strati.Scelta("Controsoffitto", Nomi(carichi::TipiControsoffitto()), &DatiCarichi::Controsoffitto, d, !falda);
  strati.Scelta("Classe dei tramezzi", Nomi(carichi::ClassiTramezzi()), &DatiCarichi::Tramezzi, d, !falda);
  strati.Reale(Campo::SpessoreMassetto, &DatiCarichi::SpessoreMassetto, d, 1, !falda);
  strati.Reale(Campo::PesoMassetto, &DatiCarichi::PesoMassetto, d, 0, !falda);
  RigaCarichi& pavimento =
      strati.Scelta("Tipo di pavimento", Nomi(carichi::TipiPavimento()), &DatiCarichi::Pavimento, d, solaio);
  // The floor finish suggests its weight, the row below; the user may still change it.
  pavimento.RigaSuggerita = static_cast<int>(righe.size());
  pavimento.Suggerimento = [](int scelta) -> std::optional<std::string> {
    const auto* voce = carichi::Voce(carichi::TipiPavimento(), scelta);
    if (!voce) return std::nullopt;
    return FormatoNumD(voce->Valore, 1);
  };
  strati.Reale(Campo::PesoPavimento, &DatiCarichi::PesoPavimento, d, 1, solaio);
  strati.Scelta("Impermeabilizzazione", Nomi(carichi::TipiImpermeabilizzazione()),
                &DatiCarichi::Impermeabilizzazione, d, true);
  strati.Scelta("Manto di copertura", Nomi(carichi::TipiManto()), &DatiCarichi::Manto, d, falda);
  strati.Scelta("Isolante termico", Nomi(carichi::TipiIsolante()), &DatiCarichi::Isolante, d, copertura);
  strati.Reale(Campo::SpessoreIsolante, &DatiCarichi::SpessoreIsolante, d, 1, copertura);

  Tabella variabili(righe, RiquadroCarichi::Variabili);
  variabili.Scelta("Categoria del carico variabile", NomiCategorie(), &DatiCarichi::CatQ, d, true);
  variabili.Reale(Campo::Altitudine, &DatiCarichi::Altitudine, d, 1, true);
  variabili.Intero("Periodo di ritorno neve Tr", &DatiCarichi::TrNeve, d, "anni", copertura);
  variabili.Informazione("Comune (codice ISTAT)", std::to_string(d.CodComune), "");
  variabili.Informazione("Peso specifico dell'intonaco", FormatoNumD(d.PesoIntonaco, 1), "kN/m³");
  variabili.Informazione("Altri carichi permanenti non strutturali", FormatoNumD(d.AltriPermanenti, 2), "kN/m²");
  if (copertura) {
    // A coefficient of 0 stands for the code's value.
    variabili.Informazione("Coefficiente di variazione V del carico neve",
                           FormatoNumD(d.CoeffVariazione > 0 ? d.CoeffVariazione : 0.6, 2), "");
    variabili.Informazione("Coefficiente termico Ct",
                           FormatoNumD(d.CoeffTermico > 0 ? d.CoeffTermico : 1.0, 2), "");
    variabili.Informazione("Carico neve al suolo da dati locali",
                           d.QskLocale > 0 ? FormatoNumD(d.QskLocale, 2) : std::string("-"), "kN/m²");
    variabili.Informazione("Zona di carico neve", NomeZona(d.ZonaImposta), "");
    const auto* esposizione = carichi::Voce(carichi::ClassiEsposizione(), d.Esposizione);
    variabili.Informazione("Esposizione al vento", esposizione ? esposizione->Nome : std::string("-"), "");
  }

  // The loads as the grid shows them, with what the analysis adds between them: the partitions'
  // equivalent load after G2, the ground snow and its category before the snow load.
  Tabella esiti(righe, RiquadroCarichi::Esiti);
  for (const ValoreCarico& c : ValoriCarico()) {
    if (c.SoloCopertura && !copertura) continue;
    if (c.Id == idgriglia::Q && !falda)
      esiti.Risultato("Carico equivalente dei tramezzi", "daN/m²", &RisultatoCarichi::CaricoTramezzi, 1);
    if (c.Id == idgriglia::QNeve) {
      esiti.Risultato("Carico neve al suolo qsk", "kN/m²",
                      [](const RisultatoCarichi& r) { return FormatoNumD(r.Neve.Qsk, 2); });
      esiti.Risultato("Categoria del carico neve", "", [](const RisultatoCarichi& r) {
        const carichi::CategoriaCarico* neve = carichi::Categoria(r.CatNeve);
        return neve ? neve->Nome : std::string("-");
      });
    }
    esiti.Risultato(NomeValore(c), Definizione(c.Dominio).Unita, c.Risultato, DecimaliValore(c));
  }
  esiti.Risultato("Volume di calcestruzzo", "m³/m²", &RisultatoCarichi::VolumeCls, 3);
  return righe;
}

int RigaDaEtichetta(const std::vector<RigaCarichi>& righe, const std::string& etichetta) {
  for (size_t i = 0; i < righe.size(); ++i)
    if (righe[i].Etichetta == etichetta) return static_cast<int>(i);
  return -1;
}

LetturaCarichi LeggiControllaCalcola(const std::vector<RigaCarichi>& righe,
                                     const std::vector<Digitato>& digitati, const DatiCarichi& base,
                                     const RicalcoloCarichi& ricalcola) {
  LetturaCarichi l;
  l.Dati = base;
  for (size_t i = 0; i < righe.size() && i < digitati.size(); ++i) {
    const RigaCarichi& r = righe[i];
    if (!r.Attivo) continue;
    if (r.Tipo == TipoRigaCarichi::Scelta && r.Indice && digitati[i].Scelta >= 0)
      l.Dati.*r.Indice = digitati[i].Scelta;
    if (r.Tipo == TipoRigaCarichi::Numero) {
      l.Errore = LeggiNumero(r, digitati[i].Testo, l.Dati);
      if (l.Errore) return l;
    }
  }
  // The input domain: what the window gives back the grid and the project file would take.
  l.Errore = ControllaDatiCarichi(l.Dati);
  if (l.Errore) return l;
  l.Risultato = ricalcola(l.Dati);
  if (!l.Risultato.Ok) l.Errore = l.Risultato.Messaggio;
  return l;
}

std::string TestoEsito(const RigaCarichi& riga, const LetturaCarichi& lettura) {
  // Loads of data that cannot be computed are not shown.
  if (lettura.Errore || !riga.Esito) return "-";
  return riga.Esito(lettura.Risultato);
}
