// The load analysis of a joist slab: G1, G2 by layer, Q by category and, on roofs, the snow load.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/carichi/dati.h"
#include "model/carichi/neve.h"

namespace carichi {

// One line of the load tables. A negative thickness or unit weight means "not applicable".
struct VoceCarico {
  std::string Descrizione;  // UTF-8
  double Spessore = -1;     // cm
  double PesoUnita = -1;    // daN/m3
  double Carico = 0;        // daN/m2
};

// How the snow load of a roof was obtained (NTC 2018 3.4).
struct DettaglioNeve {
  int32_t CodProvincia = 0;
  std::string Provincia;       // UTF-8; empty when the archive has no row for the comune
  ZonaNeve Zona = ZonaNeveIII;
  bool ZonaImposta = false;    // the zone comes from CarL2, not from the province
  double Altitudine = 0;       // m
  double Qsk = 0;              // kN/m2, ground load used
  bool Oltre1500 = false;      // above 1500 m: the code asks for local data
  bool QskDaDatiLocali = false;
  double Alfa = 0;             // degrees
  double Mu1 = 0;
  std::string Esposizione;     // UTF-8
  double CE = 1, Ct = 1;
  int32_t TR = 50;             // years
  double V = 0.6;
  double AlphaR = 1;
  double Qs = 0;               // kN/m2, on the horizontal projection
};

// The outcome of an analysis. When `Ok` is false `Messaggio` says why and no load is valid.
struct RisultatoCarichi {
  bool Ok = false;
  std::string Messaggio;        // Italian, UTF-8
  std::vector<VoceCarico> VociG1, VociG2;
  double G1 = 0, G2 = 0;        // daN/m2 of slab surface
  double Q = 0;                 // daN/m2
  double QNeve = 0;             // daN/m2 on the horizontal projection; 0 for a floor
  std::string NomeCatQ;         // UTF-8
  double Psi0Q = 0, Psi1Q = 0, Psi2Q = 0;
  int CatNeve = 19;             // 19 up to 1000 m, 20 above
  double Psi0Neve = 0, Psi1Neve = 0, Psi2Neve = 0;
  double CaricoTramezzi = 0;    // daN/m2
  double VolumeCls = 0;         // m3/m2
  bool ConNeve = false;         // roofs only
  DettaglioNeve Neve;
};

// The province of a comune as the locality archive gives it.
struct ProvinciaSito {
  int32_t Codice = 0;  // ISTAT province code
  std::string Nome;    // UTF-8; may be empty
};
// The province of a comune code. Without one, the arithmetic of the ISTAT codes stands in.
using ProvinciaDiComune = std::function<ProvinciaSito(int32_t codComune)>;

RisultatoCarichi AnalizzaCarichi(const DatiCarichi& d, const ProvinciaDiComune& provincia);

}  // namespace carichi
