// Edits, list choices, button presses and selection of the input grid, by item identifier.
#include "ui/griglia_modifica.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "ui/controlla_foro.h"
#include "ui/griglia_modello.h"

namespace {

constexpr float kNessunLimite = std::numeric_limits<float>::infinity();

// Accepted when lo <= v <= hi; the bounds that involve another value are computed in single
// precision by the caller, as the values are kept.
bool Entro(float v, float lo, float hi = kNessunLimite) { return v >= lo && v <= hi; }

void Ricalcola(Progetto& p, EsitoGriglia& e) {
  std::string messaggio;
  if (!CalcolaCarichi(p, &messaggio)) e.AvvisoCarichi = messaggio;
  e.CarichiRicalcolati = true;
}

// A change of the slab sides: both states keep their opening inside, the drawing is refitted.
void NuovoLato(Progetto& p, EsitoGriglia& e, bool (*controlla)(Progetto&, int)) {
  const bool ante = controlla(p, 0);
  const bool post = controlla(p, 1);
  e.Ricostruisci = ante || post;
  if (p.AdattaVistaPiano) p.AdattaVistaPiano(p);
  e.Adatta3D = true;
}

// Stores v when `accettato`; reports whether it was stored.
template <class T>
bool Memorizza(bool accettato, float v, T& dove) {
  if (accettato) dove = static_cast<T>(v);
  return accettato;
}

// The numeric rows; false when the value is refused.
bool ApplicaNumero(Progetto& p, int id, float v, EsitoGriglia& e) {
  using namespace idgriglia;
  StatoSolaio& s = p.Stato[1];
  switch (id) {
    case LatoX:
      if (!Memorizza(Entro(v, 50), v, p.LatoX)) return false;
      NuovoLato(p, e, ControllaX);
      return true;
    case LatoY:
      if (!Memorizza(Entro(v, 50), v, p.LatoY)) return false;
      NuovoLato(p, e, ControllaY);
      return true;
    case BaseTravetti:
      // A web wider than the spacing less 1 cm is no joist slab: the analysis would refuse it
      // and leave the loads of the previous geometry on show.
      if (!Memorizza(Entro(v, 4, p.InterasseTravetti - 1.0f), v, p.BaseTravetti)) return false;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    case AltezzaTravetti:
      if (!Memorizza(Entro(v, p.SpessoreCappa + 1.0f), v, p.AltezzaTravetti)) return false;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    case InterasseTravetti:
      if (!Memorizza(Entro(v, p.BaseTravetti + 1.0f), v, p.InterasseTravetti)) return false;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    case SpessoreCappa:
      if (!Memorizza(Entro(v, 0, p.AltezzaTravetti - 1.0f), v, p.SpessoreCappa)) return false;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    case ProfInnesto:
      if (!Memorizza(Entro(v, 0), v, p.ProfInnesto)) return false;
      Ricalcola(p, e);
      return true;
    case DimXForo:
      if (!Memorizza(Entro(v, 20, p.LatoX - 20.0f), v, s.DimXForo)) return false;
      e.Ricostruisci = ControllaX(p, 1);
      return true;
    case DimYForo:
      if (!Memorizza(Entro(v, 20, p.LatoY - 20.0f), v, s.DimYForo)) return false;
      e.Ricostruisci = ControllaY(p, 1);
      return true;
    case DistXForo:
      if (!Memorizza(Entro(v, 0, p.LatoX - 50.0f), v, s.DistXForo)) return false;
      e.Ricostruisci = ControllaX(p, 1);
      return true;
    case DistYForo:
      if (!Memorizza(Entro(v, 0, p.LatoY - 50.0f), v, s.DistYForo)) return false;
      e.Ricostruisci = ControllaY(p, 1);
      return true;
    case BaseTravSec:
      // As for the main joists; the secondary slab's loads follow its joists at once.
      if (!Memorizza(Entro(v, 4, s.IntTravSec - 1.0f), v, s.BaseTravSec)) return false;
      Ricalcola(p, e);
      return true;
    case IntTravSec:
      if (!Memorizza(Entro(v, s.BaseTravSec + 1.0f), v, s.IntTravSec)) return false;
      Ricalcola(p, e);
      return true;
    case G1: return Memorizza(Entro(v, 1), v, p.G1);
    case G2: return Memorizza(Entro(v, 1), v, p.G2);
    case Q: return Memorizza(Entro(v, 1), v, p.Q);
    case QNeve: return Memorizza(Entro(v, 1), v, p.QNeve);
    case Psi0Q: return Memorizza(Entro(v, 0), v, p.Psi0Q);
    case Psi1Q: return Memorizza(Entro(v, 0), v, p.Psi1Q);
    case Psi2Q: return Memorizza(Entro(v, 0), v, p.Psi2Q);
    case Psi0Neve: return Memorizza(Entro(v, 0), v, p.Psi0Neve);
    case Psi1Neve: return Memorizza(Entro(v, 0), v, p.Psi1Neve);
    case Psi2Neve: return Memorizza(Entro(v, 0), v, p.Psi2Neve);
    case Altitudine:
      if (!Entro(v, -kNessunLimite, 4000)) return false;
      p.Altitudine = v;
      // The snow load depends on the altitude: the loads shown must be those of the site.
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    case TrNeve: {
      if (!Entro(v, 1)) return false;
      // Halves to even; a period under 2 years has no snow load (the engine refuses it) and one
      // beyond the integer range cannot be kept.
      const double tr = std::nearbyint(static_cast<double>(v));
      if (tr < 2 || tr > std::numeric_limits<int32_t>::max()) return false;
      p.TrNeve = static_cast<int32_t>(tr);
      Ricalcola(p, e);
      e.Ricostruisci = true;
      return true;
    }
    case AngoloFalda:
      // A pitch of 90 degrees or more is a wall, not a roof; the snow load follows the pitch.
      if (!Memorizza(Entro(v, 0) && v < 90.0f, v, p.AngoloFalda)) return false;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      e.Ridisegna = true;
      return true;
    default:
      return false;
  }
}

bool NellaLista(int indice, size_t dimensione) {
  return indice >= 0 && static_cast<size_t>(indice) < dimensione;
}

// The comune chosen from the list; altitude, snow zone and loads follow it.
void NuovoComune(Progetto& p, int indice, EsitoGriglia& e) {
  p.IndComune = indice;
  const int32_t codice = p.Comuni[static_cast<size_t>(indice)].Codice;
  LeggiAltitudine(p, codice);
  CalcolaZonaNeve(p);
  p.CodComune = codice;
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
  EsitoGriglia e;
  switch (id) {
    case Regione:
      if (!NellaLista(v, p.Regioni.size())) return LocalitaRifiutata(p);
      if (v == p.IndRegione) return e;
      CreaListaProvince(p, p.Regioni[static_cast<size_t>(v)].Codice);
      if (p.Province.empty()) return LocalitaRifiutata(p);
      CreaListaComuni(p, p.Province[0].Codice);
      if (p.Comuni.empty()) return LocalitaRifiutata(p);
      p.IndRegione = v;
      p.IndProvincia = 0;
      NuovoComune(p, 0, e);
      return e;
    case Provincia:
      if (!NellaLista(v, p.Province.size())) return LocalitaRifiutata(p);
      if (v == p.IndProvincia) return e;
      CreaListaComuni(p, p.Province[static_cast<size_t>(v)].Codice);
      if (p.Comuni.empty()) return LocalitaRifiutata(p);
      p.IndProvincia = v;
      NuovoComune(p, 0, e);
      return e;
    default:  // Comune: the same comune again still reads its altitude and recomputes
      if (!NellaLista(v, p.Comuni.size())) return LocalitaRifiutata(p);
      NuovoComune(p, v, e);
      return e;
  }
}

}  // namespace

