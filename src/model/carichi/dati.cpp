// Packing of the load-analysis data into the exchange arrays, slot by slot for each slab use.
#include "model/carichi/dati.h"

#include <cmath>
#include <limits>

namespace carichi {

namespace {

// Where each parameter travels in CarIn2 for one slab use; -1 where the use does not send it.
struct MappaSlot {
  int Controsoffitto, Tramezzi, Massetto, Pavimento, Impermeabilizzazione, PesoPavimento,
      CatQ, PesoMassetto, Cappa, CodCls, Manto, Isolante, SpessoreIsolante, CatNeve;
};

MappaSlot Mappa(UsoSolaio uso) {
  switch (uso) {
    case UsoSolaio::Solaio: return {6, 7, 8, 9, 10, 11, 12, 15, 17, 18, -1, -1, -1, -1};
    // A pitched roof sends the waterproofing in slots 6 and 12; slot 12 decides.
    case UsoSolaio::CoperturaFalda: return {-1, -1, -1, -1, 12, -1, 7, 18, 16, 17, 9, 10, 13, 11};
    case UsoSolaio::CoperturaPiana: break;
  }
  return {6, 7, 8, -1, 9, -1, 10, 18, 16, 17, -1, 13, 12, 19};
}

double Leggi(const ArraySolaio& in2, int slot, double seAssente) {
  return slot >= 0 ? in2[static_cast<size_t>(slot)] : seAssente;
}
int LeggiIntero(const ArraySolaio& in2, int slot, int seAssente) {
  return slot >= 0 ? Intero(in2[static_cast<size_t>(slot)]) : seAssente;
}
void Scrivi(ArraySolaio& in2, int slot, double x) {
  if (slot >= 0) in2[static_cast<size_t>(slot)] = x;
}

UsoSolaio UsoDa(int32_t carL1, const ArraySolaio& in2) {
  if (carL1 == 0) return UsoSolaio::Solaio;
  return Intero(in2[0]) == CodiceCoperturaPiana ? UsoSolaio::CoperturaPiana
                                                : UsoSolaio::CoperturaFalda;
}

DatiCarichi DecodificaSolaio(int32_t carL1, const ArraySolaio& in2) {
  DatiCarichi d;
  d.Uso = UsoDa(carL1, in2);
  const MappaSlot m = Mappa(d.Uso);
  d.BaseTravetti = in2[1];
  d.AltezzaTravetti = in2[2];
  d.InterasseTravetti = in2[3];
  d.Alleggerimento = Intero(in2[4]);
  d.SpessoreIntonaco = in2[5];
  d.Controsoffitto = LeggiIntero(in2, m.Controsoffitto, 0);
  d.Tramezzi = LeggiIntero(in2, m.Tramezzi, 0);
  d.SpessoreMassetto = Leggi(in2, m.Massetto, 0);
  d.Pavimento = LeggiIntero(in2, m.Pavimento, 0);
  d.Impermeabilizzazione = LeggiIntero(in2, m.Impermeabilizzazione, 0);
  d.PesoPavimento = Leggi(in2, m.PesoPavimento, 0);
  d.CatQ = LeggiIntero(in2, m.CatQ, 0);
  d.PesoMassetto = Leggi(in2, m.PesoMassetto, 0);
  d.SpessoreCappa = Leggi(in2, m.Cappa, 0);
  d.CodClsCarichi = LeggiIntero(in2, m.CodCls, 0);
  d.Manto = LeggiIntero(in2, m.Manto, 0);
  d.Isolante = LeggiIntero(in2, m.Isolante, 0);
  d.SpessoreIsolante = Leggi(in2, m.SpessoreIsolante, 0);
  d.CatNeve = LeggiIntero(in2, m.CatNeve, 19);
  d.AngoloFalda = in2[SlotAngolo];
  return d;
}

}  // namespace

// A slot read as a whole number. NaN, infinities and values beyond the int range (whose
// conversion is undefined) give -1, which no catalogue, category, class or code accepts, so
// the analysis refuses the data instead of computing with a garbage index.
int Intero(double x) {
  const double r = std::nearbyint(x);
  if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
    return kInteroNonValido;
  return static_cast<int>(r);
}

void RegistraSito(const DatiCarichi& d, ArraySolaio& in2) {
  const double sito[10] = {d.PesoIntonaco, d.AltriPermanenti, d.CoeffVariazione, d.CoeffTermico,
                           d.QskLocale, d.Altitudine, static_cast<double>(d.CodComune),
                           static_cast<double>(d.TrNeve), static_cast<double>(d.Esposizione),
                           static_cast<double>(d.ZonaImposta)};
  for (int k = 0; k < 10; ++k) in2[static_cast<size_t>(SlotSito + k)] = sito[k];
}

DatiCarichi Decodifica(int32_t carL1, const ArraySolaio& in2, const ArraySito& loc,
                       const ArrayCodici& codici) {
  DatiCarichi d = DecodificaSolaio(carL1, in2);
  d.PesoIntonaco = loc[0];
  d.AltriPermanenti = loc[1];
  d.CoeffVariazione = loc[2];
  d.CoeffTermico = loc[3];
  d.QskLocale = loc[4];
  d.Altitudine = loc[5];
  d.CodComune = codici[0];
  d.TrNeve = codici[1];
  d.Esposizione = codici[2];
  d.ZonaImposta = codici[3];
  return d;
}

DatiCarichi DecodificaSenzaSito(int32_t carL1, const ArraySolaio& in2) {
  ArraySito loc{};
  ArrayCodici codici{};
  for (size_t k = 0; k < loc.size(); ++k) loc[k] = in2[SlotSito + k];
  for (size_t k = 0; k < codici.size(); ++k) codici[k] = Intero(in2[SlotSito + loc.size() + k]);
  return Decodifica(carL1, in2, loc, codici);
}

bool SitoRegistrato(const ArraySolaio& in2) {
  // A computed analysis always has a plaster unit weight or a return period to keep.
  for (size_t k = SlotSito; k < in2.size(); ++k)
    if (in2[k] != 0) return true;
  return false;
}

void Codifica(const DatiCarichi& d, ArraySolaio& in2, ArraySito& loc, ArrayCodici& codici) {
  const MappaSlot m = Mappa(d.Uso);
  in2[0] = CodiceUso(d.Uso);
  in2[1] = d.BaseTravetti;
  in2[2] = d.AltezzaTravetti;
  in2[3] = d.InterasseTravetti;
  in2[4] = d.Alleggerimento;
  in2[5] = d.SpessoreIntonaco;
  Scrivi(in2, m.Controsoffitto, d.Controsoffitto);
  Scrivi(in2, m.Tramezzi, d.Tramezzi);
  Scrivi(in2, m.Massetto, d.SpessoreMassetto);
  Scrivi(in2, m.Pavimento, d.Pavimento);
  Scrivi(in2, m.Impermeabilizzazione, d.Impermeabilizzazione);
  if (d.Uso == UsoSolaio::CoperturaFalda) in2[6] = d.Impermeabilizzazione;
  Scrivi(in2, m.PesoPavimento, d.PesoPavimento);
  Scrivi(in2, m.CatQ, d.CatQ);
  Scrivi(in2, m.PesoMassetto, d.PesoMassetto);
  Scrivi(in2, m.Cappa, d.SpessoreCappa);
  Scrivi(in2, m.CodCls, d.CodClsCarichi);
  Scrivi(in2, m.Manto, d.Manto);
  Scrivi(in2, m.Isolante, d.Isolante);
  Scrivi(in2, m.SpessoreIsolante, d.SpessoreIsolante);
  Scrivi(in2, m.CatNeve, d.CatNeve);
  in2[SlotAngolo] = d.AngoloFalda;
  loc = {d.PesoIntonaco, d.AltriPermanenti, d.CoeffVariazione, d.CoeffTermico, d.QskLocale,
         d.Altitudine};
  codici = {d.CodComune, d.TrNeve, d.Esposizione, d.ZonaImposta};
  RegistraSito(d, in2);
}

SlotRisultati SlotDiRisultato(UsoSolaio uso) {
  switch (uso) {
    case UsoSolaio::Solaio: return {14, -1, 16, -1};
    case UsoSolaio::CoperturaFalda: return {-1, 14, 15, 11};
    case UsoSolaio::CoperturaPiana: break;
  }
  return {14, -1, 15, 19};
}

}  // namespace carichi
