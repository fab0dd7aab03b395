// Edits, list choices, button presses and selection of the input grid, by item identifier.
#include "input/griglia_modifica.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/carichi_digitati.h"
#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "model/controlla_foro.h"
#include "model/dominio.h"
#include "input/griglia_modello.h"
#include "model/valori_carico.h"

namespace {

void Ricalcola(Progetto& p, EsitoGriglia& e) {
  std::string messaggio;
  if (!CalcolaCarichi(p, &messaggio)) e.AvvisoCarichi = messaggio;
  e.CarichiRicalcolati = true;
}

// The domain field of a numeric item; nothing for the items that take no number.
std::optional<Campo> CampoDiVoce(int id) {
  using namespace idgriglia;
  switch (id) {
    case LatoX: return Campo::LatoX;
    case LatoY: return Campo::LatoY;
    case BaseTravetti: return Campo::BaseTravetti;
    case AltezzaTravetti: return Campo::AltezzaTravetti;
    case InterasseTravetti: return Campo::InterasseTravetti;
    case SpessoreCappa: return Campo::SpessoreCappa;
    case ProfInnesto: return Campo::ProfInnesto;
    case DimXForo: return Campo::DimXForo;
    case DimYForo: return Campo::DimYForo;
    case DistXForo: return Campo::DistXForo;
    case DistYForo: return Campo::DistYForo;
    case BaseTravSec: return Campo::BaseTravSec;
    case IntTravSec: return Campo::IntTravSec;
    case Altitudine: return Campo::Altitudine;
    case TrNeve: return Campo::TrNeve;
    case AngoloFalda: return Campo::AngoloFalda;
    default: break;
  }
  if (const ValoreCarico* carico = ValoreCaricoDaId(id)) return carico->Dominio;
  return std::nullopt;
}

// Stores the value and keeps the openings inside the slab where the value moves them: a side
// moves both states' openings, an opening figure the post-operam one. True when an opening was
// adapted. Nothing else follows, so that a value can be tried on a copy of the project.
bool ImpostaNumero(Progetto& p, int id, float v) {
  using namespace idgriglia;
  StatoSolaio& s = p.Stato[StatoOpera::Post];
  const auto lati = [&p](bool (*adatta)(Progetto&, StatoOpera)) {
    const bool ante = adatta(p, StatoOpera::Ante);
    const bool post = adatta(p, StatoOpera::Post);
    return ante || post;
  };
  switch (id) {
    case LatoX: p.LatoX = v; return lati(AdattaForoX);
    case LatoY: p.LatoY = v; return lati(AdattaForoY);
    case DimXForo: s.DimXForo = v; return AdattaForoX(p, StatoOpera::Post);
    case DimYForo: s.DimYForo = v; return AdattaForoY(p, StatoOpera::Post);
    case DistXForo: s.DistXForo = v; return AdattaForoX(p, StatoOpera::Post);
    case DistYForo: s.DistYForo = v; return AdattaForoY(p, StatoOpera::Post);
    case BaseTravetti: p.BaseTravetti = v; break;
    case AltezzaTravetti: p.AltezzaTravetti = v; break;
    case InterasseTravetti: p.InterasseTravetti = v; break;
    case SpessoreCappa: p.SpessoreCappa = v; break;
    case ProfInnesto: p.ProfInnesto = v; break;
    case BaseTravSec: s.BaseTravSec = v; break;
    case IntTravSec: s.IntTravSec = v; break;
    case Altitudine:
      p.Altitudine = v;
      p.AltitudineIgnota.clear();  // the engineer's altitude now stands
      break;
    case TrNeve: p.TrNeve = static_cast<int32_t>(v); break;
    case AngoloFalda: p.AngoloFalda = v; break;
    default:
      // A load value the user types stands as typed: nothing follows it.
      if (const ValoreCarico* carico = ValoreCaricoDaId(id)) p.*carico->Valore = v;
      break;
  }
  return false;
}

// What follows a value stored by ImpostaNumero: the loads, the grid, the views.
void DopoNumero(Progetto& p, int id, bool adattato, EsitoGriglia& e) {
  using namespace idgriglia;
  switch (id) {
    case LatoX:
    case LatoY:
      // Both states keep their opening inside, the views are refitted.
      e.Ricostruisci = adattato;
      e.Adatta3D = true;
      break;
    case DimXForo:
    case DimYForo:
    case DistXForo:
    case DistYForo: e.Ricostruisci = adattato; break;
    // The loads follow the joists and the topping; the snow load the altitude, the return period
    // and the pitch: the loads shown must be those of the slab and of the site.
    case BaseTravetti:
    case AltezzaTravetti:
    case InterasseTravetti:
    case SpessoreCappa:
    case Altitudine:
    case TrNeve:
      Ricalcola(p, e);
      e.Ricostruisci = true;
      break;
    // The secondary slab's loads follow its joists at once.
    case ProfInnesto:
    case BaseTravSec:
    case IntTravSec: Ricalcola(p, e); break;
    case AngoloFalda:
      Ricalcola(p, e);
      e.Ricostruisci = true;
      e.Ridisegna = true;
      break;
    default: break;
  }
}

// The bounds of the item as the project stands: its field's domain, narrowed to the values that
// the whole edit accepts (the opening kept inside the slab, every other value in its domain),
// so that the bounds a refusal names are values the item takes, and the runs they take between
// them where the value typed falls in a gap.
Intervallo LimitiVoce(const Progetto& p, int id, Campo campo, const std::string& testo) {
  const Intervallo lim = Limiti(campo, p, Famiglia::Post);
  const ModelloGriglia griglia = CostruisciGriglia(p);
  const VoceGriglia* voce = griglia.Trova(id);
  const std::optional<float> attuale = voce ? NumeroDigitato(voce->Valore) : std::nullopt;
  if (!attuale) return lim;
  Progetto prova = p;
  const std::optional<float> digitato = NumeroDigitato(testo);
  return LimitiAccettati(
      campo, lim, *attuale,
      [&](float v) {
        prova.Stato = p.Stato;
        ImpostaNumero(prova, id, v);
        return RifiutoDelProgetto(prova);
      },
      digitato ? std::optional<double>(*digitato) : std::nullopt);
}

bool NellaLista(int indice, size_t dimensione) {
  return indice >= 0 && static_cast<size_t>(indice) < dimensione;
}

// The comune chosen from the list of the province selected; altitude, snow zone and loads follow it.
void NuovoComune(Progetto& p, const std::vector<VoceElenco>& comuni, int indice, EsitoGriglia& e) {
  p.IndComune = indice;
  const VoceElenco& comune = comuni[static_cast<size_t>(indice)];
  LeggiAltitudine(p, comune.Codice);
  CalcolaZonaNeve(p);
  p.CodComune = comune.Codice;
  e.AvvisoAltitudine = AvvisoAltitudineIgnota(p, comune.Nome);
  Ricalcola(p, e);
  e.Accettata = true;
  e.Ricostruisci = true;
}

// A region or province whose lists came out empty would leave no comune (code 0): the
// locality goes back to the comune it had and the grid shows it again.
EsitoGriglia LocalitaRifiutata(Progetto& p) {
  SelezionaLocalita(p);
  EsitoGriglia e;
  e.Ricostruisci = true;
  return e;
}

EsitoGriglia SceltaLocalita(Progetto& p, int id, int v) {
  using namespace idgriglia;
  const ArchivioLocalita& archivio = ArchivioDi(p);
  const ElenchiLocalita elenchi = Elenchi(p);
  EsitoGriglia e;
  switch (id) {
    case Regione: {
      if (!NellaLista(v, elenchi.Regioni.size())) return LocalitaRifiutata(p);
      if (v == p.IndRegione) return e;
      const auto province = ListaProvince(archivio, elenchi.Regioni[static_cast<size_t>(v)].Codice);
      if (province.empty()) return LocalitaRifiutata(p);
      const auto comuni = ListaComuni(archivio, province[0].Codice);
      if (comuni.empty()) return LocalitaRifiutata(p);
      p.IndRegione = v;
      p.IndProvincia = 0;
      NuovoComune(p, comuni, 0, e);
      return e;
    }
    case Provincia: {
      if (!NellaLista(v, elenchi.Province.size())) return LocalitaRifiutata(p);
      if (v == p.IndProvincia) return e;
      const auto comuni = ListaComuni(archivio, elenchi.Province[static_cast<size_t>(v)].Codice);
      if (comuni.empty()) return LocalitaRifiutata(p);
      p.IndProvincia = v;
      NuovoComune(p, comuni, 0, e);
      return e;
    }
    default:  // Comune: the same comune again still reads its altitude and recomputes
      if (!NellaLista(v, elenchi.Comuni.size())) return LocalitaRifiutata(p);
      NuovoComune(p, elenchi.Comuni, v, e);
      return e;
  }
}

}  // namespace

