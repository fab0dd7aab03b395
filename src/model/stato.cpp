// Defaults of a new project, of the post-operam state per design method, and the screen colours.
#include "model/stato.h"

#include "model/materiali.h"

namespace {

struct DifettiLayer {
  const char* nome;
  int colore;  // AutoCAD colour index
};

constexpr DifettiLayer kLayer[12] = {
    {"ACCIAIO_SEZ", 6}, {"BORDO", 1},           {"SEZIONI", 3},     {"TRATTEGGIO", 8},
    {"QUOTE", 4},       {"TESTO_QUOTE", 3},     {"TESTO_TITOLI", 3}, {"TESTO_POSIZIONI", 3},
    {"TESTO_FERRI", 3}, {"TESTO_COMPUTI", 3},   {"TRAVETTI", 8},    {"FERRI", 5},
};

DatiCordolo Cordolo(float base) {
  DatiCordolo c;
  c.Base = base;
  c.Altezza = 24;
  c.DiamFerri = 12;
  c.Copriferro = 2.5f;
  c.DiamStaffe = 8;
  c.PassoStaffe = 15;
  c.NFerriSup = 3;
  c.NFerriInf = 3;
  c.CaricoG2 = 0;
  return c;
}

// Secondary-joist reinforcement; the two states differ only in the bottom bars and the
// minimum restraint.
ArmaturaTravetti ArmaturaSecondaria(int nInfContinui, int vincMin) {
  ArmaturaTravetti a;
  a.NSup = {1, 0, 0};
  a.DiamSup = {1, 1, 1};
  a.LungSup = {120, 70, 70};
  a.NInf = {nInfContinui, 0, 0};
  a.DiamInf = {1, 1, 1};
  a.LungInf = {120, 70, 70};
  a.Traliccio = 0;
  a.VincMaxIni = 4;
  a.VincMaxFin = 4;
  a.VincMinIni = vincMin;
  a.VincMinFin = vincMin;
  a.IndRete = 2;
  a.CoprSup = 2;
  a.CoprInf = 2.5f;
  return a;
}

StatoSolaio StatoConForo(float dimX, float dimY, float distX, float distY, float baseX,
                         float baseY, int livConoscenza, const ArmaturaTravetti& arm) {
  StatoSolaio s;
  s.Foro = 1;
  s.DimXForo = dimX;
  s.DimYForo = dimY;
  s.DistXForo = distX;
  s.DistYForo = distY;
  s.IndClsCordoli = 4;
  s.IndAcciaioCordoli = 4;
  s.LivConoscenzaCordoli = livConoscenza;
  s.CordX = Cordolo(baseX);
  s.CordY = Cordolo(baseY);
  s.ArmTravSec = arm;
  s.BaseTravSec = 12;
  s.IntTravSec = 62;
  return s;
}

}  // namespace

