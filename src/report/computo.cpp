// The bill of materials as data: bars, stirrups and concrete of the new members framing the post-operam opening.
#include "report/computo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/stato.h"

namespace {

constexpr double Cm3InMc = 1e-6;

// The bars and stirrups of one direction's members, where the shared routines place them.
struct FerriMembro {
  TrattiMembro Tratti;       // where the bars run: the concrete runs there too
  float LSup = 0, LInf = 0;  // cm, one top bar and one bottom bar
  StaffeComputo Staffe;
  bool PassoNonValido = false;
};

FerriMembro FerriDelMembro(const Progetto& p, Direzione dir) {
  FerriMembro f;
  f.Tratti = TrattiDelMembro(p, StatoOpera::Post, dir);
  const TrattiMembro& m = f.Tratti;
  // No member in this direction: nothing to price, and no spacing to complain of.
  if (!m.Presente) return f;
  const DatiCordolo& t = CordoloDi(p.Stato[StatoOpera::Post], dir);
  f.LSup = FerroDritto(t, LunghezzaPiega(p, StatoOpera::Post, dir), m.Ferri1, m.Ferri2).Lunghezza;
  // Beams resting on the joists bend their bottom bar up over them; the other members have it
  // straight.
  f.LInf = Opere(p.ClasseForo).TraviSuiTravetti && dir == Direzione::X ? CompuTrAinf(p, StatoOpera::Post, m.Ferri1, m.Ferri2) : f.LSup;
  f.Staffe = CompuSt(p, m.Staffe1, m.Staffe2, dir);
  f.PassoNonValido = !StaffeMembro(t, m.Staffe1, m.Staffe2).PassoValido;
  return f;
}

RigaComputo Riga(std::string voce, std::string posizione, int membri, int n, int d, float L) {
  return {std::move(voce), std::move(posizione), membri, n, d, L, PesoBarre(membri, n, d, L)};
}

// The members the opening's design method builds: method A beams along X, method B a ring of
// trimmers, method C beams along Y, each only where slab remains beside the opening. Each row
// counts the members of its direction; a direction without members or bars has no rows.
void ComputaMembri(const Progetto& p, DatiComputo& d) {
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const std::vector<Membro> membri = MembriForo(p, StatoOpera::Post);
  const int nX = ContaMembri(membri, Direzione::X), nY = ContaMembri(membri, Direzione::Y);
  const FerriMembro fx = FerriDelMembro(p, Direzione::X);
  const FerriMembro fy = FerriDelMembro(p, Direzione::Y);
  if (fx.LSup > 0 && nX > 0) {
    d.Longitudinali.push_back(Riga("dir. X", "sup.", nX, s.CordX.NFerriSup, s.CordX.DiamFerri, fx.LSup));
    d.Longitudinali.push_back(Riga("dir. X", "inf.", nX, s.CordX.NFerriInf, s.CordX.DiamFerri, fx.LInf));
  }
  if (fy.LSup > 0 && nY > 0) {
    d.Longitudinali.push_back(Riga("dir. Y", "sup.", nY, s.CordY.NFerriSup, s.CordY.DiamFerri, fy.LSup));
    d.Longitudinali.push_back(Riga("dir. Y", "inf.", nY, s.CordY.NFerriInf, s.CordY.DiamFerri, fy.LSup));
  }
  d.PassoNonValido = fx.PassoNonValido || fy.PassoNonValido;
  if (fx.Staffe.Numero > 0 && nX > 0)
    d.Staffe.push_back(Riga("dir. X", "", nX, fx.Staffe.Numero, s.CordX.DiamStaffe, fx.Staffe.Lunghezza));
  if (fy.Staffe.Numero > 0 && nY > 0)
    d.Staffe.push_back(Riga("dir. Y", "", nY, fy.Staffe.Numero, s.CordY.DiamStaffe, fy.Staffe.Lunghezza));
  // The concrete of each member that is built, embedments and its share of the ring's corners
  // included, as the 3D view draws it.
  for (const Membro& m : membri) {
    const DatiCordolo& t = SezioneMembro(p, StatoOpera::Post, m);
    d.Volume += double{m.Lunghezza()} * t.Base * t.Altezza * Cm3InMc;
  }
}

// The secondary joists of method C: the bars of every joist of both strips, where the plan draws
// them, and their concrete, the webs and the topping of the strips they rebuild between the
// beams along Y (or the slab's sides).
void ComputaTravSec(const Progetto& p, DatiComputo& d) {
  const TravettiSecondari t = PosizioniTravSec(p, StatoOpera::Post);
  const int n = t.NumSotto() + t.NumSopra();
  if (n == 0) return;
  const StatoSolaio& s = p.Stato[StatoOpera::Post];
  const FerriSecondari f = FerriTravettiSecondari(p, StatoOpera::Post);
  const char* righe[] = {"continue", "di inizio", "di fine"};
  for (int k = 0; k < 3; ++k)
    for (const auto& [b, pos] : {std::pair{f.Sup[k], "sup."}, std::pair{f.Inf[k], "inf."}})
      if (b.Presente) d.Secondari.push_back(Riga(righe[k], pos, n, b.Numero, b.Diametro, b.Pezzi.Lunghezza));

  TravettiComputo c;
  c.Sotto = t.NumSotto();
  c.Sopra = t.NumSopra();
  // Between the beams' inner faces, or from a side of the slab where no beam stands.
  const GeometriaStato g = GeometriaDelloStato(p, StatoOpera::Post);
  const float x1 = g.SolaioPrimaX ? g.ZonaForoXIni + s.CordY.Base : 0;
  const float x2 = g.SolaioDopoX ? g.ZonaForoXFin - s.CordY.Base : p.LatoX;
  c.Luce = std::max(double{x2} - x1, 0.0);
  c.Fasce = std::max(double{g.ZonaForoYIni}, 0.0) + std::max(double{p.LatoY} - g.ZonaForoYFin, 0.0);
  const double anime = static_cast<double>(n) * s.BaseTravSec * (double{p.AltezzaTravetti} - p.SpessoreCappa) * c.Luce;
  const double soletta = c.Fasce * p.SpessoreCappa * c.Luce;  // cm3
  c.Anime = anime * Cm3InMc;
  c.Soletta = soletta * Cm3InMc;
  c.Tralicci = s.ArmTravSec.Traliccio != 0;
  d.Volume += (anime + soletta) * Cm3InMc;
  d.Travetti = c;
}

}  // namespace

