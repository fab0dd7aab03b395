// Builds the input grid's categories and items from the project state.
#include "input/griglia_modello.h"

#include "model/formato.h"
#include "model/localita.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "model/valori_carico.h"

namespace {

VoceGriglia Testo(int id, std::string didascalia, std::string valore) {
  VoceGriglia v;
  v.Id = id;
  v.Didascalia = std::move(didascalia);
  v.Valore = std::move(valore);
  return v;
}

// A row whose text is empty and whose meaning is its button.
VoceGriglia Pulsante(int id, std::string didascalia, std::string valore, int idPulsante,
                     const std::string& testoPulsante) {
  VoceGriglia v = Testo(id, std::move(didascalia), std::move(valore));
  v.IdPulsante = idPulsante;
  v.TestoPulsante = testoPulsante;
  return v;
}

VoceGriglia Elenco(int id, std::string didascalia, std::vector<std::string> scelte, int indice) {
  VoceGriglia v;
  v.Id = id;
  v.Didascalia = std::move(didascalia);
  v.Tipo = TipoVoce::Elenco;
  v.Scelte = std::move(scelte);
  v.Indice = indice;
  return v;
}

std::vector<std::string> NomiCalcestruzzi(const Progetto& p) {
  return {p.NomiCls.begin(), p.NomiCls.end()};
}

std::vector<std::string> NomiAcciai(const Progetto& p) {
  return {p.NomiAcciai.begin(), p.NomiAcciai.begin() + 5};
}

std::vector<std::string> Nomi(const std::vector<VoceElenco>& elenco) {
  std::vector<std::string> v;
  v.reserve(elenco.size());
  for (const VoceElenco& e : elenco) v.push_back(e.Nome);
  return v;
}

// A site list whose comune the archive lacks: what is known is shown, in red, as the list's
// own last choice, never the first name of the list (which the project did not name).
VoceGriglia ElencoSito(int id, std::string didascalia, const std::vector<VoceElenco>& elenco,
                       int indice, const std::string& ignoto) {
  VoceGriglia v = Elenco(id, std::move(didascalia), Nomi(elenco), indice);
  if (indice < 0 || static_cast<size_t>(indice) >= elenco.size()) {
    v.Scelte.push_back(ignoto);
    v.Indice = static_cast<int>(v.Scelte.size()) - 1;
    v.Avviso = true;
  }
  return v;
}

std::string Sezione(const DatiCordolo& c) {
  return FormatoNum(c.Base, 1) + " x " + FormatoNum(c.Altezza, 1);
}

void CategoriaSolaio(const Progetto& p, CategoriaGriglia& c) {
  using namespace idgriglia;
  c.Didascalia = "Dati solaio    [ dimensioni in cm ]";
  auto& v = c.Voci;
  v.push_back(Testo(LatoX, "Lato X", FormatoNum(p.LatoX, 1)));
  v.push_back(Testo(LatoY, "Lato Y", FormatoNum(p.LatoY, 1)));
  v.push_back(Testo(BaseTravetti, "Base travetti", FormatoNum(p.BaseTravetti, 1)));
  v.push_back(Testo(AltezzaTravetti, "Altezza travetti", FormatoNum(p.AltezzaTravetti, 1)));
  v.push_back(Testo(InterasseTravetti, "Interasse travetti", FormatoNum(p.InterasseTravetti, 1)));
  v.push_back(Pulsante(idgriglia::ArmaturaTravetti, "Armatura travetti", "", idpulsante::ArmaturaTravetti,
                       kPulsanteArmatura));
  v.push_back(Testo(SpessoreCappa, "Spessore cappa", FormatoNum(p.SpessoreCappa, 1)));
  // Beams resting on the joists are not embedded in the supports.
  if (!Opere(p.ClasseForo).TraviSuiTravetti)
    v.push_back(Testo(ProfInnesto, "Profondità innesto travi", FormatoNum(p.ProfInnesto, 1)));
  v.push_back(Elenco(Calcestruzzo, "Calcestruzzo", NomiCalcestruzzi(p), p.IndCls));
  v.push_back(Elenco(Acciaio, "Acciaio", NomiAcciai(p), p.IndAcciaio));
  v.push_back(Elenco(LivConoscenza, "Livello di conoscenza",
                     {TestoLivConoscenza(0), TestoLivConoscenza(1), TestoLivConoscenza(2)},
                     p.LivConoscenza));
}

void CategoriaPostOperam(const Progetto& p, CategoriaGriglia& c) {
  using namespace idgriglia;
  c.Didascalia = "Stato post-operam";
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  if (s.Foro <= 0) return;
  auto& v = c.Voci;
  v.push_back(Testo(DimXForo, "Dimensione X del foro", FormatoNum(s.DimXForo, 1)));
  v.push_back(Testo(DistXForo, "Distanza X del foro", FormatoNum(s.DistXForo, 1)));
  v.push_back(Testo(DimYForo, "Dimensione Y del foro", FormatoNum(s.DimYForo, 1)));
  v.push_back(Testo(DistYForo, "Distanza Y del foro", FormatoNum(s.DistYForo, 1)));
  const OpereMetodo opere = Opere(p.ClasseForo);
  if (opere.MembriX)
    v.push_back(Pulsante(CordoliX, opere.Cerchiatura ? "Cordoli cerchiatura dir. X" : "Travi dir. X",
                         Sezione(s.CordX), idpulsante::CordoliX, kPulsanteCambia));
  if (opere.MembriY)
    v.push_back(Pulsante(CordoliY, opere.Cerchiatura ? "Cordoli cerchiatura dir. Y" : "Travi dir. Y",
                         Sezione(s.CordY), idpulsante::CordoliY, kPulsanteCambia));
  if (opere.TravettiSecondari) {
    v.push_back(Testo(BaseTravSec, "Base travetti secondari", FormatoNum(s.BaseTravSec, 1)));
    v.push_back(Testo(IntTravSec, "Interasse travetti secondari", FormatoNum(s.IntTravSec, 1)));
    v.push_back(Pulsante(ArmaturaSecondari, "Armatura travetti secondari", "", idpulsante::ArmaturaSecondari,
                         kPulsanteArmatura));
  }
  v.push_back(Elenco(ClsCordoli, "Calcestruzzo", NomiCalcestruzzi(p), s.IndClsCordoli));
  v.push_back(Elenco(AcciaioCordoli, "Acciaio", NomiAcciai(p), s.IndAcciaioCordoli));
}

void CategoriaCarichi(const Progetto& p, CategoriaGriglia& c) {
  using namespace idgriglia;
  c.Didascalia = "Carichi   [ daN/mq ]";
  auto& v = c.Voci;
  std::vector<std::string> usi;
  for (int k = 0; k < kNumeroUsi; ++k) usi.push_back(NomeUso(static_cast<UsoSolaio>(k)));
  v.push_back(Elenco(Tipologia, "Tipologia", usi, static_cast<int>(p.Tipologia)));
  if (CoperturaAFalda(p))
    v.push_back(Testo(AngoloFalda, "Angolo inclinazione falda", FormatoNum(p.AngoloFalda, 1)));
  // Loads the analysis refused to compute are those of an earlier computation: the row says so.
  v.push_back(Pulsante(CalcoloCarichi, "Calcolo carichi",
                       p.CarichiRifiutati ? "Carichi non calcolati: " + p.MotivoCarichi : std::string(),
                       idpulsante::AnalisiCarichi, kPulsanteCarichi));
  v.back().Avviso = p.CarichiRifiutati;
  for (const ValoreCarico& c : ValoriCarico())
    if (ValorePresente(c, p)) v.push_back(Testo(c.Id, NomeValore(c), FormatoNum(p.*c.Valore, DecimaliValore(c))));
}

void CategoriaLocalita(const Progetto& p, CategoriaGriglia& c) {
  using namespace idgriglia;
  c.Didascalia = "Localizzazione dell'intervento";
  auto& v = c.Voci;
  v.push_back(Pulsante(AiutoLocalita, "Aiuto per località", "", idpulsante::RicercaComune,
                       kPulsanteComune));
  const bool noto = ComuneSelezionato(p);
  const ElenchiLocalita elenchi = Elenchi(p);
  v.push_back(ElencoSito(Regione, "Regione", elenchi.Regioni, noto ? p.IndRegione : -1, "Sconosciuta"));
  v.push_back(ElencoSito(Provincia, "Provincia", elenchi.Province, noto ? p.IndProvincia : -1, "Sconosciuta"));
  v.push_back(ElencoSito(Comune, "Comune", elenchi.Comuni, noto ? p.IndComune : -1,
                         "Sconosciuto (codice " + CodiceIstat(p.CodComune) + ")"));
  if (Copertura(p)) {
    // An altitude the table could not give is shown as such, never as a 0 m that looks measured.
    v.push_back(Testo(Altitudine, "Altitudine  s.l.m. (m)",
                      p.AltitudineIgnota.empty() ? FormatoNumD(p.Altitudine, 1) : "Non nota"));
    v.push_back(Testo(TrNeve, "Periodo ritor. neve Tr (anni)", std::to_string(p.TrNeve)));
  }
}

}  // namespace

