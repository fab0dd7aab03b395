// The one input domain: for every number a user or a file can set, its unit, bounds and message.
// It belongs to the model: the bounds are the invariants a project holds, whoever sets the value.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/codici.h"

struct Progetto;
struct DatiCordolo;
struct StatoSolaio;
namespace carichi {
struct DatiCarichi;
}

// Every settable number, by meaning. Fields of the two states, of the two members and of the
// reinforcement sets share one entry each: their bounds are the same wherever they stand.
enum class Campo {
  LatoX, LatoY, BaseTravetti, AltezzaTravetti, InterasseTravetti, SpessoreCappa, ProfInnesto,
  AngoloFalda,
  DimXForo, DimYForo, DistXForo, DistYForo, BaseTravSec, IntTravSec,
  BaseCordolo, AltezzaCordolo, DiamFerriCordolo, DiamStaffeCordolo, PassoStaffe, CopriferroCordolo,
  NFerriSup, NFerriInf, CaricoG2Cordolo,
  LungSpezzone, CoprSupTravetti, CoprInfTravetti,
  G1, G2, Q, QNeve, Psi,
  Altitudine, TrNeve,
  GammaG1, GammaG2, GammaQ, LimiteVarRigidezza, LungMaxPiega,
  PesoPavimento, SpessoreIntonaco, SpessoreMassetto, SpessoreIsolante, PesoMassetto,
  PesoIntonaco, AltriPermanenti, CoeffVariazione, CoeffTermico, QskLocale,
  MmStampa, UnitaStampa,
  Numero_  // count of the fields, not a field
};

// One row of the table: the fixed part of a field's domain.
struct DefinizioneCampo {
  Campo Id;
  const char* Nome;   // as the user sees it in the grid or the dialog
  const char* Unita;  // "" for pure numbers
  double Minimo;      // widest bounds; some fields narrow them with other values of the project
  double Massimo;
  int Decimali;       // the decimals the value is kept and written with (0: a whole number)
  bool Catalogo;      // bar diameters: only the values of the catalogue
};

// The whole table, in the order of Campo.
const std::array<DefinizioneCampo, static_cast<size_t>(Campo::Numero_)>& TabellaCampi();
const DefinizioneCampo& Definizione(Campo c);

// The field whose name (as the table gives it) is `nome`; nothing when none is so named.
std::optional<Campo> CampoDaNome(std::string_view nome);

// The bar diameters a trimmer or beam may have (mm), in increasing order.
const std::vector<int>& CatalogoDiametri();

// The bounds of a field where it stands now: the table's, narrowed by the values it depends on.
struct Intervallo {
  double Minimo = 0;
  double Massimo = 0;
  std::string Nota;  // what narrows the bounds ("altezza travetti - 1 cm"), empty when nothing
  // Where the values taken are more than one run between the bounds, the runs (first and last
  // value of each, in order); empty when every value between the bounds is taken.
  std::vector<std::pair<double, double>> Tratti;
};

// Bounds in the project `p`; `fam` names the members the field is about: those of a state for
// the opening and secondary-joist fields, and for the pieces of joist bar the family of joists
// (the secondary joists of a state or the main joists), since a piece that carries bars is no
// longer than its joist (the table's bounds alone hold a piece without bars). `cordolo` is the
// member being confirmed: its own base, height and diameters bound its cover.
Intervallo Limiti(Campo c, const Progetto& p, Famiglia fam = Famiglia::Post, const DatiCordolo* cordolo = nullptr);

// The name of the length of a row of joist bars in messages: row 1 the start pieces, 2 the end
// pieces, 0 the continuous bars ("Lunghezza degli spezzoni superiori, tratto iniziale").
std::string NomeLunghezzaFerri(bool superiori, int riga);

// The value as it is kept: rounded to the field's decimals exactly as the files write it, so
// that what is accepted reads back the same.
float Quantizza(Campo c, double v);

// The message for a value outside its bounds, naming the field, the value and the bounds.
// `nome`, when given, names the field where the table's name alone would not say which box
// holds the value ("Lunghezza degli spezzoni superiori, tratto iniziale").
std::string MessaggioFuori(Campo c, double v, const Intervallo& lim, std::string_view nome = {});

// Nothing when v lies within lim (and in the catalogue where the field has one), else the message.
std::optional<std::string> ControllaValore(Campo c, double v, const Intervallo& lim);

// A typed or stored text as a number: the whole text (blanks aside) must be one number with a
// decimal point or comma and an optional exponent; anything else is no number. Non-finite values
// and values beyond a float are refused too.
std::optional<float> NumeroDigitato(std::string_view testo);

// The outcome of reading a typed text for a field.
struct Lettura {
  std::optional<float> Valore;  // quantized and within bounds; empty when refused
  std::string Messaggio;        // why it was refused
};
Lettura LeggiCampo(Campo c, std::string_view testo, const Intervallo& lim, std::string_view nome = {});

// A whole-number field given a fraction ("4,7" bars): the refusal with the field's message, so
// that a count is never kept rounded to something other than what was typed. Nothing for any
// other text, which LeggiCampo judges.
std::optional<std::string> FrazioneInIntero(Campo c, std::string_view testo, const Intervallo& lim);

// The first value of the project outside its domain, with its message; nothing when all pass.
// Covers everything a project file stores (both states, members, reinforcement sets, load data,
// site, factors) and the joist covers the dialog sets.
std::optional<std::string> ControllaProgetto(const Progetto& p);

// The same refusal with the value it concerns: its field (none for a list choice or a code) and
// its name as the message gives it ("Stato post-operam - Dimensione X del foro").
struct RifiutoProgetto {
  std::string Messaggio;
  std::optional<Campo> Dato;
  std::string Nome;
};
std::optional<RifiutoProgetto> RifiutoDelProgetto(const Progetto& p);

// The values of field c that an edit accepts where accepting depends on more than its own domain
// lim (the opening kept inside the slab, pieces of bar within their joists): `prova` tries a
// value as the field keeps it and gives the refusal of the project it would make, or nothing.
// The bounds of lim are narrowed to the first and last accepted values, on the field's own
// decimals, and the runs of accepted values between them given where there are several; the
// note says what refuses the values left out. `attuale` is a value accepted now, `digitato` the
// value typed, whose run or gap is always found. lim itself when `attuale` is not accepted.
Intervallo LimitiAccettati(Campo c, const Intervallo& lim, double attuale,
                           const std::function<std::optional<RifiutoProgetto>(float)>& prova,
                           std::optional<double> digitato = std::nullopt);

// The same for what the settings file holds (criteria and partial factors).
std::optional<std::string> ControllaImpostazioni(const Progetto& p);

// The load-analysis data as the load dialog gives them back.
std::optional<std::string> ControllaDatiCarichi(const carichi::DatiCarichi& d);
