// The program's side of the load analysis's RTF member: the project's data sent, the text back.
#include "model/carichi/cliente_rtf.h"

#include "model/carichi/server.h"
#include "model/stato.h"

namespace carichi {

namespace {

// The weight class of the slab's concrete by catalogue index: normal below 11, then the
// lightweight classes D1,4 (11-14), D1,6 (15-18) and D1,8 (19-22).
int ClasseCls(int indCls) {
  if (indCls < 11) return 0;
  if (indCls <= 14) return 3;
  if (indCls <= 18) return 2;
  return 1;
}

}  // namespace

DatiCarichi DatiCarichiProgetto(const Progetto& p, int solaio) {
  DatiCarichi d;
  d.Uso = p.Tipologia == 1   ? UsoSolaio::CoperturaFalda
          : p.Tipologia == 2 ? UsoSolaio::CoperturaPiana
                             : UsoSolaio::Solaio;
  const bool secondario = solaio <= 1 && solaio >= 0;
  d.BaseTravetti = secondario ? p.Stato[static_cast<size_t>(solaio)].BaseTravSec : p.BaseTravetti;
  d.InterasseTravetti =
      secondario ? p.Stato[static_cast<size_t>(solaio)].IntTravSec : p.InterasseTravetti;
  d.AltezzaTravetti = p.AltezzaTravetti;
  d.SpessoreCappa = p.SpessoreCappa;
  d.CodClsCarichi = ClasseCls(p.IndCls);
  d.AngoloFalda = p.Tipologia == 1 ? p.AngoloFalda : 0;
  d.Alleggerimento = p.CarI1;
  d.SpessoreIntonaco = p.CarF3;
  d.Controsoffitto = p.CarI2;
  d.Tramezzi = p.CarI5;
  d.SpessoreMassetto = p.CarF4;
  d.PesoMassetto = p.CarF8;
  d.Pavimento = p.CarI3;
  d.PesoPavimento = p.CarF1;
  d.Impermeabilizzazione = p.CarI4;
  d.Manto = p.CarI6;
  d.Isolante = p.CarI7;
  d.SpessoreIsolante = p.CarF6;
  d.CatQ = p.CatQ;
  d.CatNeve = p.CatNeve;
  d.PesoIntonaco = p.CarD1;
  d.AltriPermanenti = p.CarD2;
  d.CoeffVariazione = p.CarD3;
  d.CoeffTermico = p.CarD4;
  d.QskLocale = p.CarD5;
  d.Altitudine = p.Altitudine;
  d.CodComune = p.CodComune;
  d.TrNeve = p.TrNeve;
  d.Esposizione = p.CarL3;
  d.ZonaImposta = p.CarL2;
  return d;
}

std::string RTFCarichi(const Progetto& p, int solaio) {
  const DatiCarichi d = DatiCarichiProgetto(p, solaio);
  ArrayCarichi in1{};
  ArraySolaio in2{};
  ArraySito loc{};
  ArrayCodici codici{};
  Codifica(d, in2, loc, codici);
  const bool secondario = solaio <= 1 && solaio >= 0;
  const bool copertura = p.Tipologia > 0;
  // The loads travel in daN/cm2; a floor sends no snow.
  in1[0] = (secondario ? p.G1Sec : p.G1) / 10000.0;
  in1[1] = (secondario ? p.G2Sec : p.G2) / 10000.0;
  in1[2] = (secondario ? p.QSec : p.Q) / 10000.0;
  in1[3] = copertura ? (secondario ? p.QNeveSec : p.QNeve) / 10000.0 : 0.0;
  const float psi[6] = {p.Psi0Q, p.Psi1Q, p.Psi2Q, p.Psi0Neve, p.Psi1Neve, p.Psi2Neve};
  for (int k = 0; k < 6; ++k) in1[static_cast<size_t>(4 + k)] = psi[k];

  const auto provincia = [&p](int32_t comune) {
    for (const RecLocalita& r : p.Localita)
      if (r.CodiceComune == comune) return ProvinciaSito{r.CodiceProvincia, r.Provincia};
    return ProvinciaSito{comune / 1000, std::string()};
  };
  ServerCarichi server(provincia);
  std::string testo;
  server.RTFSolai(-1, copertura ? 1 : 0, "Analisi dei carichi", in1, in2, testo);
  return testo;
}

}  // namespace carichi
