// The input domain's table, the reading of typed numbers and the check of a whole project.
#include "model/dominio.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "model/carichi/cataloghi.h"
#include "model/carichi/dati.h"
#include "model/formato.h"
#include "model/luci_membri.h"
#include "model/numeri_file.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {

using C = Campo;

// The largest bar of the joists' catalogue (DiametroDaIndice), cm: the joist covers leave room
// for it on both faces. The shallowest joist (10 cm) still holds the default covers (2 and 2.5
// cm), which the project file does not store: a file read always meets its covers' bounds.
constexpr double kFerroTravettiMax = 1.6;

// Bounds where the code gives none are those no real slab exceeds: a joist slab spans at most a
// few metres, so a side of 30 m, a joist 1 m deep or a member 1 m wide is already far outside
// practice, yet nothing a user types for a real building is refused.
const std::array<DefinizioneCampo, static_cast<size_t>(C::Numero_)> kTabella = {{
    {C::LatoX, "Lato X", "cm", 50, 3000, 1, false},
    {C::LatoY, "Lato Y", "cm", 50, 2000, 1, false},
    {C::BaseTravetti, "Base travetti", "cm", 4, 40, 1, false},
    {C::AltezzaTravetti, "Altezza travetti", "cm", 10, 100, 1, false},
    {C::InterasseTravetti, "Interasse travetti", "cm", 5, 200, 1, false},
    {C::SpessoreCappa, "Spessore cappa", "cm", 0, 30, 1, false},
    {C::ProfInnesto, "Profondità innesto travi", "cm", 0, 100, 1, false},
    {C::AngoloFalda, "Angolo inclinazione falda", "gradi", 0, 80, 2, false},
    {C::DimXForo, "Dimensione X del foro", "cm", 20, 2980, 1, false},
    {C::DimYForo, "Dimensione Y del foro", "cm", 20, 1980, 1, false},
    {C::DistXForo, "Distanza X del foro", "cm", 0, 2950, 1, false},
    {C::DistYForo, "Distanza Y del foro", "cm", 0, 1950, 1, false},
    {C::BaseTravSec, "Base travetti secondari", "cm", 4, 40, 1, false},
    {C::IntTravSec, "Interasse travetti secondari", "cm", 5, 200, 1, false},
    {C::BaseCordolo, "Base", "cm", 5, 100, 1, false},
    {C::AltezzaCordolo, "Altezza", "cm", 5, 100, 1, false},
    {C::DiamFerriCordolo, "Diam. ferri", "mm", 6, 30, 0, true},
    {C::DiamStaffeCordolo, "Diametro staffe", "mm", 6, 30, 0, true},
    {C::PassoStaffe, "Passo staffe", "cm", 3, 40, 1, false},
    {C::CopriferroCordolo, "Copriferro", "cm", 0, 50, 1, false},
    {C::NFerriSup, "Num. ferri superiori", "", 2, 20, 0, false},
    {C::NFerriInf, "Num. ferri inferiori", "", 2, 20, 0, false},
    {C::CaricoG2Cordolo, "Carico aggiuntivo G2", "daN/m", 0, 10000, 1, false},
    {C::LungSpezzone, "Lunghezza degli spezzoni", "cm", 0, 2000, 1, false},
    {C::CoprSupTravetti, "Copriferro superiore", "cm", 0, 20, 1, false},
    {C::CoprInfTravetti, "Copriferro inferiore", "cm", 0, 20, 1, false},
    {C::G1, "Permanente strutturale G1", "daN/m²", 1, 5000, 1, false},
    {C::G2, "Permanente non strutt. G2", "daN/m²", 1, 5000, 1, false},
    {C::Q, "Variabile Q", "daN/m²", 1, 5000, 1, false},
    {C::QNeve, "Neve", "daN/m²", 1, 5000, 1, false},
    {C::Psi, "Coefficiente psi", "", 0, 1, 2, false},
    {C::Altitudine, "Altitudine s.l.m.", "m", -10, 4000, 1, false},
    {C::TrNeve, "Periodo di ritorno neve", "anni", 5, 1000, 0, false},
    {C::GammaG1, "Gamma G1", "", 1, 2, 2, false},
    {C::GammaG2, "Gamma G2", "", 1, 2, 2, false},
    {C::GammaQ, "Gamma Q", "", 1, 2, 2, false},
    {C::LimiteVarRigidezza, "Limite della variazione di rigidezza", "%", 0, 100, 1, false},
    {C::LungMaxPiega, "Lunghezza massima piega dei ferri", "cm", 0, 200, 1, false},
    {C::PesoPavimento, "Peso di pavimento e allettamento", "daN/m²", 0, 1000, 1, false},
    {C::SpessoreIntonaco, "Spessore dell'intonaco", "cm", 0, 10, 1, false},
    {C::SpessoreMassetto, "Spessore del massetto", "cm", 0, 50, 1, false},
    {C::SpessoreIsolante, "Spessore dell'isolante", "cm", 0, 50, 1, false},
    {C::PesoMassetto, "Peso specifico del massetto", "daN/m³", 0, 3000, 1, false},
    {C::PesoIntonaco, "Peso specifico dell'intonaco", "kN/m³", 0, 30, 2, false},
    {C::AltriPermanenti, "Altri carichi permanenti", "kN/m²", 0, 50, 2, false},
    {C::CoeffVariazione, "Coefficiente di variazione neve", "", 0, 1, 1, false},
    {C::CoeffTermico, "Coefficiente termico", "", 0, 1, 1, false},
    {C::QskLocale, "Carico neve al suolo da dati locali", "kN/m²", 0, 50, 1, false},
    // The print scale as the export dialog shows it, with three decimals; the units are the
    // drawing's own, no length.
    {C::MmStampa, "Millimetri di stampa", "mm", 0.1, 1000, 3, false},
    {C::UnitaStampa, "Unità di disegno", "", 0.1, 100000, 3, false},
}};