const VoceGriglia* ModelloGriglia::Trova(int id) const {
  for (const CategoriaGriglia& c : Categorie)
    for (const VoceGriglia& v : c.Voci)
      if (v.Id == id) return &v;
  return nullptr;
}

const VoceGriglia* ModelloGriglia::TrovaDidascalia(const std::string& didascalia) const {
  for (const CategoriaGriglia& c : Categorie)
    for (const VoceGriglia& v : c.Voci)
      if (v.Didascalia == didascalia) return &v;
  return nullptr;
}

ModelloGriglia CostruisciGriglia(const Progetto& p) {
  ModelloGriglia m;
  CategoriaSolaio(p, m.Categorie[0]);
  CategoriaPostOperam(p, m.Categorie[1]);
  CategoriaCarichi(p, m.Categorie[2]);
  CategoriaLocalita(p, m.Categorie[3]);
  return m;
}

int CodiceEvidenziazione(int id, StatoOpera stato3D) {
  using namespace idgriglia;
  switch (id) {
    case LatoX: return 0;
    case LatoY: return 1;
    case BaseTravetti: return 2;
    case AltezzaTravetti: return 3;
    case InterasseTravetti: return 4;
    case SpessoreCappa: return 5;
    default: break;
  }
  if (stato3D == StatoOpera::Ante) return -1;
  switch (id) {
    case DimXForo: return 6;
    case DimYForo: return 7;
    case DistXForo: return 8;
    case DistYForo: return 9;
    default: return -1;
  }
}
