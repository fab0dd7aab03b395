// The clean-up of the opening along X and Y after a change of the slab sides or of the opening.
#include "model/controlla_foro.h"

#include "model/dominio.h"
#include "model/formato.h"
#include "model/posizioni.h"
#include "model/stato.h"

namespace {

// Differences of one-decimal values in single precision are not themselves one-decimal
// values: kept as the file writes them, the opening reads back as it was.
void Arrotonda(float& dist, float& dim) {
  dist = Quantizza(Campo::DistXForo, dist);
  dim = Quantizza(Campo::DimXForo, dim);
}

// The opening [dist, dist + dim] on a side of length `lato` (cm). With `conElementi` a member
// of width `w` stands at each end of the opening that has slab beyond it; a strip too narrow
// for a member is given to the opening. Positions are compared by SpazioTra on sums formed in
// double, as the derived geometry compares them, and the results rounded as the file writes
// them.
bool AdattaAsse(float lato, bool conElementi, float w, float& dist, float& dim) {
  bool modificato = false;
  const double e = conElementi ? w : 0.0;
  if (conElementi && !SpazioTra(w, dist)) {
    dim = dist + dim;
    dist = 0;
    modificato = true;
  } else if (SpazioTra(dist, 0)) {
    // A state read from elsewhere may start before the slab: it starts at the side.
    dim = dist + dim;
    dist = 0;
    modificato = true;
  }
  // The slab left after the opening is narrower than the member it needs.
  if (SpazioTra(double{lato} - dist - dim, e)) {
    modificato = true;
    if (!SpazioTra(0, double{lato} - dist - e))
      dist = static_cast<float>(double{lato} - dim - e);  // moved back so that a member fits after it
    else
      dim = static_cast<float>(double{lato} - dist);      // made to reach the far side
    // Moved back into the first strip, the opening leaves before it a strip too narrow for a
    // member: that strip is given to the opening, as at the start.
    if (conElementi && SpazioTra(0, dist) && !SpazioTra(w, dist)) {
      dim = dist + dim;
      dist = 0;
    }
  }
  // An opening that cannot fit with its member after it (the slab was made smaller than the
  // opening) would start before the slab: it starts at the near side and keeps the member after
  // it where room remains, so it is never wider than the slab less that member.
  if (SpazioTra(dist, 0)) {
    dist = 0;
    dim = static_cast<float>(SpazioTra(e, lato) ? lato - e : lato);
    modificato = true;
  }
  Arrotonda(dist, dim);
  return modificato;
}

void Differenza(std::string& t, const char* nome, const char* stato, float prima, float dopo) {
  if (prima == dopo) return;
  if (!t.empty()) t += "\n";
  t += std::string(nome) + " (" + stato + "): da " + FormatoNumInt(prima, 1) + " a " +
       FormatoNumInt(dopo, 1) + " cm";
}

}  // namespace

std::string DescriviAdattamento(const StatiSolaio& prima, const StatiSolaio& dopo) {
  std::string t;
  for (const StatoOpera i : kStatiOpera) {
    if (dopo[i].Foro == 0) continue;
    const char* stato = i == StatoOpera::Ante ? "ante-operam" : "post-operam";
    Differenza(t, "Dimensione X del foro", stato, prima[i].DimXForo, dopo[i].DimXForo);
    Differenza(t, "Distanza X del foro", stato, prima[i].DistXForo, dopo[i].DistXForo);
    Differenza(t, "Dimensione Y del foro", stato, prima[i].DimYForo, dopo[i].DimYForo);
    Differenza(t, "Distanza Y del foro", stato, prima[i].DistYForo, dopo[i].DistYForo);
  }
  if (t.empty()) return t;
  return "Il foro è stato adattato per restare nel solaio:\n" + t;
}

bool AdattaForoX(Progetto& p, StatoOpera stato) {
  if (!StatoNoto(stato)) return false;
  StatoSolaio& s = p.Stato[stato];
  return AdattaAsse(p.LatoX, Opere(p.ClasseForo).MembriY, s.CordY.Base, s.DistXForo, s.DimXForo);
}

bool AdattaForoY(Progetto& p, StatoOpera stato) {
  if (!StatoNoto(stato)) return false;
  StatoSolaio& s = p.Stato[stato];
  return AdattaAsse(p.LatoY, Opere(p.ClasseForo).MembriX, s.CordX.Base, s.DistYForo, s.DimYForo);
}

std::string AdattaForiProgetto(Progetto& p) {
  const StatiSolaio prima = p.Stato;
  for (const StatoOpera s : kStatiOpera) {
    // A state without an opening keeps its values: nothing of it is built or drawn, and nothing
    // may change that the list below would not name.
    if (p.Stato[s].Foro == 0) continue;
    AdattaForoX(p, s);
    AdattaForoY(p, s);
  }
  return DescriviAdattamento(prima, p.Stato);
}