std::optional<float> DatiComputo::Incidenza() const {
  if (!(Volume > 0)) return std::nullopt;
  return static_cast<float>(PesoFerri / Volume);
}

DatiComputo DatiDelComputo(const Progetto& p) {
  DatiComputo d;
  // Only an opening cut into a slab that had none is priced.
  if (!(p.InterasseTravetti > 0)) d.Esito = EsitoComputo::SenzaInterasse;
  else if (p.Stato[StatoOpera::Ante].Foro != 0) d.Esito = EsitoComputo::ForoAnte;
  else if (p.Stato[StatoOpera::Post].Foro != 1) d.Esito = EsitoComputo::SenzaForo;
  else if (!MetodoNoto(p.ClasseForo)) d.Esito = EsitoComputo::MetodoIgnoto;
  if (d.Esito != EsitoComputo::Computato) return d;
  ComputaMembri(p, d);
  if (Opere(p.ClasseForo).TravettiSecondari) ComputaTravSec(p, d);
  for (const auto* righe : {&d.Longitudinali, &d.Staffe, &d.Secondari})
    for (const RigaComputo& r : *righe) d.PesoFerri += r.Peso;
  return d;
}

float PesoBarre(int molt, int n, int d, float L) {
  // kg for d in mm and L in cm: steel of 7850 kg/m3.
  const double kg = 0.0002466150233067985 * d * d * n * L / 4;
  return static_cast<float>(std::nearbyint(kg * 10) / 10 * molt);
}

float CompuTr(float x1, float x2, float c, float u) { return (x2 - x1) - 2 * c + 2 * u; }

float CompuTrAinf(const Progetto& p, StatoOpera stato, float x1, float x2) {
  return FerroPiegatoA(p, stato, x1, x2).Lunghezza;
}

StaffeComputo CompuSt(const Progetto& p, float x1, float x2, Direzione dir) {
  const DatiCordolo& t = CordoloDi(p.Stato[StatoOpera::Post], dir);
  const FilaStaffe f = StaffeMembro(t, x1, x2);
  StaffeComputo s;
  s.Copriferro = t.Copriferro;
  s.Numero = f.Numero;
  s.Lunghezza = f.Lunghezza;
  return s;
}