EsitoGriglia ModificaVoce(Progetto& p, int id, const std::string& testo) {
  EsitoGriglia e;
  // Every commit below the loads redraws the active view, accepted or not.
  const bool ridisegna = id < idgriglia::G1;
  e.Ridisegna = ridisegna;
  const std::optional<Campo> campo = CampoDiVoce(id);
  if (!campo) {
    // A row that only carries a button takes no typed value: the refusal says where it is set.
    const ModelloGriglia griglia = CostruisciGriglia(p);
    if (const VoceGriglia* voce = griglia.Trova(id); voce && voce->IdPulsante != 0) {
      std::string pulsante = voce->TestoPulsante;
      pulsante.erase(0, pulsante.find_first_not_of(' '));
      pulsante.erase(pulsante.find_last_not_of(' ') + 1);
      e.Messaggio = voce->Didascalia + ": il valore non si scrive, si imposta con il pulsante \"" +
                    pulsante + "\".";
    }
    return e;
  }
  // A refusal names the bounds the item accepts as the project stands, and the value typed.
  const auto rifiuto = [&]() {
    const Intervallo limiti = LimitiVoce(p, id, *campo, testo);
    if (auto frazione = FrazioneInIntero(*campo, testo, limiti)) return *frazione;
    return LeggiCampo(*campo, testo, limiti).Messaggio;
  };
  const Intervallo limiti = Limiti(*campo, p, Famiglia::Post);
  const Lettura letto = LeggiCampo(*campo, testo, limiti);
  if (FrazioneInIntero(*campo, testo, limiti) || !letto.Valore) {
    e.Messaggio = rifiuto();
    return e;
  }
  const Progetto prima = p;
  DopoNumero(p, id, ImpostaNumero(p, id, *letto.Valore), e);
  // The opening kept inside the slab may leave a value outside its own domain (a side made
  // too small for it): the edit is then refused as a whole, so that every project the grid
  // leaves behind is one the file can hold.
  if (const auto fuori = ControllaProgetto(p)) {
    p = prima;
    EsitoGriglia r;
    r.Ridisegna = ridisegna;
    r.Messaggio = rifiuto();
    // Accepted values that are not one run: the other value's own refusal says why.
    if (r.Messaggio.empty())
      r.Messaggio = std::string(Definizione(*campo).Nome) + ": il valore " + FormatoNumInt(*letto.Valore, 2) +
                    " non è ammesso, perché porterebbe fuori dai limiti un altro dato.\n" + *fuori;
    return r;
  }
  e.Accettata = true;
  if (e.CarichiRicalcolati) e.CarichiSostituiti = AvvisoCarichiSostituiti(prima, p);
  // "12,5" is shown as the 12.5 that was stored, so the user sees what the project holds.
  // The grid is kept while its row is read: the row lives in it.
  const ModelloGriglia griglia = CostruisciGriglia(p);
  if (const VoceGriglia* voce = griglia.Trova(id)) e.Valore = voce->Valore;
  // What the user typed is no news; what the clean-up changed beyond it is.
  StatiSolaio atteso = prima.Stato;
  StatoSolaio& digitato = atteso[StatoOpera::Post];
  using namespace idgriglia;
  if (id == DimXForo) digitato.DimXForo = *letto.Valore;
  if (id == DimYForo) digitato.DimYForo = *letto.Valore;
  if (id == DistXForo) digitato.DistXForo = *letto.Valore;
  if (id == DistYForo) digitato.DistYForo = *letto.Valore;
  e.Adattamento = DescriviAdattamento(atteso, p.Stato);
  if (!e.Adattamento.empty()) e.Ricostruisci = true;
  return e;
}

