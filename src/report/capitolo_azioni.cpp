// Chapters 7 and 8 of the report: the actions on the slab and their ultimate-limit-state combination.
#include "model/armature_membri.h"
#include "model/cliente_carichi.h"
#include "model/formato.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

bool NeveDominante(const Progetto& p) {
  return CombinaVariabili(p.Q, p.QNeve, p.Psi0Q, p.Psi0Neve).NeveDominante;
}

namespace {

// The permanent line load of a post-operam member, when there is one.
std::string BloccoCaricoG2(const std::string& didascalia, float carico) {
  if (!(carico > 0)) return std::string();
  return "\\fs22\\b " + didascalia + "\\fs20\\b0    [daN/m]\\par " + InizioRiga() + Cella(6600) +
         Cella(7700) + "\\intbl   - strutture secondarie\\cell  \\b " + FormatoNum(carico, 1) + "\\b0" +
         FineRiga() + "\\pard\\par ";
}

std::string Gamma() { return SimboloGrande("g"); }
std::string Psi() { return SimboloGrande("y"); }

}  // namespace

std::string MotivoCarichiRelazione(const Progetto& p) {
  return "Analisi dei carichi non eseguita: " + p.MotivoCarichi +
         " I carichi del progetto non sono noti: le verifiche delle membrature non sono riportate.";
}

std::string ScriviCarichi(const Progetto& p, int flag) {
  // "AZIONI" in capitals here is the place where the load analysis goes; the chapters before
  // must not write it.
  std::string t = Titoli("7. AZIONI", 20) + "\\par ";
  if (p.CarichiRifiutati) {
    // The loads held are those of an earlier computation: they are not the project's, so they
    // are not printed, and nothing is checked with them.
    t += "\\cf1 " + MotivoCarichiRelazione(p) + "\\cf0\\par ";
  } else if (flag != 0) {
    const bool copertura = Copertura(p);
    t += "Valori in daN/mq\\par " + InizioRiga() + Cella(2000) + Cella(4000) + Cella(6000);
    if (copertura) {
      t += Cella(8000) +
           "\\intbl\\nowidctlpar  Permanente G1\\cell  Permanente G2\\cell  Variabile Q\\cell  Neve" +
           FineRiga();
      t += "\\intbl  " + FormatoNum(p.G1, 1) + "\\cell  " + FormatoNum(p.G2, 1) + "\\cell  " +
           FormatoNum(p.Q, 1) + "\\cell  " + FormatoNum(p.QNeve, 1) + FineRiga();
    } else {
      t += "\\intbl\\nowidctlpar  Permanente G1\\cell  Permanente G2\\cell  Variabile Q" + FineRiga();
      t += "\\intbl  " + FormatoNum(p.G1, 1) + "\\cell  " + FormatoNum(p.G2, 1) + "\\cell  " +
           FormatoNum(p.Q, 1) + FineRiga();
    }
    t += "\\pard \\par ";
    // The index of each psi is its subscript. The line ends its paragraph, so that a beam-load
    // caption does not run on after the last value.
    t += "Coefficienti di combinazione: " + Psi() + Pedice("0") + " = " + FormatoNum(p.Psi0Q, 2) +
         ",   " + Psi() + Pedice("1") + " = " + FormatoNum(p.Psi1Q, 2) + ",   " + Psi() +
         Pedice("2") + " = " + FormatoNum(p.Psi2Q, 2) + "\\par ";
  }
  const StatoSolaio& post = p.Stato[StatoOpera::Post];
  // The line loads of the members the opening builds; a member a slab side leaves out carries none.
  const LatiMembri lati = LatiDeiMembri(p, StatoOpera::Post);
  const bool x = lati.NumX() > 0, y = lati.NumY() > 0;
  switch (p.ClasseForo) {
    case Metodo::A:
      if (x) t += BloccoCaricoG2("Carico permanente G2 applicato alla trave trasversale", post.CordX.CaricoG2);
      break;
    case Metodo::B:
      if (x) t += BloccoCaricoG2("Carico permanente G2 applicato al cordolo dir. X", post.CordX.CaricoG2);
      if (y) t += BloccoCaricoG2("Carico permanente G2 applicato al cordolo dir. Y", post.CordY.CaricoG2);
      break;
    case Metodo::C:
      if (y) t += BloccoCaricoG2("Carico permanente G2 applicato alla trave Y", post.CordY.CaricoG2);
      break;
  }
  t += "\\par ";
  return CodificaRTF(t);
}

std::string ScriviCMB(const Progetto& p) {
  std::string t = Titoli("8. COMBINAZIONI DELLE AZIONI", 20) + "\\par Cmb SLU = ";
  t += Gamma() + Pedice("G1") + " G1 + " + Gamma() + Pedice("G2") + " G2 + " + Gamma() + Pedice("Q");
  if (!Copertura(p))
    t += " Q\\par ";
  else if (!NeveDominante(p))
    t += " Q + " + Gamma() + Pedice("Q") + " " + Psi() + Pedice("0,neve") + " Qneve\\par ";
  else
    t += " Qneve + " + Gamma() + Pedice("Q") + " " + Psi() + Pedice("0") + " Q\\par ";
  t += "\\par ";
  t += Gamma() + Pedice("G1") + " - coefficiente parziale dei carichi permanenti G1 = " +
       FormatoNumInt(p.GammaG1, 2) + "\\par ";
  t += Gamma() + Pedice("G2") +
       " - coefficiente parziale dei carichi permanenti non strutturali G2 = " +
       FormatoNumInt(p.GammaG2, 2) + "\\par ";
  t += Gamma() + Pedice("Q") + " - coefficiente parziale delle azioni variabili Q = " +
       FormatoNumInt(p.GammaQ, 2) + "\\par ";
  t += "\\par ";
  return CodificaRTF(t);
}