// A number in a message: as few decimals as the field keeps, scientific when huge.
std::string TestoNumero(double v, int decimali) {
  if (std::fabs(v) > 999999999.0) return FormatoNumV(v, 2);
  // At least the field's decimals, more when the value has them (an opening of 0.001 cm is
  // not shown as 0), without trailing zeros.
  std::string t = FormatoNumD(v, std::max(decimali, 4));
  if (t.find('.') != std::string::npos) {
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
  }
  return t == "-0" ? "0" : t;
}

std::string ConUnita(const DefinizioneCampo& d, double v) {
  std::string t = TestoNumero(v, d.Decimali);
  if (*d.Unita) t += std::string(" ") + d.Unita;
  return t;
}

std::string TestoLimiti(const DefinizioneCampo& d, const Intervallo& lim) {
  std::string t;
  if (d.Catalogo) {
    t = "Valori ammessi: ";
    bool primo = true;
    for (int v : CatalogoDiametri())
      if (v >= lim.Minimo && v <= lim.Massimo) {
        t += (primo ? "" : ", ") + std::to_string(v);
        primo = false;
      }
    if (*d.Unita) t += std::string(" ") + d.Unita;
  } else if (!lim.Tratti.empty()) {
    t = "Valori ammessi";
    for (size_t i = 0; i < lim.Tratti.size(); ++i)
      t += std::string(i == 0 ? "" : (i + 1 == lim.Tratti.size() ? " e" : ",")) + " da " +
           TestoNumero(lim.Tratti[i].first, d.Decimali) + " a " + TestoNumero(lim.Tratti[i].second, d.Decimali);
    if (*d.Unita) t += std::string(" ") + d.Unita;
  } else {
    t = "Valori ammessi da " + TestoNumero(lim.Minimo, d.Decimali) + " a " + ConUnita(d, lim.Massimo);
  }
  if (!lim.Nota.empty()) t += " (" + lim.Nota + ")";
  return t + ".";
}

// The field's name in a message: the caller's, where it says more than the table's.
std::string NomeCampo(const DefinizioneCampo& d, std::string_view nome) {
  return nome.empty() ? std::string(d.Nome) : std::string(nome);
}

bool NelCatalogo(double v) {
  const auto& c = CatalogoDiametri();
  return std::find(c.begin(), c.end(), static_cast<int>(v)) != c.end() && v == std::floor(v);
}

// A value of field c as a count of the field's last decimal (tenths of a one-decimal field):
// the nearest step at or below v (sopra: at or above), a value within the positions' tolerance
// of a step counting as that step, so that the noise of single precision moves no bound.
double PassiDelCampo(Campo c, double v, bool sopra) {
  const double scala = std::pow(10.0, Definizione(c).Decimali);
  constexpr double margine = 0.05;  // of a step: the positions' tolerance on a length kept to 0.1 cm
  const double passi = v * scala;
  return sopra ? std::ceil(passi - margine) : std::floor(passi + margine);
}
// The value kept for a count of steps, exactly as a typed value is kept.
float ValoreSullaScala(Campo c, double passi) {
  return Quantizza(c, passi / std::pow(10.0, Definizione(c).Decimali));
}

