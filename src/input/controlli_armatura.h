// The joist reinforcement dialog's copy of one set, its checks and the store, free of any window.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/stato.h"

// The dialog's caption for the family of joists it edits.
std::string TitoloArmatura(Famiglia fam);

// The set as the dialog loads it: a copy of the family's reinforcement.
ArmaturaTravetti ArmaturaDaProgetto(const Progetto& p, Famiglia fam);

// Writes the set back as the family's reinforcement.
void ScriviArmatura(Progetto& p, Famiglia fam, const ArmaturaTravetti& a);

// The texts of the dialog: lengths of the start and end pieces (rows 1 and 2) and the covers.
struct TestiArmatura {
  std::array<std::string, 2> LungSup;  // cm
  std::array<std::string, 2> LungInf;  // cm
  std::string CoprSup;                 // cm
  std::string CoprInf;                 // cm
};
TestiArmatura TestiDaArmatura(const ArmaturaTravetti& a);

// The item texts of the dialog's lists.
std::string VoceNumeroFerri(int n);  // "  2"
std::string VoceDiametro(int indice);  // " Ø 12"

// A yes/no question to the user; true for Yes.
using DomandaSiNo = std::function<bool(const std::string& testo)>;

// The outcome of "Ok": the message of the refusal, or none when the set may be stored.
struct EsitoArmatura {
  bool Valido = false;
  std::string Messaggio;  // empty when the user answered No to a question
};

// Runs the confirmation on the dialog's copy `a`: the lattice choice (0, 1, 2), the lengths
// with the rule that pieces shorter than 10 cm carry no bars, the order of the restraints, the
// lattice questions for the web width of that family, and the covers. What was read before a
// refusal stays in the copy, as the dialog keeps it open.
EsitoArmatura ControllaArmatura(const Progetto& p, Famiglia fam, int traliccio, const TestiArmatura& t,
                                ArmaturaTravetti& a, const DomandaSiNo& domanda);
