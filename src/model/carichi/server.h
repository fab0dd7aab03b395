// The load-analysis engine with its three members "CarichiSolai", "CalcCarichi" and "RTFSolai",
// called with the program's four exchange arrays.
//
// Loads travel in CarIn1 in daN/cm2 (the project's daN/m2 / 10000): 0 G1, 1 G2, 2 Q, 3 snow on
// the horizontal projection (0 for a floor), 4..6 psi0..psi2 of Q, 7..9 psi0..psi2 of snow.
// CarL1 is the roof flag (0 floor, 1 roof); slot 0 of CarIn2 is 12 (floor, pitched roof) or 13
// (flat roof). Unit weights in daN/m3 are the kg/m3 of the catalogues.
//
// Parameters of the analysis (Italian label; unit; where it applies):
//   CarI1  "Tipo di alleggerimento" (TipiAlleggerimento; 0 hollow clay blocks); all
//   CarI2  "Controsoffitto" (TipiControsoffitto; 0 none); floor, flat roof
//   CarI3  "Tipo di pavimento" (TipiPavimento; describes CarF1); floor
//   CarI4  "Impermeabilizzazione" (TipiImpermeabilizzazione; 0 none); all
//   CarI5  "Classe dei tramezzi" (0 none, 1..5 = own weight up to 1..5 kN/m, NTC 2018 3.1.3:
//          0.40..2.00 kN/m2); floor, flat roof
//   CarI6  "Manto di copertura" (TipiManto; 0 clay "coppi"); pitched roof
//   CarI7  "Isolante termico" (TipiIsolante; 0 EPS); roofs
//   CarF1  "Peso di pavimento e allettamento" (daN/m2; 120); floor
//   CarF2  "Carico equivalente dei tramezzi" (daN/m2; returned); floor, flat roof
//   CarF3  "Spessore dell'intonaco" (cm; 1.5); all
//   CarF4  "Spessore del massetto" (cm; 7); floor, flat roof
//   CarF5  "Carico neve al suolo qsk" (daN/m2; returned); pitched roof
//   CarF6  "Spessore dell'isolante" (cm; 15); roofs
//   CarF7  "Volume di calcestruzzo per m2" (m3/m2; returned); all
//   CarF8  "Peso specifico del massetto" (daN/m3; 500, a lightweight screed); floor, flat roof
//   CarD1  "Peso specifico dell'intonaco" (kN/m3; 19)
//   CarD2  "Altri carichi permanenti non strutturali" (kN/m2; 0)
//   CarD3  "Coefficiente di variazione V del carico neve" (0 = 0.6)
//   CarD4  "Coefficiente termico Ct" (0 = 1.0)
//   CarD5  "Carico neve al suolo da dati locali" (kN/m2, above 1500 m only; 0 = formula)
//   CarL2  "Zona di carico neve" (0 from the province of the comune, 1..4 I-Alpina,
//          I-Mediterranea, II, III)
//   CarL3  "Esposizione al vento" (0 battuta dai venti CE 0.9, 1 normale 1.0, 2 riparata 1.1)
//   CatQ   category of Q (NTC 2018 Tab. 3.1.II, see Categoria); CatNeve 19 / 20 by altitude.
// CarLoc = CarD1..CarD5, altitude (m); CarCodici = ISTAT comune code, return period (years),
// CarL3, CarL2. Slot 20 of CarIn2 carries the roof pitch (degrees); slots 21..30 keep the site
// data of the last computation (CarLoc, then CarCodici) for "RTFSolai", which gets no site arrays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/carichi/analisi.h"
#include "model/carichi/dati.h"

namespace carichi {

// The window of the interactive analysis, which the GUI provides.
class DialogoCarichi {
 public:
  virtual ~DialogoCarichi() = default;
  // Shows the data of the analysis and lets the user change them; `ricalcola` gives the analysis
  // of the data as they stand, so the window can show the loads while they are edited. Returns
  // true when the results are to be taken over. The program does not take back the slab use,
  // the joist geometry, the pitch, the concrete's weight class, the comune or the site
  // parameters (CarD1..CarD5, CarL2, CarL3): changes to them are discarded.
  virtual bool Mostra(const std::string& titolo, DatiCarichi& dati,
                      const std::function<RisultatoCarichi(const DatiCarichi&)>& ricalcola) = 0;
};

// Outcome codes of "CarichiSolai".
constexpr int32_t EsitoConfermato = 0;
constexpr int32_t EsitoAnnullato = 1;
constexpr int32_t EsitoNonValido = 2;

class ServerCarichi {
 public:
  // `provincia` resolves a comune to its province (the locality archive); without it the
  // province is the comune code / 1000. `dialogo` may be null when no window is available.
  explicit ServerCarichi(ProvinciaDiComune provincia = {}, DialogoCarichi* dialogo = nullptr);

  // Interactive analysis. `esito` 0 when the results are to be taken over: the loads and psi in
  // CarIn1, the edited data in CarIn2, the altitude in CarLoc(5), the return period in
  // CarCodici(1). Otherwise the arrays are left as they were.
  void CarichiSolai(int32_t modo, int32_t carL1, const std::string& titolo, ArrayCarichi& in1,
                    ArraySolaio& in2, ArraySito& loc, ArrayCodici& codici, int32_t& esito);

  // Silent computation: loads and psi into CarIn1. Invalid data leave CarIn1 untouched and
  // UltimoRisultato() says why.
  void CalcCarichi(int32_t carL1, ArrayCarichi& in1, ArraySolaio& in2, ArraySito& loc,
                   ArrayCodici& codici);

  // The RTF document of the analysis of the slab described by the arrays.
  void RTFSolai(int32_t modo, int32_t carL1, const std::string& titolo, ArrayCarichi& in1,
                ArraySolaio& in2, std::string& testo);

  const RisultatoCarichi& UltimoRisultato() const { return ultimo_; }

 private:
  ProvinciaDiComune provincia_;
  DialogoCarichi* dialogo_;
  RisultatoCarichi ultimo_;
};

}  // namespace carichi
