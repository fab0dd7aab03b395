// The model builder: sections, concretes, segments, loads and end restraints of one state's member.
#include "analysis/frame/costruzione_modello.h"

#include <cmath>
#include <vector>

#include "model/armature_membri.h"
#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/luci_membri.h"
#include "model/materiali.h"
#include "model/stato.h"
#include "model/unita.h"

namespace {

// Where a segment lies along the member: the slab before the opening zone, the stretch along
// the opening, the slab after it, or the whole member.
enum class Tratto { Prima, Foro, Dopo, Intero };

struct Segmento {
  Tratto Posizione;
  int SlotMat;  // IndMatTelaio slot
  int SlotSez;  // IndSezTelaio slot
  float L;      // cm
};

// A segment under half a millimetre is what is left of a zero length after the sums of typed
// decimals in single precision: a few hundred-thousandths of a cm, which AggiungiAsta may drop
// (so the loads of the following segments would miss their element) or lay as an element so
// much stiffer than the others that the solution cannot balance it.
constexpr float LunghezzaMinima = 0.05f;  // cm

const char* NomeTratto(Tratto t) {
  switch (t) {
    case Tratto::Prima: return "prima del foro";
    case Tratto::Foro: return "lungo il foro";
    case Tratto::Dopo: return "dopo il foro";
    case Tratto::Intero: break;
  }
  return "della trave";
}

// The members across the opening along X span between their bearings as built; a model asked of a
// state that builds none keeps the opening's size.
float LuceX(const Progetto& p, StatoOpera stato) {
  const LuceTrasversale l = LuceMembriX(p, stato);
  return l.Presente ? l.Luce() : p.Stato[stato].DimXForo;
}

std::vector<Segmento> Segmenti(const Progetto& p, StatoOpera stato, TipoModello modello) {
  const StatoSolaio& d = p.Stato[stato];
  const GeometriaStato g = GeometriaDelloStato(p, stato);
  const bool prima = g.SolaioPrimaY, dopo = g.SolaioDopoY;
  const float ln = g.ZonaForoYIni;
  const float lf = g.DopoForoY;
  const float bX = d.CordX.Base;
  std::vector<Segmento> s;
  switch (modello) {
    case TipoModello::Travetto: s.push_back({Tratto::Intero, 1, 2, p.LatoY}); break;
    case TipoModello::TraveX: s.push_back({Tratto::Intero, 0, 0, LuceX(p, stato)}); break;
    case TipoModello::TravettoSecondario: s.push_back({Tratto::Intero, 0, 3, LuceX(p, stato)}); break;
    case TipoModello::TravettoBordo:
    case TipoModello::CordoloY: {
      const bool bordo = modello == TipoModello::TravettoBordo;
      const int sezSolaio = bordo ? 2 : 4;
      // An opening that cuts no joist leaves the trimmer along Y alone: no joist continues it.
      const bool travetti = bordo || TravettiTagliati(p, stato);
      if (prima && travetti) s.push_back({Tratto::Prima, 1, sezSolaio, bX / 2 + ln});
      // Between the axes of the two trimmers; where the opening zone reaches a side of the
      // slab there is no trimmer on that side and the stretch runs to the support, so that the
      // model is as long as the slab.
      float lungForo = bX + d.DimYForo;
      if (!prima || !dopo) {
        const float inizio = prima ? ln + bX / 2 : 0.0f;
        const float fine = dopo ? p.LatoY - lf + bX / 2 : p.LatoY;
        lungForo = fine - inizio;
      }
      if (bordo)
        s.push_back({Tratto::Foro, 1, 2, lungForo});
      else
        s.push_back({Tratto::Foro, 0, 1, lungForo});
      if (dopo && travetti) s.push_back({Tratto::Dopo, 1, sezSolaio, lf - bX / 2});
      break;
    }
    case TipoModello::TraveY:
      if (prima) s.push_back({Tratto::Prima, 0, 1, ln});
      s.push_back({Tratto::Foro, 0, 1, d.DimYForo});
      if (dopo) s.push_back({Tratto::Dopo, 0, 1, lf});
      break;
    case TipoModello::Nessuno: break;
  }
  return s;
}

}  // namespace

bool ModelloValido(TipoModello modello) {
  switch (modello) {
    case TipoModello::Travetto:
    case TipoModello::TraveX:
    case TipoModello::TravettoBordo:
    case TipoModello::CordoloY:
    case TipoModello::TraveY:
    case TipoModello::TravettoSecondario: return true;
    case TipoModello::Nessuno: break;
  }
  return false;
}

bool ModelloInPiano(const Progetto& p, TipoModello modello) {
  return std::fabs(AngoloFaldaEffettivo(p)) < 0.01f || modello == TipoModello::TraveX ||
         modello == TipoModello::TravettoSecondario;
}

