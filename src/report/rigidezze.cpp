// The report's chapters on the change of in-plane stiffness of the slab, axial and tangential.
#include "report/rigidezze.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/frame/interrogazioni.h"
#include "model/armature_membri.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// What sets the two chapters apart.
struct Capitolo {
  bool Tangenziale = false;
  double FattoreL = 1;  // the length factor f: 1 axial, 1.2 tangential (shear deformation)
  float ModuloSolaio = 0;  // daN/cmq, existing slab
  float ModuloNuovo = 0;   // daN/cmq, trimmers, beams and secondary joists
  std::string Testa() const { return Tangenziale ? TabeRigidTg() : TabeRigidAs(); }
  float L(float l) const { return static_cast<float>(l * FattoreL); }
};

// A modulus divided by the confidence factor of a knowledge level; a factor that is not
// positive (a level outside the table) leaves the modulus as it is instead of dividing by it.
float ModuloRidotto(const Progetto& p, float modulo, int livello) {
  const float fc = FCModuliElastici(p, livello);
  return fc > 0 ? modulo / fc : modulo;
}

std::string Totale(const std::string& nome, float K) {
  return nome + " = " + FormatoNumV(K, 0) + " daN/cm";
}

std::string Chiusura() { return "\\pard \\fs20\\par "; }
std::string ChiusuraSerie() { return "\\pard \\fs20 "; }

std::string RigaZonaForata(float Keq) {
  return "\\intbl  Zona forata\\cell \\cell \\cell \\cell \\cell  " + FormatoNumV(Keq, 0) +
         FineRiga();
}

// Where the opening spans the slab across a direction no new member bridges the opening zone: the
// parts beside it in series then carry nothing.
std::string SenzaMembri(int membri) {
  return membri > 0 ? std::string()
                    : CodificaRTF("Nessun cordolo o trave attraversa la zona forata in questa direzione: la "
                                  "sua rigidezza è nulla.\\par ");
}

std::string Variazione(float Ka, float Kp, float limite) {
  return SimboloGrande("D") + "K = Kp - Ka = " + FormatoNumV(Kp - Ka, 0) + " daN/cm\\par " +
         "Variazione percentuale = " + VerdettoRigidezza(Ka, Kp, limite) + "\\par\\par ";
}

// The flange of each of n joists laid in a strip `larghezza` wide at `interasse`: its spacing,
// but together never more topping than the strip holds (a joist laid against the opening
// shares the last spacing with its neighbour).
float AlaTravetto(int n, float interasse, float larghezza) {
  if (n <= 0) return interasse;
  return std::min(interasse, larghezza / static_cast<float>(n));
}

// Rows of one table, adding to a running sum or to a series list.
struct Tabella {
  const Capitolo& c;
  std::string& out;
  float Somma = 0;
  std::vector<float> Serie;
  bool InSerie = false;

  void Aggiungi(float K) {
    if (InSerie) Serie.push_back(K);
    else Somma += K;
  }
  void R(const std::string& testo, int n, float b, float h, float l, float modulo) {
    float K = 0;
    out += RigaRigid(testo, n, b, h, c.L(l), modulo, K);
    Aggiungi(K);
  }
  void T(const std::string& testo, int n, float ali, float anima, float altezza, float spessore,
         float l, float modulo) {
    float K = 0;
    out += RigaRigidT(testo, n, ali, anima, altezza, spessore, c.L(l), modulo, K);
    Aggiungi(K);
  }
  float Equivalente() const {
    return RigidezzaSerie(std::span<const float>(Serie), static_cast<int>(Serie.size()));
  }
};

