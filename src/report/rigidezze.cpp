// The report's chapters on the change of in-plane stiffness of the slab, axial and tangential.
#include "report/rigidezze.h"

#include <vector>

#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"
#include "report/rigidezze_calcolo.h"

namespace {

std::string Totale(const std::string& nome, double K) {
  return nome + " = " + FormatoNumV(K, 0) + " daN/cm";
}

std::string Chiusura() { return "\\pard \\fs20\\par "; }
std::string ChiusuraSerie() { return "\\pard \\fs20 "; }

std::string RigaParte(const std::string& descrizione, int n, const std::string& sezione, float L,
                      float modulo, double K) {
  return "\\intbl  " + CodificaRTF(descrizione) + "\\cell  " + StrIntero(n) + "\\cell  " + sezione +
         "\\cell  " + FormatoNum(L, 1) + "\\cell  " + FormatoNum(modulo, 0) + "\\cell  " +
         (L > 0 ? FormatoNumV(K, 0) : std::string("-")) + FineRiga();
}

std::string SezioneRettangolo(float b, float h) { return "ret. " + FormatoNum(b, 1) + " x " + FormatoNum(h, 1); }

std::string SezioneT(float ali, float anima, float altezza, float spessoreAli) {
  return "T: " + FormatoNum(ali, 1) + " / " + FormatoNum(anima, 1) + " / " + FormatoNum(altezza, 1) + " / " +
         FormatoNum(spessoreAli, 1);
}

std::string Riga(const ParteRigidezza& r) {
  switch (r.Sezione) {
    case SezioneParte::ZonaForata:
      return "\\intbl  Zona forata\\cell \\cell \\cell \\cell \\cell  " + FormatoNumV(r.K, 0) + FineRiga();
    case SezioneParte::T:
      return RigaParte(r.Descrizione, r.Numero, SezioneT(r.Ali, r.Anima, r.Altezza, r.SpessoreAli), r.L, r.Modulo,
                       r.K);
    case SezioneParte::Rettangolo:
      break;
  }
  return RigaParte(r.Descrizione, r.Numero, SezioneRettangolo(r.B, r.H), r.L, r.Modulo, r.K);
}

std::string Righe(const std::vector<ParteRigidezza>& righe) {
  std::string t;
  for (const ParteRigidezza& r : righe) t += Riga(r);
  return t;
}


// Where the opening spans the slab across a direction no new member bridges the opening zone: the
// parts beside it in series then carry nothing.
std::string SenzaMembri(int membri) {
  return membri != 0 ? std::string()
                     : CodificaRTF("Nessun cordolo o trave attraversa la zona forata in questa direzione: la "
                                   "sua rigidezza è nulla.\\par ");
}

std::string ScriviSerie(const SerieRigidezza& z, const std::string& testa, bool tangenziale) {
  std::string out = CodificaRTF(z.Titolo) + "\\par ";
  if (z.Formula) {
    out += CodificaRTF("Verrà considerata una rigidezza equivalente secondo la seguente relazione:\\par ");
    out += "1 / Keq = " + SimboloGrande("S") + "( 1 / Ki )\\par ";
    out += std::string("dove Ki sono le rigidezze ") + (tangenziale ? "tangenziali" : "assiali") +
           " dei tratti del solaio nella zona forata\\par ";
  }
  out += testa + Righe(z.Parti);
  return out + ChiusuraSerie() + SenzaMembri(z.Membri) + "Rigidezza equivalente dei tratti in serie: " +
         Totale(z.Nome, z.Keq) + "\\par\\par ";
}

std::string ScriviVariazione(const DirezioneRigidezza& d) {
  return SimboloGrande("D") + "K = Kp - Ka = " + FormatoNumV(d.Kp - d.Ka, 0) + " daN/cm\\par " +
         "Variazione percentuale = " + VerdettoDirezione(d) + "\\par\\par ";
}

std::string ScriviAnte(const DirezioneRigidezza& d, const std::string& direzione, const std::string& testa) {
  return "\\b Rigidezza ante-operam direzione " + direzione + "\\b0\\par\\par " + testa + Righe(d.Ante) +
         Chiusura() + Totale("Ka", d.Ka) + "\\par\\par ";
}

std::string ScriviPost(const DirezioneRigidezza& d, const std::string& direzione, const std::string& testa,
                       bool tangenziale) {
  std::string out = "\\b Rigidezza post-operam direzione " + direzione + "\\b0\\par\\par ";
  for (const SerieRigidezza& z : d.Serie) out += ScriviSerie(z, testa, tangenziale);
  if (d.SoloFasce)
    out += (d.Serie.size() == 2 ? "Kp = Keq1 + Keq2" : "Kp") + std::string(" = ") + FormatoNumV(d.Kp, 0) +
           " daN/cm\\par ";
  else
    out += testa + Righe(d.Affiancate) + Chiusura() + Totale("Kp", d.Kp) + "\\par ";
  return out + ScriviVariazione(d);
}

}  // namespace

std::string ScriviRigidezze(const Progetto& p, const RigidezzeSolaio& r) {
  const bool tangenziale = r.Tangenziale;
  const std::string testa = tangenziale ? TabeRigidTg() : TabeRigidAs();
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
  out += ScriviAnte(r.Y, "Y", testa) + ScriviPost(r.Y, "Y", testa, tangenziale);
  out += ScriviAnte(r.X, "X", testa) + ScriviPost(r.X, "X", testa, tangenziale);
  return out;
}

std::string VerdettoDirezione(const DirezioneRigidezza& d) {
  if (!d.Calcolabile) return Rosso("non calcolabile (rigidezza ante-operam nulla)  N.V.");
  return PercVerdetto(d.Variazione, 2, d.Limite);
}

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

std::string RigaRigid(const std::string& descrizione, int n, float b, float h, float L,
                      float modulo, float& K) {
  K = static_cast<float>(Rigidezza(n, double{b} * h, modulo, L));
  return RigaParte(descrizione, n, SezioneRettangolo(b, h), L, modulo, K);
}

std::string RigaRigidT(const std::string& descrizione, int n, float ali, float anima,
                       float altezza, float spessoreAli, float L, float modulo, float& K) {
  const double area = (double{altezza} - spessoreAli) * anima + double{spessoreAli} * ali;
  K = static_cast<float>(Rigidezza(n, area, modulo, L));
  return RigaParte(descrizione, n, SezioneT(ali, anima, altezza, spessoreAli), L, modulo, K);
}

std::string VerdettoRigidezza(float Ka, float Kp, float limite) {
  DirezioneRigidezza d;
  d.Ka = Ka;
  d.Kp = Kp;
  Variazione(d, limite);
  return VerdettoDirezione(d);
}

std::string ScriviRigidezzeAs(const Progetto& p) { return ScriviRigidezze(p, CalcolaRigidezze(p, false)); }
std::string ScriviRigidezzeTg(const Progetto& p) { return ScriviRigidezze(p, CalcolaRigidezze(p, true)); }
