// The design criteria: the dialog's view of the project and the copy back, method change included.
#include "input/controlli_criteri.h"

#include <optional>
#include <utility>

#include "model/carichi_digitati.h"
#include "model/dominio.h"

#include "model/formato.h"
#include "model/immagini_metodo.h"
#include "model/stato.h"
#include "model/controlla_foro.h"
#include "model/ricalcolo_carichi.h"

namespace {

// What a method does, as its option says it after the letter.
const char* DescrizioneMetodo(Metodo m) {
  switch (m) {
    case Metodo::A:
      return "Foro con dimensione prevalente nella direzione parallela ai travetti e modifiche limitate dello "
             "stato ante-operam. Normalmente interessa un solo travetto. I tratti tagliati scaricano su due travi "
             "trasversali che vengono ancorate ai travetti sul bordo del foro.";
    case Metodo::B:
      return "Foro di medie dimensioni con mantenimento dell'orditura originaria nella zona del foro. Lo schema "
             "statico rimane inalterato. La continuità dei travetti viene ripristinata mediante una cerchiatura "
             "in c.a.";
    case Metodo::C:
      return "Foro con dimensione prevalente nella direzione ortogonale all'orditura con rifacimento della zona "
             "del foro. Richiede la possibilità di ancorare in modo adeguato due travi parallele ai travetti. "
             "Difficilmente l'intervento può ricadere in quelli considerati locali.";
  }
  return "";
}

}  // namespace

std::string DidascaliaMetodo(Metodo m) { return std::string(1, LetteraMetodo(m)) + " - " + DescrizioneMetodo(m); }

ValoriCriteri CriteriDaProgetto(const Progetto& p) {
  ValoriCriteri v;
  v.MetodoScelto = p.ClasseForo;
  v.LimiteVarRigidezza = FormatoNum(p.LimiteVarRigidezza, 1);
  v.LungMaxPiega = FormatoNum(p.LungMaxPiega, 1);
  v.Gamma = {FormatoNumInt(p.GammaG1, 2), FormatoNumInt(p.GammaG2, 2), FormatoNumInt(p.GammaQ, 2)};
  v.VerifRigAssiale = p.VerifRigAssiale;
  v.VerifRigTangenziale = p.VerifRigTangenziale;
  v.ContributoTravetti = p.ContributoTravetti;
  v.ApplicaFCModuli = p.ApplicaFCModuli;
  return v;
}

Metodo MetodoDaPunto(double x, double larghezza) {
  for (int k = 0; k + 1 < kNumeroMetodi; ++k) {
    const double fine = (k + 1) * larghezza / kNumeroMetodi;
    if (x < fine || (k > 0 && x <= fine)) return TuttiIMetodi()[static_cast<size_t>(k)];
  }
  return TuttiIMetodi().back();
}

EsitoCriteri LeggiFrm(Progetto& p, const ValoriCriteri& v, const std::vector<std::string>& togliImmagini) {
  EsitoCriteri e;
  // Every number is read and checked before anything is written, so a refusal changes nothing.
  const std::pair<Campo, const std::string*> campi[] = {
      {Campo::LimiteVarRigidezza, &v.LimiteVarRigidezza}, {Campo::LungMaxPiega, &v.LungMaxPiega},
      {Campo::GammaG1, &v.Gamma[0]}, {Campo::GammaG2, &v.Gamma[1]}, {Campo::GammaQ, &v.Gamma[2]}};
  std::array<float, 5> valori{};
  for (size_t i = 0; i < 5; ++i) {
    const Lettura l = LeggiCampo(campi[i].first, *campi[i].second, Limiti(campi[i].first, p));
    if (!l.Valore) {
      e.Messaggio = l.Messaggio;
      return e;
    }
    valori[i] = *l.Valore;
  }

  const Progetto prima = p;
  // A method no option offers is refused with the rest of the project (the input domain) before
  // anything is kept.
  const Metodo scelto = v.MetodoScelto;
  e.MetodoCambiato = p.ClasseForo != scelto;
  p.ClasseForo = scelto;
  p.LimiteVarRigidezza = valori[0];
  p.LungMaxPiega = valori[1];
  p.GammaG1 = valori[2];
  p.GammaG2 = valori[3];
  p.GammaQ = valori[4];
  p.VerifRigAssiale = v.VerifRigAssiale;
  p.VerifRigTangenziale = v.VerifRigTangenziale;
  p.ContributoTravetti = v.ContributoTravetti;
  p.ApplicaFCModuli = v.ApplicaFCModuli;
  if (e.MetodoCambiato) {
    DefaultPostOperam(p);
    // The new method's default opening is sized for the default slab: on a smaller one it is
    // brought inside, with its members, as after any edit of the opening, and the user is told.
    const StatiSolaio predefinito = p.Stato;
    AdattaForoX(p, StatoOpera::Post);
    AdattaForoY(p, StatoOpera::Post);
    e.Adattamento = DescriviAdattamento(predefinito, p.Stato);
    if (const auto fuori = ControllaProgetto(p)) {
      p = prima;
      e = {};
      e.Messaggio = "Il metodo scelto non si adatta a questo solaio.\n" + *fuori;
      return e;
    }
    // The secondary joists of the new state carry loads of their own.
    e.AvvisoCarichi = RicalcolaCarichi(p);
    e.CarichiSostituiti = AvvisoCarichiSostituiti(prima, p);
    TogliImmagini(p, togliImmagini);
  }
  e.Valido = true;
  return e;
}

