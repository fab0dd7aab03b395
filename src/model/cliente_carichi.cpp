// The load-analysis client: slot table by slab use, unit conversion, order of the calls.
#include "model/cliente_carichi.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "model/carichi/dati.h"
#include "model/stato.h"
#include "model/unita.h"

namespace {

// What one slot of CarIn2 carries for a slab use: a project variable, a fixed value, or
// nothing (the slot keeps what it held).
struct VoceSlot {
  int* Intero = nullptr;
  float* Reale = nullptr;
  bool Zero = false;
};

VoceSlot I(int& v) { return {&v, nullptr, false}; }
VoceSlot F(float& v) { return {nullptr, &v, false}; }
constexpr VoceSlot Z{nullptr, nullptr, true};
constexpr VoceSlot Niente{};

// Slots 6 to 19 by the slab's use (Tipologia).
std::array<VoceSlot, 14> TabellaSlot(Progetto& p) {
  switch (p.Tipologia) {
    case UsoSolaio::CoperturaFalda:
      return {I(p.CarI4), I(p.CatQ), Z, I(p.CarI6), I(p.CarI7), I(p.CatNeve), I(p.CarI4),
              F(p.CarF6), F(p.CarF5), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
              F(p.CarF8), Niente};
    case UsoSolaio::CoperturaPiana:
      return {I(p.CarI2), I(p.CarI5), F(p.CarF4), I(p.CarI4), I(p.CatQ), Z, F(p.CarF6),
              I(p.CarI7), F(p.CarF2), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
              F(p.CarF8), I(p.CatNeve)};
    case UsoSolaio::Solaio: break;
  }
  // A floor, and any code the input domain would have refused.
  return {I(p.CarI2), I(p.CarI5), F(p.CarF4), I(p.CarI3), I(p.CarI4), F(p.CarF1), I(p.CatQ),
          Z, F(p.CarF2), F(p.CarF8), F(p.CarF7), F(p.SpessoreCappa), I(p.CodClsCarichi),
          Niente};
}

// Slab data of the joists given, site and codes, roof flag; loads and coefficients in CarIn1.
void RiempiDati(Progetto& p, float base, float interasse, float g1, float g2, float q,
                float qNeve) {
  p.CarIn2[1] = base;
  p.CarIn2[2] = p.AltezzaTravetti;
  p.CarIn2[3] = interasse;
  // Every call computes from the project's own values, so a reopened project gives the same
  // loads: the infill, the plaster and the site parameters are written each time.
  p.CarIn2[4] = p.CarI1;
  p.CarIn2[5] = p.CarF3;
  p.CodClsCarichi = ClasseCarichiDaCls(p.IndCls);
  p.CarL1 = Copertura(p) ? 1 : 0;
  p.CarIn2[0] = carichi::CodiceUso(p.Tipologia);
  const auto tabella = TabellaSlot(p);
  for (size_t k = 0; k < tabella.size(); ++k) {
    const VoceSlot& v = tabella[k];
    double& slot = p.CarIn2[6 + k];
    if (v.Zero) slot = 0;
    else if (v.Intero) slot = *v.Intero;
    else if (v.Reale) slot = *v.Reale;
  }
  // The pitch travels in a slot of its own so that the snow shape coefficient follows it.
  p.CarIn2[carichi::SlotAngolo] = CoperturaAFalda(p) ? p.AngoloFalda : 0.0;
  p.CarLoc = {p.CarD1, p.CarD2, p.CarD3, p.CarD4, p.CarD5, p.Altitudine};
  p.CarCodici = {p.CodComune, p.TrNeve, p.CarL3, p.CarL2};
  // In double precision: the load analysis compares these slots with its own results.
  p.CarIn1[0] = DaNm2InDaNcm2(static_cast<double>(g1));
  p.CarIn1[1] = DaNm2InDaNcm2(static_cast<double>(g2));
  p.CarIn1[2] = DaNm2InDaNcm2(static_cast<double>(q));
  p.CarIn1[3] = Copertura(p) ? DaNm2InDaNcm2(static_cast<double>(qNeve)) : 0.0;
  p.CarIn1[4] = p.Psi0Q;
  p.CarIn1[5] = p.Psi1Q;
  p.CarIn1[6] = p.Psi2Q;
  p.CarIn1[7] = p.Psi0Neve;
  p.CarIn1[8] = p.Psi1Neve;
  p.CarIn1[9] = p.Psi2Neve;
}

void RiempiPrincipale(Progetto& p) {
  RiempiDati(p, p.BaseTravetti, p.InterasseTravetti, p.G1, p.G2, p.Q, p.QNeve);
}

// Through the engine's own guard: a slot holding no whole number reads as an index nothing accepts.
int LeggiIntero(double v) { return carichi::Intero(v); }

// Reads back every variable of the slot table from the slot it was sent in.
void RileggiSlot(Progetto& p) {
  p.CarI1 = LeggiIntero(p.CarIn2[4]);
  p.CarF3 = static_cast<float>(p.CarIn2[5]);
  const auto tabella = TabellaSlot(p);
  for (size_t k = 0; k < tabella.size(); ++k) {
    const VoceSlot& v = tabella[k];
    const double slot = p.CarIn2[6 + k];
    if (v.Intero) *v.Intero = LeggiIntero(slot);
    else if (v.Reale) *v.Reale = static_cast<float>(slot);
  }
}

float Carico(double daNcm2) { return static_cast<float>(DaNcm2InDaNm2(daNcm2)); }

void LeggiCoefficienti(Progetto& p) {
  p.Psi0Q = static_cast<float>(p.CarIn1[4]);
  p.Psi1Q = static_cast<float>(p.CarIn1[5]);
  p.Psi2Q = static_cast<float>(p.CarIn1[6]);
  p.Psi0Neve = static_cast<float>(p.CarIn1[7]);
  p.Psi1Neve = static_cast<float>(p.CarIn1[8]);
  p.Psi2Neve = static_cast<float>(p.CarIn1[9]);
}

bool SecondariUgualiAiPrincipali(const Progetto& p) {
  return p.BaseTravetti == p.Stato[StatoOpera::Post].BaseTravSec && p.InterasseTravetti == p.Stato[StatoOpera::Post].IntTravSec;
}

// The engine reads the province of a comune from the locality archive.
carichi::ServerCarichi CreaServer(const Progetto& p, carichi::DialogoCarichi* dialogo = nullptr) {
  const std::vector<RecLocalita>* archivio = &p.Localita;
  return carichi::ServerCarichi(
      [archivio](int32_t cod) {
        for (const RecLocalita& r : *archivio)
          if (r.CodiceComune == cod) return carichi::ProvinciaSito{r.CodiceProvincia, r.Provincia};
        return carichi::ProvinciaSito{cod / 1000, std::string()};
      },
      dialogo);
}

// Second call for the secondary joists when they differ from the main ones. False, with the
// secondary loads untouched, when the engine refuses the secondary joists: CarIn1 then still
// holds the main slab's loads, which are not the secondary slab's.
bool CaricoSecondario(Progetto& p, carichi::ServerCarichi& server, bool conNeve) {
  if (SecondariUgualiAiPrincipali(p)) {
    p.G1Sec = p.G1;
    p.G2Sec = p.G2;
    p.QSec = p.Q;
    if (conNeve) p.QNeveSec = p.QNeve;
    return true;
  }
  p.CarIn2[1] = p.Stato[StatoOpera::Post].BaseTravSec;
  p.CarIn2[3] = p.Stato[StatoOpera::Post].IntTravSec;
  server.CalcCarichi(p.CarL1, p.CarIn1, p.CarIn2, p.CarLoc, p.CarCodici);
  if (!server.UltimoRisultato().Ok) return false;
  p.G1Sec = Carico(p.CarIn1[0]);
  p.G2Sec = Carico(p.CarIn1[1]);
  p.QSec = Carico(p.CarIn1[2]);
  if (conNeve) p.QNeveSec = Copertura(p) ? Carico(p.CarIn1[3]) : 0.0f;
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
  p.CarIn1.fill(0);
  p.CarIn2.fill(0);
  p.CarLoc.fill(0);
  p.CarCodici.fill(0);
  p.CodClsCarichi = ClasseCarichiDaCls(p.IndCls);
  p.CarIn2[1] = p.BaseTravetti;
  p.CarIn2[2] = p.AltezzaTravetti;
  p.CarIn2[3] = p.InterasseTravetti;
  p.CarIn2[4] = p.CarI1;
  p.CarIn2[5] = p.CarF3;
  p.TitoloCarichi = "Analisi dei carichi";
  p.CatNeve = 19;
  p.CatQ = Copertura(p) ? 18 : 0;
  p.CarIn2[0] = carichi::CodiceUso(p.Tipologia);
  PsiDaCategorie(p);
  p.Q = Copertura(p) ? 50.0f : 200.0f;
  p.QNeve = 120;
  p.CarIn1 = {p.G1, p.G2, p.Q, Copertura(p) ? p.QNeve : 0.0f, p.Psi0Q, p.Psi1Q, p.Psi2Q,
              p.Psi0Neve, p.Psi1Neve, p.Psi2Neve};
  p.CarLoc = {p.CarD1, p.CarD2, p.CarD3, p.CarD4, p.CarD5, p.Altitudine};
  p.CarCodici = {p.CodComune, p.TrNeve, p.CarL3, p.CarL2};
}

namespace {

void RifiutaCarichi(Progetto& p, const std::string& motivo) {
  p.CarichiRifiutati = true;
  p.MotivoCarichi = motivo.empty() ? std::string("analisi non eseguita") : motivo;
}

}  // namespace

bool CalcolaCarichi(Progetto& p, std::string* messaggio) {
  RiempiPrincipale(p);
  carichi::ServerCarichi server = CreaServer(p);
  server.CalcCarichi(p.CarL1, p.CarIn1, p.CarIn2, p.CarLoc, p.CarCodici);
  if (!server.UltimoRisultato().Ok) {
    // Loads computed from refused data would be meaningless: the project keeps its own, marked
    // as not computed, so that nothing is checked with them.
    RifiutaCarichi(p, server.UltimoRisultato().Messaggio);
    if (messaggio) *messaggio = p.MotivoCarichi;
    return false;
  }
  p.G1 = Carico(p.CarIn1[0]);
  p.G2 = Carico(p.CarIn1[1]);
  p.Q = Carico(p.CarIn1[2]);
  p.QNeve = Copertura(p) ? Carico(p.CarIn1[3]) : 0.0f;
  if (!CaricoSecondario(p, server, true)) {
    RifiutaCarichi(p, "Travetti secondari: " + server.UltimoRisultato().Messaggio);
    if (messaggio) *messaggio = p.MotivoCarichi;
    return false;
  }
  LeggiCoefficienti(p);
  p.CarichiRifiutati = false;
  p.MotivoCarichi.clear();
  return true;
}

void AnalisiCarichiDialogo(Progetto& p, carichi::DialogoCarichi* dialogo) {
  RiempiPrincipale(p);
  carichi::ServerCarichi server = CreaServer(p, dialogo);
  server.CarichiSolai(-1, p.CarL1, p.TitoloCarichi, p.CarIn1, p.CarIn2, p.CarLoc, p.CarCodici,
                      p.EsitoAnalisi);
  if (p.EsitoAnalisi != 0) return;
  // An altitude typed in the dialog stands in place of the one the table could not give.
  if (p.CarLoc[5] != p.Altitudine) p.AltitudineIgnota.clear();
  p.Altitudine = p.CarLoc[5];
  p.TrNeve = p.CarCodici[1];
  p.G1 = Carico(p.CarIn1[0]);
  p.G2 = Carico(p.CarIn1[1]);
  p.Q = Carico(p.CarIn1[2]);
  // The edited data are read back before the second call so that the secondary slab is
  // computed with them too.
  RileggiSlot(p);
  const double neveMain = p.CarIn1[3];
  const bool uguali = SecondariUgualiAiPrincipali(p);
  const bool secondarioOk = CaricoSecondario(p, server, false);
  p.QNeve = Copertura(p) ? Carico(neveMain) : 0.0f;
  if (uguali) p.QNeveSec = p.QNeve;
  else if (secondarioOk) p.QNeveSec = Copertura(p) ? Carico(p.CarIn1[3]) : 0.0f;
  LeggiCoefficienti(p);
  if (uguali || secondarioOk) {
    p.CarichiRifiutati = false;
    p.MotivoCarichi.clear();
  } else {
    RifiutaCarichi(p, "Travetti secondari: " + server.UltimoRisultato().Messaggio);
  }
}

std::string RTFCarichi(Progetto& p, Famiglia fam) {
  if (const std::optional<StatoOpera> stato = StatoDellaFamiglia(fam)) {
    const StatoSolaio& s = p.Stato[*stato];
    RiempiDati(p, s.BaseTravSec, s.IntTravSec, p.G1Sec, p.G2Sec, p.QSec, p.QNeveSec);
  } else {
    RiempiPrincipale(p);
  }
  // The text reports the project's own site, whatever an earlier computation left behind.
  carichi::RegistraSito(carichi::Decodifica(p.CarL1, p.CarIn2, p.CarLoc, p.CarCodici), p.CarIn2);
  if (p.TitoloCarichi.empty()) p.TitoloCarichi = "Analisi dei carichi";
  carichi::ServerCarichi server = CreaServer(p);
  std::string testo;
  server.RTFSolai(-1, p.CarL1, p.TitoloCarichi, p.CarIn1, p.CarIn2, testo);
  return testo;
}