void NuovoProgetto(Progetto& p) {
  for (int i = 0; i < 12; ++i) {
    p.NomiLayer[i] = kLayer[i].nome;
    p.ColoriLayer[i] = kLayer[i].colore;
  }

  p.LungMaxPiega = 15;
  p.IndCls = 4;
  p.IndAcciaio = 4;
  p.LimiteVarRigidezza = 15;
  p.LatoX = 510;
  p.LatoY = 430;
  p.BaseTravetti = 12;
  p.AltezzaTravetti = 24;
  p.InterasseTravetti = 62;
  p.SpessoreCappa = 4;
  p.LivConoscenza = 2;
  p.ProfInnesto = 20;

  // Main joists: the continuous rows run the whole span, so they follow the new LatoY.
  p.ArmTrav.NSup = {0, 1, 1};
  p.ArmTrav.DiamSup = {2, 2, 2};
  p.ArmTrav.LungSup = {p.LatoY, 120, 120};
  p.ArmTrav.NInf = {2, 0, 0};
  p.ArmTrav.DiamInf = {2, 2, 2};
  p.ArmTrav.LungInf = {p.LatoY, 120, 120};
  p.ArmTrav.Traliccio = 0;
  p.ArmTrav.VincMaxIni = 3;
  p.ArmTrav.VincMaxFin = 3;
  p.ArmTrav.VincMinIni = 1;
  p.ArmTrav.VincMinFin = 1;
  p.ArmTrav.IndRete = 2;
  p.ArmTrav.CoprSup = 2;
  p.ArmTrav.CoprInf = 2.5f;

  p.ClasseForo = Metodo::B;

  StatoSolaio& ante = p.Stato[StatoOpera::Ante];
  ante = StatoConForo(100, 130, 120, 120, 30, 20, 2, ArmaturaSecondaria(1, 3));
  ante.Foro = 0;

  DefaultPostOperam(p);

  p.CodComune = 38008;
  p.TrNeve = 50;
  p.CarL1 = 0;
  p.Altitudine = 9.0;
  p.AltitudineIgnota.clear();
  p.CarL3 = 1;
  p.CarL2 = 0;
  p.CarI1 = p.CarI2 = p.CarI3 = p.CarI4 = p.CarI6 = p.CarI7 = 0;
  p.CarI5 = 2;
  p.CarF4 = 7;
  p.CarF1 = 120;
  p.CarF3 = 1.5f;
  p.CarF6 = 15;
  p.CarF8 = 500;
  p.CarD1 = 19.0;
  p.CarD2 = p.CarD3 = p.CarD4 = p.CarD5 = 0;

  p.Stato3D = StatoOpera::Post;
  p.QuotaEvidenziata = -1;
  p.Mostra3DStruttura = 0;
  p.Mostra3DLaterizi = 1;
  p.Azimut3D = 120;

  CaricaMateriali(p);

  p.MmStampa = 1;
  p.UnitaStampa = 10;
  p.FattoreDXF = 1;
  p.ValoreIni1 = 1;
  p.ValoreIni2 = 25;
  p.SpessoreFerri3D = 3;

  p.NomiImmagini.clear();
  p.ImmaginiTolte.clear();
  p.CartellaDati.clear();

  p.VerifRigAssiale = 1;
  p.VerifRigTangenziale = 1;
  p.GammaG1 = 1.3f;
  p.GammaG2 = 1.5f;
  p.GammaQ = 1.5f;
}

void DefaultPostOperam(Progetto& p) {
  const ArmaturaTravetti arm = ArmaturaSecondaria(2, 2);
  switch (p.ClasseForo) {
    case Metodo::A:  // beams along X
      p.Stato[StatoOpera::Post] = StatoConForo(90, 150, 150, 150, 20, 20, 0, arm);
      break;
    case Metodo::B:  // trimmers on all four sides
      p.Stato[StatoOpera::Post] = StatoConForo(150, 150, 120, 130, 35, 25, 0, arm);
      break;
    case Metodo::C:  // beams along Y with secondary joists
      p.Stato[StatoOpera::Post] = StatoConForo(150, 150, 120, 130, 20, 20, 0, arm);
      break;
  }
  // An unknown method keeps the state as it is.
  // The new state's material indices bring their records.
  CaricaMateriali(p);
}

void ImpostaColori(Progetto& p) {
  if (p.SfondoChiaro == 0) {
    p.ColoreFerri = RGBColore(0, 255, 0);
    p.ColoreQuote = RGBColore(0, 255, 255);
    p.ColoreTesti = RGBColore(255, 255, 0);
    p.ColoreBordo = RGBColore(255, 0, 0);
    p.ColoreSezioni = RGBColore(255, 0, 255);
    p.ColoreGrigio = RGBColore(192, 192, 192);
  } else {
    p.ColoreFerri = RGBColore(0, 128, 0);
    p.ColoreQuote = RGBColore(0, 0, 128);
    p.ColoreTesti = RGBColore(0, 0, 255);
    p.ColoreBordo = RGBColore(0, 0, 0);
    p.ColoreSezioni = RGBColore(128, 0, 128);
    p.ColoreGrigio = RGBColore(128, 128, 128);
  }
  p.RGBLayer[0] = p.RGBLayer[11] = p.ColoreFerri;
  p.RGBLayer[1] = p.ColoreBordo;
  p.RGBLayer[2] = p.ColoreSezioni;
  p.RGBLayer[3] = p.RGBLayer[10] = p.ColoreGrigio;
  p.RGBLayer[4] = p.RGBLayer[5] = p.ColoreQuote;
  for (int i = 6; i <= 9; ++i) p.RGBLayer[i] = p.ColoreTesti;
}