namespace {

// "120 x 100 cm in X = 200, Y = 150 cm": an opening as the grid shows its four values.
std::string DescriviForo(const StatoSolaio& s) {
  return FormatoNumInt(s.DimXForo, 1) + " x " + FormatoNumInt(s.DimYForo, 1) + " cm in X = " +
         FormatoNumInt(s.DistXForo, 1) + ", Y = " + FormatoNumInt(s.DistYForo, 1) + " cm";
}

// The post-operam state the current method gives this slab by default.
StatoSolaio PredefinitoDelMetodo(const Progetto& p) {
  Progetto q = p;
  DefaultPostOperam(q);
  AdattaForoX(q, StatoOpera::Post);
  AdattaForoY(q, StatoOpera::Post);
  return q.Stato[StatoOpera::Post];
}

}  // namespace

namespace {

// The project as the dialog would leave it; nothing when the copy would be refused (its message
// follows the question's place) or the method stays.
std::optional<Progetto> DopoCambioMetodo(const Progetto& p, const ValoriCriteri& v) {
  const Metodo scelto = v.MetodoScelto;
  if (scelto == p.ClasseForo || !MetodoNoto(scelto)) return std::nullopt;
  Progetto dopo = p;
  if (!LeggiFrm(dopo, v).Valido) return std::nullopt;
  return dopo;
}

// "Il cambio di metodo sostituisce il foro ... e i suoi cordoli" when it replaces what was typed.
std::string ForoSostituito(const Progetto& p, const Progetto& dopo) {
  // Nothing typed: the state still holds the old method's defaults, or the new ones equal it.
  if (p.Stato[StatoOpera::Post] == PredefinitoDelMetodo(p) || dopo.Stato[StatoOpera::Post] == p.Stato[StatoOpera::Post]) return {};
  return "Il cambio di metodo sostituisce il foro " + DescriviForo(p.Stato[StatoOpera::Post]) +
         ", con i cordoli e i carichi inseriti, con il foro predefinito del metodo " +
         std::string(1, LetteraMetodo(dopo.ClasseForo)) + ", " + DescriviForo(dopo.Stato[StatoOpera::Post]) +
         ", e i suoi cordoli";
}

}  // namespace

std::string DomandaCambioMetodo(const Progetto& p, const ValoriCriteri& v) {
  const std::optional<Progetto> dopo = DopoCambioMetodo(p, v);
  if (!dopo) return {};
  const std::string foro = ForoSostituito(p, *dopo);
  return foro.empty() ? foro : foro + ": continuare?";
}

DomandaCriteri DomandaPrimaDeiCriteri(const Progetto& p, const ValoriCriteri& v) {
  DomandaCriteri d;
  const std::optional<Progetto> dopo = DopoCambioMetodo(p, v);
  if (!dopo) return d;
  const std::string foro = ForoSostituito(p, *dopo);
  d.Superate = ImmaginiSuperateDalMetodo(p);
  if (d.Superate.empty()) {
    d.Testo = foro.empty() ? foro : foro + ": continuare?";
    return d;
  }
  // The report would show them beside the new method's checks.
  d.Testo = (foro.empty() ? std::string() : foro + ".\n\n") +
            "Queste immagini della relazione mostrano le membrature di prima del cambio di metodo, "
            "non quelle del metodo " + std::string(1, LetteraMetodo(dopo->ClasseForo)) + ":";
  for (const std::string& nome : d.Superate) d.Testo += "\n- " + DescrizioneImmagine(nome);
  d.Testo +=
      "\n\nToglierle dall'elenco delle immagini della relazione?\n"
      "Sì: il metodo cambia e le immagini sono tolte dall'elenco (i loro file sono cancellati quando "
      "il progetto viene salvato).\n"
      "No: il metodo cambia e le immagini restano nell'elenco.\n"
      "Annulla: il metodo non cambia.";
  return d;
}