std::string Scrivi(const Progetto& p, bool tangenziale) {
  const GeometriaStato g = GeometriaDelloStato(p, 1);
  const StatoSolaio& st = p.Stato[1];
  Capitolo c;
  c.Tangenziale = tangenziale;
  c.FattoreL = tangenziale ? 1.2 : 1.0;
  c.ModuloSolaio = ModuloRidotto(p, tangenziale ? p.ClsSolaio.G : p.ClsSolaio.Ecm, p.LivConoscenza);
  c.ModuloNuovo = ModuloRidotto(p, tangenziale ? p.ClsPost.G : p.ClsPost.Ecm, st.LivConoscenzaCordoli);
  const float Es = c.ModuloSolaio, En = c.ModuloNuovo;
  const float s = p.SpessoreCappa;
  const bool travetti = p.ContributoTravetti != 0;
  const bool primaX = g.SolaioPrimaX, dopoX = g.SolaioDopoX;
  const bool primaY = g.SolaioPrimaY, dopoY = g.SolaioDopoY;
  const int metodo = p.ClasseForo;
  const float dopoXForo = p.LatoX - st.DistXForo - st.DimXForo;  // cm of slab after the opening
  const float dopoYForo = p.LatoY - st.DistYForo - st.DimYForo;
  const ConteggioTravetti& n1 = g.NumTravetti;
  // The new members counted are those the opening builds: none on a side the opening reaches.
  const LatiMembri lati = LatiDeiMembri(p, 1);
  // A strip of the existing slab along Y, `larghezza` wide: n joists as T sections with their
  // share of its topping when the joists take part, otherwise the topping alone.
  const auto parteSolaio = [&](Tabella& t, const char* dove, int n, float larghezza, float l) {
    if (travetti)
      t.T(std::string("Solaio ") + dove, n, AlaTravetto(n, p.InterasseTravetti, larghezza),
          p.BaseTravetti, p.AltezzaTravetti, s, l, Es);
    else
      t.R(std::string("Cappa ") + dove, 1, larghezza, s, l, Es);
  };

  std::string out;
  if (!tangenziale) {
    out += Titoli("12. VARIAZIONE DELLA RIGIDEZZA ASSIALE", 20) + "\\par\\par ";
    out += "La valutazione viene eseguita mediante il confronto tra le rigidezze assiali "
           "post-operam e ante-operam calcolate secondo la seguente relazione:\\par ";
    out += "K = " + SimboloGrande("S") +
           "  Ei Ai / Li      (con 'i' si intendono i valori delle parti che compongono il "
           "solaio)\\par\\par ";
  } else {
    out += Titoli(std::string(p.VerifRigAssiale != 0 ? "13." : "12.") +
                      " VARIAZIONE DELLA RIGIDEZZA TANGENZIALE",
                  20) +
           "\\par\\par ";
    out += "La valutazione viene eseguita mediante il confronto tra le rigidezze tangenziali "
           "post-operam e ante-operam calcolate secondo la seguente relazione:\\par ";
    out += "K = " + SimboloGrande("S") +
           "  Gi Ai / 1.2 Li      (con 'i' si intendono i valori delle parti che compongono il "
           "solaio)\\par\\par ";
  }

  // Direction Y: the joists' direction.
  out += "\\b Rigidezza ante-operam direzione Y\\b0\\par\\par " + c.Testa();
  Tabella anteY{c, out};
  anteY.R("Cappa", 1, p.LatoX, s, p.LatoY, Es);
  if (travetti)
    anteY.R("Travetti", GeometriaDelloStato(p, 0).NumTravetti.Totale, p.BaseTravetti, p.AltezzaTravetti - s, p.LatoY, Es);
  const float KaY = anteY.Somma;
  out += Chiusura() + Totale("Ka", KaY) + "\\par\\par ";

  out += "\\b Rigidezza post-operam direzione Y\\b0\\par\\par ";
  float KeqY = 0;
  if (metodo == 1) {
    out += "Rigidezza della zona forata\\par ";
    out += CodificaRTF("Verrà considerata una rigidezza equivalente secondo la seguente relazione:\\par ");
    out += "1 / Keq = " + SimboloGrande("S") + "( 1 / Ki )\\par ";
    out += std::string("dove Ki sono le rigidezze ") + (tangenziale ? "tangenziali" : "assiali") +
           " dei tratti del solaio nella zona forata\\par ";
    out += c.Testa();
    Tabella serie{c, out};
    serie.InSerie = true;
    if (primaY) parteSolaio(serie, "prima del foro", n1.Tagliati, st.DimXForo, st.DistYForo);
    if (lati.NumY() > 0)
      serie.R("Cordoli", lati.NumY(), st.CordY.Base, st.CordY.Altezza, st.DimYForo, En);
    if (dopoY) parteSolaio(serie, "dopo il foro", n1.Tagliati, st.DimXForo, dopoYForo);
    KeqY = lati.NumY() > 0 ? serie.Equivalente() : 0.0f;
    out += ChiusuraSerie() + SenzaMembri(lati.NumY()) + "Rigidezza equivalente dei tratti in serie: " +
           Totale("Keq", KeqY) + "\\par\\par ";
  }
  out += c.Testa();
  Tabella postY{c, out};
  postY.Somma = KeqY;
  if (primaX) parteSolaio(postY, "a sinistra foro", n1.Prima, st.DistXForo, p.LatoY);
  // A side of the opening that reaches the slab's edge is framed by the wall, not by a beam.
  if (metodo == 2 && lati.NumY() > 0)
    postY.R("Travi dir. Y", lati.NumY(), st.CordY.Base, st.CordY.Altezza, p.LatoY, En);
  if (metodo == 1) out += RigaZonaForata(KeqY);
  if (dopoX) parteSolaio(postY, "a destra foro", n1.Dopo, dopoXForo, p.LatoY);
  const float KpY = postY.Somma;
  out += Chiusura() + Totale("Kp", KpY) + "\\par ";
  out += Variazione(KaY, KpY, p.LimiteVarRigidezza);

  // Direction X: the topping alone before the opening; the joists run along Y.
  out += "\\b Rigidezza ante-operam direzione X\\b0\\par\\par " + c.Testa();
  Tabella anteX{c, out};
  anteX.R("Cappa", 1, p.LatoY, s, p.LatoX, Es);
  const float KaX = anteX.Somma;
  out += Chiusura() + Totale("Ka", KaX) + "\\par\\par ";

  out += "\\b Rigidezza post-operam direzione X\\b0\\par\\par ";
  float KpX = 0;
  if (metodo == 2 && travetti) {
    // Each band beside the opening is a strip of its own: topping, secondary joists, topping.
    // The joists are those laid in the band, as the plan, the report picture and the 3D view
    // lay them.
    const TravettiSecondari posati = PosizioniTravSec(p, 1);
    const auto fascia = [&](const char* titolo, const char* nome, float w, int nTravetti) {
      out += std::string(titolo) + "\\par " + c.Testa();
      Tabella serie{c, out};
      serie.InSerie = true;
      if (primaX) serie.R("Cappa a sinistra foro", 1, w, s, st.DistXForo, Es);
      serie.T("Solaio zona foro", nTravetti, AlaTravetto(nTravetti, st.IntTravSec, w), st.BaseTravSec,
              p.AltezzaTravetti, s, st.DimXForo, En);
      if (dopoX) serie.R("Cappa a destra foro", 1, w, s, dopoXForo, Es);
      const float Keq = serie.Equivalente();
      out += ChiusuraSerie() + "Rigidezza equivalente dei tratti in serie: " + Totale(nome, Keq) +
             "\\par\\par ";
      return Keq;
    };
    if (primaY)
      KpX += fascia("Rigidezza della fascia prima del foro", "Keq1", st.DistYForo, posati.NumSotto());
    if (dopoY)
      KpX += fascia("Rigidezza della fascia dopo il foro", "Keq2", dopoYForo, posati.NumSopra());
    out += (primaY && dopoY ? "Kp = Keq1 + Keq2" : "Kp") + std::string(" = ") + FormatoNumV(KpX, 0) +
           " daN/cm\\par ";
  } else {
    float KeqX = 0;
    const bool zona = metodo != 2;
    if (zona) {
      out += "Rigidezza della zona forata\\par " + c.Testa();
      Tabella serie{c, out};
      serie.InSerie = true;
      if (primaX) serie.R("Cappa a sinistra foro", 1, st.DimYForo, s, st.DistXForo, Es);
      if (lati.NumX() > 0)
        serie.R("Cordoli", lati.NumX(), st.CordX.Base, st.CordX.Altezza, st.DimXForo, En);
      if (dopoX) serie.R("Cappa a destra foro", 1, st.DimYForo, s, dopoXForo, Es);
      KeqX = lati.NumX() > 0 ? serie.Equivalente() : 0.0f;
      out += ChiusuraSerie() + SenzaMembri(lati.NumX()) + "Rigidezza equivalente dei tratti in serie: " +
             Totale("Keq", KeqX) + "\\par\\par ";
    }
    out += c.Testa();
    Tabella postX{c, out};
    postX.Somma = KeqX;
    if (primaY) postX.R("Cappa prima del foro", 1, st.DistYForo, s, p.LatoX, Es);
    if (zona) out += RigaZonaForata(KeqX);
    if (dopoY) postX.R("Cappa dopo il foro", 1, dopoYForo, s, p.LatoX, Es);
    KpX = postX.Somma;
    out += Chiusura() + Totale("Kp", KpX) + "\\par ";
  }
  out += Variazione(KaX, KpX, p.LimiteVarRigidezza);
  return out;
}

}  // namespace

