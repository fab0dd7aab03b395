// The plane-frame model store: nodes, elements, sections, materials, load cases and combinations.
#pragma once

#include <array>
#include <string>
#include <vector>

// Degrees of freedom: each node has three, numbered 1 rotation, 2 translation along Y,
// 3 translation along X; the global number of DOF k of node n is 3*n + k, so every per-DOF
// vector runs from 0 to 3*NumNodi and its element 0 is never used. A positive rotation and a
// positive moment turn from +Y towards +X. Nodal values (Forze before a solution, Nodali1,
// Nodali3) are the opposite of the action applied to the node.

// One node of the frame.
struct NodoTelaio {
  float X = 0;                // cm
  float Y = 0;                // cm
  std::array<int, 3> Vinc{};  // restraint flags of rotation, Y, X; nonzero = restrained
};

// One element: x' runs from NodoI to NodoJ, y' is x' turned by +90 degrees.
struct AstaTelaio {
  int IndMat = 0;
  int IndSez = 0;
  int NodoI = 0;
  int NodoJ = 0;
  float L = 0;       // cm
  float Angolo = 0;  // rad, direction of x'
  float Sen = 0;     // sine of Angolo, snapped to 0 near 0
  float Cos = 1;     // cosine of Angolo, snapped to 1 near 1
  float Q1 = 0;      // daN/cm, along the axis, positive towards NodoI (along -x')
  float Q2 = 0;      // daN/cm, across the axis, positive along -y'
};

// One cross-section; Forma 1 rectangle (b, h), 2 T-section (bw, b, H, s).
struct SezioneTelaio {
  float Inerzia = 0;  // cm4, about the bending axis
  float Area = 0;     // cm2
  int Forma = 0;
  std::array<float, 6> Dimensioni{};  // cm
};

// One material.
struct MaterialeTelaio {
  float Ecm = 0;   // daN/cm2, elastic modulus
  float G = 0;     // daN/cm2, shear modulus
  float Peso = 0;  // kg/m3, unit weight
  std::string Nome;
};

// One load case: element loads, nodal values and the results of the two restraint variants.
struct CasoCarico {
  std::vector<float> Q1, Q2;            // daN/cm per element (signs as AstaTelaio)
  std::vector<float> Nodali1;           // daN cm per node: value along DOF 1
  std::vector<float> Nodali3;           // daN per node: value along DOF 2 (Y)
  std::vector<double> ForzeMin, SpostMin;  // per DOF, after the variant-0 solution
  std::vector<double> ForzeMax, SpostMax;  // per DOF, after the variant-1 solution
  bool ConvergenteMin = true;           // whether the stored variant-0 solution converged
  bool ConvergenteMax = true;           // whether the stored variant-1 solution converged
};

// One load combination: factored sum of the load cases of one restraint variant.
struct CombinazioneCarico {
  std::string Nome;
  std::vector<float> Q1, Q2;        // daN/cm per element
  std::vector<double> SpostComb;    // per DOF (cm, rad)
  std::vector<double> ForzeComb;    // per DOF (daN, daN cm)
  std::vector<float> Gamma;         // partial factor of each load case
  bool Convergente = true;          // every solution that went into it converged
};

// One frame model. Routines take it by reference; several models can coexist.
struct ModelloTelaio {
  std::vector<NodoTelaio> Nodi;
  std::vector<AstaTelaio> Aste;
  std::vector<SezioneTelaio> Sezioni;
  std::vector<MaterialeTelaio> Materiali;
  std::vector<CasoCarico> CasiCarico;           // the builder uses 0 g1, 1 g2, 2 q
  std::vector<CombinazioneCarico> Combinazioni;  // two "SLU" combinations
  std::vector<double> Spostamenti;  // per DOF: current displacements (prescribed at restrained DOFs)
  std::vector<double> Forze;        // per DOF: nodal values before a solution, residual after it
  float LMaxAsta = 0;               // cm, longest element added since the last reset

  // Written by the model builder.
  std::array<int, 6> IndSezTelaio{};  // section of beam X, beam Y, joist, secondary joist, half cut joists
  std::array<int, 2> IndMatTelaio{};  // material of trimmers/beams, of the slab
  float LunghezzaModello = 0;         // cm, developed length of the last model built
  float QuotaMediaModello = 0;        // cm, half the rise of a model laid along the slope

  int NumNodi() const { return static_cast<int>(Nodi.size()); }
  int NumAste() const { return static_cast<int>(Aste.size()); }
  int NumSezioni() const { return static_cast<int>(Sezioni.size()); }
  int NumMateriali() const { return static_cast<int>(Materiali.size()); }
  int NumCasiCarico() const { return static_cast<int>(CasiCarico.size()); }
  int NumCombinazioni() const { return static_cast<int>(Combinazioni.size()); }
  int NumGradi() const { return 3 * NumNodi(); }  // highest DOF number
};

void AzzeraModello(ModelloTelaio& m);
// Empties the model but keeps its sections and materials.
void AzzeraNodiAste(ModelloTelaio& m);
// Sizes numCasi load cases and the working vectors to the current nodes and elements, all zero.
void DimensionaCasi(ModelloTelaio& m, int numCasi);
// Per DOF of the node: restrained -> Spostamenti takes w, free -> Forze takes f.
void ImpostaNodo(ModelloTelaio& m, int nodo, double f1, double f2, double f3, double w1, double w2,
                 double w3);
void ImpostaVincoli(ModelloTelaio& m, int nodo, int vRot, int vY, int vX);
int TrovaMateriale(ModelloTelaio& m, float ecm, float g, float peso, const std::string& nome);
int TrovaSezione(ModelloTelaio& m, int forma, const std::array<float, 6>& dimensioni);
// Index of the new element, or -1 when its two ends are one place (TrovaNodo's rule; nothing is
// added).
int AggiungiAsta(ModelloTelaio& m, float xi, float yi, float xj, float yj, int mat, int sez);
// The node at (x, y): an existing one closer than TolleranzaPosizioni in both coordinates, the
// tolerance every comparison of slab positions uses, or a new one.
int TrovaNodo(ModelloTelaio& m, float x, float y);
// Direction of the segment from point 1 to point 2, in (-pi, pi].
float AngoloSegmento(float x1, float y1, float x2, float y2);
