// The load-analysis client: slot table by slab use, unit conversion, order of the calls.
#include "model/cliente_carichi.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/carichi/dati.h"
#include "model/localita.h"
#include "model/stato.h"
#include "model/unita.h"

namespace {

// What one slot of CarIn2 carries for a slab use: a project variable, or nothing (the slot
// goes as 0 and is not read back).
struct VoceSlot {
  int* Intero = nullptr;
  float* Reale = nullptr;
};

VoceSlot I(int& v) { return {&v, nullptr}; }
VoceSlot F(float& v) { return {nullptr, &v}; }
constexpr VoceSlot Z{};

// Slots 6 to 19 by the slab's use (Tipologia).
std::array<VoceSlot, 14> TabellaSlot(Progetto& p) {
  switch (p.Tipologia) {
    case UsoSolaio::CoperturaFalda:
      return {I(p.CarI4), I(p.CatQ), Z, I(p.CarI6), I(p.CarI7), I(p.CatNeve), I(p.CarI4),
              F(p.CarF6), F(p.CarF5), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
              F(p.CarF8), Z};
    case UsoSolaio::CoperturaPiana:
      return {I(p.CarI2), I(p.CarI5), F(p.CarF4), I(p.CarI4), I(p.CatQ), Z, F(p.CarF6),
              I(p.CarI7), F(p.CarF2), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
              F(p.CarF8), I(p.CatNeve)};
    case UsoSolaio::Solaio: break;
  }
  // A floor, and any code the input domain would have refused.
  return {I(p.CarI2), I(p.CarI5), F(p.CarF4), I(p.CarI3), I(p.CarI4), F(p.CarF1), I(p.CatQ),
          Z, F(p.CarF2), F(p.CarF8), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
          Z};
}

// The engine's four exchange arrays. Each call makes its own from the project and drops them
// when it returns: nothing of one call reaches the next.
struct Scambio {
  carichi::ArrayCarichi In1{};
  carichi::ArraySolaio In2{};
  carichi::ArraySito Loc{};
  carichi::ArrayCodici Codici{};
};

// Slab data of the joists given, site and codes, roof flag; loads and coefficients in In1.
Scambio RiempiDati(Progetto& p, float base, float interasse, float g1, float g2, float q,
                   float qNeve) {
  Scambio a;
  a.In2[1] = base;
  a.In2[2] = p.AltezzaTravetti;
  a.In2[3] = interasse;
  a.In2[4] = p.CarI1;
  a.In2[5] = p.CarF3;
  p.CodClsCarichi = ClasseCarichiDaCls(p.IndCls);
  p.CarL1 = Copertura(p) ? 1 : 0;
  a.In2[0] = carichi::CodiceUso(p.Tipologia);
  const auto tabella = TabellaSlot(p);
  for (size_t k = 0; k < tabella.size(); ++k) {
    const VoceSlot& v = tabella[k];
    double& slot = a.In2[6 + k];
    if (v.Intero) slot = *v.Intero;
    else if (v.Reale) slot = *v.Reale;
  }
  // The pitch travels in a slot of its own so that the snow shape coefficient follows it.
  a.In2[carichi::SlotAngolo] = CoperturaAFalda(p) ? p.AngoloFalda : 0.0;
  a.Loc = {p.CarD1, p.CarD2, p.CarD3, p.CarD4, p.CarD5, p.Altitudine};
  a.Codici = {p.CodComune, p.TrNeve, p.CarL3, p.CarL2};
  // In double precision: the load analysis compares these slots with its own results.
  a.In1[0] = DaNm2InDaNcm2(static_cast<double>(g1));
  a.In1[1] = DaNm2InDaNcm2(static_cast<double>(g2));
  a.In1[2] = DaNm2InDaNcm2(static_cast<double>(q));
  a.In1[3] = Copertura(p) ? DaNm2InDaNcm2(static_cast<double>(qNeve)) : 0.0;
  a.In1[4] = p.Psi0Q;
  a.In1[5] = p.Psi1Q;
  a.In1[6] = p.Psi2Q;
  a.In1[7] = p.Psi0Neve;
  a.In1[8] = p.Psi1Neve;
  a.In1[9] = p.Psi2Neve;
  return a;
}

Scambio RiempiPrincipale(Progetto& p) {
  return RiempiDati(p, p.BaseTravetti, p.InterasseTravetti, p.G1, p.G2, p.Q, p.QNeve);
}

// Through the engine's own guard: a slot holding no whole number reads as an index nothing accepts.
int LeggiIntero(double v) { return carichi::Intero(v); }

// Reads back every variable of the slot table from the slot it was sent in.
void RileggiSlot(Progetto& p, const carichi::ArraySolaio& in2) {
  p.CarI1 = LeggiIntero(in2[4]);
  p.CarF3 = static_cast<float>(in2[5]);
  const auto tabella = TabellaSlot(p);
  for (size_t k = 0; k < tabella.size(); ++k) {
    const VoceSlot& v = tabella[k];
    const double slot = in2[6 + k];
    if (v.Intero) *v.Intero = LeggiIntero(slot);
    else if (v.Reale) *v.Reale = static_cast<float>(slot);
  }
}

float Carico(double daNcm2) { return static_cast<float>(DaNcm2InDaNm2(daNcm2)); }

void LeggiCoefficienti(Progetto& p, const carichi::ArrayCarichi& in1) {
  p.Psi0Q = static_cast<float>(in1[4]);
  p.Psi1Q = static_cast<float>(in1[5]);
  p.Psi2Q = static_cast<float>(in1[6]);
  p.Psi0Neve = static_cast<float>(in1[7]);
  p.Psi1Neve = static_cast<float>(in1[8]);
  p.Psi2Neve = static_cast<float>(in1[9]);
}

bool SecondariUgualiAiPrincipali(const Progetto& p) {
  return p.BaseTravetti == p.Stato[StatoOpera::Post].BaseTravSec && p.InterasseTravetti == p.Stato[StatoOpera::Post].IntTravSec;
}

// The engine reads the province of a comune from the locality archive.
carichi::ServerCarichi CreaServer(const Progetto& p, carichi::DialogoCarichi* dialogo = nullptr) {
  const std::vector<RecLocalita>* righe = &ArchivioDi(p).Righe;
  return carichi::ServerCarichi(
      [righe](int32_t cod) {
        for (const RecLocalita& r : *righe)
          if (r.CodiceComune == cod) return carichi::ProvinciaSito{r.CodiceProvincia, r.Provincia};
        return carichi::ProvinciaSito{cod / 1000, std::string()};
      },
      dialogo);
}

// Second call for the secondary joists when they differ from the main ones, on the arrays of the
// main call. False, with the secondary loads untouched, when the engine refuses the secondary
// joists: In1 then still holds the main slab's loads, which are not the secondary slab's.
bool CaricoSecondario(Progetto& p, carichi::ServerCarichi& server, Scambio& a, bool conNeve) {
  if (SecondariUgualiAiPrincipali(p)) {
    p.G1Sec = p.G1;
    p.G2Sec = p.G2;
    p.QSec = p.Q;
    if (conNeve) p.QNeveSec = p.QNeve;
    return true;
  }
  a.In2[1] = p.Stato[StatoOpera::Post].BaseTravSec;
  a.In2[3] = p.Stato[StatoOpera::Post].IntTravSec;
  server.CalcCarichi(p.CarL1, a.In1, a.In2, a.Loc, a.Codici);
  if (!server.UltimoRisultato().Ok) return false;
  p.G1Sec = Carico(a.In1[0]);
  p.G2Sec = Carico(a.In1[1]);
  p.QSec = Carico(a.In1[2]);
  if (conNeve) p.QNeveSec = Copertura(p) ? Carico(a.In1[3]) : 0.0f;
  return true;
}

struct Psi {
  float psi0, psi1, psi2;
};

Psi TabellaPsi(int categoria) {
  if (categoria >= 0 && categoria <= 4) return {0.7f, 0.5f, 0.3f};
  if (categoria >= 5 && categoria <= 13) return {0.7f, 0.7f, 0.6f};
  if (categoria == 14 || categoria == 15) return {1.0f, 0.9f, 0.8f};
  if (categoria == 16) return {0.7f, 0.7f, 0.6f};
  if (categoria == 17) return {0.7f, 0.5f, 0.3f};
  if (categoria == 18) return {0, 0, 0};
  if (categoria == 19) return {0.5f, 0.2f, 0};
  if (categoria == 20) return {0.7f, 0.5f, 0.2f};
  return {0, 0, 0};
}

}  // namespace

