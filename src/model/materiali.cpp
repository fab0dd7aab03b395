// Material catalogues and lookup tables: concrete classes, steels, knowledge levels, bars, meshes, restraints.
#include "model/materiali.h"

#include <cmath>

#include "model/stato.h"

namespace {

// Halves to even, as the program's integer conversions round.
double ArrotondaPari(double x) { return std::nearbyint(x); }

struct VoceCalcestruzzo {
  const char* Nome;
  const char* Esposizione;
  float Rck;   // kg/cm2
  float Peso;  // kg/m3
};

constexpr VoceCalcestruzzo kCalcestruzzi[23] = {
    {"C8/10", "Getti non armati", 100, 2500},
    {"C12/15", "X0", 150, 2500},
    {"C16/20", "X0", 200, 2500},
    {"C20/25", "X0", 250, 2500},
    {"C25/30", "XC2, XF3", 300, 2500},
    {"C28/35", "XC3, XD1, XF4, XA1", 350, 2500},
    {"C30/37", "XC3, XD1, XF4, XA1", 370, 2500},
    {"C32/40", "XC4, XD2, XF1, XS1, XA2", 400, 2500},
    {"C35/45", "XD3, XS2, XS3, XA3", 450, 2500},
    {"C40/50", "XD3, XS2, XS3, XA3", 500, 2500},
    {"C45/55", "XD3, XS2, XS3, XA3", 550, 2500},
    {"LC20/22 D1,4", "CLS leggero", 220, 1400},
    {"LC25/28 D1,4", "CLS leggero", 280, 1400},
    {"LC30/33 D1,4", "CLS leggero", 330, 1400},
    {"LC35/38 D1,4", "CLS leggero", 380, 1400},
    {"LC20/22 D1,6", "CLS leggero", 220, 1600},
    {"LC25/28 D1,6", "CLS leggero", 280, 1600},
    {"LC30/33 D1,6", "CLS leggero", 330, 1600},
    {"LC35/38 D1,6", "CLS leggero", 380, 1600},
    {"LC20/22 D1,8", "CLS leggero", 220, 1800},
    {"LC25/28 D1,8", "CLS leggero", 280, 1800},
    {"LC30/33 D1,8", "CLS leggero", 330, 1800},
    {"LC35/38 D1,8", "CLS leggero", 380, 1800},
};
constexpr int kNumCalcestruzzi = 23;
constexpr int kPrimoLeggero = 11;

struct VoceAcciaio {
  const char* Nome;
  float TensAmm;         // kg/cm2
  int32_t AderenzaMigl;  // -1 improved bond
  float Fyk, Ftk;        // kg/cm2
  float Allungamento;    // ratio
};

constexpr VoceAcciaio kAcciai[5] = {
    {"FeB 22k", 1200, 0, 2150, 3350, 0.24f},
    {"FeB 32k", 1600, 0, 3150, 4900, 0.23f},
    {"FeB 38k", 2200, -1, 3750, 4500, 0.14f},
    {"FeB 44k", 2600, -1, 4300, 5400, 0.12f},
    {"B450C", 2600, -1, 4500, 5400, 0.075f},
};
constexpr int kNumAcciai = 5;

struct VoceRete {
  const char* Testo;  // text after the diameter sign
  int Diametro;       // mm, 0 for no mesh
  double BarrePerMetro;
};

constexpr VoceRete kReti[7] = {
    {" Nessuna", 0, 0},
    {" 5  20x20", 5, 5},
    {" 5  15x15", 5, 6.666667},
    {" 6  20x20", 6, 5},
    {" 6  15x15", 6, 6.666667},
    {" 8  20x20", 8, 5},
    {" 10  20x20", 10, 5},
};
constexpr int kNumReti = 7;

bool ReteValida(int i) { return i >= 0 && i < kNumReti; }

}  // namespace

RecCalcestruzzo CalcestruzzoCatalogo(int indice) {
  RecCalcestruzzo c;
  if (indice < 0 || indice >= kNumCalcestruzzi) return c;
  const VoceCalcestruzzo& v = kCalcestruzzi[indice];
  c.Nome = v.Nome;
  c.Esposizione = v.Esposizione;
  c.Rck = v.Rck;
  c.Peso = indice >= kPrimoLeggero ? v.Peso : 2500;
  c.Fck = static_cast<float>(ArrotondaPari(c.Rck * 0.83));

  // The exponent 0.66667 (not exactly two thirds) and the rounding to 0.1 kg/cm2 give the
  // catalogue's tabulated tensile strengths; Fctm is held as ten times its value.
  const double f = ArrotondaPari(3.0 * std::pow(c.Fck / 10.0, 0.66667) * 10.0) / 10.0;
  c.Fctm = static_cast<float>(10.0 * f);

  c.Ecm = static_cast<float>(10.0 * ArrotondaPari(22000.0 * std::pow((c.Fck / 10.0 + 8.0) / 10.0, 0.3)));
  if (c.Peso < 2500) {
    const float fattore = static_cast<float>(std::pow(c.Peso / 2200.0, 2));
    c.Ecm = static_cast<float>(static_cast<double>(c.Ecm) * fattore);
  }
  // The shear modulus follows the modulus the class has, by the same ratio for every class: a
  // lightweight class keeping the normal-weight G would shear stiffer than it stretches.
  c.G = static_cast<float>(ArrotondaPari(c.Ecm / 2.24));
  return c;
}