// Collects the first refusal of a whole-project check, with the field it concerns.
struct Verifica {
  std::optional<std::string> errore;
  std::optional<Campo> campo;
  std::string nome;  // the value refused, as the message names it
  void Rifiuta(std::optional<Campo> c, const std::string& chi, const std::string& n, const std::string& m) {
    campo = c;
    nome = chi.empty() ? n : chi + " - " + n;
    errore = chi.empty() ? m : chi + " - " + m;
  }
  void Controlla(Campo c, double v, const Intervallo& lim, const std::string& chi = {}) {
    if (errore) return;
    if (auto m = ControllaValore(c, v, lim)) Rifiuta(c, chi, Definizione(c).Nome, *m);
  }
  void Controlla(Campo c, double v, const Progetto& p, const std::string& chi = {},
                 Famiglia fam = Famiglia::Post, const DatiCordolo* cordolo = nullptr) {
    Controlla(c, v, Limiti(c, p, fam, cordolo), chi);
  }
  // A list choice or code: a whole number from minimo to massimo.
  void Codice(const std::string& nome, double v, double minimo, double massimo) {
    if (errore || (v >= minimo && v <= massimo && v == std::floor(v))) return;
    Rifiuta(std::nullopt, {}, nome,
            nome + ": il valore " + TestoNumero(v, 0) + " non è ammesso. Valori ammessi da " + TestoNumero(minimo, 0) +
                " a " + TestoNumero(massimo, 0) + ".");
  }
};

// `fam` is the family of joists the set reinforces.
void VerificaArmatura(Verifica& v, const Progetto& p, Famiglia fam, const std::string& chi, const ArmaturaTravetti& a) {
  // The joist's length is found once: for the secondary joists it takes the opening's members.
  const Intervallo tabella{Definizione(Campo::LungSpezzone).Minimo, Definizione(Campo::LungSpezzone).Massimo, {}, {}};
  const Intervallo travetto = Limiti(Campo::LungSpezzone, p, fam);
  // The continuous row's length is the span's own and not used; a piece without bars is no bar.
  auto lunghezza = [&](bool superiori, int k, int n, float l) {
    if (v.errore) return;
    const Intervallo& lim = k > 0 && n > 0 ? travetto : tabella;
    const std::string nome = NomeLunghezzaFerri(superiori, k);
    if (ControllaValore(Campo::LungSpezzone, l, lim))
      v.Rifiuta(Campo::LungSpezzone, chi, nome, MessaggioFuori(Campo::LungSpezzone, l, lim, nome));
  };
  for (int k = 0; k < 3; ++k) {
    v.Codice(chi + ": numero ferri superiori", a.NSup[k], 0, 4);
    v.Codice(chi + ": diametro ferri superiori", a.DiamSup[k], 0, 4);
    v.Codice(chi + ": numero ferri inferiori", a.NInf[k], 0, 4);
    v.Codice(chi + ": diametro ferri inferiori", a.DiamInf[k], 0, 4);
    lunghezza(true, k, a.NSup[k], a.LungSup[k]);
    lunghezza(false, k, a.NInf[k], a.LungInf[k]);
  }
  v.Codice(chi + ": tralicci", a.Traliccio, 0, 2);
  v.Codice(chi + ": vincolo iniziale massimo", a.VincMaxIni, 0, 4);
  v.Codice(chi + ": vincolo finale massimo", a.VincMaxFin, 0, 4);
  v.Codice(chi + ": vincolo iniziale minimo", a.VincMinIni, 0, 4);
  v.Codice(chi + ": vincolo finale minimo", a.VincMinFin, 0, 4);
  v.Codice(chi + ": rete elettrosaldata", a.IndRete, 0, 6);
  v.Controlla(Campo::CoprSupTravetti, a.CoprSup, p, chi);
  v.Controlla(Campo::CoprInfTravetti, a.CoprInf, p, chi);
}

void VerificaCordolo(Verifica& v, const Progetto& p, const std::string& chi, const DatiCordolo& d) {
  v.Controlla(Campo::BaseCordolo, d.Base, p, chi);
  v.Controlla(Campo::AltezzaCordolo, d.Altezza, p, chi);
  v.Controlla(Campo::DiamFerriCordolo, d.DiamFerri, p, chi);
  v.Controlla(Campo::DiamStaffeCordolo, d.DiamStaffe, p, chi);
  v.Controlla(Campo::PassoStaffe, d.PassoStaffe, p, chi);
  v.Controlla(Campo::CopriferroCordolo, d.Copriferro, p, chi, Famiglia::Post, &d);
  v.Controlla(Campo::NFerriSup, d.NFerriSup, p, chi);
  v.Controlla(Campo::NFerriInf, d.NFerriInf, p, chi);
  v.Controlla(Campo::CaricoG2Cordolo, d.CaricoG2, p, chi);
}

