// The in-plane stiffness of the slab before and after the opening, as plain figures: every part
// with its section, length, modulus and K, the series across the opening, the sums and the change.
#pragma once

#include <string>
#include <vector>

struct Progetto;

enum class SezioneParte { Rettangolo, T, ZonaForata };

// One row of a stiffness table: n equal parts of length L (cm, already times the length factor)
// and modulus (daN/cmq); K = n A modulus / L (daN/cm). The "Zona forata" row carries the series
// equivalent of the zone and no section.
struct ParteRigidezza {
  std::string Descrizione;
  SezioneParte Sezione = SezioneParte::Rettangolo;
  int Numero = 0;
  float B = 0, H = 0;                                   // cm, rectangle
  float Ali = 0, Anima = 0, Altezza = 0, SpessoreAli = 0;  // cm, T
  float L = 0;
  float Modulo = 0;
  double K = 0;  // daN/cm, kept in double: the sums and the change are formed from it
};

// Parts that follow one another along a strip the opening interrupts: 1/Keq = sum of 1/Ki.
struct SerieRigidezza {
  std::string Titolo;  // "Rigidezza della zona forata", "Rigidezza della fascia prima del foro", ...
  std::string Nome;    // "Keq", "Keq1", "Keq2"
  bool Formula = false;  // the series relation is stated before the table
  std::vector<ParteRigidezza> Parti;
  int Membri = -1;  // new members bridging the zone; 0: the zone carries nothing; -1: not counted
  double Keq = 0;
};

struct DirezioneRigidezza {
  std::vector<ParteRigidezza> Ante;
  double Ka = 0;
  std::vector<SerieRigidezza> Serie;
  // Method C in X with the joists: Kp is the sum of the bands' equivalents, no side-by-side table.
  bool SoloFasce = false;
  std::vector<ParteRigidezza> Affiancate;  // side by side, the "Zona forata" row among them
  double Kp = 0;
  float Limite = 0;          // %, the largest change allowed
  bool Calcolabile = false;  // Ka > 0
  float Variazione = 0;      // %, (Kp - Ka) 100 / Ka
  bool Ok = false;           // |Variazione| within the limit
};

struct RigidezzeSolaio {
  bool Tangenziale = false;
  DirezioneRigidezza Y, X;
};

// The axial (moduli E, lengths L) or tangential (moduli G, lengths 1.2 L) stiffness of the
// post-operam state against the slab before it. Reads the project only. The change of each
// direction and its verdict are those of the axial figures in both chapters: G / E (up to the
// rounding of G to a whole figure) and 1.2 are common to every part, so the two chapters compare
// one ratio and give one verdict.
RigidezzeSolaio CalcolaRigidezze(const Progetto& p, bool tangenziale);

// K = n A modulus / L; a part without length has no stiffness instead of a division by zero.
double Rigidezza(int n, double area, float modulo, float L);

// The change P = (Kp - Ka) 100 / Ka of a direction, formed in double and kept in single
// precision, and its verdict against the limit (%).
void Variazione(DirezioneRigidezza& d, float limite);
