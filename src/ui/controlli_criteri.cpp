// The design criteria: the dialog's view of the project and the copy back, method change included.
#include "ui/controlli_criteri.h"

#include <optional>

#include "model/formato.h"
#include "model/stato.h"
#include "ui/controlla_foro.h"
#include "ui/ricalcolo_carichi.h"

const std::array<std::string, 3>& DidascalieMetodi() {
  static const std::array<std::string, 3> testi = {
      "A - Foro con dimensione prevalente nella direzione parallela ai travetti e modifiche limitate dello "
      "stato ante-operam. Normalmente interessa un solo travetto. I tratti tagliati scaricano su due travi "
      "trasversali che vengono ancorate ai travetti sul bordo del foro.",
      "B - Foro di medie dimensioni con mantenimento dell'orditura originaria nella zona del foro. Lo schema "
      "statico rimane inalterato. La continuità dei travetti viene ripristinata mediante una cerchiatura in c.a.",
      "C - Foro con dimensione prevalente nella direzione ortogonale all'orditura con rifacimento della zona "
      "del foro. Richiede la possibilità di ancorare in modo adeguato due travi parallele ai travetti. "
      "Difficilmente l'intervento può ricadere in quelli considerati locali."};
  return testi;
}

ValoriCriteri CriteriDaProgetto(const Progetto& p) {
  ValoriCriteri v;
  v.MetodoScelto = p.ClasseForo;
  v.LimiteVarRigidezza = FormatoNum(p.LimiteVarRigidezza, 1);
  v.LungMaxPiega = FormatoNum(p.LungMaxPiega, 1);
  v.Gamma = {FormatoNumInt(p.GammaG1, 2), FormatoNumInt(p.GammaG2, 2), FormatoNumInt(p.GammaQ, 2)};
  v.VerifRigAssiale = p.VerifRigAssiale;
  v.VerifRigTangenziale = p.VerifRigTangenziale;
  v.ContributoTravetti = p.ContributoTravetti;
  v.ApplicaFCModuli = p.ApplicaFCModuli;
  return v;
}

int MetodoDaPunto(double x, double larghezza) {
  if (x < larghezza / 3) return 0;
  if (x <= 2 * larghezza / 3) return 1;
  return 2;
}

EsitoCriteri LeggiFrm(Progetto& p, const ValoriCriteri& v) {
  EsitoCriteri e;
  // Every number is read before anything is written, so a refused text changes nothing.
  const std::optional<float> limite = ValNum(v.LimiteVarRigidezza);
  const std::optional<float> piega = ValNum(v.LungMaxPiega);
  std::array<std::optional<float>, 3> gamma;
  for (int i = 0; i < 3; ++i) gamma[i] = ValNum(v.Gamma[i]);
  if (!limite || !piega || !gamma[0] || !gamma[1] || !gamma[2]) {
    e.Messaggio = "Valore numerico non valido!";
    return e;
  }

  e.MetodoCambiato = p.ClasseForo != v.MetodoScelto;
  p.ClasseForo = v.MetodoScelto;
  p.LimiteVarRigidezza = *limite;
  p.LungMaxPiega = *piega;
  p.GammaG1 = *gamma[0];
  p.GammaG2 = *gamma[1];
  p.GammaQ = *gamma[2];
  p.VerifRigAssiale = v.VerifRigAssiale;
  p.VerifRigTangenziale = v.VerifRigTangenziale;
  p.ContributoTravetti = v.ContributoTravetti;
  p.ApplicaFCModuli = v.ApplicaFCModuli;
  if (e.MetodoCambiato) {
    DefaultPostOperam(p);
    // The new method's default opening is sized for the default slab: on a smaller one it is
    // brought inside, with its members, as after any edit of the opening.
    ControllaX(p, 1);
    ControllaY(p, 1);
    // The secondary joists of the new state carry loads of their own.
    e.AvvisoCarichi = RicalcolaCarichi(p);
  }
  e.Valido = true;
  return e;
}