void VerificaStato(Verifica& v, const Progetto& p, StatoOpera stato) {
  const StatoSolaio& s = p.Stato[stato];
  const Famiglia fam = FamigliaDelloStato(stato);
  const std::string chi = stato == StatoOpera::Ante ? "Stato ante-operam" : "Stato post-operam";
  // The flag has one meaning everywhere only as 0 or 1: any other value is no opening to the
  // bill and an opening to the checks and the drawings.
  v.Codice(chi + ": foro", s.Foro, 0, 1);
  if (!v.errore && s.Foro != 0) {
    v.Controlla(Campo::DimXForo, s.DimXForo, p, chi, fam);
    v.Controlla(Campo::DimYForo, s.DimYForo, p, chi, fam);
    v.Controlla(Campo::DistXForo, s.DistXForo, p, chi, fam);
    v.Controlla(Campo::DistYForo, s.DistYForo, p, chi, fam);
    // The opening lies inside the slab, as the clean-up of the opening leaves it: an opening
    // typed to a side ends on it, whatever single precision makes of the sum.
    const double fineX = double{s.DistXForo} + s.DimXForo, fineY = double{s.DistYForo} + s.DimYForo;
    const auto esce = [&](Campo dim, const char* asse, double fine, float lato) {
      if (!v.errore && SpazioTra(lato, fine))
        v.Rifiuta(dim, chi, Definizione(dim).Nome,
                  std::string("il foro esce dal lato ") + asse + ": distanza " + asse + " + dimensione " + asse +
                      " = " + TestoNumero(fine, 1) + " cm, lato " + asse + " " + TestoNumero(lato, 1) + " cm.");
    };
    esce(Campo::DimXForo, "X", fineX, p.LatoX);
    esce(Campo::DimYForo, "Y", fineY, p.LatoY);
  } else {
    // A state without an opening keeps the figures of one; they are kept inside the widest slab,
    // as the clean-up of the opening leaves them, so that none is absurd when an opening returns.
    v.Codice(chi + ": dimensione X del foro", std::round(s.DimXForo), 0, 3000);
    v.Codice(chi + ": dimensione Y del foro", std::round(s.DimYForo), 0, 3000);
    v.Codice(chi + ": distanza X del foro", std::round(s.DistXForo), 0, 3000);
    v.Codice(chi + ": distanza Y del foro", std::round(s.DistYForo), 0, 3000);
  }
  v.Codice(chi + ": calcestruzzo", s.IndClsCordoli, 0, 22);
  v.Codice(chi + ": acciaio", s.IndAcciaioCordoli, 0, 4);
  v.Codice(chi + ": livello di conoscenza", s.LivConoscenzaCordoli, 0, 2);
  VerificaCordolo(v, p, chi + ", cordolo direzione X", s.CordX);
  VerificaCordolo(v, p, chi + ", cordolo direzione Y", s.CordY);
  v.Controlla(Campo::BaseTravSec, s.BaseTravSec, p, chi, fam);
  v.Controlla(Campo::IntTravSec, s.IntTravSec, p, chi, fam);
  VerificaArmatura(v, p, fam, chi + ", travetti secondari", s.ArmTravSec);
}

// The load-analysis data the project stores, by the fields of the load dialog.
void VerificaCarichi(Verifica& v, const Progetto& p) {
  const auto lista = [&](const std::string& nome, int x, const auto& elenco) {
    v.Codice(nome, x, 0, static_cast<double>(elenco.size()) - 1);
  };
  lista("Tipo di alleggerimento", p.CarI1, carichi::TipiAlleggerimento());
  lista("Controsoffitto", p.CarI2, carichi::TipiControsoffitto());
  lista("Tipo di pavimento", p.CarI3, carichi::TipiPavimento());
  lista("Impermeabilizzazione", p.CarI4, carichi::TipiImpermeabilizzazione());
  lista("Classe dei tramezzi", p.CarI5, carichi::ClassiTramezzi());
  lista("Manto di copertura", p.CarI6, carichi::TipiManto());
  lista("Isolante termico", p.CarI7, carichi::TipiIsolante());
  lista("Esposizione al vento", p.CarL3, carichi::ClassiEsposizione());
  v.Codice("Zona di carico neve", p.CarL2, 0, 4);
  v.Codice("Categoria del carico variabile", p.CatQ, 0, carichi::CatCoperturaH);
  v.Controlla(Campo::PesoPavimento, p.CarF1, p);
  v.Controlla(Campo::SpessoreIntonaco, p.CarF3, p);
  v.Controlla(Campo::SpessoreMassetto, p.CarF4, p);
  v.Controlla(Campo::SpessoreIsolante, p.CarF6, p);
  v.Controlla(Campo::PesoMassetto, p.CarF8, p);
  v.Controlla(Campo::PesoIntonaco, p.CarD1, p);
  v.Controlla(Campo::AltriPermanenti, p.CarD2, p);
  v.Controlla(Campo::CoeffVariazione, p.CarD3, p);
  v.Controlla(Campo::CoeffTermico, p.CarD4, p);
  v.Controlla(Campo::QskLocale, p.CarD5, p);
}

