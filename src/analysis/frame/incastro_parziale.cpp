// Partial fixity of the member ends: end moments from an auxiliary clamped solution per load case.
#include "analysis/frame/incastro_parziale.h"

#include "analysis/frame/asta.h"
#include "model/materiali.h"

namespace {

bool Parziale(int cod) { return cod >= 1 && cod <= 3; }

}  // namespace

RisultatoSoluzione IncastroParziale(ModelloTelaio& m, const Progetto& p, StatoOpera stato, int codIni,
                                    int codFin, TipoModello modello) {
  RisultatoSoluzione esito;
  if (m.NumNodi() == 0 || m.NumAste() == 0) return esito;
  const size_t primo = 0, ultimo = static_cast<size_t>(m.NumNodi() - 1);
  for (CasoCarico& c : m.CasiCarico) {
    c.Nodali1.at(primo) = 0;
    c.Nodali1.at(ultimo) = 0;
  }
  // Simple supports and full fixities need no end moment.
  if (!Parziale(codIni) && !Parziale(codFin)) return esito;

  // Each end is clamped for the auxiliary solution unless it is a simple support.
  ImpostaVincoli(m, 0, codIni != 0 ? 1 : 0, 1, 1);
  ImpostaVincoli(m, static_cast<int>(ultimo), codFin != 0 ? 1 : 0, 1, 0);
  const float kIni = codIni != 0 ? CoeffVincolo(codIni) : 0;
  const float kFin = codFin != 0 ? CoeffVincolo(codFin) : 0;
  for (int caso = 0; caso < m.NumCasiCarico(); ++caso) {
    CasoCarico& c = m.CasiCarico[static_cast<size_t>(caso)];
    c.Nodali1[primo] = 0;
    c.Nodali1[ultimo] = 0;
    const RisultatoSoluzione r = RisolviCondizione(m, p, stato, caso, modello);
    if (!r.Convergente() && esito.Convergente()) esito = r;
    const double mi = MomentoInizioAsta(m, 0);
    const double mf = MomentoFineAsta(m, m.NumAste() - 1);
    // The partially fixed end takes back the given share of its clamped end moment.
    c.Nodali1[primo] = static_cast<float>(-kIni * mi);
    c.Nodali1[ultimo] = static_cast<float>(-kFin * mf);
  }
  return esito;
}
