// Section builders: trimmer rectangle with two bar rows, joist T section with the rows anchored at x.
#include "analysis/checks/sezione_verif.h"

#include "model/luci_membri.h"
#include "model/materiali.h"
#include "model/stato.h"

bool DatiFamiglia(const Progetto& p, Famiglia fam, FamigliaTravetti& f) {
  f = FamigliaTravetti{};
  f.H = p.AltezzaTravetti;
  const ArmaturaTravetti* a = nullptr;
  switch (fam) {
    case Famiglia::Ante:
    case Famiglia::Post: {
      const StatoSolaio& s = p.Stato[*StatoDellaFamiglia(fam)];
      a = &s.ArmTravSec;
      f.B = s.BaseTravSec;
      f.I = s.IntTravSec;
      // A state without secondary joists keeps the opening's size.
      f.L = LunghezzaTravetti(p, fam).value_or(s.DimXForo);
      break;
    }
    case Famiglia::Solaio:
      a = &p.ArmTrav;
      f.B = p.BaseTravetti;
      f.I = p.InterasseTravetti;
      f.L = p.LatoY;
      break;
  }
  if (!a) return false;
  f.CoprSup = a->CoprSup;
  f.CoprInf = a->CoprInf;
  f.Traliccio = a->Traliccio;
  f.NSup = a->NSup;
  f.DiamSup = a->DiamSup;
  f.LungSup = a->LungSup;
  f.NInf = a->NInf;
  f.DiamInf = a->DiamInf;
  f.LungInf = a->LungInf;
  return true;
}

SezioneArmata DisponiBarre(float B, float H, float Copriferro, int NFerriSup, int NFerriInf, int DiamFerri,
                           int DiamStaffe) {
  SezioneArmata r;
  auto rifiuto = [&r](const char* messaggio) {
    r.esito = {false, messaggio};
    return r;
  };
  if (NFerriSup < 2 || NFerriInf < 2) return rifiuto("Minimo 2 ferri per posizione!");
  if (NFerriSup + NFerriInf > MaxBarreSezione) return rifiuto("Massimo 41 ferri per sezione!");
  const float c = DiamStaffe / 10.0f + Copriferro + DiamFerri * 0.05f;  // cm, face to bar centre
  if (!(B > 2 * c) || !(H > 2 * c)) return rifiuto("Copriferro troppo grande per la sezione!");
  const float area = AreaFerro(DiamFerri);
  const float passoSup = (B - 2 * c) / (NFerriSup - 1);
  const float passoInf = (B - 2 * c) / (NFerriInf - 1);
  sezioni::SezionePoligonale& s = r.sezione;
  for (int i = 0; i < NFerriSup; ++i) s.barre.push_back({c - B / 2 + i * passoSup, H / 2 - c, area});
  for (int j = 0; j < NFerriInf; ++j) s.barre.push_back({c - B / 2 + j * passoInf, c - H / 2, area});
  s.vertici = {{-B / 2.0, -H / 2.0}, {-B / 2.0, H / 2.0}, {B / 2.0, H / 2.0}, {B / 2.0, -H / 2.0}};
  return r;
}

SezioneArmata SezioneCordolo(const DatiCordolo& c) {
  return DisponiBarre(c.Base, c.Altezza, c.Copriferro, c.NFerriSup, c.NFerriInf, c.DiamFerri, c.DiamStaffe);
}

namespace {

// A bar row of the joist, ready to be placed: area and the distance of its centre from its face.
struct FilaTravetto {
  bool sopra = false;
  float area = 0;      // cm2
  float distanza = 0;  // cm, face to centre
};

// Row k counts at x when its bars are anchored there: start rows up to their length less 40
// diameters, end rows from the span less their length plus 40 diameters.
bool FilaAncorata(int k, float lung, int dmm, float L, float x) {
  const int a = 4 * dmm;  // cm, 40 diameters
  if (k == 1) return static_cast<float>(lung - a) >= x;
  if (k == 2) return static_cast<float>(L - lung + a) <= x;
  return true;
}

// Mesh of the topping that belongs to one joist of the family: its own spacing is the flange width.
float AreaReteFamiglia(const Progetto& p, const FamigliaTravetti& f) {
  if (p.SpessoreCappa <= 3) return 0;
  return AreaRete(p.ArmTrav.IndRete) * f.I / 100.0f;
}

std::vector<FilaTravetto> FileAncorate(const FamigliaTravetti& f, float x) {
  std::vector<FilaTravetto> file;
  for (int k = 0; k < 3; ++k) {
    const int dSup = DiametroDaIndice(f.DiamSup[k]);
    if (f.NSup[k] >= 1 && FilaAncorata(k, f.LungSup[k], dSup, f.L, x))
      file.push_back({true, f.NSup[k] * AreaFerro(dSup), 0.05f * dSup + f.CoprSup});
    const int dInf = DiametroDaIndice(f.DiamInf[k]);
    if (f.NInf[k] >= 1 && FilaAncorata(k, f.LungInf[k], dInf, f.L, x))
      file.push_back({false, f.NInf[k] * AreaFerro(dInf), 0.05f * dInf + f.CoprInf});
  }
  return file;
}

}  // namespace

sezioni::SezionePoligonale SezioneTravettoIn(const Progetto& p, Famiglia fam, float x) {
  sezioni::SezionePoligonale s;
  FamigliaTravetti f;
  if (!DatiFamiglia(p, fam, f)) return s;
  const double B = f.B, H = f.H, I = f.I, sp = p.SpessoreCappa;
  if (sp <= 3) {
    s.vertici = {{-B / 2, -H / 2}, {-B / 2, H / 2}, {B / 2, H / 2}, {B / 2, -H / 2}};
  } else {
    const double yf = H / 2 - sp;
    s.vertici = {{-I / 2, H / 2}, {I / 2, H / 2}, {I / 2, yf}, {B / 2, yf},
                 {B / 2, -H / 2}, {-B / 2, -H / 2}, {-B / 2, yf}, {-I / 2, yf}};
    const float rete = AreaReteFamiglia(p, f);
    if (rete > 0) s.barre.push_back({0, H / 2 - 0.5 * sp, rete});
  }
  // The lattice chords sit at the top cover from the bottom face, as the girders are laid.
  if (f.Traliccio > 0)
    s.barre.push_back({0, -H / 2 + 0.25 + f.CoprSup, 2.0 * f.Traliccio * AreaFerro(5)});
  for (const FilaTravetto& r : FileAncorate(f, x))
    s.barre.push_back({0, r.sopra ? H / 2 - r.distanza : -H / 2 + r.distanza, r.area});
  return s;
}

void ArmatureTravetto(const Progetto& p, Famiglia fam, float x, float& AfSup, float& AfInf) {
  AfSup = 0;
  AfInf = 0;
  FamigliaTravetti f;
  if (!DatiFamiglia(p, fam, f)) return;
  AfSup = AreaReteFamiglia(p, f);
  if (f.Traliccio > 0) AfInf += 2 * f.Traliccio * AreaFerro(5);
  for (const FilaTravetto& r : FileAncorate(f, x)) (r.sopra ? AfSup : AfInf) += r.area;
}