void VerificaCriteri(Verifica& v, const Progetto& p) {
  v.Codice("Metodo di intervento", static_cast<int>(p.ClasseForo), 0, kNumeroMetodi - 1);
  v.Controlla(Campo::GammaG1, p.GammaG1, p);
  v.Controlla(Campo::GammaG2, p.GammaG2, p);
  v.Controlla(Campo::GammaQ, p.GammaQ, p);
  v.Codice("Rigidezza assiale", p.VerifRigAssiale, 0, 1);
  v.Codice("Rigidezza tangenziale", p.VerifRigTangenziale, 0, 1);
}

}  // namespace

const std::array<DefinizioneCampo, static_cast<size_t>(Campo::Numero_)>& TabellaCampi() { return kTabella; }

const DefinizioneCampo& Definizione(Campo c) { return kTabella[static_cast<size_t>(c)]; }

std::optional<Campo> CampoDaNome(std::string_view nome) {
  for (const DefinizioneCampo& d : kTabella)
    if (nome == d.Nome) return d.Id;
  return std::nullopt;
}

const std::vector<int>& CatalogoDiametri() {
  static const std::vector<int> c = {6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 25, 26, 28, 30};
  return c;
}

Intervallo Limiti(Campo c, const Progetto& p, Famiglia fam, const DatiCordolo* cordolo) {
  const DefinizioneCampo& d = Definizione(c);
  Intervallo l{d.Minimo, d.Massimo, {}, {}};
  // The state whose opening and secondary joists the field is about; none for the main joists.
  const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam);
  const StatoSolaio* s = stato ? &p.Stato[*stato] : nullptr;
  // Narrows the upper (or lower) bound with a value computed in single precision, taken to the
  // field's own decimals (down for an upper bound, up for a lower one) so that the bound a
  // message names is a value the field keeps and accepts, and says what narrowed it.
  auto massimo = [&l, c](float m, const char* nota) {
    const double q = ValoreSullaScala(c, PassiDelCampo(c, m, false));
    if (q < l.Massimo) {
      l.Massimo = q;
      l.Nota = nota;
    }
  };
  auto minimo = [&l, c](float m, const char* nota) {
    const double q = ValoreSullaScala(c, PassiDelCampo(c, m, true));
    if (q > l.Minimo) {
      l.Minimo = q;
      l.Nota = nota;
    }
  };
  // A bound a whole number of cm from another kept value is itself a kept value: formed in
  // double and kept as the field keeps its values, so that a value typed at the bound the
  // message names (lato X 50.1, dimensione X 30.1) is not refused by single-precision noise.
  auto scostato = [c](float v, double cm) { return Quantizza(c, double{v} + cm); };
  switch (c) {
    case C::BaseTravetti: massimo(scostato(p.InterasseTravetti, -1), "interasse travetti - 1 cm"); break;
    case C::AltezzaTravetti: minimo(scostato(p.SpessoreCappa, 1), "spessore cappa + 1 cm"); break;
    case C::InterasseTravetti: minimo(scostato(p.BaseTravetti, 1), "base travetti + 1 cm"); break;
    case C::SpessoreCappa: massimo(scostato(p.AltezzaTravetti, -1), "altezza travetti - 1 cm"); break;
    case C::DimXForo: massimo(scostato(p.LatoX, -20), "lato X - 20 cm"); break;
    case C::DimYForo: massimo(scostato(p.LatoY, -20), "lato Y - 20 cm"); break;
    case C::DistXForo: massimo(scostato(p.LatoX, -50), "lato X - 50 cm"); break;
    case C::DistYForo: massimo(scostato(p.LatoY, -50), "lato Y - 50 cm"); break;
    case C::BaseTravSec:
      if (s) massimo(scostato(s->IntTravSec, -1), "interasse travetti secondari - 1 cm");
      break;
    case C::IntTravSec:
      if (s) minimo(scostato(s->BaseTravSec, 1), "base travetti secondari + 1 cm");
      break;
    case C::CopriferroCordolo:
      // Stirrup and bar inside the cover on both faces: the effective depth stays positive.
      if (cordolo)
        massimo(std::min(cordolo->Base, cordolo->Altezza) / 2.0f -
                    static_cast<float>(cordolo->DiamStaffe + cordolo->DiamFerri) / 10.0f,
                "metà del lato minore meno staffa e ferro");
      break;
    case C::LungSpezzone:
      if (const auto lunghezza = LunghezzaTravetti(p, fam))
        massimo(*lunghezza, stato ? "lunghezza dei travetti secondari" : "lunghezza dei travetti");
      break;
    case C::CoprSupTravetti:
    case C::CoprInfTravetti:
      massimo(p.AltezzaTravetti / 2.0f - static_cast<float>(kFerroTravettiMax),
              "metà dell'altezza travetti meno il ferro Ø 16");
      break;
    default: break;
  }
  return l;
}

