// The bill of materials: bars, stirrups and concrete of the new members framing the post-operam opening.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/codici.h"

struct Progetto;

// One row of the bill: a group of equal bars or stirrups in each of Membri members.
struct RigaComputo {
  std::string Voce;       // first cell: "dir. X", "dir. Y", or which bars of the secondary joists
  std::string Posizione;  // "sup." or "inf." for bars; empty for stirrups
  int Membri = 1;         // members (or secondary joists) that hold the group
  int Numero = 0;         // bars or stirrups in one member
  int Diametro = 0;       // mm
  float Lunghezza = 0;    // cm, one bar or stirrup
  float Peso = 0;         // kg, the whole group (PesoBarre)
};

// The secondary joists of method C and the concrete of the strips they rebuild.
struct TravettiComputo {
  int Sotto = 0, Sopra = 0;       // joists before and after the opening along Y
  double Luce = 0;                // cm, between the beams along Y (or the slab's sides)
  double Fasce = 0;               // cm, the strips' width along Y
  double Anime = 0, Soletta = 0;  // m3, webs and topping
  bool Tralicci = false;          // their lattice girders, which the bill leaves out
  int Numero() const { return Sotto + Sopra; }
};

// Why the bill prices nothing, or that it does.
enum class EsitoComputo { Computato, SenzaInterasse, ForoAnte, SenzaForo, MetodoIgnoto };

// The bill's figures, computed before a line is written.
struct DatiComputo {
  EsitoComputo Esito = EsitoComputo::Computato;
  std::vector<RigaComputo> Longitudinali;  // "Armature longitudinali:"
  std::vector<RigaComputo> Staffe;         // "Staffe:"
  std::vector<RigaComputo> Secondari;      // "Travetti secondari:" (method C)
  std::optional<TravettiComputo> Travetti;
  bool PassoNonValido = false;  // a member's stirrup spacing is not a usable length
  float PesoFerri = 0;          // kg, the rows' weights summed in the order they are listed
  double Volume = 0;            // m3, the members' concrete and the secondary joists'
  // kg/m3 of steel in the concrete; nothing without concrete.
  std::optional<float> Incidenza() const;
};
DatiComputo DatiDelComputo(const Progetto& p);

// The whole bill-of-materials RTF document of DatiDelComputo; empty when the joist spacing is
// not positive.
std::string Computo(const Progetto& p);

// Straight bar from x1 to x2 (cm) with cover c and a bent leg u at each end: its length, cm.
float CompuTr(float x1, float x2, float c, float u);

// Developed length (cm) of the bent bottom bar of CordX of a state between x1 and x2, each
// segment taken to a whole cm (FerroPiegatoA).
float CompuTrAinf(const Progetto& p, StatoOpera stato, float x1, float x2);

// Stirrups of the post-operam member along dir (CordX or CordY) along x1..x2: count and length
// of the row the plan draws (StaffeMembro).
struct StaffeComputo {
  float Copriferro = 0;  // cm
  int Numero = 0;        // 0 when the spacing is not a usable length
  float Lunghezza = 0;   // cm, one stirrup with its two hooks
};
StaffeComputo CompuSt(const Progetto& p, float x1, float x2, Direzione dir);

// The RTF row of one row of the bill.
std::string RigaComputoRtf(const RigaComputo& r);

// Weight (kg) of n bars of d mm and L cm, to 0.1 kg (halves to even), times molt members.
float PesoBarre(int molt, int n, int d, float L);