RecAcciaio AcciaioCatalogo(int indice) {
  RecAcciaio a;
  if (indice < 0 || indice >= kNumAcciai) return a;
  const VoceAcciaio& v = kAcciai[indice];
  a.Nome = v.Nome;
  a.TensAmm = v.TensAmm;
  a.AderenzaMigl = v.AderenzaMigl;
  a.Fyk = v.Fyk;
  a.Ftk = v.Ftk;
  a.Allungamento = v.Allungamento;
  a.G = 793100;
  a.Es = 2060000;
  a.Nu = 0.3f;
  a.Alfa = 0.000012f;
  a.Peso = 7850;
  return a;
}

void InizializzaMateriali(Progetto& p) {
  p.NomiCls.fill(std::string());
  p.NomiAcciai.fill(std::string());
  for (int i = 0; i < kNumCalcestruzzi; ++i) p.NomiCls[i] = CalcestruzzoCatalogo(i).Nome;
  for (int i = 0; i < kNumAcciai; ++i) p.NomiAcciai[i] = AcciaioCatalogo(i).Nome;
}

std::string TestoLivConoscenza(int livello) {
  switch (livello) {
    case 0: return "LC3 - Accurata";
    case 1: return "LC2 - Adeguata";
    case 2: return "LC1 - Limitata";
    default: return std::string();
  }
}

float FattoreConfidenza(int livello) {
  switch (livello) {
    case 0: return 1.0f;
    case 1: return 1.2f;
    case 2: return 1.35f;
    default: return 0.0f;
  }
}

float FCModuliElastici(const Progetto& p, int livello) {
  if (p.ApplicaFCModuli == 0) return 1.0f;
  // The moduli are divided by this factor: a level outside the table has no factor, and
  // dividing by its 0 would make every modulus infinite, so it reduces nothing instead.
  const float fc = FattoreConfidenza(livello);
  return fc > 0 ? fc : 1.0f;
}

int DiametroDaIndice(int i) { return 2 * i + 8; }

float AreaFerro(int d) { return static_cast<float>(d * 3.14159265359 * d / 400.0); }

float AreaRete(int i) {
  if (!ReteValida(i) || kReti[i].Diametro == 0) return 0.0f;
  return static_cast<float>(AreaFerro(kReti[i].Diametro) * kReti[i].BarrePerMetro);
}

float AreaRetePerTravetto(const Progetto& p, int i) {
  return AreaRete(i) * p.InterasseTravetti / 100.0f;
}

std::string NomeRete(int i) {
  if (!ReteValida(i)) return std::string();
  if (i == 0) return kReti[0].Testo;
  return std::string(" Ø") + kReti[i].Testo;
}

std::string NomeReteDXF(int i, int dest) {
  if (!ReteValida(i)) return std::string();
  // "%%c" is the DXF control code of the diameter sign; elsewhere the sign itself.
  return std::string(dest == 1 ? "%%c" : "Ø") + kReti[i].Testo;
}

std::string NomeVincolo(int i) {
  switch (i) {
    case 0: return " Appoggio";
    case 1: return " Incastro parziale (0.25)";
    case 2: return " Incastro parziale (0.5)";
    case 3: return " Incastro parziale (0.75)";
    case 4: return " Incastro";
    default: return std::string();
  }
}

float CoeffVincolo(int i) {
  switch (i) {
    case 0: return 0.0f;
    case 1: return 0.25f;
    case 2: return 0.5f;
    case 3: return 0.75f;
    case 4: return 1.0f;
    default: return 0.0f;
  }
}

void CaricaMateriali(Progetto& p) {
  p.ClsSolaio = CalcestruzzoCatalogo(p.IndCls);
  p.ClsAnte = CalcestruzzoCatalogo(p.Stato[StatoOpera::Ante].IndClsCordoli);
  p.ClsPost = CalcestruzzoCatalogo(p.Stato[StatoOpera::Post].IndClsCordoli);
  p.AccSolaio = AcciaioCatalogo(p.IndAcciaio);
  p.AccAnte = AcciaioCatalogo(p.Stato[StatoOpera::Ante].IndAcciaioCordoli);
  p.AccPost = AcciaioCatalogo(p.Stato[StatoOpera::Post].IndAcciaioCordoli);
}