std::string NomeLunghezzaFerri(bool superiori, int riga) {
  const std::string faccia = superiori ? "superiori" : "inferiori";
  if (riga == 0) return "Lunghezza dei ferri " + faccia + " correnti";
  return "Lunghezza degli spezzoni " + faccia + ", tratto " + (riga == 1 ? "iniziale" : "finale");
}

float Quantizza(Campo c, double v) {
  const int dec = Definizione(c).Decimali;
  float q = static_cast<float>(v);
  if (dec <= 0) {
    q = static_cast<float>(std::nearbyint(v));
  } else {
    // Through the very text the files write, so a kept value reads back bit for bit.
    const auto letto = NumeroTesto(FormatoNum(static_cast<float>(v), dec));
    if (letto) q = static_cast<float>(*letto);
  }
  return q == 0 ? 0.0f : q;  // "-0" is kept as 0, not written "-0.0"
}

std::string MessaggioFuori(Campo c, double v, const Intervallo& lim, std::string_view nome) {
  const DefinizioneCampo& d = Definizione(c);
  return NomeCampo(d, nome) + ": il valore " + ConUnita(d, v) + " non è ammesso. " + TestoLimiti(d, lim);
}

namespace {

std::optional<std::string> FuoriDominio(Campo c, double v, const Intervallo& lim, std::string_view nome) {
  const DefinizioneCampo& d = Definizione(c);
  const bool nelTratto = lim.Tratti.empty() || std::any_of(lim.Tratti.begin(), lim.Tratti.end(), [v](const auto& t) {
                           return v >= t.first && v <= t.second;
                         });
  const bool dentro = std::isfinite(v) && v >= lim.Minimo && v <= lim.Massimo && nelTratto &&
                      (!d.Catalogo || NelCatalogo(v)) && (d.Decimali > 0 || v == std::floor(v));
  if (dentro) return std::nullopt;
  return MessaggioFuori(c, v, lim, nome);
}

}  // namespace

std::optional<std::string> ControllaValore(Campo c, double v, const Intervallo& lim) {
  return FuoriDominio(c, v, lim, {});
}