void PreparaModello(ModelloTelaio& m, const Progetto& p, StatoOpera stato) {
  CreaSezioni(m, p, stato);
  CreaMateriali(m, p, stato);
}

void CreaSezioni(ModelloTelaio& m, const Progetto& p, StatoOpera stato) {
  const StatoSolaio& d = p.Stato.at(stato);
  const bool cappa = p.SpessoreCappa > 0;
  // A joist family of web bw and spacing i: a T-section with the topping as flange, or the bare
  // web without topping.
  auto travetto = [&](float bw, float interasse) {
    return cappa ? TrovaSezione(m, 2, {bw, interasse, p.AltezzaTravetti, p.SpessoreCappa, 0, 0})
                 : TrovaSezione(m, 1, {bw, p.AltezzaTravetti, 0, 0, 0, 0});
  };
  m.IndSezTelaio[0] = TrovaSezione(m, 1, {d.CordX.Base, d.CordX.Altezza, 0, 0, 0, 0});
  m.IndSezTelaio[1] = TrovaSezione(m, 1, {d.CordY.Base, d.CordY.Altezza, 0, 0, 0, 0});
  m.IndSezTelaio[2] = travetto(p.BaseTravetti, p.InterasseTravetti);
  m.IndSezTelaio[3] = travetto(d.BaseTravSec, d.IntTravSec);
  const int tagliati = GeometriaDelloStato(p, stato).NumTravetti.Tagliati;
  const float n = static_cast<float>(tagliati < 1 ? 1 : tagliati);
  m.IndSezTelaio[4] = travetto(n * p.BaseTravetti / 2, n * p.InterasseTravetti / 2);
}

void CreaMateriali(ModelloTelaio& m, const Progetto& p, StatoOpera stato) {
  auto materiale = [&](int indice) {
    const RecCalcestruzzo c = CalcestruzzoCatalogo(indice);
    return TrovaMateriale(m, c.Ecm, c.G, c.Peso, c.Nome);
  };
  m.IndMatTelaio[0] = materiale(p.Stato.at(stato).IndClsCordoli);
  m.IndMatTelaio[1] = materiale(p.IndCls);
}