EsitoGriglia ModificaVoce(Progetto& p, int id, const std::string& testo) {
  EsitoGriglia e;
  // A non-finite number or one beyond a float is refused like one out of bounds.
  const std::optional<float> v = ValNum(testo);
  if (v) e.Accettata = ApplicaNumero(p, id, *v, e);
  // Every commit below the loads redraws the active view, accepted or not.
  if (id < idgriglia::G1) e.Ridisegna = true;
  return e;
}

EsitoGriglia SceltaVoce(Progetto& p, int id, int v) {
  using namespace idgriglia;
  EsitoGriglia e;
  switch (id) {
    case Calcestruzzo: {
      if (!NellaLista(v, p.NomiCls.size())) return e;
      // The loads change only with the weight class of the concrete (lightweight classes).
      const bool pesoCambiato = ClasseCarichiDaCls(v) != ClasseCarichiDaCls(p.IndCls);
      p.IndCls = v;
      CaricaCalcestruzzo(p, p.IndCls);
      p.ClsSolaio = p.ClsCorrente;
      if (pesoCambiato) {
        Ricalcola(p, e);
        e.Ricostruisci = true;
      }
      break;
    }
    case Acciaio:
      if (!NellaLista(v, 5)) return e;
      p.IndAcciaio = v;
      CaricaAcciaio(p, p.IndAcciaio);
      p.AccSolaio = p.AccCorrente;
      break;
    case ClsCordoli:
      if (!NellaLista(v, p.NomiCls.size())) return e;
      p.Stato[1].IndClsCordoli = v;
      CaricaCalcestruzzo(p, v);
      p.ClsPost = p.ClsCorrente;
      break;
    case AcciaioCordoli:
      if (!NellaLista(v, 5)) return e;
      p.Stato[1].IndAcciaioCordoli = v;
      CaricaAcciaio(p, v);
      p.AccPost = p.AccCorrente;
      break;
    case Tipologia:
      if (!NellaLista(v, 3)) return e;
      if (v != p.Tipologia) {
        p.CatQ = v == 0 ? 0 : 18;
        p.CatNeve = 19;
        PsiDaCategorie(p);
      }
      p.Tipologia = v;
      Ricalcola(p, e);
      e.Ricostruisci = true;
      break;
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

EsitoPulsante PremiPulsante(Progetto& p, int idPulsante, const std::string& didascalia) {
  EsitoPulsante e;
  if (didascalia == kPulsanteCambia) {
    p.CordSel = idPulsante;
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
    p.ArmSel = idPulsante;
    e.Finestra = FinestraPulsante::ArmaturaTravetti;
    e.Ridisegna = true;
  }
  return e;
}

bool SelezionaVoce(Progetto& p, int id) {
  p.QuotaEvidenziata = CodiceEvidenziazione(id, p.Stato3D);
  return p.QuotaEvidenziata >= 0;
}