namespace {

EsitoGriglia ApplicaScelta(Progetto& p, int id, int v) {
  using namespace idgriglia;
  EsitoGriglia e;
  switch (id) {
    case Calcestruzzo: {
      if (!NellaLista(v, p.NomiCls.size())) return e;
      // The loads change only with the weight class of the concrete (lightweight classes).
      const bool pesoCambiato = ClasseCarichiDaCls(v) != ClasseCarichiDaCls(p.IndCls);
      p.IndCls = v;
      p.ClsSolaio = CalcestruzzoCatalogo(p.IndCls);
      if (pesoCambiato) {
        Ricalcola(p, e);
        e.Ricostruisci = true;
      }
      break;
    }
    case Acciaio:
      if (!NellaLista(v, 5)) return e;
      p.IndAcciaio = v;
      p.AccSolaio = AcciaioCatalogo(p.IndAcciaio);
      break;
    case ClsCordoli:
      if (!NellaLista(v, p.NomiCls.size())) return e;
      p.Stato[StatoOpera::Post].IndClsCordoli = v;
      p.ClsPost = CalcestruzzoCatalogo(v);
      break;
    case AcciaioCordoli:
      if (!NellaLista(v, 5)) return e;
      p.Stato[StatoOpera::Post].IndAcciaioCordoli = v;
      p.AccPost = AcciaioCatalogo(v);
      break;
    case Tipologia: {
      if (!NellaLista(v, kNumeroUsi)) return e;
      // The list's positions are the codes of the uses.
      const UsoSolaio uso = static_cast<UsoSolaio>(v);
      if (uso != p.Tipologia) {
        p.CatQ = Copertura(uso) ? 18 : 0;
        p.CatNeve = 19;
        PsiDaCategorie(p);
      }
      p.Tipologia = uso;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      break;
    }
    case Regione:
    case Provincia:
    case Comune:
      return SceltaLocalita(p, id, v);
    case LivConoscenza:
      if (!NellaLista(v, 3)) return e;
      p.LivConoscenza = v;
      break;
    default:
      return e;
  }
  e.Accettata = true;
  return e;
}

}  // namespace

