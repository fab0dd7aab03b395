// The trimmer section checks: bounds, reading rules and messages, in the order they are shown.
#include "input/controlli_sezione.h"

#include <optional>
#include <type_traits>

#include "input/griglia_modello.h"
#include "model/controlla_foro.h"
#include "model/dominio.h"
#include "model/formato.h"


const std::array<std::string, 9>& EtichetteSezione() {
  static const std::array<std::string, 9> etichette = {
      "Base  [cm]",
      "Altezza  [cm]",
      "Diam. ferri  [mm]",
      "Diametro staffe  [mm]",
      "Passo staffe  [cm]",
      "Copriferro  [cm]",
      "Num. ferri superiori",
      "Num. ferri inferiori",
      // The blanks make the caption wrap in its box.
      "Carico aggiuntivo G2  (per simulare la presenza di parapetti o di altre" + std::string(43, ' ') +
          "strutture secondarie gravanti sul cordolo) [daN/m]"};
  return etichette;
}

const DatiCordolo* CordoloSelezionato(const Progetto& p, int cordSel) {
  if (cordSel == idpulsante::CordoliX) return &p.Stato[StatoOpera::Post].CordX;
  if (cordSel == idpulsante::CordoliY) return &p.Stato[StatoOpera::Post].CordY;
  return nullptr;
}

DatiCordolo* CordoloSelezionato(Progetto& p, int cordSel) {
  return const_cast<DatiCordolo*>(CordoloSelezionato(static_cast<const Progetto&>(p), cordSel));
}

std::string TitoloSezione(int cordSel) {
  return std::string("Dati cerchiatura. ") +
         (cordSel == idpulsante::CordoliX ? "Cordolo post-operam direzione X" : "Cordolo post-operam direzione Y");
}

TestiSezione TestiDaCordolo(const DatiCordolo& c) {
  return {FormatoNum(c.Base, 1),        FormatoNum(c.Altezza, 1),    std::to_string(c.DiamFerri),
          std::to_string(c.DiamStaffe), FormatoNum(c.PassoStaffe, 1), FormatoNum(c.Copriferro, 1),
          std::to_string(c.NFerriSup),  std::to_string(c.NFerriInf),  FormatoNum(c.CaricoG2, 1)};
}

namespace {

// Writes the member and keeps the opening inside the slab with its members beside it.
void MettiCordolo(Progetto& p, int cordSel, const DatiCordolo& dati) {
  *CordoloSelezionato(p, cordSel) = dati;
  AdattaForoX(p, StatoOpera::Post);
  AdattaForoY(p, StatoOpera::Post);
}

// The bases this slab takes for the member beside its opening: only the base moves the opening,
// so each is tried on a copy with the rest of the member as `dati`.
Intervallo BasiNelSolaio(const Progetto& p, int cordSel, const DatiCordolo& dati,
                         std::optional<double> digitato = std::nullopt) {
  // The base's own bounds are those of this member (its cover, stirrups and bars), searched
  // from the base the project holds now, which it takes.
  Progetto prova = p;
  DatiCordolo* record = CordoloSelezionato(prova, cordSel);
  const float attuale = record->Base;
  *record = dati;
  record->Base = attuale;
  const Intervallo propri = Limiti(Campo::BaseCordolo, prova);
  return LimitiAccettati(
      Campo::BaseCordolo, propri, attuale,
      [&](float base) {
        prova.Stato = p.Stato;
        DatiCordolo d = dati;
        d.Base = base;
        MettiCordolo(prova, cordSel, d);
        return RifiutoDelProgetto(prova);
      },
      digitato);
}

}  // namespace

