// The load-analysis engine's three members: interactive analysis, silent computation, RTF text.
#include "model/carichi/server.h"

#include <utility>

#include "model/carichi/rtf_solai.h"
#include "model/unita.h"

namespace carichi {

namespace {

void ScriviRisultati(const RisultatoCarichi& r, UsoSolaio uso, ArrayCarichi& in1,
                     ArraySolaio& in2) {
  in1[0] = DaNm2InDaNcm2(r.G1);
  in1[1] = DaNm2InDaNcm2(r.G2);
  in1[2] = DaNm2InDaNcm2(r.Q);
  in1[3] = uso == UsoSolaio::Solaio ? 0.0 : DaNm2InDaNcm2(r.QNeve);
  in1[4] = r.Psi0Q;
  in1[5] = r.Psi1Q;
  in1[6] = r.Psi2Q;
  in1[7] = r.Psi0Neve;
  in1[8] = r.Psi1Neve;
  in1[9] = r.Psi2Neve;
  const SlotRisultati s = SlotDiRisultato(uso);
  if (s.CaricoTramezzi >= 0) in2[static_cast<size_t>(s.CaricoTramezzi)] = r.CaricoTramezzi;
  if (s.Qsk >= 0) in2[static_cast<size_t>(s.Qsk)] = r.ConNeve ? r.Neve.Qsk * 100.0 : 0.0;
  if (s.VolumeCls >= 0) in2[static_cast<size_t>(s.VolumeCls)] = r.VolumeCls;
  if (s.CatNeve >= 0) in2[static_cast<size_t>(s.CatNeve)] = r.CatNeve;
}

// What the program does not take back from the window keeps the value the program sent, so
// that the loads it receives follow from its own data.
void RipristinaNonRestituiti(const DatiCarichi& inviati, DatiCarichi& d) {
  d.Uso = inviati.Uso;
  d.BaseTravetti = inviati.BaseTravetti;
  d.AltezzaTravetti = inviati.AltezzaTravetti;
  d.InterasseTravetti = inviati.InterasseTravetti;
  d.AngoloFalda = inviati.AngoloFalda;
  d.CodClsCarichi = inviati.CodClsCarichi;
  d.CodComune = inviati.CodComune;
  d.PesoIntonaco = inviati.PesoIntonaco;
  d.AltriPermanenti = inviati.AltriPermanenti;
  d.CoeffVariazione = inviati.CoeffVariazione;
  d.CoeffTermico = inviati.CoeffTermico;
  d.QskLocale = inviati.QskLocale;
  d.Esposizione = inviati.Esposizione;
  d.ZonaImposta = inviati.ZonaImposta;
}

}  // namespace

ServerCarichi::ServerCarichi(ProvinciaDiComune provincia, DialogoCarichi* dialogo)
    : provincia_(std::move(provincia)), dialogo_(dialogo) {}

void ServerCarichi::CarichiSolai(int32_t /*modo*/, int32_t carL1, const std::string& titolo,
                                 ArrayCarichi& in1, ArraySolaio& in2, ArraySito& loc,
                                 ArrayCodici& codici, int32_t& esito) {
  const DatiCarichi inviati = Decodifica(carL1, in2, loc, codici);
  if (!dialogo_) {
    ultimo_ = RisultatoCarichi{};
    ultimo_.Messaggio = "Finestra dell'analisi dei carichi non disponibile.";
    esito = EsitoAnnullato;
    return;
  }
  DatiCarichi d = inviati;
  const auto ricalcola = [this](const DatiCarichi& x) { return AnalizzaCarichi(x, provincia_); };
  if (!dialogo_->Mostra(titolo, d, ricalcola)) {
    esito = EsitoAnnullato;
    return;
  }
  RipristinaNonRestituiti(inviati, d);
  ultimo_ = AnalizzaCarichi(d, provincia_);
  if (!ultimo_.Ok) {
    esito = EsitoNonValido;
    return;
  }
  Codifica(d, in2, loc, codici);
  ScriviRisultati(ultimo_, d.Uso, in1, in2);
  esito = EsitoConfermato;
}

void ServerCarichi::CalcCarichi(int32_t carL1, ArrayCarichi& in1, ArraySolaio& in2,
                                ArraySito& loc, ArrayCodici& codici) {
  const DatiCarichi d = Decodifica(carL1, in2, loc, codici);
  ultimo_ = AnalizzaCarichi(d, provincia_);
  RegistraSito(d, in2);
  if (ultimo_.Ok) ScriviRisultati(ultimo_, d.Uso, in1, in2);
}

void ServerCarichi::RTFSolai(int32_t /*modo*/, int32_t carL1, const std::string& titolo,
                             ArrayCarichi& in1, ArraySolaio& in2, std::string& testo) {
  const DatiCarichi d = DecodificaSenzaSito(carL1, in2);
  if (SitoRegistrato(in2)) {
    ultimo_ = AnalizzaCarichi(d, provincia_);
  } else {
    ultimo_ = RisultatoCarichi{};
    ultimo_.Messaggio = "dati del sito non disponibili; eseguire prima il calcolo dei carichi.";
  }
  testo = RTFAnalisiCarichi(titolo, d, ultimo_, in1);
}

}  // namespace carichi
