// The trimmer section checks: bounds, reading rules and messages, in the order they are shown.
#include "ui/controlli_sezione.h"

#include <cmath>
#include <limits>
#include <optional>

#include "model/formato.h"

namespace {

// The counts and diameters are kept as 16-bit integers in the project files: a typed number
// beyond that range is refused rather than wrapped round.
constexpr float kInteroMassimo = std::numeric_limits<int16_t>::max();

// Diameters are read up to the first comma, which ends the number ("12,5" reads as 12), then
// rounded halves to even; the range check comes before the conversion, so no overflow.
std::optional<float> LeggiDiametro(const std::string& testo) {
  return ValNum(std::string_view(testo).substr(0, testo.find(',')));
}

bool Entro(const std::optional<float>& v, float minimo, float massimo) {
  return v && *v >= minimo && *v <= massimo;
}

int Intero(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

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

DatiCordolo* CordoloSelezionato(Progetto& p, int cordSel) {
  if (cordSel == 36) return &p.Stato[1].CordX;
  if (cordSel == 37) return &p.Stato[1].CordY;
  return nullptr;
}

std::string TitoloSezione(int cordSel) {
  return std::string("Dati cerchiatura. ") +
         (cordSel == 36 ? "Cordolo post-operam direzione X" : "Cordolo post-operam direzione Y");
}

TestiSezione TestiDaCordolo(const DatiCordolo& c) {
  return {FormatoNum(c.Base, 1),        FormatoNum(c.Altezza, 1),    std::to_string(c.DiamFerri),
          std::to_string(c.DiamStaffe), FormatoNum(c.PassoStaffe, 1), FormatoNum(c.Copriferro, 1),
          std::to_string(c.NFerriSup),  std::to_string(c.NFerriInf),  FormatoNum(c.CaricoG2, 1)};
}

EsitoSezione ControllaSezione(const TestiSezione& t) {
  EsitoSezione e;
  auto rifiuta = [&e](int campo, const char* messaggio) {
    e.Campo = campo;
    e.Messaggio = messaggio;
    return e;
  };
  DatiCordolo& c = e.Dati;

  const auto base = ValNum(t[0]);
  if (!Entro(base, 5, 100)) return rifiuta(0, "Dimensione della base non valida!");
  c.Base = *base;
  const auto altezza = ValNum(t[1]);
  if (!Entro(altezza, 5, 100)) return rifiuta(1, "Dimensione dell'altezza non valida!");
  c.Altezza = *altezza;
  // The bounds apply to the rounded diameter, as the value stored is the whole number.
  const auto diamFerri = LeggiDiametro(t[2]);
  if (!diamFerri || !Entro(std::nearbyint(*diamFerri), 4, 30)) return rifiuta(2, "Diametro dei ferri non valido!");
  c.DiamFerri = Intero(*diamFerri);
  const auto diamStaffe = LeggiDiametro(t[3]);
  if (!diamStaffe || !Entro(std::nearbyint(*diamStaffe), 4, 30))
    return rifiuta(3, "Diametro delle staffe non valido!");
  c.DiamStaffe = Intero(*diamStaffe);
  const auto passo = ValNum(t[4]);
  if (!Entro(passo, 3, 40)) return rifiuta(4, "Passo delle staffe non valido!");
  c.PassoStaffe = *passo;

  for (int campo : {6, 7}) {
    const auto n = ValNum(t[campo]);
    if (n && std::nearbyint(*n) < 2) return rifiuta(campo, "Minimo 2 ferri per posizione!");
    if (!n || std::nearbyint(*n) > kInteroMassimo) return rifiuta(campo, "Numero di ferri non valido!");
    (campo == 6 ? c.NFerriSup : c.NFerriInf) = Intero(*n);
  }

  // Cover and additional load take any finite value.
  const auto copriferro = ValNum(t[5]);
  if (!copriferro) return rifiuta(5, "Valore del copriferro non valido!");
  c.Copriferro = *copriferro;
  const auto carico = ValNum(t[8]);
  if (!carico) return rifiuta(8, "Valore del carico aggiuntivo non valido!");
  c.CaricoG2 = *carico;

  e.Valido = true;
  return e;
}