std::string TabeRigidAs() {
  return "\\fs16" + InizioRiga() + Cella(1700) + Cella(2200) + Cella(4400) + Cella(5500) +
         Cella(6600) + Cella(7700) +
         "\\intbl\\nowidctlpar  \\cell  Num\\cell  Sez. [cm]\\cell  L [cm]\\cell  E [daN/cmq]"
         "\\cell  K [daN/cm]" + FineRiga();
}

std::string TabeRigidTg() {
  return "\\fs16" + InizioRiga() + Cella(1700) + Cella(2200) + Cella(4400) + Cella(5500) +
         Cella(6600) + Cella(7700) +
         "\\intbl\\nowidctlpar  \\cell  Num\\cell  Sez. [cm]\\cell  1.2 L [cm]\\cell  G [daN/cmq]"
         "\\cell  K [daN/cm]" + FineRiga();
}

namespace {

std::string RigaParte(const std::string& descrizione, int n, const std::string& sezione, float L,
                      float modulo, float K) {
  return "\\intbl  " + CodificaRTF(descrizione) + "\\cell  " + StrIntero(n) + "\\cell  " + sezione +
         "\\cell  " + FormatoNum(L, 1) + "\\cell  " + FormatoNum(modulo, 0) + "\\cell  " +
         (L > 0 ? FormatoNumV(K, 0) : std::string("-")) + FineRiga();
}

// K = n A E / L; a part without length gets no stiffness instead of a division by zero.
float Rigidezza(int n, double area, float modulo, float L) {
  if (!(L > 0)) return 0;
  return static_cast<float>(n * area * modulo / L);
}

}  // namespace