RisultatoModello CostruisciModello(ModelloTelaio& m, const Progetto& p, const ComponentiCarichi& carichi,
                                   StatoOpera stato, TipoModello modello) {
  RisultatoModello ris;
  if (!StatoNoto(stato) || !ModelloValido(modello)) {
    ris.Valido = false;
    ris.Messaggio = "Modello di calcolo non previsto per questa configurazione del solaio.";
    return ris;
  }
  const std::vector<Segmento> segmenti = Segmenti(p, stato, modello);
  // Refused before anything is laid, so that the store stays as it was.
  for (const Segmento& s : segmenti) {
    if (!(s.L >= LunghezzaMinima) || !std::isfinite(s.L)) {
      ris.Valido = false;
      ris.Messaggio = std::string("Impossibile costruire il modello di calcolo: il tratto ") +
                      NomeTratto(s.Posizione) + " ha lunghezza " +
                      (s.L > 0 ? "quasi nulla" : "nulla o negativa") + " (" +
                      FormatoNum(s.L, 2) +
                      " cm). Controllare la posizione e le dimensioni del foro e la larghezza "
                      "dei cordoli.";
      return ris;
    }
  }

  const StatoSolaio& d = p.Stato[stato];
  m.LunghezzaModello = 0;
  m.QuotaMediaModello = 0;
  float c = 1, s = 0;
  const bool piano = ModelloInPiano(p, modello);
  if (!piano) SenCosFalda(p, c, s);
  for (const Segmento& seg : segmenti) {
    const float x1 = m.LunghezzaModello, x2 = x1 + seg.L;
    AggiungiAsta(m, x1 * c, x1 * s, x2 * c, x2 * s,
                 m.IndMatTelaio[static_cast<size_t>(seg.SlotMat)],
                 m.IndSezTelaio[static_cast<size_t>(seg.SlotSez)]);
    m.LunghezzaModello = x2;
  }
  if (!piano) m.QuotaMediaModello = m.LunghezzaModello * s * 0.5f;

  DimensionaCasi(m, 3);
  const float g1 = DaNm2InDaNcm2(p.G1), g2 = DaNm2InDaNcm2(p.G2), qG = CaricoVariabileGoverno(p);
  if (modello == TipoModello::TravettoBordo || modello == TipoModello::CordoloY ||
      modello == TipoModello::TraveY)
    for (int n = 0; n < m.NumNodi(); ++n) ImpostaVincoli(m, n, 0, 0, 0);

  const float i = p.InterasseTravetti;
  const GeometriaStato geo = GeometriaDelloStato(p, stato);
  const int n = geo.NumTravetti.Tagliati;
  const float bX = d.CordX.Base, bY = d.CordY.Base, pY = DaNmInDaNcm(d.CordY.CaricoG2);
  // A slab strip of width w carries the normal and axial components of the slab loads.
  auto striscia = [&](int e, float w) {
    CarichiAsta(m, e, carichi.G1Perp * w, carichi.G1Par * w, carichi.G2Perp * w, carichi.G2Par * w,
                carichi.QPerp * w, carichi.QPar * w);
  };
  // The trimmer or beam along Y: its own weight, the slab's G2 and live load on its own width and
  // its additional line load, with what a strip beside it hands it (g1s, g2s, qs per unit length),
  // split along and across the member.
  auto traveY = [&](int e, float g1s, float g2s, float qs) {
    const float g1Y = PesoProprioSezione(m, m.IndMatTelaio[0], m.IndSezTelaio[1]) + g1s;
    const float g2Y = g2 * bY + pY + g2s;
    CarichiAsta(m, e, g1Y * c, g1Y * s, g2Y * c, g2Y * s, carichi.QPerp * bY + qs * c, carichi.QPar * bY + qs * s);
  };
  for (size_t e = 0; e < segmenti.size(); ++e) {
    const int k = static_cast<int>(e);
    const Tratto t = segmenti[e].Posizione;
    switch (modello) {
      case TipoModello::Travetto: striscia(k, i); break;
      case TipoModello::TraveX: {
        // Besides the cut joists' strip, the beam carries its own weight and the additional
        // line load the designer gives it: without them the beam would be checked under-loaded.
        const float w = (LuceTravettiTagliati(p, stato) + bX) / 2;
        const float S = PesoProprioSezione(m, m.IndMatTelaio[0], m.IndSezTelaio[0]);
        const float pX = DaNmInDaNcm(d.CordX.CaricoG2);
        CarichiAsta(m, k, g1 * w + S, 0, g2 * w + pX, 0, qG * w, 0);
        break;
      }
      case TipoModello::TravettoBordo: striscia(k, t == Tratto::Foro ? i / 2 : i); break;
      case TipoModello::CordoloY:
        if (t == Tratto::Foro)
          traveY(k, 0, 0, 0);
        else
          striscia(k, n * i / 2);
        break;
      case TipoModello::TraveY:
        if (t == Tratto::Foro) {
          traveY(k, 0, 0, 0);
        } else {
          // The beam runs the whole length: beside the opening the secondary joists hand it half
          // the strip between the beams, and its own width carries finishes and live load there
          // just as along the opening.
          const float w = d.DimXForo / 2;
          traveY(k, DaNm2InDaNcm2(p.G1Sec) * w, DaNm2InDaNcm2(p.G2Sec) * w, DaNm2InDaNcm2(carichi.QCombSec) * w);
        }
        break;
      case TipoModello::TravettoSecondario: {
        const float w = d.IntTravSec;
        CarichiAsta(m, k, DaNm2InDaNcm2(p.G1Sec) * w, 0, DaNm2InDaNcm2(p.G2Sec) * w, 0, DaNm2InDaNcm2(carichi.QCombSec) * w,
                    0);
        break;
      }
      case TipoModello::Nessuno: break;
    }
  }

  // The members along X that meet the member rest on it: their reactions are point loads, as
  // nodal values of the opposite sign to the action, on the nodes where they meet it: the end of
  // the slab before the opening (node 1) and the start of the slab after it. Where the opening
  // reaches a side of the slab no member is built there and nothing rests on the model.
  const bool prima = geo.SolaioPrimaY, dopo = geo.SolaioDopoY;
  auto puntuale = [&](int nodo, float v0, float v1, float v2) {
    if (nodo >= m.NumNodi()) return;
    m.CasiCarico[0].Nodali3[static_cast<size_t>(nodo)] = -v0;
    m.CasiCarico[1].Nodali3[static_cast<size_t>(nodo)] = -v1;
    m.CasiCarico[2].Nodali3[static_cast<size_t>(nodo)] = -v2;
  };
  // Without cut joists the trimmer along Y is the whole model: the trimmers along X meet it at its
  // bearings, where their reactions go straight into the restraints.
  if (modello == TipoModello::TravettoBordo ||
      (modello == TipoModello::CordoloY && TravettiTagliati(p, stato))) {
    const LatiMembri lati = LatiDeiMembri(p, stato);
    const bool sotto = prima && lati.XPrima, sopra = dopo && lati.XDopo;
    const int nodoSopra = prima ? 2 : 1;
    // Each member along X hands half of what it carries itself to each of its two bearings, on
    // the span it is built and modelled on: its own weight (g1) and its additional line load
    // (g2), the same loads its own model carries, so that the two models agree.
    const float luceX = LuceX(p, stato);
    const float pesoX = PesoProprioSezione(m, m.IndMatTelaio[0], m.IndSezTelaio[0]);
    const float W = pesoX * luceX * 0.5f;
    const float WG2 = DaNmInDaNcm(d.CordX.CaricoG2) * luceX * 0.5f;
    if (modello == TipoModello::TravettoBordo) {
      // The beam is built past the axis of the joist it rests on: that stretch weighs on the
      // joist too.
      const float Wa = pesoX * LunghezzaSulTravetto(p, stato);
      // Each beam carries half the span of the cut joists on its side; the edge joist takes
      // half of that.
      const float ln = geo.ZonaForoYIni;
      const float lf = geo.DopoForoY;
      auto trave = [&](int nodo, float luce) {
        const float P = n * i * luce / 4;
        puntuale(nodo, P * g1 + Wa, P * g2 + WG2, P * qG);
      };
      if (sotto) trave(1, ln);
      if (sopra) trave(nodoSopra, lf);
    } else {
      if (sotto) puntuale(1, W, WG2, 0);
      if (sopra) puntuale(nodoSopra, W, WG2, 0);
    }
  }
  ris.NumSegmenti = m.NumAste();
  return ris;
}

