// Fixed tables of the load analysis: load categories with their combination coefficients and the
// unit weights of the slab's layers (infill blocks, ceilings, waterproofing, coverings, insulation).
#pragma once

#include <string>
#include <vector>

namespace carichi {

// One load category of the variable load (NTC 2018 Tab. 3.1.II) with its psi coefficients
// (Tab. 2.5.I). Indices 19 and 20 are snow (altitude up to 1000 m and above).
struct CategoriaCarico {
  std::string Nome;     // Italian label, UTF-8
  double Qk = 0;        // daN/m2, uniformly distributed variable load
  double Psi0 = 0, Psi1 = 0, Psi2 = 0;
};

constexpr int NumCategorie = 21;     // indices 0..20
constexpr int CatNeveBassa = 19;     // snow, site at or below 1000 m
constexpr int CatNeveAlta = 20;      // snow, site above 1000 m
constexpr int CatCoperturaH = 18;    // roofs accessible for maintenance only

// The category of index i; nullptr outside 0..20.
const CategoriaCarico* Categoria(int i);

// One entry of a choice list: its label and the weight it stands for.
struct VoceMateriale {
  std::string Nome;  // Italian label, UTF-8
  double Valore = 0; // unit weight (daN/m3) or load (daN/m2), as the list says
};

// Infill blocks between the joists (CarI1): apparent unit weight of the block, voids included, daN/m3.
const std::vector<VoceMateriale>& TipiAlleggerimento();
// Suspended ceiling (CarI2): daN/m2.
const std::vector<VoceMateriale>& TipiControsoffitto();
// Floor finish (CarI3): typical weight of the finish with its bedding, daN/m2 (a suggestion for CarF1).
const std::vector<VoceMateriale>& TipiPavimento();
// Waterproofing and its protection (CarI4): daN/m2.
const std::vector<VoceMateriale>& TipiImpermeabilizzazione();
// Partitions (CarI5): NTC 2018 3.1.3 equivalent uniform load of the class, daN/m2 (0 = none).
const std::vector<VoceMateriale>& ClassiTramezzi();
// Roof covering of a pitched roof (CarI6): daN/m2 of roof surface.
const std::vector<VoceMateriale>& TipiManto();
// Thermal insulation of a roof (CarI7): unit weight, daN/m3.
const std::vector<VoceMateriale>& TipiIsolante();
// Snow exposure (CarL3): exposure coefficient CE.
const std::vector<VoceMateriale>& ClassiEsposizione();
// Unit weight of the slab's reinforced concrete from its weight class (CodClsCarichi), daN/m3:
// 0 normal weight 2500; lightweight D1,8 1950, D1,6 1750, D1,4 1550 (the weights for reinforced
// lightweight concrete of NTC 2018 4.1.12 and EN 1992-1-1 Tab. 11.1: class upper bound + 50,
// + 100 more for the bars). A negative value for an unknown code.
double PesoCalcestruzzo(int codCls);
std::string NomeClasseCls(int codCls);

// The entry of list `elenco` at index i; nullptr outside the list.
const VoceMateriale* Voce(const std::vector<VoceMateriale>& elenco, int i);

}  // namespace carichi