EsitoSezione ControllaSezione(const TestiSezione& t, const Progetto* solaio, int cordSel) {
  // A member's bounds depend on the member alone; the slab bounds its base once the whole
  // member is read.
  static const Progetto p;
  // The member as the project holds it, when the dialog edits one of this project.
  std::optional<DatiCordolo> attuale;
  if (const DatiCordolo* record = solaio ? CordoloSelezionato(*solaio, cordSel) : nullptr) attuale = *record;
  EsitoSezione e;
  DatiCordolo& c = e.Dati;
  // The dialog's own words first, then the field's bounds from the input domain.
  auto leggi = [&](int campo, Campo dominio, const char* messaggio, auto& dove) {
    // A diameter is read up to the first comma, which ends it ("12,5" is 12 mm).
    std::string_view testo = t[campo];
    if (campo == 2 || campo == 3) testo = testo.substr(0, testo.find(','));
    const Lettura l = LeggiCampo(dominio, testo, Limiti(dominio, p, Famiglia::Post, &c));
    if (!l.Valore) {
      e.Campo = campo;
      std::string motivo = l.Messaggio;
      // A base outside its own bounds is told the bases this slab takes beside the opening.
      if (attuale && dominio == Campo::BaseCordolo) {
        if (const std::optional<float> n = NumeroDigitato(testo)) {
          if (auto no = ControllaValore(dominio, *n, BasiNelSolaio(*solaio, cordSel, *attuale, *n))) motivo = *no;
        }
      }
      e.Messaggio = std::string(messaggio) + "\n" + motivo;
      return false;
    }
    dove = static_cast<std::remove_reference_t<decltype(dove)>>(*l.Valore);
    return true;
  };
  if (!leggi(0, Campo::BaseCordolo, "Dimensione della base non valida!", c.Base)) return e;
  if (!leggi(1, Campo::AltezzaCordolo, "Dimensione dell'altezza non valida!", c.Altezza)) return e;
  if (!leggi(2, Campo::DiamFerriCordolo, "Diametro dei ferri non valido!", c.DiamFerri)) return e;
  if (!leggi(3, Campo::DiamStaffeCordolo, "Diametro delle staffe non valido!", c.DiamStaffe)) return e;
  if (!leggi(4, Campo::PassoStaffe, "Passo delle staffe non valido!", c.PassoStaffe)) return e;
  for (int campo : {6, 7}) {
    const Campo dominio = campo == 6 ? Campo::NFerriSup : Campo::NFerriInf;
    // A bar count is whole: "4,7" is refused, never kept as 5.
    if (auto frazione = FrazioneInIntero(dominio, t[campo], Limiti(dominio, p, Famiglia::Post, &c))) {
      e.Campo = campo;
      e.Messaggio = "Numero di ferri non valido!\n" + *frazione;
      return e;
    }
    const auto n = NumeroDigitato(t[campo]);
    const char* messaggio = n && *n < 2 ? "Minimo 2 ferri per posizione!" : "Numero di ferri non valido!";
    if (!leggi(campo, dominio, messaggio, campo == 6 ? c.NFerriSup : c.NFerriInf)) return e;
  }
  // The cover is bounded by the section just read: stirrup and bars fit inside it.
  if (!leggi(5, Campo::CopriferroCordolo, "Valore del copriferro non valido!", c.Copriferro)) return e;
  if (!leggi(8, Campo::CaricoG2Cordolo, "Valore del carico aggiuntivo non valido!", c.CaricoG2)) return e;
  // The member as read must find room beside the opening: the refusal names the bases this slab
  // takes for it, tried as the write will be, while every typed value is still in its box.
  if (attuale) {
    if (const auto no = ControllaValore(Campo::BaseCordolo, c.Base, BasiNelSolaio(*solaio, cordSel, c, c.Base))) {
      e.Campo = 0;
      e.Messaggio = "Il cordolo non trova posto accanto al foro in questo solaio.\n" + *no;
      return e;
    }
  }
  e.Valido = true;
  return e;
}

EsitoApplicaSezione ApplicaSezione(Progetto& p, int cordSel, const DatiCordolo& dati) {
  EsitoApplicaSezione e;
  if (!CordoloSelezionato(p, cordSel)) return e;
  const Progetto prima = p;
  // A wider member must still find room beside the opening, within the slab.
  MettiCordolo(p, cordSel, dati);
  if (const auto fuori = ControllaProgetto(p)) {
    p = prima;
    // Only the base moves the opening: the refusal names the bases this slab takes beside it.
    const auto base = ControllaValore(Campo::BaseCordolo, dati.Base, BasiNelSolaio(p, cordSel, dati));
    e.Messaggio = "Il cordolo non trova posto accanto al foro in questo solaio.\n" + (base ? *base : *fuori);
    return e;
  }
  e.Adattamento = DescriviAdattamento(prima.Stato, p.Stato);
  e.Ok = true;
  return e;
}