int ClasseCarichiDaCls(int indCls) {
  if (indCls < 11) return 0;
  if (indCls <= 14) return 3;
  if (indCls <= 18) return 2;
  return 1;
}

CombinazioneVariabili CombinaVariabili(float q, float qNeve, float psi0Q, float psi0Neve) {
  const float variabile = qNeve * psi0Neve + q;
  const float neve = psi0Q * q + qNeve;
  if (neve < variabile) return {variabile, false};
  return {neve, true};
}

float Psi0(int categoria) { return TabellaPsi(categoria).psi0; }
float Psi1(int categoria) { return TabellaPsi(categoria).psi1; }
float Psi2(int categoria) { return TabellaPsi(categoria).psi2; }

void PsiDaCategorie(Progetto& p) {
  p.Psi0Q = Psi0(p.CatQ);
  p.Psi1Q = Psi1(p.CatQ);
  p.Psi2Q = Psi2(p.CatQ);
  p.Psi0Neve = Psi0(p.CatNeve);
  p.Psi1Neve = Psi1(p.CatNeve);
  p.Psi2Neve = Psi2(p.CatNeve);
}

void PreparaAnalisiCarichi(Progetto& p) {
  p.CodClsCarichi = ClasseCarichiDaCls(p.IndCls);
  p.TitoloCarichi = "Analisi dei carichi";
  p.CatNeve = 19;
  p.CatQ = Copertura(p) ? 18 : 0;
  PsiDaCategorie(p);
  p.Q = Copertura(p) ? 50.0f : 200.0f;
  p.QNeve = 120;
}

