// The report's last chapter: the verdict of the calculation, from the records its tables print.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/calcolo/calcolo_stato.h"
#include "model/codici.h"
#include "report/rigidezze_calcolo.h"

struct Progetto;

// One check that is not satisfied: where, which, and its ratio.
struct VerificaNonSoddisfatta {
  StatoOpera Stato = StatoOpera::Ante;
  std::string Elemento;  // the member, as the chapter names it
  std::string Verifica;  // the check, with the section's abscissa where it has one
  double Rapporto = 0;   // demand over resistance; RapportoNonVerificabile: the member could not be checked
  int Decimali = 3;      // as the check's table prints it
};

// One stiffness verdict of a chapter written.
struct EsitoRigidezza {
  bool Tangenziale = false;
  const char* Direzione = "Y";
  DirezioneRigidezza Dati;
};

// What the verdict chapter says.
struct EsitoVerifiche {
  std::vector<VerificaNonSoddisfatta> NonSoddisfatte;
  std::vector<std::string> NonEseguite;  // Italian: the checks that could not be made, and why
  std::vector<EsitoRigidezza> Rigidezze;  // every direction of every stiffness chapter written
  int Eseguite = 0;                       // member checks made
  // Every check made satisfied, and none left out.
  bool TutteSoddisfatte() const;
};

// What the report computed: the states' calculations when the loads allowed them (nullptr
// otherwise), the stiffness figures of the chapters written, and whether the stiffness checks
// asked for were left out (a topping under 4 cm).
struct DatiEsito {
  const CalcoloStato* Ante = nullptr;
  const CalcoloStato* Post = nullptr;
  std::optional<RigidezzeSolaio> Assiale, Tangenziale;
  bool RigidezzeOmesse = false;
};

// Gathers, from the same records as the tables, every check not satisfied and every one not made.
EsitoVerifiche EsitoDelleVerifiche(const Progetto& p, const DatiEsito& d);

// The chapter: its heading numbered after the stiffness chapters written, then either one line
// saying every check is satisfied, or the checks not satisfied (state, member, check, ratio), those
// not made, and the stiffness verdicts.
std::string ScriviEsito(const Progetto& p, const DatiEsito& d);
