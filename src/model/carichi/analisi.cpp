// The load analysis of a joist slab: structural and non-structural permanent loads, variable
// load by category and the snow load of roofs.
#include "model/carichi/analisi.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/carichi/cataloghi.h"

namespace carichi {

namespace {

constexpr double kVPredefinito = 0.6;   // coefficient of variation of the annual snow maxima
constexpr double kQuotaDatiLocali = 1500; // m, above it NTC 2018 asks for local snow data
constexpr double kQuotaNeveAlta = 1000;   // m, above it snow takes the psi of category 20

bool Finito(double x) { return std::isfinite(x); }

// A thickness or unit weight that must be finite and not negative.
bool NonNegativo(double x) { return Finito(x) && x >= 0; }

std::optional<std::string> ControllaGeometria(const DatiCarichi& d) {
  if (!Finito(d.BaseTravetti) || !Finito(d.InterasseTravetti) || !Finito(d.AltezzaTravetti) ||
      !NonNegativo(d.SpessoreCappa))
    return "Dati geometrici del solaio non validi.";
  if (d.BaseTravetti <= 0) return "La base dei travetti deve essere maggiore di zero.";
  if (d.InterasseTravetti <= d.BaseTravetti)
    return "L'interasse dei travetti deve superare la loro base.";
  if (d.AltezzaTravetti < d.SpessoreCappa)
    return "L'altezza del solaio non può essere minore dello spessore della cappa.";
  return std::nullopt;
}

std::optional<std::string> ControllaStrati(const DatiCarichi& d) {
  const bool solaio = d.Uso == UsoSolaio::Solaio;
  const bool falda = d.Uso == UsoSolaio::CoperturaFalda;
  if (!Voce(TipiAlleggerimento(), d.Alleggerimento)) return "Tipo di alleggerimento non valido.";
  if (!falda && !Voce(TipiControsoffitto(), d.Controsoffitto))
    return "Tipo di controsoffitto non valido.";
  if (!falda && !Voce(ClassiTramezzi(), d.Tramezzi)) return "Classe dei tramezzi non valida.";
  if (!Voce(TipiImpermeabilizzazione(), d.Impermeabilizzazione))
    return "Tipo di impermeabilizzazione non valido.";
  if (falda && !Voce(TipiManto(), d.Manto)) return "Tipo di manto di copertura non valido.";
  if (!solaio && !Voce(TipiIsolante(), d.Isolante)) return "Tipo di isolante non valido.";
  if (PesoCalcestruzzo(d.CodClsCarichi) < 0) return "Classe di peso del calcestruzzo non valida.";
  const double valori[] = {d.SpessoreIntonaco, d.SpessoreMassetto, d.PesoMassetto,
                           d.PesoPavimento,    d.SpessoreIsolante, d.PesoIntonaco,
                           d.AltriPermanenti};
  for (double x : valori)
    if (!NonNegativo(x)) return "Spessori, pesi e carichi non possono essere negativi.";
  if (d.CatQ < 0 || d.CatQ > CatCoperturaH) return "Categoria del carico variabile non valida.";
  return std::nullopt;
}

std::optional<std::string> ControllaSito(const DatiCarichi& d) {
  if (!Finito(d.Altitudine)) return "Quota del sito non valida.";
  if (!Voce(ClassiEsposizione(), d.Esposizione)) return "Classe di esposizione non valida.";
  if (d.ZonaImposta < 0 || d.ZonaImposta > 4) return "Zona di carico neve non valida.";
  if (d.TrNeve < 2) return "Il periodo di ritorno del carico neve deve essere di almeno 2 anni.";
  if (!NonNegativo(d.CoeffVariazione) || !NonNegativo(d.CoeffTermico) ||
      !NonNegativo(d.QskLocale))
    return "Parametri del carico neve non validi.";
  if (d.Uso == UsoSolaio::CoperturaFalda &&
      (!Finito(d.AngoloFalda) || d.AngoloFalda < 0 || d.AngoloFalda > 90))
    return "L'inclinazione della falda deve essere compresa fra 0 e 90 gradi.";
  return std::nullopt;
}

// A layer of thickness t (cm) and unit weight w (daN/m3).
VoceCarico Strato(std::string nome, double t, double w) {
  return {std::move(nome), t, w, t / 100.0 * w};
}

// A layer given by its load (daN/m2).
VoceCarico Peso(std::string nome, double q) { return {std::move(nome), -1, -1, q}; }

void CalcolaG1(const DatiCarichi& d, RisultatoCarichi& r) {
  const double gc = PesoCalcestruzzo(d.CodClsCarichi);
  const double hn = d.AltezzaTravetti - d.SpessoreCappa;          // cm, depth below the topping
  const double quotaNervature = d.BaseTravetti / d.InterasseTravetti;
  const VoceMateriale& blocco = *Voce(TipiAlleggerimento(), d.Alleggerimento);
  r.VociG1.push_back(Strato("Soletta (cappa) in " + NomeClasseCls(d.CodClsCarichi),
                            d.SpessoreCappa, gc));
  r.VociG1.push_back({"Nervature dei travetti (quota " + std::to_string(static_cast<int>(
                          std::lround(quotaNervature * 100))) + "% della superficie)",
                      hn, gc, quotaNervature * hn / 100.0 * gc});
  r.VociG1.push_back({blocco.Nome, hn, blocco.Valore,
                      (1.0 - quotaNervature) * hn / 100.0 * blocco.Valore});
  r.VolumeCls = d.SpessoreCappa / 100.0 + quotaNervature * hn / 100.0;
}

void CalcolaG2(const DatiCarichi& d, RisultatoCarichi& r) {
  const bool solaio = d.Uso == UsoSolaio::Solaio;
  const bool falda = d.Uso == UsoSolaio::CoperturaFalda;
  auto& v = r.VociG2;
  v.push_back(Strato("Intonaco all'intradosso", d.SpessoreIntonaco, d.PesoIntonaco * 100.0));
  if (!falda && d.Controsoffitto != 0) {
    const VoceMateriale& c = *Voce(TipiControsoffitto(), d.Controsoffitto);
    v.push_back(Peso(c.Nome, c.Valore));
  }
  if (!falda && d.SpessoreMassetto > 0)
    v.push_back(Strato(solaio ? "Massetto" : "Massetto delle pendenze", d.SpessoreMassetto,
                       d.PesoMassetto));
  if (solaio) {
    const VoceMateriale* p = Voce(TipiPavimento(), d.Pavimento);
    v.push_back(Peso("Pavimento e allettamento" + (p ? " (" + p->Nome + ")" : std::string()),
                     d.PesoPavimento));
  }
  if (d.Impermeabilizzazione != 0) {
    const VoceMateriale& w = *Voce(TipiImpermeabilizzazione(), d.Impermeabilizzazione);
    v.push_back(Peso(w.Nome, w.Valore));
  }
  if (!solaio) {
    const VoceMateriale& iso = *Voce(TipiIsolante(), d.Isolante);
    if (iso.Valore > 0 && d.SpessoreIsolante > 0)
      v.push_back(Strato("Isolante termico: " + iso.Nome, d.SpessoreIsolante, iso.Valore));
  }
  if (falda) {
    const VoceMateriale& m = *Voce(TipiManto(), d.Manto);
    v.push_back(Peso("Manto di copertura: " + m.Nome, m.Valore));
  }
  if (!falda && (solaio || d.Tramezzi != 0)) {
    const VoceMateriale& t = *Voce(ClassiTramezzi(), d.Tramezzi);
    v.push_back(Peso(d.Tramezzi == 0 ? t.Nome : "Tramezzi: carico equivalente (" + t.Nome + ")",
                     t.Valore));
    r.CaricoTramezzi = t.Valore;
  }
  if (d.AltriPermanenti > 0)
    v.push_back(Peso("Altri carichi permanenti non strutturali", d.AltriPermanenti * 100.0));
}

std::optional<std::string> CalcolaNeve(const DatiCarichi& d, const ProvinciaDiComune& provincia,
                                       RisultatoCarichi& r) {
  DettaglioNeve& n = r.Neve;
  const ProvinciaSito ps =
      provincia ? provincia(d.CodComune) : ProvinciaSito{ProvinciaDaComune(d.CodComune), ""};
  n.CodProvincia = ps.Codice;
  n.Provincia = ps.Nome;
  n.ZonaImposta = d.ZonaImposta != 0;
  n.Zona = n.ZonaImposta ? static_cast<ZonaNeve>(d.ZonaImposta) : ZonaNevePerProvincia(ps.Codice);
  if (n.Zona == ZonaNeveIgnota)
    return "Provincia del comune " + std::to_string(d.CodComune) +
           " non riconosciuta: impossibile stabilire la zona di carico neve.";
  n.Altitudine = d.Altitudine;
  n.Qsk = Qsk(n.Zona, d.Altitudine);
  n.Oltre1500 = d.Altitudine > kQuotaDatiLocali;
  if (n.Oltre1500 && d.QskLocale > 0) {
    // Local data may replace the formula, never below the load at 1500 m.
    n.Qsk = std::max(d.QskLocale, Qsk(n.Zona, kQuotaDatiLocali));
    n.QskDaDatiLocali = true;
  }
  n.Alfa = d.Uso == UsoSolaio::CoperturaFalda ? d.AngoloFalda : 0.0;
  n.Mu1 = Mu1(n.Alfa);
  const VoceMateriale& e = *Voce(ClassiEsposizione(), d.Esposizione);
  n.Esposizione = e.Nome;
  n.CE = e.Valore;
  n.Ct = d.CoeffTermico > 0 ? d.CoeffTermico : 1.0;
  n.TR = d.TrNeve;
  n.V = d.CoeffVariazione > 0 ? d.CoeffVariazione : kVPredefinito;
  n.AlphaR = CoeffRitorno(n.TR, n.V);
  n.Qs = n.Mu1 * n.Qsk * n.CE * n.Ct * n.AlphaR;
  r.QNeve = n.Qs * 100.0;
  r.ConNeve = true;
  return std::nullopt;
}

double Somma(const std::vector<VoceCarico>& v) {
  double s = 0;
  for (const VoceCarico& x : v) s += x.Carico;
  return s;
}

}  // namespace

RisultatoCarichi AnalizzaCarichi(const DatiCarichi& d, const ProvinciaDiComune& provincia) {
  RisultatoCarichi r;
  const bool tetto = d.Uso != UsoSolaio::Solaio;
  std::optional<std::string> errore = ControllaGeometria(d);
  if (!errore) errore = ControllaStrati(d);
  if (!errore && tetto) errore = ControllaSito(d);
  if (errore) {
    r.Messaggio = *errore;
    return r;
  }
  CalcolaG1(d, r);
  CalcolaG2(d, r);
  r.G1 = Somma(r.VociG1);
  r.G2 = Somma(r.VociG2);
  const CategoriaCarico& cq = *Categoria(d.CatQ);
  r.NomeCatQ = cq.Nome;
  r.Q = cq.Qk;
  r.Psi0Q = cq.Psi0;
  r.Psi1Q = cq.Psi1;
  r.Psi2Q = cq.Psi2;
  r.CatNeve = d.Altitudine > kQuotaNeveAlta ? CatNeveAlta : CatNeveBassa;
  const CategoriaCarico& cn = *Categoria(r.CatNeve);
  r.Psi0Neve = cn.Psi0;
  r.Psi1Neve = cn.Psi1;
  r.Psi2Neve = cn.Psi2;
  if (tetto) {
    if (auto e = CalcolaNeve(d, provincia, r)) {
      r = RisultatoCarichi{};
      r.Messaggio = *e;
      return r;
    }
  }
  r.Ok = true;
  return r;
}

}  // namespace carichi