EsitoGriglia SceltaVoce(Progetto& p, int id, int v) {
  const Progetto prima = p;
  EsitoGriglia e = ApplicaScelta(p, id, v);
  if (e.CarichiRicalcolati) e.CarichiSostituiti = AvvisoCarichiSostituiti(prima, p);
  return e;
}

EsitoPulsante PremiPulsante(int idPulsante, const std::string& didascalia) {
  EsitoPulsante e;
  if (didascalia == kPulsanteCambia) {
    e.CordSel = idPulsante;
    e.Finestra = FinestraPulsante::SezioneCordolo;
    e.Ricostruisci = true;
    e.Ridisegna = true;
  } else if (didascalia == kPulsanteComune) {
    e.Finestra = FinestraPulsante::RicercaComune;
    e.Ricostruisci = true;
  } else if (didascalia == kPulsanteCarichi) {
    e.Finestra = FinestraPulsante::AnalisiCarichi;
    e.Ricostruisci = true;
  } else if (didascalia == kPulsanteArmatura) {
    if (const std::optional<Famiglia> fam = FamigliaDelPulsante(idPulsante)) {
      e.ArmSel = *fam;
      e.Finestra = FinestraPulsante::ArmaturaTravetti;
    }
    e.Ridisegna = true;
  }
  return e;
}

std::optional<Famiglia> FamigliaDelPulsante(int idPulsante) {
  switch (idPulsante) {
    case idpulsante::ArmaturaTravetti: return Famiglia::Solaio;
    case idpulsante::ArmaturaSecondari: return Famiglia::Post;
    default: return std::nullopt;
  }
}

bool SelezionaVoce(Progetto& p, int id) {
  p.QuotaEvidenziata = CodiceEvidenziazione(id, p.Stato3D);
  return p.QuotaEvidenziata >= 0;
}