namespace {

// True when the text, blanks aside, is written as one number (sign, digits with one decimal
// point or comma, optional exponent), whatever its size.
bool FormaNumerica(std::string_view testo, std::string& t) {
  t.clear();
  for (char ch : VirgolaPunto(testo))
    if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') t.push_back(ch);
  size_t i = 0;
  const auto cifre = [&t, &i]() {
    const size_t inizio = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - inizio;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t n = cifre();
  if (i < t.size() && t[i] == '.') {
    ++i;
    n += cifre();
  }
  if (n == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (cifre() == 0) return false;
  }
  return i == t.size();
}

}  // namespace

std::optional<float> NumeroDigitato(std::string_view testo) {
  std::string t;
  if (!FormaNumerica(testo, t)) return std::nullopt;
  return ValNum(t);
}

Lettura LeggiCampo(Campo c, std::string_view testo, const Intervallo& lim, std::string_view nome) {
  const DefinizioneCampo& d = Definizione(c);
  const std::optional<float> v = NumeroDigitato(testo);
  if (!v) {
    std::string mostrato(testo), numero;
    if (mostrato.size() > 40) mostrato = mostrato.substr(0, 40) + "...";
    // A number too large for any field is out of bounds, not a typing error.
    if (FormaNumerica(testo, numero))
      return {std::nullopt, NomeCampo(d, nome) + ": il valore " + mostrato + " non è ammesso. " + TestoLimiti(d, lim)};
    return {std::nullopt, NomeCampo(d, nome) + ": \"" + mostrato + "\" non è un numero. " + TestoLimiti(d, lim)};
  }
  const float q = Quantizza(c, *v);
  if (auto m = FuoriDominio(c, q, lim, nome)) return {std::nullopt, *m};
  return {q, {}};
}

std::optional<std::string> FrazioneInIntero(Campo c, std::string_view testo, const Intervallo& lim) {
  const std::optional<float> v = NumeroDigitato(testo);
  if (Definizione(c).Decimali > 0 || !v || *v == std::floor(*v)) return std::nullopt;
  std::string scritto(testo);
  scritto.erase(0, scritto.find_first_not_of(' '));
  scritto.erase(scritto.find_last_not_of(' ') + 1);
  return std::string(Definizione(c).Nome) + ": il valore " + scritto + " non è ammesso, serve un numero intero. " +
         TestoLimiti(Definizione(c), lim);
}

std::optional<RifiutoProgetto> RifiutoDelProgetto(const Progetto& p) {
  Verifica v;
  v.Controlla(Campo::LatoX, p.LatoX, p);
  v.Controlla(Campo::LatoY, p.LatoY, p);
  v.Controlla(Campo::BaseTravetti, p.BaseTravetti, p);
  v.Controlla(Campo::SpessoreCappa, p.SpessoreCappa, p);
  v.Controlla(Campo::AltezzaTravetti, p.AltezzaTravetti, p);
  v.Controlla(Campo::InterasseTravetti, p.InterasseTravetti, p);
  v.Controlla(Campo::ProfInnesto, p.ProfInnesto, p);
  v.Controlla(Campo::AngoloFalda, p.AngoloFalda, p);
  v.Codice("Calcestruzzo", p.IndCls, 0, 22);
  v.Codice("Acciaio", p.IndAcciaio, 0, 4);
  v.Codice("Livello di conoscenza", p.LivConoscenza, 0, 2);
  v.Codice("Tipologia", static_cast<int>(p.Tipologia), 0, kNumeroUsi - 1);
  v.Controlla(Campo::Altitudine, p.Altitudine, p);
  v.Controlla(Campo::TrNeve, p.TrNeve, p);
  VerificaCriteri(v, p);
  VerificaCarichi(v, p);
  VerificaArmatura(v, p, Famiglia::Solaio, "Travetti", p.ArmTrav);
  VerificaStato(v, p, StatoOpera::Ante);
  VerificaStato(v, p, StatoOpera::Post);
  if (!v.errore) return std::nullopt;
  return RifiutoProgetto{*v.errore, v.campo, v.nome};
}

std::optional<std::string> ControllaProgetto(const Progetto& p) {
  const auto r = RifiutoDelProgetto(p);
  if (!r) return std::nullopt;
  return r->Messaggio;
}

namespace {

bool CampoDelForo(Campo c) {
  return c == Campo::DimXForo || c == Campo::DimYForo || c == Campo::DistXForo || c == Campo::DistYForo;
}

// Why values beyond a bound found by trial are refused, in the words of the bounds' note.
std::string NotaDelRifiuto(const RifiutoProgetto& r) {
  if (r.Dato && CampoDelForo(*r.Dato)) return "il foro e le sue membrature devono restare nel solaio";
  return "limite dato da " + r.Nome;
}

}  // namespace

namespace {

// A value tried, as a count of the field's steps, with its refusal (none: accepted).
struct Prova {
  double Passo;
  std::optional<RifiutoProgetto> Rifiuto;
};

// The steps tried from ka to kb in order: an even spread, the steps in `anche`, and where the
// outcome changes between two neighbours the two steps either side of the change, found by
// halving. A run of accepted values, or a gap, narrower than the spread is found only where one
// of `anche` falls in it.
std::vector<Prova> ProveDelCampo(double ka, double kb, std::vector<double> anche,
                                 const std::function<std::optional<RifiutoProgetto>(double)>& prova) {
  constexpr double kCampioni = 256;
  const double passo = std::max(1.0, std::floor((kb - ka) / kCampioni));
  for (double k = ka; k < kb; k += passo) anche.push_back(k);
  anche.push_back(kb);
  std::sort(anche.begin(), anche.end());
  anche.erase(std::unique(anche.begin(), anche.end()), anche.end());
  std::vector<Prova> prove;
  for (const double k : anche) {
    Prova ultima{k, prova(k)};
    if (!prove.empty() && !prove.back().Rifiuto != !ultima.Rifiuto) {
      // `dentro` keeps the outcome of the step before, `fuori` the other; the refusal kept is the
      // one nearest the change.
      const bool accettato = !prove.back().Rifiuto;
      Prova dentro = prove.back(), fuori = ultima;
      while (fuori.Passo - dentro.Passo > 1) {
        Prova medio{std::floor((dentro.Passo + fuori.Passo) / 2), {}};
        medio.Rifiuto = prova(medio.Passo);
        (!medio.Rifiuto == accettato ? dentro : fuori) = std::move(medio);
      }
      if (dentro.Passo != prove.back().Passo) prove.push_back(std::move(dentro));
      if (fuori.Passo != k) prove.push_back(std::move(fuori));
    }
    prove.push_back(std::move(ultima));
  }
  return prove;
}

}  // namespace

Intervallo LimitiAccettati(Campo c, const Intervallo& lim, double attuale,
                           const std::function<std::optional<RifiutoProgetto>(float)>& prova,
                           std::optional<double> digitato) {
  const double ka = PassiDelCampo(c, lim.Minimo, true), kb = PassiDelCampo(c, lim.Massimo, false);
  const double scala = std::pow(10.0, Definizione(c).Decimali);
  const double kc = std::nearbyint(attuale * scala);
  if (!(kc >= ka && kc <= kb)) return lim;
  std::vector<double> anche = {kc};
  if (digitato && std::isfinite(*digitato)) anche.push_back(std::clamp(std::nearbyint(*digitato * scala), ka, kb));
  const std::vector<Prova> prove =
      ProveDelCampo(ka, kb, anche, [&](double k) { return prova(ValoreSullaScala(c, k)); });
  // Without the value accepted now among them there is nothing to go by.
  const auto corrente = std::find_if(prove.begin(), prove.end(), [kc](const Prova& p) { return p.Passo == kc; });
  if (corrente == prove.end() || corrente->Rifiuto) return lim;

  // The runs of accepted steps, and what refuses the steps beside them. A bound of the field's
  // own narrowed by a value it depends on keeps that value's note.
  Intervallo r;
  std::vector<std::string> note;
  const auto annota = [&](const std::string& n) {
    if (!n.empty() && std::find(note.begin(), note.end(), n) == note.end()) note.push_back(n);
  };
  const DefinizioneCampo& d = Definizione(c);
  if (!prove.front().Rifiuto && lim.Minimo != d.Minimo) annota(lim.Nota);
  for (size_t i = 0; i < prove.size(); ++i) {
    if (const auto& rifiuto = prove[i].Rifiuto) {
      const bool accanto = (i > 0 && !prove[i - 1].Rifiuto) || (i + 1 < prove.size() && !prove[i + 1].Rifiuto);
      if (accanto) annota(NotaDelRifiuto(*rifiuto));
      continue;
    }
    size_t j = i;
    while (j + 1 < prove.size() && !prove[j + 1].Rifiuto) ++j;
    r.Tratti.emplace_back(ValoreSullaScala(c, prove[i].Passo), ValoreSullaScala(c, prove[j].Passo));
    i = j;
  }
  if (!prove.back().Rifiuto && lim.Massimo != d.Massimo) annota(lim.Nota);
  r.Minimo = r.Tratti.front().first;
  r.Massimo = r.Tratti.back().second;
  if (r.Tratti.size() == 1) r.Tratti.clear();
  for (const std::string& n : note) r.Nota += (r.Nota.empty() ? "" : "; ") + n;
  return r;
}

std::optional<std::string> ControllaImpostazioni(const Progetto& p) {
  Verifica v;
  VerificaCriteri(v, p);
  v.Controlla(Campo::LimiteVarRigidezza, p.LimiteVarRigidezza, p);
  v.Controlla(Campo::LungMaxPiega, p.LungMaxPiega, p);
  v.Codice("Contributo dei travetti", p.ContributoTravetti, 0, 1);
  v.Codice("Applica FC ai moduli elastici", p.ApplicaFCModuli, 0, 1);
  return v.errore;
}

std::optional<std::string> ControllaDatiCarichi(const carichi::DatiCarichi& d) {
  Verifica v;
  Progetto vuoto;  // the load data's bounds depend on no other value, except the topping
  vuoto.AltezzaTravetti = static_cast<float>(d.AltezzaTravetti);
  v.Controlla(Campo::SpessoreCappa, d.SpessoreCappa, Limiti(Campo::SpessoreCappa, vuoto));
  const std::pair<Campo, double> campi[] = {
      {Campo::SpessoreIntonaco, d.SpessoreIntonaco}, {Campo::SpessoreMassetto, d.SpessoreMassetto},
      {Campo::PesoMassetto, d.PesoMassetto},         {Campo::PesoPavimento, d.PesoPavimento},
      {Campo::SpessoreIsolante, d.SpessoreIsolante}, {Campo::PesoIntonaco, d.PesoIntonaco},
      {Campo::AltriPermanenti, d.AltriPermanenti},   {Campo::CoeffVariazione, d.CoeffVariazione},
      {Campo::CoeffTermico, d.CoeffTermico},         {Campo::QskLocale, d.QskLocale},
      {Campo::Altitudine, d.Altitudine}};
  for (const auto& [c, x] : campi) v.Controlla(c, x, Limiti(c, vuoto));
  if (d.Uso != carichi::UsoSolaio::Solaio) v.Controlla(Campo::TrNeve, d.TrNeve, Limiti(Campo::TrNeve, vuoto));
  return v.errore;
}
