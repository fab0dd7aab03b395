// The in-plane stiffness of the slab before and after the opening, as plain figures.
#include "report/rigidezze_calcolo.h"

#include <cmath>

#include "model/armature_membri.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/stato.h"

namespace {

// What the chapters read of the post-operam geometry: the opening zone (the opening with the
// members around it), the edge flags, the joist counts of both states and the members built.
struct GeometriaRigidezze {
  float XIni = 0, XFin = 0, YIni = 0, YFin = 0;  // cm
  bool PrimaX = false, DopoX = false, PrimaY = false, DopoY = false;
  float DopoForoX = 0, DopoForoY = 0;  // cm of slab after the opening
  ConteggioTravetti Ante, Post;
  LatiMembri Lati;
};

GeometriaRigidezze LeggiGeometria(const Progetto& p) {
  const GeometriaStato ante = GeometriaDelloStato(p, StatoOpera::Ante), post = GeometriaDelloStato(p, StatoOpera::Post);
  GeometriaRigidezze g;
  g.XIni = post.ZonaForoXIni;
  g.XFin = post.ZonaForoXFin;
  g.YIni = post.ZonaForoYIni;
  g.YFin = post.ZonaForoYFin;
  g.PrimaX = post.SolaioPrimaX;
  g.DopoX = post.SolaioDopoX;
  g.PrimaY = post.SolaioPrimaY;
  g.DopoY = post.SolaioDopoY;
  g.DopoForoX = post.DopoForoX;
  g.DopoForoY = post.DopoForoY;
  g.Ante = ante.NumTravetti;
  g.Post = post.NumTravetti;
  g.Lati = LatiDeiMembri(p, StatoOpera::Post);
  return g;
}

// A modulus divided by the confidence factor of a knowledge level; a factor that is not
// positive (a level outside the table) leaves the modulus as it is instead of dividing by it.
float ModuloRidotto(const Progetto& p, float modulo, int livello) {
  const float fc = FCModuliElastici(p, livello);
  return fc > 0 ? modulo / fc : modulo;
}

// Builds the rows of one chapter: every length is multiplied by the factor f.
struct Parti {
  double FattoreL = 1;  // 1 axial, 1.2 tangential (shear deformation)

  float L(float l) const { return static_cast<float>(l * FattoreL); }

  ParteRigidezza R(const std::string& testo, int n, float b, float h, float l, float modulo) const {
    ParteRigidezza r;
    r.Descrizione = testo;
    r.Numero = n;
    r.B = b;
    r.H = h;
    r.L = L(l);
    r.Modulo = modulo;
    r.K = Rigidezza(n, double{b} * h, modulo, r.L);
    return r;
  }
  ParteRigidezza T(const std::string& testo, int n, float ali, float anima, float altezza, float spessore,
                   float l, float modulo) const {
    ParteRigidezza r;
    r.Descrizione = testo;
    r.Sezione = SezioneParte::T;
    r.Numero = n;
    r.Ali = ali;
    r.Anima = anima;
    r.Altezza = altezza;
    r.SpessoreAli = spessore;
    r.L = L(l);
    r.Modulo = modulo;
    r.K = Rigidezza(n, (double{altezza} - spessore) * anima + double{spessore} * ali, modulo, r.L);
    return r;
  }
};

// Sums and series in double: a change at the limit must not be decided by the rounding of a sum.
double Somma(const std::vector<ParteRigidezza>& righe) {
  double s = 0;
  for (const ParteRigidezza& r : righe) s += r.K;
  return s;
}

// 1 / Keq = sum of 1 / Ki; a part without stiffness leaves the strip without stiffness.
double Equivalente(const std::vector<ParteRigidezza>& righe) {
  double s = 0;
  for (const ParteRigidezza& r : righe) {
    if (r.K == 0 || !std::isfinite(r.K)) return 0;
    s += 1.0 / r.K;
  }
  return s != 0 ? 1.0 / s : 0.0;
}

ParteRigidezza RigaZonaForata(double Keq) {
  ParteRigidezza r;
  r.Descrizione = "Zona forata";
  r.Sezione = SezioneParte::ZonaForata;
  r.K = Keq;
  return r;
}

}  // namespace

double Rigidezza(int n, double area, float modulo, float L) {
  if (!(L > 0)) return 0;
  return n * area * modulo / L;
}

