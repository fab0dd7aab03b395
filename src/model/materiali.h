// Material catalogues: concrete classes, reinforcing steels, knowledge levels, bars, meshes, restraints.
#pragma once

#include <cstdint>
#include <string>

struct Progetto;

// One concrete class as loaded from the catalogue (strengths and moduli in kg/cm2).
struct RecCalcestruzzo {
  std::string Nome;
  std::string Esposizione;
  float Rck = 0;   // kg/cm2, characteristic cube strength
  float Fck = 0;   // kg/cm2, characteristic cylinder strength
  float Fctm = 0;  // 0.1 kg/cm2: ten times the mean tensile strength (readers divide by 10)
  float Ecm = 0;   // kg/cm2, mean elastic modulus (reduced for lightweight classes)
  float G = 0;     // kg/cm2, shear modulus from the unreduced modulus
  float Peso = 0;  // kg/m3, unit weight
};

// One reinforcing steel as loaded from the catalogue (stresses in kg/cm2).
struct RecAcciaio {
  std::string Nome;
  float TensAmm = 0;         // kg/cm2, allowable stress
  int32_t AderenzaMigl = 0;  // -1 improved bond, 0 plain bar
  float Fyk = 0;             // kg/cm2
  float Ftk = 0;             // kg/cm2
  float Allungamento = 0;    // ratio, elongation at maximum load
  float Es = 0;              // kg/cm2
  float G = 0;               // kg/cm2
  float Nu = 0;              // Poisson's ratio
  float Alfa = 0;            // 1/degree
  float Peso = 0;            // kg/m3
};

// The catalogue's record of a class or steel with its derived values; an index outside the table
// gives an empty record (every strength 0), never the values of another class.
RecCalcestruzzo CalcestruzzoCatalogo(int indice);
RecAcciaio AcciaioCatalogo(int indice);
// The slab's and the two states' records from their indices as they stand.
void CaricaMateriali(Progetto& p);
void InizializzaMateriali(Progetto& p);

std::string TestoLivConoscenza(int livello);
float FattoreConfidenza(int livello);
float FCModuliElastici(const Progetto& p, int livello);

int DiametroDaIndice(int i);          // mm
float AreaFerro(int d);               // cm2 of a bar of d mm
float AreaRete(int i);                // cm2 per metre of width
float AreaRetePerTravetto(const Progetto& p, int i);  // cm2 per joist
std::string NomeRete(int i);          // UTF-8 ("Ø")
std::string NomeReteDXF(int i, int dest);  // UTF-8; the DXF writer encodes at its edge
std::string NomeVincolo(int i);
float CoeffVincolo(int i);