std::string RigaRigid(const std::string& descrizione, int n, float b, float h, float L,
                      float modulo, float& K) {
  K = Rigidezza(n, double{b} * h, modulo, L);
  return RigaParte(descrizione, n, "ret. " + FormatoNum(b, 1) + " x " + FormatoNum(h, 1), L,
                   modulo, K);
}

std::string RigaRigidT(const std::string& descrizione, int n, float ali, float anima,
                       float altezza, float spessoreAli, float L, float modulo, float& K) {
  const double area = (double{altezza} - spessoreAli) * anima + double{spessoreAli} * ali;
  K = Rigidezza(n, area, modulo, L);
  return RigaParte(descrizione, n,
                   "T: " + FormatoNum(ali, 1) + " / " + FormatoNum(anima, 1) + " / " +
                       FormatoNum(altezza, 1) + " / " + FormatoNum(spessoreAli, 1),
                   L, modulo, K);
}

std::string VerdettoRigidezza(float Ka, float Kp, float limite) {
  if (!(Ka > 0)) return Rosso("non calcolabile (rigidezza ante-operam nulla)  N.V.");
  const float P = static_cast<float>((double{Kp} - Ka) * 100.0 / Ka);
  return std::fabs(P) <= limite ? PercOk(P, 2) : PercNV(P, 2);
}

std::string ScriviRigidezzeAs(const Progetto& p) { return Scrivi(p, false); }
std::string ScriviRigidezzeTg(const Progetto& p) { return Scrivi(p, true); }
