// Bending and N-M checks: the resisting moment from the N-M engine against the design moment.
#include "analysis/checks/flessione.h"

#include <cmath>

#include "analysis/checks/parametri_verif.h"
#include "analysis/checks/sezione_verif.h"
#include "analysis/sezioni/presso_flessione.h"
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

RisultatoNM VerifNM(const MaterialiVerif& m, const sezioni::SezionePoligonale& s, float N, float My, float Mx) {
  // The engine works in kN and kN m.
  const double NkN = N / 100.0, MxkNm = Mx / 10000.0, MykNm = My / 10000.0;
  // The frame's forces act on the axis through the centroid of the concrete outline: the
  // resisting moment is taken about that axis too, or an axial force would add N times the
  // offset of a T-section's centroid from its mid-depth.
  const sezioni::RisultatoNM r = sezioni::MomentoResistente(SuBaricentro(s), LeggiVerif(m), NkN, MxkNm, MykNm);
  const bool ok = r.esito == sezioni::EsitoNM::Ok;
  const float Med = static_cast<float>(std::hypot(MxkNm, MykNm));
  const float Mu = ok ? static_cast<float>(std::hypot(r.MRx, r.MRy)) : 0.0f;
  RisultatoNM e;
  e.rapporto = Mu > 0 ? Med / Mu : RapportoNonVerificabile;
  e.Mu = ok ? static_cast<float>(r.MRx * 10000) : 0.0f;
  e.verificato = Mu > 0 && RapportoVerificato(e.rapporto);
  return e;
}

RigaFlessione FlessioneInX(const Progetto& p, Famiglia fam, const sezioni::SezionePoligonale* sezione, float Med,
                           float Ned, float x) {
  RigaFlessione r{x, Med, Ned, {}};
  r.esito = VerifNM(MaterialiVerifica(p, fam), sezione ? *sezione : SezioneTravettoIn(p, fam, x), Ned, 0, Med);
  return r;
}

VerificaFlessione Flessione(const Progetto& p, Famiglia fam, const sezioni::SezionePoligonale* sezione,
                            float Mpos, float Npos, float Mneg, float Nneg, float xpos, float xneg) {
  VerificaFlessione v;
  v.NM = Falda(p);
  auto riga = [&](float Med, float Ned, float x) {
    v.righe.push_back(FlessioneInX(p, fam, sezione, Med, Ned, x));
  };
  auto rigaPos = [&] {
    if (Mpos > 0) riga(Mpos, Npos, xpos);
  };
  auto rigaNeg = [&] {
    if (Mneg < 0) riga(Mneg, Nneg, xneg);
  };
  if (xpos < xneg) {
    rigaPos();
    rigaNeg();
  } else {
    rigaNeg();
    rigaPos();
  }
  return v;
}