void Variazione(DirezioneRigidezza& d, float limite) {
  d.Limite = limite;
  d.Calcolabile = d.Ka > 0;
  if (!d.Calcolabile) {
    d.Variazione = 0;
    d.Ok = false;
    return;
  }
  d.Variazione = static_cast<float>((d.Kp - d.Ka) * 100.0 / d.Ka);
  d.Ok = std::fabs(d.Variazione) <= limite;
}

namespace {

RigidezzeSolaio Rigidezze(const Progetto& p, bool tangenziale) {
  const GeometriaRigidezze g = LeggiGeometria(p);
  const StatoSolaio& st = p.Stato[StatoOpera::Post];
  RigidezzeSolaio r;
  r.Tangenziale = tangenziale;
  const Parti c{tangenziale ? 1.2 : 1.0};
  const float Es = ModuloRidotto(p, tangenziale ? p.ClsSolaio.G : p.ClsSolaio.Ecm, p.LivConoscenza);
  const float En = ModuloRidotto(p, tangenziale ? p.ClsPost.G : p.ClsPost.Ecm, st.LivConoscenzaCordoli);
  const float s = p.SpessoreCappa;
  const bool travetti = p.ContributoTravetti != 0;
  // Trimmers along Y stand in the zone in series with the cut joists; beams along Y span the slab
  // beside them.
  const OpereMetodo opere = Opere(p.ClasseForo);
  const bool cordoliY = opere.MembriY && opere.Cerchiatura, traviY = opere.MembriY && !opere.Cerchiatura;
  const float dopoXForo = g.DopoForoX, dopoYForo = g.DopoForoY;  // cm of slab after the opening
  // The members around the opening stand in the zone and are counted on their own: the slab
  // beside them is what lies outside the zone, each piece of topping once.
  const float sinistra = g.XIni, destra = p.LatoX - g.XFin, attraversoY = g.XFin - g.XIni;
  const float sotto = g.YIni, sopra = p.LatoY - g.YFin, attraversoX = g.YFin - g.YIni;

  // A strip of the existing slab along Y, `larghezza` wide, holding n joists: T sections sharing
  // all its topping when the joists take part and the strip holds one, otherwise its topping.
  // A strip the members leave no width to is not written.
  const auto striscia = [&](std::vector<ParteRigidezza>& righe, const std::string& dove, int n, float larghezza,
                            float l) {
    if (!(larghezza > 0)) return;
    if (travetti && n > 0)
      righe.push_back(c.T("Solaio " + dove, n, larghezza / static_cast<float>(n), p.BaseTravetti, p.AltezzaTravetti,
                          s, l, Es));
    else
      righe.push_back(c.R("Cappa " + dove, 1, larghezza, s, l, Es));
  };

  // Direction Y: the joists' direction.
  DirezioneRigidezza& y = r.Y;
  y.Ante.push_back(c.R("Cappa", 1, p.LatoX, s, p.LatoY, Es));
  if (travetti)
    y.Ante.push_back(c.R("Travetti", g.Ante.Totale, p.BaseTravetti, p.AltezzaTravetti - s, p.LatoY, Es));
  y.Ka = Somma(y.Ante);
  double KeqY = 0;
  if (cordoliY) {
    SerieRigidezza z;
    z.Titolo = "Rigidezza della zona forata";
    z.Nome = "Keq";
    z.Formula = true;
    z.Membri = g.Lati.NumY();
    if (g.PrimaY) striscia(z.Parti, "prima del foro", g.Post.Tagliati, attraversoY, st.DistYForo);
    if (z.Membri > 0) z.Parti.push_back(c.R("Cordoli", z.Membri, st.CordY.Base, st.CordY.Altezza, st.DimYForo, En));
    if (g.DopoY) striscia(z.Parti, "dopo il foro", g.Post.Tagliati, attraversoY, dopoYForo);
    z.Keq = KeqY = z.Membri > 0 ? Equivalente(z.Parti) : 0.0;
    y.Serie.push_back(z);
  }
  striscia(y.Affiancate, "a sinistra foro", g.Post.Prima, sinistra, p.LatoY);
  // A side of the opening that reaches the slab's edge is framed by the wall, not by a beam.
  if (traviY && g.Lati.NumY() > 0)
    y.Affiancate.push_back(c.R("Travi dir. Y", g.Lati.NumY(), st.CordY.Base, st.CordY.Altezza, p.LatoY, En));
  if (cordoliY) y.Affiancate.push_back(RigaZonaForata(KeqY));
  striscia(y.Affiancate, "a destra foro", g.Post.Dopo, destra, p.LatoY);
  y.Kp = Somma(y.Affiancate);
  Variazione(y, p.LimiteVarRigidezza);

  // Direction X: the topping alone before the opening; the joists run along Y.
  DirezioneRigidezza& x = r.X;
  x.Ante.push_back(c.R("Cappa", 1, p.LatoY, s, p.LatoX, Es));
  x.Ka = Somma(x.Ante);
  if (opere.TravettiSecondari && travetti) {
    // Each band beside the opening is a strip of its own: topping, secondary joists, topping.
    // The joists are those laid in the band, as the plan, the report picture and the 3D view lay
    // them; a band too narrow for one keeps a topping across the opening. Between the beams the
    // band is rebuilt, joists or not: its topping is new concrete, as the bill prices it, and
    // takes the new members' modulus.
    x.SoloFasce = true;
    const TravettiSecondari posati = PosaTravSec(p.LatoY, g.YIni, g.YFin, st.BaseTravSec, st.IntTravSec);
    const auto fascia = [&](const char* titolo, const char* nome, float w, int n) {
      if (!(w > 0)) return;
      SerieRigidezza f;
      f.Titolo = titolo;
      f.Nome = nome;
      if (g.PrimaX) f.Parti.push_back(c.R("Cappa a sinistra foro", 1, w, s, st.DistXForo, Es));
      if (n > 0)
        f.Parti.push_back(c.T("Solaio zona foro", n, w / static_cast<float>(n), st.BaseTravSec, p.AltezzaTravetti,
                              s, st.DimXForo, En));
      else
        f.Parti.push_back(c.R("Cappa zona foro", 1, w, s, st.DimXForo, En));
      if (g.DopoX) f.Parti.push_back(c.R("Cappa a destra foro", 1, w, s, dopoXForo, Es));
      f.Keq = Equivalente(f.Parti);
      x.Kp += f.Keq;
      x.Serie.push_back(f);
    };
    fascia("Rigidezza della fascia prima del foro", "Keq1", sotto, posati.NumSotto());
    fascia("Rigidezza della fascia dopo il foro", "Keq2", sopra, posati.NumSopra());
  } else {
    double KeqX = 0;
    const bool zona = opere.MembriX;
    if (zona) {
      SerieRigidezza z;
      z.Titolo = "Rigidezza della zona forata";
      z.Nome = "Keq";
      z.Membri = g.Lati.NumX();
      const bool cappa = attraversoX > 0;
      if (cappa && g.PrimaX) z.Parti.push_back(c.R("Cappa a sinistra foro", 1, attraversoX, s, st.DistXForo, Es));
      if (z.Membri > 0) z.Parti.push_back(c.R("Cordoli", z.Membri, st.CordX.Base, st.CordX.Altezza, st.DimXForo, En));
      if (cappa && g.DopoX) z.Parti.push_back(c.R("Cappa a destra foro", 1, attraversoX, s, dopoXForo, Es));
      z.Keq = KeqX = z.Membri > 0 ? Equivalente(z.Parti) : 0.0;
      x.Serie.push_back(z);
    }
    if (sotto > 0) x.Affiancate.push_back(c.R("Cappa prima del foro", 1, sotto, s, p.LatoX, Es));
    if (zona) x.Affiancate.push_back(RigaZonaForata(KeqX));
    if (sopra > 0) x.Affiancate.push_back(c.R("Cappa dopo il foro", 1, sopra, s, p.LatoX, Es));
    x.Kp = Somma(x.Affiancate);
  }
  Variazione(x, p.LimiteVarRigidezza);
  return r;
}

}  // namespace

RigidezzeSolaio CalcolaRigidezze(const Progetto& p, bool tangenziale) {
  RigidezzeSolaio r = Rigidezze(p, tangenziale);
  if (tangenziale) {
    // Every part's K is its axial K times G / (1.2 E); G / E is the same for every concrete up
    // to the rounding of G to a whole figure. The change is one ratio: it is decided once, on
    // the axial figures, so that the same slab never passes one chapter and fails the other by
    // a last digit.
    const RigidezzeSolaio assiale = Rigidezze(p, false);
    for (auto [d, a] : {std::pair{&r.Y, &assiale.Y}, std::pair{&r.X, &assiale.X}}) {
      d->Calcolabile = a->Calcolabile;
      d->Variazione = a->Variazione;
      d->Ok = a->Ok;
    }
  }
  return r;
}
