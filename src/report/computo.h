// The bill of materials: bars, stirrups and concrete of the new members framing the post-operam opening.
#pragma once

#include <string>

struct Progetto;

// The whole bill-of-materials RTF document; empty when the joist spacing is not positive.
std::string Computo(Progetto& p);

// Straight bar from x1 to x2 (cm) with cover c and a bent leg u at each end: its length, cm.
float CompuTr(float x1, float x2, float c, float u);

// Developed length (cm) of the bent bottom bar of CordX of a state between x1 and x2, each
// segment taken to a whole cm (FerroPiegatoA).
float CompuTrAinf(Progetto& p, int stato, float x1, float x2);

// Stirrups of the post-operam CordX (dir 0) or CordY (other dir) along x1..x2: count and length
// of the row the plan draws (StaffeMembro).
struct StaffeComputo {
  float Copriferro = 0;  // cm
  int Numero = 0;        // 0 when the spacing is not a usable length
  float Lunghezza = 0;   // cm, one stirrup with its two hooks
};
StaffeComputo CompuSt(const Progetto& p, float x1, float x2, int dir);

// Running total of the steel weight while the bill is written.
struct PesoComputo {
  float PesoFerri = 0;  // kg
};

// Table "Armature longitudinali:" of the members of state sel; lengths of the X top and bottom
// bars and of the Y bars, cm (0 leaves the rows out, and so does a direction in which the state
// builds no member). Each row counts the members of its direction. Adds the weights to peso.
std::string TabellaLongi(Progetto& p, PesoComputo& peso, int sel, float LxSup, float LxInf,
                         float Ly);
// One row of that table: molt members of n bars of d mm, L cm long each. Adds its weight.
std::string RigaLongi(PesoComputo& peso, const std::string& dir, const std::string& pos, int molt,
                      int n, int d, float L);
// Table "Staffe:" of the members of state sel. Adds the weights to peso.
std::string TabellaST(Progetto& p, PesoComputo& peso, int sel, int nX, float LX, int nY,
                      float LY);

// Weight (kg) of n bars of d mm and L cm, to 0.1 kg (halves to even), times molt members.
float PesoBarre(int molt, int n, int d, float L);