namespace {

void RifiutaCarichi(Progetto& p, const std::string& motivo) {
  p.CarichiRifiutati = true;
  p.MotivoCarichi = motivo.empty() ? std::string("analisi non eseguita") : motivo;
}

}  // namespace

bool CalcolaCarichi(Progetto& p, std::string* messaggio) {
  Scambio a = RiempiPrincipale(p);
  carichi::ServerCarichi server = CreaServer(p);
  server.CalcCarichi(p.CarL1, a.In1, a.In2, a.Loc, a.Codici);
  if (!server.UltimoRisultato().Ok) {
    // Loads computed from refused data would be meaningless: the project keeps its own, marked
    // as not computed, so that nothing is checked with them.
    RifiutaCarichi(p, server.UltimoRisultato().Messaggio);
    if (messaggio) *messaggio = p.MotivoCarichi;
    return false;
  }
  p.G1 = Carico(a.In1[0]);
  p.G2 = Carico(a.In1[1]);
  p.Q = Carico(a.In1[2]);
  p.QNeve = Copertura(p) ? Carico(a.In1[3]) : 0.0f;
  if (!CaricoSecondario(p, server, a, true)) {
    RifiutaCarichi(p, "Travetti secondari: " + server.UltimoRisultato().Messaggio);
    if (messaggio) *messaggio = p.MotivoCarichi;
    return false;
  }
  LeggiCoefficienti(p, a.In1);
  p.CarichiRifiutati = false;
  p.MotivoCarichi.clear();
  return true;
}

carichi::DatiCarichi DatiInviati(Progetto& p) {
  const Scambio a = RiempiPrincipale(p);
  return carichi::Decodifica(p.CarL1, a.In2, a.Loc, a.Codici);
}

int32_t AnalisiCarichiDialogo(Progetto& p, carichi::DialogoCarichi* dialogo) {
  Scambio a = RiempiPrincipale(p);
  carichi::ServerCarichi server = CreaServer(p, dialogo);
  int32_t esito = carichi::EsitoAnnullato;
  server.CarichiSolai(-1, p.CarL1, p.TitoloCarichi, a.In1, a.In2, a.Loc, a.Codici, esito);
  if (esito != carichi::EsitoConfermato) return esito;
  // An altitude typed in the dialog stands in place of the one the table could not give.
  if (a.Loc[5] != p.Altitudine) p.AltitudineIgnota.clear();
  p.Altitudine = a.Loc[5];
  p.TrNeve = a.Codici[1];
  p.G1 = Carico(a.In1[0]);
  p.G2 = Carico(a.In1[1]);
  p.Q = Carico(a.In1[2]);
  // The edited data are read back before the second call so that the secondary slab is
  // computed with them too.
  RileggiSlot(p, a.In2);
  const double neveMain = a.In1[3];
  const bool uguali = SecondariUgualiAiPrincipali(p);
  const bool secondarioOk = CaricoSecondario(p, server, a, false);
  p.QNeve = Copertura(p) ? Carico(neveMain) : 0.0f;
  if (uguali) p.QNeveSec = p.QNeve;
  else if (secondarioOk) p.QNeveSec = Copertura(p) ? Carico(a.In1[3]) : 0.0f;
  LeggiCoefficienti(p, a.In1);
  if (uguali || secondarioOk) {
    p.CarichiRifiutati = false;
    p.MotivoCarichi.clear();
  } else {
    RifiutaCarichi(p, "Travetti secondari: " + server.UltimoRisultato().Messaggio);
  }
  return esito;
}

std::string RTFCarichi(Progetto& p, Famiglia fam) {
  Scambio a;
  if (const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam)) {
    const StatoSolaio& s = p.Stato[*stato];
    a = RiempiDati(p, s.BaseTravSec, s.IntTravSec, p.G1Sec, p.G2Sec, p.QSec, p.QNeveSec);
  } else {
    a = RiempiPrincipale(p);
  }
  // The text reports the project's own site: the engine's text member takes it from In2.
  carichi::RegistraSito(carichi::Decodifica(p.CarL1, a.In2, a.Loc, a.Codici), a.In2);
  if (p.TitoloCarichi.empty()) p.TitoloCarichi = "Analisi dei carichi";
  carichi::ServerCarichi server = CreaServer(p);
  std::string testo;
  server.RTFSolai(-1, p.CarL1, p.TitoloCarichi, a.In1, a.In2, testo);
  return testo;
}