void CarichiAsta(ModelloTelaio& m, int asta, float g1Perp, float g1Par, float g2Perp,
                 float g2Par, float qPerp, float qPar) {
  // The frame's loads are positive towards -y' and towards the start node: the slab's loads
  // go in with reversed sign, so that a sagging moment comes out positive in the tables.
  const size_t e = static_cast<size_t>(asta);
  m.CasiCarico.at(0).Q2.at(e) = -g1Perp;
  m.CasiCarico.at(1).Q2.at(e) = -g2Perp;
  m.CasiCarico.at(2).Q2.at(e) = -qPerp;
  m.CasiCarico.at(0).Q1.at(e) = -g1Par;
  m.CasiCarico.at(1).Q1.at(e) = -g2Par;
  m.CasiCarico.at(2).Q1.at(e) = -qPar;
}

bool TravettiTagliati(const Progetto& p, StatoOpera stato) {
  return GeometriaDelloStato(p, stato).NumTravetti.Tagliati > 0;
}

float CaricoVariabileGoverno(const Progetto& p) {
  return DaNm2InDaNcm2(CombinaVariabili(p.Q, p.QNeve, p.Psi0Q, p.Psi0Neve).Valore);
}

float LuceTravettiTagliati(const Progetto& p, StatoOpera stato) {
  const StatoSolaio& d = p.Stato.at(stato);
  const float r = GeometriaDelloStato(p, stato).DopoForoY;
  return r > d.DistYForo ? r : d.DistYForo;
}

float PesoProprioSezione(const ModelloTelaio& m, int mat, int sez) {
  // cm2 times kg/m3 gives kg/cm after dividing by 1e6, taken as daN/cm.
  return static_cast<float>(static_cast<double>(m.Sezioni.at(static_cast<size_t>(sez)).Area) *
                            m.Materiali.at(static_cast<size_t>(mat)).Peso / 1000000.0);
}

void CodiciVincolo(const Progetto& p, StatoOpera stato, TipoModello modello, int variante, int& codIni,
                   int& codFin) {
  const bool massimo = variante != 0;
  // No model, no restraint to read.
  codIni = codFin = 0;
  switch (modello) {
    case TipoModello::Travetto:
    case TipoModello::TravettoBordo:
    case TipoModello::CordoloY:
    case TipoModello::TraveY:
      codIni = massimo ? p.ArmTrav.VincMaxIni : p.ArmTrav.VincMinIni;
      codFin = massimo ? p.ArmTrav.VincMaxFin : p.ArmTrav.VincMinFin;
      break;
    case TipoModello::TraveX:
      codIni = codFin = massimo ? 1 : 0;
      break;
    case TipoModello::TravettoSecondario: {
      const ArmaturaTravetti& a = p.Stato.at(stato).ArmTravSec;
      codIni = massimo ? a.VincMaxIni : a.VincMinIni;
      codFin = massimo ? a.VincMaxFin : a.VincMinFin;
      break;
    }
    case TipoModello::Nessuno: break;
  }
}

void VincoliEstremi(ModelloTelaio& m, int codIni, int codFin) {
  if (m.NumNodi() == 0) return;
  ImpostaVincoli(m, 0, codIni == 4 ? 1 : 0, 1, 1);
  ImpostaVincoli(m, m.NumNodi() - 1, codFin == 4 ? 1 : 0, 1, 0);
}
