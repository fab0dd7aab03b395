// Bending and N-M checks: the resisting moment from the N-M engine, the verdict in an RTF table.
#include "analysis/checks/flessione.h"

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/checks/tabella_rtf.h"
#include "analysis/sezioni/presso_flessione.h"
#include "model/formato.h"
#include "model/geometria.h"
#include "model/stato.h"

namespace {

bool Falda(const Progetto& p) { return std::abs(AngoloFaldaEffettivo(p)) > 0.01f; }

}  // namespace

sezioni::SezionePoligonale SuBaricentro(const sezioni::SezionePoligonale& s) {
  double a = 0, sx = 0, sy = 0;
  const size_t n = s.vertici.size();
  for (size_t i = 0; i < n; ++i) {
    const sezioni::Punto& p = s.vertici[i];
    const sezioni::Punto& q = s.vertici[(i + 1) % n];
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    sx += (p.x + q.x) * c;
    sy += (p.y + q.y) * c;
  }
  if (std::abs(a) < 1e-9) return s;
  const double xg = sx / (3 * a), yg = sy / (3 * a);
  sezioni::SezionePoligonale t = s;
  for (sezioni::Punto& p : t.vertici) {
    p.x -= xg;
    p.y -= yg;
  }
  for (sezioni::Barra& b : t.barre) {
    b.x -= xg;
    b.y -= yg;
  }
  return t;
}

int VerifNM(ModuloVerif& v, float N, float My, float Mx) {
  // The engine works in kN and kN m.
  const double NkN = N / 100.0, MxkNm = Mx / 10000.0, MykNm = My / 10000.0;
  // The frame's forces act on the axis through the centroid of the concrete outline: the
  // resisting moment is taken about that axis too, or an axial force would add N times the
  // offset of a T-section's centroid from its mid-depth.
  const sezioni::RisultatoNM r =
      sezioni::MomentoResistente(SuBaricentro(v.Sez), LeggiVerif(v), NkN, MxkNm, MykNm);
  const bool ok = r.esito == sezioni::EsitoNM::Ok;
  const float Med = static_cast<float>(std::hypot(MxkNm, MykNm));
  const float Mu = ok ? static_cast<float>(std::hypot(r.MRx, r.MRy)) : 0.0f;
  int esito = 0;
  if (Mu > 0) {
    v.RapportoVerif = Med / Mu;
  } else {
    v.RapportoVerif = 99999;
    esito = -1;
  }
  v.MuVerif = ok ? static_cast<float>(r.MRx * 10000) : 0.0f;
  if (v.RapportoVerif > 1) esito = -1;
  return esito;
}

std::string RigaFlessione(const Progetto& p, ModuloVerif& v, int sel, float Med, float Ned, float x,
                          int ricostruisci) {
  if (ricostruisci != 0) SezioneTravetto(p, v, sel, x);
  VerifNM(v, Ned, 0, Med);
  std::string t = "\\intbl  " + FormatoNumInt(x, 1) + "\\cell  " + FormatoNumV(Med, 0);
  if (Falda(p)) t += "\\cell  " + FormatoNumV(Ned, 0);
  t += "\\cell  " + FormatoNumV(v.MuVerif, 0);
  return t + CelleEsito(v.RapportoVerif);
}

std::string TabFlessione(const Progetto& p, ModuloVerif& v, int sel, float Mpos, float Npos, float Mneg,
                         float Nneg, float xpos, float xneg, int ricostruisci) {
  ImpostaMatVerif(p, v, sel);
  std::string t;
  if (Falda(p)) {
    t = "\\fs20 Verifica N-M (presso-flessione o tenso-flessione):\\par (verifiche con N costante)\\par " +
        DefinizioneTabella(6) +
        RigaIntestazione({" X sez. [cm]", " Med [daNcm]", " Ned [daN]", " Mu [daNcm]", " Med/Mu", " Stato"});
  } else {
    t = "\\fs20 Verifica a flessione:\\par " + DefinizioneTabella(5) +
        RigaIntestazione({" X sez. [cm]", " Med [daNcm]", " Mu [daNcm]", " Med/Mu", " Stato"});
  }
  auto rigaPos = [&] { return Mpos > 0 ? RigaFlessione(p, v, sel, Mpos, Npos, xpos, ricostruisci) : ""; };
  auto rigaNeg = [&] { return Mneg < 0 ? RigaFlessione(p, v, sel, Mneg, Nneg, xneg, ricostruisci) : ""; };
  if (xpos < xneg) {
    t += rigaPos();
    t += rigaNeg();
  } else {
    t += rigaNeg();
    t += rigaPos();
  }
  return t + "\\fs20\\pard\\par ";
}
